// One game update of a heavy fight: 1,000 units, 5,000 bullets of every flight routine, each
// testing its hits through the neighbour scan, and 5,000 dust particles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/unit_routines.h"
#include "actors/units.h"
#include "kit/harness.h"
#include "kit/kit.h"

namespace {

constexpr int kUnits = 1000;
constexpr int kBullets = 5000;
constexpr int kDustParticles = 5000;

// Two units with only positions set. SharedFight's standingCharacter hook returns gViruz for 1 and
// gTavin for anything else.
Unit gViruz;
Unit gTavin;

// Types plus precomputed spawn places and shots, so every Populate rebuilds the same world.
struct Fight {
    std::vector<UnitType> units;
    std::vector<BulletType> bullets;
    std::vector<Motion> unitPlaces;
    std::vector<BulletShot> shots;
};

// Units that chase or march, hard enough to outlive the measured frames; bullets of each
// flight, half hitting once, half piercing, with a shock ring among them.
Fight& SharedFight() {
    // Built once, aborting if the kit cannot start. Hit points of 1e9 against damage 1 keep units
    // alive. Unit routines alternate 10 and 1 across the four types.
    static Fight fight = [] {
        KitUseBackend(KitBackend::Headless);
        if (KitStart() != 0) std::abort();
        KitHeadlessRender(false);
        gViruz.motion = Motion{300, 300};
        gTavin.motion = Motion{700, 500};
        gGameLinks.standingCharacter = [](int c) { return c == 1 ? &gViruz : &gTavin; };
        gDustEnabled = true;
        Fight made;
        const float radii[] = {8, 10, 12, 16};
        for (int i = 0; i < 4; ++i) {
            UnitType type;
            type.inUse = true;
            type.side = kEnemySide;
            type.radius = radii[i];
            type.speed = 0.5f + i * 0.25f;
            type.baseHitPoints = 1000000000;
            type.aiRoutine = ChooseUnitRoutine(i % 2 == 0 ? 10 : 1);
            made.units.push_back(type);
        }
        const int routines[] = {1, 5, 6, 10, 15, 16, 20, 100};
        for (int i = 0; i < 8; ++i) {
            BulletType type;
            type.inUse = true;
            // Routine 100 gets radius 24, speed 0.01 and hit routine 5. Routine 20 moves at 0.05
            // and the rest at 3.0. The others take hit routine 1 at even indexes and 2 at odd, so
            // routine 5 at index 1 gets 2.
            type.hitRadius = routines[i] == 100 ? 24.0f : 6.0f;
            type.speed = routines[i] == 20 ? 0.05f : routines[i] == 100 ? 0.01f : 3.0f;
            type.baseDamage = 1;
            type.lifetime = 100000;
            type.extraRoutine = ChooseBulletRoutine(routines[i]);
            type.hitRoutine = ChooseHitRoutine(routines[i] == 100 ? 5 : i % 2 == 0 ? 1 : 2);
            type.routineData[0] = BulletRoutineData{20, 0, 0, 0.05f, 0.02f, 6.0f};
            made.bullets.push_back(type);
        }
        // Seed 91 with units drawn before bullets fixes every place and shot.
        std::mt19937 random(91);
        std::uniform_real_distribution<float> x(0, 1024), y(0, 768), angle(0, 6.28318f);
        for (int i = 0; i < kUnits; ++i)
            made.unitPlaces.push_back(Motion{x(random), y(random), 0, 0, 0, angle(random)});
        for (int i = 0; i < kBullets; ++i) {
            BulletShot shot;
            shot.x = x(random);
            shot.y = y(random);
            shot.angle = angle(random);
            shot.aimX = x(random);
            shot.aimY = y(random);
            made.shots.push_back(shot);
        }
        return made;
    }();
    return fight;
}

// Clears units, bullets and dust, then respawns everything. Units cycle the 4 types and bullets
// the 8.
void Populate(const Fight& fight) {
    ResetUnitTable();
    ClearBullets();
    ResetDust();
    // 500 per unit of amount. Ten releases at x = 0, 100, … 900 along y 384 make the cloud.
    gActors.dust.settings.particlesPerAmount = kDustParticles / 10;
    for (int i = 0; i < kUnits; ++i) SpawnUnit(fight.units[i % 4], fight.unitPlaces[i], 1);
    for (int i = 0; i < kBullets; ++i) SpawnBullet(fight.bullets[i % 8], fight.shots[i]);
    for (int i = 0; i < 10; ++i) ReleaseDust(100.0f * i, 384.0f, 1.0f, 1.0f, 1.0f);
    gActors.dust.settings.particleFade = 1.0f;  // the cloud stays for the measured frame
    UpdateUnits();                       // sorted once, as after a frame of play
}

// Units first, then bullets, dust and effects.
void GameUpdate() {
    UpdateUnits();
    UpdateBullets();
    UpdateDust();
    UpdateEffects();
}

// Repopulated outside timing, so each timed update starts from an identical world.
void BM_HeavyFightUpdate(benchmark::State& state) {
    const Fight& fight = SharedFight();
    for (auto _ : state) {
        state.PauseTiming();
        Populate(fight);
        state.ResumeTiming();
        GameUpdate();
    }
    // Counted after the frame; bullets that hit stay listed until the next frame removes them.
    state.counters["units"] = static_cast<double>(gActors.units.Size());
    state.counters["bullets"] = static_cast<double>(gActors.bullets.Size());
    state.counters["dust"] = static_cast<double>(gActors.dust.particles.size());
}
BENCHMARK(BM_HeavyFightUpdate)->Unit(benchmark::kMillisecond);

// The same world, but only the bullet update is timed. The units keep the order from Populate's
// single update.
void BM_BulletUpdateAlone(benchmark::State& state) {
    const Fight& fight = SharedFight();
    for (auto _ : state) {
        state.PauseTiming();
        Populate(fight);
        state.ResumeTiming();
        UpdateBullets();
    }
    state.counters["bullets"] = static_cast<double>(gActors.bullets.Size());
}
BENCHMARK(BM_BulletUpdateAlone)->Unit(benchmark::kMillisecond);

}  // namespace
