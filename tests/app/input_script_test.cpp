// Input scripts: every event the README lists reads, pad events included, and a line that is
// not one is refused with its number.
#include "app/input_script.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "shared/key_names.h"

namespace {

using Kind = ScriptEvent::Kind;

// Each case is one script line read alone; for pad axes `a` is the axis and `b` its value, for pad
// buttons `b` is 1 for down and 0 for up, and for key events `a` is the scan code and `b` stays 0.
TEST(InputScript, ReadsPadEventsByTheirNames) {
    const struct {
        const char* line;
        Kind kind;
        int a, b;
    } cases[] = {
        {"5 pad axis leftx -32768", Kind::PadAxis, kPadLeftX, -32768},
        {"5 pad axis lefty 32767", Kind::PadAxis, kPadLeftY, 32767},
        {"5 pad axis rightx 0", Kind::PadAxis, kPadRightX, 0},
        {"5 pad axis righty -1", Kind::PadAxis, kPadRightY, -1},
        {"5 pad axis lefttrigger 100", Kind::PadAxis, kPadLeftTrigger, 100},
        {"5 pad axis righttrigger 32767", Kind::PadAxis, kPadRightTrigger, 32767},
        {"5 pad button a down", Kind::PadButton, kPadA, 1},
        {"5 pad button b up", Kind::PadButton, kPadB, 0},
        {"5 pad button x down", Kind::PadButton, kPadX, 1},
        {"5 pad button y down", Kind::PadButton, kPadY, 1},
        {"5 pad button back down", Kind::PadButton, kPadBack, 1},
        {"5 pad button start down", Kind::PadButton, kPadStart, 1},
        {"5 pad button leftshoulder down", Kind::PadButton, kPadLeftShoulder, 1},
        {"5 pad button rightshoulder down", Kind::PadButton, kPadRightShoulder, 1},
        {"5 pad button dpup down", Kind::PadButton, kPadUp, 1},
        {"5 pad button dpdown down", Kind::PadButton, kPadDown, 1},
        {"5 pad button dpleft down", Kind::PadButton, kPadLeft, 1},
        {"5 pad button dpright down  # a comment", Kind::PadButton, kPadRight, 1},
        {"5 key down rshift", Kind::KeyDown, 0x36, 0},
        {"5 key down f5", Kind::KeyDown, 0x3F, 0},
        {"5 key up 7", Kind::KeyUp, 0x08, 0},
        {"5 key down 0x1c", Kind::KeyDown, 0x1C, 0},
    };
    // Every case gets fresh `events` and `error`, so a size of exactly 1 shows that this one line
    // gave one event and nothing was carried over.
    for (const auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        // ASSERT rather than EXPECT ends the test on a refused line, so `events[0]` below is never
        // read from an empty vector.
        ASSERT_TRUE(ParseInputScript(c.line, events, error)) << c.line << ": " << error;
        ASSERT_EQ(events.size(), 1u) << c.line;
        EXPECT_EQ(events[0].kind, c.kind) << c.line;
        EXPECT_EQ(events[0].a, c.a) << c.line;
        EXPECT_EQ(events[0].b, c.b) << c.line;
    }
}

// The refused lines cover values one past the 16-bit range, unknown axis, button and key names,
// missing or extra words, a capitalised name and an unknown pad verb.
TEST(InputScript, RefusesPadLinesThatAreNotEvents) {
    for (const char* line :
         {"5 pad axis leftx 32768", "5 pad axis leftx -32769", "5 pad axis leftz 0", "5 pad axis leftx",
          "5 pad axis leftx 1 2", "5 pad button a", "5 pad button a pressed", "5 pad button guide down",
          "5 pad button A down", "5 pad stick leftx 0", "5 pad", "5 key down leftarrow"}) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(std::string("1 mouse 2 3\n") + line + "\n", events, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
    }
}

// Every key has one name both ways, and a key without one goes by its code.
TEST(KeyNames, EveryNameComesBackToItsKey) {
    // Names must parse back to their own code for all codes from 1 to 255, so no two codes share a
    // name.
    for (int code = 1; code < 256; ++code) EXPECT_EQ(ScanCodeOfName(NameOfScanCode(code)), code) << code;
    EXPECT_EQ(NameOfScanCode(0x11), "w");
    // A code with no name is written as lowercase hex with a 0x prefix.
    EXPECT_EQ(NameOfScanCode(0x59), "0x59");
    for (const char* bad : {"", "W", "0x", "0x100", "0xg", "0x-1", "kp10", "shift"})
        EXPECT_EQ(ScanCodeOfName(bad), -1) << bad;
}

}  // namespace
