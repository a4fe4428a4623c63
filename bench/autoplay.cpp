// One decision of the built-in player in a fight: the look at the game, the bullet forecast,
// tavin's 81 two-leg walks and viruz's pointer spots, with 100 to 3,000 critter bullets of
// every flight about the heroes and 60 critters on the field.
#include "autoplay/autoplay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/game_links.h"
#include "actors/unit_routines.h"
#include "actors/units.h"
#include "game/characters.h"
#include "game/game.h"
#include "ground/collision_map.h"
#include "kit/harness.h"
#include "kit/kit.h"

namespace {

// The unit types for the two heroes and the critters, plus six bullet types. They are built once
// and reused by every SetUpFight.
struct Fight {
    UnitType tavin, viruz, critter;
    std::vector<BulletType> bullets;
};

// Starts the headless kit once with pixel filling off and clears the map, aborting if the kit
// cannot start. All three unit types get 200 hit points and radius 14. Tavin is then made faster,
// and the critter is put on the enemy side with routine 10.
Fight& SharedFight() {
    static Fight fight = [] {
        KitUseBackend(KitBackend::Headless);
        if (KitStart() != 0) std::abort();
        KitHeadlessRender(false);
        ClearMap();
        Fight made;
        for (UnitType* type : {&made.tavin, &made.viruz, &made.critter}) {
            type->inUse = true;
            type->baseHitPoints = 200;
            type->radius = 14.0f;
        }
        made.tavin.speed = 3.2f;
        made.critter.side = kEnemySide;
        made.critter.aiRoutine = ChooseUnitRoutine(10);
        // Code 20 flies at 0.04 against 2.5 for the rest. A lifetime of 100000 keeps every bullet
        // alive through the measurement.
        const int routines[] = {1, 5, 6, 10, 15, 20};
        for (int code : routines) {
            BulletType type;
            type.inUse = true;
            type.hitRadius = 6.0f;
            type.speed = code == 20 ? 0.04f : 2.5f;
            type.baseDamage = 8;
            type.lifetime = 100000;
            type.extraRoutine = ChooseBulletRoutine(code);
            type.hitRoutine = ChooseHitRoutine(1);
            type.routineData[0] = BulletRoutineData{0, 0, 0, 0.05f, 0.02f, 6.0f};
            made.bullets.push_back(type);
        }
        return made;
    }();
    return fight;
}

// tavin in the middle, viruz beside him, the critters and bullets scattered over the field.
void SetUpFight(int bullets) {
    Fight& fight = SharedFight();
    gActors.units.Clear();
    gActors.bullets.Clear();
    gGame.characters = PlayerCharacters{};
    Motion middle{512, 400};
    gGame.characters.tavin.present = 1;
    gGame.characters.tavin.unit = SpawnUnit(fight.tavin, middle, 1);
    gGame.characters.viruz.present = 1;
    BuildUnit(gGame.characters.viruz.body, fight.viruz, Motion{560, 360}, 1);
    gGameLinks.standingCharacter = StandingCharacterBody;
    // The fixed seed gives the same critter and bullet layout for every argument.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> x(0, 1024), y(0, 768), angle(0, 6.28318f);
    for (int i = 0; i < 60; ++i) SpawnUnit(fight.critter, Motion{x(random), y(random)}, 1);
    for (int i = 0; i < bullets; ++i) {
        BulletShot shot;
        shot.x = x(random);
        shot.y = y(random);
        shot.angle = angle(random);
        shot.aimX = 512;
        shot.aimY = 400;
        shot.side = kCritterBullet;
        // Bullet types are used in turn: bullet i takes type i % 6, so bullet 7 gets type 1 (code
        // 5). Every bullet aims at tavin's spot (512, 400).
        SpawnBullet(fight.bullets[static_cast<std::size_t>(i) % fight.bullets.size()], shot);
    }
}

// The world is built once per argument, outside timing; only DecideAutoplay is timed.
// ResetAutoplay runs after setup so each argument starts with fresh autoplay state.
void BM_AutoplayDecision(benchmark::State& state) {
    SetUpFight(static_cast<int>(state.range(0)));
    ResetAutoplay();
    for (auto _ : state) {
        const AutoplayInput input = DecideAutoplay();
        benchmark::DoNotOptimize(input);
    }
    state.counters["bullets"] = static_cast<double>(gActors.bullets.Size());
}
// Three bullet counts: 100, 1,000 and 3,000.
BENCHMARK(BM_AutoplayDecision)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
