// How units move by themselves: straight on, speeding up, wandering, or after a character.
#include "actors/unit_routines.h"

#include <cmath>

#include "actors/game_links.h"
#include "kit/kit.h"
#include "media/geometry.h"
#include "shared/routine_table.h"

namespace {

constexpr int kViruz = 1;
constexpr int kTavin = 2;

void Step(Motion& m) {
    m.x += std::cos(m.heading) * m.speed;
    m.y += std::sin(m.heading) * m.speed;
}

void Face(Motion& m, const Unit& target) {
    m.heading = WrapAngle(std::atan2(target.motion.y - m.y, target.motion.x - m.x));
}

void FaceAndStep(Unit& unit, const Unit* target) {
    if (target == nullptr) return;
    Face(unit.motion, *target);
    Step(unit.motion);
}

const AiRoutineData& Parameters(const Unit& unit) {
    return unit.type->aiData[0];
}

void MoveStraight(Unit& unit) {
    Step(unit.motion);
}

void MoveAccelerate(Unit& unit) {
    unit.motion.speed *= Parameters(unit).f1;
    Step(unit.motion);
}

// Bursts at the type's speed that decay by f2 a frame; once at most f3, the next burst turns
// by a random amount within +-f1/2.
void MoveWander(Unit& unit) {
    const AiRoutineData& data = Parameters(unit);
    Motion& m = unit.motion;
    if (m.speed <= data.f3) {
        m.speed = unit.type->speed;
        m.heading += KitRandom(TruncateToInt(data.f1 * 100000.0f)) * 0.00001f - data.f1 * 0.5f;
    }
    Step(m);
    m.speed *= data.f2;
}

void ChaseNearest(Unit& unit) {
    FaceAndStep(unit, NearestStandingCharacter(unit.motion.x, unit.motion.y));
}

// Closes in until its weapon has a target, then backs away facing it; near the screen's edge
// it stands still instead.
void ChaseAndKeepAway(Unit& unit) {
    Motion& m = unit.motion;
    const Unit* target = NearestStandingCharacter(m.x, m.y);
    if (target == nullptr) return;
    if (!unit.weapon.hasTarget) {
        FaceAndStep(unit, target);
        return;
    }
    const float r = unit.type->radius;
    if (r <= m.x && m.x <= kScreenWidth - r && r <= m.y && m.y <= kScreenHeight - r) {
        m.heading = WrapAngle(std::atan2(target->motion.y - m.y, target->motion.x - m.x)) - kHalfTurn;
        Step(m);
        m.heading += kHalfTurn;
    }
}

void ApproachToRange(Unit& unit) {
    const Unit* target = NearestStandingCharacter(unit.motion.x, unit.motion.y);
    if (target == nullptr) return;
    Face(unit.motion, *target);
    if (!unit.weapon.hasTarget) Step(unit.motion);
}

void ChaseSecond(Unit& unit) {
    FaceAndStep(unit, StandingCharacter(kTavin));
}

void ChaseFirst(Unit& unit) {
    FaceAndStep(unit, StandingCharacter(kViruz));
}

void ChaseFirstElseSecond(Unit& unit) {
    const Unit* viruz = StandingCharacter(kViruz);
    FaceAndStep(unit, viruz != nullptr ? viruz : StandingCharacter(kTavin));
}

const RoutineRow<UnitRoutine> kUnitRoutines[] = {
    {1, MoveStraight},           // along its heading at its speed
    {2, MoveAccelerate},         // speed times f1 each frame, then along its heading
    {5, MoveWander},             // decaying bursts, each turned a little at random
    {10, ChaseNearest},          // toward the nearest standing character
    {11, ChaseAndKeepAway},      // closes in, then backs off while its weapon has a target
    {12, ApproachToRange},       // faces the nearest character, closes in until in range
    {20, ChaseSecond},           // toward tavin
    {30, ChaseFirst},            // toward viruz
    {40, ChaseFirstElseSecond},  // toward viruz, else tavin
};

}  // namespace

UnitRoutine ChooseUnitRoutine(int code) {
    return FindRoutine(kUnitRoutines, code);
}

void RemoveWhenOffScreen(Unit& unit) {
    if (unit.entering) return;
    const Motion& m = unit.motion;
    const float r = unit.radius;
    if (m.y < -r || m.y > kScreenHeight + r || m.x < -r || m.x > kScreenWidth + r) unit.dead = true;
}
