// The data checker against the game's own tables, and its reading of sections as the game
// reads them.
#include "check/data_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "check/check_script.h"
#include "game/stage_script.h"
#include "support/test_support.h"
#include "ui/story_show.h"

namespace {

// The report of a check of the current folder, as text.
std::string CheckHere(int* problems = nullptr) {
    std::FILE* out = std::tmpfile();
    const int count = CheckDataTree(".", out);
    if (problems) *problems = count;
    std::string text;
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

}  // namespace

// A command the game learns is one the checker must read the texts of, or the check would let
// its lines through unread.
TEST(DataCheck, KnowsTheTextsOfEveryCommandTheGameHas) {
    int stage = 0, story = 0;
    for (int command = -1; command <= 1000; ++command) {
        if (IsScriptCommand(command)) {
            ++stage;
            EXPECT_TRUE(CheckerKnowsStageCommand(command)) << "stage script command " << command;
        }
        if (IsStoryCommand(command)) {
            ++story;
            EXPECT_TRUE(CheckerKnowsStoryCommand(command)) << "story command " << command;
        }
    }
    EXPECT_GT(stage, 20);
    EXPECT_GT(story, 10);
}

// A script block one line short takes the next block's tag as its last text, so the game never
// sees that next block: the cut is reported, and nothing of the lost block.
TEST(DataCheck, ABlockCutShortHidesTheBlockItSwallowsAsTheGameDoes) {
    ScratchDir dir;
    WriteFile("data/gameDetail/stage/cut.txt",
              "#NEW_STAGESCRIPT\r\ntime = 0\r\ncommand = 3\r\n-\r\n"
              "#NEW_STAGESCRIPT\r\ntime = 0\r\ncommand = 999\r\n-\r\n-\r\n-\r\n");
    int problems = 0;
    const std::string report = CheckHere(&problems);
    EXPECT_NE(
        report.find("data/gameDetail/stage/cut.txt:1: #NEW_STAGESCRIPT has 3 of its 5 lines: line 5 is the "
                    "tag #NEW_STAGESCRIPT"),
        std::string::npos)
        << report;
    EXPECT_EQ(report.find("999"), std::string::npos) << report;
    EXPECT_GT(problems, 0);
}
