// What hurts a unit, what its death releases and pays, and how experience raises its level.
#pragma once

struct Unit;

// Lowers the target's hit points by damage less its defence (at least 1), kills it when they
// run out, and tells the game when the target is a player character's body. `shooter`: 0
// nobody, 1 viruz, 2 tavin.
void ApplyDamage(int damage, Unit& target, int shooter);
// Dust at the unit; for anything but the characters' side also its death effect, its
// rewards, a defeat in the count, the dead flag and the shooter's credit.
void KillUnit(Unit& unit, int shooter);
// Score at the unit's position, its food, and perhaps its weapon as an item.
void GiveRewards(const Unit& unit);
// Adds experience and raises the level while it reaches what is needed (never past the level
// cap, and not at all while nothing positive is needed).
void GainExperience(int amount, Unit& unit);
