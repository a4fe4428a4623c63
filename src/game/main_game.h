// The main game scene (scene 20): one stage of play. Its set-up, start, the fixed order in
// which a frame updates and draws every part of the game, the end check, and the stage title
// banner.
#pragma once

#include <string>

#include "game/game.h"
#include "shared/scene_ids.h"

// Entering scene 20: set-up, the stage file of the pending name (the kept choice's stage
// name unless the command line named one), start.
void MainGameEnter();
// The steps of entering, apart (tests load their own stage between them).
void MainGameSetUp();
void MainGameStart();
// Frees what the game loaded and leaves fresh records, the game's and the actors': the same act
// begins the set-up.
void MainGameCleanup();
void MainGameUpdate();
void MainGameDraw();
SceneId MainGameSwitchRequest();
bool MainGameCanPause();
void TraceMainGame(std::string& out);

// Update steps of their own: the end check, and the banner's step.
void EndCheck();
void StepBanner(StageTitleBanner& banner);
