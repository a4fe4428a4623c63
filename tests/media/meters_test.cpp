// Stretch meters (where the bar lands on screen, how opaque it is), numerals and the mini bar.
#include "media/meters.h"

#include <algorithm>
#include <string>
#include <vector>

#include "media/blend_state.h"
#include "media_fixture.h"

namespace {

using namespace media_test;

// Definitions are written under kMeterDir and read back by name. The frame and bar names inside a
// definition are written as pictures under kPlainDir.
const std::string kMeterDir = "data/indicator/stretchMeter/";
const std::string kPlainDir = "data/graphic/plain/";

// Pixels pack red, green, blue and alpha from the top byte down, the same order At builds them in.
// So kRed and kBlue are opaque, and kClear is fully transparent.
constexpr Pixel kRed = 0xff0000ffu;
constexpr Pixel kBlue = 0x0000ffffu;
constexpr Pixel kClear = 0x00000000u;

struct Box {
    // The box starts inverted, so the first covered pixel sets all four edges through min and max.
    // Right stays -1 only while no pixel has been seen, which is what Empty tests.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
    bool Empty() const { return right < 0; }
};

// The rendered frame, read back after clearing the screen to black and drawing.
class RenderedTest : public MediaTest {
protected:
    // Headless rendering is switched on so that draws reach a frame KitReadFrame can read back.
    // The overflow test turns it off again for itself.
    void SetUp() override {
        MediaTest::SetUp();
        KitHeadlessRender(true);
    }
    void TearDown() override {
        // Tests may set alpha blending, as the opacity test does, so blending is reset here to
        // keep one test's state out of the next.
        SetBlend(Blend::None, 255);
        MediaTest::TearDown();
    }
    static void ClearScreen() {
        // Blending is set to None first so the black rectangle overwrites every pixel. The
        // recorded draws are then cleared so the rectangle is not counted among the draws a test
        // inspects.
        SetBlend(Blend::None, 255);
        KitDrawRect(0, 0, 1024, 768, KitColour(0, 0, 0), 1);
        KitClearRecordedDraws();
    }
    static Pixel At(const std::vector<std::uint8_t>& frame, int x, int y) {
        // The frame is 1024 x 768 with four bytes per pixel, row by row. For example, (110, 59)
        // starts at byte (59 * 1024 + 110) * 4 = 242104.
        const std::size_t i = (static_cast<std::size_t>(y) * 1024 + x) * 4;
        return (Pixel(frame[i]) << 24) | (Pixel(frame[i + 1]) << 16) | (Pixel(frame[i + 2]) << 8) |
               frame[i + 3];
    }
    // The colour checks leave slack because the bar is stretched and blended: one channel must be
    // above 160 and the other two below 90. Dark needs all three channels below 40.
    static bool Reddish(Pixel p) {
        return (p >> 24) > 160 && ((p >> 16) & 0xff) < 90 && ((p >> 8) & 0xff) < 90;
    }
    static bool Bluish(Pixel p) {
        return (p >> 24) < 90 && ((p >> 16) & 0xff) < 90 && ((p >> 8) & 0xff) > 160;
    }
    static bool Dark(Pixel p) { return (p >> 24) < 40 && ((p >> 16) & 0xff) < 40 && ((p >> 8) & 0xff) < 40; }
    static bool Greenish(Pixel p) {
        return (p >> 24) < 90 && ((p >> 16) & 0xff) > 160 && ((p >> 8) & 0xff) < 90;
    }
    // Where the bar's colours ended up.
    static Box Covered(const std::vector<std::uint8_t>& frame) {
        // The whole frame is scanned, and the box grows to take in every reddish or bluish pixel,
        // so it bounds both halves of a two-coloured bar.
        Box box;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                const Pixel p = At(frame, x, y);
                if (!Reddish(p) && !Bluish(p)) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        return box;
    }
};

// ---- Stretch meters ----------------------------------------------------------------

class StretchMeters : public RenderedTest {
protected:
    // A clear 200 x 20 frame and a red bar, margins right 6, bottom 5, left 4, top 3.
    void WriteMeter(const std::string& name, int direction, const std::string& frame = "meterFrame") {
        // The frame is clear, so only the bar's colour lands in the frame. The definition lists
        // the tag, the frame name, the bar name, then the margins in the order right, bottom,
        // left, top, then the direction.
        WritePng(kPlainDir + "meterFrame.png", 200, 20, kClear);
        WritePng(kPlainDir + "meterBar.png", 8, 8, kRed);
        WriteLines(kMeterDir + name + ".txt",
                   {"#DATA", frame, "meterBar", "6", "5", "4", "3", std::to_string(direction)});
    }
};

// The size comes from the 200 x 20 frame picture, and the four margins come back in the order the
// file gives them.
TEST_F(StretchMeters, LoadsSizeAndMarginsInFileOrder) {
    WriteMeter("life", 0);
    StretchMeter meter;
    ASSERT_EQ(LoadStretchMeter("life", meter), 0);
    EXPECT_EQ(meter.loaded, 1);
    EXPECT_EQ(meter.frame.loaded, 1);
    EXPECT_EQ(meter.bar.loaded, 1);
    EXPECT_EQ(meter.width, 200);
    EXPECT_EQ(meter.height, 20);
    EXPECT_EQ(meter.rightMargin, 6);
    EXPECT_EQ(meter.bottomMargin, 5);
    EXPECT_EQ(meter.leftMargin, 4);
    EXPECT_EQ(meter.topMargin, 3);
}

// The inner area is the position plus the margins: x from 100 + 4 = 104 to 100 + 200 - 6 = 294,
// and y from 50 + 3 = 53 to 50 + 20 - 5 = 65.
TEST_F(StretchMeters, TheBarCoversItsShareOfTheInnerArea) {
    // Meter at (100, 50); the inner area is x 104..294, y 53..65 (190 x 12).
    struct Case {
        int direction, value, maximum;
        Box expected;  // empty when no bar shows
    };
    // Direction 0 grows from the left: 50/100 of 190 gives 95, so the bar ends at 199, and 1/3
    // gives 63, ending at 167. Direction 1 grows downward, 6 of 12 rows reaching 59. Direction 2
    // grows from the right, starting at 199. Direction 3 grows up from the bottom, starting at 59.
    // Values above the maximum fill the whole area. A zero or negative value, a zero maximum and
    // direction 4 all draw no bar.
    const Case cases[] = {
        {0, 50, 100, {104, 53, 199, 65}},
        {0, 100, 100, {104, 53, 294, 65}},
        {0, 1, 3, {104, 53, 167, 65}},
        {0, 0, 100, {}},
        {0, 150, 100, {104, 53, 294, 65}},
        {0, -10, 100, {}},
        {0, 5, 0, {}},
        {1, 50, 100, {104, 53, 294, 59}},
        {1, 100, 100, {104, 53, 294, 65}},
        {2, 50, 100, {199, 53, 294, 65}},
        {2, 100, 100, {104, 53, 294, 65}},
        {3, 50, 100, {104, 59, 294, 65}},
        {3, 200, 100, {104, 53, 294, 65}},
        {4, 50, 100, {}},
    };
    // Each case rewrites and reloads the definition, and clears the screen so pixels left by the
    // previous case are not counted.
    for (const Case& c : cases) {
        WriteMeter("m", c.direction);
        StretchMeter meter;
        ASSERT_EQ(LoadStretchMeter("m", meter), 0);
        ClearScreen();
        DrawStretchMeter(meter, 100, 50, c.value, c.maximum);
        const Box got = Covered(KitReadFrame());
        const std::string what = "direction " + std::to_string(c.direction) + " value " +
                                 std::to_string(c.value) + "/" + std::to_string(c.maximum);
        if (c.expected.Empty()) {
            EXPECT_TRUE(got.Empty()) << what << " covers x " << got.left << ".." << got.right;
            continue;
        }
        // A one-pixel tolerance allows for rounding where the stretched bar's edges fall.
        EXPECT_NEAR(got.left, c.expected.left, 1) << what;
        EXPECT_NEAR(got.top, c.expected.top, 1) << what;
        EXPECT_NEAR(got.right, c.expected.right, 1) << what;
        EXPECT_NEAR(got.bottom, c.expected.bottom, 1) << what;
    }
}

// The bar picture is red on its left half and blue on its right half. Row 59 lies inside the inner
// rows 53..65, and x 110 and 288 lie near its two ends.
TEST_F(StretchMeters, ALeftwardBarIsMirrored) {
    WriteMeter("m", 2);
    WritePng(kPlainDir + "meterBar.png", 16, 8, [](int x, int) { return x < 8 ? kRed : kBlue; });
    StretchMeter meter;
    ASSERT_EQ(LoadStretchMeter("m", meter), 0);
    ClearScreen();
    DrawStretchMeter(meter, 100, 50, 100, 100);
    const std::vector<std::uint8_t> frame = KitReadFrame();
    EXPECT_TRUE(Bluish(At(frame, 110, 59)));  // the image's right half shows on the left
    EXPECT_TRUE(Reddish(At(frame, 288, 59)));
}

// Each pair is a layer opacity and the bar opacity expected with it. 60 gives 180, three times as
// much; 100 gives 300, which tops out at 255; 0 stays 0. The frame is drawn as an image at the
// layer's value and the bar as a quad with its own handle. Afterwards both the kit's blend and
// gBlend hold the layer's value again.
TEST_F(StretchMeters, TheBarIsThriceAsOpaqueAsItsLayer) {
    WriteMeter("m", 0);
    StretchMeter meter;
    ASSERT_EQ(LoadStretchMeter("m", meter), 0);
    for (auto [layer, bar] : {std::pair{60, 180}, std::pair{100, 255}, std::pair{0, 0}}) {
        SetBlend(Blend::Alpha, layer);
        KitClearRecordedDraws();
        DrawStretchMeter(meter, 10, 10, 50, 100);
        const std::vector<KitDrawCall> draws = KitRecordedDraws();
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].op, "image");
        EXPECT_EQ(draws[0].blendParam, layer);
        EXPECT_EQ(draws[1].op, "quad");
        EXPECT_EQ(draws[1].handle, meter.bar.handle);
        EXPECT_EQ(draws[1].blendParam, bar);
        int mode = 0, param = 0;
        KitGetBlend(&mode, &param);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(param, layer);
        EXPECT_EQ(gBlend.param, layer);
    }
}

