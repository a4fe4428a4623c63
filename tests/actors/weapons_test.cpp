// Weapons: definition files and the slot list (defaults, caps, missing bullets), attaching,
// levels, and the weapon's frame: its count, magazine, target choice and the three ways a shot
// leaves the muzzle.
#include "actors/weapons.h"

#include <cmath>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors_fixture.h"

namespace {

using namespace actors_test;

// Weapon files and the _slotList file of names are read from this folder with a .txt suffix.
std::string WeaponPath(const std::string& name) {
    return "data/gameDetail/weapon/" + name + ".txt";
}

void WriteText(const std::string& path, std::initializer_list<std::string> lines) {
    std::string text;
    // Each line ends in CR LF, so the loader is fed Windows line endings.
    for (const std::string& line : lines) text += line + "\r\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class WeaponsTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        // The pellet is a live bullet type with lifetime 100. weapon_ fires it with no delay
        // between shots, range 100 and routine 1, the single shot aimed at the target.
        pellet_.inUse = true;
        pellet_.lifetime = 100;
        SetName(pellet_.name, "pellet");
        weapon_.inUse = true;
        SetName(weapon_.name, "gun");
        weapon_.bulletType = &pellet_;
        weapon_.fireInterval = 0;
        weapon_.range = 100;
        weapon_.firingRoutine = ChooseFiringRoutine(1);
    }

    // An instance of weapon_, aiming at the critters unless told.
    WeaponInstance Carried(int targetSide = kAimAtEnemies) {
        WeaponInstance w;
        w.inUse = true;
        w.type = &weapon_;
        w.firingRoutine = weapon_.firingRoutine;
        // The instance copies interval and reload time from weapon_ when it is made, so cases
        // change weapon_ before calling Carried.
        w.fireInterval = static_cast<std::uint32_t>(weapon_.fireInterval);
        w.reloadTime = weapon_.reloadTime;
        w.targetSide = targetSide;
        // Shooter 2 is copied into each bullet, as the muzzle case checks.
        w.shooter = 2;
        return w;
    }
    Unit& Place(const UnitType& type, float x, float y, bool entering = false) {
        // Spawned units start out entering. Clearing the flag by default makes them targets at
        // once, and passing true keeps one out of reach.
        Unit& u = *gActors.units.Get(SpawnUnit(type, At(x, y), 1));
        u.entering = entering;
        return u;
    }
    // Runs the weapon `frames` times; returns how many bullets it made.
    int Run(WeaponInstance& w, const Unit& owner, int frames) {
        // Counting by the change in list size ignores bullets left over from earlier runs.
        const std::size_t before = gActors.bullets.Size();
        for (int i = 0; i < frames; ++i) UpdateWeapon(w, owner);
        return static_cast<int>(gActors.bullets.Size() - before);
    }

    BulletType pellet_;
    WeaponType weapon_;
    UnitType hero_ = MadeType("hero", kPlayerSide, 10);
    UnitType ant_ = MadeType("ant", kEnemySide, 8);
};

