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

// Skips the opening story, opens the title's menu, goes to the stage select, picks easy,
// starts the game, pauses it and goes back: every scene on the way loads its data.
constexpr const char* kInput =
    "10 mouse 512 384\n"
    "20 key down esc\n"
    "22 key up esc\n"
    "260 down left\n"
    "261 up left\n"
    "330 mouse 640 492\n"
    "330 down left\n"
    "331 up left\n"
    "380 mouse 172 506\n"
    "380 down left\n"
    "381 up left\n"
    "400 mouse 512 708\n"
    "400 down left\n"
    "401 up left\n"
    "450 key down esc\n"
    "451 key up esc\n"
    "470 mouse 512 306\n"
    "470 down left\n"
    "471 up left\n"
    "490 key down d\n"
    "500 key up d\n";
constexpr int kPasses = 540;

// Runs `binary` in the current directory with the session above; the trace's lines.
std::vector<std::string> RunSession(const fs::path& binary, bool mustSucceed = true) {
    WriteFile("input.txt", kInput);
    std::string command = binary.string() + " --headless --frames " + std::to_string(kPasses) +
                          " --seed 7 --input input.txt --trace t.jsonl 2>errors.txt";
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
    ASSERT_EQ(plain.size(), static_cast<std::size_t>(kPasses));
    // The session really went through the menus into the game and back.
    std::set<std::string> scenes;
    for (const auto& line : plain) scenes.insert(JsonField(line, "scene"));
    EXPECT_EQ(scenes, (std::set<std::string>{"1", "10", "20", "30"}));
    ASSERT_EQ(packed.size(), plain.size());
    int differences = 0;
    for (std::size_t i = 0; i < plain.size() && differences < 5; ++i) {
        if (plain[i] != packed[i]) ++differences;
        EXPECT_EQ(packed[i], plain[i]) << "pass " << i + 1;
    }
}

// Without its archive the packed binary finds no data: a check that the comparison above really
// read from data.zbk and not from anything built into the program.
TEST(PackedGame, WithoutTheArchiveThereIsNoData) {
    const fs::path packedDir = fs::path(QUORVANE_GAME_DIR).parent_path() / "game-packed";
    ASSERT_TRUE(fs::exists(packedDir / "quorvane")) << "build the game_packed target first";
    ScratchDir dir;
    fs::copy_file(packedDir / "quorvane", "quorvane");
    const std::vector<std::string> trace = RunSession(fs::absolute("quorvane"), false);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(fs::exists("config.ini"));
    EXPECT_NE(ReadFile("errors.txt").find("no game data"), std::string::npos) << ReadFile("errors.txt");
}
