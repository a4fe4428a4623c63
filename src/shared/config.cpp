// config.ini: the two volumes and the two switches, read at start-up and written at shut-down.
#include "shared/config.h"

#include <cstdio>

#include "kit/kit.h"
#include "media/text_file.h"
#include "shared/safe_write.h"
#include "shared/save_folders.h"

GameConfig gConfig;

namespace {
// A value line the file lacks keeps the setting's default rather than turning it to 0.
bool ReadSetting(TextFile& file, int& value) {
    if (ReadValueLine(file) < 0) return false;
    value = IntValue(file.line);
    return true;
}
}  // namespace

void LoadConfig(GameConfig& config) {
    config = GameConfig{};
    TextFile file(KitOpenPlayerFile(ConfigFilePath().c_str()));
    if (file.handle == 0) return;
    if (FindSection(file, "#CONFIG_DATA") == 0) {
        int value = 0;
        ReadSetting(file, config.soundEffectVolume);
        ReadSetting(file, config.musicVolume);
        if (ReadSetting(file, value)) config.fullScreen = value > 0 ? 1 : 0;
        if (ReadSetting(file, value)) config.dustEffect = value > 0 ? 1 : 0;
    }
}

int SaveConfig(const GameConfig& config) {
    char text[256];
    int length = std::snprintf(text, sizeof text,
                               "#CONFIG_DATA\r\n"
                               "SE VOL    = %d\r\n"
                               "BGM VOL   = %d\r\n"
                               "FULLSCREENMODE   = %d\r\n"
                               "USE_DUST_EFFECT   = %d\r\n",
                               config.soundEffectVolume, config.musicVolume, config.fullScreen ? 1 : 0,
                               config.dustEffect ? 1 : 0);
    if (!PrepareSaveFolder(gSaveFolders.config, kConfigFile)) return -1;
    return WriteFileSafely(ConfigFilePath().c_str(), text, static_cast<std::size_t>(length),
                           NewSaveFileMode());
}
