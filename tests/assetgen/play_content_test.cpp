// The units and effects of play as the data tree ships them: every picture, sound and effect a
// definition names is there after generation, each section has exactly its lines, the names the
// game looks up by itself exist, the critters between them use every movement routine, and their
// sprites turn eight ways with real frames and hit circles a little inside what is drawn.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"
#include "assetgen/png_pixels.h"

namespace fs = std::filesystem;

namespace {

// Root of the generated data tree; QUORVANE_GAME_DIR is a macro the build must define.
const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";

// The `count` lines right after the first line equal to `tag`; fewer when the file ends first.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& tag,
                                 std::size_t count) {
    // Only the first matching line counts, so a tag repeated later in the file is ignored here.
    auto found = std::find(lines.begin(), lines.end(), tag);
    if (found == lines.end()) return {};
    auto first = found + 1;
    // The count is clipped to the lines that remain: a tag on the last line yields an empty
    // section.
    auto last = first + static_cast<long>(std::min<std::size_t>(count, lines.end() - first));
    return {first, last};
}

// Matches whole lines only, so a tag with trailing text is not found.
bool HasTag(const std::vector<std::string>& lines, const std::string& tag) {
    return std::find(lines.begin(), lines.end(), tag) != lines.end();
}

int IntAt(const std::vector<std::string>& values, std::size_t i) {
    // at() throws if the section is shorter than the index asked for, and the value is truncated
    // toward zero when cast to int.
    return static_cast<int>(ValueAfterLastEquals(values.at(i)));
}

// A section's shape as a modder would break it: `names` lines hold a bare name (no "="), the
// others a labelled number, and the section ends there (a blank line, commentary or the end).
void ExpectSectionShape(const std::vector<std::string>& lines, const std::string& tag, std::size_t count,
                        const std::set<std::size_t>& names) {
    // Unlike Section, a missing tag fails here; the ASSERTs end only this helper, and the calling
    // test goes on.
    auto found = std::find(lines.begin(), lines.end(), tag);
    ASSERT_NE(found, lines.end()) << tag;
    // Index of the section's first line, the one right after the tag.
    const std::size_t at = static_cast<std::size_t>(found - lines.begin()) + 1;
    ASSERT_LE(at + count, lines.size()) << tag << " ends early";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[at + i];
        EXPECT_FALSE(line.empty()) << tag << " line " << i + 1 << " is blank";
        const bool hasEquals = line.find('=') != std::string::npos;
        if (names.count(i + 1)) {
            EXPECT_FALSE(hasEquals) << tag << " line " << i + 1 << " should be a bare name: " << line;
        } else {
            EXPECT_TRUE(hasEquals) << tag << " line " << i + 1 << " should be a labelled number: " << line;
        }
    }
    // A further line is accepted only when it is blank or has no "=", since a labelled number
    // there would mean the section was given an extra value.
    if (at + count < lines.size()) {
        const std::string& after = lines[at + count];
        EXPECT_TRUE(after.empty() || after.find('=') == std::string::npos)
            << tag << " has a line too many: " << after;
    }
}

// The game's reader ends lines at CR LF only: a lone LF or CR would glue two lines together.
void ExpectCrLfOnly(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone line end in: " << line;
}

struct Layout {
    // directions stays -1 when the layout has no "#DIR_DATA" section, which the unit test rejects.
    int cells = 0, columns = 0, rows = 0, width = 0, height = 0, directions = -1;
};

bool ReadLayout(const std::string& name, Layout& layout) {
    const std::vector<std::string> lines = CrLfLines(kData / "graphic/animation" / (name + ".txt"));
    // Seven "#DATA" lines are required, though only the first five fill the layout.
    const std::vector<std::string> grid = Section(lines, "#DATA", 7);
    // On a short layout the caller's Layout is left untouched.
    if (grid.size() != 7) return false;
    layout = {IntAt(grid, 0), IntAt(grid, 1), IntAt(grid, 2), IntAt(grid, 3), IntAt(grid, 4), -1};
    const std::vector<std::string> dir = Section(lines, "#DIR_DATA", 2);
    if (dir.size() == 2) layout.directions = IntAt(dir, 0);
    // The result also requires the picture itself, so a layout without its PNG fails.
    return fs::exists(kData / "graphic/animation" / (name + ".png"));
}

