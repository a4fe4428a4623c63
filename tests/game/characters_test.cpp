// The player characters: walking and flying, walls and the screen edge, love healing and
// revival, the weapon slot's give and throw, falls and experience.
#include "game/characters.h"

#include <cmath>
#include <string>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/effects.h"
#include "actors/units.h"
#include "game/character_parts.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "ground/collision_map.h"
#include "media/geometry.h"

namespace {

using namespace game_test;

// Fixture for the character tests: it enters a game with no stage file, so the field has no walls
// and no units, and it keeps the global input cleared on both sides of each test.
class CharactersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The tail effect data is written before EnterGame, which reads the game's data, so
        // viruz's steam has a graphic to use.
        WriteText("data/gameDetail/effectGraphic/viruzFlyingTail.txt", {"#DATA", "none", "0", "1"});
        // gInput is global, so it is cleared before the game starts; no direction or button left
        // over from another test acts on the first step.
        gInput = InputState{};
        EnterGame("noSuchStage");
    }
    void TearDown() override {
        gInput = InputState{};
        GameTest::TearDown();
    }
    // The unit that stands for tavin at this moment, reached through TavinCurrentUnit rather than
    // a fixed record.
    static Unit& Tavin() { return *TavinCurrentUnit(); }
    static Unit& Viruz() { return gGame.characters.viruz.body; }
    // Both characters at rest where they are put, the mouse on viruz.
    static void Put(float tx, float ty, float vx, float vy) {
        // Each character is placed through PlaceCharacter, so any state that placing sets is set
        // the same way as in play.
        Motion t;
        t.x = tx;
        t.y = ty;
        PlaceCharacter(kTavin, t);
        Motion v;
        v.x = vx;
        v.y = vy;
        PlaceCharacter(kViruz, v);
        // Viruz moves toward the mouse each step, so putting the mouse on it keeps it still until
        // a test moves the mouse.
        gInput.mouseX = static_cast<int>(vx);
        gInput.mouseY = static_cast<int>(vy);
    }
    // Only UpdateCharacters runs, not the whole game frame, so units, bullets and the clear rule
    // take no part.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) UpdateCharacters();
    }
};

// For each of the eight directions, one step with a direction moves tavin 3 pixels along it; a
// step with no direction leaves both the position and the heading alone.
TEST_F(CharactersTest, TavinWalksEightWaysAtItsSpeedAndKeepsItsFacingAtRest) {
    for (int way = 0; way < 8; ++way) {
        Put(512, 384, 100, 100);
        const float angle = way * kEighthTurn;
        gInput.hasDirection = 1;
        gInput.direction = angle;
        Steps(1);
        // For example, way 4 is half a turn, so cos is -1 and sin about 0: tavin ends at (509,
        // 384).
        EXPECT_NEAR(Tavin().motion.x, 512 + 3 * std::cos(angle), 1e-3) << way;
        EXPECT_NEAR(Tavin().motion.y, 384 + 3 * std::sin(angle), 1e-3) << way;
        gInput.hasDirection = 0;
        Steps(1);
        EXPECT_NEAR(Tavin().motion.x, 512 + 3 * std::cos(angle), 1e-3) << way;
        EXPECT_FLOAT_EQ(Tavin().motion.heading, angle) << way;
    }
}

// Cells are 8 pixels wide and stored column by column (cx * kMapRows + cy), so filling column 80
// puts a wall at x 640 in every row.
TEST_F(CharactersTest, WallsAndTheScreenEdgeHoldTavin) {
    for (int cy = 0; cy < kMapRows; ++cy) gCollisionMap.cells[80 * kMapRows + cy] = kWallCell;
    Put(512, 384, 100, 100);
    gInput.hasDirection = 1;
    gInput.direction = 0;  // right, into the wall at x 640
    float farthest = 0;
    // The whole game frame runs here, because the wall push-out happens outside UpdateCharacters;
    // farthest keeps the largest x reached.
    for (int frame = 0; frame < 200; ++frame) {
        MainGameUpdate();
        farthest = std::fmax(farthest, Tavin().motion.x);
    }
    // Tavin stops a little short of 640, held off the wall by its radius, but gets past 620.
    EXPECT_LT(farthest, 640.0f);
    EXPECT_GT(farthest, 620.0f);

    gInput.direction = 3 * kQuarterTurn;  // up, off the top of the screen
    // 300 frames at 3 pixels would carry tavin 900 pixels up from y 384; the screen hold keeps it
    // just below the top edge instead.
    for (int frame = 0; frame < 300; ++frame) MainGameUpdate();
    EXPECT_GT(Tavin().motion.y, 0.0f);
    EXPECT_LT(Tavin().motion.y, 40.0f);
}

