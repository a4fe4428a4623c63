// Boss units: the boss file (every section, bad slots, broken files), and in play the two phase
// cycles, hurt and temporary animations, regeneration, summoning, pinning, and the defeat that
// takes every critter with it. The body is read through its handle only, so a fallen body that
// has left the list is never touched again (the sanitized build runs these).
#include "actors/boss_units.h"

#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/damage.h"
#include "actors_fixture.h"

namespace {

using namespace actors_test;

void WriteFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A boss's animation: `images` cells held `hold` frames each, one direction (a boss never turns).
void WriteBossAnimation(const std::string& name, int images, int hold, int endMode) {
    WritePng("data/graphic/animation/" + name + ".png", 4 * images, 4);
    std::vector<std::string> lines = {"#DATA"};
    for (int v : {images, images, 1, 4, 4, hold, endMode}) lines.push_back(std::to_string(v));
    lines.insert(lines.end(), {"#DIR_DATA", "0", "0"});
    WriteFile("data/graphic/animation/" + name + ".txt", lines);
}

std::string BossPath(const std::string& name) {
    return "data/gameDetail/bossUnit/" + name + ".txt";
}

// A unit file: side, hit points, radius; its routine blocks 1 and 2 hold the boss's numbers.
void WriteUnitFile(const std::string& name, int side, int hitPoints, float radius, const std::string& picture,
                   int food = 1) {
    WriteFile(UnitPath(name), {"#DATA",
                               picture,
                               std::to_string(side),
                               "1",
                               std::to_string(hitPoints),
                               "0",
                               "30",
                               "5",
                               "0",
                               "4",
                               std::to_string(radius),
                               "0",
                               "0",
                               "0",
                               "0",
                               "0",
                               "-",
                               "50",
                               "1",
                               std::to_string(food),
                               "#EXTRA_DATA_AI_ROUTINE_DATA",
                               "1",
                               "3",
                               "4",
                               "2",
                               "0",
                               "0",
                               "0",
                               "0,0",
                               "#EXTRA_DATA_AI_ROUTINE_DATA",
                               "2",
                               "0",
                               "2",
                               "3",
                               "0",
                               "0",
                               "0",
                               "0,0"});
}

std::vector<std::string> BossFile(const std::string& body, int code, int level,
                                  std::vector<std::string> more = {}) {
    std::vector<std::string> lines = {"a boss for the tests", "#DATA", body,
                                      "ROUTINE = " + std::to_string(code),
                                      "LEVEL = " + std::to_string(level)};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class BossTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        gGameLinks.switchGenerators = [](bool on) {
            gFake.log.push_back(on ? "generators on" : "generators off");
        };
        WriteBossAnimation("body", 4, 5, kEndLoop);
        WriteBossAnimation("hurt", 3, 3, kEndStopOnLast);
        WriteBossAnimation("wobble", 4, 2, kEndStopOnLast);
        WriteDefinition("data/gameDetail/bullet/jam.txt",
                        {"#DATA", "none", "4", "0", "3", "5", "1", "200", "1", "1"});
        WriteDefinition("data/gameDetail/bullet/_slotList.txt", {"jam"});
        WriteDefinition("data/gameDetail/weapon/spray.txt",
                        {"#DATA", "jam", "0", "5000", "0", "100", "10", "1"});
        WriteDefinition("data/gameDetail/weapon/_slotList.txt", {"spray"});
        LoadBulletSlotList();
        LoadWeaponSlotList();
        WriteUnitFile("queen", kEnemySide, 100, 40, "body");
        WriteUnitFile("imp", kEnemySide, 10, 8, "none");
        WriteUnitFile("shell", kObjectSide, 10, 30, "none");
        WriteFile(BossPath("queen"),
                  BossFile("queen", kBarrageCycleCode, 3,
                           {"#PLUS_EXTRA_ANIMATION_DATA", "0", "hurt", "#PLUS_EXTRA_ANIMATION_DATA", "1",
                            "wobble", "#PLUS_EXTRA_WEAPON_DATA", "0", "spray"}));
        WriteFile(BossPath("kettle"),
                  BossFile("queen", kSummonCycleCode, 2,
                           {"#PLUS_EXTRA_ANIMATION_DATA", "0", "wobble", "#PLUS_EXTRA_UNITDETAIL_DATA", "0",
                            "imp", "#PLUS_EXTRA_UNITDETAIL_DATA", "1", "shell"}));
        BuildUnit(viruz_, hero_, At(100, 300), 1);
        gFake.viruz = &viruz_;
    }

