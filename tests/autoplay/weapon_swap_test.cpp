// Trading weapons: which hero goes for which item, when it throws, and when it gives up.
#include "autoplay/weapon_swap.h"

#include <gtest/gtest.h>

#include "game/characters.h"

namespace {

// Builds a hero who is present, standing and armed, with 100 of 100 hit points and weapon level 1,
// so the cases differ only in place, weapon worth and speed.
SeenHero Hero(float x, float y, float worth, float speed) {
    SeenHero hero;
    hero.present = hero.standing = hero.armed = true;
    hero.x = x;
    hero.y = y;
    hero.speed = speed;
    hero.hitPoints = hero.maxHitPoints = 100;
    hero.weaponLevel = 1;
    hero.weaponWorth = worth;
    return hero;
}

// The handle's second field is always 1, so cases tell items apart by slot alone; `ageing` false
// is paired with framesLeft 0 for an item lying alone that never breaks.
SeenWeaponItem Item(unsigned slot, float x, float y, float worth, std::uint32_t framesLeft,
                    bool ageing = true) {
    SeenWeaponItem item;
    item.handle = Handle<WeaponItem>{slot, 1};
    item.x = x;
    item.y = y;
    item.worth = worth;
    item.framesLeft = framesLeft;
    item.ageing = ageing;
    return item;
}

// tavin's ladle is worth 1.0 at (500, 600); viruz's whisk 0.25 at (300, 300).
Sight Field(std::vector<SeenWeaponItem> items) {
    // tavin is given speed 3.2 and viruz speed 0, each with the weapon worth noted above.
    Sight sight;
    sight.tavin = Hero(500, 600, 1.0f, 3.2f);
    sight.viruz = Hero(300, 300, 0.25f, 0.0f);
    sight.weapons = std::move(items);
    return sight;
}

TEST(WeaponSwap, WhoGoesForWhichItem) {
    struct Case {
        const char* what;
        std::vector<SeenWeaponItem> items;
        int hero;
        unsigned slot;
    };
    // Each case expects the hero PlanWeaponSwap picks; hero 0 means no trade, and then the slot is
    // not checked.
    const Case cases[] = {
        {"a better weapon: viruz, whose weapon is the weaker", {Item(3, 700, 300, 0.6f, 500)}, kViruz, 3},
        {"barely better: not worth the trouble", {Item(3, 700, 300, 0.3f, 500)}, 0, 0},
        {"about to break before viruz gets there", {Item(3, 700, 300, 0.6f, 90)}, 0, 0},
        {"lying alone it never breaks", {Item(3, 700, 300, 0.6f, 0, false)}, kViruz, 3},
        {"the best of two", {Item(3, 700, 300, 0.4f, 500), Item(4, 200, 200, 0.9f, 500)}, kViruz, 4},
        {"much better than both: the weaker hand gains more", {Item(5, 560, 560, 2.0f, 500)}, kViruz, 5},
        {"better than tavin's, and only he is near enough in time",
         {Item(5, 560, 560, 1.5f, 140)},
         kTavin,
         5},
    };
    // A fresh WeaponSwap per case, so no plan carries over from the case before.
    for (const Case& c : cases) {
        const Sight sight = Field(c.items);
        WeaponSwap swap;
        PlanWeaponSwap(sight, swap);
        EXPECT_EQ(swap.hero, c.hero) << c.what;
        if (c.hero != 0) {
            EXPECT_EQ(swap.item.slot, c.slot) << c.what;
        }
    }
}

TEST(WeaponSwap, TheThrowWaitsUntilTheHeroIsNearAndTheTradeIsKeptOnceThrown) {
    // One WeaponSwap is reused across these calls, so each PlanWeaponSwap sees the trade planned
    // before it.
    Sight sight = Field({Item(3, 700, 300, 0.6f, 500)});
    WeaponSwap swap;
    PlanWeaponSwap(sight, swap);
    ASSERT_EQ(swap.hero, kViruz);
    // viruz at (300, 300) and the item at (700, 300) are 400 pixels apart.
    EXPECT_FALSE(SwapThrows(sight, swap, kViruz));  // 400 pixels off
    EXPECT_FALSE(SwapThrows(sight, swap, kTavin));
    // At x 620 viruz is 80 pixels from the item, near enough for the throw.
    sight.viruz.x = 620;
    EXPECT_TRUE(SwapThrows(sight, swap, kViruz));
    // Thrown: the hand is empty, and the trade goes on even with little time left.
    sight.viruz.armed = false;
    // 30 frames is fewer than the 90 that stopped a new trade above; with the hand empty the plan
    // still keeps viruz.
    sight.weapons[0].framesLeft = 30;
    PlanWeaponSwap(sight, swap);
    EXPECT_EQ(swap.hero, kViruz);
    EXPECT_FALSE(SwapThrows(sight, swap, kViruz));
    // Taken (or broken): the trade is over.
    sight.viruz.armed = true;
    sight.viruz.weaponWorth = 0.6f;
    // No item is left and viruz holds a weapon of worth 0.6, so PlanWeaponSwap ends the trade.
    sight.weapons.clear();
    PlanWeaponSwap(sight, swap);
    EXPECT_EQ(swap.hero, 0);
}

TEST(WeaponSwap, AHeroDownGivesUp) {
    Sight sight = Field({Item(3, 700, 300, 0.6f, 500)});
    WeaponSwap swap;
    PlanWeaponSwap(sight, swap);
    ASSERT_EQ(swap.hero, kViruz);
    // A hero who is not standing drops the trade even though the item is still there.
    sight.viruz.standing = false;
    PlanWeaponSwap(sight, swap);
    EXPECT_EQ(swap.hero, 0);
}

}  // namespace
