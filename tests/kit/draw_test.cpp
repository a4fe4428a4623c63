// Drawing into the headless back buffer: blends, the transparent flag, where turned and
// plain draws land, rectangles, quads, recording, and saved frames.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_fixture.h"
#include "kit/png_image.h"
#include "kit/video.h"
#include "support/test_support.h"

namespace {

using Rgb = std::array<int, 3>;

// Reads one pixel of a 1024-wide frame that holds 4 bytes per pixel. It returns the first three
// bytes and ignores the fourth. For (102, 108) the offset is (108 * 1024 + 102) * 4 = 442776.
// There is no bounds check, so x must lie in 0..1023 and y in 0..767.
Rgb PixelAt(const std::vector<std::uint8_t>& frame, int x, int y) {
    const std::uint8_t* p = &frame[(std::size_t(y) * 1024 + x) * 4];
    return {p[0], p[1], p[2]};
}

// Compares channel by channel, and a single channel off by more than the tolerance fails the
// match. The default of 2 absorbs blend rounding, such as 127 against 128.
bool Near(const Rgb& a, const Rgb& b, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

std::string Show(const Rgb& c) {
    return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + ")";
}

// Bounding box of pixels that differ from black: left, top, right, bottom (inclusive).
std::array<int, 4> LitBox(const std::vector<std::uint8_t>& frame) {
    // Left and top start past the screen and right and bottom start at -1. A frame with nothing
    // lit therefore keeps right at -1, and HugeAndNonsenseTransformsStaySafe reads that as
    // "nothing drawn".
    std::array<int, 4> box{1024, 768, -1, -1};
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            // Any non-black pixel counts, so a draw in pure black does not show in the box.
            if (PixelAt(frame, x, y) == Rgb{0, 0, 0}) continue;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        }
    }
    return box;
}

class Drawing : public ::testing::Test {
protected:
    // Each test starts the kit afresh on the headless backend, then writes and loads three 16 by
    // 16 pictures. Every handle must be above zero, so a failed load stops the test before any
    // draw.
    void SetUp() override {
        KitUseBackend(KitBackend::Headless);
        ASSERT_EQ(KitStart(), 0) << KitLastError();
        WriteFile("red.png", MakeSolidPng(16, 16, 0xFF0000FF));
        WriteFile("brown.png", MakeSolidPng(16, 16, 0x643200FF));
        // Left half invisible green, right half half-transparent white.
        std::vector<std::uint32_t> halves(16 * 16);
        // The column is i % 16: columns 0 to 7 get the first value and columns 8 to 15 the second.
        for (int i = 0; i < 16 * 16; ++i) halves[i] = (i % 16) < 8 ? 0x00FF0000 : 0xFFFFFF80;
        WriteFile("halves.png", MakeRgbaPng(16, 16, halves));
        red = KitLoadImage("red.png", 0);
        brown = KitLoadImage("brown.png", 0);
        halvesImage = KitLoadImage("halves.png", 0);
        ASSERT_GT(red, 0);
        ASSERT_GT(brown, 0);
        ASSERT_GT(halvesImage, 0);
    }
    // Turns off the transform path and recording, which tests may leave on, before ending the kit.
    void TearDown() override {
        VideoForceTransformPath(false);
        KitRecordDraws(false);
        KitClearRecordedDraws();
        KitEnd();
    }
    // Leaves the blend at mode 0, 255, so a test that needs another blend must set it after each
    // Clear. The far edges of a rectangle are not filled, so this one covers 0..1023 by 0..767.
    void Clear(unsigned colour) {
        KitSetBlend(0, 255);
        KitDrawRect(0, 0, 1024, 768, colour, 1);
    }
    ScratchDir scratch;
    int red = -1, brown = -1, halvesImage = -1;
};