    // A boss loaded into the first record and placed at (800, 380), as a stage brings it in.
    BossUnit& Placed(const char* name) {
        BossUnit& boss = gActors.bosses[0];
        EXPECT_EQ(LoadBoss(boss, name), 0);
        PlaceBoss(boss, At(800, 380, 3.14159f));
        return boss;
    }
    // Frames as the game runs them: units, bullets, then the boss.
    static void Frames(BossUnit& boss, int count) {
        for (int i = 0; i < count; ++i) {
            UpdateUnits();
            UpdateBullets();
            UpdateBoss(boss);
        }
    }
    static int CountLog(const std::string& line) {
        int n = 0;
        for (const std::string& l : gFake.log) n += l == line ? 1 : 0;
        return n;
    }

    UnitType hero_ = MadeType("viruz", kPlayerSide, 10);
    Unit viruz_;  // standing, out of the list, where the bosses' weapons aim
};

TEST_F(BossTest, TheFileNamesItsBodyRoutineLevelAnimationsWeaponsAndUnitTypes) {
    WriteFile(
        BossPath("full"),
        BossFile("queen", kSummonCycleCode, 4,
                 {"#PLUS_EXTRA_ANIMATION_DATA", "1", "hurt",
                  // A later section for slot 1 replaces the name; slots outside 0-2 are passed over.
                  "#PLUS_EXTRA_ANIMATION_DATA", "SLOT = 1", "wobble", "#PLUS_EXTRA_ANIMATION_DATA", "3",
                  "hurt", "#PLUS_EXTRA_ANIMATION_DATA", "-1", "hurt", "#PLUS_EXTRA_WEAPON_DATA", "2", "spray",
                  "#PLUS_EXTRA_WEAPON_DATA", "0", "noSuchWeapon", "#PLUS_EXTRA_UNITDETAIL_DATA", "2", "imp",
                  "#PLUS_EXTRA_UNITDETAIL_DATA", "7", "shell"}));
    BossUnit& boss = gActors.bosses[1];
    ASSERT_EQ(LoadBoss(boss, "full"), 0);
    EXPECT_TRUE(boss.inUse);
    EXPECT_FALSE(boss.defeated);
    EXPECT_STREQ(boss.name.text, "full");
    EXPECT_EQ(boss.routine, &BossSummonCycle);
    EXPECT_EQ(boss.level, 4);
    EXPECT_TRUE(boss.bodyType.inUse);
    EXPECT_EQ(boss.bodyType.aiData[1].i1, 3);
    EXPECT_EQ(boss.bodyType.aiData[2].i3, 3);
    EXPECT_FALSE(boss.extraAnimations[0].loaded);
    EXPECT_TRUE(boss.extraAnimations[1].loaded);
    EXPECT_STREQ(boss.extraAnimations[1].name.text, "wobble");
    EXPECT_FALSE(boss.extraAnimations[2].loaded);
    EXPECT_FALSE(boss.weapons[0].inUse);  // a name that attaches nothing never fires
    EXPECT_FALSE(boss.weapons[1].inUse);
    EXPECT_EQ(boss.weapons[1].targetSide, kAimAtCharacters);
    ASSERT_TRUE(boss.weapons[2].inUse);
    EXPECT_STREQ(boss.weapons[2].type->name.text, "spray");
    EXPECT_EQ(boss.weapons[2].level, 1);
    EXPECT_FALSE(boss.extraTypes[0].inUse);
    EXPECT_FALSE(boss.extraTypes[1].inUse);
    EXPECT_STREQ(boss.extraTypes[2].name.text, "imp");
    EXPECT_EQ(FindBossByName("full"), &boss);
    EXPECT_EQ(FindBossByName("Full"), nullptr);
    EXPECT_EQ(FindBossByName(""), nullptr);  // free records have no name to match
    EXPECT_EQ(ChooseBossRoutine(1), &BossBarrageCycle);
    for (int code : {0, 2, 11, -1}) EXPECT_EQ(ChooseBossRoutine(code), nullptr) << code;
}

TEST_F(BossTest, AMissingOrUntaggedFileLeavesTheRecordFree) {
    WriteFile(BossPath("untagged"), {"#DATA ", "queen", "1", "1"});
    WriteBytes(BossPath("empty"), {});
    BossUnit& boss = gActors.bosses[2];
    for (const char* name : {"missing", "untagged", "empty", "../bossUnit/queen", ""}) {
        ASSERT_EQ(LoadBoss(boss, "queen"), 0);
        EXPECT_EQ(LoadBoss(boss, name), -1) << name;
        EXPECT_FALSE(boss.inUse) << name;
        EXPECT_FALSE(boss.bodyType.inUse) << name;
        EXPECT_FALSE(boss.weapons[0].inUse) << name;
        EXPECT_FALSE(AnyBossStanding()) << name;
    }
}

