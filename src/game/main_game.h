// The main game scene (scene 20).
#pragma once

#include <string>

#include "shared/scene_ids.h"

struct MainGameState {
    int gameState = 0;               // 0 playing; the pause menu opens only then
    bool backToStageSelect = false;  // leave for the stage select, at once
    bool goToStory = false;          // leave for the winning story show, at once
};
// Reset by the main game's set-up.
extern MainGameState gMainGame;

void MainGameEnter();
void MainGameCleanup();
void MainGameUpdate();
void MainGameDraw();
SceneId MainGameSwitchRequest();
bool MainGameCanPause();
void TraceMainGame(std::string& out);
