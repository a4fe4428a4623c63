// A game played with a pad, through the whole program: the left stick walks tavin, the right
// one steers viruz by the pointer, the right trigger feeds tavin's weapon, Start pauses and in
// the pause menu the left stick points and B goes back; such a game replays exactly; and in the
// menus B goes back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

struct Trace {
    std::vector<std::string> lines;
    const std::string& At(int pass) const { return lines.at(static_cast<std::size_t>(pass - 1)); }
    int Int(int pass, const std::string& key) const { return JsonInt(At(pass), key); }
    float Float(int pass, const std::string& key) const {
        return static_cast<float>(std::atof(JsonField(At(pass), key).c_str()));
    }
    // A field of a nested object such as "tavin":{...}.
    float In(int pass, const std::string& object, const std::string& key) const {
        const std::string& line = At(pass);
        const auto at = line.find("\"" + object + "\":{");
        if (at == std::string::npos) return -99999.0f;
        return static_cast<float>(std::atof(JsonField(line.substr(at), key).c_str()));
    }
    // The experience of the weapon in tavin's hands.
    int LadleExp(int pass) const {
        const std::string& line = At(pass);
        return JsonInt(line.substr(line.find("\"weapon\":{", line.find("\"tavin\":{"))), "exp");
    }
};

Trace RunPadGame(const std::string& args, const std::string& input) {
    WriteFile("input.txt", input);
    std::string errors;
    EXPECT_EQ(RunGameBinary("--headless " + args + " --input input.txt --trace t.jsonl", &errors), 0)
        << errors;
    return Trace{ReadLines("t.jsonl")};
}

std::vector<std::string> Replays() {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("replays", error)) found.push_back(entry.path().string());
    return found;
}

class Pad : public ::testing::Test {
protected:
    ScratchDir dir_;
};

TEST_F(Pad, TwinSticksWalkAndSteerTheTriggerFeedsAndStartPauses) {
    WriteGameWithWave(12, StoryShows::LeftOut);
    const std::string input =
        "1 mouse 512 300\n"
        "5 pad axis leftx 32767\n"  // tavin walks right
        "25 pad axis leftx -20000\n"
        "25 pad axis lefty 20000\n"  // down and left
        "35 pad axis leftx 0\n"
        "35 pad axis lefty 0\n"
        "36 pad axis leftx 6000\n"  // resting off centre
        "40 pad axis leftx 0\n"
        "40 pad axis rightx -32767\n"  // the pointer, and viruz after it, to the left
        "55 pad axis rightx 0\n"
        "60 pad axis righttrigger 30000\n"  // feeding tavin's ladle
        "100 pad axis righttrigger 0\n"
        "105 pad button dpup down\n"
        "115 pad button dpup up\n"
        "120 pad button start down\n"
        "121 pad button start up\n"   // the pause menu opens
        "130 pad axis leftx 32767\n"  // in the menu the left stick points
        "135 pad axis leftx 0\n"
        "140 pad button b down\n"
        "141 pad button b up\n";  // and B goes back to the game
    const Trace t = RunPadGame("--stage stage1_normal --frames 200", input);
    ASSERT_EQ(t.lines.size(), 200u);

    EXPECT_EQ(t.Int(24, "hasDir"), 1);
    EXPECT_EQ(t.Float(24, "dir"), 0.0f);
    EXPECT_GT(t.In(24, "tavin", "x"), t.In(4, "tavin", "x") + 50);
    EXPECT_NEAR(t.In(24, "tavin", "y"), t.In(4, "tavin", "y"), 3) << "only the ants jostle him";
    EXPECT_NEAR(t.Float(34, "dir"), 2.35619f, 1e-4) << "the stick's own angle";
    EXPECT_GT(t.In(34, "tavin", "y"), t.In(24, "tavin", "y"));
    EXPECT_EQ(t.Int(38, "hasDir"), 0) << "a stick in its dead zone walks nobody";
    EXPECT_NEAR(t.In(39, "tavin", "x"), t.In(37, "tavin", "x"), 3) << "two passes' walk would be 6 pixels";
    EXPECT_EQ(t.Int(34, "x"), 512) << "in play the left stick leaves the pointer alone";

    EXPECT_EQ(t.Int(54, "x"), 512 - 15 * 14);
    EXPECT_EQ(t.Int(54, "y"), 300);
    EXPECT_LT(t.In(58, "viruz", "x"), t.In(40, "viruz", "x") - 100) << "viruz flies after the pointer";

    EXPECT_GT(t.Int(80, "a"), 0);
    EXPECT_GT(t.LadleExp(100), t.LadleExp(59)) << "love charges poured into the ladle";
    EXPECT_GT(t.In(59, "game", "love"), 0);

    EXPECT_NEAR(t.Float(110, "dir"), 4.71239f, 1e-4) << "the d-pad walks too";

    EXPECT_EQ(t.In(120, "pause", "pauseOpen"), 0);
    EXPECT_EQ(t.In(122, "pause", "pauseOpen"), 1);
    EXPECT_EQ(t.Int(129, "frame"), t.Int(123, "frame")) << "the game stands still under the menu";
    EXPECT_EQ(t.Int(129, "x"), t.Int(123, "x"));
    EXPECT_EQ(t.Int(135, "x"), t.Int(129, "x") + 5 * 14);
    EXPECT_EQ(t.In(140, "pause", "pauseClosing"), 0);
    EXPECT_EQ(t.In(141, "pause", "pauseClosing"), 1);
    EXPECT_EQ(t.In(199, "pause", "pauseOpen"), 0);
    EXPECT_GT(t.Int(199, "frame"), t.Int(129, "frame"));
}

