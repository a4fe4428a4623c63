// The four user settings kept in config.ini (shared/save_folders.h says where).
#pragma once

// The file's name in the folder the game plays from.
constexpr const char* kConfigFile = "config.ini";

struct GameConfig {
    int soundEffectVolume = 223;  // 0..255 when used; any value is kept as read
    int musicVolume = 223;
    unsigned char fullScreen = 1;
    unsigned char dustEffect = 1;
};
// Read at start-up, written at shut-down; the pause menu's sliders change the two volumes.
extern GameConfig gConfig;

void LoadConfig(GameConfig& config);
// Writes through a temporary file renamed over the old one. Returns 0, or -1 when nothing
// could be written (the old file is then untouched).
int SaveConfig(const GameConfig& config);