// A name with no file returns -1 and leaves loaded at 0, and so does a name that reaches outside
// the meter folder with "..".
TEST_F(StretchMeters, MissingPartsDrawWhatIsThere) {
    StretchMeter meter;
    EXPECT_EQ(LoadStretchMeter("nothing", meter), -1);
    EXPECT_EQ(meter.loaded, 0);
    EXPECT_EQ(LoadStretchMeter("../stretchMeter/nothing", meter), -1);

    // No frame: the size comes from the bar.
    WritePng(kPlainDir + "wideBar.png", 40, 10, kRed);
    // The frame name matches no picture, so the 40 x 10 bar supplies the size, and a draw records
    // only the bar's quad.
    WriteLines(kMeterDir + "frameless.txt", {"#DATA", "noSuchFrame", "wideBar", "0", "0", "0", "0", "0"});
    ASSERT_EQ(LoadStretchMeter("frameless", meter), 0);
    EXPECT_EQ(meter.frame.loaded, 0);
    EXPECT_EQ(meter.width, 40);
    EXPECT_EQ(meter.height, 10);
    DrawStretchMeter(meter, 0, 0, 1, 2);
    ASSERT_EQ(KitRecordedDraws().size(), 1u);
    EXPECT_EQ(KitRecordedDraws()[0].op, "quad");

    // No section: loaded, with nothing to show.
    WriteLines(kMeterDir + "blank.txt", {"#DATA ", "meterFrame", "meterBar"});
    // "#DATA " with its trailing space is not the tag, so no values are read. The meter still
    // counts as loaded, with width 0, and drawing it records nothing.
    KitClearRecordedDraws();
    ASSERT_EQ(LoadStretchMeter("blank", meter), 0);
    EXPECT_EQ(meter.loaded, 1);
    EXPECT_EQ(meter.width, 0);
    DrawStretchMeter(meter, 0, 0, 1, 2);
    EXPECT_TRUE(KitRecordedDraws().empty());
}

