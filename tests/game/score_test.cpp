// The score and the increase rate: kills paid at the rate through the game's links, the rate
// sliding back step by step, the top rate, the previous bests, and the popups and rate corner
// as they are drawn.
#include "game/score.h"

#include <string>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/units.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "shared/score_note.h"

namespace {

using namespace game_test;

class ScoreTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetScoreNote();
    }
    void TearDown() override {
        ResetScoreNote();
        GameTest::TearDown();
    }
    // A stage whose only critter type is the fixture's ant (worth 10), none on the field.
    static void EnterWithAnts(const std::string& name = "ants") {
        WriteStage(name, {{"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"}});
        EnterGame(name);
    }
    // An ant put down and killed at once, as a character's bullet would.
    static void KillAnAnt() {
        Motion place;
        place.x = 300;
        place.y = 200;
        const UnitHandle handle = SpawnUnit(*FindUnitType("ant"), place, 1);
        ApplyDamage(1000, *gActors.units.Get(handle), 0);
    }
    static int PopupPoints(std::size_t i) { return gGame.rateDisplay.popups.At(i).points; }
};

TEST_F(ScoreTest, KillsPayAtTheRateWhichClimbsAndSlidesBackOneStepAtATime) {
    EnterWithAnts();
    KillAnAnt();
    Frames(200);  // within rate 2's 240 frames
    KillAnAnt();
    Frames(200);  // within rate 3's 210 frames
    KillAnAnt();
    EXPECT_EQ(gGame.score.score, 60u);
    EXPECT_EQ(gGame.score.defeats, 3u);
    ASSERT_EQ(gGame.rateDisplay.popups.Size(), 1u);  // the older ones have risen and gone
    EXPECT_EQ(PopupPoints(0), 30);
    EXPECT_EQ(gGame.score.rate, 4);
    EXPECT_EQ(gGame.score.rateTimer, 180u);

    // Each window runs out in full before the next step down; rate 1 is the floor.
    const int falls[][2] = {{179, 4}, {1, 3}, {209, 3}, {1, 2}, {239, 2}, {1, 1}, {1000, 1}};
    for (const auto& [frames, rate] : falls) {
        Frames(frames);
        EXPECT_EQ(gGame.score.rate, rate) << "frame " << gGame.stageRun.frameCounter;
    }
    EXPECT_EQ(gGame.score.score, 60u);
}

TEST_F(ScoreTest, TheFirstTwoKillsScoreTenAndTwenty) {
    EnterWithAnts();
    KillAnAnt();
    KillAnAnt();
    ASSERT_EQ(gGame.rateDisplay.popups.Size(), 2u);
    EXPECT_EQ(PopupPoints(0), 10);
    EXPECT_EQ(PopupPoints(1), 20);
    EXPECT_EQ(gGame.score.pointsAdded, 1);
}

TEST_F(ScoreTest, AtTheTopRateKillsKeepItAndRestartItsWindow) {
    EnterWithAnts();
    for (int i = 0; i < 20; ++i) KillAnAnt();
    EXPECT_EQ(gGame.score.rate, kHighestRate);
    Frames(10);
    KillAnAnt();
    EXPECT_EQ(gGame.score.rate, kHighestRate);
    EXPECT_EQ(gGame.score.rateTimer, 30u);
    EXPECT_EQ(PopupPoints(gGame.rateDisplay.popups.Size() - 1), 160);
}

TEST_F(ScoreTest, AGameStartsWithTheStagesBestsFromTheScoreNote) {
    ScoreRecord record;
    record.inUse = 1;
    SetName(record.stageName, "played");
    record.bestScore = 1200;
    record.bestDefeats = 30;
    MergeResult(record);
    EnterWithAnts("played");
    EXPECT_STREQ(gGame.score.stageName.text, "played");
    EXPECT_EQ(gGame.score.previousCreated, 1u);
    EXPECT_EQ(gGame.score.previousBestScore, 1200u);
    EXPECT_EQ(gGame.score.previousBestDefeats, 30u);
    MainGameCleanup();
    EnterWithAnts("neverPlayed");
    EXPECT_EQ(gGame.score.previousCreated + gGame.score.previousBestScore + gGame.score.previousBestDefeats, 0u);
    EXPECT_EQ(gGame.score.rate, 1);
    EXPECT_EQ(gGame.score.score, 0u);
}

TEST_F(ScoreTest, APopupIsSolidForThirtyFramesAndGoneAfterSixty) {
    WriteCells("num16_02", 10);
    EnterWithAnts();
    KillAnAnt();
    const int digit = gGame.rateDisplay.graphics.popupDigits.cells[0];
    auto opacity = [digit]() {
        KitClearRecordedDraws();
        DrawPopups();
        for (const KitDrawCall& call : KitRecordedDraws())
            if (call.handle == digit) return call.blendParam;
        return -1;
    };
    const float startY = gGame.rateDisplay.popups.At(0).motion.y;
    EXPECT_EQ(opacity(), 255);
    Frames(30);
    EXPECT_EQ(opacity(), 255);
    Frames(1);
    EXPECT_LT(opacity(), 255);
    EXPECT_LT(gGame.rateDisplay.popups.At(0).motion.y, startY - 60);  // it rose
    Frames(28);
    EXPECT_GT(opacity(), 0);
    Frames(1);
    EXPECT_EQ(opacity(), -1);
    EXPECT_TRUE(gGame.rateDisplay.popups.Empty());
}

TEST_F(ScoreTest, TheRateMeterShowsOnlyAboveRateOne) {
    WritePng("data/graphic/plain/rateBar.png", 40, 8);
    WriteText("data/indicator/stretchMeter/increaseRateMeter.txt",
              {"#DATA", "none", "rateBar", "0", "0", "0", "0", "0"});
    EnterWithAnts();
    auto meterDrawn = []() {
        KitClearRecordedDraws();
        DrawRate();
        for (const KitDrawCall& call : KitRecordedDraws())
            if (call.op == "quad") return true;
        return false;
    };
    EXPECT_FALSE(meterDrawn());
    KillAnAnt();
    EXPECT_TRUE(meterDrawn());
    Frames(240);
    EXPECT_EQ(gGame.score.rate, 1);
    EXPECT_FALSE(meterDrawn());
}

}  // namespace