std::vector<fs::path> TextFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        // Files whose name starts with "_", such as the slot list, are lists rather than
        // definitions and are skipped.
        if (entry.path().extension() == ".txt" && stem[0] != '_') files.push_back(entry.path());
    }
    // Sorted so each run checks the files in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Stem(const fs::path& file) {
    return file.stem().string();
}

std::set<std::string> SlotList() {
    const std::vector<std::string> names = CrLfLines(kData / "gameDetail/effectGraphic/_slotList.txt");
    // As a set, duplicates collapse; the slot-list test checks for them separately.
    return {names.begin(), names.end()};
}

}  // namespace

TEST(PlayContent, EveryEffectFileNamesAPictureAndSoundThatExist) {
    const std::vector<fs::path> files = TextFiles(kData / "gameDetail/effectGraphic");
    // A floor on the number of effect files, so an empty folder cannot pass.
    ASSERT_GE(files.size(), 25u);
    int spread = 0, fading = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<std::string> lines = CrLfLines(file);
        ExpectCrLfOnly(lines);
        // An effect's "#DATA" has three lines, the first a bare picture name.
        ExpectSectionShape(lines, "#DATA", 3, {1});
        const std::vector<std::string> data = Section(lines, "#DATA", 3);
        ASSERT_EQ(data.size(), 3u);
        Layout layout;
        ASSERT_TRUE(ReadLayout(data[0], layout)) << "picture " << data[0];
        EXPECT_LE(layout.cells, 64);
        // Something shows from the first frame, and nothing is cut off by the cell's edge.
        Rgba image;
        ASSERT_TRUE(ReadPng(kData / "graphic/animation" / (data[0] + ".png"), image));
        // The first cell sits at the top left of the sheet; its ink box at alpha threshold 128
        // must be more than 2 pixels wide.
        EXPECT_GT(Ink(image, 0, 0, layout.width, layout.height, 128).Width(), 2) << data[0] << " starts empty";
        for (int i = 0; i < layout.cells; ++i) {
            // Cells run row by row: with 4 columns of 32 × 32 cells, cell 5 starts at x = 32, y =
            // 32.
            const int x = (i % layout.columns) * layout.width, y = (i / layout.columns) * layout.height;
            // Effects allow an edge alpha up to 40 in each cell, looser than the 16 allowed for
            // unit sprites.
            EXPECT_LE(EdgeAlpha(image, x, y, layout.width, layout.height), 40) << data[0] << " cell " << i;
        }
        // A third "#DATA" value of 2 counts the effect as fading.
        if (IntAt(data, 2) == 2) ++fading;
        if (HasTag(lines, "#EXTRA_DATA_SOUND")) {
            ExpectSectionShape(lines, "#EXTRA_DATA_SOUND", 1, {1});
            const std::string sound = Section(lines, "#EXTRA_DATA_SOUND", 1).at(0);
            EXPECT_TRUE(fs::exists(kData / "audio/se" / (sound + ".wav"))) << "sound " << sound;
        }
        if (HasTag(lines, "#EXTRA_SPREAD_EFFECT")) {
            ExpectSectionShape(lines, "#EXTRA_SPREAD_EFFECT", 4, {});
            const std::vector<std::string> fan = Section(lines, "#EXTRA_SPREAD_EFFECT", 4);
            EXPECT_GE(IntAt(fan, 0), 2);
            EXPECT_LE(IntAt(fan, 0), 16) << "a fan, not a flood";
            // A spread effect must have its second "#DATA" value set to 1.
            EXPECT_EQ(IntAt(data, 1), 1) << "a fan that does not move stays in one heap";
            ++spread;
        }
    }
    // At least three spread and three fading effects must exist across all files.
    EXPECT_GE(spread, 3);
    EXPECT_GE(fading, 3);
}

