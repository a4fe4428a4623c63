// PNG decoding, image loading, grid cutting and the life of image handles.
#include <gtest/gtest.h>

#include <array>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_fixture.h"
#include "kit/png_image.h"
#include "support/test_support.h"

namespace {

std::array<int, 4> PixelOf(const RgbaPicture& picture, int x, int y) {
    // Rows are packed with no padding, so the pixel sits at (y * width + x) * 4; for a 2 x 2
    // picture, (1, 1) starts at byte 12. Casting y to size_t first keeps the product from
    // overflowing int.
    const std::uint8_t* p = &picture.pixels[(std::size_t(y) * picture.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Lets every test keep PNG bytes in a std::string while DecodePng takes a byte pointer and a
// length.
bool Decode(const std::string& bytes, RgbaPicture& out) {
    return DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out);
}

// Describes one picture to encode, the top-left and bottom-right pixels expected once it is
// decoded to RGBA, and whether the decoder should report it translucent.
struct DecodeCase {
    const char* name;
    PngLayout layout;
    std::array<int, 4> firstPixel, lastPixel;
    // Only the padded-rows test checks this, against DecodedPicture::translucent.
    bool translucent;
};

// Decodes into rows padded to `pitch` bytes, the way a texture's memory may be laid out.
struct PaddedRows {
    // The row stride in bytes that OpenPaddedRows hands to the decoder; it is always 12 more than
    // width * 4.
    int pitch = 0;
    std::vector<std::uint8_t> bytes;
    // Steps through rows by pitch rather than width * 4, so the padding at the end of each row is
    // skipped.
    std::array<int, 4> At(int x, int y) const {
        const std::uint8_t* p = &bytes[std::size_t(y) * pitch + std::size_t(x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// The decoder calls this to get memory for the picture. Each row gets 12 spare bytes, and the
// whole buffer is filled with 0xEE so later checks can tell which bytes were never written. For
// width 2 and height 1 the pitch is 20, and bytes 8 to 19 must stay 0xEE.
std::uint8_t* OpenPaddedRows(void* context, int width, int height, int* pitch) {
    auto& rows = *static_cast<PaddedRows*>(context);
    rows.pitch = *pitch = width * 4 + 12;
    rows.bytes.assign(std::size_t(rows.pitch) * height, 0xEE);
    return rows.bytes.data();
}

// The rows must already be packed as the format stores them; the layout does not repack them.
PngLayout Layout(int w, int h, int type, int depth, std::vector<std::uint8_t> rows, bool interlaced = false) {
    PngLayout layout;
    layout.width = w, layout.height = h, layout.colourType = type, layout.bitDepth = depth;
    layout.rows = std::move(rows);
    layout.interlaced = interlaced;
    return layout;
}

std::vector<DecodeCase> DecodeCases() {
    std::vector<DecodeCase> cases;
    // The first pixel's alpha of 4 is what makes this case translucent.
    cases.push_back({"rgba8",
                     Layout(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4, 250, 251, 252, 253}),
                     {1, 2, 3, 4},
                     {250, 251, 252, 253},
                     true});
    cases.push_back({"rgba8 all opaque",
                     Layout(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 255, 4, 5, 6, 255}),
                     {1, 2, 3, 255},
                     {4, 5, 6, 255},
                     false});
    // With no alpha channel in the file, every decoded pixel must gain alpha 255.
    cases.push_back({"rgb8 gains opaque alpha",
                     Layout(2, 1, PNG_COLOR_TYPE_RGB, 8, {9, 8, 7, 6, 5, 4}),
                     {9, 8, 7, 255},
                     {6, 5, 4, 255},
                     false});
    // A 2 x 2 picture with indices 0, 1 on the first row and 1, 0 on the second. The tRNS entry
    // gives index 1 alpha 0, so the picture is translucent, while both checked corners use index
    // 0.
    PngLayout palette = Layout(2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 0});
    palette.palette = {{255, 0, 0}, {0, 255, 0}};
    palette.paletteAlpha = {255, 0};
    cases.push_back({"palette with transparency", palette, {255, 0, 0, 255}, {255, 0, 0, 255}, true});
    // One byte holds three 2-bit indices, high bits first: 00, 01 and 10, then two bits of row
    // padding. So the first pixel is entry 0 and the last is entry 2.
    PngLayout palette2 = Layout(3, 1, PNG_COLOR_TYPE_PALETTE, 2, {0b00011000});
    palette2.palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    cases.push_back({"two-bit palette", palette2, {10, 20, 30, 255}, {70, 80, 90, 255}, false});
    // The bits 1 then 0 must scale from one bit up to 255 and 0 in each colour channel.
    cases.push_back({"one-bit grey",
                     Layout(2, 1, PNG_COLOR_TYPE_GRAY, 1, {0b10000000}),
                     {255, 255, 255, 255},
                     {0, 0, 0, 255},
                     false});
    cases.push_back({"grey8",
                     Layout(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 200}),
                     {0, 0, 0, 255},
                     {200, 200, 200, 255},
                     false});
    // 16-bit samples v * 257 scale to exactly v.
    cases.push_back(
        {"grey alpha 16",
         Layout(1, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0xFF, 0xFF, 0x80, 0x80, 0x0A, 0x0A, 0xFF, 0xFF}),
         {255, 255, 255, 128},
         {10, 10, 10, 255},
         true});
    // Pixel i carries i * 20 + c in channel c. Each byte is written twice, so the 16-bit sample is
    // v * 257. The ninth pixel, bottom-right, reads 160, 161, 162.
    std::vector<std::uint8_t> rgb16;
    for (int i = 0; i < 9; ++i) {
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t v = std::uint8_t(i * 20 + c);
            rgb16.push_back(v), rgb16.push_back(v);
        }
    }
    // Adam7 interlacing, so de-interlacing must put each pixel back in its own place.
    cases.push_back({"interlaced rgb16",
                     Layout(3, 3, PNG_COLOR_TYPE_RGB, 16, rgb16, true),
                     {0, 1, 2, 255},
                     {160, 161, 162, 255},
                     false});
    // Rows are judged once the last interlace pass has filled them.
    std::vector<std::uint8_t> rgba(5 * 5 * 4, 255);
    cases.push_back({"interlaced rgba, opaque",
                     Layout(5, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba, true),
                     {255, 255, 255, 255},
                     {255, 255, 255, 255},
                     false});
    // Changes only the last byte of the picture, which is the alpha of the bottom-right pixel (4,
    // 4).
    rgba.back() = 254;
    cases.push_back({"interlaced rgba, last pixel translucent",
                     Layout(5, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba, true),
                     {255, 255, 255, 255},
                     {255, 255, 255, 254},
                     true});
    return cases;
}

TEST(PngDecode, EveryColourTypeBecomesRgba8) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        RgbaPicture picture;
        // ASSERT ends the whole test, not just this case, so one failed decode hides the cases
        // after it.
        ASSERT_TRUE(Decode(MakePng(c.layout), picture));
        EXPECT_EQ(picture.width, c.layout.width);
        EXPECT_EQ(picture.height, c.layout.height);
        // The output must be tightly packed at 4 bytes per pixel, whatever the source depth or
        // colour type.
        ASSERT_EQ(picture.pixels.size(), std::size_t(c.layout.width) * c.layout.height * 4);
        EXPECT_EQ(PixelOf(picture, 0, 0), c.firstPixel);
        EXPECT_EQ(PixelOf(picture, c.layout.width - 1, c.layout.height - 1), c.lastPixel);
    }
}

