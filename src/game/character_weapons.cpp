// The heroes' weapon slots: firing from the hero's body, experience and levels, throwing a
// weapon away, and taking one up.
#include <cmath>

#include "actors/dust.h"
#include "actors/game_links.h"
#include "actors/weapons.h"
#include "game/character_parts.h"

using namespace character_parts;

namespace {

WeaponSlot& SlotOf(int character) {
    return character == kViruz ? C().viruz.slot : C().tavin.slot;
}

void EmptySlot(WeaponSlot& slot) {
    slot = WeaponSlot{};
}

void ThrowWeaponAway(WeaponSlot& slot, const Unit& owner) {
    Motion thrown = owner.motion;
    const float behind = owner.motion.heading - kHalfTurn;
    thrown.x += std::cos(behind) * 2.0f * owner.radius;
    thrown.y += std::sin(behind) * 2.0f * owner.radius;
    thrown.vx = 16.0f * std::cos(behind);
    thrown.vy = 16.0f * std::sin(behind);
    // It slides back and lies there: kept at the thrower's walking speed along the thrower's
    // heading, it would follow the thrower and land back in the hand that threw it.
    thrown.speed = 0.0f;
    WeaponInstance weapon = slot.weapon;
    weapon.currentTarget = WeaponTarget{};
    DropWeaponItem(thrown, weapon);
    EmptySlot(slot);
    ShowEffect(C().effects.dumpWeaponItem, thrown);
}

}  // namespace

namespace character_parts {

int FilledSlots(const WeaponSlot& slot) {
    return slot.weapon.inUse ? 1 : 0;
}

// One point of weapon experience for a filled slot.
void AddWeaponExperience(WeaponSlot& slot, const Unit& owner) {
    WeaponInstance& weapon = slot.weapon;
    weapon.experience = ClampToInt(static_cast<long long>(weapon.experience) + 1);
    // A need of nothing (or less) levels at every point, up to the cap.
    if (weapon.experience < weapon.experienceNeeded || weapon.level >= kWeaponLevelCap) return;
    weapon.experience = ClampToInt(static_cast<long long>(weapon.experience) - weapon.experienceNeeded);
    SetWeaponLevel(weapon, weapon.level + 1);
    FlashEased(slot.levelFlash);
    ShowEffect(C().effects.weaponLevelUp, owner.motion);
    ReleaseDust(owner.motion.x, owner.motion.y, 5.0f, 0.3f, 0.3f);
}

// A character has one slot: its weapon fires from the character's body, then the slot's
// level flash eases.
void UpdateCharacterWeapon(WeaponSlot& slot, const Unit& owner) {
    UpdateWeapon(slot.weapon, owner);
    StepEased(slot.levelFlash);
}

// Holding the key with a weapon in the slot for 60 frames throws it away; letting go starts
// the count again; with an empty slot the count stays.
void ThrowCheck(WeaponSlot& slot, std::uint32_t& hold, const HoldCounter* key, const Unit& owner) {
    const int pressed = key ? *key : 0;
    if (pressed >= 1 && slot.weapon.inUse) {
        hold += 1;
        if (hold >= kThrowHoldFrames) {
            ThrowWeaponAway(slot, owner);
            hold = 0;
        }
    } else if (pressed <= 0) {
        hold = 0;
    }
}

}  // namespace character_parts

bool GiveWeapon(int character, const WeaponInstance& weapon) {
    if (character != kViruz && character != kTavin) return false;
    WeaponSlot& slot = SlotOf(character);
    if (slot.weapon.inUse) return false;
    slot.weapon = weapon;
    slot.weapon.targetSide = kAimAtEnemies;
    slot.weapon.shooter = character;
    return true;
}
