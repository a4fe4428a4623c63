// What the built-in player sees of the game in one pass: the two heroes, the critters, the
// bullets flying at the heroes, the food and the weapons lying about. Copied out of the game's
// records, so that everything after the look is plain arithmetic on this record.
#pragma once

#include <cstdint>
#include <vector>

#include "game/items.h"
#include "shared/live_list.h"

struct SeenHero {
    bool present = false, standing = false;
    float x = 0, y = 0, radius = 0, speed = 0;
    int hitPoints = 0, maxHitPoints = 1;
    bool armed = false;
    int weaponLevel = 0;
    float weaponWorth = 0;
    float weaponReach = 0;
    bool throwing = false;  // the throw key is being held with a weapon in hand
};

struct SeenCritter {
    float x = 0, y = 0, radius = 0;
    bool armed = false;  // it fires at the heroes
    float range = 0;     // of its weapon
    bool onScreen = false;
    bool boss = false;  // a big body that ends the stage when it falls
};

struct SeenFood {
    float x = 0, y = 0;
    int value = 0;      // love charges
    bool free = false;  // not yet drawn to a hero
};

struct SeenWeaponItem {
    Handle<WeaponItem> handle;
    float x = 0, y = 0;
    float worth = 0;
    int level = 0;
    std::uint32_t framesLeft = 0;  // before it breaks, while it ages
    bool ageing = false;           // more than one weapon is in play
};

struct SeenBullet {
    float x = 0, y = 0;
};

struct Sight {
    int frame = 0;  // the stage's frame count
    SeenHero tavin, viruz;
    int love = 0;
    bool flowingFood = false;
    std::vector<SeenCritter> critters;
    std::vector<SeenFood> food;
    std::vector<SeenWeaponItem> weapons;
    std::vector<SeenBullet> bullets;  // the critters' bullets where they are now
};

// Fills `sight` from the game's records; changes nothing in the game.
void LookAtGame(Sight& sight);

inline float HealthShare(const SeenHero& hero) {
    return hero.maxHitPoints > 0 ? static_cast<float>(hero.hitPoints) / static_cast<float>(hero.maxHitPoints)
                                 : 0.0f;
}
