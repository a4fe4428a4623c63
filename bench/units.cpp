// The unit update of a busy screen (step, y sort, row index, pushing apart) with 1,000 units,
// and the neighbour scan: how many units it visits against the whole-row scan and against
// testing every unit, and what that costs.
#include "actors/units.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "actors/actors.h"
#include "actors/game_links.h"
#include "actors/row_index.h"
#include "actors/unit_routines.h"
#include "kit/harness.h"
#include "kit/kit.h"

namespace {

constexpr int kUnits = 1000;
constexpr float kBulletRadius = 8.0f;

Unit gViruz;
Unit gTavin;

struct Screen {
    std::vector<UnitType> types;
    std::vector<Motion> places;
};

// Four kinds of 8 to 16 pixels, half of them chasing the characters, scattered over the screen.
Screen& SharedScreen() {
    static Screen screen = [] {
        KitUseBackend(KitBackend::Headless);
        if (KitStart() != 0) std::abort();
        KitHeadlessRender(false);
        gViruz.motion = Motion{300, 300};
        gTavin.motion = Motion{700, 500};
        gGameLinks.standingCharacter = [](int c) { return c == 1 ? &gViruz : &gTavin; };
        Screen made;
        const float radii[] = {8, 10, 12, 16};
        for (int i = 0; i < 4; ++i) {
            UnitType type;
            type.inUse = true;
            type.side = 1;
            type.radius = radii[i];
            type.speed = 0.5f + i * 0.25f;
            type.aiRoutine = ChooseUnitRoutine(i % 2 == 0 ? 10 : 1);
            made.types.push_back(type);
        }
        std::mt19937 random(77);
        std::uniform_real_distribution<float> x(0, 1024), y(0, 768), heading(0, 6.28318f);
        for (int i = 0; i < kUnits; ++i)
            made.places.push_back(Motion{x(random), y(random), 0, 0, 0, heading(random)});
        return made;
    }();
    return screen;
}

void Populate(const Screen& screen) {
    ResetUnitTable();
    for (int i = 0; i < kUnits; ++i) SpawnUnit(screen.types[i % 4], screen.places[i], 1);
}

void BM_UnitUpdate(benchmark::State& state) {
    const Screen& screen = SharedScreen();
    for (auto _ : state) {
        state.PauseTiming();
        Populate(screen);
        UpdateUnits();  // the first update sorts a list in spawn order; measure the steady one
        state.ResumeTiming();
        UpdateUnits();
    }
    state.counters["units"] = static_cast<double>(gActors.units.Size());
}
BENCHMARK(BM_UnitUpdate)->Unit(benchmark::kMicrosecond);

std::size_t ScanAll(NeighbourScan (*start)(float, float, float), std::size_t& found) {
    std::size_t visited = 0;
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
        const Motion& m = gActors.units.At(i).motion;
        NeighbourScan scan = start(m.x, m.y, kBulletRadius);
        while (NextNeighbour(scan) != nullptr) ++found;
        visited += scan.visited;
    }
    return visited;
}

// A bullet-sized scan around every unit: visits per scan for the narrowed scan, the whole-row
// scan, and testing all units.
void Scan(benchmark::State& state, NeighbourScan (*start)(float, float, float)) {
    Populate(SharedScreen());
    UpdateUnits();
    std::size_t visited = 0, found = 0;
    for (auto _ : state) {
        found = 0;
        visited = ScanAll(start, found);
        benchmark::DoNotOptimize(found);
    }
    const double scans = static_cast<double>(gActors.units.Size());
    state.counters["visits_per_scan"] = static_cast<double>(visited) / scans;
    state.counters["all_pairs_per_scan"] = scans;
    state.counters["fewer_than_all_pairs"] = scans * scans / static_cast<double>(visited);
    state.counters["found_per_scan"] = static_cast<double>(found) / scans;
}
void BM_NarrowedScan(benchmark::State& state) {
    Scan(state, StartNeighbourScan);
}
void BM_RowScan(benchmark::State& state) {
    Scan(state, StartRowScan);
}
BENCHMARK(BM_NarrowedScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowScan)->Unit(benchmark::kMicrosecond);

// The scans of one pushing apart: each unit against those after it, against every pair.
void BM_PushScanVisits(benchmark::State& state) {
    Populate(SharedScreen());
    UpdateUnits();
    std::size_t visited = 0;
    for (auto _ : state) {
        visited = 0;
        for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
            NeighbourScan scan = StartPushScan(i);
            while (NextNeighbour(scan) != nullptr) {
            }
            visited += scan.visited;
        }
    }
    const double n = static_cast<double>(gActors.units.Size());
    state.counters["visits"] = static_cast<double>(visited);
    state.counters["all_pairs"] = n * (n - 1) / 2;
    state.counters["fewer_than_all_pairs"] = n * (n - 1) / 2 / static_cast<double>(visited);
}
BENCHMARK(BM_PushScanVisits)->Unit(benchmark::kMicrosecond);

}  // namespace
