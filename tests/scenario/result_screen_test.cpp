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

struct Played {
    std::vector<std::string> trace;
    int leftAt = 0;  // the first pass in the stage select
    std::string Game(int pass) const { return trace.at(static_cast<std::size_t>(pass - 1)); }
    // A field of the result object, from the game object's line.
    int Result(int pass, const std::string& key) const {
        const std::string& line = trace.at(static_cast<std::size_t>(pass - 1));
        return JsonInt(line.substr(line.find("\"result\":{")), key);
    }
};

Played Play(const std::string& input) {
    WriteFile("input.txt", input);
    EXPECT_EQ(
        RunGameBinary("--headless --stage stage1_normal --frames 1500 --input input.txt --trace t.jsonl"), 0);
    Played played{ReadLines("t.jsonl")};
    played.leftAt = FirstPass(played.trace, "scene", 10);
    return played;
}

TEST(ResultScenario, AClearedStageIsCountedSavedAndOpensTheNextStage) {
    ScratchDir dir;
    WriteGameWithWave(3);
    // Escape pressed and released while the result screen runs.
    const Played first = Play("300 key down esc\n301 key up esc\n");
    ASSERT_GT(first.leftAt, 1200) << "the result sequence runs in full";
    const int last = first.leftAt - 1;
    EXPECT_EQ(JsonInt(first.Game(last), "gameState"), 1);
    EXPECT_EQ(first.Result(last, "state"), 100);
    const int score = JsonInt(first.Game(last), "score");
    const int defeats = JsonInt(first.Game(last), "defeats");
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
