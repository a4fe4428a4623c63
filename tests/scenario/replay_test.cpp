// Replays through the whole program: a finished game is kept in the replays folder and plays
// back pass for pass to the same end; games entered through the menus replay too; a replay
// whose result, data or length was changed says how it went differently; damaged files are
// refused; and watching a replay leaves the player's files alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Replays() {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("replays", error)) found.push_back(entry.path().string());
    std::sort(found.begin(), found.end());
    return found;
}

// A header line's value ("score 60" -> "60").
std::string Header(const std::string& replay, const std::string& name) {
    const auto at = replay.find("\n" + name + " ");
    if (at == std::string::npos) return "";
    const auto start = at + name.size() + 2;
    return replay.substr(start, replay.find('\n', start) - start);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Scripted input built pass by pass.
struct Script {
    std::string text;
    void Line(int pass, const std::string& event) { text += std::to_string(pass) + " " + event + "\n"; }
    void Click(int pass, int x, int y) {
        Line(pass, "mouse " + std::to_string(x) + " " + std::to_string(y));
        Line(pass, "down left");
        Line(pass + 1, "up left");
    }
};

// Where the menus are: the title comes at pass 23 when there is no opening show, a scene
// change's fade covers the screen in 22 passes, and the stage select settles soon after.
constexpr int kTitlePass = 23;
constexpr int kFadeSteps = 22;

class Replay : public ::testing::Test {
protected:
    void SetUp() override { WriteGameWithWave(3, StoryShows::LeftOut); }
    ScratchDir dir_;
};

TEST_F(Replay, AFinishedGameIsKeptAndPlaysBackPassForPass) {
    WriteFile("input.txt",
              "30 mouse 300 500\n40 key down d\n90 key up d\n95 key down w\n140 key up w\n"
              "150 down left\n400 mouse 700 300\n700 wheel 2\n");
    WriteFile(
        "config.ini",
        "#CONFIG_DATA\r\nSE VOL = 100\r\nBGM VOL = 90\r\nFULLSCREENMODE = 1\r\nUSE_DUST_EFFECT = 1\r\n");
    ASSERT_EQ(
        RunGameBinary(
            "--headless --seed 99 --stage stage1_normal --frames 1500 --input input.txt --trace t.jsonl"),
        0);
    const std::vector<std::string> kept = Replays();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(fs::path(kept[0]).filename().string().rfind("stage1_normal_", 0), 0u) << kept[0];
    EXPECT_EQ(fs::path(kept[0]).extension(), ".rpl");
    const std::string replay = ReadFile(kept[0]);
    EXPECT_EQ(Header(replay, "stage"), "stage1_normal");
    EXPECT_EQ(Header(replay, "seed"), "99") << "a game named on the command line plays with the run's seed";
    EXPECT_EQ(Header(replay, "result"), "cleared");
    EXPECT_EQ(Header(replay, "score"), "60");
    EXPECT_EQ(Header(replay, "defeats"), "3");
    const int passes = std::atoi(Header(replay, "passes").c_str());
    const std::vector<std::string> played = ReadLines("t.jsonl");
    ASSERT_GT(passes, 800);
    ASSERT_LT(passes, static_cast<int>(played.size()));
    // A pass's trace line shows the scene it ended in: the game is left in the replay's last pass.
    EXPECT_EQ(JsonInt(played[static_cast<std::size_t>(passes - 2)], "scene"), 20);
    EXPECT_EQ(JsonInt(played[static_cast<std::size_t>(passes - 1)], "scene"), 10)
        << "kept to the pass that leaves the game";

    // Played back where the game had no records yet, so the bests it shows are the same too,
    // by a player with other settings: the game plays with the recorded ones, and keeps theirs.
    fs::rename("scoreNote.dat", "kept.dat");
    WriteFile("config.ini",
              "#CONFIG_DATA\r\nSE VOL = 5\r\nBGM VOL = 6\r\nFULLSCREENMODE = 0\r\nUSE_DUST_EFFECT = 0\r\n");
    std::string errors;
    ASSERT_EQ(RunGameBinary("--headless --replay " + kept[0] + " --verify --trace r.jsonl", &errors), 0)
        << errors;
    const std::vector<std::string> replayed = ReadLines("r.jsonl");
    ASSERT_GE(replayed.size(), static_cast<std::size_t>(passes));
    for (int pass = 1; pass <= passes; ++pass)
        ASSERT_EQ(replayed[static_cast<std::size_t>(pass - 1)], played[static_cast<std::size_t>(pass - 1)])
            << "pass " << pass;
    EXPECT_LE(replayed.size(), static_cast<std::size_t>(passes + 1)) << "the run ends with the game";
    EXPECT_FALSE(fs::exists("scoreNote.dat")) << "someone's replay never changes the records";
    EXPECT_EQ(ReadFile("config.ini"),
              "#CONFIG_DATA\r\nSE VOL    = 5\r\nBGM VOL   = 6\r\nFULLSCREENMODE   = 0\r\nUSE_DUST_EFFECT   = "
              "0\r\n");
    EXPECT_EQ(Replays().size(), 1u) << "a replay is not recorded again";
}

// Once a game has ended its result is known: a program shut down during the result screen (by
// --frames, by a scripted close) still saves the record and keeps the replay, with the game's
// own numbers rather than the ones the tally had counted up to; one that ends after the screen
// had saved them saves nothing twice.
TEST_F(Replay, AGameClosedInItsResultScreenIsSavedAndKeptOnce) {
    // The game clears at pass 47 and the tally, hurried by the held button, counts from pass
    // 617 to 766; the screen saves and leaves the game at pass 940. Each case's replay ends at the pass
    // the program was closed in (the one after the last, with --frames).
    const struct {
        const char* what;
        int frames;
        const char* close;  // scripted input beyond the held button
        int passes;         // the replay's
        bool closed;
    } cases[] = {
        {"--frames ends the run in the stage select", 1000, "", 940, false},
        {"--frames ends the run in the tally", 680, "", 681, true},
        {"a scripted close in the tally", 1500, "700 close\n", 700, true},
        {"a scripted close before the logo", 1500, "100 close\n", 100, true},
    };
    for (const auto& c : cases) {
        fs::remove_all("replays");
        fs::remove("scoreNote.dat");
        WriteFile("input.txt", std::string("150 down left\n") + c.close);
        ASSERT_EQ(RunGameBinary("--headless --stage stage1_normal --frames " + std::to_string(c.frames) +
                                " --input input.txt --trace t.jsonl"),
                  0)
            << c.what;
        const std::vector<std::string> played = ReadLines("t.jsonl");
        const SavedRecord record = ReadSavedRecord("stage1_normal");
        ASSERT_TRUE(record.found) << c.what;
        EXPECT_EQ(record.bestScore, 60u) << c.what;
        EXPECT_EQ(record.bestDefeats, 3u) << c.what;
        EXPECT_EQ(record.cleared, 1) << c.what;
        const std::vector<std::string> kept = Replays();
        ASSERT_EQ(kept.size(), 1u) << c.what;
        const std::string replay = ReadFile(kept[0]);
        EXPECT_EQ(Header(replay, "score"), "60") << c.what;
        EXPECT_EQ(Header(replay, "defeats"), "3") << c.what;
        EXPECT_EQ(Header(replay, "passes"), std::to_string(c.passes)) << c.what;
        EXPECT_EQ(replay.find("\nclosed\n") != std::string::npos, c.closed) << c.what;
        if (!c.closed) continue;
        const std::string& last = played.back();
        EXPECT_EQ(JsonInt(last, "scene"), 20) << c.what;
        EXPECT_LT(JsonInt(last.substr(last.find("\"result\":{")), "score"), 60) << c.what << ": mid-tally";

        // It plays back pass for pass to the pass the program was closed in, and checks out.
        fs::rename("scoreNote.dat", "kept.dat");
        std::string errors;
        EXPECT_EQ(RunGameBinary("--headless --replay " + kept[0] + " --verify --trace r.jsonl", &errors), 0)
            << c.what << ": " << errors;
        EXPECT_EQ(ReadLines("r.jsonl"), played) << c.what;
        fs::rename("kept.dat", "scoreNote.dat");
    }

    // A closed replay that went otherwise says how.
    const std::string closed = ReadFile(Replays()[0]);
    const struct {
        std::string text;
        const char* said;
    } differing[] = {
        {Replaced(closed, "\nscore 60\n", "\nscore 61\n"), "score 60, recorded 61"},
        {Replaced(closed, "\npasses 100\n", "\npasses 30\n"), "had not ended at pass 30"},
    };
    for (const auto& d : differing) {
        WriteFile("other.rpl", d.text);
        std::string errors;
        EXPECT_EQ(RunGameBinary("--headless --replay other.rpl --verify", &errors), 1) << d.said;
        EXPECT_NE(errors.find(d.said), std::string::npos) << errors;
    }
}

TEST_F(Replay, GamesEnteredThroughTheMenusReplayEachWithItsOwnSeed) {
    // Title, stage select, the start button: the first game; its end leads back to the stage
    // select, where the start button leads into the second.
    Script script;
    script.Click(kTitlePass + 200, 512, 384);
    const int startRelease = kTitlePass + 271;
    script.Click(startRelease - 1, 640, 492);
    const int select = startRelease + kFadeSteps;
    const int goRelease = select + kFadeSteps + 2 + 11;
    script.Click(goRelease - 1, 512, 708);
    const int game = goRelease + kFadeSteps;
    script.Line(game + 10, "key down a");
    script.Line(game + 40, "key up a");
    // A pause on the way: Escape opens the menu, its first button goes back to the game.
    script.Line(game + 45, "key down esc");
    script.Line(game + 46, "key up esc");
    script.Click(game + 80, 512, 236);
    script.Line(game + 120, "down left");
    WriteFile("input.txt", script.text);
    ASSERT_EQ(RunGameBinary("--headless --seed 5 --frames " + std::to_string(game + 1700) +
                            " --input input.txt --trace t.jsonl"),
              0);
    const std::vector<std::string> first = ReadLines("t.jsonl");
    ASSERT_EQ(JsonInt(first.at(static_cast<std::size_t>(game - 1)), "scene"), 20);
    const int back = FirstPass(first, "scene", 10, game);
    ASSERT_GT(back, 0) << "the first game ends";
    EXPECT_EQ(JsonField(first.at(static_cast<std::size_t>(game + 60)), "pauseOpen"), "1");
    EXPECT_EQ(JsonField(first.at(static_cast<std::size_t>(game + 110)), "pauseOpen"), "0");

    fs::remove_all("replays");
    script.Line(back + 5, "up left");
    const int againRelease = back + kFadeSteps + 2 + 11;
    script.Click(againRelease - 1, 512, 708);
    const int second = againRelease + kFadeSteps;
    script.Line(second + 20, "down left");
    WriteFile("input.txt", script.text);
    ASSERT_EQ(RunGameBinary("--headless --seed 5 --frames " + std::to_string(second + 1700) +
                            " --input input.txt --trace t.jsonl"),
              0);
    const std::vector<std::string> both = ReadLines("t.jsonl");
    ASSERT_EQ(JsonInt(both.at(static_cast<std::size_t>(second - 1)), "scene"), 20);
    ASSERT_EQ(JsonInt(both.back(), "scene"), 10) << "the second game ends too";
    const std::vector<std::string> kept = Replays();
    ASSERT_EQ(kept.size(), 2u) << "two games in one minute, two files";
    EXPECT_NE(Header(ReadFile(kept[0]), "seed"), Header(ReadFile(kept[1]), "seed"));
    for (const std::string& replay : kept) {
        std::string errors;
        EXPECT_EQ(RunGameBinary("--headless --replay " + replay + " --verify", &errors), 0) << replay << "\n"
                                                                                            << errors;
    }
}

TEST_F(Replay, AReplayThatGoesDifferentlySaysHow) {
    WriteFile("input.txt", "150 down left\n");
    ASSERT_EQ(RunGameBinary("--headless --stage stage1_normal --frames 1500 --input input.txt"), 0);
    ASSERT_EQ(Replays().size(), 1u);
    const std::string good = ReadFile(Replays()[0]);
    const int passes = std::atoi(Header(good, "passes").c_str());
    std::string errors;

    WriteFile("score.rpl", Replaced(good, "\nscore 60\n", "\nscore 61\n"));
    EXPECT_EQ(RunGameBinary("--headless --replay score.rpl --verify", &errors), 1);
    EXPECT_NE(errors.find("score 60, recorded 61"), std::string::npos) << errors;
    // Watching it only, the difference is told but is no failure.
    EXPECT_EQ(RunGameBinary("--headless --replay score.rpl", &errors), 0);
    EXPECT_NE(errors.find("score 60, recorded 61"), std::string::npos) << errors;

    WriteFile("late.rpl", Replaced(good, "\npasses " + std::to_string(passes) + "\n",
                                   "\npasses " + std::to_string(passes + 50) + "\n"));
    EXPECT_EQ(RunGameBinary("--headless --replay late.rpl --verify", &errors), 1);
    EXPECT_NE(errors.find("ended at pass " + std::to_string(passes)), std::string::npos) << errors;

    // The stage's data changed since: a fourth ant to beat.
    WriteGameWithWave(4, StoryShows::LeftOut);
    EXPECT_EQ(RunGameBinary("--headless --replay " + Replays()[0] + " --verify", &errors), 1);
    EXPECT_NE(errors.find("went differently"), std::string::npos) << errors;
    EXPECT_NE(errors.find("defeats"), std::string::npos) << errors;
}

TEST_F(Replay, BrokenReplaysAreRefusedWithoutHarm) {
    WriteFile("input.txt", "150 down left\n");
    ASSERT_EQ(RunGameBinary("--headless --stage stage1_normal --frames 1500 --input input.txt"), 0);
    ASSERT_EQ(Replays().size(), 1u);
    const std::string good = ReadFile(Replays()[0]);
    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
    fs::create_directory("folder.rpl");
    const struct {
        const char* what;
        std::string path;
        std::string bytes;
    } cases[] = {
        {"cut in half", "half.rpl", good.substr(0, good.size() / 2)},
        {"garbage", "garbage.rpl", garbage},
        {"empty", "empty.rpl", ""},
        {"a stage outside the stage folder", "escape.rpl",
         Replaced(good, "stage stage1_normal", "stage ../../x")},
        {"a folder", "folder.rpl", ""},
        {"missing", "missing.rpl", ""},
    };
    for (const auto& c : cases) {
        if (std::string(c.what) != "a folder" && std::string(c.what) != "missing") WriteFile(c.path, c.bytes);
        std::string errors;
        EXPECT_EQ(RunGameBinary("--headless --replay " + c.path + " --verify", &errors), 1) << c.what;
        EXPECT_NE(errors.find("cannot play the replay "), std::string::npos) << c.what << ": " << errors;
    }
    EXPECT_EQ(Replays().size(), 1u);
    std::string errors;
    EXPECT_EQ(RunGameBinary("--headless --replay x.rpl --stage stage1_normal", &errors), 2);
    EXPECT_EQ(RunGameBinary("--headless --verify", &errors), 2);
    EXPECT_NE(errors.find("--verify needs --replay"), std::string::npos) << errors;
}

}  // namespace
