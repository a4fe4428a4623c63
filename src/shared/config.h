// The user settings kept in config.ini (shared/save_folders.h says where): four numbers, and
// the keys.
#pragma once

#include "shared/key_bindings.h"

// The file's name in the folder the game plays from.
constexpr const char* kConfigFile = "config.ini";

struct GameConfig {
    int soundEffectVolume = 223;  // 0..255 when used; any value is kept as read
    int musicVolume = 223;
    unsigned char fullScreen = 1;
    unsigned char dustEffect = 1;
    KeyBindings keys = DefaultKeyBindings();  // the #KEYS section, after the four
};
// Read at start-up, written at shut-down; the pause menu's sliders change the two volumes.
extern GameConfig gConfig;

// Key lines that cannot be read keep their default keys and are named on one line of stderr.
void LoadConfig(GameConfig& config);
// Writes through a temporary file renamed over the old one. Returns 0, or -1 when nothing
// could be written (the old file is then untouched).
int SaveConfig(const GameConfig& config);
