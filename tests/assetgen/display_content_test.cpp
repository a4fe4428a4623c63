// The display's, the result screen's and the bosses' pictures as the game places them: each meter
// file names pictures whose window holds the bar it stretches, the captions keep clear of the
// numbers drawn beside them, the rate badges and the portraits' backing fit their places, and
// the bosses' animations swap without a jump.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"
#include "assetgen/png_pixels.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";

// The lines after `tag`, up to `count`.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& tag,
                                 std::size_t count) {
    auto found = std::find(lines.begin(), lines.end(), tag);
    if (found == lines.end()) return {};
    auto first = found + 1;
    return {first, first + static_cast<long>(std::min<std::size_t>(count, lines.end() - first))};
}

struct Grid {
    int cells = 0, columns = 0, rows = 0, width = 0, height = 0, directions = -1;
};

Grid ReadGrid(const fs::path& txt) {
    const std::vector<std::string> lines = CrLfLines(txt);
    const std::vector<std::string> data = Section(lines, "#DATA", 5);
    Grid g;
    if (data.size() < 5) return g;
    g = {static_cast<int>(ValueAfterLastEquals(data[0])), static_cast<int>(ValueAfterLastEquals(data[1])),
         static_cast<int>(ValueAfterLastEquals(data[2])), static_cast<int>(ValueAfterLastEquals(data[3])),
         static_cast<int>(ValueAfterLastEquals(data[4])), -1};
    const std::vector<std::string> dir = Section(lines, "#DIR_DATA", 1);
    if (!dir.empty()) g.directions = static_cast<int>(ValueAfterLastEquals(dir[0]));
    return g;
}

struct Meter {
    std::string frame, bar;
    int right = 0, bottom = 0, left = 0, top = 0, direction = -1;
    Rgba frameImage, barImage;
};

// Reads a meter file as the game does, with both its pictures.
::testing::AssertionResult LoadMeter(const std::string& name, Meter& m) {
    const fs::path file = kData / "indicator/stretchMeter" / (name + ".txt");
    const std::vector<std::string> lines = CrLfLines(file);
    for (const std::string& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos)
            return ::testing::AssertionFailure() << "a lone line end";
    const std::vector<std::string> data = Section(lines, "#DATA", 7);
    if (data.size() != 7) return ::testing::AssertionFailure() << file << " has no whole #DATA section";
    m.frame = data[0];
    m.bar = data[1];
    m.right = static_cast<int>(ValueAfterLastEquals(data[2]));
    m.bottom = static_cast<int>(ValueAfterLastEquals(data[3]));
    m.left = static_cast<int>(ValueAfterLastEquals(data[4]));
    m.top = static_cast<int>(ValueAfterLastEquals(data[5]));
    m.direction = static_cast<int>(ValueAfterLastEquals(data[6]));
    if (!ReadPng(kData / "graphic/plain" / (m.frame + ".png"), m.frameImage))
        return ::testing::AssertionFailure() << "frame picture " << m.frame;
    if (!ReadPng(kData / "graphic/plain" / (m.bar + ".png"), m.barImage))
        return ::testing::AssertionFailure() << "bar picture " << m.bar;
    return ::testing::AssertionSuccess();
}

const char* const kMeters[] = {"lifeMeter_yellow",     "lifeMeter_red",    "revivalMeter",
                               "expMeter_tavin",       "expMeter_viruz",   "weaponExpMeter_tavin",
                               "weaponExpMeter_viruz", "increaseRateMeter"};

}  // namespace

TEST(DisplayPictures, EveryMeterStretchesItsBarOverTheWindowOfItsFrame) {
    for (const char* name : kMeters) {
        SCOPED_TRACE(name);
        Meter m;
        ASSERT_TRUE(LoadMeter(name, m));
        EXPECT_TRUE(m.direction == 0 || m.direction == 2 || m.direction == 3) << "direction " << m.direction;
        const int w = m.frameImage.width, h = m.frameImage.height;
        const int innerW = w - m.left - m.right, innerH = h - m.top - m.bottom;
        ASSERT_GT(innerW, 0);
        ASSERT_GT(innerH, 0);
        ASSERT_GE(std::min({m.left, m.right, m.top, m.bottom}), 0);
        // Wherever the bar reaches, the frame under it is its dark glass: a bar never lies over
        // the field outside the frame, and the empty part reads as empty.
        int dark = 0;
        for (int y = m.top; y < h - m.bottom; ++y)
            for (int x = m.left; x < w - m.right; ++x) {
                ASSERT_GE(m.frameImage.Alpha(x, y), 180) << "(" << x << ", " << y << ") is see-through";
                if (m.frameImage.Luma(x, y) < 110) ++dark;
            }
        EXPECT_GT(dark, innerW * innerH * 8 / 10);
        // Just outside the window the frame goes on: the bar sits inside, not on the edge.
        EXPECT_GE(m.frameImage.Alpha(m.left - 1, m.top + innerH / 2), 180);
        EXPECT_GE(m.frameImage.Alpha(w - m.right, m.top + innerH / 2), 180);
        // The bar is stretched only along the way it grows: across, it is drawn at its size.
        if (m.direction == 3) {
            EXPECT_EQ(m.barImage.width, innerW);
        } else {
            EXPECT_EQ(m.barImage.height, innerH);
        }
    }
}