// The margins sit at both ends of the int range, the position is close to them, and the value is
// far above the maximum of 1. Only one recorded draw is checked, with the frame name left empty,
// so the bar quad is the only one.
TEST_F(StretchMeters, HostileMarginsDoNotOverflow) {
    KitHeadlessRender(false);
    WritePng(kPlainDir + "meterBar.png", 8, 8, kRed);
    WriteLines(kMeterDir + "wild.txt",
               {"#DATA", "", "meterBar", "2147483647", "-2147483648", "2147483647", "-2147483648", "1"});
    StretchMeter meter;
    ASSERT_EQ(LoadStretchMeter("wild", meter), 0);
    DrawStretchMeter(meter, 2147483000, -2147483000, 2147483647, 1);
    EXPECT_EQ(KitRecordedDraws().size(), 1u);
}

// ---- Numerals -----------------------------------------------------------------------

class Numerals : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // Each 4-pixel column of the 40-pixel strip gets its own colour, 0x10101000 times the
        // column index with full alpha, so every cell's picture differs.
        WritePng("data/graphic/div/num.png", 40, 4, [](int x, int) { return 0x10101000u * (x / 4) | 0xffu; });
        WriteLayout("data/graphic/div/num.txt", {10, 10, 1, 4, 4});
        ASSERT_EQ(LoadDividedGraphic(digits, "num"), 0);
        KitClearRecordedDraws();
    }
    // The drawn digits, left to right, as (x, digit) pairs.
    std::vector<std::pair<int, int>> Drawn() const {
        std::vector<std::pair<int, int>> out;
        for (const KitDrawCall& call : KitRecordedDraws()) {
            EXPECT_EQ(call.op, "image");
            // The index of the call's handle among the first ten cells is taken as the digit
            // drawn. Sorting by x then lists the digits left to right.
            const int* cell = std::find(digits.cells, digits.cells + 10, call.handle);
            out.emplace_back(static_cast<int>(call.x), static_cast<int>(cell - digits.cells));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    DividedGraphic digits;
};

TEST_F(Numerals, NumbersAlignOnEitherSide) {
    using Digits = std::vector<std::pair<int, int>>;
    struct Case {
        long long value;
        float x;
        int spacing;
        bool fromLeft;
        Digits expected;
    };
    // With fromLeft false, the last digit lands on x and earlier digits step left: 1000 at 500
    // with spacing 20 gives 440, 460, 480, 500. With fromLeft true, the first digit lands on x.
    // The x of 12.9 is cut to 12, and negative values draw a single 0. The unsigned 4294967295
    // right-aligned at 90 puts its first digit at 0.
    const Case cases[] = {
        {0, 500, 20, false, {{500, 0}}},
        {1000, 500, 20, false, {{440, 1}, {460, 0}, {480, 0}, {500, 0}}},
        {1000, 500, 20, true, {{500, 1}, {520, 0}, {540, 0}, {560, 0}}},
        {7, 12.9f, 5, true, {{12, 7}}},
        {-15, 300, 18, false, {{300, 0}}},
        {-15, 300, 18, true, {{300, 0}}},
        {2147483647,
         0,
         10,
         true,
         {{0, 2}, {10, 1}, {20, 4}, {30, 7}, {40, 4}, {50, 8}, {60, 3}, {70, 6}, {80, 4}, {90, 7}}},
        // The score note's counts are unsigned: past the signed range they still show.
        {std::uint32_t{4294967295u},
         90,
         10,
         false,
         {{0, 4}, {10, 2}, {20, 9}, {30, 4}, {40, 9}, {50, 6}, {60, 7}, {70, 2}, {80, 9}, {90, 5}}},
    };
    for (const Case& c : cases) {
        KitClearRecordedDraws();
        DrawNumber(c.value, c.x, 9.7f, c.spacing, digits, c.fromLeft);
        EXPECT_EQ(Drawn(), c.expected) << c.value << (c.fromLeft ? " from the left" : " to the right");
        // The y of 9.7 is cut to 9 for every digit.
        for (const KitDrawCall& call : KitRecordedDraws()) EXPECT_EQ(call.y, 9.0f);
    }
}

// Padded numbers are right-aligned with ten digits, so the first lands at 400 - 9 * 32 = 112, and
// 1234 gets six leading zeros.
TEST_F(Numerals, PaddedNumbersAlwaysShowTenDigits) {
    DrawNumberPadded(1234, 400, 0, 32, digits);
    std::vector<std::pair<int, int>> expected;
    const int shown[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
    for (int i = 0; i < 10; ++i) expected.emplace_back(400 - 288 + 32 * i, shown[i]);
    EXPECT_EQ(Drawn(), expected);

    KitClearRecordedDraws();
    // 2147483648 is past the signed range but still shows its own digits. The -99 below shows ten
    // zeros.
    DrawNumberPadded(std::uint32_t{2147483648u}, 400, 0, 32, digits);
    const int unsignedShown[] = {2, 1, 4, 7, 4, 8, 3, 6, 4, 8};
    for (int i = 0; i < 10; ++i) expected[static_cast<std::size_t>(i)].second = unsignedShown[i];
    EXPECT_EQ(Drawn(), expected);

    KitClearRecordedDraws();
    DrawNumberPadded(-99, 400, 0, 32, digits);
    const auto negative = Drawn();
    ASSERT_EQ(negative.size(), 10u);
    for (const auto& [x, digit] : negative) EXPECT_EQ(digit, 0) << x;
}

// With only five cells, 9 and 6 have no picture. In 1946 right-aligned at 100 those digits are
// skipped, but their places at 80 and 100 are kept, leaving 1 at 70 and 4 at 90.
TEST_F(Numerals, MissingDigitPicturesAreSkipped) {
    DividedGraphic few = digits;
    few.cellCount = 5;
    DrawNumber(1946, 100, 0, 10, few, false);
    EXPECT_EQ(Drawn(), (std::vector<std::pair<int, int>>{{70, 1}, {90, 4}}));

    KitClearRecordedDraws();
    DividedGraphic none;
    // A DividedGraphic with no cells draws nothing, and DrawNumber returns 0 for it.
    EXPECT_EQ(DrawNumber(12, 0, 0, 10, none, true), 0);
    DrawNumberPadded(12, 0, 0, 10, none);
    EXPECT_TRUE(KitRecordedDraws().empty());
}

// ---- Mini bar ---------------------------------------------------------------------------

class MiniBar : public RenderedTest {};

TEST_F(MiniBar, FillsFifteenPixelsInProportion) {
    struct Case {
        double value, maximum;
        bool back;
        int lastRed;  // last red column, -1 for none
    };
    // lastRed is the last column expected to be red, with the fill starting at column 101. A full
    // bar reaches 115, fifteen columns, and 5/10 reaches 107. Values above the maximum fill
    // completely, while zero, negative and zero-maximum cases show none.
    const Case cases[] = {
        {5, 10, true, 107}, {10, 10, true, 115}, {0, 10, true, -1},   {20, 10, true, 115},
        {-3, 10, true, -1}, {5, 0, true, -1},    {5, 10, false, 107},
    };
    const unsigned int red = KitColour(255, 0, 0), green = KitColour(0, 255, 0);
    for (const Case& c : cases) {
        ClearScreen();
        DrawMiniBar(100, 100, c.value, c.maximum, red, c.back ? green : 0);
        const std::vector<KitDrawCall> draws = KitRecordedDraws();
        // A background colour adds a green draw before the fill, and without one only the fill is
        // drawn. Either way the fill comes last.
        ASSERT_EQ(draws.size(), c.back ? 2u : 1u);
        EXPECT_EQ(draws.back().colour, red);
        const std::vector<std::uint8_t> frame = KitReadFrame();
        const std::string what = std::to_string(c.value) + "/" + std::to_string(c.maximum);
        // Columns below lastRed must be red and columns beyond lastRed + 1 must be background. The
        // two columns at the edge are left unchecked for rounding.
        for (int x = 101; x < 114; ++x) {
            const Pixel p = At(frame, x, 102);
            if (c.lastRed >= 0 && x < c.lastRed)
                EXPECT_TRUE(Reddish(p)) << what << " x " << x;
            else if (c.lastRed < 0 || x > c.lastRed + 1)
                EXPECT_TRUE(c.back ? Greenish(p) : Dark(p)) << what << " x " << x;
        }
        // These points lie just outside the bar on each side and must stay black.
        EXPECT_TRUE(Dark(At(frame, 100, 102))) << what;
        EXPECT_TRUE(Dark(At(frame, 117, 102))) << what;
        EXPECT_TRUE(Dark(At(frame, 105, 100))) << what;
        EXPECT_TRUE(Dark(At(frame, 105, 104))) << what;
    }
}

}  // namespace
