// The stage file: every key, the limits a hostile file meets, and the generators' step and
// spread.
#include "game/stage.h"

#include <set>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/units.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "ground/field.h"
#include "media/sound_catalogue.h"

namespace {

using namespace game_test;

// Each test loads a stage straight into a game prepared by MainGameSetUp, without entering it.
class StageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MainGameSetUp();
    }
};

TEST_F(StageTest, ReadsEveryKeyAndHandsTheNamesOn) {
    // A map for meadow whose first row is "0,1", so loading USE_FIELD reads it and cell (1, 0)
    // becomes a wall.
    WriteText("data/gameDetail/field/meadow.matData", {"0,1"});
    WriteStage("full", {{"#OK_USE_PLAYER_VIRUZ"},
                        {"#USE_FIELD", "meadow"},
                        {"#USE_WIN_STORYSHOW", "afterMeadow"},
                        {"#USE_BGM", "1", "first"},
                        {"#USE_BGM", "1", "second"},  // a later block for the slot wins
                        {"#USE_BGM", "4", "tooHigh"},
                        {"#USE_BGM", "-1", "negative"},
                        {"#USE_BGM", "", "emptyMeansZero"},
                        {"#OK_FLOW_ITEMS", "0.5", "-1.25"},
                        {"#OK_DARK_STAGE"},
                        {"#UNIT_LIST_DATA_START", "beetle", "ant", "#UNIT_LIST_DATA_END"},
                        {"#BOSSUNIT_LIST_DATA_START", "b1", "b2", "b3", "b4", "#BOSSUNIT_LIST_DATA_END"},
                        GeneratorBlock("north", {"100.5", "-20", "30", "0", "1.5", "60", "600", "2"},
                                       {"ant", "beetle", "ant"}),
                        // A block without a list of its own takes the next block's list, whose
                        // own lines are passed over.
                        {"#NEW_UNIT_GENERATOR_POSITON", "orphan", "1", "2", "0", "0", "0", "5", "5", "1"},
                        GeneratorBlock("skipped", {"9", "9", "0", "0", "0", "9", "9", "9"}, {"ant"}),
                        ScriptBlock(30, 3),
                        ScriptBlock(-5, 4),
                        ScriptBlock(10, 999, "unknown")});
    // LoadStage returns 0 when the file was read and -1 when it is missing.
    ASSERT_EQ(LoadStage(Name("full")), 0);

    EXPECT_STREQ(gGame.stage.stageName.text, "full");
    // Only Viruz's key is present, so Tavin is not allowed; a file with no character key allows
    // both.
    EXPECT_FALSE(gGame.stage.tavinAllowed);
    EXPECT_TRUE(gGame.stage.viruzAllowed);
    EXPECT_STREQ(gGame.stage.fieldName.text, "meadow");
    EXPECT_TRUE(IsWallCell(1, 0));  // the field's map was read
    EXPECT_STREQ(gGame.stage.storyName.text, "afterMeadow");
    // The empty slot reads as 0, so its name lands in slot 0, and neither slot 4 nor slot -1 fills
    // slot 2 or 3.
    EXPECT_STREQ(gGame.stage.music[0].text, "emptyMeansZero");
    EXPECT_STREQ(gGame.stage.music[1].text, "second");
    EXPECT_FALSE(gGame.stage.music[2].set);
    EXPECT_FALSE(gGame.stage.music[3].set);
    EXPECT_TRUE(gGame.stage.flowItems);
    EXPECT_FLOAT_EQ(gGame.stage.flowX, 0.5f);
    EXPECT_FLOAT_EQ(gGame.stage.flowY, -1.25f);
    EXPECT_TRUE(gGame.stage.darkStage);
    EXPECT_STREQ(gGame.stage.bosses[2].text, "b3");

    // "beetle" has no file: its type stays free and "ant" takes it.
    EXPECT_STREQ(gActors.unitTypes[0].name.text, "ant");
    EXPECT_FALSE(gActors.unitTypes[1].inUse);

    // "north" lists three unit names and becomes three generators, one per name in list order;
    // "orphan" borrows skipped's single "ant", and skipped itself yields none, which leaves slot 4
    // free.
    const char* expected[][2] = {{"north", "ant"}, {"north", "beetle"}, {"north", "ant"}, {"orphan", "ant"}};
    for (int i = 0; i < 4; ++i) {
        const Generator& g = gGame.generators[i];
        EXPECT_TRUE(g.inUse) << i;
        EXPECT_STREQ(g.generatorName.text, expected[i][0]) << i;
        EXPECT_STREQ(g.unitName.text, expected[i][1]) << i;
        // Only "ant" has a unit type, so the beetle generator keeps a null pointer.
        EXPECT_EQ(g.unitType != nullptr, std::string(expected[i][1]) == "ant") << i;
        // Loading leaves every generator inactive and at level 1.
        EXPECT_FALSE(g.active) << i;
        EXPECT_EQ(g.level, 1) << i;
    }
    EXPECT_FALSE(gGame.generators[4].inUse);
    // The three north generators share the block's numbers; the middle one is checked.
    const Generator& north = gGame.generators[1];
    EXPECT_FLOAT_EQ(north.spawnPosition.x, 100.5f);
    EXPECT_FLOAT_EQ(north.spawnPosition.y, -20.0f);
    EXPECT_FLOAT_EQ(north.spawnPosition.heading, 1.5f);
    EXPECT_EQ(north.spreadWidth, 30);
    EXPECT_EQ(north.spawnInterval, 60u);
    EXPECT_EQ(north.levelInterval, 600u);
    EXPECT_EQ(north.unitsPerSpawn, 2);

    // The unknown command 999 is still kept, with a null routine, while command 3 gets one.
    ASSERT_EQ(gGame.stageRun.loadedLines.size(), 3u);
    EXPECT_EQ(gGame.stageRun.loadedLines[1].time, 4294967291u);  // -5 seen unsigned
    EXPECT_NE(gGame.stageRun.loadedLines[0].routine, nullptr);
    EXPECT_EQ(gGame.stageRun.loadedLines[2].routine, nullptr);
}

