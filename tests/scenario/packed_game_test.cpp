// The packed game (the binary beside data.zbk, no data folder) plays exactly like the plain one:
// the same scripted session gives the same trace, pass for pass.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Skips the opening story, then moves over the menus and clicks in several places, so that
// scenes are entered and their data loaded.
constexpr const char* kInput =
    "10 mouse 512 384\n"
    "20 key down esc\n"
    "22 key up esc\n"
    "60 mouse 512 420\n"
    "70 down left\n"
    "72 up left\n"
    "110 mouse 300 300\n"
    "120 down left\n"
    "123 up left\n"
    "160 mouse 800 650\n"
    "170 down left\n"
    "172 up left\n"
    "200 mouse 512 600\n"
    "210 down left\n"
    "212 up left\n"
    "250 key down d\n"
    "280 key up d\n"
    "300 mouse 200 200\n"
    "310 down right\n"
    "330 up right\n"
    "350 key down esc\n"
    "352 key up esc\n"
    "380 down left\n"
    "382 up left\n";

// Runs `binary` in the current directory with the session above; the trace's lines.
std::vector<std::string> RunSession(const fs::path& binary, bool mustSucceed = true) {
    WriteFile("input.txt", kInput);
    std::string command =
        binary.string() + " --headless --frames 400 --seed 7 --input input.txt --trace t.jsonl 2>errors.txt";
    int status = std::system(command.c_str());
    if (mustSucceed) {
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n"
                                                                                   << ReadFile("errors.txt");
    }
    return ReadLines("t.jsonl");
}

}  // namespace

TEST(PackedGame, SameSessionSameTraceAsThePlainFolder) {
    const fs::path plainDir = QUORVANE_GAME_DIR;
    const fs::path packedDir = plainDir.parent_path() / "game-packed";
    ASSERT_TRUE(fs::exists(packedDir / "quorvane") && fs::exists(packedDir / "data.zbk"))
        << "build the game_packed target first";
    EXPECT_FALSE(fs::exists(packedDir / "data")) << "the packed game must not have a data folder";

    std::vector<std::string> plain;
    {
        ScratchDir dir;
        dir.LinkGameData();
        plain = RunSession(plainDir / "quorvane");
    }
    std::vector<std::string> packed;
    {
        ScratchDir dir;
        fs::create_symlink(packedDir / "data.zbk", "data.zbk");
        packed = RunSession(packedDir / "quorvane");
    }
    ASSERT_GE(plain.size(), 400u);  // at least one line per pass
    ASSERT_EQ(packed.size(), plain.size());
    int differences = 0;
    for (std::size_t i = 0; i < plain.size() && differences < 5; ++i) {
        if (plain[i] != packed[i]) ++differences;
        EXPECT_EQ(packed[i], plain[i]) << "pass " << i + 1;
    }
    // The session must get past the first scene, or the data would hardly have been read.
    std::set<std::string> scenes;
    for (const std::string& line : plain) scenes.insert(JsonField(line, "scene"));
    EXPECT_GE(scenes.size(), 2u);
}

// Without its archive the packed binary finds no data: a check that the comparison above really
// read from data.zbk and not from some folder beside it.
TEST(PackedGame, WithoutTheArchiveTheSessionDiffers) {
    const fs::path plainDir = QUORVANE_GAME_DIR;
    const fs::path packedDir = plainDir.parent_path() / "game-packed";
    ASSERT_TRUE(fs::exists(packedDir / "quorvane")) << "build the game_packed target first";
    std::vector<std::string> plain;
    {
        ScratchDir dir;
        dir.LinkGameData();
        plain = RunSession(plainDir / "quorvane");
    }
    std::vector<std::string> empty;
    {
        ScratchDir dir;
        empty = RunSession(packedDir / "quorvane", false);
    }
    EXPECT_NE(empty, plain);
}