// Viruz covers 0.24 of the distance to the mouse each step: with the mouse 400 pixels to the right
// it moves 96 pixels, from x 200 to 296.
TEST_F(CharactersTest, ViruzFollowsTheMouseAndTrailsSteamWhenFast) {
    Put(100, 100, 200, 200);
    // With the mouse on viruz nothing moves, so no steam appears.
    Steps(3);
    EXPECT_TRUE(gActors.effects.Empty());
    gInput.mouseX = 600;
    Steps(1);
    EXPECT_NEAR(Viruz().motion.x, 200 + 400 * 0.24f, 1e-3);
    EXPECT_TRUE(gActors.effects.Empty());  // the tail follows the move, a frame later
    Steps(1);
    ASSERT_FALSE(gActors.effects.Empty());
    EXPECT_FLOAT_EQ(gActors.effects.At(0).motion.x, 200.0f);  // where viruz was before the move
    // The mouse moved straight right, so viruz now faces heading 0.
    EXPECT_NEAR(Viruz().motion.heading, 0.0f, 1e-4);
}

// At 40 pixels apart one charge lasts 18 frames and heals each character 1 hit point a frame, so
// tavin reads 50 + 17 = 67 one step before the charge runs out; at 100 pixels a charge takes 180
// frames and heals nothing.
TEST_F(CharactersTest, LoveHealsByDistanceAndIsNotSpentOnTheUnhurt) {
    struct Case {
        float distance;
        int framesPerCharge;
        int healPerFrame;  // each character
    } cases[] = {{40, 18, 1}, {100, 180, 0}};
    for (const Case& c : cases) {
        Put(300, 300, 300 + c.distance, 300);
        Tavin().hitPoints = 50;
        Viruz().hitPoints = 40;
        // One charge with no progress: the step that completes the charge leaves 0.
        gGame.characters.loveCharges = 1;
        gGame.characters.loveProgress = 0;
        Steps(c.framesPerCharge - 1);
        EXPECT_EQ(gGame.characters.loveCharges, 1) << c.distance;
        EXPECT_EQ(Tavin().hitPoints, 50 + (c.framesPerCharge - 1) * c.healPerFrame) << c.distance;
        Steps(1);
        EXPECT_EQ(gGame.characters.loveCharges, 0) << c.distance;
    }
    // With both characters at full health, 100 steps spend nothing and the progress does not move.
    Put(300, 300, 340, 300);
    Tavin().hitPoints = Tavin().maxHitPoints;
    Viruz().hitPoints = Viruz().maxHitPoints;
    gGame.characters.loveCharges = 1;
    Steps(100);
    EXPECT_EQ(gGame.characters.loveCharges, 1);
    EXPECT_EQ(gGame.characters.loveProgress, 0);
}

// With no charges viruz comes back after 1200 frames; with 1000 charges it comes back after 600
// frames, having used 199 of them.
TEST_F(CharactersTest, ViruzRevivesBesideTavinSoonerWithLove) {
    struct Case {
        int charges;
        int frames;
        int chargesLeft;
    } cases[] = {{0, 1200, 0}, {1000, 600, 801}};
    for (const Case& c : cases) {
        // Viruz falls far from tavin, so coming back at tavin's x shows that revival moves it.
        Put(400, 500, 600, 300);
        ApplyDamage(100000, Viruz(), 0);
        ASSERT_TRUE(gGame.characters.viruz.down);
        gGame.characters.loveCharges = c.charges;
        gGame.characters.loveProgress = 0;
        Steps(c.frames - 1);
        EXPECT_TRUE(gGame.characters.viruz.down) << c.charges;
        Steps(1);
        EXPECT_FALSE(gGame.characters.viruz.down) << c.charges;
        EXPECT_EQ(gGame.characters.loveCharges, c.chargesLeft);
        EXPECT_EQ(Viruz().hitPoints, Viruz().maxHitPoints);
        EXPECT_FLOAT_EQ(Viruz().motion.x, Tavin().motion.x);
        int mx = 0, my = 0;
        // Revival also moves the mouse onto tavin at (400, 500).
        KitMousePosition(&mx, &my);
        EXPECT_EQ(mx, 400);
        EXPECT_EQ(my, 500);
        // Back beside tavin it leaves no steam where it fell.
        gInput.mouseX = 400;
        gInput.mouseY = 500;
        gActors.effects.Clear();
        Steps(2);
        EXPECT_TRUE(gActors.effects.Empty()) << c.charges;
    }
}

// A point 5 pixels from both is inside both radii and viruz is returned; a point at x 290 is
// inside only tavin's 12-pixel radius; a far point finds nobody.
TEST_F(CharactersTest, ABulletFindsViruzFirstThenTavinButNeverTheFallen) {
    Put(300, 300, 310, 300);  // radii 12 and 10: both touch a point between them
    EXPECT_EQ(CharacterHitBy(305, 300, 1), &Viruz());
    EXPECT_EQ(CharacterHitBy(290, 300, 1), TavinCurrentUnit());
    EXPECT_EQ(CharacterHitBy(600, 600, 1), nullptr);
    // Once tavin falls, neither character can be hit, not even viruz at a point inside its radius.
    ApplyDamage(100000, *TavinCurrentUnit(), 0);  // viruz falls with tavin
    EXPECT_EQ(CharacterHitBy(305, 300, 1), nullptr);
}

