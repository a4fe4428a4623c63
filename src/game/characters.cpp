// The player characters: set-up and start, the order of their frame, the steps they share,
// where their bodies are, and what the actors' links ask of them. Each hero's own step, love,
// the weapon slots, drawing and the trace have files of their own (character_parts.h).
#include "game/characters.h"

#include <initializer_list>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "game/character_parts.h"
#include "game/game.h"
#include "game/stage.h"
#include "kit/kit.h"
#include "media/geometry.h"

namespace character_parts {

// Looks tavin's body up through the live unit list by its stored handle instead of keeping a
// pointer to it; every caller here tests the result for null before use.
Unit* TavinLiveUnit() {
    return gActors.units.Get(C().tavin.unit);
}

// Missing effect types are skipped without a sound. FindEffectType can leave a slot null, and an
// own effect that is not in use is skipped too. The scatter value goes through to CreateEffect
// unchanged.
void Create(const EffectType* type, const Motion& at, float scatter) {
    if (type && type->inUse) CreateEffect(at, *type, scatter);
}

}  // namespace character_parts

using namespace character_parts;

namespace {

// viruz leaves steam behind once a move is at least 8 pixels long (squared).
constexpr float kTailMoveLength = 64.0f;

// Runs first in each frame. It zeroes carriedWeapons and counts it again from the present
// characters' slots. StepWeaponItem reads that count, so the count is always a frame old there.
// pairDistance is only written while both characters are present. Otherwise it keeps its last
// value.
void SharedStep() {
    PlayerCharacters& c = C();
    c.carriedWeapons = 0;
    if (c.viruz.present) {
        Viruz& viruz = c.viruz;
        const Motion& at = viruz.body.motion;
        // Once tavin has fallen, TavinCurrentUnit gives the saved copy, so the distance is
        // measured to that copy instead of a live body.
        if (const Unit* tavin = c.tavin.present ? TavinCurrentUnit() : nullptr)
            c.pairDistance = SquaredDistance(at.x, at.y, tavin->motion.x, tavin->motion.y);
        c.mouseX = gInput.mouseX;
        c.mouseY = gInput.mouseY;
        c.viruzMoveLength = SquaredDistance(at.x, at.y, viruz.previousX, viruz.previousY);
        // The previous position is from the last frame. A move from (0,0) to (6,6) gives 72 ≥ 64,
        // so steam appears at (0,0). A move to (5,5) gives 50, so none appears. A downed viruz
        // leaves no steam.
        if (!viruz.down && c.viruzMoveLength >= kTailMoveLength) {
            Motion tail;
            tail.x = viruz.previousX;
            tail.y = viruz.previousY;
            tail.z = viruz.previousZ;
            Create(c.effects.viruzFlyingTail, tail, 0.0f);
        }
        c.carriedWeapons += FilledSlots(viruz.slot);
        StepEased(c.viruzShake);
    }
    if (c.tavin.present) {
        c.carriedWeapons += FilledSlots(c.tavin.slot);
        StepEased(c.tavinShake);
    }
    // lovePop eases every frame, even when neither character is present.
    StepEased(c.lovePop);
}

// Called from StartCharacters at each game start. The five names must stay in the order the
// pointers below expect: 0–2 are the love auras, 3 is the weapon charge and 4 is the tail. The
// found effects may be null, and Create and ShowEffect callers rely on that.
void LoadCharacterEffects() {
    CharacterEffects& e = C().effects;
    const char* own[5] = {"loveAura0", "loveAura1", "loveAura2", "weaponExpCharge", "viruzFlyingTail"};
    for (int i = 0; i < 5; ++i) LoadEffectType(e.own[i], own[i]);
    for (int i = 0; i < 3; ++i) e.loveAura[i] = &e.own[i];
    e.weaponExpCharge = &e.own[3];
    e.viruzFlyingTail = &e.own[4];
    e.playerLevelUp = FindEffectType("playerLevelUp");
    e.weaponLevelUp = FindEffectType("weaponLevelUp");
    e.viruzDeath = FindEffectType("viruzDeath");
    e.viruzComeBack = FindEffectType("viruzComeBack");
    e.eatFood = FindEffectType("eatFood");
    e.getWeaponItem = FindEffectType("getWeaponItem");
    e.dumpWeaponItem = FindEffectType("dumpWeaponItem");
    e.breakTavin = FindEffectType("breakTavin");
    LoadPlainGraphic(e.darkStageLight, "playerDarkStageSightLight");
}

}  // namespace

// Closes a fixed share of the remaining gap on each call. With current 1, target 0 and rate 0.08,
// the value goes 0.92, then 0.8464. It nears the target without ever reaching it exactly. A rate
// of 1 jumps straight to the target.
void StepEased(EasedValue& value) {
    value.current += (value.target - value.current) * value.rate;
}

// Jumps the value to its flash level. Later StepEased calls ease it back toward the target, which
// gives the shakes, the love pop and the weapon level swell.
void FlashEased(EasedValue& value) {
    value.current = value.flash;
}

bool ViruzStanding() {
    return C().viruz.present && !C().viruz.down;
}

bool TavinStanding() {
    return C().tavin.present && !C().tavin.fallen;
}

// A standing tavin whose handle no longer finds a live unit also falls back to the saved copy.
// Null only when tavin is absent.
Unit* TavinCurrentUnit() {
    Tavin& tavin = C().tavin;
    if (!tavin.present) return nullptr;
    if (!tavin.fallen)
        if (Unit* live = TavinLiveUnit()) return live;
    return &tavin.savedCopy;
}

