// The two player characters: tavin walks with the direction keys, viruz flies after the mouse.
// They share love charges that heal them while they keep close, speed up viruz's revival and
// feed weapon experience; each carries one weapon it can throw away.
#pragma once

#include <cstdint>
#include <string>

#include "actors/effects.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "media/graphics.h"
#include "shared/input.h"
#include "shared/trace_json.h"

// Character numbers, as weapons, bullets and the stage script use them.
constexpr int kViruz = 1;
constexpr int kTavin = 2;

constexpr std::uint32_t kRevivalTime = 1200;
// Frames the throw key is held before the weapon goes.
constexpr std::uint32_t kThrowHoldFrames = 60;
// Love progress that uses up one charge.
constexpr int kLoveProgressPerCharge = 180;

struct Viruz {
    std::uint8_t present = 0;
    UnitType type;
    Unit body;  // never in the live unit list
    std::uint8_t down = 0;
    std::uint32_t revivalTimer = 0;
    std::uint32_t revivalTime = kRevivalTime;
    WeaponSlot slot;
    int currentSlot = 0;
    int slotCount = 1;
    const HoldCounter* throwKey = nullptr;  // the right button
    std::uint32_t throwHold = 0;
    float previousX = 0, previousY = 0, previousZ = 0;
};

struct Tavin {
    std::uint8_t present = 0;
    UnitType type;
    // The live body while standing. It lives in the live unit list, so it is held by handle
    // and read through the list; after the fall the saved copy stands in for it.
    UnitHandle unit;
    Unit savedCopy;
    std::uint8_t fallen = 0;
    UnitType fallenType;  // "tavin_dead", left on the field where tavin fell
    WeaponSlot slot;
    int currentSlot = 0;
    int slotCount = 1;
    const HoldCounter* throwKey = nullptr;  // action B
    std::uint32_t throwHold = 0;
};

// Effects the characters show: five loaded from their own files, the rest found in the
// effect table (null when missing: not shown).
struct CharacterEffects {
    EffectType own[5];  // the three love auras, the weapon charge, viruz's tail
    EffectType* loveAura[3] = {};
    EffectType* weaponExpCharge = nullptr;
    EffectType* viruzFlyingTail = nullptr;
    const EffectType* playerLevelUp = nullptr;
    const EffectType* weaponLevelUp = nullptr;
    const EffectType* viruzDeath = nullptr;
    const EffectType* viruzComeBack = nullptr;
    const EffectType* eatFood = nullptr;
    const EffectType* getWeaponItem = nullptr;
    const EffectType* dumpWeaponItem = nullptr;
    const EffectType* breakTavin = nullptr;
    PlainGraphic darkStageLight;  // "playerDarkStageSightLight"
};

struct PlayerCharacters {
    Viruz viruz;
    Tavin tavin;
    int loveCharges = 0;
    int loveProgress = 0;
    int loveGathered = 0;  // love charges eaten since the game began (a tally for the trace)
    int foodEaten = 0;
    float pairDistance = 0;  // squared, while both are present
    int carriedWeapons = 0;  // filled slots of present characters, counted each frame
    EasedValue lovePop{0.0f, 1.0f, 0.88f, 0.0f};
    EasedValue tavinShake{0.0f, 1.0f, 0.08f, 0.0f};
    EasedValue viruzShake{0.0f, 1.0f, 0.08f, 0.0f};
    int mouseX = 0, mouseY = 0;
    float viruzMoveLength = 0;  // squared length of viruz's last move
    CharacterEffects effects;
};

void StepEased(EasedValue& value);
void FlashEased(EasedValue& value);

// Set-up: each reads its unit files.
void SetUpViruz();
void SetUpTavin();
// Start of a game: who takes part, tavin's body in the live unit list (at the middle of the
// screen unless one is there), the character effects and the light.
void StartCharacters(bool tavinAllowed, bool viruzAllowed);
// Frees the pictures the characters loaded.
void FreeCharacters();

// One frame, in order: shared distances and meters, weapon charging, viruz, tavin, healing.
void UpdateCharacters();
// viruz, the lights of a dark stage, and the flicker of a weapon about to be thrown.
void DrawCharacters();

// Standing: present and neither down (viruz) nor fallen (tavin).
bool ViruzStanding();
bool TavinStanding();
// tavin's live body while standing, else the saved copy (null when tavin is absent).
Unit* TavinCurrentUnit();
// The body of a standing character (1 viruz, 2 tavin), or null.
Unit* StandingCharacterBody(int character);
// 1 for viruz's body, 2 for tavin's current unit, else 0.
int CharacterOfUnit(const Unit* unit);

// The body of the standing character a circle at (x, y) of `radius` touches, viruz first; null
// when it touches neither.
Unit* CharacterHitBy(float x, float y, float radius);

// Puts `weapon` into the character's slot; false when the slot already holds one.
bool GiveWeapon(int character, const WeaponInstance& weapon);
// The stage script moves a standing character; viruz takes the mouse pointer with it.
void PlaceCharacter(int character, const Motion& motion);
// After the damage rule hurt a character's body: its shake, and its fall at 0 hit points.
void OnCharacterDamaged(int character);
// A character's bullet killed an enemy: the character, if standing, gains its experience.
void OnCharacterDefeat(int shooter, int experience);

// Appends "love", "loveProgress", "loveGathered", "foodEaten", "tavin":{...} and "viruz":{...} to
// an open trace object.
void TraceCharacters(JsonWriter& writer);
