// Switching between full screen and a window in play (F11, Alt+Enter) is the choice config.ini
// keeps; a mode given on the command line is not.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace {

// Builds a config.ini text with CRLF line ends in which only FULLSCREENMODE varies, so comparing
// the whole file afterwards checks the mode alone.
std::string Config(int fullScreen) {
    return "#CONFIG_DATA\r\nSE VOL    = 100\r\nBGM VOL   = 90\r\nFULLSCREENMODE   = " +
           std::to_string(fullScreen) + "\r\nUSE_DUST_EFFECT   = 0\r\n";
}

TEST(FullScreen, TheModeSwitchedInPlayIsKeptInTheConfiguration) {
    ScratchDir dir;
    dir.LinkGameData();
    // Each case gives the mode the file starts with, extra command-line options, the scripted
    // input, and the mode config.ini must hold after 60 frames.
    const struct {
        const char* what;
        int before;
        std::string options;
        std::string input;
        int after;
    } cases[] = {
        {"F11 in the opening show", 1, "", "5 key down 0x57\n6 key up 0x57\n", 0},
        {"F11 back", 0, "", "5 key down 0x57\n6 key up 0x57\n", 1},
        {"Alt+Enter in the game", 1, "--stage stage1_normal",
         "5 key down 0x38\n6 key down 0x1c\n7 key up 0x1c\n8 key up 0x38\n", 0},
        {"held F11 switches once", 1, "", "5 key down 0x57\n40 key up 0x57\n", 0},
        {"--windowed alone is for this run only", 1, "--windowed", "", 1},
        {"--windowed, then full screen and back by F11", 1, "--windowed",
         "5 key down 0x57\n6 key up 0x57\n10 key down 0x57\n11 key up 0x57\n", 0},
        {"Enter without Alt", 1, "", "5 key down 0x1c\n6 key up 0x1c\n", 1},
    };
    // Each case rewrites config.ini and input.txt first, so no case depends on what the previous
    // run left.
    for (const auto& c : cases) {
        WriteFile("config.ini", Config(c.before));
        WriteFile("input.txt", c.input);
        std::string errors;
        ASSERT_EQ(RunGameBinary("--headless --frames 60 --input input.txt " + c.options, &errors), 0)
            << c.what << ": " << errors;
        // The whole text is compared, so any change to another value or to the line ends fails
        // too.
        EXPECT_EQ(ReadFile("config.ini"), Config(c.after)) << c.what;
    }
}

}  // namespace