TEST_F(Drawing, BlendModesAndTheTransparentFlag) {
    // Each case gives the background, the blend mode and parameter, which picture to draw, and the
    // transparent flag, plus the expected colour in each half of the picture.
    struct BlendCase {
        const char* name;
        unsigned background;
        int mode, param;
        bool useHalves;
        int transparent;
        Rgb left, right;  // pixels in the left and right half of the picture
    };
    const BlendCase cases[] = {
        {"alpha 50% over blue", KitColour(0, 0, 255), 1, 128, false, 1, {128, 0, 127}, {128, 0, 127}},
        {"additive full", KitColour(50, 50, 50), 2, 255, false, 1, {150, 100, 50}, {150, 100, 50}},
        {"additive half", KitColour(50, 50, 50), 2, 128, false, 1, {100, 75, 50}, {100, 75, 50}},
        {"additive zero adds nothing", KitColour(50, 50, 50), 2, 0, false, 1, {50, 50, 50}, {50, 50, 50}},
        {"none honours alpha with flag", KitColour(0, 0, 0), 0, 77, true, 1, {0, 0, 0}, {128, 128, 128}},
        {"none without flag is opaque", KitColour(0, 0, 0), 0, 255, true, 0, {0, 255, 0}, {255, 255, 255}},
        {"alpha 50% without flag", KitColour(0, 0, 0), 1, 128, true, 0, {0, 128, 0}, {128, 128, 128}},
        {"alpha 50% with flag", KitColour(0, 0, 0), 1, 128, true, 1, {0, 0, 0}, {64, 64, 64}},
        {"additive without flag", KitColour(0, 0, 100), 2, 255, true, 0, {0, 255, 100}, {255, 255, 255}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(c.background);
        KitSetBlend(c.mode, c.param);
        // Additive cases without the halves draw brown rather than red. The full case shows brown
        // adds 100, 50, 0 to the grey 50. At parameter 128 that becomes about 50, 25, 0, which
        // gives 100, 75, 50.
        KitDrawImage(100, 100, c.useHalves ? halvesImage : (c.mode == 2 ? brown : red), c.transparent);
        const std::vector<std::uint8_t> frame = KitReadFrame();
        // The picture spans x 100..115, so x 102 falls in its columns 0..7 and x 113 in columns
        // 8..15. With the flag, the invisible left half leaves the background, and the right
        // half's alpha gives grey 128, or 64 at a 50% blend. Without the flag that alpha is
        // ignored, so the green shows.
        EXPECT_TRUE(Near(PixelAt(frame, 102, 108), c.left)) << Show(PixelAt(frame, 102, 108));
        EXPECT_TRUE(Near(PixelAt(frame, 113, 108), c.right)) << Show(PixelAt(frame, 113, 108));
    }
}

TEST_F(Drawing, RectanglesFollowTheBlend) {
    Clear(KitColour(0, 0, 200));
    KitSetBlend(1, 64);
    KitDrawRect(10, 10, 20, 20, KitColour(255, 255, 255), 1);
    KitSetBlend(2, 255);
    KitDrawRect(40, 20, 30, 10, KitColour(100, 0, 0), 1);  // corners given the other way round
    KitSetBlend(0, 255);
    KitDrawRect(50, 10, 60, 20, KitColour(0, 255, 0), 0);
    const std::vector<std::uint8_t> frame = KitReadFrame();
    // White at 64 over blue 200: red and green become 255 * 64 / 255 = 64, and blue becomes 200 +
    // (255 - 200) * 64 / 255, about 213.
    EXPECT_TRUE(Near(PixelAt(frame, 15, 15), {64, 64, 213})) << Show(PixelAt(frame, 15, 15));
    EXPECT_TRUE(Near(PixelAt(frame, 20, 20), {0, 0, 200})) << "the far edge is not filled";
    // The reversed corners still fill x 30..39 and y 10..19, so (35, 15) gets red 100 added over
    // the blue.
    EXPECT_TRUE(Near(PixelAt(frame, 35, 15), {100, 0, 200}));
    // A last argument of 0 draws only the border, so the left edge at x 50 changes while x 55
    // keeps the background.
    EXPECT_EQ(PixelAt(frame, 50, 15), (Rgb{0, 255, 0})) << "outline edge";
    EXPECT_EQ(PixelAt(frame, 55, 15), (Rgb{0, 0, 200})) << "outline inside";
    // The whole screen rectangle, and far-off corners, cover everything without trouble.
    KitDrawRect(-2000000000, -2000000000, 2000000000, 2000000000, KitColour(9, 9, 9), 1);
    // The far corner is filled even though far edges are excluded, because this rectangle ends far
    // past the screen.
    EXPECT_EQ(PixelAt(KitReadFrame(), 1023, 767), (Rgb{9, 9, 9}));
}

TEST_F(Drawing, QuadCarriesTheOpacity) {
    Clear(KitColour(0, 0, 0));
    KitSetBlend(1, 128);
    KitDrawImageQuad(200, 200, 300, 200, 300, 250, 200, 250, red, 1);
    const std::vector<std::uint8_t> frame = KitReadFrame();
    // Red at blend 128 over black gives about 128.
    EXPECT_TRUE(Near(PixelAt(frame, 250, 225), {128, 0, 0})) << Show(PixelAt(frame, 250, 225));
    // Like a rectangle, a quad leaves its far edges unfilled: corners 200..300 and 200..250 light
    // 200..299 and 200..249.
    EXPECT_EQ(LitBox(frame), (std::array<int, 4>{200, 200, 299, 249}));
}

TEST_F(Drawing, UprightQuadsOfLargePicturesStretchMirrorAndCrop) {
    // A full-screen picture: left half red, right half blue. Upright quads of large pictures
    // once crashed the software renderer's triangle filler.
    std::vector<std::uint32_t> pixels(1024 * 768);
    for (int i = 0; i < 1024 * 768; ++i) pixels[i] = (i % 1024) < 512 ? 0xFF0000FF : 0x0000FFFF;
    WriteFile("wide.png", MakeRgbaPng(1024, 768, pixels));
    const int wide = KitLoadImage("wide.png", 0);
    ASSERT_GT(wide, 0);
    // With -1024..1024 the picture is 2048 wide and its middle lands on screen x 0, so every
    // visible column comes from the right half. With -9000..9048 the middle lands at (-9000 +
    // 9048) / 2 = 24, so x 700 is blue.
    struct Case {
        int left, top, right, bottom;  // corners as given: right < left mirrors
        int probeX;
        Rgb expected;
    } cases[] = {
        {0, 0, 1024, 768, 100, {255, 0, 0}},
        {1024, 0, 0, 768, 100, {0, 0, 255}},          // mirrored
        {-1024, -100, 1024, 868, 100, {0, 0, 255}},   // hangs off the left: only the right half shows
        {-9000, -9000, 9048, 9768, 700, {0, 0, 255}},  // the halves meet at x = 24
    };
    for (const auto& c : cases) {
        Clear(KitColour(0, 0, 0));
        // Clear resets the blend to mode 0, so alpha at 255 is set again for each case.
        KitSetBlend(1, 255);
        KitDrawImageQuad(c.left, c.top, c.right, c.top, c.right, c.bottom, c.left, c.bottom, wide, 1);
        const std::vector<std::uint8_t> frame = KitReadFrame();
        EXPECT_TRUE(Near(PixelAt(frame, c.probeX, 384), c.expected))
            << c.left << ": " << Show(PixelAt(frame, c.probeX, 384));
    }
    Clear(KitColour(0, 0, 0));
    KitSetBlend(1, 255);
    KitDrawImageQuad(100, 100, 612, 100, 612, 484, 100, 484, wide, 1);  // half size, in place
    // The 512 by 384 quad placed at 100, 100 lights 100..611 and 100..483, with its far edges
    // excluded.
    EXPECT_EQ(LitBox(KitReadFrame()), (std::array<int, 4>{100, 100, 611, 483}));
}

TEST_F(Drawing, PlainAndTurnedPathsPlaceTheSamePixels) {
    KitSetFilter(0);
    Clear(0);
    KitDrawImageRotated(500, 300, 1.0, 0.0, red, 1, 0);
    const std::vector<std::uint8_t> plain = KitReadFrame();
    // The reference draw: a 16-pixel square centred on 500, 300 at scale 1 spans 500 - 8 = 492 to
    // 500 + 7 = 507 on each axis.
    EXPECT_EQ(LitBox(plain), (std::array<int, 4>{492, 292, 507, 307}));

    VideoForceTransformPath(true);
    Clear(0);
    KitDrawImageRotated(500, 300, 1.0, 0.0, red, 1, 0);
    // The forced transform path must produce a byte-equal frame, not just the same box. The path
    // is switched off again before the next draws.
    EXPECT_EQ(KitReadFrame(), plain) << "the transform path moved the picture";
    VideoForceTransformPath(false);

    Clear(0);
    KitDrawImageRotated(500, 300, 1.0, 3.14159265358979 / 2, red, 1, 0);
    EXPECT_EQ(LitBox(KitReadFrame()), LitBox(plain)) << "a square turned a quarter covers the same box";

    Clear(0);
    // A plain top-left draw at 492, 292 must equal the centred draw byte for byte.
    KitDrawImage(492, 292, red, 1);
    EXPECT_EQ(KitReadFrame(), plain) << "top-left draw of the same spot";

    Clear(0);
    KitDrawImageRotated(500, 300, 2.0, 0.0, red, 1, 0);
    // Scale 2 doubles the square to 32 pixels, spanning 500 - 16 = 484 to 500 + 15 = 515.
    EXPECT_EQ(LitBox(KitReadFrame()), (std::array<int, 4>{484, 284, 515, 315}));
}

TEST_F(Drawing, HugeAndNonsenseTransformsStaySafe) {
    Clear(0);
    // Far larger than the screen: drawn clipped rather than building the whole picture.
    KitDrawImageRotated(40000, 384, 5000.0, 0.3, red, 1, 0);
    std::vector<std::uint8_t> frame = KitReadFrame();
    // At scale 5000 the picture is 80000 pixels wide and centred on x 40000, so even turned by 0.3
    // it covers both screen corners.
    EXPECT_EQ(PixelAt(frame, 0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(frame, 1023, 767), (Rgb{255, 0, 0}));
    Clear(0);
    KitDrawImageQuad(-2000000000, -2000000000, 2000000000, -5, 2000000000, 2000000000, -5, 2000000000, red,
                     1);
    frame = KitReadFrame();
    // The quad's corners reach about two billion in both directions, and both screen corners must
    // still come out red.
    EXPECT_EQ(PixelAt(frame, 0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(frame, 1023, 767), (Rgb{255, 0, 0}));
    Clear(0);
    KitDrawImageRotated(512, 384, -1.0, 0.0, red, 1, 0);  // mirrored through the centre
    // Centred on 512, 384, the square spans 504..519 and 376..391, the same box scale 1 gives.
    EXPECT_EQ(LitBox(KitReadFrame()), (std::array<int, 4>{504, 376, 519, 391}));
    Clear(0);
    // A NaN scale, an infinite angle, a zero scale, a scale of 1e300, a NaN position and a
    // position near the int limit must each draw nothing. The box's right edge staying at -1
    // proves this.
    KitDrawImageRotated(512, 384, NAN, 0.0, red, 1, 0);
    KitDrawImageRotated(512, 384, 1.0, INFINITY, red, 1, 0);
    KitDrawImageRotated(512, 384, 0.0, 0.0, red, 1, 0);
    KitDrawImageRotated(512, 384, 1e300, 0.0, red, 1, 0);
    KitDrawImageF(NAN, 10.0f, red, 1);
    KitDrawImage(2147483600, 2147483600, red, 1);
    EXPECT_EQ(LitBox(KitReadFrame())[2], -1) << "nothing drawn";
}

TEST_F(Drawing, BlendIsClampedAndReadBack) {
    int mode = -1, param = -1;
    KitGetBlend(&mode, &param);
    // Packing mode * 1000 + param checks both values in one comparison: 255 reads as mode 0 with
    // param 255.
    EXPECT_EQ(mode * 1000 + param, 255) << "starts as none, 255";
    // The parameter 600 is clamped to 255, which gives 1255. Further down, -40 is clamped to 0,
    // which gives 2000.
    KitSetBlend(1, 3 * 200);
    KitGetBlend(&mode, &param);
    EXPECT_EQ(mode * 1000 + param, 1255);
    KitSetBlend(2, -40);
    KitGetBlend(&mode, &param);
    EXPECT_EQ(mode * 1000 + param, 2000);
    // Mode 7 is refused with -1 and the previous blend stays in place.
    EXPECT_EQ(KitSetBlend(7, 10), -1);
    KitGetBlend(&mode, &param);
    EXPECT_EQ(mode * 1000 + param, 2000) << "an unknown mode changes nothing";
    // KitColour packs red, green and blue as one byte each, from high to low.
    EXPECT_EQ(KitColour(1, 2, 3), 0x010203u);
}

TEST_F(Drawing, RecordingListsEveryDrawWithItsBlend) {
    KitRecordDraws(true);
    KitSetBlend(1, 90);
    KitDrawImage(1, 2, red, 1);
    KitDrawImageF(1.5f, 2.5f, red, 0);
    // This draw passes handle 0, which is also recorded.
    KitDrawImageRotated(3, 4, 1.5, 0.25, 0, 1, 0);
    KitDrawImageQuad(0, 0, 1, 0, 1, 1, 0, 1, red, 1);
    KitSetBlend(2, 30);
    KitDrawRect(5, 6, 7, 8, 0xABCDEF, 1);
    // Each record holds the blend in force when it was made: the first four hold mode 1 with 90,
    // and the rect holds mode 2.
    const std::vector<KitDrawCall>& calls = KitRecordedDraws();
    ASSERT_EQ(calls.size(), 5u);
    // Concatenating the five op names checks both their names and their order in one comparison.
    EXPECT_EQ(calls[0].op + calls[1].op + calls[2].op + calls[3].op + calls[4].op,
              "imageimageFrotatedquadrect");
    EXPECT_EQ(calls[1].x, 1.5f);
    EXPECT_EQ(calls[1].transparent, 0);
    EXPECT_EQ(calls[2].handle, 0) << "draws of dead handles are recorded too";
    EXPECT_EQ(calls[2].scale, 1.5);
    EXPECT_EQ(calls[2].angle, 0.25);
    EXPECT_EQ(calls[2].blendParam, 90);
    EXPECT_EQ(calls[4].blendMode, 2);
    EXPECT_EQ(calls[4].colour, 0xABCDEFu);
    KitClearRecordedDraws();
    EXPECT_TRUE(KitRecordedDraws().empty());
}

TEST_F(Drawing, WithoutRasterisingDrawsAreOnlyRecorded) {
    // With rasterising off, draws still reach the record, but the frame is empty and saving it
    // fails with -1. Rasterising is turned back on at the end.
    KitHeadlessRender(false);
    KitRecordDraws(true);
    KitDrawImage(0, 0, red, 1);
    EXPECT_EQ(KitRecordedDraws().size(), 1u);
    EXPECT_TRUE(KitReadFrame().empty());
    EXPECT_EQ(KitSaveFrame("frame.png"), -1);
    KitHeadlessRender(true);
}

TEST_F(Drawing, SavedFrameHoldsWhatWasDrawn) {
    Clear(KitColour(10, 20, 30));
    KitDrawImage(0, 0, red, 1);
    ASSERT_EQ(KitSaveFrame("frame.png"), 0);
    const std::string bytes = ReadFile("frame.png");
    RgbaPicture saved;
    ASSERT_TRUE(DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), saved));
    // Width and height are packed as width * 10000 + height for one comparison.
    EXPECT_EQ(saved.width * 10000 + saved.height, 1024 * 10000 + 768);
    // The decoded pixels must equal the back buffer byte for byte, fourth byte included.
    EXPECT_EQ(saved.pixels, KitReadFrame());
    // A missing folder makes the save fail with -1.
    EXPECT_EQ(KitSaveFrame("no-such-folder/frame.png"), -1);
    // Presenting keeps the back buffer.
    KitPresent();
    EXPECT_EQ(saved.pixels, KitReadFrame());
}

// F12 screenshots go to the place the program chose: the working folder unless told, a folder of
// the player's made when missing, with the permissions asked for; nowhere when there is none.
TEST_F(Drawing, ScreenshotsGoWhereTheyAreKept) {
    Clear(KitColour(10, 20, 30));
    const std::string here = KitSaveScreenshot();
    // rfind(prefix, 0) == 0 tests that the name starts with the prefix. With no place set, the
    // name is bare, in the working folder.
    EXPECT_EQ(here.rfind("screenshot-", 0), 0u) << here;
    // Bytes 1..3 of a PNG file are the letters PNG of its signature.
    EXPECT_EQ(ReadFile(here).substr(1, 3), "PNG");

    KitScreenshotPlace place;
    place.folder = "home/.local/share/quorvane";
    place.folderMode = 0700;
    place.fileMode = 0600;
    KitSetScreenshotPlace(place);
    const std::string kept = KitSaveScreenshot();
    EXPECT_EQ(kept.rfind(place.folder + "/screenshot-", 0), 0u) << kept;
    struct stat info {};
    ASSERT_EQ(stat(kept.c_str(), &info), 0);
    // The file gets mode 0600, and the missing top folder "home" is made with 0700.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat("home", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // With allowed set to false, the save returns an empty name and makes no folder, even though
    // the folder was just removed. The default place is restored afterwards.
    place.allowed = false;
    KitSetScreenshotPlace(place);
    std::filesystem::remove_all("home");
    EXPECT_EQ(KitSaveScreenshot(), "");
    EXPECT_FALSE(std::filesystem::exists("home"));
    KitSetScreenshotPlace(KitScreenshotPlace{});
}

}  // namespace