TEST(PngDecode, BgraIntoPaddedRowsNotesTranslucency) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        // Every case is fed again through the callback path, asking for blue-first channel order.
        const std::string bytes = MakePng(c.layout);
        PaddedRows rows;
        DecodedPicture decoded;
        ASSERT_TRUE(DecodePngInto(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                  ChannelOrder::Bgra, PixelDestination{OpenPaddedRows, &rows}, decoded));
        EXPECT_EQ(decoded.translucent, c.translucent);
        const int w = c.layout.width, h = c.layout.height;
        // BGRA only swaps red and blue, so the expected RGBA pixels are reordered to match.
        auto swapped = [](std::array<int, 4> p) { return std::array<int, 4>{p[2], p[1], p[0], p[3]}; };
        EXPECT_EQ(rows.At(0, 0), swapped(c.firstPixel));
        EXPECT_EQ(rows.At(w - 1, h - 1), swapped(c.lastPixel));
        // pitch * (h - 1) + w * 4 is the first padding byte of the last row, for example byte 8
        // when w = 2 and h = 1. It must still hold 0xEE.
        EXPECT_EQ(rows.bytes[std::size_t(rows.pitch) * (h - 1) + w * 4], 0xEE)
            << "the padding is not the picture's";
    }
}

TEST(PngDecode, RefusesBrokenAndOversizedFiles) {
    const std::string good = MakeSolidPng(40, 40, 0x336699FF);
    std::string badChecksum = good;
    // XOR with 0x55 changes one byte halfway through the file, so its chunk no longer matches its
    // checksum or compressed stream.
    badChecksum[badChecksum.size() / 2] ^= 0x55;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not a png", "GIF89a this is not a picture at all"},
        {"signature only", good.substr(0, 8)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"damaged data", badChecksum},
        {"100000 x 100000 header", MakePngHeaderOnly(100000, 100000)},
        {"4097 wide header", MakePngHeaderOnly(4097, 1)},
        {"8192 x 8192 header", MakePngHeaderOnly(8192, 8192)},
        {"zero-size header", MakePngHeaderOnly(0, 0)},
        {"header without pixels", MakePngHeaderOnly(16, 16)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        RgbaPicture picture;
        EXPECT_FALSE(Decode(bytes, picture));
        // A refused file must also leave the output picture with no pixels.
        EXPECT_TRUE(picture.pixels.empty());
    }
}

