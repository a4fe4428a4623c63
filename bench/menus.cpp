// One frame of each menu, update and draw, headless over the shipped data: the title with its
// buttons up, the stage select, the tutorial, and the pause menu over the stage select. The
// argument is 1 when the frame is rasterised, 0 when draws are only counted (the game's own
// share of the frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/frame_loop.h"
#include "app/scenes.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "ui/pause_menu.h"
#include "ui/title.h"
#include "ui/widgets.h"

namespace {

bool StartKit(benchmark::State& state) {
    if (chdir(QUORVANE_GAME_DIR) != 0) {
        state.SkipWithError("no game folder");
        return false;
    }
    KitUseBackend(KitBackend::Headless);
    if (KitStart() != 0) {
        state.SkipWithError("the headless kit did not start");
        return false;
    }
    KitHeadlessRender(state.range(0) != 0);
    gMenuCursor.leftButton = &gInput.left;
    ConnectWidgetInput(&gInput.mouseX, &gInput.mouseY, &gInput.left);
    gInput.mouseX = 600;
    gInput.mouseY = 500;
    return true;
}

void StopKit() {
    SwitchScene(kSceneNone);
    KitEnd();
}

void SceneFrame(const SceneEntry& scene) {
    scene.update();
    scene.draw();
    StepMenuCursor();
    DrawMenuCursor();
}

void BenchScene(benchmark::State& state, SceneId id, int warmUp) {
    if (!StartKit(state)) return;
    SwitchScene(id);
    const SceneEntry& scene = *FindScene(id);
    for (int i = 0; i < warmUp; ++i) SceneFrame(scene);
    for (auto _ : state) SceneFrame(scene);
    StopKit();
}

void BM_TitleWithItsMenuUp(benchmark::State& state) {
    if (!StartKit(state)) return;
    SwitchScene(kSceneTitle);
    const SceneEntry& scene = *FindScene(kSceneTitle);
    for (int i = 0; i < 181; ++i) SceneFrame(scene);
    gInput.left = -1;  // the click that opens the menu
    SceneFrame(scene);
    gInput.left = 0;
    for (int i = 0; i < 60; ++i) SceneFrame(scene);
    for (auto _ : state) SceneFrame(scene);
    StopKit();
}

void BM_StageSelect(benchmark::State& state) {
    BenchScene(state, kSceneStageSelect, 30);
}
void BM_Tutorial(benchmark::State& state) {
    BenchScene(state, kSceneTutorial, 60);
}

// The menu's own pass: the frozen scene drawn under the veil, the widgets, the spoon.
void BM_PauseMenuOverStageSelect(benchmark::State& state) {
    if (!StartKit(state)) return;
    SwitchScene(kSceneStageSelect);
    OpenPauseMenu(FindScene(kSceneStageSelect)->draw);
    for (auto _ : state) {
        StepPauseMenu();
        FinishPass();
        StepMenuCursor();
        DrawMenuCursor();
    }
    ClosePauseMenu();
    StopKit();
}

}  // namespace

BENCHMARK(BM_TitleWithItsMenuUp)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageSelect)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tutorial)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PauseMenuOverStageSelect)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
