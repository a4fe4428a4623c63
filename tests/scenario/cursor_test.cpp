// The spoon cursor in the menus: follows the mouse, dips on a press, settles back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_support.h"

namespace {
int Field(const std::string& line, const std::string& key) { return std::atoi(JsonField(line, key).c_str()); }
}  // namespace

TEST(MenuCursor, PressPlaysTheClickAnimationThenReturnsToIdle) {
    ScratchDir dir;
    // Only the pictures: with no story show to play, the program goes straight to the title.
    std::filesystem::create_directories("data");
    std::filesystem::create_directory_symlink(std::string(QUORVANE_GAME_DIR) + "/data/graphic", "data/graphic");
    WriteFile("input.txt",
              "30 mouse 512 384\n"
              "40 down left\n"
              "41 up left\n"
              "100 down left\n"
              "100 up left\n");
    ASSERT_EQ(RunGameBinary("--headless --frames 200 --input input.txt --trace t.jsonl --shot 42:click.png"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 200u);
    auto at = [&](int pass) { return lines[static_cast<std::size_t>(pass - 1)]; };
    ASSERT_EQ(Field(at(30), "scene"), 1);
    EXPECT_EQ(Field(at(39), "cursor"), 0);
    EXPECT_EQ(Field(at(40), "cursor"), 1);
    int settled = 0;
    for (int pass = 41; pass <= 99 && !settled; ++pass)
        if (Field(at(pass), "cursor") == 0) settled = pass;
    EXPECT_GT(settled, 42) << "the click plays for a few frames";
    EXPECT_EQ(Field(at(100), "cursor"), 1);  // a press and release within one pass still clicks
    EXPECT_EQ(Field(at(199), "cursor"), 0);
    EXPECT_EQ(ReadFile("click.png").substr(1, 3), "PNG");
}
