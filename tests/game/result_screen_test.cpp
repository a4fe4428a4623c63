// The result screen: its sequence and how holding action A hurries it, the new-record marks,
// and the finished game saved to scoreNote.dat before the scene changes, cleared or not.
#include "game/result_screen.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "actors/actors.h"
#include "actors/damage.h"
#include "game/characters.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "game/score.h"
#include "shared/input.h"
#include "shared/score_note.h"
#include "shared/screen_fade.h"
#include "shared/stage_choice.h"

namespace {

using namespace game_test;

class ResultScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetScoreNote();
        gInput = InputState{};
        gFade = ScreenFade{};
        ClearName(gPendingStory);
    }
    void TearDown() override {
        gInput = InputState{};
        gFade = ScreenFade{};
        ResetScoreNote();
        GameTest::TearDown();
    }
    // A stage that is cleared in its first frame (no boss to beat), optionally followed by a
    // winning story.
    static void EnterClearedAtOnce(const std::string& name, const std::string& story = "") {
        std::vector<std::vector<std::string>> blocks = {ScriptBlock(1, 500, "2")};
        if (!story.empty()) blocks.push_back({"#USE_WIN_STORYSHOW", story});
        WriteStage(name, blocks);
        EnterGame(name);
    }
    // One frame as the frame loop runs it: the game, then the screen fade.
    static void Pass() {
        MainGameUpdate();
        StepScreenFade();
    }
    static bool Left() { return gGame.backToStageSelect || gGame.goToStory; }
    // Frames spent in each state until the game is left.
    static std::map<ResultState, int> RunToTheEnd() {
        std::map<ResultState, int> frames;
        for (int i = 0; i < 5000 && !Left(); ++i) {
            Pass();
            frames[gGame.result.state] += 1;
        }
        return frames;
    }
    static void RememberBests(const char* stage, std::uint32_t score, std::uint32_t defeats) {
        ScoreRecord record;
        record.inUse = 1;
        SetName(record.stageName, stage);
        record.bestScore = score;
        record.bestDefeats = defeats;
        MergeResult(record);
    }
};

TEST_F(ResultScreenTest, TheSequenceRunsItsStatesAndHoldingActionAHalvesTheCounting) {
    for (bool hurry : {false, true}) {
        EnterClearedAtOnce("quick");
        Pass();
        ASSERT_EQ(gGame.gameState, kCleared);
        EXPECT_EQ(gGame.result.kind, kResultCleared);
        gInput.actionAByMouse = hurry ? 1 : 0;
        const std::map<ResultState, int> frames = RunToTheEnd();
        // The delay and the logo are never hurried; the rise, the count and the pause are.
        const int scale = hurry ? 2 : 1;
        // The end's own frame counted first: 179 frames waiting, the 180th starts the pause.
        EXPECT_EQ(frames.at(ResultState::Waiting), 178) << hurry;
        EXPECT_EQ(frames.at(ResultState::ClearPause), 30) << hurry;
        EXPECT_EQ(frames.at(ResultState::ClearLogoIn), 300) << hurry;
        EXPECT_EQ(frames.at(ResultState::LogoShown), 1) << hurry;
        EXPECT_EQ(frames.at(ResultState::LogoRising), 120 / scale) << hurry;
        EXPECT_EQ(frames.at(ResultState::CountingUp), 300 / scale) << hurry;
        EXPECT_EQ(frames.at(ResultState::Holding), 300 / scale) << hurry;
        EXPECT_GE(frames.at(ResultState::FadingOut), 20) << hurry;
        EXPECT_TRUE(gGame.backToStageSelect);
        EXPECT_TRUE(IsScreenCovered());
        MainGameCleanup();
        gFade = ScreenFade{};
    }
}

// The script runs on behind the result screen, but its music lines no longer play: one that
// started the stage's music again while the screen waited for silence would hold it for ever.
TEST_F(ResultScreenTest, TheStagesMusicLinesAreSilentOnceTheGameHasEnded) {
    std::filesystem::create_directories("data");
    std::filesystem::create_directory_symlink(std::filesystem::path(QUORVANE_GAME_DIR) / "data/audio",
                                              "data/audio");
    WriteStage("musical", {{"#USE_BGM", "0", "picnicHill000"},
                           ScriptBlock(1, 300, "0"),
                           ScriptBlock(2, 500, "2"),
                           ScriptBlock(150, 300, "0"),
                           ScriptBlock(260, 310, "10"),
                           ScriptBlock(400, 300, "0")});
    EnterGame("musical");
    ASSERT_TRUE(gMusicSlots[kClearMusicSlot].loaded);
    Pass();
    Pass();
    ASSERT_EQ(gGame.gameState, kCleared);
    ASSERT_EQ(gMusicFade.currentSlot, 0);
    std::map<ResultState, int> frames;
    while (!Left() && gGame.stageRun.frameCounter < 3000) {
        Pass();
        frames[gGame.result.state] += 1;
        if (gGame.result.state == ResultState::ClearLogoIn)
            EXPECT_EQ(gMusicFade.currentSlot, kClearMusicSlot);
    }
    EXPECT_TRUE(Left());
    EXPECT_EQ(frames.at(ResultState::ClearLogoIn), 300);
}

