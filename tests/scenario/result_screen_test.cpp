// A stage played to its end through the whole program: the heroes clear a small wave, the
// result screen counts up and hands over to the stage select with stage 2 open, the record is
// in scoreNote.dat, the pause menu stays shut once the game has ended, and a better second
// game flags both new records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// The shipped game, with the stage folder holding only the test's stage1_normal: the heroes
// armed, `ants` marching ants put down at once, cleared once none is left.
void WriteGameWithWave(int ants) {
    fs::create_directories("data/gameDetail/stage");
    const fs::path shipped = fs::path(QUORVANE_GAME_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "gameDetail" &&
            !fs::exists(fs::path("data") / entry.path().filename()))
            fs::create_symlink(entry.path(), fs::path("data") / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "gameDetail")) {
        const fs::path link = fs::path("data/gameDetail") / entry.path().filename();
        if (entry.path().filename() != "stage" && !fs::exists(link)) fs::create_symlink(entry.path(), link);
    }
    std::vector<std::string> lines = {"#USE_FIELD",
                                      "hill",
                                      "#UNIT_LIST_DATA_START",
                                      "ant_march",
                                      "#UNIT_LIST_DATA_END",
                                      "#NEW_UNIT_GENERATOR_POSITON",
                                      "wave",
                                      "512",
                                      "420",
                                      "200",
                                      "40",
                                      "0",
                                      "1000",
                                      "100000",
                                      std::to_string(ants),
                                      "#THIS_GENERATOR_UNIT_LIST_START",
                                      "ant_march",
                                      "#THIS_GENERATOR_UNIT_LIST_END"};
    auto script = [&lines](int time, int command, const std::string& a, const std::string& b) {
        for (const std::string& line : {std::string("#NEW_STAGESCRIPT"), std::to_string(time),
                                        std::to_string(command), a, b, std::string("-")})
            lines.push_back(line);
    };
    script(0, 110, "tavin", "ladle");
    script(0, 110, "viruz", "whisk");
    script(10, 9, "wave", "ant_march");
    script(20, 500, "1", "-");
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile("data/gameDetail/stage/stage1_normal.txt", text);
}

struct Played {
    std::vector<std::string> trace;
    int leftAt = 0;  // the first pass in the stage select
    std::string Game(int pass) const { return trace.at(static_cast<std::size_t>(pass - 1)); }
    // A field of the result object, from the game object's line.
    int Result(int pass, const std::string& key) const {
        const std::string& line = trace.at(static_cast<std::size_t>(pass - 1));
        return std::atoi(JsonField(line.substr(line.find("\"result\":{")), key).c_str());
    }
};

Played Play(const std::string& input) {
    WriteFile("input.txt", input);
    EXPECT_EQ(
        RunGameBinary("--headless --stage stage1_normal --frames 1500 --input input.txt --trace t.jsonl"), 0);
    Played played{ReadLines("t.jsonl")};
    for (std::size_t i = 0; i < played.trace.size() && played.leftAt == 0; ++i)
        if (JsonField(played.trace[i], "scene") == "10") played.leftAt = static_cast<int>(i) + 1;
    return played;
}

TEST(ResultScenario, AClearedStageIsCountedSavedAndOpensTheNextStage) {
    ScratchDir dir;
    WriteGameWithWave(3);
    // Escape pressed and released while the result screen runs.
    const Played first = Play("300 key down esc\n301 key up esc\n");
    ASSERT_GT(first.leftAt, 1200) << "the result sequence runs in full";
    const int last = first.leftAt - 1;
    EXPECT_EQ(std::atoi(JsonField(first.Game(last), "gameState").c_str()), 1);
    EXPECT_EQ(first.Result(last, "state"), 100);
    const int score = std::atoi(JsonField(first.Game(last), "score").c_str());
    const int defeats = std::atoi(JsonField(first.Game(last), "defeats").c_str());
    EXPECT_EQ(defeats, 3);
    EXPECT_EQ(score, 60) << "three kills at rates 1, 2 and 3";
    EXPECT_EQ(first.Result(last, "score"), score);
    EXPECT_EQ(first.Result(last, "newBestScore") + first.Result(last, "newBestDefeats"), 0) << "a first game";
    for (int pass = 300; pass <= 310; ++pass) {
        EXPECT_EQ(JsonField(first.Game(pass), "scene"), "20") << pass;
        EXPECT_EQ(JsonField(first.Game(pass), "pauseOpen"), "0") << pass;
    }
    EXPECT_EQ(JsonField(first.Game(first.leftAt + 2), "stageNext"), "1") << "stage 2 is open";
    const SavedRecord kept = ReadSavedRecord("stage1_normal");
    ASSERT_TRUE(kept.found);
    EXPECT_EQ(kept.cleared, 1);
    EXPECT_EQ(kept.bestScore, static_cast<std::uint32_t>(score));
    EXPECT_EQ(kept.bestDefeats, 3u);

    // A better game of the same stage beats both bests; holding the left button hurries it.
    WriteGameWithWave(6);
    const Played second = Play("200 down left\n");
    ASSERT_GT(second.leftAt, 0);
    const int end = second.leftAt - 1;
    EXPECT_EQ(second.Result(end, "newBestScore"), 1);
    EXPECT_EQ(second.Result(end, "newBestDefeats"), 1);
    EXPECT_LT(second.leftAt, first.leftAt);
    const SavedRecord better = ReadSavedRecord("stage1_normal");
    EXPECT_EQ(better.bestDefeats, static_cast<std::uint32_t>(second.Result(end, "defeats")));
    EXPECT_GT(better.bestScore, kept.bestScore);
}

}  // namespace