TEST(PngEncode, SavedPictureDecodesToTheSamePixels) {
    ScratchDir scratch;
    // Four pixels whose alphas are 255, 128, 0 and 255. The fully transparent one still has to
    // keep its colour 7, 8, 9 through the round trip.
    const std::vector<std::uint8_t> rgba = {1, 2, 3, 255, 4, 5, 6, 128, 7, 8, 9, 0, 10, 11, 12, 255};
    ASSERT_TRUE(EncodePngFile("out.png", rgba.data(), 2, 2));
    RgbaPicture picture;
    ASSERT_TRUE(Decode(ReadFile("out.png"), picture));
    EXPECT_EQ(picture.pixels, rgba);
    // Writing fails, and returns false, when the folder does not exist.
    EXPECT_FALSE(EncodePngFile("no-such-folder/out.png", rgba.data(), 2, 2));
}

// Loading goes through the kit, so these run with the headless backend in a scratch folder.
class ImageTable : public ::testing::Test {
protected:
    void SetUp() override {
        KitUseBackend(KitBackend::Headless);
        // ASSERT in SetUp skips the test body if the kit fails to start, and reports the kit's own
        // error text.
        ASSERT_EQ(KitStart(), 0) << KitLastError();
    }
    void TearDown() override { KitEnd(); }
    // Fields are built before SetUp and destroyed after TearDown, so the scratch folder outlives
    // the kit's whole run.
    ScratchDir scratch;
};

TEST_F(ImageTable, LoadsThroughGamePathsAndFreesBackToZero) {
    WriteFile("data/graphic/plain/ball.png", MakeSolidPng(6, 4, 0xFF0000FF));
    // The file is written with forward slashes but loaded with backslashes, as the game names its
    // files.
    const int handle = KitLoadImage("data\\graphic\\plain\\ball.png", 0);
    ASSERT_GT(handle, 0);
    int w = 0, h = 0;
    EXPECT_EQ(KitImageSize(handle, &w, &h), 0);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(KitLiveImageCount(), 1);
    EXPECT_EQ(KitFreeImage(handle, 0), 0);
    EXPECT_EQ(KitLiveImageCount(), 0);
    // The handle number is not reused after a free, so freeing it a second time fails.
    EXPECT_EQ(KitFreeImage(handle, 0), -1) << "a second free of the same handle";
}

