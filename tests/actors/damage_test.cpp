// Damage, death and rewards: what is taken, who is told, the order of a kill's consequences,
// food and weapon drops with their random draws, and levelling (with its hostile-file limits).
#include "actors/damage.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors_fixture.h"

namespace {

using namespace actors_test;

class DamageTest : public ActorsTest {
protected:
    UnitType enemy_ = MadeType("ant", 1, 10);
    UnitType player_ = MadeType("tavin", 0, 10);

    Unit& Spawn(const UnitType& type, int level = 1) {
        return *gActors.units.Get(SpawnUnit(type, At(300, 200), level));
    }
};

TEST_F(DamageTest, DamageTakesAtLeastOneAndKillsAtZero) {
    struct Case {
        int damage, defence, hp;
        int left;
        bool killed;
    } cases[] = {
        {10, 3, 20, 13, false},
        {3, 3, 20, 19, false},  // not above the defence: exactly 1
        {1, 50, 20, 19, false},
        {7, 2, 5, 0, true},  // exactly to 0 kills
        {INT_MIN, INT_MAX, 5, 4, false},
        {INT_MAX, INT_MIN, 5, INT_MIN, true},  // saturates rather than wrapping
    };
    for (const Case& c : cases) {
        Unit& u = Spawn(enemy_);
        u.defence = c.defence;
        u.hitPoints = c.hp;
        ApplyDamage(c.damage, u, 0);
        EXPECT_EQ(u.hitPoints, c.left) << c.damage << " vs " << c.defence;
        EXPECT_EQ(u.dead, c.killed) << c.damage << " vs " << c.defence;
        EXPECT_TRUE(u.hitThisFrame);
    }
}

TEST_F(DamageTest, ACharacterHurtIsToldToTheGameAndItsFallIsOnlyDust) {
    Unit& tavin = Spawn(player_);
    Unit viruz;
    BuildUnit(viruz, player_, At(50, 50), 1);
    gFake.tavin = &tavin;
    gFake.viruz = &viruz;
    ApplyDamage(3, tavin, 0);
    ApplyDamage(3, viruz, 1);
    tavin.hitPoints = 1;
    ApplyDamage(3, tavin, 1);
    EXPECT_EQ(gFake.log, (std::vector<std::string>{"hurt 2", "hurt 1", "hurt 2"}));
    EXPECT_FALSE(tavin.dead);  // what its fall means is the game's to decide
    EXPECT_EQ(gActors.dust.blasts.size(), 1u);
    EXPECT_TRUE(gActors.effects.Empty());
}

TEST_F(DamageTest, AKillShowsItsDeathPaysCountsAndCreditsInThatOrder) {
    EffectType death;
    death.inUse = true;
    enemy_.deathEffect = &death;
    enemy_.scoreValue = 10;
    enemy_.foodKind = 2;
    enemy_.foodCount = 2;
    enemy_.dropsWeapon = true;
    enemy_.weaponDropChance = 1.0f;
    enemy_.weaponTemplate.inUse = true;
    enemy_.baseExperienceNeeded = 40;
    enemy_.experienceStep = 10;
    Unit& u = Spawn(enemy_, 3);
    u.hitPoints = 1;
    ApplyDamage(5, u, 2);
    EXPECT_EQ(gFake.log, (std::vector<std::string>{"score 12 at 300,200 effects 1", "food 2", "food 2",
                                                   "weapon level 3", "defeat", "credit 2 60"}));
    EXPECT_TRUE(u.dead);
    EXPECT_EQ(gActors.dust.blasts.size(), 1u);
    ASSERT_EQ(gFake.weaponItems.size(), 1u);
    EXPECT_FLOAT_EQ(gFake.weaponItems[0].x, 300.0f);
    EXPECT_FLOAT_EQ(gFake.weaponItems[0].speed, 0.0f);

    // An enemy's bullet credits nobody; everything else still happens.
    gFake.log.clear();
    Unit& v = Spawn(enemy_);
    ApplyDamage(1000, v, 0);
    ASSERT_EQ(gFake.log.size(), 5u);
    EXPECT_EQ(gFake.log.back(), "defeat");
}

TEST_F(DamageTest, FoodDropsAtRestAloneOrFliesOffInRandomDirections) {
    struct Case {
        int count;
        std::size_t dropped;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}, {-4, 0}, {INT_MAX, kFoodDropCap}};
    for (const Case& c : cases) {
        gFake.foods.clear();
        enemy_.foodCount = c.count;
        Unit& u = Spawn(enemy_);
        u.motion.vx = 2.0f;
        KitSeedRandom(21);
        const float a = KitRandom(628318) * 0.00001f;
        const float s = KitRandom(3200000) * 0.00001f;
        KitSeedRandom(21);
        GiveRewards(u);
        ASSERT_EQ(gFake.foods.size(), c.dropped) << c.count;
        if (c.count == 1) {
            EXPECT_FLOAT_EQ(gFake.foods[0].vx, 0.0f);
            EXPECT_FLOAT_EQ(gFake.foods[0].vy, 0.0f);
        }
        if (c.count == 2) {
            EXPECT_FLOAT_EQ(gFake.foods[0].vx, std::cos(a) * s);
            EXPECT_FLOAT_EQ(gFake.foods[0].vy, std::sin(a) * s);
            EXPECT_NE(gFake.foods[1].vx, gFake.foods[0].vx);
            EXPECT_FLOAT_EQ(gFake.foods[1].x, 300.0f);
        }
    }
}