TEST_F(WeaponsTest, TheSlotListFillsRecordsWithDefaultsForWhatFilesLeaveOut) {
    // The pellet goes into bullet slot 0 so that the "full" file's bullet name resolves there.
    gActors.bulletTypes[0] = pellet_;
    WriteText(WeaponPath("full"),
              {"#DATA", "pellet", "I = 7", "R = 250.5", "S = 0.2", "B = 40", "T = 5", "F = 10",
               "#EXTRA_DATA_USE_RELOAD", "90", "99999999", "#EXTRA_DATA_MULTIWAYSSHOT", "1000000", "0.3",
               "#EXTRA_DATA_ITEM_MARK", "4", "#EXTRA_DATA_EFFECT", "none"});
    // The bullet name matches nothing and routine code 99 maps to no routine.
    WriteText(WeaponPath("bare"), {"#DATA", "nothingLikeIt", "3", "50", "0", "1", "2", "99"});
    WriteText(WeaponPath("broken"), {"no data here"});
    // "missing" has no file and "broken" has no #DATA. Since "bare" lands in slot 1, neither of
    // them takes a slot.
    WriteText(WeaponPath("_slotList"), {"full", "missing", "broken", "bare"});
    gActors.weaponTypes[5].inUse = true;  // left over from an earlier game: the load starts afresh
    LoadWeaponSlotList();

    const WeaponType* full = FindWeaponType("full");
    const WeaponType* bare = FindWeaponType("bare");
    ASSERT_EQ(full, &gActors.weaponTypes[0]);
    ASSERT_EQ(bare, &gActors.weaponTypes[1]);
    EXPECT_FALSE(gActors.weaponTypes[2].inUse);
    EXPECT_FALSE(gActors.weaponTypes[5].inUse);
    EXPECT_EQ(full->bulletType, &gActors.bulletTypes[0]);
    EXPECT_EQ(full->fireInterval, 7);
    EXPECT_FLOAT_EQ(full->range, 250.5f);
    EXPECT_EQ(full->experienceBase, 40);
    EXPECT_EQ(full->firingRoutine, ChooseFiringRoutine(10));
    EXPECT_TRUE(full->usesReload);
    EXPECT_EQ(full->reloadTime, 90);
    // A magazine or way count above its cap is clamped to kMagazineCap or kWayCountCap.
    EXPECT_EQ(full->magazineSize, kMagazineCap);
    EXPECT_EQ(full->wayCount, kWayCountCap);
    EXPECT_EQ(full->itemMark, 4);
    EXPECT_EQ(full->muzzleEffect, nullptr);
    EXPECT_EQ(bare->bulletType, nullptr);
    EXPECT_EQ(bare->firingRoutine, nullptr);
    EXPECT_FALSE(bare->usesReload);
    // Without the optional sections: reload time 1, magazine 16, one way and item mark -1.
    EXPECT_EQ(bare->reloadTime, 1);
    EXPECT_EQ(bare->magazineSize, 16);
    EXPECT_EQ(bare->wayCount, 1u);
    EXPECT_EQ(bare->itemMark, -1);
}

TEST_F(WeaponsTest, AttachingKeepsTheHoldersPartAndLevelsRecomputeWhatIsNeeded) {
    weapon_.experienceBase = 30;
    weapon_.experienceStep = 12;
    weapon_.fireInterval = 9;
    gActors.weaponTypes[0] = weapon_;
    WeaponInstance w;
    w.level = 3;
    w.experience = 7;
    w.targetSide = kAimAtCharacters;
    w.shooter = 1;
    w.fireTimer = 5;
    // An unknown name returns -1 and leaves the instance unused.
    EXPECT_EQ(AttachWeapon("nothing", w), -1);
    EXPECT_FALSE(w.inUse);
    // Attaching resets the timer from 5 to 0, copies interval 9 and sets experience needed to the
    // base of 30. It keeps the holder's level, experience, target side and shooter.
    ASSERT_EQ(AttachWeapon("gun", w), 0);
    EXPECT_TRUE(w.inUse);
    EXPECT_EQ(w.type, &gActors.weaponTypes[0]);
    EXPECT_EQ(w.fireTimer, 0u);
    EXPECT_EQ(w.fireInterval, 9u);
    EXPECT_EQ(w.experienceNeeded, 30);
    EXPECT_EQ(w.level, 3);
    EXPECT_EQ(w.experience, 7);
    EXPECT_EQ(w.targetSide, kAimAtCharacters);
    EXPECT_EQ(w.shooter, 1);
    // SetWeaponLevel recomputes the need as base plus level times step: 30 + 4 × 12 = 78.
    SetWeaponLevel(w, 4);
    EXPECT_EQ(w.experienceNeeded, 30 + 4 * 12);

    // A unit spawned at level 5 carries its type's weapon at level 5.
    UnitType armed = ant_;
    // Attaching into the type's template makes each spawned unit carry the weapon at its own
    // level: at 5, the need is 30 + 5 × 12 = 90.
    AttachWeapon("gun", armed.weaponTemplate);
    const Unit& u = *gActors.units.Get(SpawnUnit(armed, At(10, 10), 5));
    EXPECT_EQ(u.weapon.level, 5);
    EXPECT_EQ(u.weapon.experienceNeeded, 30 + 5 * 12);
}

