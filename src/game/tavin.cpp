// tavin's own step: walking where the direction keys say, his weapon, and his fall.
#include <cmath>

#include "game/character_parts.h"
#include "shared/input.h"

using namespace character_parts;

namespace character_parts {

// Runs once per fall, since the fallen flag stops repeats. The live unit is copied before it is
// marked dead, so the fallen unit and the break effect appear at its last motion. viruz falls with
// tavin if it is still standing.
void TavinFalls() {
    PlayerCharacters& c = C();
    Tavin& tavin = c.tavin;
    Unit* live = TavinLiveUnit();
    if (tavin.fallen) return;
    tavin.fallen = 1;
    if (live) {
        tavin.savedCopy = *live;
        live->dead = true;
    }
    if (ViruzStanding()) ViruzFalls();
    if (tavin.fallenType.inUse) SpawnUnit(tavin.fallenType, tavin.savedCopy.motion, 1);
    ShowEffect(c.effects.breakTavin, tavin.savedCopy.motion);
}

void TavinStep() {
    if (!TavinStanding()) return;
    Tavin& tavin = C().tavin;
    Unit* unit = TavinLiveUnit();
    if (!unit) return;
    const InputState& in = gInput;
    unit->motion.heading = in.direction;
    if (in.hasDirection) {
        unit->motion.x += std::cos(in.direction) * tavin.type.speed;
        unit->motion.y += std::sin(in.direction) * tavin.type.speed;
    } else {
        // The level flash eases only in frames when no direction is held.
        StepEased(tavin.slot.levelFlash);
    }
    UpdateCharacterWeapon(tavin.slot, *unit);
    ThrowCheck(tavin.slot, tavin.throwHold, tavin.throwKey, *unit);
    // Below half its hit points, the weapon updates a second time this frame, so it runs twice as
    // fast.
    if (unit->hitPoints < unit->maxHitPoints / 2) UpdateCharacterWeapon(tavin.slot, *unit);
    // With no direction held, -1 is passed instead of a heading.
    StepDirectional(unit->animation, in.hasDirection ? in.direction : -1.0f);
}

}  // namespace character_parts
