// Trading a weapon for a better one lying on the field. A hand holds one weapon and takes an
// item only when empty, so the hero goes to the item, holds the throw key until the old weapon
// flies away behind it, and steps onto the new one before it breaks.
#pragma once

#include "autoplay/sight.h"

struct WeaponSwap {
    int hero = 0;  // 0 none under way, 1 viruz, 2 tavin
    Handle<WeaponItem> item;
};

// Carries on with the swap under way, drops it when the item is gone or the hero cannot get
// there in time, or starts one when an item is clearly better than a hero's weapon.
void PlanWeaponSwap(const Sight& sight, WeaponSwap& swap);
// The item `hero` (1 viruz, 2 tavin) is after; null when it is after none.
const SeenWeaponItem* SwapItem(const Sight& sight, const WeaponSwap& swap, int hero);
// Whether `hero` should hold its throw key now: it is after an item with its hand full and
// has come near it.
bool SwapThrows(const Sight& sight, const WeaponSwap& swap, int hero);
