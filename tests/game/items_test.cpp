// Items: food drawn in and eaten for love charges (and viruz's healing when alone), drifting
// food in a flowing stage, weapon items taken by an empty hand, creeping when alone and
// breaking while other weapons are in play.
#include "game/items.h"

#include <cmath>
#include <string>

#include "game/characters.h"
#include "game/game.h"
#include "game/game_fixture.h"

namespace {

using namespace game_test;

// Enter clears the input after entering, and TearDown clears it again, so no mouse position or
// button set by one test carries into the next.
class ItemsTest : public GameTest {
protected:
    void Enter(const std::vector<std::vector<std::string>>& blocks) {
        WriteStage("items", blocks);
        EnterGame("items");
        gInput = InputState{};
    }
    void TearDown() override {
        gInput = InputState{};
        GameTest::TearDown();
    }
    // For viruz the mouse is also moved to the spot where it is placed, so the input stays in step
    // with the placement.
    static void Put(int character, float x, float y) {
        Motion m;
        m.x = x;
        m.y = y;
        PlaceCharacter(character, m);
        if (character == kViruz) {
            gInput.mouseX = static_cast<int>(x);
            gInput.mouseY = static_cast<int>(y);
        }
    }
    static Motion At(float x, float y) {
        Motion m;
        m.x = x;
        m.y = y;
        return m;
    }
    // The items' step and the characters' step, as a frame runs them.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            StepItems();
            UpdateCharacters();
        }
    }
    // A default weapon marked in use, ready for GiveWeapon or DropWeaponItemAt.
    static WeaponInstance AWeapon() {
        WeaponInstance w;
        w.inUse = true;
        return w;
    }
};

TEST_F(ItemsTest, FoodNearACharacterIsDrawnInAndEatenForItsKindsCharges) {
    Enter({});
    Put(kTavin, 300, 300);
    Put(kViruz, 900, 100);
    struct Case {
        int kind;
        float distance;
        int charges;
    } cases[] = {{0, 60, 1}, {1, 60, 5}, {2, 64, 10}, {3, 30, 60}, {9, 60, 0}, {-1, 60, 0}, {2, 70, 0}};
    for (const Case& c : cases) {
        const int before = gGame.characters.loveCharges;
        DropFoodItem(c.kind, At(300 + c.distance, 300));
        Frames(30);
        EXPECT_EQ(gGame.characters.loveCharges - before, c.charges) << c.kind << " at " << c.distance;
        Frames(1);
        // One frame later, eaten food and food of an unknown kind are gone, while food left out of
        // reach stays. For example, {2, 70, 0} has no charges and a kind from 0 to 3, so one item
        // stays.
        EXPECT_EQ(gGame.items.food.Size(), c.charges > 0 || c.kind > 3 || c.kind < 0 ? 0u : 1u);
        // The list is emptied so that each case starts without the previous case's food.
        gGame.items.food.Clear();
    }
    EXPECT_EQ(FoodValue(4), 0);
}

TEST_F(ItemsTest, AloneViruzHealsALittleWithEveryFood) {
    // The unit file is rewritten before entering, so the heal is worked out from this maximum.
    WriteUnit({"viruz", 0, 2000, 10, 0, 0});
    Enter({{"#OK_USE_PLAYER_VIRUZ"}});
    ASSERT_FALSE(gGame.characters.tavin.present);
    Put(kViruz, 400, 400);
    Unit& body = gGame.characters.viruz.body;
    body.hitPoints = 1000;
    DropFoodItem(1, At(420, 400));
    Frames(20);
    EXPECT_EQ(gGame.characters.loveCharges, 5);
    EXPECT_EQ(body.hitPoints, 1003);  // 0.15 % of 2000
}