TEST_F(StageTest, AMissingFileChangesNothingAndNoCharacterKeyMeansBoth) {
    // A missing file returns -1 before anything is set, and the defaults allow both characters.
    EXPECT_EQ(LoadStage(Name("nowhere")), -1);
    EXPECT_FALSE(gGame.stage.stageName.set);
    EXPECT_TRUE(gGame.stage.tavinAllowed && gGame.stage.viruzAllowed);

    // A field whose files do not exist still lets the stage load.
    WriteStage("plain", {{"#USE_FIELD", "nothing"}});
    ASSERT_EQ(LoadStage(Name("plain")), 0);
    EXPECT_TRUE(gGame.stage.tavinAllowed && gGame.stage.viruzAllowed);
}

TEST_F(StageTest, AHostileFileMeetsTheLimits) {
    // Three hundred names in one block ask for one generator each.
    std::vector<std::string> manyNames(300, "ant");
    std::vector<std::vector<std::string>> blocks = {
        {"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"},
        GeneratorBlock("many", {"0", "0", "-3", "1000000000", "0", "1", "1", "1000000"}, manyNames),
        GeneratorBlock("late", {"0", "0", "0", "0", "0", "1", "1", "-7"}, {"ant"}),
        {"#USE_FIELD", std::string(120, 'f')},
    };
    // 600 script lines, of which kScriptLineCapacity are kept.
    for (int i = 0; i < 600; ++i) blocks.push_back(ScriptBlock(i, 3));
    WriteStage("hostile", blocks);
    ASSERT_EQ(LoadStage(Name("hostile")), 0);

    int generators = 0;
    for (const Generator& g : gGame.generators) generators += g.inUse;
    // However many generators the names ask for, the table holds at most kGeneratorCapacity.
    EXPECT_EQ(generators, kGeneratorCapacity);
    // A spread width of -3 is raised to 0, a height of 1000000000 is cut to kSpreadLimit, and
    // 1000000 units per spawn is cut to kUnitsPerSpawnLimit.
    EXPECT_EQ(gGame.generators[0].spreadWidth, 0);
    EXPECT_EQ(gGame.generators[0].spreadHeight, kSpreadLimit);
    EXPECT_EQ(gGame.generators[0].unitsPerSpawn, kUnitsPerSpawnLimit);
    EXPECT_EQ(gGame.stageRun.loadedLines.size(), static_cast<std::size_t>(kScriptLineCapacity));
    // The 120-letter field name is cut to 95 letters.
    EXPECT_EQ(std::string(gGame.stage.fieldName.text), std::string(95, 'f'));

    // late's -7 clamps to 0.
    EXPECT_EQ(ClampUnitsPerSpawn(-7), 0);
    gGame.generators[0].unitsPerSpawn = 1000000;  // as a growing script could leave it
    gGame.generators[0].spreadHeight = 0;
    // SpawnFromGenerator clamps again, so a count raised past the limit after loading still spawns
    // only kUnitsPerSpawnLimit units.
    SpawnFromGenerator(gGame.generators[0]);
    EXPECT_EQ(gActors.units.Size(), static_cast<std::size_t>(kUnitsPerSpawnLimit));

    // Every generator on at once, 64 a frame each: the crowd stops at its bound, and once some
    // fall the generators fill the room again.
    for (Generator& g : gGame.generators) g.active = g.inUse;
    // With spawn interval 1, thirty frames of every generator spawning are enough to reach
    // kLiveUnitCapacity, and the count never goes past it.
    for (int frame = 0; frame < 30; ++frame) StepGenerators();
    EXPECT_EQ(gActors.units.Size(), kLiveUnitCapacity);
    // Ten units are marked dead and removed, freeing ten places that the next step fills again.
    for (std::size_t i = 0; i < 10; ++i) gActors.units.At(i).dead = true;
    gActors.units.RemoveIf([](const Unit& unit) { return unit.dead; });
    StepGenerators();
    EXPECT_EQ(gActors.units.Size(), kLiveUnitCapacity);
}