TEST_F(ImageTable, BrokenOrMissingFilesGiveMinusOne) {
    // Only the first 60 bytes of a valid file are kept.
    WriteFile("cut.png", MakeSolidPng(32, 32, 0x00FF00FF).substr(0, 60));
    WriteFile("huge.png", MakePngHeaderOnly(100000, 100000));
    WriteFile("text.png", "hello");
    // Whole, valid pictures, but larger than the game can use.
    WriteFile("wide.png", MakeSolidPng(4097, 1, 0x00FF00FF));
    WriteFile("tall.png", MakeSolidPng(1, 4097, 0x00FF00FF));
    for (const char* path :
         {"cut.png", "huge.png", "text.png", "wide.png", "tall.png", "missing.png", "", "..\\escape.png"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(KitLoadImage(path, 0), -1);
    }
    EXPECT_EQ(KitLoadImage(nullptr, 0), -1);
    // None of the refused loads may leave an image behind.
    EXPECT_EQ(KitLiveImageCount(), 0);
    WriteFile("widest.png", MakeSolidPng(4096, 2, 0x00FF00FF));
    // 4096 pixels is the widest accepted, since 4097 was refused above.
    EXPECT_GT(KitLoadImage("widest.png", 0), 0);
}

TEST_F(ImageTable, GridCutsCellsLeftToRightThenTopToBottom) {
    // A 3 x 2 grid of 4 x 4 cells, each cell's pixels carrying its index in red.
    std::vector<std::uint32_t> pixels(12 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            pixels[y * 12 + x] = (std::uint32_t((y / 4) * 3 + x / 4) * 40) << 24 | 0xFF;
    WriteFile("grid.png", MakeRgbaPng(12, 8, pixels));
    int handles[5] = {};
    // Only 5 of the 6 cells are asked for, so the bottom-right cell is never cut.
    ASSERT_EQ(KitLoadImageGrid("grid.png", 5, 3, 2, 4, 4, handles, 0), 0);
    EXPECT_EQ(KitLiveImageCount(), 5);
    KitHeadlessRender(true);
    KitDrawRect(0, 0, 1024, 768, 0, 1);
    for (int i = 0; i < 5; ++i) KitDrawImage(i * 10, 0, handles[i], 0);
    const std::vector<std::uint8_t> frame = KitReadFrame();
    for (int i = 0; i < 5; ++i) {
        int w = 0, h = 0;
        KitImageSize(handles[i], &w, &h);
        // Packs width and height into one number, so 404 means a 4 x 4 cell.
        EXPECT_EQ(w * 100 + h, 404);
        // The frame is 1024 pixels wide at 4 bytes each, so this reads the first byte of pixel (i
        // * 10 + 2, 2), which lies inside cell i. For i = 3 that is byte 8320, expected to be 120.
        EXPECT_EQ(frame[(2 * 1024 + i * 10 + 2) * 4], i * 40) << "cell " << i;
    }
    // Cells are independent handles that share one picture.
    EXPECT_EQ(KitFreeImage(handles[0], 0), 0);
    // Null size pointers are allowed; the result only says whether the handle is live.
    EXPECT_EQ(KitImageSize(handles[1], nullptr, nullptr), 0);
    EXPECT_EQ(KitLiveImageCount(), 4);
}

TEST_F(ImageTable, NonsenseGridsAreRefusedWithoutLeaks) {
    WriteFile("grid.png", MakeSolidPng(16, 8, 0x123456FF));
    struct GridCase {
        const char* name;
        int total, columns, rows, cellWidth, cellHeight;
    };
    // For the 16 x 8 picture: 3 cells do not fit in 2 x 1, two columns of 9 need 18 pixels, and
    // two rows of 8 need 16. In the last case, columns times rows is 2^31, which does not fit in a
    // 32-bit int.
    const GridCase cases[] = {
        {"no cells", 0, 2, 1, 8, 8},
        {"no columns", 2, 0, 1, 8, 8},
        {"negative rows", 2, 2, -1, 8, 8},
        {"zero cell width", 2, 2, 1, 0, 8},
        {"more cells than grid", 3, 2, 1, 8, 8},
        {"cells wider than picture", 2, 2, 1, 9, 8},
        {"rows below picture", 4, 2, 2, 8, 8},
        {"huge counts", 1 << 30, 1 << 16, 1 << 15, 1, 1},
    };
    int handles[8] = {};
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            KitLoadImageGrid("grid.png", c.total, c.columns, c.rows, c.cellWidth, c.cellHeight, handles, 0),
            -1);
    }
    EXPECT_EQ(KitLoadImageGrid("grid.png", 2, 2, 1, 8, 8, nullptr, 0), -1);
    EXPECT_EQ(KitLoadImageGrid("missing.png", 2, 2, 1, 8, 8, handles, 0), -1);
    // No refused grid may leave a cell handle behind.
    EXPECT_EQ(KitLiveImageCount(), 0);
    // A grid that uses only part of the picture is fine.
    EXPECT_EQ(KitLoadImageGrid("grid.png", 3, 3, 1, 4, 4, handles, 0), 0);
}

