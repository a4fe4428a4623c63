// The player characters: set-up and start, their steps, love, revival, falls, weapon slots,
// and their drawing.
#include "game/characters.h"

#include <cmath>
#include <initializer_list>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "game/game.h"
#include "game/stage.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/geometry.h"

namespace {

// viruz closes this share of the distance to the mouse pointer each frame.
constexpr float kViruzFollow = 0.24f;
// viruz leaves steam behind once a move is at least 8 pixels long (squared)...
constexpr float kTailMoveLength = 64.0f;
// ...and turns to face its course once a move is longer than about 3.5 pixels.
constexpr float kTurnMoveLength = 12.0f;
// Beyond these edges viruz loses 0.5 % of its hit points each frame.
constexpr float kViruzLeft = -42.0f, kViruzTop = -42.0f, kViruzRight = 1066.0f, kViruzBottom = 810.0f;

// Healing by the squared distance between the two: (limit, share of maximum hit points per
// frame, extra point, love progress, aura).
struct HealingBand {
    float limit;
    float share;
    int extra;
    int progress;
    int aura;
};
constexpr HealingBand kHealingBands[] = {
    {2304.0f, 0.001f, 1, 10, 2},   // within 48 pixels
    {9216.0f, 0.0005f, 0, 5, 1},   // within 96
    {16384.0f, 0.0001f, 0, 1, 0},  // within 128
};

PlayerCharacters& C() {
    return gGame.characters;
}

float SquaredDistance(float ax, float ay, float bx, float by) {
    const float dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

Unit* TavinLiveUnit() {
    return gActors.units.Get(C().tavin.unit);
}

WeaponSlot& SlotOf(int character) {
    return character == kViruz ? C().viruz.slot : C().tavin.slot;
}

int FilledSlots(const WeaponSlot& slot) {
    return slot.weapon.inUse ? 1 : 0;
}

void EmptySlot(WeaponSlot& slot) {
    slot = WeaponSlot{};
}

// Creates an effect the characters own or found, when there is one.
void Create(const EffectType* type, const Motion& at, float scatter) {
    if (type && type->inUse) CreateEffect(at, *type, scatter);
}

// One point of weapon experience for a filled slot.
void AddWeaponExperience(WeaponSlot& slot, const Unit& owner) {
    WeaponInstance& weapon = slot.weapon;
    weapon.experience += 1;
    if (weapon.experienceNeeded <= 0 || weapon.experience < weapon.experienceNeeded) return;
    weapon.experience -= weapon.experienceNeeded;
    if (weapon.level < kWeaponLevelCap) SetWeaponLevel(weapon, weapon.level + 1);
    FlashEased(slot.levelFlash);
    ShowEffect(C().effects.weaponLevelUp, owner.motion);
    ReleaseDust(owner.motion.x, owner.motion.y, 5.0f, 0.3f, 0.3f);
}

// A character has one slot: its weapon fires from the character's body, then the slot's
// level flash eases.
void UpdateCharacterWeapon(WeaponSlot& slot, const Unit& owner) {
    UpdateWeapon(slot.weapon, owner);
    StepEased(slot.levelFlash);
}

void ThrowWeaponAway(WeaponSlot& slot, const Unit& owner) {
    Motion thrown = owner.motion;
    const float behind = owner.motion.heading - kHalfTurn;
    thrown.x += std::cos(behind) * 2.0f * owner.radius;
    thrown.y += std::sin(behind) * 2.0f * owner.radius;
    thrown.vx = 16.0f * std::cos(behind);
    thrown.vy = 16.0f * std::sin(behind);
    // It slides back and lies there: kept at the thrower's walking speed along the thrower's
    // heading, it would follow the thrower and land back in the hand that threw it.
    thrown.speed = 0.0f;
    WeaponInstance weapon = slot.weapon;
    weapon.currentTarget = WeaponTarget{};
    DropWeaponItem(thrown, weapon);
    EmptySlot(slot);
    ShowEffect(C().effects.dumpWeaponItem, thrown);
}

// Holding the key with a weapon in the slot for 60 frames throws it away; letting go starts
// the count again; with an empty slot the count stays.
void ThrowCheck(WeaponSlot& slot, std::uint32_t& hold, const HoldCounter* key, const Unit& owner) {
    const int pressed = key ? *key : 0;
    if (pressed >= 1 && slot.weapon.inUse) {
        hold += 1;
        if (hold >= kThrowHoldFrames) {
            ThrowWeaponAway(slot, owner);
            hold = 0;
        }
    } else if (pressed <= 0) {
        hold = 0;
    }
}

// ---- viruz ---------------------------------------------------------------------------------

void ViruzFalls() {
    Viruz& viruz = C().viruz;
    if (viruz.down) return;
    viruz.down = 1;
    ShowEffect(C().effects.viruzDeath, viruz.body.motion);
}

void ReviveViruz() {
    Viruz& viruz = C().viruz;
    Unit& body = viruz.body;
    const Unit* tavin = TavinCurrentUnit();
    body.hitPoints = body.maxHitPoints;
    viruz.revivalTimer = 0;
    viruz.down = 0;
    if (tavin) {
        body.motion.x = tavin->motion.x;
        body.motion.y = tavin->motion.y;
        body.motion.z = tavin->motion.z;
    }
    KitWarpMouse(TruncateToInt(body.motion.x), TruncateToInt(body.motion.y));
    ShowEffect(C().effects.viruzComeBack, body.motion);
    AddDustBlast(body.motion.x, body.motion.y, 10.0f);
}

// Down, viruz counts toward its revival while tavin stands; love charges double the pace.
void ViruzDownStep() {
    PlayerCharacters& c = C();
    Viruz& viruz = c.viruz;
    StepEased(viruz.slot.levelFlash);
    if (!TavinStanding()) return;
    if (viruz.revivalTimer < viruz.revivalTime) viruz.revivalTimer += 1;
    if (c.loveCharges > 0) {
        if (viruz.revivalTimer < viruz.revivalTime) viruz.revivalTimer += 1;
        c.loveProgress += 60;
        if (c.loveProgress > kLoveProgressPerCharge) {
            c.loveCharges -= 1;
            c.loveProgress -= kLoveProgressPerCharge;
        }
    }
    if (viruz.revivalTimer >= viruz.revivalTime) ReviveViruz();
}

void ViruzFlyStep() {
    PlayerCharacters& c = C();
    Viruz& viruz = c.viruz;
    Motion& at = viruz.body.motion;
    viruz.previousX = at.x;
    viruz.previousY = at.y;
    viruz.previousZ = at.z;
    at.x += (static_cast<float>(c.mouseX) - at.x) * kViruzFollow;
    at.y += (static_cast<float>(c.mouseY) - at.y) * kViruzFollow;
    if (c.viruzMoveLength >= kTurnMoveLength)
        at.heading = WrapAngle(std::atan2(at.y - viruz.previousY, at.x - viruz.previousX));
    StepDirectional(viruz.body.animation, at.heading);
    UpdateCharacterWeapon(viruz.slot, viruz.body);
    ThrowCheck(viruz.slot, viruz.throwHold, viruz.throwKey, viruz.body);
    // Below half its hit points a character's weapon runs twice as fast.
    if (viruz.body.hitPoints < viruz.body.maxHitPoints / 2) UpdateCharacterWeapon(viruz.slot, viruz.body);
    if (at.y < kViruzTop || at.y > kViruzBottom || at.x < kViruzLeft || at.x > kViruzRight) {
        ApplyDamage(TruncateToInt(viruz.body.maxHitPoints * 0.005), viruz.body, kViruz);
        FlashEased(c.viruzShake);
        if (viruz.body.hitPoints <= 0) {
            viruz.body.hitPoints = 0;
            ViruzFalls();
        }
    }
}

void ViruzStep() {
    if (!C().viruz.present) return;
    if (C().viruz.down)
        ViruzDownStep();
    else
        ViruzFlyStep();
}

// ---- tavin ---------------------------------------------------------------------------------

void TavinFalls() {
    PlayerCharacters& c = C();
    Tavin& tavin = c.tavin;
    Unit* live = TavinLiveUnit();
    if (tavin.fallen) return;
    tavin.fallen = 1;
    if (live) {
        tavin.savedCopy = *live;
        live->dead = true;
    }
    if (ViruzStanding()) ViruzFalls();
    if (tavin.fallenType.inUse) SpawnUnit(tavin.fallenType, tavin.savedCopy.motion, 1);
    ShowEffect(c.effects.breakTavin, tavin.savedCopy.motion);
}

void TavinStep() {
    if (!TavinStanding()) return;
    Tavin& tavin = C().tavin;
    Unit* unit = TavinLiveUnit();
    if (!unit) return;
    const InputState& in = gInput;
    unit->motion.heading = in.direction;
    if (in.hasDirection) {
        unit->motion.x += std::cos(in.direction) * tavin.type.speed;
        unit->motion.y += std::sin(in.direction) * tavin.type.speed;
    } else {
        StepEased(tavin.slot.levelFlash);
    }
    UpdateCharacterWeapon(tavin.slot, *unit);
    ThrowCheck(tavin.slot, tavin.throwHold, tavin.throwKey, *unit);
    if (unit->hitPoints < unit->maxHitPoints / 2) UpdateCharacterWeapon(tavin.slot, *unit);
    StepDirectional(unit->animation, in.hasDirection ? in.direction : -1.0f);
}

// ---- shared --------------------------------------------------------------------------------

void SharedStep() {
    PlayerCharacters& c = C();
    c.carriedWeapons = 0;
    if (c.viruz.present) {
        Viruz& viruz = c.viruz;
        const Motion& at = viruz.body.motion;
        if (const Unit* tavin = c.tavin.present ? TavinCurrentUnit() : nullptr)
            c.pairDistance = SquaredDistance(at.x, at.y, tavin->motion.x, tavin->motion.y);
        c.mouseX = gInput.mouseX;
        c.mouseY = gInput.mouseY;
        c.viruzMoveLength = SquaredDistance(at.x, at.y, viruz.previousX, viruz.previousY);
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
    StepEased(c.lovePop);
}

// Each frame a charge key is held, one love charge turns into one point of weapon experience.
void ChargeWeapon(WeaponSlot& slot, const Unit& owner, HoldCounter key) {
    PlayerCharacters& c = C();
    if (key < 1 || c.loveCharges <= 0 || !slot.weapon.inUse) return;
    AddWeaponExperience(slot, owner);
    c.loveCharges -= 1;
    Create(c.effects.weaponExpCharge, owner.motion, 32.0f);
}

void WeaponCharging() {
    if (TavinStanding())
        if (const Unit* unit = TavinLiveUnit()) ChargeWeapon(C().tavin.slot, *unit, gInput.actionA);
    if (ViruzStanding()) ChargeWeapon(C().viruz.slot, C().viruz.body, gInput.actionAByMouse);
}

void Heal(Unit& unit, const HealingBand& band) {
    const long long healed = static_cast<long long>(unit.hitPoints) +
                             TruncateToInt(unit.maxHitPoints * static_cast<double>(band.share)) + band.extra;
    unit.hitPoints = static_cast<int>(healed < 0                   ? 0
                                      : healed > unit.maxHitPoints ? unit.maxHitPoints
                                                                   : healed);
}

// While both stand close together and either is hurt, love heals them both.
void LoveHealing() {
    PlayerCharacters& c = C();
    if (c.loveCharges <= 0 || !ViruzStanding() || !TavinStanding()) return;
    Unit& viruz = c.viruz.body;
    Unit* tavin = TavinLiveUnit();
    if (!tavin) return;
    if (viruz.hitPoints >= viruz.maxHitPoints && tavin->hitPoints >= tavin->maxHitPoints) return;
    for (const HealingBand& band : kHealingBands) {
        if (c.pairDistance > band.limit) continue;
        Heal(viruz, band);
        Heal(*tavin, band);
        c.loveProgress += band.progress;
        if (KitRandom(4) == 0) {
            Create(c.effects.loveAura[band.aura], viruz.motion, 64.0f);
            Create(c.effects.loveAura[band.aura], tavin->motion, 64.0f);
        }
        break;
    }
    if (c.loveProgress >= kLoveProgressPerCharge) {
        c.loveCharges -= 1;
        c.loveProgress -= kLoveProgressPerCharge;
    }
}

// ---- effects and drawing ------------------------------------------------------------------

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

void DrawLight(const Motion& at) {
    SetBlend(Blend::Add, 32 + KitRandom(16));
    DrawPlainScaled(C().effects.darkStageLight, at.x, at.y, 1.0);
}

void DrawViruz() {
    const Unit& body = C().viruz.body;
    DrawDirectional(body.animation, body.motion.x, body.motion.y);
    // Only a hurt viruz shows its bar, as the units do.
    if (body.hitPoints >= 0 && body.hitPoints < body.maxHitPoints) DrawHitPointBar(body);
    if (gGame.stage.darkStage) DrawLight(body.motion);
}

bool AboutToThrow(const HoldCounter* key, const WeaponSlot& slot) {
    return key && *key >= 1 && slot.weapon.inUse;
}

}  // namespace

void StepEased(EasedValue& value) {
    value.current += (value.target - value.current) * value.rate;
}

void FlashEased(EasedValue& value) {
    value.current = value.flash;
}

bool ViruzStanding() {
    return C().viruz.present && !C().viruz.down;
}

bool TavinStanding() {
    return C().tavin.present && !C().tavin.fallen;
}

Unit* TavinCurrentUnit() {
    Tavin& tavin = C().tavin;
    if (!tavin.present) return nullptr;
    if (!tavin.fallen)
        if (Unit* live = TavinLiveUnit()) return live;
    return &tavin.savedCopy;
}

Unit* StandingCharacterBody(int character) {
    if (character == kViruz) return ViruzStanding() ? &C().viruz.body : nullptr;
    if (character == kTavin) return TavinStanding() ? TavinLiveUnit() : nullptr;
    return nullptr;
}

int CharacterOfUnit(const Unit* unit) {
    if (unit == nullptr) return 0;
    if (unit == &C().viruz.body) return kViruz;
    if (unit == TavinCurrentUnit()) return kTavin;
    return 0;
}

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
        if (!gActors.units.Alive(tavin.unit)) {
            Motion middle;
            middle.x = kScreenWidth / 2;
            middle.y = kScreenHeight / 2;
            tavin.unit = SpawnUnit(tavin.type, middle, 1);
        }
        if (Unit* unit = TavinLiveUnit()) {
            tavin.savedCopy = *unit;
            unit->weapon.targetSide = kAimAtEnemies;
        }
    }
    LoadCharacterEffects();
}

