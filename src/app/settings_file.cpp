// config.ini over a run, and the window mode the player chose in it.
#include "app/settings_file.h"

#include "app/replay.h"
#include "kit/kit.h"
#include "shared/config.h"

namespace {

// config.ini as loaded at start-up: a replay's volume slider moves were the recorded player's.
GameConfig gConfigAsLoaded;
// The window mode last seen: a change is the player's choice (the command line's is not kept).
int gShownWindowed = 0;

}  // namespace

void LoadSettings() {
    LoadConfig(gConfig);
    gConfigAsLoaded = gConfig;
}

void SaveSettings() {
    GameConfig settings = gConfig;
    if (ReplayIsPlaying()) {
        settings.soundEffectVolume = gConfigAsLoaded.soundEffectVolume;
        settings.musicVolume = gConfigAsLoaded.musicVolume;
    }
    SaveConfig(settings);
}

void NoteWindowShown() {
    gShownWindowed = KitWindowed();
}

void KeepWindowChoice() {
    const int windowed = KitWindowed();
    if (windowed == gShownWindowed) return;
    gShownWindowed = windowed;
    gConfig.fullScreen = windowed ? 0 : 1;
    SaveSettings();
}
