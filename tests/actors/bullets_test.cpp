// Bullets: definition files and the slot list (late and self-naming extra bullets, hostile
// numbers), flight routines, the frame (expiry, extra bullets on their rings, the live bound),
// and the three hit routines against units and characters.
#include "actors/bullets.h"

#include <cmath>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors_fixture.h"

namespace {

using namespace actors_test;

// Bullet files and the slot list share the folder data/gameDetail/bullet, each read as <name>.txt;
// the slot list is the file named "_slotList".
std::string BulletPath(const std::string& name) {
    return "data/gameDetail/bullet/" + name + ".txt";
}

// A bullet file: the nine "#DATA" lines, then any further lines.
void WriteBullet(const std::string& name, float radius, float speed, int damage, int perLevel, int lifetime,
                 int routine, int hit, std::initializer_list<std::string> more = {}) {
    // The animation name bl_dot plus eight key lines make the nine "#DATA" lines. SPARE sits
    // between R and S so the reader must skip a line it does not use. X picks the flight routine,
    // H the hit routine. Every line ends in CRLF, and std::to_string writes floats with six
    // decimals, for example "R = 6.000000".
    std::string text = "a bullet for the tests\r\n#DATA\r\nbl_dot\r\nR = " + std::to_string(radius) +
                       "\r\nSPARE = 7\r\nS = " + std::to_string(speed) + "\r\nD = " + std::to_string(damage) +
                       "\r\nP = " + std::to_string(perLevel) + "\r\nL = " + std::to_string(lifetime) +
                       "\r\nX = " + std::to_string(routine) + "\r\nH = " + std::to_string(hit) + "\r\n";
    // Sections such as #EXTRA_DATA_EXTRABULLET follow the fixed lines in the order given, each on
    // its own CRLF line.
    for (const std::string& line : more) text += line + "\r\n";
    WriteBytes(BulletPath(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void WriteSlotList(std::initializer_list<std::string> names) {
    std::string text;
    // One bullet name per line. The loader takes the names in this order, so a name's position
    // decides its slot unless an earlier file fails.
    for (const std::string& n : names) text += n + "\r\n";
    WriteBytes(BulletPath("_slotList"), std::vector<std::uint8_t>(text.begin(), text.end()));
}

class BulletsTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        // Every file from WriteBullet names bl_dot, so this animation must exist before any bullet
        // file loads for animation.loaded to be true.
        WriteAnimation("bl_dot", 2, 3, kEndLoop);
    }

    // A type made in memory.
    static BulletType Made(float radius, std::uint32_t lifetime, BulletRoutine routine = nullptr,
                           BulletRoutine hit = nullptr) {
        // These tests record a hit at level 1 as 5 hit points lost and one at level 2 as 7, which
        // fits 5 plus 2 for each level above the first.
        BulletType t;
        t.inUse = true;
        t.hitRadius = radius;
        t.lifetime = lifetime;
        t.extraRoutine = routine;
        t.hitRoutine = hit;
        t.baseDamage = 5;
        t.damagePerLevel = 2;
        return t;
    }
    static Bullet& Fire(const BulletType& type, float x, float y, float angle, int side = kHeroBullet,
                        int level = 1, float aimX = 0, float aimY = 0) {
        BulletShot shot;
        shot.x = x;
        shot.y = y;
        shot.angle = angle;
        shot.side = side;
        shot.level = level;
        // A fixed shooter of 2 lets the fan test check that extra bullets inherit their parent's
        // shooter.
        shot.shooter = 2;
        shot.aimX = aimX;
        shot.aimY = aimY;
        // SpawnBullet returns a handle; the reference is taken from the live list so tests can
        // watch the bullet across updates.
        return *gActors.bullets.Get(SpawnBullet(type, shot));
    }
    Unit& Place(const UnitType& type, float x, float y) {
        Unit& u = *gActors.units.Get(SpawnUnit(type, At(x, y), 1));
        // entering is cleared before the tests call UpdateUnits, so the unit is placed directly
        // where bullets can reach it.
        u.entering = false;
        return u;
    }
};

// The list holds burster, missing, broken, shard, lost. missing has no file and broken has no
// #DATA, so neither takes a slot: shard lands in slot 1, lost in slot 2, and slot 3 stays unused.
// Each routine-data block holds three ints and then three floats, so block 0's fourth number (the
// 4) is f3 and block 1's first float (1.5) is f1. W = 999999 is cut to kFanWayCap. burster names
// shard before shard is read, so extra bullets are linked only after every section has loaded.
TEST_F(BulletsTest, TheSlotListLoadsEverySectionAndResolvesExtraBulletsAfterwards) {
    WriteWav("data/audio/se/pop.wav");
    WriteBullet("burster", 6, 2.5f, 9, 3, 40, 10, 5,
                {"#OK_fixedDispAngle",
                 "#EXTRA_DATA_ROUTINE_DATA",
                 "B = 0",
                 "1",
                 "2",
                 "3",
                 "0.5",
                 "0.25",
                 "4",
                 "#EXTRA_DATA_ROUTINE_DATA",
                 "B = 1",
                 "7",
                 "8",
                 "9",
                 "1.5",
                 "2.5",
                 "3.5",
                 "#EXTRA_DATA_EXTRABULLET",
                 "shard",
                 "E = 1",
                 "H = 1",
                 "#EXTRA_DATA_EXTRABULLET_MULTIWAYS",
                 "W = 999999",
                 "S = 0.3",
                 "#EXTRA_DATA_EFFECT",
                 "nothing",
                 "#EXTRA_DATA_SOUND",
                 "pop"});
    // shard names itself. Its extra section uses bare values rather than E = and H = lines, and
    // the test expects extraOnExpiry and fan to stay false.
    WriteBullet("shard", 3, 4, 1, 0, 20, 1, 1, {"#EXTRA_DATA_EXTRABULLET", "shard", "0", "1"});
    // lost names a bullet that never loads and uses codes 77 and 9, which no routine takes. All
    // three links stay null, but the record itself is kept.
    WriteBullet("lost", 3, 4, 1, 0, 20, 77, 9, {"#EXTRA_DATA_EXTRABULLET", "nobody", "1", "1"});
    WriteBytes(BulletPath("broken"), {'n', 'o', '\r', '\n'});
    WriteSlotList({"burster", "missing", "broken", "shard", "lost"});
    LoadBulletSlotList();

    const BulletType* burster = FindBulletType("burster");
    const BulletType* shard = FindBulletType("shard");
    ASSERT_EQ(burster, &gActors.bulletTypes[0]);
    ASSERT_EQ(shard, &gActors.bulletTypes[1]);  // files that fail take no record
    EXPECT_STREQ(gActors.bulletTypes[2].name.text, "lost");
    EXPECT_FALSE(gActors.bulletTypes[3].inUse);
    EXPECT_FLOAT_EQ(burster->hitRadius, 6.0f);
    EXPECT_FLOAT_EQ(burster->speed, 2.5f);
    EXPECT_EQ(burster->lifetime, 40u);
    EXPECT_TRUE(burster->fixedDisplayAngle);
    EXPECT_TRUE(burster->animation.loaded);
    EXPECT_EQ(burster->extraRoutine, ChooseBulletRoutine(10));
    EXPECT_EQ(burster->hitRoutine, ChooseHitRoutine(5));
    EXPECT_EQ(burster->routineData[0].i3, 3);
    EXPECT_FLOAT_EQ(burster->routineData[0].f3, 4.0f);
    EXPECT_FLOAT_EQ(burster->routineData[1].f1, 1.5f);
    EXPECT_EQ(burster->extraType, shard);  // listed later
    EXPECT_TRUE(burster->extraOnExpiry && burster->extraOnHit && burster->fan);
    EXPECT_EQ(burster->fanWays, kFanWayCap);
    EXPECT_EQ(burster->effect, nullptr);
    EXPECT_TRUE(burster->sound.set);
    EXPECT_EQ(shard->extraType, shard);  // itself
    EXPECT_FALSE(shard->extraOnExpiry);
    EXPECT_FALSE(shard->fan);
    EXPECT_EQ(gActors.bulletTypes[2].extraType, nullptr);
    EXPECT_EQ(gActors.bulletTypes[2].extraRoutine, nullptr);
    EXPECT_EQ(gActors.bulletTypes[2].hitRoutine, nullptr);
    EXPECT_EQ(FindBulletType("nobody"), nullptr);
}

TEST_F(BulletsTest, WithoutARoutineABulletStaysAndExpiresAtItsLifetime) {
    // No flight routine: the bullet keeps its place whatever its angle. With lifetime 3 it dies on
    // the third update and leaves the list on the fourth.
    const BulletType still = Made(4, 3);
    Bullet& b = Fire(still, 100, 120, 1.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        UpdateBullets();
        EXPECT_FLOAT_EQ(b.motion.x, 100.0f);
        EXPECT_FLOAT_EQ(b.motion.y, 120.0f);
        EXPECT_EQ(b.dead, frame == 3) << frame;
    }
    UpdateBullets();
    EXPECT_TRUE(gActors.bullets.Empty());
}

TEST_F(BulletsTest, ExtraBulletsAppearOnTheExpiryRingOrTheWiderHitRing) {
    BulletType child = Made(2, 50);  // no flight: it stays where it appears
    BulletType parent = Made(10, 0);
    parent.extraType = &child;
    parent.extraOnExpiry = true;
    parent.fan = true;
    parent.fanWays = 3;
    parent.fanSpacing = 0.5f;

    // Lifetime 0: expires on its first update, age still 0, releasing the fan that same frame.
    Bullet& b = Fire(parent, 200, 200, 1.0f, kHeroBullet, 4);
    UpdateBullets();
    EXPECT_TRUE(b.dead);
    EXPECT_EQ(b.age, 0u);
    ASSERT_EQ(gActors.bullets.Size(), 4u);
    const float angles[3] = {0.5f, 1.0f, 1.5f};  // symmetric around the parent's angle
    for (int i = 0; i < 3; ++i) {
        const Bullet& c = gActors.bullets.At(1 + i);
        EXPECT_NEAR(c.motion.heading, angles[i], 1e-6f);
        EXPECT_EQ(c.level, 4);
        EXPECT_EQ(c.shooter, 2);
        EXPECT_EQ(c.age, 1u);  // updated in the same frame's visit
        EXPECT_NEAR(std::hypot(c.motion.x - 200, c.motion.y - 200), 10.0f, 1e-3f);
    }

    gActors.bullets.Clear();
    // The same radius-10 parent, now releasing on a hit against an ant at its centre. Here the
    // ring is 15 from the centre instead of 10.
    BulletType hitter = parent;
    hitter.lifetime = 30;
    hitter.extraOnExpiry = false;
    hitter.extraOnHit = true;
    hitter.hitRoutine = ChooseHitRoutine(1);
    const UnitType enemy = MadeType("ant", kEnemySide, 10);
    Place(enemy, 200, 200);
    UpdateUnits();
    Fire(hitter, 200, 200, 0.0f);
    UpdateBullets();
    ASSERT_EQ(gActors.bullets.Size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const Bullet& c = gActors.bullets.At(1 + i);
        EXPECT_NEAR(std::hypot(c.motion.x - 200, c.motion.y - 200), 15.0f, 1e-3f);
    }
}

TEST_F(BulletsTest, AHitInTheLastFrameReleasesOnlyWhatExpiryReleases) {
    const UnitType enemy = MadeType("ant", kEnemySide, 10);
    Unit& ant = Place(enemy, 50, 50);
    ant.hitPoints = 1000;
    UpdateUnits();
    BulletType child = Made(2, 50);
    // Lifetime 1 means the first update is both the hit and the expiry. With only extraOnHit set,
    // nothing is released, and the list holds just the dead parent.
    BulletType parent = Made(10, 1, nullptr, ChooseHitRoutine(1));
    parent.extraType = &child;
    parent.extraOnHit = true;
    Bullet& b = Fire(parent, 50, 50, 0.0f);
    UpdateBullets();
    EXPECT_TRUE(b.dead);
    EXPECT_EQ(gActors.bullets.Size(), 1u);
    parent.extraOnExpiry = true;
    Fire(parent, 50, 50, 0.0f);
    UpdateBullets();  // removes the first; the second hits, expires and releases
    EXPECT_EQ(gActors.bullets.Size(), 2u);
}

TEST_F(BulletsTest, ABulletThatBurstsIntoItselfEveryFrameIsBoundedAndTheFrameEnds) {
    // With lifetime 0, each generation dies on its first update and adds kFanWayCap copies of
    // itself, which are visited in the same frame. The frame can only end because spawning stops
    // at kLiveBulletCapacity. By then every bullet is dead, so the next update empties the list.
    BulletType self = Made(1, 0);
    self.extraType = &self;
    self.extraOnExpiry = true;
    self.fan = true;
    self.fanWays = kFanWayCap;
    self.fanSpacing = 0.1f;
    Fire(self, 300, 300, 0.0f);
    UpdateBullets();
    EXPECT_EQ(gActors.bullets.Size(), kLiveBulletCapacity);
    for (std::size_t i = 0; i < gActors.bullets.Size(); ++i) ASSERT_TRUE(gActors.bullets.At(i).dead);
    UpdateBullets();  // every generation expired: nothing is left to burst
    EXPECT_TRUE(gActors.bullets.Empty());
}

TEST_F(BulletsTest, FlightRoutines) {
    struct Case {
        const char* what;
        int code;
        BulletRoutineData data;
        float typeSpeed, angle, aimX, aimY;
        // These expected values hold after one UpdateBullets from the origin. speed is the
        // bullet's speed after the frame, and scale is its drawing scale.
        float x, y, heading, speed, scale;  // after one frame from (0, 0)
    };
    // The case columns are: code, routine data (i1 i2 i3 f1 f2 f3), type speed, angle, aim x and
    // y, then the expected results. Accelerate adds f2 (0.5) to speed 2 and then moves 2.5 along
    // pi/2. Homing with f1 = 4 turns the full pi/2 toward the aim (0, 10) and moves 1 that way.
    // Seek with share 1 jumps straight onto the aim (40, -30) without turning. Grow adds the
    // negative speed to the scale (1 - 0.25) and does not move. The unknown code 3 leaves the
    // bullet standing with its speed unchanged.
    const float pi = kHalfTurn;
    const Case cases[] = {
        {"straight", 1, {}, 2, 0, 0, 0, 2, 0, 0, 2, 1},
        {"accelerate", 5, {0, 0, 0, 0, 0.5f, 0}, 2, pi / 2, 0, 0, 0, 2.5f, pi / 2, 2.5f, 1},
        {"decelerate to a stop", 6, {0, 0, 0, 1.0f, 0, 0}, 3, 0, 0, 0, 0, 0, 0, 0, 1},
        {"homing turns straight round", 10, {0, 0, 0, 4.0f, 0, 0}, 1, 0, 0, 10, 0, 1, pi / 2, 1, 1},
        // Exactly half a turn away counts as positive: it turns by +0.25.
        {"homing, aim behind",
         10,
         {0, 0, 0, 0.25f, 0, 0},
         1,
         pi,
         10,
         0,
         std::cos(pi + 0.25f),
         std::sin(pi + 0.25f),
         pi + 0.25f,
         1,
         1},
        {"homing-accelerate, fast already",
         15,
         {0, 0, 0, 1.0f, 0.5f, 1.0f},
         2,
         0,
         0,
         10,
         2.5f,
         0,
         0,
         2.5f,
         1},
        {"seek with share 1", 20, {}, 1, 0, 40, -30, 40, -30, 0, 1, 1},
        {"grow, negative", 100, {}, -0.25f, 0, 0, 0, 0, 0, 0, -0.25f, 0.75f},
        {"unknown code", 3, {}, 2, 0, 0, 0, 0, 0, 0, 2, 1},
    };
    for (const Case& c : cases) {
        BulletType t = Made(1, 100, ChooseBulletRoutine(c.code));
        t.speed = c.typeSpeed;
        t.routineData[0] = c.data;
        // Each case starts from an empty list, so the bullet fired is the only one updated.
        gActors.bullets.Clear();
        Bullet& b = Fire(t, 0, 0, c.angle, kHeroBullet, 1, c.aimX, c.aimY);
        UpdateBullets();
        EXPECT_NEAR(b.motion.x, c.x, 1e-4f) << c.what;
        EXPECT_NEAR(b.motion.y, c.y, 1e-4f) << c.what;
        EXPECT_NEAR(b.motion.heading, c.heading, 1e-4f) << c.what;
        EXPECT_NEAR(b.motion.speed, c.speed, 1e-4f) << c.what;
        EXPECT_NEAR(b.scale, c.scale, 1e-5f) << c.what;
    }
}

TEST_F(BulletsTest, ASingleHitStopsAtTheFirstBodyFoundEvenOfItsOwnSide) {
    const UnitType ally = MadeType("tavin", kPlayerSide, 10);
    const UnitType enemy = MadeType("ant", kEnemySide, 10);
    Unit& tavin = Place(ally, 100, 100);
    Unit& ant = Place(enemy, 121, 100);
    UpdateUnits();
    const BulletType single = Made(3, 60, nullptr, ChooseHitRoutine(1));
    // At x 110.5 with radius 3, the bullet touches the ally at 100 and the ant at 121. The test
    // expects it to stop at the ally: the bullet survives, and the ant takes nothing.
    Bullet& b = Fire(single, 110.5f, 100, 0.0f);  // touches both
    UpdateBullets();
    EXPECT_FALSE(b.dead);
    EXPECT_EQ(ant.hitPoints, 10);
    tavin.motion.x = 500;  // out of the way
    UpdateUnits();
    UpdateBullets();
    EXPECT_TRUE(b.dead);
    EXPECT_EQ(ant.hitPoints, 5);
}

TEST_F(BulletsTest, PierceHitsEveryFrameOfContactAndBurstHitsEverythingOnceOnItsSecondUpdate) {
    const UnitType enemy = MadeType("ant", kEnemySide, 10);
    Unit& a = Place(enemy, 100, 100);
    a.hitPoints = 100;
    Unit& b = Place(enemy, 130, 100);
    b.hitPoints = 100;
    Unit& far = Place(enemy, 400, 100);
    far.hitPoints = 100;
    UpdateUnits();

    const BulletType pierce = Made(5, 60, nullptr, ChooseHitRoutine(2));
    // Level 2 gives 7 per hit. Two updates in contact take 14, so 100 becomes 86, and the bullet
    // stays alive.
    Bullet& p = Fire(pierce, 100, 100, 0.0f, kHeroBullet, 2);  // 5 + 2 damage
    UpdateBullets();
    UpdateBullets();
    EXPECT_FALSE(p.dead);
    EXPECT_EQ(a.hitPoints, 86);
    p.dead = true;

    const BulletType burst = Made(25, 60, nullptr, ChooseHitRoutine(5));
    // Radius 25 at x 115 reaches both ants, each 15 away, but not the one at 400. Over six updates
    // it strikes once, on the second, for 5 each, and it does not die.
    Bullet& r = Fire(burst, 115, 100, 0.0f);
    UpdateBullets();
    EXPECT_EQ(a.hitPoints, 86);  // not on its first update
    for (int i = 0; i < 5; ++i) UpdateBullets();
    EXPECT_EQ(a.hitPoints, 81);
    EXPECT_EQ(b.hitPoints, 95);
    EXPECT_EQ(far.hitPoints, 100);
    EXPECT_FALSE(r.dead);
}

TEST_F(BulletsTest, CrittersBulletsHitViruzBeforeTavinAndOnlyStandingCharacters) {
    const UnitType hero = MadeType("hero", kPlayerSide, 10);
    Unit viruz, tavin;
    // Both characters are built outside the unit list, at 100 and 104. The bullet at 102 touches
    // both of them.
    BuildUnit(viruz, hero, At(100, 100), 1);
    BuildUnit(tavin, hero, At(104, 100), 1);
    gFake.tavin = &tavin;
    const BulletType single = Made(3, 60, nullptr, ChooseHitRoutine(1));
    Fire(single, 102, 100, 0.0f, kCritterBullet);
    UpdateBullets();
    // With only tavin set, tavin takes the hit. Once viruz is set, the next bullet hits viruz and
    // leaves tavin alone, and the log records tavin's hurt first.
    EXPECT_EQ(tavin.hitPoints, 5);
    gFake.viruz = &viruz;
    Fire(single, 102, 100, 0.0f, kCritterBullet);
    UpdateBullets();
    EXPECT_EQ(viruz.hitPoints, 5);
    EXPECT_EQ(tavin.hitPoints, 5);
    EXPECT_EQ(gFake.log, (std::vector<std::string>{"hurt 2", "hurt 1"}));
}

TEST_F(BulletsTest, RunawayNumbersNeitherCrashNorDraw) {
    BulletType wild = Made(3, 100, ChooseBulletRoutine(5), ChooseHitRoutine(5));
    // f2 is acceleration per frame. At 3.0e38 the speed becomes infinite within a frame, and the
    // position becomes non-finite.
    wild.routineData[0].f2 = 3.0e38f;
    const UnitType enemy = MadeType("ant", kEnemySide, 10);
    Place(enemy, 100, 100);
    UpdateUnits();
    Fire(wild, 100, 100, 0.3f);
    // Each frame both updates and draws the bullet, so the non-finite position passes through
    // UpdateBullets and DrawBullets twenty times.
    for (int i = 0; i < 20; ++i) {
        UpdateBullets();
        DrawBullets();
    }
    EXPECT_FALSE(std::isfinite(gActors.bullets.At(0).motion.x));
}

}  // namespace
