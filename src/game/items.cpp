// Food and weapon items: dropping, their frame (sliding, drifting, being drawn in and eaten,
// being taken, creeping, breaking) and their drawing.
#include "game/items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actors/effects.h"
#include "actors/units.h"
#include "game/characters.h"
#include "game/game.h"
#include "game/stage.h"
#include "media/blend_state.h"
#include "media/meters.h"

namespace {

// Love charges per food kind 0 to 3. FoodValue gives 0 for any other kind.
constexpr int kFoodValues[kFoodKinds] = {1, 5, 10, 60};
// Food is drawn in from 64 pixels and eaten within 10 (squared distances).
constexpr float kAttractReach = 4096.0f;
constexpr float kEatReach = 100.0f;
// Each frame, an attracted item closes 18% of its gap to the character. Ignoring the character's
// own movement, a gap of 50 pixels shrinks to about 10.2 after 8 frames and to about 8.4 after 9,
// so it is eaten on the 9th frame.
constexpr float kAttractShare = 0.18f;
// viruz alone heals this share of its maximum hit points with each food.
constexpr float kLoneHealShare = 0.0015f;
// A weapon item is taken within 24 pixels (squared).
constexpr float kTakeReach = 576.0f;
// Speed given to the only weapon left in play as it creeps toward the nearest standing character.
constexpr float kCreepSpeed = 0.5f;
// Past these edges drifting food is lost.
constexpr float kFlowLeft = -64.0f, kFlowTop = -64.0f, kFlowRight = 1024.0f, kFlowBottom = 768.0f;

// Compares two Motions. The characters' code uses a four-float form of the same measure.
float SquaredDistance(const Motion& a, const Motion& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The charges and the running tally both grow by the food's value, so an unknown kind counts as
// eaten but adds 0.
void Eat(FoodItem& item) {
    PlayerCharacters& c = gGame.characters;
    FlashEased(c.lovePop);
    c.loveCharges += FoodValue(item.kind);
    c.loveGathered += FoodValue(item.kind);
    c.foodEaten += 1;
    if (gGame.stage.tavinAllowed == 0) {
        Unit& body = c.viruz.body;
        // Truncation matters here. A maximum of 400 gives 0.6, which heals nothing, while a
        // maximum of 667 gives 1 point per food.
        const int healed = body.hitPoints + TruncateToInt(body.maxHitPoints * kLoneHealShare);
        body.hitPoints = std::clamp(healed, 0, std::max(body.maxHitPoints, 0));
    }
    ShowEffect(c.effects.eatFood, item.motion);
    // Only marked here. The item stays in the list, and is drawn, until the next StepItems removes
    // it.
    item.dead = true;
}

void StepFood(FoodItem& item) {
    Motion& m = item.motion;
    StepAnimation(item.animation);
    m.x += m.vx;
    m.y += m.vy;
    // Velocity halves each frame, so an item thrown at vx 8 moves 8, 4, 2 and so on, about 16
    // pixels in all.
    m.vx *= 0.5f;
    m.vy *= 0.5f;
    if (gGame.stage.flowItems) {
        m.x += gGame.stage.flowX;
        m.y += gGame.stage.flowY;
        // Lost off the screen, though it still takes part in the rest of this frame.
        if (m.y < kFlowTop || m.y > kFlowBottom || m.x < kFlowLeft || m.x > kFlowRight) item.dead = true;
    }
    // The attraction latches to the nearest standing character within 64 pixels. It then keeps
    // following that character at any distance, until the character stops standing.
    if (item.attraction == 0) {
        const Unit* nearest = NearestStandingCharacter(m.x, m.y);
        if (nearest && SquaredDistance(nearest->motion, m) <= kAttractReach)
            item.attraction = CharacterOfUnit(nearest);
    }
    if (item.attraction == 0) return;
    const Unit* target = StandingCharacterBody(item.attraction);
    // The character is no longer standing, so the item lets go. The next frame picks a new nearest
    // character.
    if (target == nullptr) {
        item.attraction = 0;
        return;
    }
    m.x += (target->motion.x - m.x) * kAttractShare;
    m.y += (target->motion.y - m.y) * kAttractShare;
    if (SquaredDistance(target->motion, m) < kEatReach) Eat(item);
}

// The item is taken only when GiveWeapon accepts it. A character whose slot is full leaves the
// item where it lies.
void StepWeaponItem(WeaponItem& item) {
    Motion& m = item.motion;
    StepAnimation(item.animation);
    MoveWithPush(m);
    item.spin += 0.1f;
    if (item.spin > kFullTurn) item.spin -= kFullTurn;
    const Unit* nearest = NearestStandingCharacter(m.x, m.y);
    if (nearest && SquaredDistance(nearest->motion, m) <= kTakeReach &&
        GiveWeapon(CharacterOfUnit(nearest), item.weapon)) {
        ShowEffect(gGame.characters.effects.getWeaponItem, m);
        item.dead = true;
        return;
    }
    // The characters' count is from their last step, which runs after this one.
    if (gGame.characters.carriedWeapons + gGame.items.weaponItemsInPlay > 1) {
        if (item.age < item.lifetime) item.age += 1;
        if (item.age >= item.lifetime) {
            ShowEffect(gGame.items.graphics.breakEffect, m);
            item.dead = true;
        }
    } else if (nearest) {
        m.heading = AngleToward(nearest->motion.x, nearest->motion.y, m);
        m.speed = kCreepSpeed;
    }
}

// The mark's scale pulses between 0.8 and 1.0 with the spin. An itemMark of -1 draws no mark. The
// level number appears only above 1.
void DrawWeaponItem(const WeaponItem& item) {
    const ItemGraphics& g = gGame.items.graphics;
    const float x = item.motion.x, y = item.motion.y;
    DrawAnimationAtF(item.animation, x, y, 0.0f, 1.0f);
    const WeaponType* type = item.weapon.type;
    if (type && type->itemMark != -1)
        DrawCellRotated(type->itemMark, g.marks, x, y, 0.0f, 0.9 + std::sin(item.spin) * 0.1);
    if (item.weapon.level > 1) DrawNumber(item.weapon.level, x + 12.0f, y + 12.0f, 7, g.digits, false);
}

}  // namespace

int FoodValue(int kind) {
    return kind >= 0 && kind < kFoodKinds ? kFoodValues[kind] : 0;
}

void LoadItemGraphics() {
    ItemGraphics& g = gGame.items.graphics;
    for (int kind = 0; kind < kFoodKinds; ++kind) {
        char name[16];
        // This gives the names "food0" to "food3", well within the 16-byte buffer.
        std::snprintf(name, sizeof name, "food%d", kind);
        LoadAnimation(name, g.food[kind]);
    }
    LoadAnimation("weaponItemFrame", g.frame);
    LoadDividedGraphic(g.inventoryFrame, "mainGame_inventoryWeaponItemFrame");
    LoadDividedGraphic(g.marks, "itemMarks");
    LoadDividedGraphic(g.digits, "num16_02");
    g.breakEffect = FindEffectType("weaponItemBreak");
}

// Frees only the animations that loaded. The break effect was only found, not loaded, so it is not
// freed.
void FreeItemGraphics() {
    ItemGraphics& g = gGame.items.graphics;
    for (Animation& food : g.food)
        if (food.loaded) FreeAnimation(food);
    if (g.frame.loaded) FreeAnimation(g.frame);
    FreeDividedGraphic(g.inventoryFrame);
    FreeDividedGraphic(g.marks);
    FreeDividedGraphic(g.digits);
}

// The kind is stored even when it is out of range. Such food can still be eaten, but FoodValue
// makes it add nothing.
void DropFoodItem(int kind, const Motion& motion) {
    FoodItem item;
    item.alive = true;
    item.motion = motion;
    item.kind = kind;
    // A kind without a picture is still food; it is simply not seen.
    const bool known = kind >= 0 && kind < kFoodKinds && gGame.items.graphics.food[kind].loaded;
    item.animation.animation = known ? &gGame.items.graphics.food[kind] : nullptr;
    gGame.items.food.Add(item);
}

void DropWeaponItemAt(const Motion& motion, const WeaponInstance& weapon) {
    WeaponItem item;
    item.alive = true;
    item.motion = motion;
    item.animation.animation = gGame.items.graphics.frame.loaded ? &gGame.items.graphics.frame : nullptr;
    item.weapon = weapon;
    gGame.items.weapons.Add(item);
}

// Items marked dead during the last frame are removed first. The weapon count is taken next,
// before any item is taken or broken this frame, and only then does each item step.
void StepItems() {
    gGame.items.food.RemoveIf([](const FoodItem& item) { return item.dead; });
    gGame.items.weapons.RemoveIf([](const WeaponItem& item) { return item.dead; });
    gGame.items.weaponItemsInPlay = static_cast<int>(gGame.items.weapons.Size());
    for (std::size_t i = 0; i < gGame.items.food.Size(); ++i) StepFood(gGame.items.food.At(i));
    for (std::size_t i = 0; i < gGame.items.weapons.Size(); ++i) StepWeaponItem(gGame.items.weapons.At(i));
}

// Food is drawn before weapons, so weapon items appear on top of it.
void DrawItems() {
    SetBlend(Blend::Alpha, 255);
    for (std::size_t i = 0; i < gGame.items.food.Size(); ++i) {
        const FoodItem& item = gGame.items.food.At(i);
        DrawAnimationAtF(item.animation, item.motion.x, item.motion.y, 0.0f, 1.0f);
    }
    for (std::size_t i = 0; i < gGame.items.weapons.Size(); ++i) DrawWeaponItem(gGame.items.weapons.At(i));
}

// The counts include items marked dead this frame that the next StepItems has not yet removed.
void TraceItems(JsonWriter& writer) {
    writer.Int("food", static_cast<long long>(gGame.items.food.Size()))
        .Int("weaponItems", static_cast<long long>(gGame.items.weapons.Size()));
}
