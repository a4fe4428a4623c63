// Units: definition files (every section, defaults, broken and hostile files), spawning with
// level scaling, the unit step (velocity limit, entering, off-screen), pushing apart, dark-stage
// opacity, hit-point bars and the questions other actors ask of the live list.
#include "actors/units.h"

#include <climits>
#include <cmath>
#include <string>

#include "actors/actors.h"
#include "actors/unit_routines.h"
#include "actors_fixture.h"

namespace {

using namespace actors_test;

// Adds nothing to ActorsTest, so every case below starts from whatever that fixture prepares,
// including the fake characters in gFake.
class UnitsTest : public ActorsTest {};

// Every line of "#DATA" after the animation name, in order, with labels as modders write them.
const std::initializer_list<std::string> kAntFile = {
    "an ant for the tests",
    "#DATA",
    "antWalk",
    "SIDE = 1",
    "LEVEL = 7",
    "HP = 30",
    "DEFENCE = 2",
    "EXP = 40",
    "HP UP = 5",
    "DEFENCE UP = 1",
    "EXP UP = 10",
    "RADIUS = 12.5",
    "SPARE = 0.25",
    "SPEED = 1.5",
    "AI = 10",
    "ARMED = 1",
    "OFF SCREEN = 1",
    "pebbleGun",
    "SCORE = 20",
    "FOOD KIND = 2",
    "FOOD COUNT = 3",
    "#EXTRA_DATA_AI_ROUTINE_DATA",
    "BLOCK = 0",
    "I1 = 1",
    "I2 = 2",
    "I3 = 3",
    "F1 = 0.5",
    "F2 = 0.25",
    "F3 = 0.125",
    "10, 20, 1.5, 2.5",
    "#EXTRA_DATA_AI_ROUTINE_DATA",
    "BLOCK = 2",
    "I1 = 7",
    "I2 = 0",
    "I3 = 0",
    "F1 = 0",
    "F2 = 0",
    "F3 = 0",
    "5",
    "#EXTRA_DATA_EFFECT",
    "antAppear",
    "noSuchEffect",
    "#EXTRA_DATA_DUST",
    "DUST = 0.75",
    "#EXTRA_WEAPON_DROP_UNIT",
    "CHANCE = 0.5",
    "#OK_FLOATING_UNIT",
    // A later section for block 0 overwrites the first one (any selector but 1 and 2 is 0).
    "#EXTRA_DATA_AI_ROUTINE_DATA",
    "BLOCK = 9",
    "I1 = 11",
    "I2 = 12",
    "I3 = 13",
    "F1 = 1.5",
    "F2 = 2.5",
    "F3 = 3.5",
    "-4, 8.9, 0.5, 1",
};

TEST_F(UnitsTest, ADefinitionFileFillsEveryField) {
    // The effect type is registered by name before loading so that the file's first effect line,
    // "antAppear", resolves to this slot as the appear effect. The second line, "noSuchEffect",
    // matches no type and leaves deathEffect null.
    gActors.effectTypes[0].inUse = true;
    SetName(gActors.effectTypes[0].name, "antAppear");
    WriteDefinition(UnitPath("ant"), kAntFile);
    // Slot 3 rather than 0 shows that FindUnitType finds a loaded record wherever it sits in the
    // global table, as the last check confirms.
    UnitType& t = gActors.unitTypes[3];
    ASSERT_EQ(LoadUnitType(t, "ant"), 0);
    EXPECT_TRUE(t.inUse);
    EXPECT_STREQ(t.name.text, "ant");
    EXPECT_EQ(t.side, 1);
    EXPECT_EQ(t.spareLevel, 7);
    EXPECT_EQ(t.baseHitPoints, 30);
    EXPECT_EQ(t.baseDefence, 2);
    EXPECT_EQ(t.baseExperienceNeeded, 40);
    EXPECT_EQ(t.hitPointsPerLevel, 5);
    EXPECT_EQ(t.defencePerLevel, 1);
    EXPECT_EQ(t.experienceStep, 10);
    EXPECT_FLOAT_EQ(t.radius, 12.5f);
    EXPECT_FLOAT_EQ(t.spareValue, 0.25f);
    EXPECT_FLOAT_EQ(t.speed, 1.5f);
    // ChooseUnitRoutine(10) is the lookup the loader applies to "AI = 10". The next check makes
    // sure that code maps to a real routine, so this equality is not just two nulls.
    EXPECT_EQ(t.aiRoutine, ChooseUnitRoutine(10));
    EXPECT_NE(t.aiRoutine, nullptr);
    EXPECT_TRUE(t.armed);
    EXPECT_STREQ(t.weaponName.text, "pebbleGun");
    // No weapon of that name is loaded: the template stays unarmed (its routine then does nothing).
    EXPECT_EQ(t.weaponRoutine, &RunUnitWeapon);
    EXPECT_FALSE(t.weaponTemplate.inUse);
    // Before any weapon is attached, the template is level 1, aims at characters and has shooter
    // 0. That is what a unit's weapon starts from.
    EXPECT_EQ(t.weaponTemplate.level, 1);
    EXPECT_EQ(t.weaponTemplate.targetSide, kAimAtCharacters);
    EXPECT_EQ(t.weaponTemplate.shooter, 0);
    EXPECT_EQ(t.offScreenRoutine, &RemoveWhenOffScreen);
    EXPECT_EQ(t.scoreValue, 20);
    EXPECT_EQ(t.foodKind, 2);
    EXPECT_EQ(t.foodCount, 3);
    // Block 0 holds the third AI section's numbers. Its selector 9 counts as block 0 and it comes
    // after the BLOCK = 0 section, so 11, 13, 1.5 and 3.5 replace 1, 3, 0.5 and 0.125.
    EXPECT_EQ(t.aiData[0].i1, 11);
    EXPECT_EQ(t.aiData[0].i3, 13);
    EXPECT_FLOAT_EQ(t.aiData[0].f1, 1.5f);
    EXPECT_FLOAT_EQ(t.aiData[0].f3, 3.5f);
    EXPECT_FLOAT_EQ(t.aiData[0].point.x, -4.0f);
    EXPECT_FLOAT_EQ(t.aiData[0].point.y, 8.0f);  // x and y are whole numbers
    EXPECT_FLOAT_EQ(t.aiData[0].point.heading, 0.5f);
    EXPECT_FLOAT_EQ(t.aiData[0].point.speed, 1.0f);
    // No section selects block 1, so it keeps all zeros.
    EXPECT_EQ(t.aiData[1].i1, 0);
    EXPECT_EQ(t.aiData[2].i1, 7);
    EXPECT_FLOAT_EQ(t.aiData[2].point.x, 5.0f);
    EXPECT_FLOAT_EQ(t.aiData[2].point.y, 0.0f);  // missing values are 0
    EXPECT_EQ(t.appearEffect, &gActors.effectTypes[0]);
    EXPECT_EQ(t.deathEffect, nullptr);
    EXPECT_FLOAT_EQ(t.dustAmount, 0.75f);
    EXPECT_TRUE(t.dropsWeapon);
    EXPECT_FLOAT_EQ(t.weaponDropChance, 0.5f);
    EXPECT_TRUE(t.floating);
    EXPECT_EQ(FindUnitType("ant"), &t);
}

TEST_F(UnitsTest, OptionalSectionsKeepTheirDefaultsAndFlagsOtherThanOneAreOff) {
    // The lines follow kAntFile's order without labels. AI code 77 matches no routine. ARMED = 2
    // is not 1, so the type is unarmed. OFF SCREEN = 0 leaves no off-screen routine. The empty
    // line fills the weapon name's position.
    WriteDefinition(UnitPath("plain"), {"#DATA", "none", "1", "1",  "10", "0", "5", "0",  "0", "0",
                                        "8",     "0",    "1", "77", "2",  "0", "",  "10", "0", "1"});
    UnitType t;
    ASSERT_EQ(LoadUnitType(t, "plain"), 0);
    EXPECT_EQ(t.aiRoutine, nullptr);  // unknown code: moves only by pushes
    EXPECT_FALSE(t.armed);
    EXPECT_EQ(t.offScreenRoutine, nullptr);
    EXPECT_FALSE(t.floating);
    EXPECT_FALSE(t.dropsWeapon);
    // Without a #EXTRA_DATA_DUST section the dust amount keeps its default of 0.2, and without the
    // floating or weapon-drop sections both flags stay off.
    EXPECT_FLOAT_EQ(t.dustAmount, 0.2f);
    EXPECT_EQ(t.appearEffect, nullptr);
    // The animation named "none" is left unloaded.
    EXPECT_FALSE(t.animation.loaded);
}

TEST_F(UnitsTest, BrokenAndHostileFilesNeverLeaveAHalfLoadedType) {
    WriteDefinition(UnitPath("ant"), kAntFile);
    // The tag line carries a trailing space, so it is not read as "#DATA" and the file counts as
    // untagged.
    WriteDefinition(UnitPath("untagged"), {"#DATA ", "antWalk", "1"});
    WriteBytes(UnitPath("empty"), {});
    WriteDefinition(UnitPath("short"), {"#DATA", "antWalk", "SIDE = 1"});
    // Read in the same order as the plain file: side and hit points beyond int, radius 1e39 beyond
    // float, nan and inf for spare and speed, and a score of 2147483647.
    WriteDefinition(
        UnitPath("huge"),
        {"#DATA", "x", "99999999999", "1", "-99999999999", "0", "0", "0", "0", "0", "1e39", "nan", "inf",
         "5",     "1", "1",           "w", "2147483647",   "0", "-5"});
    UnitType t;
    // Loading the full ant first fills the record, so each failing load below must put back the
    // reset values: score 10 instead of 20, no name, not floating.
    ASSERT_EQ(LoadUnitType(t, "ant"), 0);
    // Failing names: a file that does not exist, a file without the tag, a zero-byte file, names
    // holding a slash or a backslash, and the empty name.
    for (const char* name : {"missing", "untagged", "empty", "../unit/ant", "a\\ant", ""}) {
        EXPECT_EQ(LoadUnitType(t, name), -1) << name;
        EXPECT_FALSE(t.inUse) << name;
        EXPECT_FALSE(t.name.set) << name;
        EXPECT_EQ(t.scoreValue, 10) << name;  // back to the reset values
        EXPECT_FALSE(t.floating) << name;
    }
    // A 200-character name is refused too.
    EXPECT_EQ(LoadUnitType(t, std::string(200, 'a').c_str()), -1);

    ASSERT_EQ(LoadUnitType(t, "short"), 0);  // what the lines lack reads as 0
    EXPECT_EQ(t.side, 1);
    EXPECT_EQ(t.baseHitPoints, 0);
    EXPECT_FLOAT_EQ(t.radius, 0.0f);
    // Overflowing integers clamp: side 99999999999 becomes INT_MAX and hit points -99999999999
    // become INT_MIN. The three float fields come out finite whatever the text.
    ASSERT_EQ(LoadUnitType(t, "huge"), 0);
    EXPECT_EQ(t.side, INT_MAX);
    EXPECT_EQ(t.baseHitPoints, INT_MIN);
    EXPECT_TRUE(std::isfinite(t.radius));
    EXPECT_TRUE(std::isfinite(t.spareValue));
    EXPECT_TRUE(std::isfinite(t.speed));
    // A spawn at a wild level saturates rather than overflowing.
    const Unit& u = *gActors.units.Get(SpawnUnit(t, At(100, 100), INT_MAX));
    // Hit points per level are 0 and the score is INT_MAX in the file, so at level INT_MAX the hit
    // points stay at INT_MIN and the score at INT_MAX.
    EXPECT_EQ(u.hitPoints, INT_MIN);
    EXPECT_EQ(u.scoreValue, INT_MAX);
}

TEST_F(UnitsTest, FindUnitTypeTakesTheFirstInUseRecordOfAll256) {
    // Slot 5 carries the name but is not in use, so the lookup skips it. Slot 200 is the first in
    // use and wins over slot 255, the table's last.
    gActors.unitTypes[5] = MadeType("bee", 1, 8);
    gActors.unitTypes[5].inUse = false;
    gActors.unitTypes[200] = MadeType("bee", 1, 9);
    gActors.unitTypes[255] = MadeType("bee", 1, 10);
    EXPECT_EQ(FindUnitType("bee"), &gActors.unitTypes[200]);
    // Names compare case-sensitively.
    EXPECT_EQ(FindUnitType("Bee"), nullptr);
    // The reset empties every slot, so the name is no longer found.
    ResetUnitTable();
    EXPECT_EQ(FindUnitType("bee"), nullptr);
}

TEST_F(UnitsTest, SpawnScalesByLevel) {
    struct Case {
        int level, score;
        int hp, defence, needed, scoreValue;
    } cases[] = {
        {1, 20, 30, 2, 40, 20},  // level 1: the base values
        {3, 10, 40, 4, 60, 12},  // 10 + 2 x (10 / 10)
        {3, 5, 40, 4, 60, 5},    // 5 / 10 is 0
        {0, 10, 25, 1, 30, 9},   // below 1 counts down
    };
    // Scaling adds (level - 1) steps to each base. Level 3 gives hit points 30 + 2 × 5 = 40,
    // defence 2 + 2 × 1 = 4 and experience needed 40 + 2 × 10 = 60, while level 0 takes one step
    // off each, giving 25, 1 and 30. The score grows by (level - 1) × (score / 10) in integer
    // division.
    for (const Case& c : cases) {
        UnitType type = MadeType("ant", 1, 10, 1.75f);
        type.baseHitPoints = 30;
        type.hitPointsPerLevel = 5;
        type.baseDefence = 2;
        type.defencePerLevel = 1;
        type.baseExperienceNeeded = 40;
        type.experienceStep = 10;
        type.scoreValue = c.score;
        Motion m = At(100, 200, 1.0f);
        m.speed = 9.0f;
        const UnitHandle h = SpawnUnit(type, m, c.level);
        const Unit& u = *gActors.units.Get(h);
        EXPECT_EQ(u.level, c.level);
        EXPECT_EQ(u.hitPoints, c.hp) << c.level;
        EXPECT_EQ(u.maxHitPoints, c.hp);
        EXPECT_EQ(u.defence, c.defence);
        EXPECT_EQ(u.experience, 0);
        EXPECT_EQ(u.experienceNeeded, c.needed);
        EXPECT_EQ(u.scoreValue, c.scoreValue) << c.level << " " << c.score;
        EXPECT_FLOAT_EQ(u.motion.speed, 1.75f);  // the caller's speed is replaced
        EXPECT_FLOAT_EQ(u.motion.heading, 1.0f);
        EXPECT_TRUE(u.alive && u.entering && !u.dead);
        EXPECT_EQ(u.opacity, 255);
        // The unit points at the loop-local type's animation. The reset at the end of each pass
        // removes the unit before that type goes out of scope.
        EXPECT_EQ(u.animation.animation, &type.animation);
        ResetUnitTable();
    }
}

TEST_F(UnitsTest, SpawnShowsTheAppearEffectWhereTheUnitIs) {
    UnitType type = MadeType("ant", 1, 10);
    EffectType appear;
    appear.inUse = true;
    type.appearEffect = &appear;
    SpawnUnit(type, At(300, 250), 1);
    ASSERT_EQ(gActors.effects.Size(), 1u);
    EXPECT_FLOAT_EQ(gActors.effects.At(0).motion.x, 300.0f);
    EXPECT_FLOAT_EQ(gActors.effects.At(0).motion.y, 250.0f);
    EXPECT_EQ(gActors.effects.At(0).type, &appear);
    // The list is cleared because its one effect points at the local appear type.
    gActors.effects.Clear();
}

TEST_F(UnitsTest, VelocityIsLimitedAppliedAndHalved) {
    struct Case {
        float v, moved;
    } cases[] = {{5.0f, 3.9f},   {4.0f, 4.0f},   {-5.0f, -3.9f},
                 {-4.0f, -4.0f}, {3.95f, 3.95f}, {-100.0f, -3.9f}};
    const UnitType type = MadeType("crate", 16, 10);
    // A component of 5 or -100 is cut to ±3.9, while 4 and 3.95 pass unchanged. The unit moves by
    // the result and the velocity is halved, so vx 5 moves 3.9 and ends at 1.95.
    for (const Case& c : cases) {
        Motion m = At(500, 400);
        m.vx = c.v;
        m.vy = c.v;
        Unit& u = *gActors.units.Get(SpawnUnit(type, m, 1));
        UpdateUnits();
        EXPECT_FLOAT_EQ(u.motion.x, 500.0f + c.moved) << c.v;
        EXPECT_FLOAT_EQ(u.motion.y, 400.0f + c.moved) << c.v;
        EXPECT_FLOAT_EQ(u.motion.vx, c.moved * 0.5f) << c.v;
        // Every pass spawns at the same point, so the previous unit must go first or the two would
        // push each other.
        ResetUnitTable();
    }
}

TEST_F(UnitsTest, AUnitThatNeverComesOnTheScreenIsDroppedAfter1200FramesUnlessItIsOnThePlayersSide) {
    const UnitType enemy = MadeType("ant", 1, 10);
    const UnitType object = MadeType("crate", 16, 10);
    const UnitType player = MadeType("tavin", 0, 10);
    // The enemy sits left of the screen and the object far below it, so neither ever enters.
    const UnitHandle e = SpawnUnit(enemy, At(-500, 300), 1);
    const UnitHandle o = SpawnUnit(object, At(300, 2000), 1);
    const UnitHandle p = SpawnUnit(player, At(-500, 300), 1);
    // This runs 1199 updates: the enemy's outside count reaches 1199 and it lives. The next
    // update, the 1200th, marks it and the object dead.
    for (int frame = 1; frame < 1200; ++frame) UpdateUnits();
    EXPECT_FALSE(gActors.units.Get(e)->dead);
    EXPECT_EQ(gActors.units.Get(e)->framesOutside, 1199u);
    UpdateUnits();
    EXPECT_TRUE(gActors.units.Get(e)->dead);
    EXPECT_TRUE(gActors.units.Get(o)->dead);
    UpdateUnits();
    EXPECT_EQ(gActors.units.Get(e), nullptr);  // dropped at the next update
    EXPECT_EQ(gActors.units.Get(o), nullptr);
    // Two hundred more updates leave the player-side unit listed and still entering, well past the
    // limit.
    for (int frame = 0; frame < 200; ++frame) UpdateUnits();
    ASSERT_NE(gActors.units.Get(p), nullptr);
    EXPECT_TRUE(gActors.units.Get(p)->entering);
}

TEST_F(UnitsTest, TheOffScreenRoutineDropsAUnitOnceItHasEnteredAndLeftBeyondItsRadius) {
    UnitType type = MadeType("ant", 1, 10);
    type.offScreenRoutine = RemoveWhenOffScreen;
    const UnitHandle outside = SpawnUnit(type, At(-5, 300), 1);  // still entering: left alone
    const UnitHandle edge = SpawnUnit(type, At(1024, 300), 1);   // on the screen, bounds included
    UpdateUnits();
    EXPECT_FALSE(gActors.units.Get(outside)->dead);
    EXPECT_FALSE(gActors.units.Get(edge)->entering);
    gActors.units.Get(edge)->motion.x = 1034.0f;  // exactly the radius beyond: stays
    UpdateUnits();
    EXPECT_FALSE(gActors.units.Get(edge)->dead);
    // Half a pixel more than radius 10 past the right edge is enough for the routine to drop it.
    gActors.units.Get(edge)->motion.x = 1034.5f;
    UpdateUnits();
    EXPECT_TRUE(gActors.units.Get(edge)->dead);
}

TEST_F(UnitsTest, TouchingUnitsOfEqualRadiusPushEachOtherApartBySixteenHundredthsOfIt) {
    // With radius 10, a and b are 10 apart and overlap, so each is pushed along the line between
    // centres by 0.16 × 10 = 1.6, a leftward and b rightward. c and d get nothing.
    const UnitType type = MadeType("ant", 16, 10);
    Unit& a = *gActors.units.Get(SpawnUnit(type, At(500, 400), 1));
    Unit& b = *gActors.units.Get(SpawnUnit(type, At(510, 400), 1));
    Unit& c = *gActors.units.Get(SpawnUnit(type, At(600, 400), 1));
    Unit& d = *gActors.units.Get(SpawnUnit(type, At(620, 400), 1));  // exactly 2r away: not touching
    UpdateUnits();
    EXPECT_NEAR(a.motion.vx, -1.6f, 1e-4f);
    EXPECT_NEAR(a.motion.vy, 0.0f, 1e-4f);
    EXPECT_NEAR(b.motion.vx, 1.6f, 1e-4f);
    EXPECT_NEAR(b.motion.vy, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c.motion.vx, 0.0f);
    EXPECT_FLOAT_EQ(d.motion.vx, 0.0f);
    // Next frame the pushes move them (halved afterwards) and push again while they touch.
    UpdateUnits();
    // After moving 1.6 each, the pair are 13.2 apart, still under 20, so they are pushed again and
    // their velocities change once more.
    EXPECT_NEAR(a.motion.x, 498.4f, 1e-3f);
    EXPECT_NEAR(b.motion.x, 511.6f, 1e-3f);
}

TEST_F(UnitsTest, FloatingUnitsAndUnitsAgainstAWallAreNotPushedFromAbove) {
    UnitType ground = MadeType("ant", 16, 6);
    UnitType floating = MadeType("bee", 16, 6);
    floating.floating = true;
    struct Case {
        const char* what;
        const UnitType* upper;
        const UnitType* lower;
        float lowerX;
        bool upperPushed, lowerPushed;
    } cases[] = {
        {"ground over ground", &ground, &ground, 300, true, true},
        {"ground over floating", &ground, &floating, 300, false, false},
        {"floating over ground", &floating, &ground, 300, true, true},
        {"ground over a unit at a wall", &ground, &ground, 510, false, false},
    };
    WriteWall(64, 50);  // x 512..520, y 400..408
    for (const Case& c : cases) {
        // In the wall case the upper unit shifts to 506 so it still touches the lower one at 511,
        // whose radius-6 body reaches past the wall's left edge at 512.
        const float x = c.lowerX == 510 ? 506.0f : c.lowerX;
        Unit& upper = *gActors.units.Get(SpawnUnit(*c.upper, At(x, 396), 1));
        // The lower unit sits 1 right and 8 below, about 8.06 between centres and inside the 12
        // that two radius-6 bodies span, so the pair touch.
        Unit& lower = *gActors.units.Get(SpawnUnit(*c.lower, At(c.lowerX + 1.0f, 404), 1));
        UpdateUnits();
        // A push from above shows in vy, so a zero vy means that unit was not pushed.
        EXPECT_EQ(upper.motion.vy != 0.0f, c.upperPushed) << c.what;
        EXPECT_EQ(lower.motion.vy != 0.0f, c.lowerPushed) << c.what;
        ResetUnitTable();
    }
}

TEST_F(UnitsTest, OnADarkStageUnitsFadeAwayFromTheNearestCharacter) {
    Unit tavin;
    tavin.motion = At(500, 400);
    const UnitType type = MadeType("ant", 1, 10);
    struct Case {
        bool dark, character;
        float distance;
        int opacity;
    } cases[] = {
        {true, true, 200, 0},    {true, true, 192, 0},    {true, true, 190, 47},
        {true, true, 100, 255},  {true, false, 200, 255},  // nobody standing: 9999.9
        {false, true, 200, 255},
    };
    // With Tavin at (500, 400), opacity is full at 100 pixels, 47 at 190 and 0 by 192. On a lit
    // stage, or with nobody standing, it stays at 255.
    for (const Case& c : cases) {
        gFake.dark = c.dark;
        gFake.tavin = c.character ? &tavin : nullptr;
        Unit& u = *gActors.units.Get(SpawnUnit(type, At(500 + c.distance, 400), 1));
        UpdateUnits();
        EXPECT_EQ(u.opacity, c.opacity) << c.distance;
        // Invisible or not, it is still there to be hit.
        NeighbourScan scan = StartNeighbourScan(500 + c.distance, 400, 1);
        EXPECT_EQ(NextNeighbour(scan), &u);
        ResetUnitTable();
    }
}

TEST_F(UnitsTest, HitPointBarsShowHurtUnitsButNotObjects) {
    // Headless rendering records each draw call for Draws() and keeps a frame that KitReadFrame
    // returns.
    KitHeadlessRender(true);
    const UnitType ant = MadeType("ant", 1, 10);
    const UnitType crate = MadeType("crate", 16, 10);
    Unit& hurt = *gActors.units.Get(SpawnUnit(ant, At(100.7f, 200.2f), 1));
    hurt.hitPoints = 5;
    hurt.opacity = 200;
    SpawnUnit(ant, At(300, 200), 1);  // unhurt
    gActors.units.Get(SpawnUnit(crate, At(500, 200), 1))->hitPoints = 5;
    gActors.units.Get(SpawnUnit(ant, At(700, 200), 1))->hitPoints = -1;
    // Only the first unit gets a bar. The second is unhurt, the crate is an object though hurt,
    // and the last has hit points below 0.
    KitClearRecordedDraws();
    DrawHitPointBars();
    std::vector<KitDrawCall> rects;
    for (const KitDrawCall& call : Draws())
        if (call.op == "rect") rects.push_back(call);
    // Each bar is two rectangles: the black frame, then the red fill at the unit's opacity of 200.
    // Its corner: 100.7 - 8 = 92.7 truncates to 92, and 200.2 - 15 = 185.2 to 185; one in from
    // those gives 93 and 186.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_FLOAT_EQ(rects[0].x, 93.0f);  // x - 8 and y - 1.5 r, truncated, then one in
    EXPECT_FLOAT_EQ(rects[0].y, 186.0f);
    EXPECT_EQ(rects[0].colour, KitColour(0, 0, 0));
    EXPECT_EQ(rects[1].colour, KitColour(255, 0, 0));
    EXPECT_EQ(rects[1].blendParam, 200);
    // 5 of 10 hit points: 7 of the bar's 14 pixels are red.
    const std::vector<std::uint8_t> frame = KitReadFrame();
    ASSERT_FALSE(frame.empty());
    int red = 0;
    for (int x = 80; x < 120; ++x) {
        // Row 187 lies just inside the bar's top at 186. It is read as four bytes per pixel, and a
        // pixel counts as red when its first byte is bright and its second dark.
        const std::uint8_t* p = &frame[(187 * kScreenWidth + x) * 4];
        if (p[0] > 100 && p[1] < 50) ++red;
    }
    EXPECT_EQ(red, 7);

    // A body outside the list (viruz's) gets its bar by the same rule.
    Unit body;
    // BuildUnit fills a unit without adding it to the list. At full hit points it draws nothing;
    // at 9 it draws the frame and the fill.
    BuildUnit(body, ant, At(50, 50), 1);
    KitClearRecordedDraws();
    DrawHitPointBar(body);
    EXPECT_TRUE(Draws().empty());
    body.hitPoints = 9;
    DrawHitPointBar(body);
    EXPECT_EQ(Draws().size(), 2u);
}

TEST_F(UnitsTest, UnitsDrawInYOrderAtTheirOpacity) {
    UnitType ant = MadeType("ant", 1, 10);
    // The animation is marked loaded so DrawUnits has an image to draw.
    ant.animation.loaded = 1;
    ant.animation.directions[0].images[0] = 123;  // a handle as the kit would give it
    gActors.units.Get(SpawnUnit(ant, At(100.9f, 300), 1))->opacity = 90;
    SpawnUnit(ant, At(200, 100), 1);
    UpdateUnits();
    KitClearRecordedDraws();
    DrawUnits();
    const std::vector<KitDrawCall> draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].y, 100.0f);  // the upper one first, the lower one over it
    EXPECT_EQ(draws[0].blendParam, 255);
    // The unit spawned at x 100.9 is drawn at 100.
    EXPECT_FLOAT_EQ(draws[1].x, 100.0f);
    EXPECT_EQ(draws[1].blendParam, 90);
    EXPECT_EQ(draws[1].handle, 123);
    // After drawing, the blend parameter is back at 255, so the last unit's opacity of 90 does not
    // carry into later draws.
    int mode = 0, param = 0;
    KitGetBlend(&mode, &param);
    EXPECT_EQ(param, 255);
}