TEST_F(BossTest, ABossWithoutItsBodyTypeIsPlacedWithAResetOneAndWithoutAPlaceItWaits) {
    WriteFile(BossPath("hollow"), BossFile("noSuchUnit", kBarrageCycleCode, 1));
    BossUnit& boss = gActors.bosses[0];
    ASSERT_EQ(LoadBoss(boss, "hollow"), 0);
    EXPECT_TRUE(AnyBossStanding());
    Frames(boss, 50);  // not yet placed: its cycle waits, the generators are left alone
    EXPECT_EQ(boss.state, 0);
    EXPECT_TRUE(gFake.log.empty());
    PlaceBoss(boss, At(500, 300));
    ASSERT_NE(BossBody(boss), nullptr);
    EXPECT_EQ(BossBody(boss)->type, &boss.bodyType);
    EXPECT_EQ(BossBody(boss)->type->side, kPlayerSide);
    Frames(boss, 20);  // phases of no length go round without hanging
    EXPECT_GT(CountLog("generators off"), 1);
}

TEST_F(BossTest, TheBarrageCycleFiresOnlyInItsBarrageAndLetsTheGeneratorsInDuringItsWobble) {
    BossUnit& boss = Placed("queen");  // phases of 3, 4 and 2 frames
    const Unit* body = BossBody(boss);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->level, 3);
    EXPECT_EQ(boss.weapons[0].level, 3);
    EXPECT_EQ(boss.weapons[0].experienceNeeded, 130);
    EXPECT_EQ(boss.weapons[0].targetSide, kAimAtCharacters);
    // The state after each frame; the barrage fires in the frames that begin in state 21.
    const int states[] = {10, 11, 11, 11, 20, 21, 21, 21, 21, 30, 31, 31, 10, 11};
    std::vector<std::string> switches;
    for (int frame = 0; frame < 14; ++frame) {
        const std::size_t bullets = gActors.bullets.Size();
        gFake.log.clear();
        Frames(boss, 1);
        EXPECT_EQ(boss.state, states[frame]) << "frame " << frame;
        EXPECT_EQ(gActors.bullets.Size() > bullets, frame >= 6 && frame <= 9) << "frame " << frame;
        for (const std::string& line : gFake.log) switches.push_back(std::to_string(frame) + " " + line);
    }
    EXPECT_EQ(switches,
              (std::vector<std::string>{"1 generators off", "10 generators on", "13 generators off"}));
}