TEST(PlayContent, SlotListNamesEffectFilesOnlyAndFitsTheTable) {
    const std::vector<std::string> names = CrLfLines(kData / "gameDetail/effectGraphic/_slotList.txt");
    ExpectCrLfOnly(names);
    // The table has room for 128 names.
    EXPECT_LE(names.size(), 128u);
    // A duplicated name shrinks the set, so the two sizes differ.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name twice";
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(fs::exists(kData / "gameDetail/effectGraphic" / (name + ".txt"))) << name;
    }
}

TEST(PlayContent, NamesTheGameLooksUpByItselfExist) {
    for (const char* name : {"tavin", "tavin_dead", "viruz"})
        EXPECT_TRUE(fs::exists(kData / "gameDetail/unit" / (std::string(name) + ".txt"))) << name;
    // The heroes read these five from their files; the others are found in the effect table.
    for (const char* name : {"loveAura0", "loveAura1", "loveAura2", "weaponExpCharge", "viruzFlyingTail"})
        EXPECT_TRUE(fs::exists(kData / "gameDetail/effectGraphic" / (std::string(name) + ".txt"))) << name;
    // These effects are looked up through the table, so existing as files is not enough; each must
    // be listed.
    const std::set<std::string> slots = SlotList();
    for (const char* name : {"playerLevelUp", "weaponLevelUp", "viruzDeath", "viruzComeBack", "eatFood",
                             "getWeaponItem", "dumpWeaponItem", "breakTavin", "weaponItemBreak"})
        EXPECT_TRUE(slots.count(name)) << name << " is not in the effect table";
    // A plain picture the game loads by name, with no layout file.
    EXPECT_TRUE(fs::exists(kData / "graphic/plain/playerDarkStageSightLight.png"));
}

TEST(PlayContent, EveryUnitFileNamesAPictureAndEffectsThatExist) {
    const std::vector<fs::path> files = TextFiles(kData / "gameDetail/unit");
    ASSERT_GE(files.size(), 10u);
    const std::set<std::string> slots = SlotList();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<std::string> lines = CrLfLines(file);
        ExpectCrLfOnly(lines);
        // A unit's "#DATA" has 19 lines, the 1st and 16th bare names.
        ExpectSectionShape(lines, "#DATA", 19, {1, 16});
        const std::vector<std::string> data = Section(lines, "#DATA", 19);
        ASSERT_EQ(data.size(), 19u);
        Layout layout;
        ASSERT_TRUE(ReadLayout(data[0], layout)) << "picture " << data[0];
        // Only 0, 4 or 8 directions pass; a layout with no "#DIR_DATA" reads as -1 and fails.
        EXPECT_TRUE(layout.directions == 0 || layout.directions == 4 || layout.directions == 8)
            << data[0] << " needs a #DIR_DATA section";
        EXPECT_LE(layout.cells, 64);
        // Frames must split evenly across directions: 32 cells over 8 directions gives 4 each.
        if (layout.directions > 0) EXPECT_EQ(layout.cells % layout.directions, 0) << data[0];
        // The 18th line of "#DATA".
        const int foodKind = IntAt(data, 17);
        EXPECT_TRUE(foodKind >= 0 && foodKind <= 3) << "food kind " << foodKind;
        if (HasTag(lines, "#EXTRA_DATA_EFFECT")) {
            ExpectSectionShape(lines, "#EXTRA_DATA_EFFECT", 2, {1, 2});
            // Units find their effects in the effect table, so the slot list must name them.
            for (const std::string& effect : Section(lines, "#EXTRA_DATA_EFFECT", 2))
                EXPECT_TRUE(effect == "-" || slots.count(effect)) << "effect " << effect;
        }
        // Every section a unit may carry, where it carries one, has exactly its lines.
        if (HasTag(lines, "#EXTRA_DATA_AI_ROUTINE_DATA"))
            ExpectSectionShape(lines, "#EXTRA_DATA_AI_ROUTINE_DATA", 8, {8});
        // Each optional section is checked only when present, but then must have exactly its
        // lines.
        if (HasTag(lines, "#EXTRA_DATA_DUST")) ExpectSectionShape(lines, "#EXTRA_DATA_DUST", 1, {});
        if (HasTag(lines, "#EXTRA_WEAPON_DROP_UNIT"))
            ExpectSectionShape(lines, "#EXTRA_WEAPON_DROP_UNIT", 1, {});
    }
}

