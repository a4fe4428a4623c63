// config.ini: reading by position, defaults for whatever is missing, the chosen keys, writing safely.
#include "shared/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {
// Writes the given bytes as config.ini and loads them into a config whose sound effect volume was
// first set to -99, so each case expecting 223 also shows that LoadConfig reset the field instead
// of keeping the caller's value.
GameConfig Load(const std::string& bytes) {
    WriteFile("config.ini", bytes);
    GameConfig config;
    config.soundEffectVolume = -99;  // LoadConfig must start from the defaults
    LoadConfig(config);
    return config;
}

void ExpectConfig(const GameConfig& c, int se, int bgm, int full, int dust, const std::string& why) {
    EXPECT_EQ(c.soundEffectVolume, se) << why;
    EXPECT_EQ(c.musicVolume, bgm) << why;
    EXPECT_EQ(c.fullScreen, full) << why;
    EXPECT_EQ(c.dustEffect, dust) << why;
}
}  // namespace

TEST(Config, ReadsValuesByPosition) {
    ScratchDir dir;
    struct Case {
        std::string bytes;
        // Going by the expected values: lines before the tag are skipped and text up to '=' is
        // ignored. Volumes are kept past 255 or below zero, 7 reads as 1 while -3 and none read as
        // 0, and missing lines keep their defaults. The tag counts only as a whole line ended by
        // CRLF, so a trailing space, LF-only endings or a tag with no line end leave every
        // default.
        int se, bgm, full, dust;
    } cases[] = {
        {"#CONFIG_DATA\r\n0\r\n255\r\n0\r\n7\r\n", 0, 255, 0, 1},
        {"notes first\r\n#CONFIG_DATA\r\nSE VOL    = 10\r\nBGM VOL   = 20\r\nFULLSCREENMODE   = -3\r\n"
         "USE_DUST_EFFECT   = none\r\n",
         10, 20, 0, 0},
        {"#CONFIG_DATA\r\n300\r\n-5\r\n1\r\n1\r\n", 300, -5, 1, 1},  // kept as read
        {"#CONFIG_DATA\r\n100\r\n", 100, 223, 1, 1},                 // missing lines keep defaults
        {"", 223, 223, 1, 1},
        {"#CONFIG_DATA \r\n1\r\n2\r\n3\r\n4\r\n", 223, 223, 1, 1},  // tag with a trailing space
        {"#CONFIG_DATA\n1\n2\n0\n0\n", 223, 223, 1, 1},             // LF-only: no tag line found
        {std::string("\0\xff\x01#CONFIG_DATA", 16), 223, 223, 1, 1},
        {"#CONFIG_DATA\r\n" + std::string(5000, '9') + "\r\n", 2147483647, 2147483647, 1, 1},
    };
    // Each row is labelled by its first 40 bytes, which tells rows apart without printing the
    // 5000-digit one in full; that row expects both volumes at 2147483647, the largest int.
    for (const auto& c : cases)
        ExpectConfig(Load(c.bytes), c.se, c.bgm, c.full, c.dust, c.bytes.substr(0, 40));

    // Removing the file left by the table tests the no-file path: musicVolume is set to 1 first,
    // and its coming back as 223 shows LoadConfig fills in the defaults even when nothing can be
    // read.
    std::remove("config.ini");
    GameConfig missing;
    missing.musicVolume = 1;
    LoadConfig(missing);
    ExpectConfig(missing, 223, 223, 1, 1, "missing file");
}