TEST_F(ImageTable, DeadHandlesDoNothing) {
    WriteFile("dot.png", MakeSolidPng(8, 8, 0xFFFFFFFF));
    const int freed = KitLoadImage("dot.png", 0);
    KitFreeImage(freed, 0);
    const int alive = KitLoadImage("dot.png", 0);
    ASSERT_NE(alive, freed) << "a freed handle must not come back to life";
    int allFreed[1] = {};
    ASSERT_EQ(KitLoadImageGrid("dot.png", 1, 1, 1, 8, 8, allFreed, 0), 0);
    // Frees both alive and the grid cell, so only current stays live.
    KitFreeAllImages(0);
    const int current = KitLoadImage("dot.png", 0);

    KitDrawRect(0, 0, 1024, 768, 0, 1);
    const std::vector<std::uint8_t> before = KitReadFrame();
    // Covers never-issued values, a handle freed singly, handles freed by KitFreeAllImages, and a
    // neighbour of the live handle.
    for (int dead : {0, -1, freed, alive, allFreed[0], current + 1, 0x7FFFFFFF}) {
        SCOPED_TRACE(dead);
        KitDrawImage(100, 100, dead, 1);
        KitDrawImageF(100, 100, dead, 1);
        KitDrawImageRotated(100, 100, 2.0, 1.0, dead, 1, 0);
        KitDrawImageQuad(0, 0, 50, 0, 50, 50, 0, 50, dead, 1);
        EXPECT_EQ(KitFreeImage(dead, 0), -1);
        EXPECT_EQ(KitImageSize(dead, nullptr, nullptr), -1);
    }
    // The frame is unchanged, so no draw call with a dead handle drew anything.
    EXPECT_EQ(KitReadFrame(), before);
    EXPECT_EQ(KitLiveImageCount(), 1);
}

TEST_F(ImageTable, HandlesFromAnEarlierRunStayDead) {
    WriteFile("dot.png", MakeSolidPng(8, 8, 0xFFFFFFFF));
    const int first = KitLoadImage("dot.png", 0);
    // Ends and restarts the kit inside the test; TearDown then ends the second run.
    KitEnd();
    ASSERT_EQ(KitStart(), 0);
    EXPECT_EQ(KitLiveImageCount(), 0);
    const int second = KitLoadImage("dot.png", 0);
    EXPECT_NE(first, second);
    // A handle from the first run stays refused, even though the same file is loaded again.
    EXPECT_EQ(KitImageSize(first, nullptr, nullptr), -1);
}

}  // namespace
