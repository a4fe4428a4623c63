// Mouse, keyboard, pad and window-close input as the game reads it, fed by scripted input.
#include "kit/input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        KitUseBackend(KitBackend::Headless);
        ASSERT_EQ(KitStart(), 0) << KitLastError();
    }
    void TearDown() override { KitEnd(); }
    // Filled by KitKeyboardSnapshot with one byte per key code, 1 when down.
    unsigned char keys[256] = {};
};

TEST_F(Input, ShortPressBetweenReadsReadsAsDownOnce) {
    // Buttons 1 and 4 are pressed and released before any read, so the first read still sees 5,
    // and the next sees 0.
    KitInjectButton(1, true);
    KitInjectButton(1, false);
    KitInjectButton(4, true);
    KitInjectButton(4, false);
    EXPECT_EQ(KitMouseButtons(), 5);
    EXPECT_EQ(KitMouseButtons(), 0);
    KitInjectButton(2, true);
    EXPECT_EQ(KitMouseButtons(), 2);
    EXPECT_EQ(KitMouseButtons(), 2) << "a held button stays down";
    KitInjectButton(2, false);
    EXPECT_EQ(KitMouseButtons(), 0);
    KitInjectButton(3, true);
    KitInjectButton(8, true);
    // 3 has two bits set and 8 is not a known button bit, so neither registers.
    EXPECT_EQ(KitMouseButtons(), 0) << "only single known bits are buttons";
}

TEST_F(Input, KeysLatchLikeButtons) {
    KitInjectKey(0x01, true);
    KitInjectKey(0xCB, true);
    KitKeyboardSnapshot(keys);
    EXPECT_EQ(keys[0x01] + keys[0xCB], 2);
    KitInjectKey(0x01, false);
    KitKeyboardSnapshot(keys);
    EXPECT_EQ(keys[0x01], 0);
    EXPECT_EQ(keys[0xCB], 1);
    KitInjectKey(0x39, true);
    KitInjectKey(0x39, false);
    KitKeyboardSnapshot(keys);
    EXPECT_EQ(keys[0x39], 1) << "a tap between snapshots is seen once";
    KitKeyboardSnapshot(keys);
    EXPECT_EQ(keys[0x39], 0);
    // Code 0, negative codes and codes past 255 are ignored; the tally below shows none of them
    // was set.
    for (int bad : {0, -1, 256, 100000}) KitInjectKey(bad, true);
    KitKeyboardSnapshot(keys);
    int down = 0;
    for (unsigned char k : keys) down += k;
    EXPECT_EQ(down, 1) << "only the left arrow is still down";
}

TEST_F(Input, WheelAccumulatesUntilCleared) {
    KitInjectWheel(2);
    KitInjectWheel(-5);
    // 2 plus -5 makes -3. Reading with 0 leaves the total in place, reading with 1 returns it and
    // resets it, so the third read is 0.
    EXPECT_EQ(KitWheelSteps(0), -3);
    EXPECT_EQ(KitWheelSteps(1), -3);
    EXPECT_EQ(KitWheelSteps(0), 0);
}

TEST_F(Input, MousePositionsStayOnTheScreen) {
    struct Case {
        int x, y, expectX, expectY;
    };
    // X is clamped to 0..1023 and y to 0..767, whether the position is injected or warped.
    const Case cases[] = {{10, 20, 10, 20}, {-5, 900, 0, 767}, {5000, -1, 1023, 0}, {1023, 767, 1023, 767}};
    for (const Case& c : cases) {
        int x = -1, y = -1;
        KitInjectMouse(c.x, c.y);
        KitMousePosition(&x, &y);
        // Packs x and y into one value, so (1023, 0) compares as 10230000.
        EXPECT_EQ(x * 10000 + y, c.expectX * 10000 + c.expectY);
        KitWarpMouse(c.x, c.y);
        KitMousePosition(&x, &y);
        EXPECT_EQ(x * 10000 + y, c.expectX * 10000 + c.expectY);
    }
}

TEST_F(Input, PadAxesStayInRangeAndButtonsLatchLikeClicks) {
    int axes[kPadAxisCount] = {};
    const struct {
        int axis, value, read;
    } cases[] = {
        {kPadLeftX, -32768, -32768},  {kPadLeftY, 40000, 32767},
        {kPadRightX, -90000, -32768}, {kPadRightY, 123, 123},
        {kPadLeftTrigger, -500, 0},   {kPadRightTrigger, 32767, 32767},
        {kPadAxisCount, 900, 0},      {-1, 900, 0},
    };
    for (const auto& c : cases) {
        KitInjectPadAxis(c.axis, c.value);
        if (c.axis < 0 || c.axis >= kPadAxisCount) continue;
        KitPadAxes(axes);
        EXPECT_EQ(axes[c.axis], c.read) << "axis " << c.axis << " set to " << c.value;
    }
    KitInjectPadButton(kPadStart, true);
    KitInjectPadButton(kPadStart, false);
    KitInjectPadButton(kPadA, true);
    // Button indices past the last button, and negative ones, are ignored.
    KitInjectPadButton(kPadButtonCount, true);
    KitInjectPadButton(-1, true);
    EXPECT_EQ(KitPadButtons(), 1 << kPadStart | 1 << kPadA) << "a tap between reads is seen once";
    EXPECT_EQ(KitPadButtons(), 1 << kPadA);

    InputReleaseHeld();  // the window lost the focus: the pad's releases will not reach it
    KitPadAxes(axes);
    // Releasing held input zeroes every axis as well as the buttons.
    for (int value : axes) EXPECT_EQ(value, 0);
    EXPECT_EQ(KitPadButtons(), 0);
}

