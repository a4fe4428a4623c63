// Loading every shipped picture and sound once, headless: time per full load, and the peak
// memory the process reached.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"

namespace fs = std::filesystem;

namespace {
// Game paths (backslashes) of every file below data/ with this extension.
std::vector<std::string> GamePaths(const std::string& extension) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator("data")) {
        // Directories and files with any other extension are skipped; extension() keeps the
        // leading dot, so callers pass ".png" rather than "png".
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        std::string path = entry.path().string();
        std::replace(path.begin(), path.end(), '/', '\\');
        paths.push_back(path);
    }
    return paths;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes; it is the peak of
    // the whole process, not of one load.
    return usage.ru_maxrss / 1024.0;
}
}  // namespace

static void BM_LoadEveryPictureAndSound(benchmark::State& state) {
    // The relative "data" folder that GamePaths walks resolves only after this change of
    // directory.
    if (chdir(QUORVANE_GAME_DIR) != 0) {
        state.SkipWithError("no game folder");
        return;
    }
    KitUseBackend(KitBackend::Headless);
    KitStart();
    const auto pictures = GamePaths(".png");
    std::vector<std::string> sounds = GamePaths(".wav");
    const auto music = GamePaths(".ogg");
    // The .ogg music joins the .wav sounds, so one loop loads both through KitLoadSound and the
    // "sounds" counter counts both.
    sounds.insert(sounds.end(), music.begin(), music.end());
    int failures = 0;
    for (auto _ : state) {
        // A negative handle counts as one failure; failures add up over every iteration, so the
        // counter is a total, not a per-load figure.
        for (const auto& path : pictures) failures += KitLoadImage(path.c_str(), 0) < 0;
        for (const auto& path : sounds) failures += KitLoadSound(path.c_str(), 3, -1) < 0;
        // Freeing is kept out of the timing, and each iteration loads into emptied image and sound
        // tables.
        state.PauseTiming();
        KitFreeAllImages(0);
        KitFreeAllSounds(0);
        state.ResumeTiming();
    }
    KitEnd();
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["sounds"] = static_cast<double>(sounds.size());
    state.counters["failures"] = failures;
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_LoadEveryPictureAndSound)->Unit(benchmark::kMillisecond);
