// The main game scene (scene 20): stages come later; for now an empty field.
#include "game/main_game.h"

#include "kit/kit.h"
#include "media/blend_state.h"

MainGameState gMainGame;

void MainGameEnter() {
    gMainGame = MainGameState{};
}
void MainGameCleanup() {}
void MainGameUpdate() {}

void MainGameDraw() {
    SetBlend(0, 255);
    KitDrawRect(0, 0, 1024, 768, KitColour(60, 90, 50), 1);
}

SceneId MainGameSwitchRequest() {
    if (gMainGame.backToStageSelect) return kSceneStageSelect;
    if (gMainGame.goToStory) return kSceneStoryShow;
    return kSceneNone;
}

bool MainGameCanPause() {
    return gMainGame.gameState == 0;
}

void TraceMainGame(std::string& out) {
    out += ",\"game\":{\"gameState\":" + std::to_string(gMainGame.gameState) + "}";
}
