// The bosses fought through the whole program, headless: Queen Jam and the Kettle Tyrant, each
// brought onto the hill by a small stage of the tests (tests/scenario/data), run every phase of
// their cycles while the heroes fight them, and their fall clears the field in the frame it
// comes. The shipped Picnic Hill brings its queen in at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// The shipped game with the tests' stages among the shipped ones: every folder of the data is
// linked, but the stage folder is made here.
void MakeGameWithTestStages() {
    const fs::path data = fs::path(QUORVANE_GAME_DIR) / "data";
    fs::create_directories("data/gameDetail/stage");
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename() != "gameDetail")
            fs::create_symlink(entry.path(), fs::path("data") / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "gameDetail"))
        if (entry.path().filename() != "stage")
            fs::create_symlink(entry.path(), fs::path("data/gameDetail") / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "gameDetail/stage"))
        fs::create_symlink(entry.path(), fs::path("data/gameDetail/stage") / entry.path().filename());
    for (const char* stage : {"bossQueen", "bossKettle"})
        fs::copy_file(fs::path(QUORVANE_SOURCE_DIR) / "tests/scenario/data" / (std::string(stage) + ".txt"),
                      fs::path("data/gameDetail/stage") / (std::string(stage) + ".txt"));
}

// One pass's view of the first boss: the trace's "bosses" list holds one object per boss.
struct BossView {
    bool present = false;
    int state = 0, defeated = 0, hp = 0, maxHp = 0;
};

BossView FirstBoss(const std::string& line) {
    BossView view;
    const auto at = line.find("\"bosses\":[{");
    if (at == std::string::npos) return view;
    const std::string boss = line.substr(at, line.find('}', at) - at + 1);
    view.present = true;
    view.state = JsonInt(boss, "state");
    view.defeated = JsonInt(boss, "defeated");
    view.hp = JsonInt(boss, "hp");
    view.maxHp = JsonInt(boss, "maxHp");
    return view;
}

// The heroes fight as a player would: tavin steps up and down the path in front of the boss to
// dodge, viruz circles close to it and sweeps back for food, and tavin feeds his weapon now and
// then.
std::string FightingInput(int passes) {
    std::string input;
    for (int pass = 40, k = 0; pass < passes; pass += 25, ++k) {
        const int x = 470 + (k % 6) * 30, y = 140 + (k * 97) % 500;
        input += std::to_string(pass) + " mouse " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    for (int pass = 60; pass < passes; pass += 240) {
        input += std::to_string(pass) + " key down w\n" + std::to_string(pass + 40) + " key up w\n";
        input += std::to_string(pass + 120) + " key down s\n" + std::to_string(pass + 160) + " key up s\n";
    }
    for (int pass = 600; pass < passes; pass += 900)
        input += std::to_string(pass) + " key down lshift\n" + std::to_string(pass + 60) + " key up lshift\n";
    return input;
}

struct Fight {
    std::vector<std::string> lines;
    std::set<int> states;
    int fellAt = 0;  // the pass in which the boss was first seen defeated
};

Fight RunFight(const std::string& stage, int passes) {
    WriteFile("input.txt", FightingInput(passes));
    EXPECT_EQ(RunGameBinary("--headless --seed 3 --stage " + stage + " --frames " + std::to_string(passes) +
                            " --input input.txt --trace t.jsonl"),
              0);
    Fight fight;
    fight.lines = ReadLines("t.jsonl");
    for (std::size_t i = 0; i < fight.lines.size(); ++i) {
        const BossView boss = FirstBoss(fight.lines[i]);
        if (!boss.present) continue;
        if (boss.defeated && fight.fellAt == 0) fight.fellAt = static_cast<int>(i) + 1;
        if (fight.fellAt == 0) fight.states.insert(boss.state);
    }
    return fight;
}

class BossScenario : public ::testing::Test {
protected:
    void SetUp() override { MakeGameWithTestStages(); }
    ScratchDir dir_;
};

TEST_F(BossScenario, QueenJamRunsHerWholeCycleAndHerFallClearsTheMeadow) {
    const Fight fight = RunFight("bossQueen", 7000);
    ASSERT_EQ(fight.lines.size(), 7000u);
    const std::string& before = fight.lines.at(28);  // pass 29: listed, not yet on the field
    EXPECT_EQ(FirstBoss(before).state, 0);
    EXPECT_EQ(JsonField(before.substr(before.find("\"bosses\"")), "hp"), "null");
    EXPECT_EQ(FirstBoss(fight.lines.at(29)).maxHp, 3200);
    EXPECT_EQ(fight.states, (std::set<int>{0, 10, 11, 20, 21, 30, 31})) << "every phase of her cycle";
    ASSERT_GT(fight.fellAt, 0) << "the heroes beat her";
    const std::string& fall = fight.lines.at(static_cast<std::size_t>(fight.fellAt - 1));
    EXPECT_EQ(JsonInt(fall, "enemies"), 0) << "every critter fell with her";
    EXPECT_EQ(JsonInt(fall, "gameState"), 1);
    EXPECT_EQ(JsonInt(fall, "activeGenerators"), 0);
}

TEST_F(BossScenario, TheKettleTyrantSummonsFiresAndLeavesItsShellBehind) {
    const Fight fight = RunFight("bossKettle", 7000);
    ASSERT_EQ(fight.lines.size(), 7000u);
    EXPECT_EQ(fight.states, (std::set<int>{0, 10, 11, 20, 21})) << "every phase of its cycle";
    // Its first whistle comes after the first quiet phase: steamlings boil in from the right.
    int mostEnemies = 0;
    for (int pass = 30; pass < 900; ++pass)
        mostEnemies = std::max(mostEnemies, JsonInt(fight.lines.at(static_cast<std::size_t>(pass)), "enemies"));
    EXPECT_GE(mostEnemies, 3);
    ASSERT_GT(fight.fellAt, 0) << "the heroes beat it";
    const std::string& fall = fight.lines.at(static_cast<std::size_t>(fight.fellAt - 1));
    EXPECT_EQ(JsonInt(fall, "enemies"), 0);
    EXPECT_EQ(JsonInt(fall, "gameState"), 1);
    // The units left: tavin and the cracked kettle.
    EXPECT_EQ(JsonInt(fight.lines.at(static_cast<std::size_t>(fight.fellAt)), "units"), 2);
}

}  // namespace
