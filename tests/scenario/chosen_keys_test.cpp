// Keys of the player's choosing, through the whole program: config.ini's #KEYS lines walk tavin,
// lines it cannot read fall back to the default keys with one line on stderr, the file keeps
// the choice, and a game played with chosen keys replays for someone with other keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string kNumbers =
    "#CONFIG_DATA\r\nSE VOL    = 223\r\nBGM VOL   = 223\r\nFULLSCREENMODE   = 1\r\nUSE_DUST_EFFECT   = 1\r\n";

float TavinX(const std::string& line) {
    return static_cast<float>(std::atof(JsonField(line.substr(line.find("\"tavin\":{")), "x").c_str()));
}

// Tavin's walk to the right over passes 10 to 30 with `right` held, then with `other` held
// over passes 40 to 60: how far each took him.
std::pair<float, float> Walks(const std::string& right, const std::string& other, std::string& errors) {
    WriteFile("input.txt", "10 key down " + right + "\n30 key up " + right + "\n40 key down " + other +
                               "\n60 key up " + other + "\n");
    EXPECT_EQ(RunGameBinary("--headless --stage stage1_normal --frames 70 --input input.txt --trace t.jsonl",
                            &errors),
              0);
    const std::vector<std::string> trace = ReadLines("t.jsonl");
    return {TavinX(trace.at(31)) - TavinX(trace.at(8)), TavinX(trace.at(61)) - TavinX(trace.at(38))};
}

class ChosenKeys : public ::testing::Test {
protected:
    void SetUp() override { WriteGameWithWave(0, StoryShows::LeftOut); }
    ScratchDir dir_;
};

TEST_F(ChosenKeys, AReboundKeyWalksTavinAndTheFileKeepsIt) {
    const std::string keys =
        "#KEYS\r\nUP       = i\r\nDOWN     = k\r\nLEFT     = j\r\nRIGHT    = l\r\n"
        "ACTION A = lshift q z\r\nACTION B = space e x\r\nPAUSE    = p\r\n";
    WriteFile("config.ini", kNumbers + keys);
    std::string errors;
    const auto [byL, byD] = Walks("l", "d", errors);
    EXPECT_GT(byL, 50) << "l walks right";
    EXPECT_LT(std::abs(byD), 1) << "d no longer does";
    EXPECT_EQ(errors, "");
    EXPECT_EQ(ReadFile("config.ini"), kNumbers + keys) << "the choice is written back as it was";
}

TEST_F(ChosenKeys, BadNamesFallBackToTheDefaultsWithOneLineOnStderr) {
    WriteFile("config.ini", kNumbers + "#KEYS\r\nRIGHT = l rightarrow\r\nJUMP = space\r\nUP = i\r\n");
    std::string errors;
    const auto [byL, byD] = Walks("l", "d", errors);
    EXPECT_LT(std::abs(byL), 1) << "the line with a bad name is not used at all";
    EXPECT_GT(byD, 50) << "d walks right again";
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("config.ini"), std::string::npos) << errors;
    EXPECT_NE(errors.find("rightarrow"), std::string::npos) << errors;
    EXPECT_NE(errors.find("JUMP"), std::string::npos) << errors;
    // What the game used is what it writes: the good line stays, the bad ones are gone.
    const std::string kept = ReadFile("config.ini");
    EXPECT_NE(kept.find("\r\nUP       = i\r\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("\r\nRIGHT    = d right kp6\r\n"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("JUMP"), std::string::npos) << kept;
}

TEST_F(ChosenKeys, AGamePlayedWithChosenKeysReplaysForSomeoneWithOthers) {
    WriteGameWithWave(3, StoryShows::LeftOut);
    WriteFile("config.ini", kNumbers + "#KEYS\r\nUP = kp9\r\nACTION A = m\r\nPAUSE = tab\r\n");
    WriteFile("input.txt",
              "5 key down kp9\n15 key up kp9\n18 key down m\n28 key up m\n32 key down tab\n33 key up tab\n"
              "40 key down tab\n41 key up tab\n150 down left\n");
    ASSERT_EQ(
        RunGameBinary("--headless --stage stage1_normal --frames 1000 --input input.txt --trace t.jsonl"), 0);
    const std::vector<std::string> played = ReadLines("t.jsonl");
    EXPECT_EQ(JsonInt(played.at(34), "pauseOpen"), 1) << "tab paused (pass 35)";
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator("replays")) kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(ReadFile(kept[0]).find("\nkeys 49 1f,d0,50 1e,cb,4b 20,cd,4d 32 39,12,2d f\n"),
              std::string::npos)
        << ReadFile(kept[0]);

    fs::remove("config.ini");
    fs::remove("scoreNote.dat");
    std::string errors;
    ASSERT_EQ(RunGameBinary("--headless --replay " + kept[0] + " --verify --trace r.jsonl", &errors), 0)
        << errors;
    const std::vector<std::string> replayed = ReadLines("r.jsonl");
    ASSERT_GE(replayed.size(), 900u);
    for (std::size_t i = 0; i < 900; ++i) ASSERT_EQ(replayed[i], played[i]) << "pass " << i + 1;
    EXPECT_EQ(ReadFile("config.ini").find("#KEYS"), std::string::npos)
        << "the replay's keys are not the watcher's";
}

}  // namespace
