// config.ini: reading by position, defaults for whatever is missing, writing safely.
#include "shared/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/test_support.h"

namespace {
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
    for (const auto& c : cases)
        ExpectConfig(Load(c.bytes), c.se, c.bgm, c.full, c.dust, c.bytes.substr(0, 40));

    std::remove("config.ini");
    GameConfig missing;
    missing.musicVolume = 1;
    LoadConfig(missing);
    ExpectConfig(missing, 223, 223, 1, 1, "missing file");
}

TEST(Config, WritesFiveCrLfLinesAndReadsThemBack) {
    ScratchDir dir;
    GameConfig config;
    config.soundEffectVolume = 300;
    config.musicVolume = 0;
    config.fullScreen = 0;
    ASSERT_EQ(SaveConfig(config), 0);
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
    EXPECT_EQ(SaveConfig(GameConfig{}), 0);
    EXPECT_TRUE(std::filesystem::is_directory("config.ini.tmp"));
    std::filesystem::remove("config.ini");
    mkdir("config.ini", 0700);  // no plain file where the settings go
    EXPECT_EQ(SaveConfig(GameConfig{}), -1);
    EXPECT_TRUE(std::filesystem::is_directory("config.ini"));
}
