// The main game scene (scene 20): one stage of play. Its set-up, start, the fixed order in
// which a frame updates and draws every part of the game, the end check, and the stage title
// banner.
#pragma once

#include <cstdint>
#include <string>

#include "game/result_screen.h"
#include "media/graphics.h"
#include "shared/scene_ids.h"

enum class BannerState : int { NotStarted = 0, SlidingIn = 1, Glowing = 2, FadingOut = 3, Finished = 999 };

// The stage's title sliding in from the right, its difficulty from the left, glowing and
// fading out over the first 420 frames.
struct StageTitleBanner {
    BannerState state = BannerState::NotStarted;
    std::uint32_t timer = 0, duration = 0;
    int alone = 0;  // 1 in the alone play modes: the background's second picture
    int stageImage = 0, difficultyImage = 0;
    float titleX = 1280, titleY = 212, titleTargetX = 180;
    float difficultyX = -256, difficultyY = 320, difficultyTargetX = 600;
    DividedGraphic background;  // "mainGame_stageTitle_background": 0 together, 1 alone
    DividedGraphic title;       // "mainGame_stageTitle": one per stage
    DividedGraphic difficulty;  // "mainGame_stageTitle_difficulty": one per difficulty
};

enum GameState : int { kPlaying = 0, kCleared = 1, kGameOver = 2 };
// Whose fall loses the game.
enum LossRule : int { kLoseWithTavin = 1, kLoseWithViruz = 2 };
// How the stage is cleared: never, when no enemy is left, when every boss is defeated.
enum ClearRule : int { kNeverCleared = 0, kClearedWithoutEnemies = 1, kClearedWithoutBosses = 2 };

struct MainGameState {
    int gameState = kPlaying;  // the pause menu opens only while playing; never back to 0
    int lossRule = kLoseWithTavin;
    int clearRule = kNeverCleared;  // only the stage script changes it
    ResultScreen result;            // takes over once the game has ended
    StageTitleBanner banner;
    bool backToStageSelect = false;  // leave for the stage select, at once
    bool goToStory = false;          // leave for the winning story show, at once
};
// Reset by the main game's set-up.
extern MainGameState gMainGame;

// Entering scene 20: set-up, the stage file of the pending name (the kept choice's stage
// name unless the command line named one), start.
void MainGameEnter();
// The steps of entering, apart (tests load their own stage between them).
void MainGameSetUp();
void MainGameStart();
void MainGameCleanup();
void MainGameUpdate();
void MainGameDraw();
SceneId MainGameSwitchRequest();
bool MainGameCanPause();
void TraceMainGame(std::string& out);

// Update steps of their own: the end check, and the banner's step.
void EndCheck();
void StepBanner(StageTitleBanner& banner);