TEST(Config, WritesFiveCrLfLinesAndReadsThemBack) {
    // Every name here is relative to the current directory, and the entry count at the end expects
    // the scratch directory to hold nothing but config.ini after a save.
    ScratchDir dir;
    GameConfig config;
    config.soundEffectVolume = 300;
    config.musicVolume = 0;
    config.fullScreen = 0;
    ASSERT_EQ(SaveConfig(config), 0);
    // The writer pads each name to its own width before '=', unlike the single spaces the reader
    // is given elsewhere; dust, never set here, is written as its default 1.
    EXPECT_EQ(ReadFile("config.ini"),
              "#CONFIG_DATA\r\nSE VOL    = 300\r\nBGM VOL   = 0\r\nFULLSCREENMODE   = 0\r\nUSE_DUST_EFFECT   "
              "= 1\r\n");
    GameConfig back;
    LoadConfig(back);
    ExpectConfig(back, 300, 0, 0, 1, "round trip");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);  // no temporary left behind
}

TEST(Config, TemporaryNamesAreFreshAndAFolderIsNotReplaced) {
    ScratchDir dir;
    WriteFile("config.ini", "#CONFIG_DATA\r\n1\r\n2\r\n0\r\n0\r\n");
    mkdir("config.ini.tmp", 0700);  // the old temporary name is taken: a fresh one is used
    // With config.ini.tmp taken by a folder the save still returns 0 and the folder is left as it
    // was; a folder named config.ini itself makes the save return -1 and is also left in place.
    EXPECT_EQ(SaveConfig(GameConfig{}), 0);
    EXPECT_TRUE(std::filesystem::is_directory("config.ini.tmp"));
    std::filesystem::remove("config.ini");
    mkdir("config.ini", 0700);  // no plain file where the settings go
    EXPECT_EQ(SaveConfig(GameConfig{}), -1);
    EXPECT_TRUE(std::filesystem::is_directory("config.ini"));
}

// The keys come after the four numbers in a section of their own; a reader that knows only the
// numbers reads them as before.
TEST(Config, ReadsChosenKeysAndKeepsDefaultsForLinesItCannotRead) {
    ScratchDir dir;
    // Every case shares this numbers section and is checked to read 10, 20, 0, 0, so nothing in
    // the #KEYS section may disturb the settings before it.
    const std::string numbers =
        "#CONFIG_DATA\r\nSE VOL = 10\r\nBGM VOL = 20\r\nFULLSCREENMODE = 0\r\nUSE_DUST_EFFECT = 0\r\n";
    // Going by the rows: names ignore letter case and spacing, and codes may be split by commas or
    // spaces. A failing line leaves its role at the default even after an earlier good line for
    // it, a control character shows as ? in the message, and the section ends at the next tag.
    struct Case {
        const char* what;
        std::string keys;
        std::vector<std::pair<KeyRole, std::vector<unsigned char>>> chosen;  // roles not named keep defaults
        const char* said;  // on the one line of stderr; "" for none
    } cases[] = {
        {"no section", "", {}, ""},
        {"every role",
         "#KEYS\r\nUP = i\r\nDOWN = k\r\nLEFT = j\r\nRIGHT = l\r\nACTION A = rshift, rctrl\r\n"
         "ACTION B = enter\r\nPAUSE = p 0x59\r\n",
         {{KeyRole::Up, {0x17}},
          {KeyRole::Down, {0x25}},
          {KeyRole::Left, {0x24}},
          {KeyRole::Right, {0x26}},
          {KeyRole::ActionA, {0x36, 0x9D}},
          {KeyRole::ActionB, {0x1C}},
          {KeyRole::Pause, {0x19, 0x59}}},
         ""},
        {"any letter case, any spacing",
         "#KEYS\r\n  action   a=  Q  Kp5 \r\nup =KP8\r\n",
         {{KeyRole::ActionA, {0x10, 0x4C}}, {KeyRole::Up, {0x48}}},
         ""},
        {"a name no key has",
         "#KEYS\r\nUP = w\r\nRIGHT = d rightarrow\r\n",
         {{KeyRole::Up, {0x11}}},
         "RIGHT: no key is called \"rightarrow\""},
        {"a line for no role",
         "#KEYS\r\nJUMP = space\r\nDOWN = 2\r\n",
         {{KeyRole::Down, {0x03}}},
         "\"JUMP = space\" is not a key line"},
        {"no keys, too many keys",
         "#KEYS\r\nUP =\r\nLEFT = 1 2 3 4 5 6 7 8 9\r\n",
         {},
         "UP names no key; LEFT names more than 8 keys"},
        {"a bad line after a good one for the same role",
         "#KEYS\r\nPAUSE = p\r\nPAUSE = \x1b[2J\r\n",
         {},
         "PAUSE: no key is called \"?[2j\""},
        {"the section ends at the next tag",
         "#KEYS\r\nUP = i\r\n#OTHER\r\nDOWN = k\r\n",
         {{KeyRole::Up, {0x17}}},
         ""},
        {"a code no key has", "#KEYS\r\nUP = 0x00\r\nDOWN = 0x100\r\n", {}, "UP: no key is called \"0x00\""},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const GameConfig config = Load(numbers + c.keys);
        const std::string said = testing::internal::GetCapturedStderr();
        ExpectConfig(config, 10, 20, 0, 0, c.what);
        // The expected bindings start from the defaults, and each named role is zeroed across all
        // kMostKeysPerRole slots before its codes go in, because a chosen line replaces the role's
        // whole set rather than adding to it.
        KeyBindings want = DefaultKeyBindings();
        for (const auto& [role, codes] : c.chosen) {
            unsigned char* slot = want.keys[static_cast<int>(role)];
            std::fill(slot, slot + kMostKeysPerRole, 0);
            std::copy(codes.begin(), codes.end(), slot);
        }
        EXPECT_TRUE(SameKeyBindings(config.keys, want)) << c.what;
        // An empty said means the load must print nothing; otherwise exactly one line must appear,
        // holding the expected text and naming config.ini.
        if (*c.said == 0) {
            EXPECT_EQ(said, "") << c.what;
            continue;
        }
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find("config.ini"), std::string::npos) << said;
    }

    // A file full of bad lines still says so on one line, naming the first few.
    std::string many = numbers + "#KEYS\r\n";
    // With five thousand bad lines the message names a few and counts the rest, and 5000 - 4996
    // shows that four are named in full.
    for (int i = 0; i < 5000; ++i) many += "UP = nothing\r\n";
    testing::internal::CaptureStderr();
    Load(many);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    EXPECT_NE(said.find("4996 more such lines"), std::string::npos) << said;
}