TEST_F(DamageTest, AWeaponDropsByChanceAndAnUnarmedUnitLeavesNoEmptyItem) {
    enemy_.foodCount = 0;
    enemy_.dropsWeapon = true;
    enemy_.weaponTemplate.inUse = true;
    struct Case {
        float chance;
        bool armed;
        std::size_t items;
    } cases[] = {{1.0f, true, 20}, {0.0f, true, 0}, {1.0f, false, 0}};
    for (const Case& c : cases) {
        gFake.weaponItems.clear();
        enemy_.weaponDropChance = c.chance;
        enemy_.weaponTemplate.inUse = c.armed;
        for (int i = 0; i < 20; ++i) GiveRewards(Spawn(enemy_));
        EXPECT_EQ(gFake.weaponItems.size(), c.items) << c.chance << " " << c.armed;
    }
    // The roll is made either way, so the draws after it keep their order.
    KitSeedRandom(4);
    KitRandom(100000);
    const int next = KitRandom(1000);
    KitSeedRandom(4);
    GiveRewards(Spawn(enemy_));
    EXPECT_EQ(KitRandom(1000), next);
}

TEST_F(DamageTest, ExperienceRaisesTheLevelAsOftenAsItReaches) {
    gActors.effectTypes[0].inUse = true;
    SetName(gActors.effectTypes[0].name, "playerLevelUp");
    player_.baseExperienceNeeded = 50;
    player_.experienceStep = 10;
    player_.hitPointsPerLevel = 4;
    player_.defencePerLevel = 1;
    Unit& p = Spawn(player_);
    p.hitPoints = 3;
    GainExperience(120, p);  // 50 and 60: two levels, 10 left over
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.experience, 10);
    EXPECT_EQ(p.experienceNeeded, 70);
    EXPECT_EQ(p.maxHitPoints, 18);
    EXPECT_EQ(p.defence, 2);
    EXPECT_EQ(p.hitPoints, 3);  // the current hit points stay
    EXPECT_EQ(gActors.effects.Size(), 2u);
    EXPECT_EQ(gActors.dust.blasts.size(), 2u);
    // Climbing to a level needs what spawning at it needs.
    EXPECT_EQ(Spawn(player_, 3).experienceNeeded, p.experienceNeeded);

    enemy_.baseExperienceNeeded = 5;
    Unit& e = Spawn(enemy_);
    GainExperience(5, e);
    EXPECT_EQ(e.level, 2);
    EXPECT_EQ(gActors.effects.Size(), 2u);  // only the characters' side shows it
}

TEST_F(DamageTest, NothingNeededLevelsAtOnceAndEveryGainStopsAtTheCap) {
    struct Case {
        int base, step, amount;
        int level;
    } cases[] = {
        {0, 50, 0, 2},    // nothing needed for level 2: reached at the first gain, then 50
        {0, 50, 50, 3},   // 0, then 50
        {-5, 10, 0, 3},   // -5 needed: 5 left over, just what level 3 needs
        {0, 0, 100, kUnitLevelCap},  // nothing is ever needed: up to the cap at once
        {30, -20, 100, kUnitLevelCap},
        {1, 0, INT_MAX, kUnitLevelCap},
        {INT_MAX, INT_MAX, INT_MAX, 2},
    };
    for (const Case& c : cases) {
        enemy_.baseExperienceNeeded = c.base;
        enemy_.experienceStep = c.step;
        Unit& u = Spawn(enemy_);
        GainExperience(c.amount, u);
        EXPECT_EQ(u.level, c.level) << c.base << " " << c.step << " " << c.amount;
    }
    // A level table may hold any number: from the lowest a gain still makes at most the cap's
    // worth of levels instead of counting up through two billion.
    enemy_.baseExperienceNeeded = 0;
    enemy_.experienceStep = 0;
    Unit& low = Spawn(enemy_, INT_MIN);
    GainExperience(1, low);
    EXPECT_EQ(low.level, INT_MIN + kUnitLevelCap);
    // Experience saturates instead of wrapping to a negative count.
    enemy_.baseExperienceNeeded = INT_MAX;
    enemy_.experienceStep = 0;
    Unit& u = Spawn(enemy_);
    u.experience = INT_MAX - 1;
    GainExperience(10, u);
    EXPECT_EQ(u.level, 2);
    EXPECT_EQ(u.experience, 0);
}

}  // namespace
