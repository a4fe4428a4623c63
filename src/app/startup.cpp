// Start-up in its fixed order, the frame loop, and shut-down that always saves.
#include "app/startup.h"

#include <cstdio>
#include <ctime>

#include "actors/dust.h"
#include "app/frame_loop.h"
#include "app/scenes.h"
#include "build_settings.h"
#include "game/main_game.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "shared/config.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "shared/score_note.h"
#include "shared/stage_choice.h"
#include "ui/pause_menu.h"
#include "ui/stage_select.h"
#include "ui/widgets.h"

namespace {
void PauseToStageSelect() {
    gMainGame.backToStageSelect = true;
}
void PauseToTitle() {
    gStageSelect.backToTitle = 1;
}
}  // namespace

int StartUp(const SessionOptions& options) {
    LoadConfig(gConfig);
    LoadScoreNote();
    KitSetCaption("Quorvane Limited ver1.0");
    KitSetLogFile(0);
    if (KitSetScreenFormat(kScreenWidth, kScreenHeight, 32, 60) != 0) return -1;
    bool fullScreen = gConfig.fullScreen != 0;
    if (options.forceWindowed) fullScreen = false;
    if (options.forceFullScreen) fullScreen = true;
    if (!fullScreen) ChangeWindowMode(1);
    KitSetIcon(1001);
    if (KitStart() == -1) return -1;
    KitSetArchiveExtension("zbk");
    KitSetArchiveKey(QUORVANE_ARCHIVE_KEY);
    KitSetFilter(1);
    KitSetRenderTarget(-2);
    KitShowCursor(0);

    gMenuCursor.leftButton = &gInput.left;
    ConnectWidgetInput(&gInput.mouseX, &gInput.mouseY, &gInput.left);
    gQuitRequested = false;
    gPauseMenuExits = PauseMenuExits{PauseToStageSelect, PauseToTitle};
    SetSoundEffectMaster(gConfig.soundEffectVolume);
    SetMusicMaster(gConfig.musicVolume);
    gDustEnabled = gConfig.dustEffect != 0;

    if (!options.stage.empty()) {
        // A name the stage select could make sets the kept choice too, so the banner and the
        // stage select afterwards show that stage; any other name keeps the start choice.
        StageChoice choice;
        if (ParseStageName(options.stage.c_str(), choice)) gKeptChoice = choice;
        SetName(gPendingStage, options.stage.c_str());
        SwitchScene(kSceneMainGame);
        return 0;
    }
    SetName(gPendingStory, "qeuCall");
    SwitchScene(kSceneStoryShow);
    return 0;
}

void ShutDown() {
    SaveConfig(gConfig);
    SaveScoreNote();
    KitEnd();
}

int RunGame(const SessionOptions& options) {
    std::string error;
    if (!SessionStart(options, error)) {
        std::fprintf(stderr, "quorvane: %s\n", error.c_str());
        return -1;
    }
    KitUseBackend(options.headless ? KitBackend::Headless : KitBackend::Sdl);
    // Headless runs replay the same way unless told otherwise; play differs every time.
    const std::uint32_t seed = options.haveSeed   ? options.seed
                               : options.headless ? 1u
                                                  : static_cast<std::uint32_t>(std::time(nullptr));
    KitSeedRandom(seed);
    gFrameClock.lastTick = KitTimeMs();
    if (StartUp(options) != 0) {
        std::fprintf(stderr, "quorvane: cannot start: %s (run with --headless to play without a display)\n",
                     KitLastError()[0] ? KitLastError() : "the screen format was refused");
        SessionEnd();
        return -1;
    }
    RunFrameLoop();
    ShutDown();
    SessionEnd();
    return 0;
}
