// A small fight for the combat fuzz targets: an effect, a few bullet and weapon files the
// input's own file sits among, the two characters (viruz outside the list, tavin in it), armed
// critters, and frames of units, weapons, bullets, effects and dust, drawn now and then.
#pragma once

#include <cstdint>
#include <string>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "scenery_fixture.h"

namespace combat_fuzz {

using namespace scenery_fuzz;

inline Unit gViruz;
inline UnitHandle gTavin;

inline void Connect() {
    gGameLinks = GameLinks{};
    gGameLinks.standingCharacter = [](int c) -> Unit* {
        return c == 1 ? &gViruz : c == 2 ? gActors.units.Get(gTavin) : nullptr;
    };
    gGameLinks.characterOf = [](const Unit* u) { return u == &gViruz ? 1 : u == gActors.units.Get(gTavin) ? 2 : 0; };
    gGameLinks.dropFood = [](int, const Motion&) {};
    gGameLinks.dropWeaponItem = [](const Motion&, const WeaponInstance&) {};
}

// A unit file of `side` armed with `weapon`.
inline std::string UnitFile(const char* side, const char* weapon) {
    return std::string("#DATA\r\na\r\n") + side +
           "\r\n1\r\n30\r\n0\r\n5\r\n2\r\n0\r\n1\r\n9\r\n0\r\n1\r\n0\r\n1\r\n0\r\n" + weapon +
           "\r\n10\r\n0\r\n1\r\n";
}

inline void PrepareCombat() {
    PrepareScenery();
    WriteText("data/gameDetail/effectGraphic/hit.txt",
              "#DATA\r\na\r\n1\r\n2\r\n#EXTRA_SPREAD_EFFECT\r\n4\r\n1\r\n1\r\n1\r\n");
    WriteText("data/gameDetail/effectGraphic/_slotList.txt", "hit\r\n");
    // Bullets: a self-bursting seeker and a homing trail, around the input's "f".
    WriteText("data/gameDetail/bullet/burst.txt",
              "#DATA\r\na\r\n4\r\n0\r\n0.2\r\n3\r\n1\r\n0\r\n20\r\n5\r\n#EXTRA_DATA_"
              "EXTRABULLET\r\nburst\r\n1\r\n1\r\n"
              "#EXTRA_DATA_EXTRABULLET_MULTIWAYS\r\n3\r\n0.4\r\n#EXTRA_DATA_EFFECT\r\nhit\r\n#EXTRA_DATA_"
              "SOUND\r\ns\r\n");
    WriteText("data/gameDetail/bullet/trail.txt",
              "#DATA\r\na\r\n5\r\n0\r\n2\r\n4\r\n1\r\n40\r\n16\r\n2\r\n#EXTRA_DATA_ROUTINE_"
              "DATA\r\n0\r\n50\r\n0\r\n0\r\n"
              "0.2\r\n0.1\r\n5\r\n#EXTRA_DATA_EXTRABULLET\r\nf\r\n1\r\n0\r\n");
    WriteText("data/gameDetail/bullet/_slotList.txt", "f\r\nburst\r\ntrail\r\n");
    // Weapons: the input's "w" among a fan and a magazine.
    WriteText("data/gameDetail/weapon/fan.txt",
              "#DATA\r\nf\r\n2\r\n600\r\n0.3\r\n10\r\n5\r\n10\r\n#EXTRA_DATA_MULTIWAYSSHOT\r\n7\r\n0.2\r\n"
              "#EXTRA_DATA_EFFECT\r\nhit\r\n#EXTRA_DATA_SOUND\r\ns\r\n");
    WriteText("data/gameDetail/weapon/mag.txt",
              "#DATA\r\ntrail\r\n0\r\n900\r\n1\r\n10\r\n5\r\n2\r\n#EXTRA_DATA_USE_RELOAD\r\n30\r\n4\r\n");
    WriteText("data/gameDetail/weapon/_slotList.txt", "w\r\nfan\r\nmag\r\n");
    WriteText("data/gameDetail/unit/hero.txt", UnitFile("0", "w"));
    WriteText("data/gameDetail/unit/cw.txt", UnitFile("1", "w"));
    WriteText("data/gameDetail/unit/cfan.txt", UnitFile("1", "fan"));
    WriteText("data/gameDetail/unit/cmag.txt", UnitFile("1", "mag"));
}

// Loads everything, arms the characters with each weapon in turn and runs a fight.
inline void RunCombat(std::uint8_t mode) {
    Connect();
    ResetUnitTable();
    ClearEffects();
    ResetDust();
    LoadEffectSlotList();
    LoadBulletSlotList();
    LoadWeaponSlotList();
    const char* units[] = {"hero", "cw", "cfan", "cmag"};
    for (int i = 0; i < 4; ++i) LoadUnitType(gActors.unitTypes[i], units[i]);
    BuildUnit(gViruz, gActors.unitTypes[0], Motion{500, 300}, 1);
    gTavin = SpawnUnit(gActors.unitTypes[0], Motion{520, 420}, 1);
    if (Unit* t = gActors.units.Get(gTavin)) t->entering = false;
    const char* weapons[] = {"w", "fan", "mag"};
    WeaponInstance viruzWeapon, tavinWeapon;
    AttachWeapon(weapons[mode % 3], viruzWeapon);
    AttachWeapon(weapons[(mode / 3) % 3], tavinWeapon);
    viruzWeapon.shooter = 1;
    tavinWeapon.shooter = 2;
    SetWeaponLevel(tavinWeapon, mode & 0x40 ? 1000000 : 2);
    for (int i = 0; i < 12; ++i) {
        Motion m{static_cast<float>((i * 97) % 1100) - 40.0f, static_cast<float>((i * 53) % 820) - 30.0f};
        m.heading = i * 0.5f;
        SpawnUnit(gActors.unitTypes[1 + i % 3], m, 1 + i % 4);
    }
    for (int frame = 0; frame < 40; ++frame) {
        UpdateUnits();
        UpdateBullets();
        UpdateWeapon(viruzWeapon, gViruz);
        if (Unit* t = gActors.units.Get(gTavin)) UpdateWeapon(tavinWeapon, *t);
        UpdateDust();
        UpdateEffects();
        if (frame % 8 == 0) {
            DrawUnits();
            DrawBullets();
            DrawEffects();
        }
    }
    ClearBullets();
    ResetWeaponTable();
    ResetUnitTable();
    ClearEffects();
    ResetDust();
    gGameLinks = GameLinks{};
    KitFreeAllImages(0);
}

}  // namespace combat_fuzz