TEST_F(BossTest, AHitShowsTheHurtAnimationOnceExceptInTheWobble) {
    BossUnit& boss = Placed("queen");
    Unit* body = BossBody(boss);
    Frames(boss, 2);
    EXPECT_EQ(body->animation.animation, &boss.bodyType.animation);
    ApplyDamage(1, *body, 2);
    UpdateBoss(boss);
    EXPECT_EQ(body->animation.animation, &boss.extraAnimations[0]);
    EXPECT_EQ(boss.savedAnimation, &boss.bodyType.animation);
    // Three pictures held three frames: back to its own once the last has nearly run its time.
    int frames = 0;
    while (boss.savedAnimation != nullptr && frames < 100) {
        Frames(boss, 1);
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(body->animation.animation, &boss.bodyType.animation);
    EXPECT_EQ(body->animation.imageIndex, 0);

    while (boss.state != 31) Frames(boss, 1);
    EXPECT_EQ(body->animation.animation, &boss.extraAnimations[1]);
    UpdateUnits();
    UpdateBullets();
    ApplyDamage(1, *body, 2);
    UpdateBoss(boss);
    EXPECT_EQ(body->animation.animation, &boss.extraAnimations[1]) << "the wobble goes on";
    EXPECT_EQ(boss.savedAnimation, &boss.bodyType.animation);
}

TEST_F(BossTest, AnExtraAnimationThatFailedToLoadLeavesTheBodysOwn) {
    WriteFile(BossPath("plain"),
              BossFile("queen", kBarrageCycleCode, 1, {"#PLUS_EXTRA_ANIMATION_DATA", "0", "noSuchPicture"}));
    BossUnit& boss = Placed("plain");
    Unit* body = BossBody(boss);
    Frames(boss, 2);
    ApplyDamage(1, *body, 2);
    UpdateBoss(boss);
    EXPECT_EQ(body->animation.animation, &boss.bodyType.animation);
    EXPECT_EQ(boss.savedAnimation, nullptr);
    while (boss.state != 31) Frames(boss, 1);  // nor is a missing wobble played
    EXPECT_EQ(body->animation.animation, &boss.bodyType.animation);
}

TEST_F(BossTest, RegenerationHealsUpToTheMaximumAndCanOutpaceTheDamage) {
    struct Case {
        int regained, damagePerFrame, hpAfterTenFrames;
    } cases[] = {
        {0, 3, 130 - 30},    // never regains
        {2, 3, 130 - 10},    // loses one a frame
        {50, 3, 130},        // cut at the maximum
        {-20, 3, 130 - 30},  // a negative amount drains nothing
    };
    for (const Case& c : cases) {
        ResetUnitTable();
        ResetBossTable();
        BossUnit& boss = Placed("queen");
        boss.bodyType.aiData[2].i1 = c.regained;
        Unit* body = BossBody(boss);
        body->maxHitPoints = body->hitPoints = 130;
        for (int frame = 0; frame < 10; ++frame) {
            UpdateUnits();
            ApplyDamage(c.damagePerFrame, *body, 2);
            UpdateBoss(boss);
        }
        EXPECT_EQ(body->hitPoints, c.hpAfterTenFrames) << c.regained;
        EXPECT_FALSE(boss.defeated);
    }
}

TEST_F(BossTest, SummoningBringsAMinionOnTheFirstFrameOfEachSummoningPhaseStrongerEachTime) {
    BossUnit& boss = Placed("kettle");  // quiet 3, then 4; summoning 2 frames; a minion every 3 frames
    boss.bodyType.aiData[1].i1 = 3;
    boss.bodyType.aiData[1].i2 = 4;
    boss.bodyType.aiData[1].i3 = 5;
    std::vector<int> summonedAt, levels;
    std::vector<std::string> switches;
    for (int frame = 0; frame < 40; ++frame) {
        gFake.log.clear();
        const std::size_t before = gActors.units.Size();
        Frames(boss, 1);
        if (gActors.units.Size() > before) {
            summonedAt.push_back(frame);
            const Unit& minion = gActors.units.At(gActors.units.Size() - 1);
            EXPECT_EQ(minion.type, &boss.extraTypes[0]);
            EXPECT_FLOAT_EQ(minion.motion.x, 1088.0f);
            EXPECT_GE(minion.motion.y, 32.0f);
            EXPECT_LE(minion.motion.y, 736.0f);
            EXPECT_FLOAT_EQ(minion.motion.heading, 3.1415f);
            levels.push_back(minion.level);
        }
        for (const std::string& line : gFake.log) switches.push_back(std::to_string(frame) + " " + line);
    }
    // 0 start, 1-3 quiet, 4 summoning begins, 5-9 summoning (minions at its timer 0 and 3),
    // 10 quiet begins, 11-14 quiet, 15 summoning begins, 16-20 summoning, ...
    EXPECT_EQ(summonedAt, (std::vector<int>{5, 8, 16, 19, 27, 30, 38}));
    EXPECT_EQ(levels, (std::vector<int>{2, 2, 3, 3, 4, 4, 5}));
    EXPECT_EQ(switches, (std::vector<std::string>{"4 generators off", "10 generators on", "15 generators off",
                                                  "21 generators on", "26 generators off", "32 generators on",
                                                  "37 generators off"}));
}

TEST_F(BossTest, NoIntervalOrNoMinionTypeSummonsNothing) {
    WriteFile(BossPath("lonely"),
              BossFile("queen", kSummonCycleCode, 1, {"#PLUS_EXTRA_UNITDETAIL_DATA", "0", "noSuchUnit"}));
    struct Case {
        const char* boss;
        int interval;
    } cases[] = {{"kettle", 0}, {"kettle", -4}, {"lonely", 3}};
    for (const Case& c : cases) {
        ResetUnitTable();
        ResetBossTable();
        BossUnit& boss = Placed(c.boss);
        boss.bodyType.aiData[2].i3 = c.interval;
        Frames(boss, 60);
        EXPECT_EQ(gActors.units.Size(), 1u) << c.boss << " " << c.interval;  // the body alone
        EXPECT_GE(boss.state, 10) << c.boss << " " << c.interval;
    }
    // Nor does a full crowd, until some of it falls.
    ResetUnitTable();
    ResetBossTable();
    BossUnit& boss = Placed("kettle");
    while (gActors.units.Size() < kLiveUnitCapacity) SpawnUnit(boss.extraTypes[0], Motion{}, 1);
    Frames(boss, 60);
    EXPECT_EQ(gActors.units.Size(), kLiveUnitCapacity);
}

TEST_F(BossTest, APushedBodyIsBackHomeInTheSameFrame) {
    BossUnit& boss = Placed("queen");
    const UnitType crowd = MadeType("crowd", kEnemySide, 30);
    for (int i = 0; i < 6; ++i) SpawnUnit(crowd, At(790.0f + i * 4, 370.0f + i * 5), 1);
    for (int frame = 0; frame < 20; ++frame) {
        if (Unit* body = BossBody(boss)) body->motion.vx = 3.5f;  // and shoved besides
        Frames(boss, 1);
        const Unit* body = BossBody(boss);
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->motion.x, 800.0f) << frame;
        EXPECT_FLOAT_EQ(body->motion.y, 380.0f) << frame;
        EXPECT_FLOAT_EQ(body->motion.vx, 0.0f) << frame;
    }
}

