// The replays folder: names by stage and time, a fresh name for each game of a minute, only
// the newest 50 of the game's own files kept, and nothing written outside the folder.
#include "shared/replay_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::tm At(int year, int month, int day, int hour, int minute) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_isdst = -1;
    return when;
}

std::time_t Local(std::tm when) {
    return std::mktime(&when);
}

TEST(ReplayFolder, NamesTellTheStageAndTheMinute) {
    const std::tm when = At(2026, 12, 14, 3, 12);
    EXPECT_EQ(ReplayFileName("stage1_normal", when, 1), "stage1_normal_2026-12-14_0312.rpl");
    EXPECT_EQ(ReplayFileName("stage2_hard_aloneViruz", when, 3),
              "stage2_hard_aloneViruz_2026-12-14_0312-3.rpl");
    // Whatever a stage is called, its replay's name stays one plain name in the folder.
    EXPECT_EQ(ReplayFileName("my stage.v2", when, 1), "my_stage_v2_2026-12-14_0312.rpl");
    EXPECT_EQ(ReplayFileName("", when, 1), "stage_2026-12-14_0312.rpl");
}

TEST(ReplayFolder, GamesOfOneMinuteGetNamesOfTheirOwn) {
    ScratchDir dir;
    const std::time_t when = Local(At(2026, 12, 14, 3, 12));
    const std::string first = SaveReplayFile("replays", "stage1_normal", when, "one");
    const std::string second = SaveReplayFile("replays", "stage1_normal", when, "two");
    EXPECT_EQ(first, "replays/stage1_normal_2026-12-14_0312.rpl");
    EXPECT_EQ(second, "replays/stage1_normal_2026-12-14_0312-2.rpl");
    EXPECT_EQ(ReadFile(first), "one");
    EXPECT_EQ(ReadFile(second), "two");
    // A dangling link under the next name is passed over, never written through.
    fs::create_symlink("/tmp/quorvane-replay-elsewhere", "replays/stage1_normal_2026-12-14_0312-3.rpl");
    EXPECT_EQ(SaveReplayFile("replays", "stage1_normal", when, "four"),
              "replays/stage1_normal_2026-12-14_0312-4.rpl");
    EXPECT_FALSE(fs::exists("/tmp/quorvane-replay-elsewhere"));
}

TEST(ReplayFolder, OnlyTheNewestFiftyOfTheGamesOwnAreKept) {
    ScratchDir dir;
    fs::create_directory("replays");
    // 55 games over two days, written in no particular order, and three files of the player's.
    for (int i = 0; i < 55; ++i) {
        const int minute = (i * 37) % 55;
        WriteFile("replays/" + ReplayFileName(i % 2 ? "stage1_easy" : "stage2_hard",
                                              At(2026, 1, 1 + minute / 30, 10, minute % 30), 1),
                  "old");
    }
    WriteFile("replays/my best game.rpl", "mine");
    WriteFile("replays/notes.txt", "mine");
    fs::create_directory("replays/stage1_normal_2020-01-01_0000.rpl");
    const std::string newest = SaveReplayFile("replays", "stage1_normal", Local(At(2026, 1, 3, 9, 0)), "new");
    ASSERT_FALSE(newest.empty());
    const std::vector<std::string> kept = GameNamedReplays("replays");
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.back(), fs::path(newest).filename().string());
    // The six oldest went: minutes 0 to 5 of the first day.
    for (int minute = 0; minute < 6; ++minute) {
        const std::string stamp =
            "2026-01-01_10" + std::string(minute < 10 ? "0" : "") + std::to_string(minute);
        EXPECT_TRUE(std::none_of(kept.begin(), kept.end(), [&stamp](const std::string& name) {
            return name.find(stamp) != std::string::npos;
        })) << stamp;
    }
    EXPECT_EQ(ReadFile("replays/my best game.rpl"), "mine");
    EXPECT_TRUE(fs::exists("replays/notes.txt"));
    EXPECT_TRUE(fs::is_directory("replays/stage1_normal_2020-01-01_0000.rpl"));
}

TEST(ReplayFolder, AFileWhereTheFolderShouldBeSavesNothing) {
    ScratchDir dir;
    WriteFile("replays", "not a folder");
    EXPECT_EQ(SaveReplayFile("replays", "stage1_normal", std::time(nullptr), "text"), "");
    EXPECT_EQ(ReadFile("replays"), "not a folder");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

}  // namespace
