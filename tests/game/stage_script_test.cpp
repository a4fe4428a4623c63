// The stage script: order of lines, the first frame, times that never come, and the commands
// whose effect on the generators is easy to get subtly wrong.
#include "game/stage_script.h"

#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/units.h"
#include "game/characters.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "ground/field.h"

namespace {

using namespace game_test;

// Fixture for the script tests: each test builds a stage through Load, then drives the script
// alone through Steps.
class StageScriptTest : public GameTest {
protected:
    // Three "ant" generators g1, g2, g3 (spawn interval 1000, level interval 100, one unit per
    // spawn) and the given script, loaded and started as a game starts it.
    void Load(const std::vector<std::vector<std::string>>& script) {
        // The unit list names "ant" so each generator below can resolve its unit type; the eight
        // numbers are x, y, spread width and height, heading, spawn interval, level interval and
        // units per spawn, as the stage test's "north" block shows.
        std::vector<std::vector<std::string>> blocks = {
            {"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"}};
        for (const char* name : {"g1", "g2", "g3"})
            blocks.push_back(
                GeneratorBlock(name, {"100", "100", "0", "0", "0", "1000", "100", "1"}, {"ant"}));
        blocks.insert(blocks.end(), script.begin(), script.end());
        WriteStage("script", blocks);
        // EnterGame loads the written stage and starts it, so runLines already holds the sorted
        // script before any step.
        EnterGame("script");
    }
    // Runs only the script and never the generators, so timers and levels change here only through
    // commands.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) ScriptStep();
    }
    // Index i is the i-th generator declared, so G(0) is g1, G(1) is g2 and G(2) is g3.
    static Generator& G(int i) { return gGame.generators[i]; }
};

TEST_F(StageScriptTest, LinesRunByTimeInFileOrderFromTheFirstFrameAndNegativeTimesNever) {
    Load({ScriptBlock(5, 12, "g1", "3"), ScriptBlock(5, 12, "g1", "7"),  // same time: file order
          ScriptBlock(-1, 4),                                            // never
          ScriptBlock(2, 12, "g2", "9"),                                 // sorted before the time-5 lines
          ScriptBlock(1, 21, "4"), ScriptBlock(0, 3)});                  // both in the first frame
    // All six lines are kept, the one that never runs included, and the sort puts the time-0 line
    // first.
    ASSERT_EQ(gGame.stageRun.runLines.size(), 6u);
    EXPECT_EQ(gGame.stageRun.runLines.front().time, 0u);
    // The -1 is stored unsigned, as 4294967295, so it sorts after every real time and frameCounter
    // never reaches it.
    EXPECT_EQ(gGame.stageRun.runLines.back().command, 4);  // the negative time sorts last

    // The first step runs both the time-0 and the time-1 lines, leaving frameCounter at 1.
    Steps(1);
    EXPECT_EQ(gGame.stageRun.frameCounter, 1u);
    EXPECT_TRUE(G(0).active && G(2).active);
    // g2's timer still holds the 4 from command 21 because Steps never advances it.
    EXPECT_EQ(G(1).spawnTimer, 4u);
    Steps(1);
    EXPECT_EQ(G(1).level, 9);
    // Three more steps reach frame 5, where the two time-5 lines run in file order, so 7
    // overwrites 3.
    Steps(3);
    EXPECT_EQ(G(0).level, 7);
    Steps(1000);
    EXPECT_TRUE(G(0).active);
    // Every line that ran has been removed; only the time -1 line remains.
    ASSERT_EQ(gGame.stageRun.runLines.size(), 1u);
    EXPECT_EQ(gGame.stageRun.runLines[0].command, 4);
}

TEST_F(StageScriptTest, SpawnNowLeavesAnInactiveGeneratorAsItWas) {
    Load({ScriptBlock(1, 20, "g2", "ant", "5"), ScriptBlock(1, 31, "2"), ScriptBlock(2, 9, "g2", "ant"),
          ScriptBlock(3, 9, "g2", "beetle")});  // no such generator: nothing
    // before is taken after frame 1, so only the time-2 and time-3 spawn lines are counted.
    Steps(1);
    const std::size_t before = gActors.units.Size();
    Steps(2);
    // Command 9 adds units without the generator being active, and the spawn leaves the timer at
    // the 5 that command 20 set on frame 1.
    EXPECT_EQ(gActors.units.Size(), before + 2);
    EXPECT_FALSE(G(1).active);
    EXPECT_EQ(G(1).spawnTimer, 5u);
}

TEST_F(StageScriptTest, OneGeneratorsLevelRestartsItsCountButEveryGeneratorsLevelDoesNot) {
    Load({ScriptBlock(1, 3), ScriptBlock(11, 10, "g1", "ant", "4"), ScriptBlock(11, 11, "6"),
          ScriptBlock(12, 13, "ant", "8")});
    // Ten frames step both the script and the generators, and the eleventh runs only the script,
    // so each level timer stands at 10, well under its interval of 100, when the time-11 lines
    // run.
    for (int frame = 0; frame < 11; ++frame) {
        ScriptStep();
        if (frame < 10) StepGenerators();
    }
    // The time-11 lines run in file order: command 10 sets g1 to 4 and zeroes its level timer,
    // then command 11 sets every generator to 6 and leaves timers alone, so g1 ends at 6 with
    // timer 0 while g2 keeps 10.
    EXPECT_EQ(G(0).level, 6);
    EXPECT_EQ(G(0).levelTimer, 0u);
    EXPECT_EQ(G(1).level, 6);
    EXPECT_EQ(G(1).levelTimer, 10u);
    // Frame 12's command 13 names a unit rather than a generator and still reaches g3.
    Steps(1);
    EXPECT_EQ(G(2).level, 8);
}

