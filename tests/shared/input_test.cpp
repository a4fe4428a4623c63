// The input step: what the pad and the chosen keys become in the game's input state, and how
// the sticks move the pointer.
#include "shared/input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"

namespace {

// One pass's pad and keyboard: axis index and value pairs, a mask of pad button bits, and the
// codes of keys held down.
struct Pad {
    Pad(std::vector<std::pair<int, int>> axesSet = {}, int buttonsDown = 0, std::vector<int> keysDown = {})
        : axes(std::move(axesSet)), buttons(buttonsDown), keys(std::move(keysDown)) {}
    std::vector<std::pair<int, int>> axes;
    int buttons = 0;
    std::vector<int> keys;
};

// Runs ApplyRawInput once from a fresh gInput, so no counter or direction carries over from the
// previous case, and returns the state it produced.
InputState StepFromRest(const Pad& pad) {
    gInput = InputState{};
    RawInput raw;
    for (const auto& [axis, value] : pad.axes) raw.padAxes[axis] = value;
    raw.padButtons = pad.buttons;
    for (int code : pad.keys) raw.keys[code] = 1;
    ApplyRawInput(raw);
    return gInput;
}

constexpr int Bit(KitPadButton button) {
    return 1 << button;
}

TEST(PadInput, SticksButtonsAndTriggersBecomeTheGamesInput) {
    // gKeyBindings is global and another test may change it, so the defaults are set first.
    gKeyBindings = DefaultKeyBindings();
    // Directions are radians measured from right toward down: right 0, down π/2, down-left 3π/4
    // from atan2(20000, -20000), up 3π/2 and up-right 7π/4. An axis at 5000 stays at rest while
    // 8100 moves, and a trigger counts at 9000 but not at 3000. A held d-pad or key decides the
    // direction over the stick.
    const struct {
        const char* what;
        Pad pad;
        int hasDirection;
        float direction;
        int left, right, actionA, actionB, escape, back;
    } cases[] = {
        {"nothing", {}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"left stick right", {{{kPadLeftX, 32767}}}, 1, 0, 0, 0, 0, 0, 0, 0},
        {"left stick down and left",
         {{{kPadLeftX, -20000}, {kPadLeftY, 20000}}},
         1,
         2.3561945f,
         0,
         0,
         0,
         0,
         0,
         0},
        {"left stick up, barely past the dead zone", {{{kPadLeftY, -8100}}}, 1, 4.712389f, 0, 0, 0, 0, 0, 0},
        {"left stick resting off centre", {{{kPadLeftX, 5000}, {kPadLeftY, -5000}}}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"the right stick walks nobody", {{{kPadRightX, 32767}}}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"d-pad up and right", {{}, Bit(kPadUp) | Bit(kPadRight)}, 1, 5.497787f, 0, 0, 0, 0, 0, 0},
        {"the d-pad over the stick", {{{kPadLeftX, -32767}}, Bit(kPadDown)}, 1, 1.570796f, 0, 0, 0, 0, 0, 0},
        {"a key over the stick", {{{kPadLeftY, 32767}}, 0, {kKeyD}}, 1, 0, 0, 0, 0, 0, 0, 0},
        {"right trigger pulled", {{{kPadRightTrigger, 9000}}}, 0, 0, 0, 0, 1, 0, 0, 0},
        {"right trigger brushed", {{{kPadRightTrigger, 3000}}}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"right shoulder", {{}, Bit(kPadRightShoulder)}, 0, 0, 0, 0, 1, 0, 0, 0},
        {"left trigger", {{{kPadLeftTrigger, 32767}}}, 0, 0, 0, 0, 0, 1, 0, 0},
        {"left shoulder", {{}, Bit(kPadLeftShoulder)}, 0, 0, 0, 0, 0, 1, 0, 0},
        {"start", {{}, Bit(kPadStart)}, 0, 0, 0, 0, 0, 0, 1, 0},
        {"A clicks", {{}, Bit(kPadA)}, 0, 0, 1, 0, 0, 0, 0, 0},
        {"B is the right button and the way back", {{}, Bit(kPadB)}, 0, 0, 0, 1, 0, 0, 0, 1},
        {"X, Y and back do nothing", {{}, Bit(kPadX) | Bit(kPadY) | Bit(kPadBack)}, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const InputState in = StepFromRest(c.pad);
        EXPECT_EQ(in.hasDirection, c.hasDirection) << c.what;
        if (c.hasDirection) EXPECT_NEAR(in.direction, c.direction, 1e-4) << c.what;
        EXPECT_EQ(in.left, c.left) << c.what;
        // Triggers and shoulders set left and right, and the ...ByMouse copies must match them,
        // while A and B set actionA and actionB; B alone also sets back.
        EXPECT_EQ(in.actionAByMouse, c.left) << c.what;
        EXPECT_EQ(in.right, c.right) << c.what;
        EXPECT_EQ(in.actionBByMouse, c.right) << c.what;
        EXPECT_EQ(in.actionA, c.actionA) << c.what;
        EXPECT_EQ(in.actionB, c.actionB) << c.what;
        EXPECT_EQ(in.escape, c.escape) << c.what;
        EXPECT_EQ(in.back, c.back) << c.what;
        // What was read is kept as read, so a replay records the pad itself.
        const RawInput again = RawInputOf(in);
        // RawInputOf turns the state back into raw input and must return the pad's buttons and
        // axes unchanged, values inside the dead zone included.
        EXPECT_EQ(again.padButtons, c.pad.buttons) << c.what;
        for (const auto& [axis, value] : c.pad.axes) EXPECT_EQ(again.padAxes[axis], value) << c.what;
    }
}

TEST(PadInput, ChosenKeysTakeTheDefaultsPlace) {
    KeyBindings keys = DefaultKeyBindings();
    std::string problem;
    ASSERT_TRUE(ReadKeyLine("RIGHT = l", keys, problem)) << problem;
    ASSERT_TRUE(ReadKeyLine("ACTION A = rctrl", keys, problem)) << problem;
    ASSERT_TRUE(ReadKeyLine("PAUSE = p, backspace", keys, problem)) << problem;
    gKeyBindings = keys;
    // 0x26 is the code the config tests read from l; choosing it for RIGHT drops the default d,
    // while the other directions keep theirs.
    EXPECT_EQ(StepFromRest({{}, 0, {0x26}}).hasDirection, 1) << "l walks right";
    EXPECT_EQ(StepFromRest({{}, 0, {kKeyD}}).hasDirection, 0) << "d no longer does";
    EXPECT_EQ(StepFromRest({{}, 0, {kKeyA}}).hasDirection, 1) << "the other directions keep theirs";
    EXPECT_EQ(StepFromRest({{}, 0, {0x9D}}).actionA, 1);
    EXPECT_EQ(StepFromRest({{}, 0, {kKeyLeftShift}}).actionA, 0);
    EXPECT_EQ(StepFromRest({{}, 0, {0x0E}}).escape, 1);
    EXPECT_EQ(StepFromRest({{}, 0, {kKeyEscape}}).escape, 0);
    EXPECT_EQ(StepFromRest({{}, Bit(kPadStart)}).escape, 1) << "the pad's Start pauses whatever the keys";
    // Putting the defaults back leaves later tests unaffected by these choices.
    gKeyBindings = DefaultKeyBindings();
}

class StickPointer : public ::testing::Test {
protected:
    void SetUp() override {
        KitUseBackend(KitBackend::Headless);
        // Each test runs against the headless backend; KitStart returns 0 when it started.
        ASSERT_EQ(KitStart(), 0) << KitLastError();
        gInput = InputState{};
    }
    void TearDown() override { KitEnd(); }
    // Steps `passes` passes with the stick pushed, and says where the pointer went.
    std::pair<int, int> Push(int axisX, int x, int y, StickUse sticks, int passes) {
        KitInjectPadAxis(axisX, x);
        KitInjectPadAxis(axisX + 1, y);
        for (int i = 0; i < passes; ++i) InputStep(sticks);
        KitInjectPadAxis(axisX, 0);
        KitInjectPadAxis(axisX + 1, 0);
        InputStep(sticks);
        return {gInput.mouseX, gInput.mouseY};
    }
};

TEST_F(StickPointer, TheRightStickSteersInPlayAndEitherInTheMenus) {
    KitInjectMouse(500, 400);
    // Ten full passes take x from 500 to 640; the final step at rest adds nothing.
    EXPECT_EQ(Push(kPadRightX, 32767, 0, StickUse::Play, 10), std::make_pair(640, 400)) << "14 pixels a pass";
    EXPECT_EQ(Push(kPadLeftX, 32767, 0, StickUse::Play, 10), std::make_pair(640, 400))
        << "in play the left stick walks tavin instead";
    // In the menus the left stick steers too: five passes up take y from 400 to 330, and five with
    // the right stick pushed left take x from 640 to 570.
    EXPECT_EQ(Push(kPadLeftX, 0, -32767, StickUse::Menus, 5), std::make_pair(640, 330));
    EXPECT_EQ(Push(kPadRightX, -32767, 0, StickUse::Menus, 5), std::make_pair(570, 330));
    // Two hundred diagonal passes would carry far past the screen; the position stops at 1023 by
    // 767.
    EXPECT_EQ(Push(kPadRightX, 32767, 32767, StickUse::Play, 200), std::make_pair(1023, 767))
        << "it stops at the screen's edge";
    // A half push creeps a quarter as fast, keeping the fractions of a pixel.
    KitInjectMouse(100, 100);
    // The push is halfway from 8000 to the rim, 20383 once cut to an int. A quarter of 14 is 3.5
    // pixels a pass, and 40 passes give 140, taking x from 100 to 240 only because the half pixels
    // are carried from pass to pass.
    const float half = 8000 + (32767 - 8000) / 2.0f;
    EXPECT_EQ(Push(kPadRightX, static_cast<int>(half), 0, StickUse::Play, 40), std::make_pair(240, 100));
    EXPECT_EQ(Push(kPadRightX, 7000, 0, StickUse::Play, 40), std::make_pair(240, 100))
        << "inside the dead zone";
}

TEST_F(StickPointer, TheMouseTakesOverWhenItMoves) {
    KitInjectMouse(300, 300);
    KitInjectPadAxis(kPadRightX, 32767);
    InputStep(StickUse::Play);
    EXPECT_EQ(gInput.mouseX, 314);
    KitInjectMouse(700, 200);  // the mouse moves while the stick is still pushed
    InputStep(StickUse::Play);
    // A real mouse move sets the position before the stick adds its 14, giving 714 rather than
    // 328.
    EXPECT_EQ(gInput.mouseX, 714);
    EXPECT_EQ(gInput.mouseY, 200);
    int x = 0, y = 0;
    KitMousePosition(&x, &y);
    EXPECT_EQ(x, 714) << "the system's pointer goes where the stick put it";
    KitInjectMouse(715, 199);  // moving the system's pointer comes back a pixel off
    InputStep(StickUse::Play);
    // A pointer one pixel off where the stick put it is not taken as a mouse move, so the stick
    // goes on from 714 to 728 and y stays at 200.
    EXPECT_EQ(gInput.mouseX, 728);
    EXPECT_EQ(gInput.mouseY, 200);
    // A resting stick's tremble is read as rest, and so recorded.
    KitInjectPadAxis(kPadRightX, 3000);
    KitInjectPadAxis(kPadLeftY, -2000);
    RawInput raw;
    ReadRawInput(raw, StickUse::Play);
    // ReadRawInput zeroes both axes here, unlike the pad table above, where ApplyRawInput kept
    // 5000 as given; the pointer stays at 728.
    EXPECT_EQ(raw.padAxes[kPadRightX], 0);
    EXPECT_EQ(raw.padAxes[kPadLeftY], 0);
    EXPECT_EQ(raw.mouseX, 728);
}

}  // namespace
