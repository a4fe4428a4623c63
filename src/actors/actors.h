// Everything the actors keep while they play, in one record: the type tables read from the
// data, the live lists, the bosses, the dust, and the row index over the live units.
#pragma once

#include "actors/boss_units.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/row_index.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "media/graphics.h"
#include "shared/live_list.h"

// The actors stand below the game, and story shows, the tutorial and the actor tests run them
// with no game at all, so their record is their own rather than a part of the game's: the
// main game renews it in the same act as its own record (game/game.h), and the actors reach it
// directly, never through a game that may not be there.
struct Actors {
    EffectType effectTypes[kEffectTypeCapacity];  // filled without gaps
    LiveList<Effect> effects;
    std::size_t effectsStartedThisFrame = 0;  // counted since the last effect update
    BulletType bulletTypes[kBulletTypeCapacity];
    LiveList<Bullet> bullets;
    Animation dangerHalo;  // drawn under the critters' bullets; loaded with the bullet types
    WeaponType weaponTypes[kWeaponTypeCapacity];
    UnitType unitTypes[kUnitTypeCapacity];  // the stage's unit types
    LiveList<Unit> units;                   // sorted by y at each unit update
    RowIndex rowIndex;
    BossUnit bosses[kBossCapacity];  // filled by the stage file, placed by its script
    Dust dust;                       // its settings filled by the current field's dust file
};
extern Actors gActors;

// Frees every picture the record holds, then puts a fresh record in its place: nothing of what
// the actors did before is left to steer what they do next.
void RenewActors();
