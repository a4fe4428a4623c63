// What the game benchmarks share: the headless kit started in a scratch folder of their own (so
// a game that ends writes its records there), the folder removed at exit, and a game left
// with everything it loaded freed, so the next entry loads afresh.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "game/main_game.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"

// Pixels are not filled in unless a benchmark turns KitHeadlessRender on for the draw it times.
inline void StartKitIn(const char* folder) {
    KitUseBackend(KitBackend::Headless);
    if (KitStart() != 0) std::abort();
    KitSetFilter(1);
    KitHeadlessRender(false);
    if (chdir(folder) != 0) std::abort();
}

inline void EndKitAndRemove(const char* folder) {
    KitEnd();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

inline void LeaveGame() {
    MainGameCleanup();
    KitFreeAllImages(0);
    KitFreeAllSounds(0);
    ClearSoundEffects();
}