// The lambda counts rect draws from one DrawCharacters; at full health viruz draws no bar.
TEST_F(CharactersTest, ViruzShowsItsBarOnlyWhenHurt) {
    auto rects = [] {
        KitClearRecordedDraws();
        DrawCharacters();
        int count = 0;
        for (const KitDrawCall& call : KitRecordedDraws()) count += call.op == "rect";
        return count;
    };
    EXPECT_EQ(rects(), 0);
    Viruz().hitPoints -= 1;
    EXPECT_EQ(rects(), 2);  // the black bar and the red part over it
}

// A weapon given to tavin fills its slot, is turned to aim at enemies and gets tavin as its
// shooter; carriedWeapons counts it only after the next step.
TEST_F(CharactersTest, AGivenWeaponIsThrownAfterSixtyFramesOfHolding) {
    WeaponInstance weapon;
    weapon.inUse = true;
    weapon.targetSide = kAimAtCharacters;
    ASSERT_TRUE(GiveWeapon(kTavin, weapon));
    EXPECT_FALSE(GiveWeapon(kTavin, weapon));  // the slot is full
    const WeaponInstance& held = gGame.characters.tavin.slot.weapon;
    EXPECT_EQ(held.shooter, kTavin);
    EXPECT_EQ(held.targetSide, kAimAtEnemies);
    EXPECT_EQ(gGame.characters.carriedWeapons, 0);
    Steps(1);
    EXPECT_EQ(gGame.characters.carriedWeapons, 1);

    // Holding B for 30 frames and letting go resets throwHold to 0, so the next throw needs a
    // fresh 60 frames.
    gInput.actionB = 1;
    Steps(30);
    gInput.actionB = -1;  // let go: the count starts again
    Steps(1);
    EXPECT_EQ(gGame.characters.tavin.throwHold, 0u);
    gInput.actionB = 1;
    // After 59 held frames the weapon is still in the slot; the 60th frame throws it.
    Steps(59);
    EXPECT_TRUE(held.inUse);
    Steps(1);
    EXPECT_FALSE(held.inUse);
    EXPECT_EQ(held.level, 1);
    // With B still held and the slot empty, throwHold stays at 0.
    Steps(10);  // an empty slot keeps the count where it is
    EXPECT_EQ(gGame.characters.tavin.throwHold, 0u);
}

// With base 0 and step 3, level 1 needs 3 and level 2 needs 6; forcing experienceNeeded to 0 makes
// one point of experience raise the level at once.
TEST_F(CharactersTest, AWeaponThatNeedsNothingLevelsAtEveryPointUpToTheCap) {
    WeaponType type;
    type.inUse = true;
    type.experienceBase = 0;
    type.experienceStep = 3;
    WeaponInstance weapon;
    weapon.inUse = true;
    weapon.type = &type;
    ASSERT_TRUE(GiveWeapon(kTavin, weapon));
    WeaponSlot& slot = gGame.characters.tavin.slot;
    SetWeaponLevel(slot.weapon, 1);  // needs 3
    slot.weapon.experienceNeeded = 0;
    character_parts::AddWeaponExperience(slot, Tavin());
    EXPECT_EQ(slot.weapon.level, 2);
    EXPECT_EQ(slot.weapon.experienceNeeded, 6);

    // A base of -100 with step 0 gives a need below zero at every level, so each point would raise
    // the level, yet three points from one below the cap stop at kWeaponLevelCap.
    type.experienceBase = -100;
    type.experienceStep = 0;
    SetWeaponLevel(slot.weapon, kWeaponLevelCap - 1);
    for (int i = 0; i < 3; ++i) character_parts::AddWeaponExperience(slot, Tavin());
    EXPECT_EQ(slot.weapon.level, kWeaponLevelCap);
}

// A defeat worth 25 lifts a standing tavin past level 1, while viruz, once down, gains no level
// even from a defeat worth 1000.
TEST_F(CharactersTest, AKillCreditsTheStandingShooterAndViruzFallsOffScreen) {
    OnCharacterDefeat(kTavin, 25);
    EXPECT_GT(Tavin().level, 1);
    const int viruzLevel = Viruz().level;
    ApplyDamage(100000, Viruz(), 0);
    OnCharacterDefeat(kViruz, 1000);
    EXPECT_EQ(Viruz().level, viruzLevel);  // down: no credit

    // 1200 steps with no love charges is the revival time shown above, so viruz stands again.
    Steps(1200);  // back again
    ASSERT_FALSE(gGame.characters.viruz.down);
    // The mouse far to the left pulls viruz off screen, where it loses hit points and passes x
    // -42.
    gInput.mouseX = -2000;
    gInput.mouseY = 300;
    const int before = Viruz().hitPoints;
    Steps(30);
    EXPECT_LT(Viruz().hitPoints, before);
    EXPECT_LT(Viruz().motion.x, -42.0f);
}

}  // namespace
