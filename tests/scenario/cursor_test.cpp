// The spoon cursor in the menus: follows the mouse, dips on a press, settles back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_support.h"

TEST(MenuCursor, PressPlaysTheClickAnimationThenReturnsToIdle) {
    ScratchDir dir;
    // Only the pictures: with no story show to play, the program goes straight to the title,
    // whose fade-in keeps the spoon hidden and at rest; the clicks come after it.
    std::filesystem::create_directories("data");
    std::filesystem::create_directory_symlink(std::string(QUORVANE_GAME_DIR) + "/data/graphic",
                                              "data/graphic");
    WriteFile("input.txt",
              "230 mouse 512 384\n"
              "240 down left\n"
              "241 up left\n"
              "300 down left\n"
              "300 up left\n");
    ASSERT_EQ(RunGameBinary("--headless --frames 400 --input input.txt --trace t.jsonl --shot 242:click.png"),
              0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 400u);
    auto at = [&](int pass) { return lines[static_cast<std::size_t>(pass - 1)]; };
    ASSERT_EQ(JsonInt(at(230), "scene"), 1);
    EXPECT_EQ(JsonInt(at(239), "cursor"), 0);
    EXPECT_EQ(JsonInt(at(240), "cursor"), 1);
    int settled = 0;
    for (int pass = 241; pass <= 299 && !settled; ++pass)
        if (JsonInt(at(pass), "cursor") == 0) settled = pass;
    EXPECT_GT(settled, 242) << "the click plays for a few frames";
    EXPECT_EQ(JsonInt(at(300), "cursor"), 1);  // a press and release within one pass still clicks
    EXPECT_EQ(JsonInt(at(399), "cursor"), 0);
    EXPECT_EQ(ReadFile("click.png").substr(1, 3), "PNG");
}