TEST(Config, WritesChosenKeysOnlyWhenThereAreAny) {
    ScratchDir dir;
    GameConfig config;
    std::string problem;
    // Only LEFT changes, yet the saved #KEYS section lists every role, the others under their
    // default names.
    ASSERT_TRUE(ReadKeyLine("LEFT = j 0x56", config.keys, problem));
    ASSERT_EQ(SaveConfig(config), 0);
    // Roles come in a fixed order, padded to the width of ACTION A, and 0x56 is written back in
    // hex as it was given.
    EXPECT_EQ(
        ReadFile("config.ini"),
        "#CONFIG_DATA\r\nSE VOL    = 223\r\nBGM VOL   = 223\r\nFULLSCREENMODE   = 1\r\nUSE_DUST_EFFECT   "
        "= 1\r\n#KEYS\r\nUP       = w up kp8\r\nDOWN     = s down kp2\r\nLEFT     = j 0x56\r\nRIGHT    = d "
        "right kp6\r\nACTION A = lshift q z\r\nACTION B = space e x\r\nPAUSE    = esc\r\n");
    GameConfig back;
    LoadConfig(back);
    EXPECT_TRUE(SameKeyBindings(back.keys, config.keys));
    // Giving LEFT its default keys again makes the bindings equal the defaults, and then the save
    // writes no #KEYS section at all.
    ASSERT_TRUE(ReadKeyLine("LEFT = a left kp4", back.keys, problem));
    ASSERT_EQ(SaveConfig(back), 0);
    EXPECT_EQ(ReadFile("config.ini").find("#KEYS"), std::string::npos) << "the defaults again: no section";
}