// Unlike TavinCurrentUnit, this never returns the saved copy. A standing tavin whose live unit
// cannot be found gives null.
Unit* StandingCharacterBody(int character) {
    if (character == kViruz) return ViruzStanding() ? &C().viruz.body : nullptr;
    if (character == kTavin) return TavinStanding() ? TavinLiveUnit() : nullptr;
    return nullptr;
}

// Matches by address only. tavin is compared with the current unit, so after the fall the saved
// copy still counts as tavin.
int CharacterOfUnit(const Unit* unit) {
    if (unit == nullptr) return 0;
    if (unit == &C().viruz.body) return kViruz;
    if (unit == TavinCurrentUnit()) return kTavin;
    return 0;
}

// viruz's body is built in the character record and not spawned, so only this record holds it. Its
// throw key is bound to the mouse's action B counter.
void SetUpViruz() {
    Viruz& viruz = C().viruz;
    LoadUnitType(viruz.type, "viruz");
    BuildUnit(viruz.body, viruz.type, Motion{}, 1);
    viruz.throwKey = &gInput.actionBByMouse;
}

void SetUpTavin() {
    Tavin& tavin = C().tavin;
    LoadUnitType(tavin.type, "tavin");
    LoadUnitType(tavin.fallenType, "tavin_dead");
    tavin.throwKey = &gInput.actionB;
}

// A character that is not allowed starts down or fallen, so ViruzStanding and TavinStanding are
// false for it from the first frame.
void StartCharacters(bool tavinAllowed, bool viruzAllowed) {
    PlayerCharacters& c = C();
    c.viruz.present = viruzAllowed;
    c.viruz.down = !viruzAllowed;
    if (viruzAllowed) c.viruz.body.entering = false;

    Tavin& tavin = c.tavin;
    tavin.present = tavinAllowed;
    tavin.fallen = !tavinAllowed;
    if (tavinAllowed) {
        tavin.unit = FindLiveUnitByTypeName("tavin");
        // An existing live "tavin" unit is reused, and a new one is spawned only when none is
        // found.
        if (!gActors.units.Alive(tavin.unit)) {
            Motion middle;
            middle.x = kScreenWidth / 2;
            middle.y = kScreenHeight / 2;
            tavin.unit = SpawnUnit(tavin.type, middle, 1);
        }
        if (Unit* unit = TavinLiveUnit()) {
            // The saved copy is a snapshot taken here, before the target side is set. Only the
            // live unit is changed to aim at enemies.
            tavin.savedCopy = *unit;
            unit->weapon.targetSide = kAimAtEnemies;
        }
    }
    LoadCharacterEffects();
}

// Frees only what this file loaded. The effects found through FindEffectType are not freed here.
void FreeCharacters() {
    CharacterEffects& e = C().effects;
    for (EffectType& type : e.own) FreeAnimation(type.animation);
    FreePlainGraphic(e.darkStageLight);
    FreeDirectionalAnimation(C().viruz.type.animation);
    FreeDirectionalAnimation(C().tavin.type.animation);
    FreeDirectionalAnimation(C().tavin.fallenType.animation);
}

// SharedStep must come first, because the later steps and the item step read its fresh move
// length, pair distance and weapon count.
void UpdateCharacters() {
    SharedStep();
    WeaponCharging();
    ViruzStep();
    TavinStep();
    LoveHealing();
}

// viruz is tested first, so a circle touching both characters returns viruz. Dead bodies are
// passed over.
Unit* CharacterHitBy(float x, float y, float radius) {
    for (int character : {kViruz, kTavin}) {
        Unit* body = StandingCharacterBody(character);
        if (body && !body->dead && Touches(*body, x, y, radius)) return body;
    }
    return nullptr;
}

// Does nothing for a character that is not standing.
void PlaceCharacter(int character, const Motion& motion) {
    PlayerCharacters& c = C();
    if (character == kTavin && TavinStanding()) {
        if (Unit* unit = TavinLiveUnit()) {
            unit->motion = motion;
            StepDirectional(unit->animation, motion.heading);
        }
    } else if (character == kViruz && ViruzStanding()) {
        Unit& body = c.viruz.body;
        body.motion = motion;
        StepDirectional(body.animation, motion.heading);
        const int x = TruncateToInt(motion.x), y = TruncateToInt(motion.y);
        // The mouse pointer is moved along with viruz, and the previous position, the stored mouse
        // copy and the move length are all reset. Without this, the next SharedStep would see the
        // jump as a long move and leave steam along it.
        KitWarpMouse(x, y);
        c.viruz.previousX = motion.x;
        c.viruz.previousY = motion.y;
        c.viruz.previousZ = motion.z;
        c.mouseX = x;
        c.mouseY = y;
        c.viruzMoveLength = 0;
    }
}

// Hit points are clamped to 0 before the fall is called, so the display and the trace never see a
// negative value.
void OnCharacterDamaged(int character) {
    PlayerCharacters& c = C();
    if (character == kViruz) {
        FlashEased(c.viruzShake);
        if (c.viruz.body.hitPoints <= 0) {
            c.viruz.body.hitPoints = 0;
            ViruzFalls();
        }
    } else if (character == kTavin) {
        FlashEased(c.tavinShake);
        Unit* unit = TavinCurrentUnit();
        if (unit && unit->hitPoints <= 0) {
            unit->hitPoints = 0;
            TavinFalls();
        }
    }
}

// Experience goes only to a standing character's body. Any other shooter number, or a downed
// shooter, gains nothing.
void OnCharacterDefeat(int shooter, int experience) {
    if (Unit* unit = StandingCharacterBody(shooter)) GainExperience(experience, *unit);
}
