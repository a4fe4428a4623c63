// Boss units in play: placing the body, the two phase cycles chosen by number, temporary
// animations, regeneration, and the defeat that ends the fight.
//
// How a boss holds its body: the body is a unit of the live list, held by handle. The boss
// reads it at most once per step and never keeps the pointer; a body that has died and left
// the list reads as gone, which the boss takes as the body having fallen. A boss that has not
// been placed yet waits: its cycle starts with its body, so it never switches the stage's
// generators while the waves before it are still running.
#include "actors/boss_units.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/game_links.h"
#include "kit/kit.h"
#include "shared/routine_table.h"

namespace {

// Where summoned minions appear: 64 pixels beyond the right edge, anywhere down a band of the
// screen, facing left.
constexpr float kMinionX = 1088.0f;
constexpr float kMinionTop = 32.0f;
constexpr int kMinionBand = 704;
constexpr float kMinionHeading = 3.1415f;
// The boss's fall credits viruz with every critter that falls with it.
constexpr int kViruzShooter = 1;

enum class BarrageState : int {
    Start = 0,
    CalmBegins = 10,  // generators off
    Calm = 11,
    BarrageBegins = 20,
    Barrage = 21,       // the boss's weapons fire
    WobbleBegins = 30,  // the wobble plays; generators on
    Wobble = 31,
};

enum class SummonState : int {
    Start = 0,         // the first quiet phase leaves the generators as they are
    QuietBegins = 10,  // generators on
    Quiet = 11,
    SummonBegins = 20,  // the summoning animation plays; generators off
    Summoning = 21,     // a minion every few frames
};

const AiRoutineData& PhaseLengths(const BossUnit& boss) {
    return boss.bodyType.aiData[1];
}
AiRoutineData& SummonNumbers(BossUnit& boss) {
    return boss.bodyType.aiData[2];
}

// A phase length from the file; a negative one is no length at all.
std::uint32_t Frames(int length) {
    return length > 0 ? static_cast<std::uint32_t>(length) : 0u;
}

// One frame of the current phase; true (and the timer back to 0) when it is over.
bool CountPhase(BossUnit& boss) {
    if (boss.phaseTimer < boss.phaseLength) boss.phaseTimer += 1;
    if (boss.phaseTimer < boss.phaseLength) return false;
    boss.phaseTimer = 0;
    return true;
}

void EndTemporaryAnimation(BossUnit& boss, Unit* body) {
    if (boss.savedAnimation == nullptr) return;
    if (body != nullptr) {
        body->animation.animation = boss.savedAnimation;
        body->animation.imageIndex = 0;
        body->animation.counter = 0;
    }
    boss.savedAnimation = nullptr;
}

void PinHome(const BossUnit& boss, Unit* body) {
    if (body != nullptr) body->motion = boss.home;
}

// A body that has left the list fell without the boss seeing it (it died after the boss's
// step): it counts as fallen all the same.
bool BodyFallen(const Unit* body) {
    return body == nullptr || body->dead;
}

void Regenerate(const BossUnit& boss, Unit* body) {
    if (body == nullptr || body->hitPoints >= body->maxHitPoints) return;
    // A negative amount would drain a body that nothing hurts; none is taken.
    const long long regained = std::max(0, boss.bodyType.aiData[2].i1);
    body->hitPoints = static_cast<int>(std::min<long long>(body->hitPoints + regained, body->maxHitPoints));
}

void FireWeapons(BossUnit& boss, const Unit* body) {
    if (body == nullptr) return;
    for (WeaponInstance& weapon : boss.weapons) UpdateWeapon(weapon, *body);
}

// Every critter on the field falls with the boss, in list order, with everything its fall
// brings (dust, its death effect, its rewards, a defeat in the count), and viruz, if standing,
// is credited with each. Those that fell earlier this frame, the body among them, fall again.
void Defeat(BossUnit& boss) {
    boss.defeated = true;
    SwitchGenerators(false);
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
        Unit& unit = gActors.units.At(i);
        if (unit.type != nullptr && unit.type->side == kEnemySide) KillUnit(unit, kViruzShooter);
    }
}

void Summon(BossUnit& boss) {
    const AiRoutineData& numbers = SummonNumbers(boss);
    // No interval means no minions (rather than a division by nothing); nor does a type that
    // failed to load.
    if (numbers.i3 <= 0 || boss.phaseTimer % static_cast<std::uint32_t>(numbers.i3) != 0) return;
    const UnitType& minion = boss.extraTypes[kMinionType];
    if (!minion.inUse) return;
    Motion at;
    at.x = kMinionX;
    at.y = kMinionTop + static_cast<float>(KitRandom(kMinionBand * 100000)) * 0.00001f;
    at.heading = kMinionHeading;
    if (CrowdHasRoom()) SpawnUnit(minion, at, numbers.i2);
}

// Each summoning phase brings stronger minions.
void StrengthenMinions(BossUnit& boss) {
    int& level = SummonNumbers(boss).i2;
    if (level < INT_MAX) level += 1;
}

