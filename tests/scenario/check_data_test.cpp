// The data check through the program: broken definition files, one fault each, are each
// reported at their file and line, and the shipped data passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::string CrLf(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// The scratch folder gets a data folder of its own whose files link to the shipped ones, so
// fixtures can be added beside them without touching the game folder.
void MirrorGameData() {
    const fs::path shipped = fs::path(QUORVANE_GAME_DIR) / "data";
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path mirror = fs::path("data") / fs::relative(entry.path(), shipped);
        if (entry.is_directory())
            fs::create_directories(mirror);
        else
            fs::create_symlink(entry.path(), mirror);
    }
}

// The first line after `tag` in a shipped file: a name the shipped data certainly has.
std::string ShippedValue(const std::string& path, const std::string& tag) {
    const std::vector<std::string> lines = ReadLines(std::string(QUORVANE_GAME_DIR) + "/" + path);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == tag || tag.empty()) {
            std::string value = lines[tag.empty() ? i : i + 1];
            if (!value.empty() && value.back() == '\r') value.pop_back();
            return value;
        }
    }
    return "";
}

// A wall map of 96 rows of 128 open cells but the first of row `odd` (0-based), which holds 2.
std::string WallMap(int odd) {
    std::string row;
    for (int i = 0; i < 128; ++i) row += i ? ",0" : "0";
    std::vector<std::string> rows(96, row);
    rows[odd][0] = '2';
    return CrLf(rows);
}