TEST(PlayContent, CrittersUseEveryRoutineAndEachAppearsAndFallsVisibly) {
    std::set<int> routines;
    bool neutral = false, floating = false, drops = false;
    for (const fs::path& file : TextFiles(kData / "gameDetail/unit")) {
        const std::vector<std::string> lines = CrLfLines(file);
        const std::vector<std::string> data = Section(lines, "#DATA", 19);
        ASSERT_EQ(data.size(), 19u) << file;
        const int side = IntAt(data, 1);
        // Side 0 units are not counted among the critters.
        if (side == 0) continue;
        SCOPED_TRACE(Stem(file));
        routines.insert(IntAt(data, 12));
        // Side 16 marks the neutral object the end of the test asks for.
        neutral = neutral || side == 16;
        floating = floating || HasTag(lines, "#OK_FLOATING_UNIT");
        drops = drops || HasTag(lines, "#EXTRA_WEAPON_DROP_UNIT");
        // tavin_dead still counts for routines and flags above, but is not held to the
        // appear-and-fall effect rule.
        if (Stem(file) == "tavin_dead") continue;
        const std::vector<std::string> effects = Section(lines, "#EXTRA_DATA_EFFECT", 2);
        ASSERT_EQ(effects.size(), 2u) << "every critter shows where it appears and where it falls";
        EXPECT_NE(effects[0], "-");
        EXPECT_NE(effects[1], "-");
        // A routine that reads its values must be given them.
        const int routine = IntAt(data, 12);
        if (routine == 2 || routine == 5) {
            const std::vector<std::string> ai = Section(lines, "#EXTRA_DATA_AI_ROUTINE_DATA", 8);
            ASSERT_EQ(ai.size(), 8u);
            // Routine 5 also needs the 6th and 7th values; for both routines the 5th must be
            // positive.
            EXPECT_GT(ValueAfterLastEquals(ai[4]), 0.0) << "f1";
            if (routine == 5) {
                EXPECT_GT(ValueAfterLastEquals(ai[5]), 0.0) << "slow-down";
                EXPECT_LT(ValueAfterLastEquals(ai[5]), 1.0) << "a wanderer that never slows never turns";
                // The 7th routine value must stay below the unit's 12th "#DATA" value.
                EXPECT_LT(ValueAfterLastEquals(ai[6]), ValueAfterLastEquals(data[11])) << "kick-off speed";
            }
        }
    }
    // Every listed routine code must be used by at least one critter.
    for (int code : {1, 2, 5, 10, 11, 12, 20, 30, 40})
        EXPECT_TRUE(routines.count(code)) << "routine " << code;
    EXPECT_TRUE(neutral) << "a neutral object";
    EXPECT_TRUE(floating);
    EXPECT_TRUE(drops);
}

// The units that are boss bodies: the first line of each boss file's "#DATA".
std::set<std::string> BossBodies() {
    std::set<std::string> bodies;
    // With no boss folder the set is empty and no unit is treated as a boss.
    if (!fs::is_directory(kData / "gameDetail/bossUnit")) return bodies;
    for (const fs::path& file : TextFiles(kData / "gameDetail/bossUnit")) {
        const std::vector<std::string> data = Section(CrLfLines(file), "#DATA", 3);
        // A boss file with no "#DATA" adds no body.
        if (!data.empty()) bodies.insert(data[0]);
    }
    return bodies;
}