TEST_F(Input, CloseEndsEveryLoopUntilTheKitEnds) {
    EXPECT_EQ(KitPumpMessages(), 0);
    KitInjectClose();
    // The close request is not consumed by a pump; every later pump reports it until KitEnd.
    EXPECT_NE(KitPumpMessages(), 0);
    EXPECT_NE(KitPumpMessages(), 0) << "a nested loop and then the frame loop both see it";
    KitInjectKey(0x11, true);
    KitEnd();
    // The restart clears both the close request and the key still held from the run before.
    ASSERT_EQ(KitStart(), 0);
    EXPECT_EQ(KitPumpMessages(), 0);
    KitKeyboardSnapshot(keys);
    EXPECT_EQ(keys[0x11], 0) << "a new run starts with nothing held";
}

TEST_F(Input, F11AndAltEnterSwitchTheWindowModeOncePerPress) {
    // Starts from a known mode so each step's expected value follows from the ones before.
    ChangeWindowMode(0);
    EXPECT_EQ(KitWindowed(), 0);
    const struct {
        const char* what;
        std::vector<std::pair<int, bool>> keys;
        int windowed;
    } steps[] = {
        {"F11", {{0x57, true}}, 1},
        {"F11 still held (a key repeat)", {{0x57, true}}, 1},
        {"F11 let go", {{0x57, false}}, 1},
        {"F11 again", {{0x57, true}, {0x57, false}}, 0},
        {"Enter alone", {{0x1C, true}, {0x1C, false}}, 0},
        {"left Alt and Enter", {{0x38, true}, {0x1C, true}}, 1},
        {"Enter again while Alt is held", {{0x1C, false}, {0x1C, true}}, 0},
        {"right Alt and the pad's Enter", {{0x38, false}, {0x1C, false}, {0xB8, true}, {0x9C, true}}, 1},
        {"Alt let go", {{0xB8, false}, {0x9C, false}}, 1},
    };
    for (const auto& step : steps) {
        for (const auto& [code, down] : step.keys) KitInjectKey(code, down);
        EXPECT_EQ(KitPumpMessages(), 0) << step.what;
        EXPECT_EQ(KitWindowed(), step.windowed) << step.what;
    }
    // The game asking for a mode is obeyed as before.
    ChangeWindowMode(0);
    EXPECT_EQ(KitWindowed(), 0);
}

// SDL scan codes are USB keyboard usage ids; the game reads DirectInput codes.
TEST(KeyMapping, UsbUsageIdsBecomeDirectInputCodes) {
    const std::pair<int, int> pairs[] = {
        {41, 0x01}, {30, 0x02}, {39, 0x0B}, {20, 0x10}, {26, 0x11},  {8, 0x12},   {4, 0x1E},
        {22, 0x1F}, {7, 0x20},  {29, 0x2C}, {27, 0x2D}, {225, 0x2A}, {44, 0x39},  {58, 0x3B},
        {67, 0x44}, {68, 0x57}, {69, 0x58}, {96, 0x48}, {92, 0x4B},  {94, 0x4D},  {90, 0x50},
        {82, 0xC8}, {80, 0xCB}, {79, 0xCD}, {81, 0xD0}, {40, 0x1C},  {229, 0x36}, {88, 0x9C},
    };
    for (const auto& [usb, code] : pairs) EXPECT_EQ(DirectInputCode(usb), code) << "usage id " << usb;
    // Zero, negative and out-of-range usage ids all map to 0.
    EXPECT_EQ(DirectInputCode(0), 0);
    EXPECT_EQ(DirectInputCode(-3), 0);
    EXPECT_EQ(DirectInputCode(100000), 0);
}

TEST(ScreenFormat, OnlyTheGamesScreenIsOffered) {
    // Only 1024 x 768 at 32 bits is accepted. These calls run without KitStart.
    EXPECT_EQ(KitSetScreenFormat(1024, 768, 32, 60), 0);
    EXPECT_NE(KitSetScreenFormat(800, 600, 32, 60), 0);
    EXPECT_NE(KitSetScreenFormat(1024, 768, 16, 60), 0);
    // Target -2 is accepted and 3 refused.
    EXPECT_EQ(KitSetRenderTarget(-2), 0);
    EXPECT_NE(KitSetRenderTarget(3), 0);
}

}  // namespace