void FreeCharacters() {
    CharacterEffects& e = C().effects;
    for (EffectType& type : e.own) FreeAnimation(type.animation);
    FreePlainGraphic(e.darkStageLight);
    FreeDirectionalAnimation(C().viruz.type.animation);
    FreeDirectionalAnimation(C().tavin.type.animation);
    FreeDirectionalAnimation(C().tavin.fallenType.animation);
}

void UpdateCharacters() {
    SharedStep();
    WeaponCharging();
    ViruzStep();
    TavinStep();
    LoveHealing();
}

void DrawCharacters() {
    const PlayerCharacters& c = C();
    SetBlend(Blend::Alpha, 255);
    if (ViruzStanding()) DrawViruz();
    if (c.tavin.present && gGame.stage.darkStage) {
        const Unit* tavin = TavinCurrentUnit();
        DrawLight(tavin->motion);
        if (AboutToThrow(c.tavin.throwKey, c.tavin.slot)) DrawLight(tavin->motion);
    }
    if (ViruzStanding() && AboutToThrow(c.viruz.throwKey, c.viruz.slot)) {
        SetBlend(Blend::Add, KitRandom(255));
        DrawViruz();
    }
    if (TavinStanding() && AboutToThrow(c.tavin.throwKey, c.tavin.slot)) {
        SetBlend(Blend::Add, KitRandom(255));
        const Unit* tavin = TavinCurrentUnit();
        DrawDirectional(tavin->animation, tavin->motion.x, tavin->motion.y);
    }
}

