// How much a weapon is worth in a hero's hand: a rough damage per frame, for choosing between
// the weapon held and one lying on the field.
#pragma once

#include "actors/weapons.h"

// Damage per frame the weapon deals at its level when every shot finds a critter, with
// bursts and splashes counted at a share, scaled down for a short reach. 0 for no weapon.
float WeaponWorth(const WeaponInstance& weapon);