TEST_F(StageTest, GeneratorsLevelAndSpawnOnTheirIntervalsWithinTheirSpread) {
    // exact sits at (200, 300) with no spread, spawning every 3 frames and levelling every 2; wide
    // sits at (500, 400) with a 5 by 5 spread and both intervals 0.
    WriteStage("steps", {{"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"},
                         GeneratorBlock("exact", {"200", "300", "0", "0", "0", "3", "2", "1"}, {"ant"}),
                         GeneratorBlock("wide", {"500", "400", "5", "5", "0", "0", "0", "1"}, {"ant"})});
    ASSERT_EQ(LoadStage(Name("steps")), 0);
    Generator& exact = gGame.generators[0];
    Generator& wide = gGame.generators[1];

    // StepGenerators passes over inactive generators without touching their timers.
    StepGenerators();  // nothing while inactive
    EXPECT_EQ(gActors.units.Size(), 0u);
    EXPECT_EQ(exact.spawnTimer, 0u);

    exact.active = 1;
    std::vector<std::size_t> counts;
    std::vector<int> levels;
    // GeneratorStep drives one generator directly, one call per frame.
    for (int frame = 1; frame <= 6; ++frame) {
        GeneratorStep(exact);
        counts.push_back(gActors.units.Size());
        levels.push_back(exact.level);
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2}));  // every 3rd frame
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 2, 3, 3, 4}));          // every 2nd frame
    // With no spread every unit lands exactly on (200, 300).
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
        EXPECT_FLOAT_EQ(gActors.units.At(i).motion.x, 200.0f);
        EXPECT_FLOAT_EQ(gActors.units.At(i).motion.y, 300.0f);
    }
    EXPECT_EQ(gActors.units.At(0).level, 2);  // levelled before spawning in the same frame
    // The frame-6 unit is created after the third level-up, at level 4.
    EXPECT_EQ(gActors.units.At(1).level, 4);

    // Interval 0 spawns every frame; spread 5 lands on x - 2 .. x + 3.
    wide.active = 1;
    std::set<int> xs;
    // Two hundred frames give each offset in the spread many chances to appear.
    for (int frame = 0; frame < 200; ++frame) {
        const std::size_t before = gActors.units.Size();
        GeneratorStep(wide);
        ASSERT_EQ(gActors.units.Size(), before + 1);
        // The cast truncates toward zero before 500 is taken off, giving the unit's x offset.
        xs.insert(static_cast<int>(gActors.units.At(before).motion.x) - 500);
    }
    EXPECT_EQ(xs, (std::set<int>{-2, -1, 0, 1, 2, 3}));
}

}  // namespace
