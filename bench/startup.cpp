// Start-up to the first presented frame, headless, in the game folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/frame_loop.h"
#include "app/startup.h"
#include "kit/harness.h"

static void BM_StartUpToFirstFrame(benchmark::State& state) {
    if (chdir(QUORVANE_GAME_DIR) != 0) {
        state.SkipWithError("no game folder");
        return;
    }
    // The same headless options go to SessionStart once and to every StartUp.
    SessionOptions options;
    options.headless = true;
    std::string error;
    SessionStart(options, error);
    KitUseBackend(KitBackend::Headless);
    // Each iteration times StartUp up to BeginPass, the first frame; ShutDown runs outside the
    // timing, so the next StartUp begins from a shut-down state.
    for (auto _ : state) {
        StartUp(options);
        BeginPass();
        state.PauseTiming();
        ShutDown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);
