// Choosing which hero trades for which item, and when to throw.
#include "autoplay/weapon_swap.h"

#include <algorithm>
#include <cmath>

#include "game/characters.h"

namespace {

// An item must be worth this many times the weapon in hand to be worth the trouble.
constexpr float kBetterBy = 1.3f;
// Frames the throw takes, and a margin for dodging on the way.
constexpr float kThrowTime = static_cast<float>(kThrowHoldFrames);
constexpr float kSpareTime = 40.0f;
// Rough pixels a frame on the way to an item: viruz darts, tavin walks around the walls.
constexpr float kViruzPace = 8.0f;
// tavin goes for items only this far away (walking): further, the field is too dangerous.
constexpr float kTavinReach = 360.0f;
// The throw starts this near the item, so the old weapon lands close by and the new one
// is reached soon after.
constexpr float kViruzThrowNear = 160.0f;
constexpr float kTavinThrowNear = 110.0f;

const SeenHero& Hero(const Sight& sight, int hero) {
    return hero == kViruz ? sight.viruz : sight.tavin;
}

const SeenWeaponItem* FindItem(const Sight& sight, Handle<WeaponItem> handle) {
    for (const SeenWeaponItem& item : sight.weapons)
        if (item.handle == handle) return &item;
    return nullptr;
}

// A straight line: the walls of a field leave wide ways round, and the margin covers them.
float TravelFrames(const Sight& sight, int hero, const SeenWeaponItem& item) {
    const SeenHero& h = Hero(sight, hero);
    const float pace = hero == kViruz ? kViruzPace : std::max(h.speed, 0.5f);
    return std::hypot(item.x - h.x, item.y - h.y) / pace;
}

bool InTime(const Sight& sight, int hero, const SeenWeaponItem& item) {
    if (!item.ageing) return true;
    const float needed = TravelFrames(sight, hero, item) + (Hero(sight, hero).armed ? kThrowTime : 0.0f);
    return needed + kSpareTime < static_cast<float>(item.framesLeft);
}

bool Reachable(const Sight& sight, int hero, const SeenWeaponItem& item) {
    const SeenHero& h = Hero(sight, hero);
    if (!h.standing) return false;
    return hero == kViruz || std::hypot(item.x - h.x, item.y - h.y) < kTavinReach;
}

// How much better the item is for the hero; 0 when not worth a trade.
float Gain(const Sight& sight, int hero, const SeenWeaponItem& item) {
    const SeenHero& h = Hero(sight, hero);
    if (!Reachable(sight, hero, item) || !InTime(sight, hero, item)) return 0.0f;
    if (!h.armed) return 1.0f + item.worth;  // an empty hand takes anything
    if (item.worth < kBetterBy * h.weaponWorth) return 0.0f;
    return item.worth - h.weaponWorth;
}

void StartBest(const Sight& sight, WeaponSwap& swap) {
    float best = 0.0f;
    for (const SeenWeaponItem& item : sight.weapons) {
        for (int hero : {kViruz, kTavin}) {
            const float gain = Gain(sight, hero, item);
            if (gain > best) {
                best = gain;
                swap = {hero, item.handle};
            }
        }
    }
}

}  // namespace

void PlanWeaponSwap(const Sight& sight, WeaponSwap& swap) {
    if (swap.hero != 0) {
        const SeenWeaponItem* item = FindItem(sight, swap.item);
        const SeenHero& hero = Hero(sight, swap.hero);
        // Once the old weapon is gone there is no going back: the item is still worth it.
        const bool committed = !hero.armed;
        const bool keep = item && hero.standing && (committed || InTime(sight, swap.hero, *item));
        if (keep) return;
        swap = WeaponSwap{};
    }
    StartBest(sight, swap);
}

const SeenWeaponItem* SwapItem(const Sight& sight, const WeaponSwap& swap, int hero) {
    if (swap.hero != hero) return nullptr;
    return FindItem(sight, swap.item);
}

bool SwapThrows(const Sight& sight, const WeaponSwap& swap, int hero) {
    const SeenWeaponItem* item = SwapItem(sight, swap, hero);
    const SeenHero& h = Hero(sight, hero);
    if (item == nullptr || !h.armed) return false;
    const float near = hero == kViruz ? kViruzThrowNear : kTavinThrowNear;
    // When time runs short the throw starts at once, on the way.
    const bool hurry =
        item->ageing && static_cast<float>(item->framesLeft) < kThrowTime + 2.0f * kSpareTime + 60.0f;
    return hurry || std::hypot(item->x - h.x, item->y - h.y) < near;
}
