// The main game scene (scene 20): stages come later; for now an empty field.
#include "game/main_game.h"

#include "kit/kit.h"
#include "media/blend_state.h"
#include "shared/trace_json.h"

MainGameState gMainGame;

void MainGameEnter() {
    gMainGame = MainGameState{};
}
void MainGameCleanup() {}
void MainGameUpdate() {}

void MainGameDraw() {
    SetBlend(Blend::None, 255);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColour(60, 90, 50), 1);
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
    AppendToTrace(out).Begin("game").Int("gameState", gMainGame.gameState).End();
}
