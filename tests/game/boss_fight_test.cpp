// Bosses in the game: the stage loads its boss list into the first free records, script command
// 70 brings one onto the field, the game steps it after the units and bullets, the clear rule 2
// waits for its fall, and the fall credits viruz (when standing) and nobody else.
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "actors/damage.h"
#include "actors/units.h"
#include "game/characters.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "game/score.h"

namespace {

using namespace game_test;

class BossFightTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A boss body: 50 hit points, calm 20 frames, barrage 20, wobble 20, no regeneration.
        WriteText("data/gameDetail/unit/queen.txt",
                  {"#DATA", "none", "1",    "1",   "50", "0", "40",
                   "0",     "0",    "0",    "40",  "0",  "0", "0",
                   "0",     "0",    "none", "500", "2",  "1", "#EXTRA_DATA_AI_ROUTINE_DATA",
                   "1",     "20",   "20",   "20",  "0",  "0", "0",
                   "0,0"});
        WriteText("data/gameDetail/bossUnit/queen.txt", {"#DATA", "queen", "1", "1"});
        WriteStage("hill", {{"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"},
                            {"#BOSSUNIT_LIST_DATA_START", "nobody", "queen", "#BOSSUNIT_LIST_DATA_END"},
                            GeneratorBlock("g", {"300", "300", "0", "0", "0", "1000", "0", "1"}, {"ant"}),
                            ScriptBlock(5, 9, "g", "ant"),
                            ScriptBlock(20, 70, "queen", "600,300,3.14159"),
                            ScriptBlock(20, 500, "2"),
                            ScriptBlock(21, 70, "nobody", "100,100")});
    }
};

TEST_F(BossFightTest, TheListFillsFreeRecordsAndTheScriptBringsTheBossIn) {
    EnterGame("hill");
    EXPECT_TRUE(gActors.bosses[0].inUse);  // the missing name left the first record for the next
    EXPECT_STREQ(gActors.bosses[0].name.text, "queen");
    EXPECT_FALSE(gActors.bosses[1].inUse);
    EXPECT_FALSE(gActors.bosses[2].inUse);
    Frames(19);
    EXPECT_EQ(BossBody(gActors.bosses[0]), nullptr);
    EXPECT_EQ(gActors.bosses[0].state, 0);
    EXPECT_EQ(CountActiveGenerators(), 0);
    Frames(1);
    const Unit* body = BossBody(gActors.bosses[0]);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->motion.x, 600.0f);
    EXPECT_FLOAT_EQ(body->motion.y, 300.0f);
    EXPECT_EQ(gActors.bosses[0].state, 10);  // stepped in the frame it came
    Frames(100);
    EXPECT_EQ(gGame.gameState, kPlaying) << "the clear rule waits for the boss";
    std::string line;
    TraceMainGame(line);
    EXPECT_NE(line.find(R"("bosses":[{"name":"queen","state":)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("defeated":0,"hp":50,"maxHp":50}])"), std::string::npos) << line;
    MainGameCleanup();
    EXPECT_FALSE(gActors.bosses[0].inUse);
}

TEST_F(BossFightTest, TheFallClearsTheStageAndCreditsViruzAlone) {
    for (bool viruzDown : {false, true}) {
        SCOPED_TRACE(viruzDown ? "viruz down" : "viruz standing");
        EnterGame("hill");
        Frames(30);
        if (viruzDown) ApplyDamage(100000, gGame.characters.viruz.body, 0);
        const int viruzExperience = gGame.characters.viruz.body.experience,
                  viruzLevel = gGame.characters.viruz.body.level;
        const int tavinExperience = TavinCurrentUnit()->experience;
        EXPECT_EQ(gGame.score.defeats, 0u);
        ApplyDamage(1000, *BossBody(gActors.bosses[0]), 0);
        Frames(1);
        EXPECT_TRUE(gActors.bosses[0].defeated);
        EXPECT_EQ(gGame.gameState, kCleared);
        // The body fell between frames and left the list before the boss looked; the fight
        // ends all the same, and the ant falls with it.
        EXPECT_EQ(gGame.score.defeats, 2u);
        EXPECT_EQ(TavinCurrentUnit()->experience, tavinExperience);
        const bool gained = gGame.characters.viruz.body.experience != viruzExperience ||
                            gGame.characters.viruz.body.level != viruzLevel;
        EXPECT_EQ(gained, !viruzDown);
        Frames(1);
        EXPECT_FALSE(AnyEnemyPresent()) << "the field is clear";
        MainGameCleanup();
    }
}

}  // namespace
