// Fuzzes config.ini: any bytes read as the configuration, then written back and read again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shared/config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* fp = std::fopen("config.ini", "wb");
    if (!fp) return 0;
    std::fwrite(data, 1, size, fp);
    std::fclose(fp);
    GameConfig config;
    LoadConfig(config);
    if (config.fullScreen > 1 || config.dustEffect > 1) std::abort();
    if (SaveConfig(config) != 0) return 0;
    GameConfig again;
    LoadConfig(again);
    if (again.soundEffectVolume != config.soundEffectVolume || again.musicVolume != config.musicVolume ||
        again.fullScreen != config.fullScreen || again.dustEffect != config.dustEffect)
        std::abort();  // what is written must read back the same
    return 0;
}