TEST_F(WeaponsTest, TheCountTheMagazineAndTheReload) {
    struct Case {
        const char* what;
        int interval;
        bool reload;
        int reloadTime, magazine;
        int frames, shots;
        bool hasTarget;
    } cases[] = {
        {"interval 0 fires every frame", 0, false, 0, 0, 10, 10, true},
        {"interval 4", 4, false, 0, 0, 20, 5, true},
        {"a magazine of 3, reloading after 20 quiet frames", 2, true, 20, 3, 60, 9, true},
        {"a reload shorter than the interval never runs dry", 5, true, 3, 2, 50, 10, true},
        {"magazine 0 never fires yet has a target", 1, true, 5, 0, 30, 0, true},
    };
    // The owner and one ant, 50 away inside range 100, serve every case. Each case gets a fresh
    // instance from Carried after weapon_ changes.
    Unit& owner = Place(hero_, 100, 100);
    Place(ant_, 150, 100);
    for (const Case& c : cases) {
        weapon_.fireInterval = c.interval;
        weapon_.usesReload = c.reload;
        weapon_.reloadTime = c.reloadTime;
        weapon_.magazineSize = c.magazine;
        WeaponInstance w = Carried();
        EXPECT_EQ(Run(w, owner, c.frames), c.shots) << c.what;
        EXPECT_EQ(w.hasTarget, c.hasTarget) << c.what;
    }
}

TEST_F(WeaponsTest, TargetsAreTakenWithinRangeInclusiveAndNeverOwnSideNorEntering) {
    Unit& owner = Place(hero_, 100, 100);
    // The friend at 10 and the entering ant at 20 are nearer than the ant at 100, yet both are
    // passed over.
    Place(hero_, 110, 100);             // a friend
    Place(ant_, 120, 100, true);        // still entering
    Unit& ant = Place(ant_, 200, 100);  // exactly at the range
    WeaponInstance w = Carried();
    EXPECT_EQ(Run(w, owner, 1), 1);
    EXPECT_EQ(gActors.units.Get(w.currentTarget.unit), &ant);
    EXPECT_FLOAT_EQ(gActors.bullets.At(0).aimX, 200.0f);
    // A hundredth past range 100 means no shot, and the target is cleared.
    ant.motion.x = 200.01f;
    EXPECT_EQ(Run(w, owner, 1), 0);
    EXPECT_FALSE(w.hasTarget);
    EXPECT_TRUE(w.currentTarget.IsNone());

    // A target that dies and leaves the list is gone from the weapon's view, never read.
    ant.motion.x = 150;
    Run(w, owner, 1);
    ASSERT_FALSE(w.currentTarget.IsNone());
    // Marking the ant dead and updating removes it, so the stored handle now resolves to null.
    ant.dead = true;
    UpdateUnits();
    EXPECT_EQ(gActors.units.Get(w.currentTarget.unit), nullptr);
}

TEST_F(WeaponsTest, WhileTheOwnerEntersTheCountStandsButAReadyShotStillGoes) {
    weapon_.fireInterval = 3;
    // While the owner enters, ten frames leave the count at 0 even at interval 3.
    Unit& owner = Place(hero_, 100, 100, true);
    Place(ant_, 150, 100);
    WeaponInstance w = Carried();
    EXPECT_EQ(Run(w, owner, 10), 0);
    EXPECT_EQ(w.fireTimer, 0u);
    // A timer already at interval 3 makes the shot ready, and it fires though the owner is still
    // entering.
    w.fireTimer = 3;
    EXPECT_EQ(Run(w, owner, 1), 1);
}