TEST_F(BossTest, TheDefeatTakesEveryCritterWithItsRewardsAndCreditsViruzOnly) {
    BossUnit& boss = Placed("kettle");
    Unit* body = BossBody(boss);
    const UnitType& imp = boss.extraTypes[0];
    const UnitType& shell = boss.extraTypes[1];
    UnitHandle critter = SpawnUnit(imp, At(300, 300), 3);
    UnitHandle object = SpawnUnit(shell, At(200, 200), 1);
    UnitHandle fallen = SpawnUnit(imp, At(400, 300), 1);
    Frames(boss, 1);
    ApplyDamage(1000, *gActors.units.Get(fallen), 2);  // killed this frame, before the boss falls
    ApplyDamage(1000, *body, 1);
    gFake.log.clear();
    UpdateBoss(boss);
    EXPECT_TRUE(boss.defeated);
    EXPECT_FALSE(AnyBossStanding());
    EXPECT_TRUE(gActors.units.Get(critter)->dead);
    EXPECT_FALSE(gActors.units.Get(object)->dead);
    // Generators off, then each critter in list order falls once more with all its rewards
    // (the body and the one already fallen included), each credited to viruz.
    int scores = 0, defeats = 0, credits = 0;
    for (const std::string& line : gFake.log) {
        scores += line.rfind("score ", 0) == 0;
        defeats += line == "defeat";
        credits += line.rfind("credit ", 0) == 0;
        EXPECT_EQ(line.rfind("credit 2", 0), std::string::npos) << "tavin is credited with nothing";
    }
    EXPECT_EQ(gFake.log.front(), "generators off");
    EXPECT_EQ(scores, 3);
    EXPECT_EQ(defeats, 3);
    EXPECT_EQ(credits, 3);
    // Each with its own experience needed: 30 at level 1, 4 more a level.
    EXPECT_EQ(CountLog("credit 1 30"), 1) << "the imp that fell first";
    EXPECT_EQ(CountLog("credit 1 34"), 1) << "the body, level 2";
    EXPECT_EQ(CountLog("credit 1 38"), 1) << "the level 3 imp";
    // The summoner leaves its remains where its body stood, at level 1, spared by the defeat.
    const Unit& remains = gActors.units.At(gActors.units.Size() - 1);
    EXPECT_EQ(remains.type, &boss.extraTypes[1]);
    EXPECT_FALSE(remains.dead);
    EXPECT_FLOAT_EQ(remains.motion.x, 800.0f);
    EXPECT_EQ(remains.level, 1);

    // The body leaves the list at the next unit update; the boss never reads it again and does
    // nothing more.
    gFake.log.clear();
    Frames(boss, 30);
    EXPECT_EQ(BossBody(boss), nullptr);
    EXPECT_TRUE(gFake.log.empty());
    EXPECT_EQ(gActors.units.Size(), 2u) << "the object and the remains";
}

TEST_F(BossTest, ABodyThatFellAfterTheBossesStepStillEndsTheFight) {
    BossUnit& boss = Placed("queen");
    Frames(boss, 3);
    ApplyDamage(1000, *BossBody(boss), 2);  // as if a character's step killed it
    Frames(boss, 1);                        // the unit update drops it before the boss looks
    EXPECT_TRUE(boss.defeated);
    EXPECT_EQ(BossBody(boss), nullptr);
    PlaceBoss(boss, At(100, 100));  // a defeated boss is not brought back
    EXPECT_EQ(BossBody(boss), nullptr);
}

}  // namespace