TEST_F(UnitsTest, QuestionsAboutTheLiveUnits) {
    const UnitType ant = MadeType("ant", 1, 10);
    const UnitType crate = MadeType("crate", 16, 10);
    const UnitType tavinType = MadeType("tavin", 0, 10);
    // An empty list has no enemy, and a player unit plus a crate still count as none.
    EXPECT_FALSE(AnyEnemyPresent());
    const UnitHandle tavin = SpawnUnit(tavinType, At(500, 400), 1);
    SpawnUnit(crate, At(505, 400), 1);
    EXPECT_FALSE(AnyEnemyPresent());
    EXPECT_EQ(FindLiveUnitByTypeName("tavin"), tavin);
    EXPECT_TRUE(FindLiveUnitByTypeName("viruz").IsNone());

    // tie1 and tie2 are each 30 from Tavin and far is 100 away. The unit at -50 is put back to
    // entering after the update.
    const UnitHandle entering = SpawnUnit(ant, At(-50, 400), 1);
    const UnitHandle far = SpawnUnit(ant, At(600, 400), 1);
    const UnitHandle tie1 = SpawnUnit(ant, At(530, 400), 1);
    const UnitHandle tie2 = SpawnUnit(ant, At(470, 400), 1);
    UpdateUnits();
    gActors.units.Get(entering)->entering = true;
    EXPECT_TRUE(AnyEnemyPresent());
    const Unit& from = *gActors.units.Get(tavin);
    // Ties go to the first in the list; the list is in y order, equal y in spawn order.
    EXPECT_EQ(NearestEnemyUnit(from), tie1);
    gActors.units.Get(tie1)->dead = true;  // killed this frame: still counted until removed
    EXPECT_TRUE(AnyEnemyPresent());
    // From tie2, the dead tie1 is 60 away and beats far at 130, because it stays listed until the
    // next update removes it.
    EXPECT_EQ(NearestEnemyUnit(*gActors.units.Get(tie2)), tie1);
    UpdateUnits();
    EXPECT_EQ(NearestEnemyUnit(from), tie2);
    // Once tie1 is removed, tie2's nearest enemy is far, 130 away.
    EXPECT_EQ(NearestEnemyUnit(*gActors.units.Get(tie2)), far);

    Unit t;
    t.type = &tavinType;
    t.motion = At(500, 400);
    // Tavin's radius 10 plus the given 10 spans 20, so 19.9 touches.
    EXPECT_TRUE(Touches(t, 519.9f, 400, 10));
    EXPECT_FALSE(Touches(t, 520.0f, 400, 10));  // strictly inside
}

TEST_F(UnitsTest, TheNearestStandingCharacterIsViruzOnATie) {
    Unit viruz, tavin;
    viruz.motion = At(100, 100);
    tavin.motion = At(300, 100);
    // With no character standing, the search returns null and the squared distance reads 9999.9.
    EXPECT_EQ(NearestStandingCharacter(200, 100), nullptr);
    EXPECT_FLOAT_EQ(SquaredDistanceToNearestCharacter(200, 100), 9999.9f);
    gFake.tavin = &tavin;
    EXPECT_EQ(NearestStandingCharacter(0, 100), &tavin);
    gFake.viruz = &viruz;
    // At x 200 both characters are 100 away and Viruz takes the tie. At 201 Tavin is 99 away, 9801
    // squared.
    EXPECT_EQ(NearestStandingCharacter(200, 100), &viruz);
    EXPECT_EQ(NearestStandingCharacter(201, 100), &tavin);
    EXPECT_FLOAT_EQ(SquaredDistanceToNearestCharacter(201, 100), 99.0f * 99.0f);
}

}  // namespace
