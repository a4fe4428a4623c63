// What the files of the player characters share among themselves (characters, viruz, tavin,
// love, character_weapons, character_drawing, character_trace); the rest of the game uses
// characters.h.
#pragma once

#include "actors/effects.h"
#include "actors/units.h"
#include "game/characters.h"
#include "game/game.h"
#include "media/geometry.h"

namespace character_parts {

inline PlayerCharacters& C() {
    return gGame.characters;
}

inline float SquaredDistance(float ax, float ay, float bx, float by) {
    const float dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

// tavin's body in the live unit list; null once it has gone.
Unit* TavinLiveUnit();
// Creates an effect the characters own or found, when there is one.
void Create(const EffectType* type, const Motion& at, float scatter);

// viruz.cpp
void ViruzFalls();
void ViruzStep();
// tavin.cpp
void TavinFalls();
void TavinStep();
// love.cpp
void WeaponCharging();
void LoveHealing();
// character_weapons.cpp
int FilledSlots(const WeaponSlot& slot);
void AddWeaponExperience(WeaponSlot& slot, const Unit& owner);
void UpdateCharacterWeapon(WeaponSlot& slot, const Unit& owner);
void ThrowCheck(WeaponSlot& slot, std::uint32_t& hold, const HoldCounter* key, const Unit& owner);

}  // namespace character_parts