// The pointer a stick moved is kept as the mouse's, the pad's own input beside it: the game
// replays pass for pass.
TEST_F(Pad, APadGameReplaysAndVerifies) {
    WriteGameWithWave(3, StoryShows::LeftOut);
    std::string input;
    for (int pass = 2; pass < 700; pass += 23) {
        const int angle = pass * 7919 % 360;
        input += std::to_string(pass) + " pad axis leftx " + std::to_string(angle * 180 - 32400) + "\n";
        input += std::to_string(pass) + " pad axis righty " + std::to_string(32000 - angle * 170) + "\n";
        input += std::to_string(pass + 5) + " pad axis rightx " + std::to_string(angle % 2 ? 30000 : -30000) +
                 "\n";
    }
    input += "20 pad axis righttrigger 32767\n40 pad axis righttrigger 0\n150 pad button a down\n";
    const Trace played = RunPadGame("--stage stage1_normal --frames 1000", input);
    const std::vector<std::string> kept = Replays();
    ASSERT_EQ(kept.size(), 1u);
    const std::string replay = ReadFile(kept[0]);
    EXPECT_NE(replay.find(" a 0 "), std::string::npos) << "the pad's sticks are kept";
    EXPECT_NE(replay.find(" p 1\n"), std::string::npos) << "and its buttons";
    const int passes = std::atoi(replay.substr(replay.find("\npasses ") + 8).c_str());
    ASSERT_GT(passes, 600);

    fs::remove("scoreNote.dat");
    std::string errors;
    ASSERT_EQ(RunGameBinary("--headless --replay " + kept[0] + " --verify --trace r.jsonl", &errors), 0)
        << errors;
    const std::vector<std::string> replayed = ReadLines("r.jsonl");
    ASSERT_GE(replayed.size(), static_cast<std::size_t>(passes));
    for (int pass = 1; pass <= passes; ++pass)
        ASSERT_EQ(replayed[static_cast<std::size_t>(pass - 1)], played.At(pass)) << "pass " << pass;
}

// The stage select and the tutorial: the left stick points, A clicks, B goes back.
TEST_F(Pad, InTheMenusTheLeftStickPointsAClicksAndBGoesBack) {
    WriteGameWithWave(3, StoryShows::LeftOut);
    // The title comes at pass 23 without an opening show; its menu opens at a click after the
    // fade-in and its buttons settle 70 passes later.
    constexpr int kTitle = 23;
    std::string input = "1 mouse 512 384\n";
    input += std::to_string(kTitle + 200) + " pad button a down\n" + std::to_string(kTitle + 201) +
             " pad button a up\n";
    // From the middle to the tutorial button at (840, 612), 14 pixels a pass at a full push.
    input += std::to_string(kTitle + 210) + " pad axis leftx 32767\n";
    input += std::to_string(kTitle + 210) + " pad axis lefty 22777\n";
    input += std::to_string(kTitle + 239) + " pad axis leftx 0\n";
    input += std::to_string(kTitle + 239) + " pad axis lefty 0\n";
    const int click = kTitle + 280;
    input +=
        std::to_string(click) + " pad button a down\n" + std::to_string(click + 1) + " pad button a up\n";
    const int tutorial = click + 1 + 22;
    const int back = tutorial + 60;
    input += std::to_string(back) + " pad button b down\n" + std::to_string(back + 1) + " pad button b up\n";
    const Trace t = RunPadGame("--frames " + std::to_string(back + 40), input);
    ASSERT_EQ(t.Int(kTitle, "scene"), 1);
    EXPECT_EQ(t.Int(kTitle + 201, "left"), -1) << "A is the click";
    const int x = t.Int(kTitle + 239, "x"), y = t.Int(kTitle + 239, "y");
    EXPECT_GT(x, 800);
    EXPECT_LT(x, 880);
    EXPECT_GT(y, 590);
    EXPECT_LT(y, 640);
    ASSERT_EQ(t.Int(tutorial, "scene"), 40) << "the tutorial button was clicked with A";
    EXPECT_EQ(t.Int(back, "backRequested"), 0);
    EXPECT_EQ(t.Int(back + 1, "back"), -1);
    EXPECT_EQ(t.Int(back + 1, "backRequested"), 1);
    EXPECT_EQ(t.Int(back + 1 + 22, "scene"), 1) << "B went back to the title";
}

}  // namespace