void StepBarrage(BossUnit& boss, Unit* body) {
    const AiRoutineData& lengths = PhaseLengths(boss);
    switch (static_cast<BarrageState>(boss.state)) {
        case BarrageState::Start:
            boss.state = static_cast<int>(BarrageState::CalmBegins);
            boss.phaseTimer = 0;
            break;
        case BarrageState::CalmBegins:
            boss.phaseLength = Frames(lengths.i1);
            boss.state = static_cast<int>(BarrageState::Calm);
            SwitchGenerators(false);
            break;
        case BarrageState::Calm:
            if (CountPhase(boss)) boss.state = static_cast<int>(BarrageState::BarrageBegins);
            break;
        case BarrageState::BarrageBegins:
            boss.phaseLength = Frames(lengths.i2);
            boss.state = static_cast<int>(BarrageState::Barrage);
            break;
        case BarrageState::Barrage:
            FireWeapons(boss, body);
            if (CountPhase(boss)) boss.state = static_cast<int>(BarrageState::WobbleBegins);
            break;
        case BarrageState::WobbleBegins:
            boss.phaseLength = Frames(lengths.i3);
            boss.state = static_cast<int>(BarrageState::Wobble);
            EndTemporaryAnimation(boss, body);
            PlayTemporaryAnimation(boss, boss.extraAnimations[kWobbleAnimation]);
            SwitchGenerators(true);
            break;
        case BarrageState::Wobble:
            if (CountPhase(boss)) boss.state = static_cast<int>(BarrageState::CalmBegins);
            break;
    }
}

void StepSummon(BossUnit& boss, Unit* body) {
    const AiRoutineData& lengths = PhaseLengths(boss);
    switch (static_cast<SummonState>(boss.state)) {
        case SummonState::Start:
            boss.phaseTimer = 0;
            boss.phaseLength = Frames(lengths.i1);
            boss.state = static_cast<int>(SummonState::Quiet);
            break;
        case SummonState::QuietBegins:
            boss.phaseTimer = 0;
            boss.phaseLength = Frames(lengths.i2);
            boss.state = static_cast<int>(SummonState::Quiet);
            SwitchGenerators(true);
            break;
        case SummonState::Quiet:
            if (CountPhase(boss)) boss.state = static_cast<int>(SummonState::SummonBegins);
            break;
        case SummonState::SummonBegins:
            boss.phaseLength = Frames(lengths.i3);
            boss.state = static_cast<int>(SummonState::Summoning);
            EndTemporaryAnimation(boss, body);
            PlayTemporaryAnimation(boss, boss.extraAnimations[kHurtOrSummonAnimation]);
            SwitchGenerators(false);
            break;
        case SummonState::Summoning:
            Summon(boss);
            if (CountPhase(boss)) {
                boss.state = static_cast<int>(SummonState::QuietBegins);
                StrengthenMinions(boss);
            }
            break;
    }
}

bool InWobble(const BossUnit& boss) {
    return boss.state == static_cast<int>(BarrageState::WobbleBegins) ||
           boss.state == static_cast<int>(BarrageState::Wobble);
}

const RoutineRow<BossRoutine> kBossRoutines[] = {
    {kBarrageCycleCode, BossBarrageCycle},  // calm with the generators off, barrage, wobble
    {kSummonCycleCode, BossSummonCycle},    // quiet, then minions from the right edge
};

}  // namespace

BossRoutine ChooseBossRoutine(int code) {
    return FindRoutine(kBossRoutines, code);
}

Unit* BossBody(const BossUnit& boss) {
    return gActors.units.Get(boss.body);
}

bool AnyBossStanding() {
    return std::any_of(std::begin(gActors.bosses), std::end(gActors.bosses),
                       [](const BossUnit& boss) { return boss.inUse && !boss.defeated; });
}

void PlaceBoss(BossUnit& boss, const Motion& motion) {
    if (!boss.inUse || boss.defeated) return;
    if (Unit* body = BossBody(boss)) {
        boss.home = motion;
        body->motion = motion;
        return;
    }
    boss.body = SpawnUnit(boss.bodyType, motion, boss.level);
    boss.home = motion;
    boss.placed = true;
    const Unit* body = BossBody(boss);
    for (WeaponInstance& weapon : boss.weapons) {
        weapon.targetSide = boss.bodyType.side;
        if (weapon.inUse && body != nullptr) SetWeaponLevel(weapon, body->level);
    }
}

void PlayTemporaryAnimation(BossUnit& boss, const DirectionalAnimation& animation) {
    Unit* body = BossBody(boss);
    if (body == nullptr || !animation.loaded) return;
    boss.savedAnimation = body->animation.animation;
    body->animation.animation = &animation;
    body->animation.imageIndex = 0;
    body->animation.counter = 0;
}

void BossBarrageCycle(BossUnit& boss) {
    if (boss.defeated) return;
    Unit* body = BossBody(boss);
    StepBarrage(boss, body);
    if (body != nullptr && body->hitThisFrame && boss.savedAnimation == nullptr && !InWobble(boss))
        PlayTemporaryAnimation(boss, boss.extraAnimations[kHurtOrSummonAnimation]);
    PinHome(boss, body);
    if (BodyFallen(body)) {
        Defeat(boss);
        return;
    }
    Regenerate(boss, body);
}

void BossSummonCycle(BossUnit& boss) {
    if (boss.defeated) return;
    Unit* body = BossBody(boss);
    StepSummon(boss, body);
    PinHome(boss, body);
    if (BodyFallen(body)) {
        Defeat(boss);
        const UnitType& remains = boss.extraTypes[kRemainsType];
        if (remains.inUse) SpawnUnit(remains, body != nullptr ? body->motion : boss.home, 1);
        return;
    }
    Regenerate(boss, body);
    FireWeapons(boss, body);
}

void UpdateBoss(BossUnit& boss) {
    if (!boss.inUse || !boss.placed) return;
    if (boss.routine) boss.routine(boss);
    // The temporary animation ends once its last picture has nearly run its time.
    Unit* body = BossBody(boss);
    if (boss.savedAnimation == nullptr || body == nullptr) return;
    const DirectionalPlayer& player = body->animation;
    const DirectionalAnimation* playing = player.animation;
    if (playing == nullptr || player.direction < 0 || player.direction >= kDirectionCapacity) return;
    if (player.imageIndex >= playing->perDirectionLastIndex &&
        player.counter >= playing->directions[player.direction].hold - 2)
        EndTemporaryAnimation(boss, body);
}