TEST_F(StageScriptTest, GrowthRepeatsOnItsPeriodAndStopsAtALockedGenerator) {
    Load({ScriptBlock(1, 56, "g2", "ant", "1"), ScriptBlock(1, 55, "1", "600")});
    // Frame 1 runs the lock on g2, then growth of 1: g1 goes from 1 to 2, the locked g2 keeps 1,
    // and g3 after it is not reached.
    Steps(1);
    EXPECT_EQ(G(0).unitsPerSpawn, 2);
    EXPECT_EQ(G(1).unitsPerSpawn, 1);
    EXPECT_EQ(G(2).unitsPerSpawn, 1);  // after the lock: untouched
    // Frame 600 is still short of the next run.
    Steps(599);
    EXPECT_EQ(G(0).unitsPerSpawn, 2);
    // Frame 601 is one period after frame 1, so g1 grows to 3.
    Steps(1);
    EXPECT_EQ(G(0).unitsPerSpawn, 3);
    // Only the repeating line is left, rescheduled to 601 + 600 = 1201.
    ASSERT_EQ(gGame.stageRun.runLines.size(), 1u);
    EXPECT_EQ(gGame.stageRun.runLines[0].time, 1201u);
}

TEST_F(StageScriptTest, APeriodBelowOneRepeatsOncePerFrameAndGrowthIsCapped) {
    struct Case {
        const char* period;
    } cases[] = {{"0"}, {"-40"}, {"1"}};
    // Each period here, zero, negative or one, makes both lines run on frames 1, 2 and 3 and then
    // wait for frame 4.
    for (const Case& c : cases) {
        Load({ScriptBlock(1, 55, "30", c.period), ScriptBlock(1, 50, c.period)});
        Steps(3);
        // Growth of 30 per frame would take g1 from 1 to 91 over three frames; the result is held
        // at kUnitsPerSpawnLimit.
        EXPECT_EQ(G(0).unitsPerSpawn, kUnitsPerSpawnLimit) << c.period;
        EXPECT_EQ(gGame.stageRun.runLines.size(), 2u) << c.period;
        EXPECT_EQ(gGame.stageRun.runLines[0].time, 4u) << c.period;
        // Cleanup between cases so the next case's Load starts over.
        MainGameCleanup();
    }
}

TEST_F(StageScriptTest, ShufflingRerollsEveryGeneratorOnItsPeriod) {
    Load({ScriptBlock(1, 50, "60")});
    // on counts active samples over 40 rolls of three generators, 120 in all; changes counts flips
    // between consecutive rolls.
    int on = 0, changes = 0;
    std::vector<int> previous(3, -1);
    for (int roll = 0; roll < 40; ++roll) {
        // The first step lands on frame 1, where the line first runs, and each later jump of 60
        // lands on the next reroll.
        Steps(roll == 0 ? 1 : 60);
        for (int i = 0; i < 3; ++i) {
            on += G(i).active;
            changes += previous[i] != -1 && previous[i] != G(i).active;
            previous[i] = G(i).active;
        }
    }
    // The bounds are loose so a random draw passes, while generators that were always on or always
    // off would fail.
    EXPECT_GT(on, 30);
    EXPECT_LT(on, 90);
    // More than 20 flips shows the generators are redrawn each period rather than drawn once.
    EXPECT_GT(changes, 20);
}

TEST_F(StageScriptTest, CommandsReachTheFieldTheCharactersAndTheClearRule) {
    WriteText("data/gameDetail/field/meadow.txt", {"#LAYER_DATA", "1", "2", "none", "2", "0", "0"});
    Load({{"#USE_FIELD", "meadow"},
          ScriptBlock(1, 100, "tavin", "300, 200, 1.5, 0"),
          ScriptBlock(1, 100, "viruz", "640,480"),
          ScriptBlock(1, 100, "nobody", "1,1"),
          ScriptBlock(1, 400, "200"),
          ScriptBlock(1, 410, "top", "2", "0.75"),
          ScriptBlock(1, 411, "top", "2", "0.125"),
          ScriptBlock(1, 411, "middle", "2", "9"),
          ScriptBlock(1, 500, "1"),
          ScriptBlock(1, 14, "unknown")});
    // Every line has time 1, so one step runs them all, the unknown command and the unknown
    // character included.
    Steps(1);
    const Unit* tavin = TavinCurrentUnit();
    ASSERT_NE(tavin, nullptr);
    // The spaces in tavin's arguments still parse; only x and y are checked.
    EXPECT_FLOAT_EQ(tavin->motion.x, 300.0f);
    EXPECT_FLOAT_EQ(tavin->motion.y, 200.0f);
    EXPECT_FLOAT_EQ(gGame.characters.viruz.body.motion.x, 640.0f);
    // Placing viruz also moves mouseX to its x.
    EXPECT_EQ(gGame.characters.mouseX, 640);
    EXPECT_EQ(gField.flash.opacity, 200);
    EXPECT_FLOAT_EQ(gField.top[2].phase, 0.75f);
    EXPECT_FLOAT_EQ(gField.top[2].pulseSpeed, 0.125f);
    EXPECT_EQ(gGame.clearRule, 1);
    // Each line ran once and none repeats, so the list ends empty, command 14 included.
    EXPECT_TRUE(gGame.stageRun.runLines.empty());
}

}  // namespace
