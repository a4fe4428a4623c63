// The menu widgets' files and the looks made for them agree: every look a widget names was
// made, the area that reacts to the pointer lies inside the picture the player sees, and a
// slider's knob never travels past the end of its band. The play-mode switch's locked look
// locks only playing alone. The tutorial's page list names pages that were made.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"
#include "assetgen/png_pixels.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceData = fs::path(QUORVANE_SOURCE_DIR) / "data";
const fs::path kGameData = fs::path(QUORVANE_GAME_DIR) / "data";

// Each tag with the lines that follow it, as the game reads sections.
std::map<std::string, std::vector<std::string>> Sections(const fs::path& file) {
    std::map<std::string, std::vector<std::string>> sections;
    std::vector<std::string> lines = CrLfLines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] != '#') continue;
        sections[lines[i]] =
            std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1,
                                     lines.begin() + static_cast<long>(std::min(lines.size(), i + 4)));
    }
    return sections;
}

struct Cell {
    int width = 0, height = 0;
};

// The cell size of a generated animation, from its layout file; 0 x 0 when it was not made.
Cell AnimationCell(const std::string& name) {
    const fs::path folder = kGameData / "graphic" / "animation";
    Cell cell;
    if (!fs::exists(folder / (name + ".png"))) return cell;
    std::vector<std::string> lines = CrLfLines(folder / (name + ".txt"));
    for (std::size_t i = 0; i + 5 < lines.size(); ++i) {
        if (lines[i] != "#DATA") continue;
        cell.width = static_cast<int>(ValueAfterLastEquals(lines[i + 4]));
        cell.height = static_cast<int>(ValueAfterLastEquals(lines[i + 5]));
    }
    return cell;
}

const char* const kLookTags[] = {"#ANIGRAPHIC_MAINCLICK",          "#ANIGRAPHIC_MAINCLICK_UNABLE",
                                 "#ANIGRAPHIC_MAINCLICK_HOVER",    "#ANIGRAPHIC_MAINCLICK_PUSH",
                                 "#ANIGRAPHIC_MAINCLICK_TOGGLEON", "#ANIGRAPHIC_SLIDERBAND",
                                 "#ANIGRAPHIC_SLIDERBAND_UNABLE"};

// Pixels in columns [from, to) that differ between two pictures of one size.
int DifferingPixels(const Rgba& a, const Rgba& b, int from, int to) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = from; x < to; ++x)
            if (!std::equal(a.At(x, y), a.At(x, y) + 4, b.At(x, y))) ++count;
    return count;
}

}  // namespace

TEST(MenuLooks, EveryWidgetLookIsMadeAndCoversTheAreaThatReactsToThePointer) {
    int widgets = 0;
    for (const auto& entry : fs::directory_iterator(kSourceData / "clickableUI")) {
        ++widgets;
        const std::string name = entry.path().stem().string();
        auto sections = Sections(entry.path());
        ASSERT_EQ(sections["#DATA"].size(), 3u) << name;
        const int kind = static_cast<int>(ValueAfterLastEquals(sections["#DATA"][0]));
        const int width = static_cast<int>(ValueAfterLastEquals(sections["#DATA"][1]));
        const int height = static_cast<int>(ValueAfterLastEquals(sections["#DATA"][2]));
        for (const char* tag : kLookTags) {
            if (!sections.count(tag)) continue;
            ASSERT_FALSE(sections[tag].empty()) << name << " " << tag;
            const std::string look = sections[tag][0];
            Cell cell = AnimationCell(look);
            ASSERT_GT(cell.width, 0) << name << " names " << look << ", which was not made";
            const bool band = std::string(tag).find("SLIDERBAND") != std::string::npos;
            if (band) {
                ASSERT_TRUE(sections.count("#SLIDER_BAND_RANGE")) << name;
                EXPECT_LE(ValueAfterLastEquals(sections["#SLIDER_BAND_RANGE"][0]), cell.width) << name;
            } else {
                EXPECT_LE(width, cell.width) << name << " reacts beyond its look " << look;
                EXPECT_LE(height, cell.height) << name << " reacts beyond its look " << look;
            }
        }
        EXPECT_TRUE(sections.count("#ANIGRAPHIC_MAINCLICK")) << name;
        if (kind == 10) EXPECT_TRUE(sections.count("#ANIGRAPHIC_SLIDERBAND")) << name;
        if (kind == 5) EXPECT_TRUE(sections.count("#ANIGRAPHIC_MAINCLICK_TOGGLEON")) << name;
    }
    EXPECT_GE(widgets, 15);
}

// Playing alone never unlocks, so the stage select always shows the switch's locked look while
// the play is together: that half must look chosen, exactly as in the off look, and only the
// alone half (right of the middle) may change, to show its padlock.
TEST(MenuLooks, LockedPlayModeSwitchKeepsTogetherChosenAndLocksOnlyAlone) {
    const fs::path folder = kGameData / "graphic" / "animation";
    Rgba off, locked;
    ASSERT_TRUE(ReadPng(folder / "tgl_switchCombiOrAlone_main.png", off));
    ASSERT_TRUE(ReadPng(folder / "tgl_switchCombiOrAlone_unable.png", locked));
    ASSERT_EQ(off.width, locked.width);
    ASSERT_EQ(off.height, locked.height);
    const int middle = off.width / 2;
    EXPECT_EQ(DifferingPixels(off, locked, 0, middle), 0);
    EXPECT_GT(DifferingPixels(off, locked, middle, off.width), off.height * 10);
}

TEST(MenuLooks, TutorialPageListNamesPagesThatWereMade) {
    std::vector<std::string> names = CrLfLines(kSourceData / "gameDetail" / "tutorial" / "pageList.txt");
    EXPECT_GE(names.size(), 6u);
    EXPECT_LE(names.size(), 12u);
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(kGameData / "graphic" / "plain" / (name + ".png"))) << name;
    }
}