TEST(PlayContent, SpritesTurnEightWaysWithRealFramesAndFairHitCircles) {
    const std::set<std::string> bosses = BossBodies();
    for (const fs::path& file : TextFiles(kData / "gameDetail/unit")) {
        const std::vector<std::string> data = Section(CrLfLines(file), "#DATA", 19);
        ASSERT_EQ(data.size(), 19u) << file;
        const std::string name = Stem(file), picture = data[0];
        SCOPED_TRACE(name + " (" + picture + ")");
        const int side = IntAt(data, 1);
        // The 10th "#DATA" line.
        const double radius = ValueAfterLastEquals(data[9]);
        Layout l;
        ASSERT_TRUE(ReadLayout(picture, l));
        Rgba image;
        ASSERT_TRUE(ReadPng(kData / "graphic/animation" / (picture + ".png"), image));
        // Zero directions, or none given, counts as one group holding all cells: 32 cells over 8
        // directions gives 4 frames each.
        const int groups = std::max(1, l.directions), perGroup = l.cells / groups;
        // A boss stands where the stage puts it and never turns, and looms over the critters.
        const bool boss = bosses.count(name) > 0;
        // Critters must turn eight ways; bosses must not turn at all.
        if (side == 1 && !boss) EXPECT_EQ(l.directions, 8) << "a critter turns eight ways";
        if (boss) EXPECT_EQ(l.directions, 0) << "a boss never turns";
        if (l.directions == 8) EXPECT_GE(perGroup, 4) << "a cycle needs at least four frames";
        std::set<std::string> firsts;
        int widest = 0, tallest = 0;
        for (int g = 0; g < groups; ++g) {
            std::set<std::string> frames;
            for (int k = 0; k < perGroup; ++k) {
                const int i = g * perGroup + k, x = (i % l.columns) * l.width, y = (i / l.columns) * l.height;
                // Comparing raw cell bytes catches frames that are exact copies within one
                // direction.
                frames.insert(CellBytes(image, x, y, l.width, l.height));
                // The first frame of each direction is collected so that two directions drawn
                // identically are caught.
                if (k == 0) firsts.insert(CellBytes(image, x, y, l.width, l.height));
                // Unit sprites allow an edge alpha of at most 16.
                EXPECT_LE(EdgeAlpha(image, x, y, l.width, l.height), 16)
                    << "direction " << g << " frame " << k << " is cut off at the cell's edge";
                // The largest ink box over all frames and directions sets the drawn size checked
                // below.
                const Box box = Ink(image, x, y, l.width, l.height, 128);
                widest = std::max(widest, box.Width());
                tallest = std::max(tallest, box.Height());
            }
            EXPECT_EQ(frames.size(), static_cast<std::size_t>(perGroup))
                << "direction " << g << " repeats a frame";
        }
        EXPECT_EQ(firsts.size(), static_cast<std::size_t>(groups)) << "each direction must look its own way";
        if (side == 1 && !boss) {
            // Critters are seen at 32 to 64 pixels on the 1024 x 768 field.
            EXPECT_GE(std::max(widest, tallest), 28);
            EXPECT_LE(std::max(widest, tallest), 64);
        }
        if (boss) {
            EXPECT_GE(std::max(widest, tallest), 160);
            EXPECT_LE(std::max(widest, tallest), 256);
        }
        // The hit circle sits inside what is drawn (a near miss is forgiven) but not far inside
        // it (a hit that looks clean must land).
        const double drawn = std::min(widest, tallest) / 2.0;
        EXPECT_LT(radius, drawn) << "drawn half-size " << drawn;
        EXPECT_GT(radius, drawn * 0.5) << "drawn half-size " << drawn;
    }
}
