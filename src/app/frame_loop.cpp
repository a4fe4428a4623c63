// One pass per 16 ms: present, input, the current scene, leave requests, pause, fade.
#include "app/frame_loop.h"

#include "app/replay.h"
#include "app/scenes.h"
#include "app/session.h"
#include "app/settings_file.h"
#include "game/main_game.h"
#include "kit/kit.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "shared/screen_fade.h"
#include "ui/pause_menu.h"

FrameClock gFrameClock;
int gPassCount = 0;

namespace {
bool gWindowClosed = false;

void PaceFrame() {
    FrameClock& clock = gFrameClock;
    KitTimerPeriodBegin(1);
    const std::uint32_t now = KitTimeMs();
    clock.sleepTime = static_cast<int>(clock.period + clock.lastTick - now);
    // A frame that took no time at all still waits its whole period.
    if (0 < clock.sleepTime && clock.sleepTime <= clock.period) KitSleep(clock.sleepTime);
    clock.lastTick = KitTimeMs();
    KitTimerPeriodEnd(1);
}

void StepScene(const SceneEntry& scene) {
    scene.update();
    scene.draw();
    if (scene.menuCursor) {
        StepMenuCursor();
        DrawMenuCursor();
    }
    if (scene.switchNow) {
        const SceneId target = scene.switchNow();
        if (target != kSceneNone) SwitchScene(target);
    }
}

void HandleLeaveRequest(const SceneEntry& scene) {
    if (!scene.requestedScene || *scene.requestedScene == 0) return;
    if (gFade.state == FadeState::Idle)
        StartScreenFade(KitColour(0, 0, 0), kSceneFadeSpeed);
    else if (IsScreenCovered())
        SwitchScene(static_cast<SceneId>(*scene.requestedScene));
}

// The pause menu's nested loop: the same pass steps as the frame loop, the menu in place of
// the scene.
void RunPauseMenu(const SceneEntry& scene) {
    OpenPauseMenu(scene.draw);
    while (BeginPass() && !gPauseMenu.finished) {
        StepPauseMenu();
        FinishPass();
        StepMenuCursor();
        DrawMenuCursor();
    }
    ClosePauseMenu();
}

void HandlePause(const SceneEntry& scene) {
    if (!scene.canPause || !scene.canPause()) return;
    if (gInput.escape == -1 && gFade.state == FadeState::Idle) RunPauseMenu(scene);
}
}  // namespace

bool GameBeingPlayed() {
    return gCurrentScene == kSceneMainGame && gGame.gameState == kPlaying && !gPauseMenu.open;
}

bool BeginPass() {
    PaceFrame();
    // A pass that ended the program (window closed inside it) is not a finished pass.
    if (gPassCount > 0 && !gWindowClosed) SessionClosePass(gPassCount);
    ++gPassCount;
    KitPresent();
    SessionApplyInput(gPassCount);
    InputStep(GameBeingPlayed() ? StickUse::Play : StickUse::Menus);
    // The pass's input is final here: it is recorded, or a replay's takes its place.
    ReplayInputStep();
    if (!gWindowClosed && KitPumpMessages() != 0) gWindowClosed = true;
    KeepWindowChoice();
    return !(gQuitRequested || gWindowClosed);
}

void FinishPass() {
    StepScreenFade();
    DrawScreenFade();
}

void RunFrameLoop() {
    while (BeginPass()) {
        // Each step reads the current scene afresh: a step may have switched it.
        if (const SceneEntry* scene = FindScene(gCurrentScene)) StepScene(*scene);
        if (const SceneEntry* scene = FindScene(gCurrentScene)) HandleLeaveRequest(*scene);
        if (const SceneEntry* scene = FindScene(gCurrentScene)) HandlePause(*scene);
        FinishPass();
    }
}
