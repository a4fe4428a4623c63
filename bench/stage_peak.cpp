// A shipped stage at its busiest, played by the built-in player, headless: the frame with the
// most units and bullets alive, its update alone and its update with the draw turned into
// pixels, against the average frame of the whole run. The stage is stage2_carnival (the
// pantry's festival of bullets) when it ships, else stage2_normal; QUORVANE_BENCH_STAGE names
// another.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/units.h"
#include "autoplay/autoplay.h"
#include "game/main_game.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "shared/input.h"
#include "shared/stage_choice.h"
#include "game_in_folder.h"

namespace fs = std::filesystem;

namespace {

// Far enough for either stage to reach its boss fight.
constexpr int kFrames = 12000;

char gFolder[] = "/tmp/quorvane-bench-stage-XXXXXX";
std::string gStageName;

std::string ChooseStage() {
    if (const char* named = std::getenv("QUORVANE_BENCH_STAGE")) return named;
    const fs::path stages = fs::path(QUORVANE_GAME_DIR) / "data/gameDetail/stage";
    return fs::exists(stages / "stage2_carnival.txt") ? "stage2_carnival" : "stage2_normal";
}

void RemoveFolder() {
    EndKitAndRemove(gFolder);
}

// The shipped data through a link, in a folder of its own: a game that ends writes its
// records there, not beside the built game.
void StartKit() {
    static const bool started = [] {
        if (mkdtemp(gFolder) == nullptr) std::abort();
        fs::create_symlink(fs::path(QUORVANE_GAME_DIR) / "data", fs::path(gFolder) / "data");
        std::atexit(RemoveFolder);
        gStageName = ChooseStage();
        StartKitIn(gFolder);
        return true;
    }();
    (void)started;
}

void Enter() {
    KitSeedRandom(3);
    ResetAutoplay();
    SetName(gPendingStage, gStageName.c_str());
    MainGameEnter();
}

// The built-in player's input for this pass, given as the session gives it.
void Play() {
    const AutoplayInput in = DecideAutoplay();
    const int keys[] = {kKeyW, kKeyS, kKeyA, kKeyD, kKeyLeftShift, kKeySpace};
    const bool down[] = {in.up, in.down, in.left, in.right, in.actionA, in.actionB};
    for (int i = 0; i < 6; ++i) KitInjectKey(keys[i], down[i]);
    KitInjectButton(1, in.leftButton);
    KitInjectButton(2, in.rightButton);
    KitInjectMouse(in.mouseX, in.mouseY);
    InputStep(StickUse::Play);
}

std::size_t Crowd() {
    return gActors.units.Size() + gActors.bullets.Size();
}

// The frame with the most units and bullets alive, found once by playing the stage through.
int BusiestFrame() {
    static const int busiest = [] {
        Enter();
        int frame = 1;
        std::size_t most = 0;
        for (int i = 1; i <= kFrames; ++i) {
            Play();
            MainGameUpdate();
            MainGameDraw();
            if (Crowd() > most) {
                most = Crowd();
                frame = i;
            }
        }
        LeaveGame();
        return frame;
    }();
    return busiest;
}

void Counters(benchmark::State& state) {
    state.counters["units"] = static_cast<double>(gActors.units.Size());
    state.counters["bullets"] = static_cast<double>(gActors.bullets.Size());
}

// The busiest frame alone, played up to each time. Mode 0: the update alone; 1: the update and
// the draw, turned into pixels of the headless frame.
void BM_StageBusiestFrame(benchmark::State& state) {
    StartKit();
    const int busiest = BusiestFrame();
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Enter();
        for (int i = 1; i < busiest; ++i) {
            Play();
            MainGameUpdate();
            MainGameDraw();
        }
        Play();
        KitHeadlessRender(drawn);
        state.ResumeTiming();
        MainGameUpdate();
        if (drawn) MainGameDraw();
        state.PauseTiming();
        KitHeadlessRender(false);
        Counters(state);
        LeaveGame();
        state.ResumeTiming();
    }
    state.SetLabel(gStageName);
    state.counters["atFrame"] = busiest;
}
BENCHMARK(BM_StageBusiestFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3);

// Every frame of the run, update alone: the time per frame.
void BM_StageAverageUpdate(benchmark::State& state) {
    StartKit();
    for (auto _ : state) {
        state.PauseTiming();
        Enter();
        state.ResumeTiming();
        for (int i = 1; i <= kFrames; ++i) {
            state.PauseTiming();
            Play();
            state.ResumeTiming();
            MainGameUpdate();
            state.PauseTiming();
            MainGameDraw();
            state.ResumeTiming();
        }
        state.PauseTiming();
        LeaveGame();
        state.ResumeTiming();
    }
    state.SetLabel(gStageName);
    state.counters["frame"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StageAverageUpdate)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
