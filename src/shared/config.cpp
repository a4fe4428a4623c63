// config.ini: the two volumes, the two switches and the keys, read at start-up and written at
// shut-down.
#include "shared/config.h"

#include <cstdio>
#include <string>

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

// The keys come in a section of their own after the four numbers, which a reader that knows
// only those never reaches.
void ReadKeySection(TextFile& file, KeyBindings& keys) {
    if (FindSectionFromStart(file, kKeySectionTag) != 0) return;
    constexpr int kProblemsNamed = 4;
    std::string problems;
    int count = 0;
    while (ReadLine(file) >= 0 && file.line[0] != '#') {
        if (std::string(file.line).find_first_not_of(" \t") == std::string::npos) continue;
        std::string problem;
        if (ReadKeyLine(file.line, keys, problem)) continue;
        if (count++ < kProblemsNamed) problems += (problems.empty() ? "" : "; ") + problem;
    }
    if (count > kProblemsNamed)
        problems += "; " + std::to_string(count - kProblemsNamed) + " more such lines";
    if (count > 0)
        std::fprintf(stderr, "quorvane: %s: %s (these keep their default keys)\n", kConfigFile,
                     problems.c_str());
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
    ReadKeySection(file, config.keys);
}

int SaveConfig(const GameConfig& config) {
    char numbers[256];
    const int length = std::snprintf(numbers, sizeof numbers,
                                     "#CONFIG_DATA\r\n"
                                     "SE VOL    = %d\r\n"
                                     "BGM VOL   = %d\r\n"
                                     "FULLSCREENMODE   = %d\r\n"
                                     "USE_DUST_EFFECT   = %d\r\n",
                                     config.soundEffectVolume, config.musicVolume, config.fullScreen ? 1 : 0,
                                     config.dustEffect ? 1 : 0);
    const std::string text =
        std::string(numbers, static_cast<std::size_t>(length)) + KeySectionText(config.keys);
    if (!PrepareSaveFolder(gSaveFolders.config, kConfigFile)) return -1;
    return WriteFileSafely(ConfigFilePath().c_str(), text.data(), text.size(), NewSaveFileMode());
}