TEST_F(ResultScreenTest, OnceTheGameHasEndedNothingComesInAndItsNumbersStay) {
    WriteStage("afterwards", {{"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"},
                              GeneratorBlock("gate", {"500", "400", "0", "0", "0", "0", "60", "4"}, {"ant"}),
                              ScriptBlock(1, 500, "2"),
                              ScriptBlock(5, 3),
                              ScriptBlock(6, 9, "gate", "ant")});
    EnterGame("afterwards");
    Pass();
    Pass();
    ASSERT_EQ(gGame.gameState, kCleared);
    const std::size_t units = gActors.units.Size();
    const std::uint32_t score = gGame.score.score, defeats = gGame.score.defeats;
    for (int i = 0; i < 100; ++i) Pass();
    EXPECT_EQ(gActors.units.Size(), units) << "neither the generators switched on nor a spawn-now line";
    AddScore(Motion{}, 100);
    RecordDefeat();
    EXPECT_EQ(gGame.score.score, score);
    EXPECT_EQ(gGame.score.defeats, defeats);
}

TEST_F(ResultScreenTest, TheClearLogoBouncesAndTheGameOverLogoTumblesIn) {
    EnterClearedAtOnce("quick");
    Pass();
    ResultScreen& s = gGame.result;
    while (s.state != ResultState::ClearLogoIn) Pass();
    float smallest = 10, largest = 0;
    for (int i = 0; i < 6; ++i) {
        Pass();
        smallest = std::min(smallest, s.logoScale);
        largest = std::max(largest, s.logoScale);
    }
    EXPECT_GT(largest, 1.8f);
    EXPECT_LT(smallest, 0.2f);
    while (s.state == ResultState::ClearLogoIn) Pass();
    EXPECT_NEAR(s.logoScale, 1.0f, 1e-3f);
    MainGameCleanup();

    EnterGame("noSuchStage");
    Frames(1);
    ApplyDamage(100000, *TavinCurrentUnit(), 0);
    Pass();
    ASSERT_EQ(s.kind, kResultGameOver);
    while (s.state != ResultState::OverLogoIn) Pass();
    EXPECT_FLOAT_EQ(s.logoScale, 10.0f);
    EXPECT_EQ(s.logoPiece, 1);
    while (s.state == ResultState::OverLogoIn) Pass();
    EXPECT_NEAR(s.logoScale, 1.1f, 0.05f);
    EXPECT_LT(s.logoAngle, 0.01f);
}

TEST_F(ResultScreenTest, NewRecordsAreFlaggedOnlyForTheBestsBeaten) {
    const struct {
        std::uint32_t bestScore, bestDefeats;
        bool recordA, recordB;
    } cases[] = {
        {0, 0, false, false},    // a stage's first game has nothing to beat
        {50, 10, true, false},   // a better score alone
        {500, 2, false, true},   // more defeats alone
        {50, 2, true, true},     // both
        {100, 5, false, false},  // equal is no record
    };
    for (const auto& c : cases) {
        ResetScoreNote();
        if (c.bestScore || c.bestDefeats) RememberBests("quick", c.bestScore, c.bestDefeats);
        EnterClearedAtOnce("quick");
        gGame.score.score = 100;
        gGame.score.defeats = 5;
        RunToTheEnd();
        EXPECT_EQ(gGame.result.newBestScore, c.recordA) << c.bestScore << "/" << c.bestDefeats;
        EXPECT_EQ(gGame.result.newBestDefeats, c.recordB) << c.bestScore << "/" << c.bestDefeats;
        EXPECT_EQ(gGame.result.displayedScore, 100u);
        EXPECT_EQ(gGame.result.displayedDefeats, 5u);
        MainGameCleanup();
        gFade = ScreenFade{};
    }
}

// The note is on disk in the frame the leave flag is set, before the scene changes: a crash or
// a killed process afterwards keeps the game.
TEST_F(ResultScreenTest, TheFinishedGameIsSavedBeforeTheSceneChanges) {
    const struct {
        bool cleared;
        const char* story;
        bool toStory;
    } cases[] = {{true, "", false}, {true, "feast", true}, {false, "feast", false}};
    for (const auto& c : cases) {
        ResetScoreNote();
        std::filesystem::remove("scoreNote.dat");
        if (c.cleared) {
            EnterClearedAtOnce("stage1_normal", c.story);
        } else {
            WriteStage("stage1_normal", {{"#USE_WIN_STORYSHOW", c.story}});
            EnterGame("stage1_normal");
            Frames(1);
            ApplyDamage(100000, *TavinCurrentUnit(), 0);
        }
        gGame.score.score = 1234;
        gGame.score.defeats = 56;
        RunToTheEnd();
        EXPECT_EQ(gGame.goToStory, c.toStory);
        EXPECT_EQ(gGame.backToStageSelect, !c.toStory);
        if (c.toStory) EXPECT_STREQ(gPendingStory.text, c.story);
        EXPECT_FALSE(MainGameCanPause());

        // Read back from the file, not from memory.
        ResetScoreNote();
        LoadScoreNote();
        const ScoreRecord* record = FindScoreRecord("stage1_normal");
        ASSERT_NE(record, nullptr) << c.cleared;
        EXPECT_EQ(record->bestScore, 1234u);
        EXPECT_EQ(record->bestDefeats, 56u);
        EXPECT_EQ(record->cleared, c.cleared ? 1 : 0);
        // A clear of stage 1 opens stage 2 in the stage select; a loss does not.
        EXPECT_EQ(IsUnlocked(BuildUnlockTable(gScoreNote), 2, kNormal, kCombination), c.cleared);
        MainGameCleanup();
        gFade = ScreenFade{};
    }
}

}  // namespace
