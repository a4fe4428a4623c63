// The main game scene: entering with or without a stage file, the end check's rules, the
// banner's timing and drawing, the links it connects for the actors, and a game after another
// playing as it does alone.
#include "game/main_game.h"

#include <cstdio>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "game/characters.h"
#include "game/game_fixture.h"
#include "media/blend_state.h"

namespace {

using namespace game_test;

// Each test enters scene 20 through EnterGame, and GameTest's teardown cleans the game up.
class MainGameTest : public GameTest {};

TEST_F(MainGameTest, AMissingStageFilePlaysBothCharactersAndNoEnemies) {
    EnterGame("noSuchStage");
    Frames(600);
    EXPECT_EQ(gGame.gameState, kPlaying);
    EXPECT_EQ(gGame.lossRule, kLoseWithTavin);
    EXPECT_TRUE(ViruzStanding());
    EXPECT_TRUE(TavinStanding());
    // Viruz's body is kept in gGame.characters, not in the unit list, so tavin is the only unit.
    ASSERT_EQ(gActors.units.Size(), 1u);  // tavin alone
    EXPECT_STREQ(gActors.units.At(0).type->name.text, "tavin");
    EXPECT_TRUE(MainGameCanPause());
}

TEST_F(MainGameTest, LinksAreConnectedForTheGameAndEmptiedAfterIt) {
    EnterGame("noSuchStage");
    // While the game runs, the links lead to viruz's body and to tavin's current unit. After the
    // clean-up they lead nowhere.
    EXPECT_EQ(StandingCharacter(kViruz), &gGame.characters.viruz.body);
    EXPECT_EQ(StandingCharacter(kTavin), TavinCurrentUnit());
    EXPECT_EQ(CharacterOf(TavinCurrentUnit()), kTavin);
    EXPECT_FALSE(IsDarkStage());
    MainGameCleanup();
    EXPECT_EQ(StandingCharacter(kViruz), nullptr);
    EXPECT_EQ(gGameLinks.characterHurt, nullptr);
}

TEST_F(MainGameTest, ClearRuleTwoWithoutBossesClearsInTheFrameItIsSet) {
    // Command 500 with "2" at time 50 sets the clear rule. With no boss present the game is
    // cleared in frame 50, not 49, and from then on it can no longer pause.
    WriteStage("bossless", {ScriptBlock(50, 500, "2")});
    EnterGame("bossless");
    Frames(49);
    EXPECT_EQ(gGame.gameState, kPlaying);
    Frames(1);
    EXPECT_EQ(gGame.gameState, kCleared);
    EXPECT_FALSE(MainGameCanPause());
}

TEST_F(MainGameTest, ClearRuleOneWaitsForTheLastEnemy) {
    // Command 9 at time 1 spawns one ant from generator g. Rule 1 then keeps the game playing
    // until that ant dies.
    WriteStage("oneAnt", {{"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"},
                          GeneratorBlock("g", {"512", "100", "0", "0", "0", "1000", "0", "1"}, {"ant"}),
                          ScriptBlock(1, 9, "g", "ant"),
                          ScriptBlock(1, 500, "1")});
    EnterGame("oneAnt");
    Frames(5);
    EXPECT_EQ(gGame.gameState, kPlaying);
    // The unit list holds tavin and the ant in no fixed order, so the ant is the one on the enemy
    // side. The 1000 damage is well above its 10 hit points.
    Unit* ant = &gActors.units.At(gActors.units.At(0).type->side == kEnemySide ? 0 : 1);
    ApplyDamage(1000, *ant, 0);
    Frames(1);
    EXPECT_EQ(gGame.gameState, kCleared);
}

TEST_F(MainGameTest, TavinsFallTakesViruzAlongAndLosesTheGame) {
    EnterGame("noSuchStage");
    Frames(1);
    ApplyDamage(100000, *TavinCurrentUnit(), 0);
    EXPECT_TRUE(gGame.characters.tavin.fallen);
    EXPECT_TRUE(gGame.characters.viruz.down);
    // The fall brings viruz down at once, but the end check that decides the loss runs in the next
    // frame.
    EXPECT_EQ(gGame.gameState, kPlaying);  // decided by the next end check
    Frames(1);
    EXPECT_EQ(gGame.gameState, kGameOver);
    // The fallen figure stays on the field; the live body is gone, its saved copy remains.
    ASSERT_EQ(gActors.units.Size(), 1u);
    EXPECT_STREQ(gActors.units.At(0).type->name.text, "tavin_dead");
    EXPECT_EQ(TavinCurrentUnit(), &gGame.characters.tavin.savedCopy);
    // Over 1300 more frames viruz stays down.
    Frames(1300);
    EXPECT_TRUE(gGame.characters.viruz.down);  // no revival once tavin has fallen
    EXPECT_EQ(gGame.gameState, kGameOver);
}

TEST_F(MainGameTest, AClearWinsOverALossInTheSameFrame) {
    // Rule 1 at time 2, with no enemies, clears the game in the same frame that tavin falls, and
    // the clear is the result kept.
    WriteStage("clearAtOnce", {ScriptBlock(2, 500, "1")});
    EnterGame("clearAtOnce");
    Frames(1);
    ApplyDamage(100000, *TavinCurrentUnit(), 0);
    Frames(1);
    EXPECT_EQ(gGame.gameState, kCleared);
}

TEST_F(MainGameTest, AloneWithViruzTheGameIsLostWithViruz) {
    WriteStage("alone", {{"#OK_USE_PLAYER_VIRUZ"}});
    EnterGame("alone");
    EXPECT_EQ(gGame.lossRule, kLoseWithViruz);
    EXPECT_FALSE(gGame.characters.tavin.present);
    // With tavin absent and viruz kept outside the unit list, the list is empty.
    EXPECT_TRUE(gActors.units.Empty());
    Frames(1);
    ApplyDamage(100000, gGame.characters.viruz.body, 0);
    Frames(1);
    EXPECT_EQ(gGame.gameState, kGameOver);
}

TEST_F(MainGameTest, TheBannerSlidesGlowsAndFadesOverItsFrames) {
    // Stage 2, hard and tavin alone give stageImage 1, difficultyImage 2 and alone 1. The banner
    // slides in over frames 1 to 240, glows over 241 to 360, fades over 361 to 420 and is finished
    // from 421.
    gKeptChoice = StageChoice{2, kHard, kAloneTavin};
    EnterGame("noSuchStage");
    struct Step {
        int frame;
        BannerState state;
    } steps[] = {{1, BannerState::SlidingIn},  {240, BannerState::SlidingIn}, {241, BannerState::Glowing},
                 {360, BannerState::Glowing},  {361, BannerState::FadingOut}, {420, BannerState::FadingOut},
                 {421, BannerState::Finished}, {2000, BannerState::Finished}};
    int frame = 0;
    for (const Step& step : steps) {
        // Only the frames between the previous step and this one are run, so the frame count
        // builds up across the steps.
        Frames(step.frame - frame);
        frame = step.frame;
        EXPECT_EQ(gGame.banner.state, step.state) << "frame " << frame;
    }
    const StageTitleBanner& banner = gGame.banner;
    EXPECT_EQ(banner.alone, 1);
    EXPECT_EQ(banner.stageImage, 1);
    EXPECT_EQ(banner.difficultyImage, 2);
    EXPECT_NEAR(banner.titleX, 180.0f, 40.0f);
}

TEST_F(MainGameTest, TheBannerIsInvisibleForItsFirstHundredAndTwentyFrames) {
    // One cell per picture, so that every drawing reaches the kit.
    for (const char* name :
         {"mainGame_stageTitle_background", "mainGame_stageTitle", "mainGame_stageTitle_difficulty"}) {
        WritePng(std::string("data/graphic/div/") + name + ".png", 8, 8);
        WriteLayout(std::string("data/graphic/div/") + name + ".txt", {1, 1, 1, 8, 8});
    }
    gKeptChoice = StageChoice{1, kEasy, kCombination};
    EnterGame("noSuchStage");
    // The opacity of the banner's first drawing at a frame.
    auto opacityAt = [](int frame) {
        while (static_cast<int>(gGame.stageRun.frameCounter) < frame) MainGameUpdate();
        const DividedGraphic& background = gGame.banner.background;
        KitClearRecordedDraws();
        MainGameDraw();
        for (const KitDrawCall& call : KitRecordedDraws())
            if (call.handle == background.cells[0]) return call.blendParam;
        return -1;
    };
    EXPECT_EQ(opacityAt(1), 0);
    EXPECT_EQ(opacityAt(121), 0);
    EXPECT_GT(opacityAt(200), 0);
    EXPECT_EQ(opacityAt(421), -1);  // finished: not drawn
}

// Every game begins from fresh records: one played after another (ended by the clean-up, or
// straight into the next set-up) leaves nothing that changes the next, down to its random draws.
TEST_F(MainGameTest, AGameAfterAnotherPlaysAsItDoesAlone) {
    const std::vector<std::string> ants = {"#UNIT_LIST_DATA_START", "ant", "#UNIT_LIST_DATA_END"};
    // Busy is dark and flowing, spawns 2 ants every 3 and is cleared by rule 2 at time 250. Calm
    // spawns 1 ant every 15 and uses rule 1 at time 200.
    WriteStage("busy", {{"#OK_DARK_STAGE"},
                        {"#OK_FLOW_ITEMS", "1", "0"},
                        ants,
                        GeneratorBlock("g", {"500", "400", "600", "400", "0", "3", "20", "2"}, {"ant"}),
                        ScriptBlock(1, 3),
                        ScriptBlock(250, 500, "2")});
    WriteStage("calm", {ants,
                        GeneratorBlock("g", {"300", "300", "400", "300", "1", "15", "60", "1"}, {"ant"}),
                        ScriptBlock(10, 3),
                        ScriptBlock(200, 500, "1")});
    // The game's trace and where every unit stands, frame after frame.
    auto play = [](const std::string& stage, bool fight) {
        // The random source is reseeded before each entry, so equal games give equal traces. With
        // fight set, every tenth frame kills each living enemy, credited to tavin.
        KitSeedRandom(5);
        EnterGame(stage);
        std::string trace;
        for (int frame = 1; frame <= 300; ++frame) {
            MainGameUpdate();
            for (std::size_t i = 0; fight && frame % 10 == 0 && i < gActors.units.Size(); ++i) {
                Unit& unit = gActors.units.At(i);
                if (unit.type->side == kEnemySide && !unit.dead) ApplyDamage(1000, unit, kTavin);
            }
            TraceMainGame(trace);
            for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
                char place[48];
                const Motion& m = gActors.units.At(i).motion;
                std::snprintf(place, sizeof place, "%.3f,%.3f;", m.x, m.y);
                trace += place;
            }
        }
        return trace;
    };
    const std::string alone = play("calm", false);
    // The trace holds enemy data, so the comparisons below cover the enemies too.
    ASSERT_NE(alone.find("\"enemies\":"), std::string::npos);
    const std::string busy = play("busy", true);
    ASSERT_NE(busy.find("\"gameState\":1"), std::string::npos) << "the first game is won";
    MainGameCleanup();
    // Calm, played after the clean-up and then straight after busy with no clean-up, must match
    // the trace calm gave on its own.
    EXPECT_TRUE(play("calm", false) == alone) << "after the clean-up";
    play("busy", true);
    EXPECT_TRUE(play("calm", false) == alone) << "straight after another game";
}

}  // namespace