Unit* CharacterHitBy(float x, float y, float radius) {
    for (int character : {kViruz, kTavin}) {
        Unit* body = StandingCharacterBody(character);
        if (body && !body->dead && Touches(*body, x, y, radius)) return body;
    }
    return nullptr;
}

bool GiveWeapon(int character, const WeaponInstance& weapon) {
    if (character != kViruz && character != kTavin) return false;
    WeaponSlot& slot = SlotOf(character);
    if (slot.weapon.inUse) return false;
    slot.weapon = weapon;
    slot.weapon.targetSide = kAimAtEnemies;
    slot.weapon.shooter = character;
    return true;
}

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
        KitWarpMouse(x, y);
        c.viruz.previousX = motion.x;
        c.viruz.previousY = motion.y;
        c.viruz.previousZ = motion.z;
        c.mouseX = x;
        c.mouseY = y;
        c.viruzMoveLength = 0;
    }
}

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

void OnCharacterDefeat(int shooter, int experience) {
    if (Unit* unit = StandingCharacterBody(shooter)) GainExperience(experience, *unit);
}

namespace {

// {name, level, exp, expNeeded} of the slot's weapon, or null for an empty slot.
void TraceWeapon(JsonWriter& writer, const WeaponSlot& slot) {
    const WeaponInstance& weapon = slot.weapon;
    if (!weapon.inUse || weapon.type == nullptr) {
        writer.Null("weapon");
        return;
    }
    writer.Begin("weapon")
        .Text("name", weapon.type->name.text)
        .Int("level", weapon.level)
        .Int("exp", weapon.experience)
        .Int("expNeeded", weapon.experienceNeeded)
        .End();
}

}  // namespace