TEST(DisplayPictures, MetersThatTakeEachOthersPlaceShareTheirSize) {
    // The red meter replaces the yellow one as hit points fall, and the revival meter stands
    // where viruz's hit-point meter stood: the game places all three by the yellow one's width.
    Meter yellow;
    ASSERT_TRUE(LoadMeter("lifeMeter_yellow", yellow));
    for (const char* name : {"lifeMeter_red", "revivalMeter"}) {
        Meter other;
        ASSERT_TRUE(LoadMeter(name, other));
        EXPECT_EQ(other.frameImage.width, yellow.frameImage.width) << name;
        EXPECT_EQ(other.frameImage.height, yellow.frameImage.height) << name;
        EXPECT_EQ(other.top, yellow.top) << name;
        EXPECT_EQ(other.bottom, yellow.bottom) << name;
    }
}

// Each caption is drawn by its top-left corner next to numbers at fixed places on the screen;
// its letters must stay in the part of the cell those numbers leave free.
TEST(DisplayPictures, CaptionsKeepClearOfTheNumbersBesideThem) {
    const Grid g = ReadGrid(kData / "graphic/div/mainGame_indicatorCaption.txt");
    Rgba image;
    ASSERT_TRUE(ReadPng(kData / "graphic/div/mainGame_indicatorCaption.png", image));
    ASSERT_GE(g.cells, 10);
    struct Case {
        int cell;
        int left, right;  // the ink's allowed span within the cell
        const char* why;
    };
    const Case cases[] = {
        // Drawn at x 110; the score's ten digits 18 apart end at 350, so start at 188.
        {2, 0, 188 - 110, "score"},
        // Drawn at x 520; the best score's digits start at 782 - 162.
        {3, 0, 620 - 520, "best score"},
        // Drawn at x -16 (tavin) and 912 (viruz); a two-digit level ending at 56 (984) starts
        // at 40 (968); tavin's first 16 pixels lie off the screen.
        {4, 16, 56, "hero level"},
        // Drawn at x - 128 for viruz's weapon at x 916: its two-digit level ending at 858
        // starts at 846.
        {5, 0, 846 - 788, "weapon level"},
        // Drawn at x 504; the love charges' last digit is drawn from 512, 36 wide.
        {8, 512 + 36 - 504, 128, "love charges"},
        // Drawn at x 926 under the defeat count; the screen ends at 1024.
        {9, 0, 1024 - 926, "defeat count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Box box =
            Ink(image, (c.cell % g.columns) * g.width, (c.cell / g.columns) * g.height, g.width, g.height);
        ASSERT_FALSE(box.Empty()) << "cell " << c.cell << " is empty";
        EXPECT_GE(box.left, c.left) << "cell " << c.cell;
        EXPECT_LE(box.right, c.right) << "cell " << c.cell;
    }
}

TEST(DisplayPictures, RateBadgesOnePerRateEachItsOwnAboveTheTimer) {
    const Grid g = ReadGrid(kData / "graphic/div/mainGame_IncreaseRate.txt");
    Rgba image;
    ASSERT_TRUE(ReadPng(kData / "graphic/div/mainGame_IncreaseRate.png", image));
    ASSERT_GE(g.cells, 17) << "cell i is the badge of rate i, up to 16";
    std::set<std::string> looks;
    for (int rate = 1; rate <= 16; ++rate) {
        SCOPED_TRACE(rate);
        const int x = (rate % g.columns) * g.width, y = (rate / g.columns) * g.height;
        looks.insert(CellBytes(image, x, y, g.width, g.height));
        // Drawn centred at (48, 32); the timer's meter starts at y 64.
        const Box box = Ink(image, x, y, g.width, g.height);
        ASSERT_FALSE(box.Empty());
        EXPECT_LE(box.bottom - g.height / 2, 64 - 32);
        EXPECT_LE(EdgeAlpha(image, x, y, g.width, g.height), 16) << "cut off at the cell's edge";
    }
    EXPECT_EQ(looks.size(), 16u) << "two rates share a badge";
}

TEST(DisplayPictures, PortraitBackingMeetsTheScreenEdgeOnBothSides) {
    // Drawn at x -128 for tavin and 896 for viruz: its middle column is the screen's edge, and
    // each portrait stands 48 pixels in from it, 44 below the picture's top.
    Rgba image;
    ASSERT_TRUE(ReadPng(kData / "graphic/plain/playerIndicatorSymbolBack.png", image));
    ASSERT_EQ(image.width, 256);
    ASSERT_EQ(image.height, 96);
    for (int y = 60; y < image.height; ++y) {
        EXPECT_GE(image.Alpha(127, y), 200) << "gap at viruz's edge, row " << y;
        EXPECT_GE(image.Alpha(128, y), 200) << "gap at tavin's edge, row " << y;
    }
    EXPECT_GE(image.Alpha(128 + 48, 44), 200) << "no seat behind tavin";
    EXPECT_GE(image.Alpha(128 - 48, 44), 200) << "no seat behind viruz";
}

TEST(BossPictures, ExtraAnimationsSwapInPlaceOfTheBodyWithoutAJump) {
    struct Family {
        const char* body;
        std::vector<const char*> extras;
    };
    const Family families[] = {
        {"queenJam", {"queenJam_wobble", "queenJam_hurt"}},
        {"kettleTyrant", {"kettleTyrant_summon", "kettleTyrant_hurt", "crackedKettle"}},
    };
    for (const Family& family : families) {
        const Grid body = ReadGrid(kData / "graphic/animation" / (std::string(family.body) + ".txt"));
        std::vector<const char*> all = {family.body};
        all.insert(all.end(), family.extras.begin(), family.extras.end());
        for (const char* name : all) {
            SCOPED_TRACE(name);
            const Grid g = ReadGrid(kData / "graphic/animation" / (std::string(name) + ".txt"));
            // A boss never turns: one direction, so the swapped animation is shown whatever the
            // body faced. The same cell keeps the figure in place when they swap.
            EXPECT_EQ(g.directions, 0);
            EXPECT_EQ(g.width, body.width);
            EXPECT_EQ(g.height, body.height);
            ASSERT_GE(g.cells, 4);
            ASSERT_LE(g.cells, 64);
            Rgba image;
            ASSERT_TRUE(ReadPng(kData / "graphic/animation" / (std::string(name) + ".png"), image));
            std::set<std::string> frames;
            int tallest = 0;
            for (int i = 0; i < g.cells; ++i) {
                const int x = (i % g.columns) * g.width, y = (i / g.columns) * g.height;
                frames.insert(CellBytes(image, x, y, g.width, g.height));
                EXPECT_LE(EdgeAlpha(image, x, y, g.width, g.height), 16) << "frame " << i << " is cut off";
                const Box box = Ink(image, x, y, g.width, g.height, 128);
                ASSERT_FALSE(box.Empty()) << "frame " << i;
                tallest = std::max({tallest, box.right - box.left + 1, box.bottom - box.top + 1});
            }
            EXPECT_EQ(frames.size(), static_cast<std::size_t>(g.cells)) << "a frame repeats";
            // Bosses loom at 160 to 256 pixels on the 1024 x 768 field.
            EXPECT_GE(tallest, 160);
            EXPECT_LE(tallest, 256);
        }
    }
}

TEST(ResultPictures, LogosAndTheRecordStickerAreWhole) {
    const Grid logos = ReadGrid(kData / "graphic/div/resultLogo.txt");
    EXPECT_EQ(logos.cells, 2) << "piece 0 cleared, piece 1 game over";
    Rgba image;
    ASSERT_TRUE(ReadPng(kData / "graphic/div/resultLogo.png", image));
    for (int piece = 0; piece < logos.cells; ++piece) {
        const int x = (piece % logos.columns) * logos.width, y = (piece / logos.columns) * logos.height;
        EXPECT_FALSE(Ink(image, x, y, logos.width, logos.height).Empty()) << piece;
        EXPECT_LE(EdgeAlpha(image, x, y, logos.width, logos.height), 16)
            << "piece " << piece << " is cut off";
    }
    const std::vector<std::string> sticker =
        Section(CrLfLines(kData / "graphic/animation/newRecordLogo.txt"), "#DATA", 7);
    ASSERT_EQ(sticker.size(), 7u);
    EXPECT_EQ(static_cast<int>(ValueAfterLastEquals(sticker[6])), 1)
        << "its sparkles play for as long as it shows";
    const Grid g = ReadGrid(kData / "graphic/animation/newRecordLogo.txt");
    ASSERT_TRUE(ReadPng(kData / "graphic/animation/newRecordLogo.png", image));
    std::set<std::string> frames;
    for (int i = 0; i < g.cells; ++i) {
        const int x = (i % g.columns) * g.width, y = (i / g.columns) * g.height;
        frames.insert(CellBytes(image, x, y, g.width, g.height));
        EXPECT_LE(EdgeAlpha(image, x, y, g.width, g.height), 16) << "frame " << i << " is cut off";
    }
    EXPECT_GE(frames.size(), 4u);
}