TEST_F(ItemsTest, DriftingFoodIsLostOffTheScreen) {
    // Both characters stand far to the left, so the food only drifts. At 3 per step from x = 1000,
    // it passes 1021 within 8 frames, is lost two frames later, and gives no charges.
    Enter({{"#OK_FLOW_ITEMS", "X = 3", "Y = 0"}});
    Put(kTavin, 100, 700);
    Put(kViruz, 100, 650);
    DropFoodItem(0, At(1000, 200));
    Frames(8);
    EXPECT_EQ(gGame.items.food.Size(), 1u);
    EXPECT_GT(gGame.items.food.At(0).motion.x, 1021.0f);
    Frames(2);
    EXPECT_TRUE(gGame.items.food.Empty());
    EXPECT_EQ(gGame.characters.loveCharges, 0);
}

TEST_F(ItemsTest, ALoneWeaponItemCreepsToAHandThatTakesIt) {
    Enter({});
    Put(kTavin, 300, 300);
    Put(kViruz, 900, 700);
    DropWeaponItemAt(At(400, 300), AWeapon());
    Frames(2);  // turned toward tavin, then moving
    const WeaponItem& item = gGame.items.weapons.At(0);
    // The item is at x = 400 and tavin at x = 300 on the same line, so it turns toward negative x.
    // At speed 0.5 its x then drops by 0.5 each frame.
    EXPECT_NEAR(item.motion.heading, kHalfTurn, 1e-4f);
    EXPECT_NEAR(item.motion.speed, 0.5f, 1e-6f);
    const float x = item.motion.x;
    Frames(1);
    EXPECT_NEAR(item.motion.x, x - 0.5f, 1e-3f);
    Frames(700);  // never breaks while it is the only weapon in play
    // Tavin's empty hand takes the item, and tavin becomes the weapon's shooter.
    EXPECT_TRUE(gGame.items.weapons.Empty());
    EXPECT_TRUE(gGame.characters.tavin.slot.weapon.inUse);
    EXPECT_EQ(gGame.characters.tavin.slot.weapon.shooter, kTavin);
}

TEST_F(ItemsTest, AFullHandPassesOverAndItemsBreakWhileOtherWeaponsAreInPlay) {
    Enter({});
    Put(kTavin, 300, 300);
    Put(kViruz, 900, 700);
    // Tavin's hand is full before the drop, so the item lying 5 away is never taken.
    ASSERT_TRUE(GiveWeapon(kTavin, AWeapon()));
    UpdateCharacters();  // the characters count the weapons they carry
    DropWeaponItemAt(At(305, 300), AWeapon());
    Frames(599);
    ASSERT_EQ(gGame.items.weapons.Size(), 1u);  // under tavin's feet, not taken
    // The 600th frame marks the item dead, because tavin's weapon is also in play, and the next
    // frame removes it.
    Frames(1);
    EXPECT_TRUE(gGame.items.weapons.At(0).dead);
    Frames(1);
    EXPECT_TRUE(gGame.items.weapons.Empty());
}

}  // namespace

namespace {

TEST_F(ItemsTest, AThrownWeaponLiesBehindTheThrowerAndDoesNotComeBack) {
    Enter({});
    Put(kTavin, 500, 400);
    Put(kViruz, 900, 700);
    ASSERT_TRUE(GiveWeapon(kTavin, AWeapon()));
    ASSERT_TRUE(GiveWeapon(kViruz, AWeapon()));
    gGame.characters.tavin.slot.weapon.level = 3;
    // Action B is held for 60 frames, during which tavin throws the level-3 weapon. It lies on the
    // field with its level kept, more than 50 from the throw point, and tavin's now empty hand
    // does not take it back within 200 frames.
    gInput.actionB = 1;
    Frames(60);
    gInput.actionB = -1;
    ASSERT_EQ(gGame.items.weapons.Size(), 1u);
    EXPECT_FALSE(gGame.characters.tavin.slot.weapon.inUse);
    Frames(200);
    ASSERT_EQ(gGame.items.weapons.Size(), 1u);
    const WeaponItem& item = gGame.items.weapons.At(0);
    EXPECT_EQ(item.weapon.level, 3);
    EXPECT_GT(std::hypot(item.motion.x - 500, item.motion.y - 400), 50.0f);
    EXPECT_FALSE(gGame.characters.tavin.slot.weapon.inUse);
}

}  // namespace