struct Fault {
    std::string path;
    std::string text;
    int line;
    std::string says;  // a piece of the message
};

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    for (const std::string& line : ReadLines(file))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(CheckData, EachBrokenFileIsReportedAtItsLine) {
    ScratchDir dir;
    MirrorGameData();
    const std::string bullet = ShippedValue("data/gameDetail/bullet/_slotList.txt", "");
    const std::string weapon = ShippedValue("data/gameDetail/weapon/_slotList.txt", "");
    const std::string tavinPicture = ShippedValue("data/gameDetail/unit/tavin.txt", "#DATA");
    const std::string critter = ShippedValue("data/gameDetail/stage/stage1_normal.txt", "#UNIT_LIST_DATA_START");
    ASSERT_FALSE(bullet.empty() || weapon.empty() || tavinPicture.empty() || critter.empty());
    const std::string longName(100, 'n');

    const Fault faults[] = {
        // A unit naming a weapon that no file defines.
        {"data/gameDetail/unit/zz_unit.txt",
         CrLf({"#DATA",          tavinPicture,     "side = 1",     "level = 1",     "hit points = 8",
               "defence = 0",    "experience = 3", "hp/level = 3", "def/level = 0", "exp/level = 1",
               "radius = 13.0",  "spare = 0.0",    "speed = 1.3",  "routine = 1",   "armed = 1",
               "off screen = 1", "noSuchWeapon",   "score = 10",   "food kind = 0", "food count = 1"}),
         17, "weapon \"noSuchWeapon\" not found"},
        // A stage listing a unit that does not exist.
        {"data/gameDetail/stage/zz_stage.txt",
         CrLf({"#USE_FIELD", "hill", "#UNIT_LIST_DATA_START", "noSuchCritter", "#UNIT_LIST_DATA_END"}), 4,
         "unit \"noSuchCritter\" not found"},
        // A stage script line for a generator the stage does not have.
        {"data/gameDetail/stage/zz_script.txt",
         CrLf({"#USE_FIELD", "hill", "#NEW_STAGESCRIPT", "time = 0", "command = 5", "nowhere", "-", "-"}), 6,
         "no generator is named \"nowhere\""},
        // A generator that fills the field to the live-unit bound in a few frames.
        {"data/gameDetail/stage/zz_crowd.txt",
         CrLf({"#USE_FIELD", "hill", "#UNIT_LIST_DATA_START", critter, "#UNIT_LIST_DATA_END",
               "#NEW_UNIT_GENERATOR_POSITON", "crowd", "x = 500", "y = 400", "spread width = 0",
               "spread height = 0", "heading = 0", "spawn interval = 0", "level interval = 1800",
               "units a spawn = 64", "#THIS_GENERATOR_UNIT_LIST_START", critter,
               "#THIS_GENERATOR_UNIT_LIST_END"}),
         6, "bring 38400 critters in 600 frames"},
        // One line of more than the game reads before a stage's sections: neither reads it.
        {"data/gameDetail/stage/zz_huge.txt",
         std::string(static_cast<std::size_t>(kKitLargestLineFile), 'x') + CrLf({"", "#USE_FIELD", "hill"}), 1,
         "is larger than 4 MB: the game does not read it"},
        // A story showing a picture that is not there.
        {"data/storyShow/zz_story.txt",
         CrLf({"#NEW_STORYSHOWSCRIPT", "frame = 0", "command = 1", "noSuchPicture", "40", "0,0,0,1",
               "0,0,0,1", "#NEW_STORYSHOWSCRIPT", "frame = 50", "command = 500", "1", "-", "-", "-"}),
         4, "animation \"noSuchPicture\" not found"},
        // A story that ends in the story show, which would start it again for ever.
        {"data/storyShow/zz_loop.txt",
         CrLf({"#NEW_STORYSHOWSCRIPT", "frame = 10", "command = 500", "30", "-", "-", "-"}), 4,
         "scene 30 is the story show itself"},
        // A negative lifetime.
        {"data/gameDetail/bullet/zz_bullet.txt",
         CrLf({"#DATA", "cursor_spoon", "hit radius = 4", "spare = 0", "speed = 3", "damage = 1",
               "per level = 0", "lifetime = -5", "flight = 1", "hit = 1"}),
         8, "lifetime -5 is out of range"},
        // Not a number.
        {"data/gameDetail/effectGraphic/zz_effect.txt",
         CrLf({"#DATA", "cursor_spoon", "motion = 1", "ending = 1", "#EXTRA_SPREAD_EFFECT", "count = 3",
               "angle = nan", "speed = 1", "range = 0"}),
         7, "\"nan\" is not a finite number"},
        // More ways than a shot may have.
        {"data/gameDetail/weapon/zz_weapon.txt",
         CrLf({"#DATA", bullet, "interval = 10", "range = 300", "spread = 0", "base = 10", "step = 5",
               "firing = 10", "#EXTRA_DATA_MULTIWAYSSHOT", "ways = 65", "spacing = 0.2"}),
         10, "way count 65 is out of range (0 to 64)"},
        // A slot index outside the boss's three slots.
        {"data/gameDetail/bossUnit/zz_boss.txt",
         CrLf({"#DATA", "tavin", "routine = 1", "level = 1", "#PLUS_EXTRA_WEAPON_DATA", "slot = 3", weapon}),
         6, "slot 3 is out of range (0 to 2)"},
        // A tag dust files do not have.
        {"data/gameDetail/effectDust/zz_dust.txt",
         CrLf({"#DATA", "pageCheckMark", "wind x = 0", "wind y = 0", "push = 12", "decay = 0.6",
               "reach = 128", "drag = 0.2", "per amount = 30", "fade = 0.9", "#WIND_GUSTS", "3"}),
         11, "unknown tag #WIND_GUSTS"},
        // A section that runs into the next tag before its last line.
        {"data/clickableUI/zz_widget.txt",
         CrLf({"#DATA", "kind = 15", "width = 10", "#ANIGRAPHIC_MAINCLICK", "cursor_spoon"}), 1,
         "#DATA has 2 of its 3 lines: line 4 is the tag #ANIGRAPHIC_MAINCLICK"},
        // Saved with LF line ends.
        {"data/indicator/stretchMeter/zz_meter.txt",
         CrLf({"#DATA", "-", "stageSelect_board", "0", "0", "0", "0", "0"}, "\n"), 1,
         "lines end with LF alone"},
        // A name longer than a name may be.
        {"data/gameDetail/field/zz_field.txt",
         CrLf({"#LAYER_DATA", "group = 0", "index = 0", longName, "blend = 1", "speed = 0", "phase = 0"}), 4,
         "text is 100 characters long"},
        // A wall map cell that is neither open nor wall.
        {"data/gameDetail/field/zz_walls.txt", CrLf({"#TOP_FLASH_DATA", "8", "255", "255", "255", "2"}), 0,
         ""},
        {"data/gameDetail/field/zz_walls.matData", WallMap(10), 11, "cell 1 holds 2"},
        // A grid larger than its picture.
        {"data/graphic/animation/zz_anim.txt",
         CrLf({"#DATA", "cells = 4", "columns = 4", "rows = 1", "cell width = 4096", "cell height = 4096",
               "hold = 4", "end mode = 1"}),
         1, "is larger than data/graphic/animation/zz_anim.png"},
        // A loop point past the music's end.
        {"data/audio/bgm/zz_music.txt", CrLf({"#DATA", "loop ms = 999999999"}), 2,
         "loop start (ms) 999999999 is out of range"},
    };
    for (const Fault& fault : faults) WriteFile(fault.path, fault.text);
    fs::create_symlink(fs::path(QUORVANE_GAME_DIR) / "data/graphic/animation/cursor_spoon.png",
                       "data/graphic/animation/zz_anim.png");
    fs::create_symlink(fs::path(QUORVANE_GAME_DIR) / "data/audio/bgm/tutorial003.ogg",
                       "data/audio/bgm/zz_music.ogg");

    EXPECT_EQ(RunGameBinary("--check-data >report.txt"), 1);
    const std::vector<std::string> report = Lines("report.txt");
    std::set<std::string> expected;
    for (const Fault& fault : faults) {
        if (fault.says.empty()) continue;
        const std::string where = fault.path + ":" + std::to_string(fault.line) + ": ";
        expected.insert(where);
        bool found = false;
        for (const std::string& line : report)
            found = found || (line.rfind(where, 0) == 0 && line.find(fault.says) != std::string::npos);
        EXPECT_TRUE(found) << "no \"" << where << "..." << fault.says << "\" in the report";
    }
    // One fault each: nothing else is reported.
    for (const std::string& line : report)
        EXPECT_TRUE(expected.count(line.substr(0, line.find(": ") + 2))) << "unexpected: " << line;
    EXPECT_EQ(report.size(), expected.size()) << ReadFile("report.txt");
}

TEST(CheckData, TheShippedDataIsCleanAndNoDataIsAnError) {
    {
        ScratchDir dir;
        dir.LinkGameData();
        EXPECT_EQ(RunGameBinary("--check-data >report.txt"), 0);
        EXPECT_EQ(ReadFile("report.txt"), "");
    }
    ScratchDir empty;
    std::string errors;
    EXPECT_EQ(RunGameBinary("--check-data >report.txt", &errors), 255);
    EXPECT_NE(errors.find("no data folder"), std::string::npos);
}
