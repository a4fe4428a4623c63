// A boss fight, headless, update plus draw: Queen Jam brought onto the hill with its critter
// lines, fought by two armed heroes played as the scenario tests play them (tavin stepping up
// and down to dodge, viruz circling close). The frame of the fight that hands the kit the most
// draws against the average frame of the same stretch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "actors/bullets.h"
#include "actors/units.h"
#include "game/main_game.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "shared/input.h"
#include "shared/stage_choice.h"
#include "game_in_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFightFrames = 3000;
constexpr int kScanW = 0x11, kScanS = 0x1f;  // the keys that walk tavin up and down

char gFolder[] = "/tmp/quorvane-bench-boss-XXXXXX";

std::string Script(int time, int command, const std::string& a, const std::string& b = "-") {
    return "#NEW_STAGESCRIPT\r\n" + std::to_string(time) + "\r\n" + std::to_string(command) + "\r\n" + a +
           "\r\n" + b + "\r\n-\r\n";
}

std::string Generator(const std::string& name, const std::string& numbers, const std::string& unit) {
    return "#NEW_UNIT_GENERATOR_POSITON\r\n" + name + "\r\n" + numbers +
           "#THIS_GENERATOR_UNIT_LIST_START\r\n" + unit + "\r\n#THIS_GENERATOR_UNIT_LIST_END\r\n";
}

// The shipped data with one more stage: the queen on the hill from frame 30, three critter
// lines her wobble opens, the heroes armed.
void MakeFolder() {
    if (mkdtemp(gFolder) == nullptr) std::abort();
    const fs::path data = fs::path(QUORVANE_GAME_DIR) / "data", root = fs::path(gFolder) / "data";
    fs::create_directories(root / "gameDetail/stage");
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename() != "gameDetail")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "gameDetail"))
        if (entry.path().filename() != "stage")
            fs::create_symlink(entry.path(), root / "gameDetail" / entry.path().filename());
    std::string stage =
        "#USE_FIELD\r\nhill\r\n#UNIT_LIST_DATA_START\r\nant_march\r\nbee_swarm\r\nslime_wander\r\n"
        "#UNIT_LIST_DATA_END\r\n#BOSSUNIT_LIST_DATA_START\r\nqueenJam\r\n#BOSSUNIT_LIST_DATA_END\r\n";
    stage += Generator("ants", "-20\r\n400\r\n0\r\n200\r\n0\r\n30\r\n100000\r\n1\r\n", "ant_march");
    stage += Generator("swarm", "700\r\n-24\r\n300\r\n0\r\n1.5708\r\n40\r\n100000\r\n1\r\n", "bee_swarm");
    stage += Generator("slimes", "-30\r\n450\r\n0\r\n100\r\n0\r\n60\r\n100000\r\n1\r\n", "slime_wander");
    stage += Script(0, 100, "tavin", "380,420,0") + Script(0, 100, "viruz", "460,300") +
             Script(0, 110, "tavin", "forkVolley") + Script(0, 110, "viruz", "ladle") +
             Script(30, 70, "queenJam", "820,384,3.14159") + Script(30, 500, "2");
    if (std::FILE* f = std::fopen((root / "gameDetail/stage/benchQueen.txt").c_str(), "wb")) {
        std::fwrite(stage.data(), 1, stage.size(), f);
        std::fclose(f);
    }
}

void RemoveFolder() {
    EndKitAndRemove(gFolder);
}

void StartKit() {
    static const bool started = [] {
        MakeFolder();
        std::atexit(RemoveFolder);
        StartKitIn(gFolder);
        return true;
    }();
    (void)started;
}

void Enter() {
    KitSeedRandom(17);
    KitInjectMouse(460, 300);
    KitInjectKey(kScanW, false);
    KitInjectKey(kScanS, false);
    SetName(gPendingStage, "benchQueen");
    MainGameEnter();
}

// The input of pass `pass`, as the frame loop reads it before the update.
void Play(int pass) {
    if (pass >= 40 && pass % 25 == 15) {
        const int k = (pass - 40) / 25;
        KitInjectMouse(470 + (k % 6) * 30, 140 + (k * 97) % 500);
    }
    const int step = (pass - 60) % 240;
    if (pass >= 60) {
        KitInjectKey(kScanW, step < 40);
        KitInjectKey(kScanS, step >= 120 && step < 160);
    }
    InputStep(StickUse::Play);
}

void Frame(int pass) {
    Play(pass);
    MainGameUpdate();
    MainGameDraw();
}

// The frame of the fight that draws the most, found once by playing it through.
int BusiestFrame() {
    static const int busiest = [] {
        Enter();
        KitRecordDraws(true);
        int frame = 1;
        std::size_t most = 0;
        for (int i = 1; i <= kFightFrames; ++i) {
            KitClearRecordedDraws();
            Frame(i);
            if (KitRecordedDraws().size() > most) {
                most = KitRecordedDraws().size();
                frame = i;
            }
        }
        KitRecordDraws(false);
        KitClearRecordedDraws();
        LeaveGame();
        return frame;
    }();
    return busiest;
}

void Counters(benchmark::State& state) {
    state.counters["units"] = static_cast<double>(gActors.units.Size());
    state.counters["bullets"] = static_cast<double>(gActors.bullets.Size());
    state.counters["bossState"] = gActors.bosses[0].state;
}

// Frames 1 to kFightFrames, update and draw: the time per frame. With "rendered" the draws are
// turned into pixels of the headless frame; without, they are only handed to the kit.
void BM_BossFightAverageFrame(benchmark::State& state) {
    StartKit();
    for (auto _ : state) {
        state.PauseTiming();
        Enter();
        KitHeadlessRender(state.range(0) != 0);
        state.ResumeTiming();
        for (int i = 1; i <= kFightFrames; ++i) Frame(i);
        state.PauseTiming();
        KitHeadlessRender(false);
        Counters(state);
        LeaveGame();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(
        kFightFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BossFightAverageFrame)
    ->ArgName("rendered")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The busiest frame alone, played up to each time without rendering.
void BM_BossFightBusiestFrame(benchmark::State& state) {
    StartKit();
    const int busiest = BusiestFrame();
    for (auto _ : state) {
        state.PauseTiming();
        Enter();
        for (int i = 1; i < busiest; ++i) Frame(i);
        KitHeadlessRender(state.range(0) != 0);
        state.ResumeTiming();
        Frame(busiest);
        state.PauseTiming();
        KitHeadlessRender(false);
        Counters(state);
        LeaveGame();
        state.ResumeTiming();
    }
    state.counters["atFrame"] = busiest;
}
BENCHMARK(BM_BossFightBusiestFrame)
    ->ArgName("rendered")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

}  // namespace
