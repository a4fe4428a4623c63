// The playtest's tallies from trace snapshots: how low hits brought a hero, apart from the gap a
// level-up opens between the hit points and the new maximum.
#include <gtest/gtest.h>

#include "playtest.h"

namespace {

GameSnapshot Tavin(int hp, int maxHp, int gameState = 0) {
    GameSnapshot s;
    s.inGame = true;
    s.gameState = gameState;
    s.tavinPresent = 1;
    s.tavinHp = hp;
    s.tavinMaxHp = maxHp;
    return s;
}

TEST(PlaytestReading, LowsCountHitsButNotTheGapALevelUpOpens) {
    GameRun run;
    struct Step {
        int hp, maxHp, lowest;
    } steps[] = {
        {200, 200, 100},
        {150, 200, 75},  // a hit
        {150, 224, 75},  // a level-up: 150 of 224 is 66, but nothing hit him
        {190, 224, 75},  // healing fills the wound first...
        {224, 224, 75},  // ...then the gap
        {112, 224, 50},  // a new hit counts whole
        {112, 272, 50},  // two levels at once
        {80, 272, 47},   // 32 hit: 80 + the 48 of the gap is 128 of 272
    };
    for (const Step& step : steps) {
        EXPECT_FALSE(FoldSnapshot(Tavin(step.hp, step.maxHp), run));
        EXPECT_EQ(run.tavinWounds.lowest, step.lowest) << step.hp << "/" << step.maxHp;
    }
    EXPECT_TRUE(FoldSnapshot(Tavin(0, 272, 2), run));
    EXPECT_EQ(run.tavinWounds.lowest, 0);  // fallen is fallen, whatever the gap
    EXPECT_EQ(run.end, RunEnd::Lost);
}

}  // namespace