void TraceCharacters(JsonWriter& writer) {
    const PlayerCharacters& c = C();
    const Unit* tavin = TavinCurrentUnit();
    const Unit noBody;
    const Unit& t = tavin ? *tavin : noBody;
    const Unit& v = c.viruz.body;
    writer.Int("love", c.loveCharges)
        .Int("loveProgress", c.loveProgress)
        .Int("loveGathered", c.loveGathered)
        .Int("foodEaten", c.foodEaten)
        .Begin("tavin")
        .Int("present", c.tavin.present)
        .Int("fallen", c.tavin.fallen)
        .Fixed("x", t.motion.x, 2)
        .Fixed("y", t.motion.y, 2)
        .Int("hp", t.hitPoints)
        .Int("maxHp", t.maxHitPoints)
        .Int("level", t.level)
        .Int("exp", t.experience)
        .Int("expNeeded", t.experienceNeeded);
    TraceWeapon(writer, c.tavin.slot);
    writer.End()
        .Begin("viruz")
        .Int("present", c.viruz.present)
        .Int("down", c.viruz.down)
        .Fixed("x", v.motion.x, 2)
        .Fixed("y", v.motion.y, 2)
        .Int("hp", v.hitPoints)
        .Int("maxHp", v.maxHitPoints)
        .Int("level", v.level)
        .Int("exp", v.experience)
        .Int("revival", c.viruz.revivalTimer);
    TraceWeapon(writer, c.viruz.slot);
    writer.End();
}