TEST_F(WeaponsTest, ShotsLeaveTheMuzzleAimedBackwardOrFannedSymmetrically) {
    weapon_.range = 1000;
    Unit& owner = Place(hero_, 100, 100);
    Place(ant_, 100, 300);  // straight down: a quarter turn
    const float down = kQuarterTurn;

    // Routine 1 fires along the heading to the target from the owner's edge: 100 plus radius 10
    // downward gives y 110.
    WeaponInstance aimed = Carried();
    Run(aimed, owner, 1);
    const Bullet& a = gActors.bullets.At(0);
    EXPECT_NEAR(a.motion.heading, down, 1e-5f);
    EXPECT_NEAR(a.motion.x, 100.0f, 1e-4f);
    EXPECT_NEAR(a.motion.y, 110.0f, 1e-4f);  // at the edge of the owner's body
    EXPECT_EQ(a.side, kAimAtEnemies);
    EXPECT_EQ(a.shooter, 2);

    // Routine 2 turns the heading a half turn away and starts at the opposite edge, y 90.
    weapon_.firingRoutine = ChooseFiringRoutine(2);
    WeaponInstance backward = Carried();
    Run(backward, owner, 1);
    EXPECT_NEAR(gActors.bullets.At(1).motion.heading, down - kHalfTurn, 1e-5f);
    EXPECT_NEAR(gActors.bullets.At(1).motion.y, 90.0f, 1e-4f);

    // Routine 10 fans wayCount shots 0.2 apart, centred on the aim. Four ways give offsets -0.3,
    // -0.1, 0.1 and 0.3, so with an even count no shot flies straight at the target.
    weapon_.firingRoutine = ChooseFiringRoutine(10);
    for (std::uint32_t ways : {1u, 4u, 5u}) {
        weapon_.wayCount = ways;
        weapon_.waySpacing = 0.2f;
        gActors.bullets.Clear();
        WeaponInstance fan = Carried();
        Run(fan, owner, 1);
        ASSERT_EQ(gActors.bullets.Size(), ways);
        for (std::uint32_t i = 0; i < ways; ++i) {
            const float expected = down + 0.2f * (static_cast<float>(i) - (ways - 1) / 2.0f);
            EXPECT_NEAR(gActors.bullets.At(i).motion.heading, expected, 1e-5f) << ways << " ways, way " << i;
            if (ways % 2 == 0) EXPECT_GT(std::fabs(gActors.bullets.At(i).motion.heading - down), 0.05f);
        }
    }
    // Zero ways still pick a target but make no bullet.
    weapon_.wayCount = 0;
    WeaponInstance none = Carried();
    EXPECT_EQ(Run(none, owner, 1), 0);
    EXPECT_TRUE(none.hasTarget);
}

TEST_F(WeaponsTest, CrittersAimAtTheNearestStandingCharacterAndAMissingBulletSkipsTheShot) {
    // The unit aims at characters outside the unit list: Tavin, 40 below, is nearer than Viruz at
    // 60.
    Unit& bee = Place(ant_, 100, 100);
    Unit viruz, tavin;
    BuildUnit(viruz, hero_, At(100, 160), 1);
    BuildUnit(tavin, hero_, At(100, 140), 1);
    gFake.viruz = &viruz;
    gFake.tavin = &tavin;
    WeaponInstance w = Carried(kAimAtCharacters);
    // Shooter 0 is the value a unit type's weapon template carries.
    w.shooter = 0;
    EXPECT_EQ(Run(w, bee, 1), 1);
    // The target is character 2, Tavin, here. Once Tavin falls it switches to 1, Viruz.
    EXPECT_EQ(w.currentTarget.character, 2);
    EXPECT_EQ(gActors.bullets.At(0).side, kCritterBullet);
    EXPECT_FLOAT_EQ(gActors.bullets.At(0).aimY, 140.0f);
    gFake.tavin = nullptr;  // fallen
    Run(w, bee, 1);
    EXPECT_EQ(w.currentTarget.character, 1);

    // With no bullet type the weapon still takes a target but makes no shot.
    weapon_.bulletType = nullptr;
    WeaponInstance empty = Carried(kAimAtCharacters);
    EXPECT_EQ(Run(empty, bee, 3), 0);
    EXPECT_TRUE(empty.hasTarget);
}

}  // namespace
