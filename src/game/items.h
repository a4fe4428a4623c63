// Items lying on the field: food that critters drop, drawn to a character nearby and eaten
// for love charges, and weapon items that a character with an empty hand takes. Lone weapon
// items creep toward the characters; while more than one weapon is in play they break.
#pragma once

#include <cstdint>

#include "actors/weapons.h"
#include "media/geometry.h"
#include "media/graphics.h"
#include "shared/live_list.h"
#include "shared/trace_json.h"

struct EffectType;

constexpr int kFoodKinds = 4;
// Frames a lying weapon item lasts while other weapons are in play.
constexpr std::uint32_t kWeaponItemLifetime = 600;

struct FoodItem {
    bool alive = false;
    bool dead = false;  // leaves the list at the start of the next items step
    Motion motion;      // position and sliding velocity
    int kind = 0;       // 0 crumb, 1 cookie, 2 cake slice, 3 golden feast
    AnimationPlayer animation;
    int attraction = 0;  // 0 free, else the character (1 viruz, 2 tavin) it is drawn to
};

struct WeaponItem {
    bool alive = false;
    bool dead = false;
    Motion motion;
    float spin = 0;  // pulses the weapon mark
    AnimationPlayer animation;
    WeaponInstance weapon;
    std::uint32_t age = 0;
    std::uint32_t lifetime = kWeaponItemLifetime;
};

struct ItemGraphics {
    Animation food[kFoodKinds];  // "food0" .. "food3"
    Animation frame;             // "weaponItemFrame"
    DividedGraphic inventoryFrame;
    DividedGraphic marks;   // "itemMarks": one cell per weapon's item mark
    DividedGraphic digits;  // "num16_02"
    const EffectType* breakEffect = nullptr;
};

struct Items {
    LiveList<FoodItem> food;
    LiveList<WeaponItem> weapons;
    int weaponItemsInPlay = 0;  // counted at the start of each step
    ItemGraphics graphics;
};

// Love charges one food item of `kind` gives; 0 for a kind outside 0..3.
int FoodValue(int kind);

void LoadItemGraphics();
void FreeItemGraphics();

void DropFoodItem(int kind, const Motion& motion);
void DropWeaponItemAt(const Motion& motion, const WeaponInstance& weapon);

void StepItems();
void DrawItems();

// Appends "food" and "weaponItems" (the counts) to an open trace object.
void TraceItems(JsonWriter& writer);
