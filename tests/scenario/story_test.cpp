// The story shows, played by the real program: the opening show opens the game, ends on the
// title, can be skipped with Escape, and raises no dust when the configuration switches dust
// off; each winning show, started with --story, plays to its end and leads to the stage select.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

int MostParticles(const std::vector<std::string>& lines) {
    int most = 0;
    for (const std::string& line : lines)
        if (JsonInt(line, "scene") == 30) most = std::max(most, JsonInt(line, "particles"));
    return most;
}

constexpr int kPassesPerSecond = 62;  // one pass per 16 ms

}  // namespace

TEST(OpeningShow, OpensTheGameAndEndsOnTheTitle) {
    ScratchDir dir;
    dir.LinkGameData();
    ASSERT_EQ(RunGameBinary("--headless --frames 4000 --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 4000u);
    EXPECT_EQ(JsonInt(lines[0], "scene"), 30);
    EXPECT_EQ(JsonInt(lines[0], "frame"), 1);
    EXPECT_EQ(JsonInt(lines[0], "requested"), 0) << "the opening show must be readable";

    // The end line asks for the title; the fade covers the screen and the title follows.
    const int ends = FirstPass(lines, "requested", 1);
    ASSERT_GT(ends, 0) << "the show never asked for the title";
    EXPECT_GE(ends, 30 * kPassesPerSecond) << "the show should last 30 to 60 seconds";
    EXPECT_LE(ends, 61 * kPassesPerSecond) << "the show should last 30 to 60 seconds";
    const int title = FirstPass(lines, "scene", 1);
    EXPECT_EQ(title, ends + 22);
    EXPECT_EQ(JsonInt(lines.back(), "scene"), 1);

    // The show raises dust, pulses and flashes as it goes.
    EXPECT_GT(MostParticles(lines), 0);
    int flashes = 0;
    for (int pass = 1; pass < ends; ++pass) flashes += JsonInt(lines[pass - 1], "flash") > 0;
    EXPECT_GT(flashes, 0);
}

TEST(OpeningShow, ReleasingEscapeSkipsToTheTitle) {
    ScratchDir dir;
    dir.LinkGameData();
    WriteFile("input.txt", "55 key down esc\n60 key up esc\n");
    ASSERT_EQ(RunGameBinary("--headless --frames 120 --input input.txt --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 120u);
    EXPECT_EQ(JsonInt(lines[58], "scene"), 30);
    EXPECT_EQ(JsonInt(lines[58], "requested"), 0);  // holding Escape down does nothing
    EXPECT_EQ(JsonInt(lines[59], "esc"), -1);
    EXPECT_EQ(JsonInt(lines[59], "requested"), 1);
    const int title = FirstPass(lines, "scene", 1);
    ASSERT_GT(title, 60);
    EXPECT_LE(title, 90);
    EXPECT_EQ(JsonInt(lines[89], "scene"), 1);
}

TEST(OpeningShow, NoDustWhenTheConfigurationSwitchesItOff) {
    ScratchDir dir;
    dir.LinkGameData();
    WriteFile("config.ini",
              "#CONFIG_DATA\r\nSE VOL    = 223\r\nBGM VOL   = 223\r\nFULLSCREENMODE   = 1\r\nUSE_DUST_EFFECT "
              "  = 0\r\n");
    ASSERT_EQ(RunGameBinary("--headless --frames 3000 --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 3000u);
    EXPECT_EQ(MostParticles(lines), 0);
    EXPECT_NE(ReadFile("config.ini").find("USE_DUST_EFFECT   = 0"), std::string::npos);
}

// Each winning show runs to its end on its own and hands over to the stage select (scene 10)
// through the fade, after 20 to 40 seconds; on the way it flashes and raises dust.
TEST(WinningShows, EachPlaysToItsEndAndLeadsToTheStageSelect) {
    for (const char* show : {"picnicFeast", "pantryLights"}) {
        SCOPED_TRACE(show);
        ScratchDir dir;
        dir.LinkGameData();
        ASSERT_EQ(RunGameBinary(std::string("--headless --story ") + show + " --frames 2700 --trace t.jsonl"), 0);
        const auto lines = ReadLines("t.jsonl");
        ASSERT_EQ(lines.size(), 2700u);
        EXPECT_EQ(JsonInt(lines[0], "scene"), 30);
        EXPECT_EQ(JsonInt(lines[0], "requested"), 0) << "the show must be readable";
        EXPECT_EQ(JsonInt(lines[0], "skip"), 10) << "Escape must lead where the show ends";
        const int ends = FirstPass(lines, "requested", 10);
        ASSERT_GT(ends, 0) << "the show never asked for the stage select";
        EXPECT_GE(ends, 20 * kPassesPerSecond);
        EXPECT_LE(ends, 40 * kPassesPerSecond);
        EXPECT_EQ(FirstPass(lines, "scene", 10), ends + 22);
        EXPECT_EQ(JsonInt(lines.back(), "scene"), 10);
        EXPECT_GT(MostParticles(lines), 0);
        int flashes = 0;
        for (int pass = 1; pass < ends; ++pass) flashes += JsonInt(lines[pass - 1], "flash") > 0;
        EXPECT_GT(flashes, 0);
    }
}

// --story names any show; one that cannot be read leads to the title, like a damaged opening.
TEST(WinningShows, AShowThatCannotBeReadLeadsToTheTitle) {
    ScratchDir dir;
    dir.LinkGameData();
    ASSERT_EQ(RunGameBinary("--headless --story noSuchShow --frames 40 --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(JsonInt(lines[0], "requested"), 1);
    EXPECT_EQ(JsonInt(lines.back(), "scene"), 1);
    std::string errors;
    EXPECT_EQ(RunGameBinary("--headless --story", &errors), 2);
    EXPECT_NE(errors.find("--story"), std::string::npos) << errors;
}
