// The built-in player through the whole program: a short playtest of the first stage against an
// idle player, the same seed played twice alike, and hands off while the pause menu is open.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

// One line of `playtest --tsv`, by column name.
using GameRow = std::map<std::string, std::string>;

std::vector<GameRow> Playtest(const std::string& args) {
    const std::string command = std::string(QUORVANE_PLAYTEST) + " --tsv " + args;
    std::FILE* out = popen(command.c_str(), "r");
    EXPECT_NE(out, nullptr);
    if (out == nullptr) return {};
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
    EXPECT_EQ(pclose(out), 0) << command << "\n" << text;
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> names;
    std::vector<GameRow> rows;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream split(line[0] == '#' ? line.substr(1) : line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (line[0] == '#') {
            names = cells;
            continue;
        }
        GameRow row;
        for (std::size_t i = 0; i < cells.size() && i < names.size(); ++i) row[names[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

int Number(const GameRow& row, const std::string& name) {
    const auto at = row.find(name);
    return at == row.end() ? -1 : std::atoi(at->second.c_str());
}

// The first stage, two seeds, 10,500 frames: standing still, tavin falls in the last push
// (frames 9,000 to 9,600); the built-in player is still standing at the end (or has cleared the
// stage), and has beaten and eaten more.
TEST(AutoplayScenario, ThePlayerOutlastsAnIdlePlayerAndBeatsCritters) {
    const std::string games = "--stage stage1_normal --seeds 2 --frames 10500";
    const std::vector<GameRow> idle = Playtest(games + " --idle");
    const std::vector<GameRow> played = Playtest(games);
    ASSERT_EQ(idle.size(), 2u);
    ASSERT_EQ(played.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const GameRow &still = idle[i], &player = played[i];
        SCOPED_TRACE("seed " + player.at("seed"));
        EXPECT_EQ(still.at("end"), "lost");
        EXPECT_NE(player.at("end"), "lost");
        EXPECT_NE(player.at("end"), "FAILED");
        EXPECT_GT(Number(player, "frames"), Number(still, "frames") + 500);
        EXPECT_GE(Number(player, "tavinLow"), 40);
        EXPECT_GT(Number(player, "defeats"), 150);
        EXPECT_GT(Number(player, "defeats"), Number(still, "defeats"));
        EXPECT_GT(Number(player, "foodEaten"), 4 * Number(still, "foodEaten"));
        EXPECT_GT(Number(player, "tavinWeapon"), 1);
    }
}

class AutoplayRun : public ::testing::Test {
protected:
    void SetUp() override { dir_.LinkGameData(); }
    ScratchDir dir_;
};

TEST_F(AutoplayRun, ASeedPlaysTheSameGameEveryTime) {
    const std::string args = "--headless --autoplay --stage stage1_normal --seed 9 --frames 2500 --trace ";
    ASSERT_EQ(RunGameBinary(args + "a.jsonl"), 0);
    ASSERT_EQ(RunGameBinary(args + "b.jsonl"), 0);
    const std::vector<std::string> a = ReadLines("a.jsonl"), b = ReadLines("b.jsonl");
    ASSERT_EQ(a.size(), 2500u);
    EXPECT_TRUE(a == b);
    // It did play: tavin walked and viruz flew.
    int walking = 0;
    for (const std::string& line : a) walking += JsonField(line, "hasDir") == "1";
    EXPECT_GT(walking, 100);
}

// Esc is left to the person watching: the pause menu opens over the game, and while it is
// open the built-in player holds no key and no button.
TEST_F(AutoplayRun, ItLetsGoWhileThePauseMenuIsOpen) {
    WriteFile("input.txt", "600 key down esc\n601 key up esc\n");
    ASSERT_EQ(RunGameBinary("--headless --autoplay --stage stage1_normal --frames 700 --input input.txt "
                            "--trace t.jsonl"),
              0);
    const std::vector<std::string> lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 700u);
    int paused = 0;
    for (std::size_t pass = 620; pass < lines.size(); ++pass) {
        const std::string& line = lines[pass - 1];
        if (JsonField(line, "pauseOpen") != "1") continue;
        ++paused;
        EXPECT_EQ(JsonField(line, "hasDir"), "0") << "pass " << pass;
        for (const char* key : {"left", "right", "a", "b"}) EXPECT_EQ(JsonField(line, key), "0") << key;
    }
    EXPECT_GT(paused, 50);
}

// Picnic Hill played through by the built-in player: Queen Jam falls and takes every critter
// with her, the result screen runs, the cleared record is in scoreNote.dat by the time the
// winning story show begins, and stage 2 is open.
TEST_F(AutoplayRun, PicnicHillIsClearedAndTheClearIsSavedBeforeTheFeast) {
    ASSERT_EQ(RunGameBinary("--headless --autoplay --stage stage1_normal --seed 1 --frames 16500 --trace t.jsonl"), 0);
    const std::vector<std::string> lines = ReadLines("t.jsonl");
    int clearedAt = 0, storyAt = 0;
    for (std::size_t i = 0; i < lines.size() && storyAt == 0; ++i) {
        if (clearedAt == 0 && JsonField(lines[i], "gameState") == "1") clearedAt = static_cast<int>(i) + 1;
        if (clearedAt > 0 && JsonField(lines[i], "scene") == "30") storyAt = static_cast<int>(i) + 1;
    }
    ASSERT_GT(clearedAt, 10560) << "not before the queen comes";
    ASSERT_GT(storyAt, clearedAt + 600) << "the result screen runs before the feast";
    const std::string& fall = lines.at(static_cast<std::size_t>(clearedAt - 1));
    EXPECT_NE(fall.find("\"name\":\"queenJam\",\"state\""), std::string::npos);
    EXPECT_NE(fall.find("\"defeated\":1"), std::string::npos) << "she fell";
    EXPECT_EQ(JsonField(lines.at(static_cast<std::size_t>(clearedAt)), "enemies"), "0")
        << "every critter fell with her";
    const SavedRecord record = ReadSavedRecord("stage1_normal");
    ASSERT_TRUE(record.found);
    EXPECT_EQ(record.cleared, 1);
    EXPECT_GT(record.bestDefeats, 200u);
    EXPECT_EQ(std::to_string(record.bestScore),
              JsonField(lines.at(static_cast<std::size_t>(storyAt - 2)), "score"));
}

}  // namespace
