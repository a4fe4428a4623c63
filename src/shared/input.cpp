// The input step: buttons, keys, pad, pointer, direction and the action groups, once per pass.
#include "shared/input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kit/kit.h"
#include "media/geometry.h"

InputState gInput;
KeyBindings gKeyBindings = DefaultKeyBindings();

namespace {

// A stick resting off centre, as worn sticks do, walks nobody.
constexpr float kStickDeadZone = 8000;
constexpr float kStickRim = 32767;
// A trigger counts as pressed a quarter of the way down.
constexpr int kTriggerPress = 8192;
// Pixels a pass with a stick pushed to the rim; the push counts squared, so small pushes aim finely.
constexpr float kPointerMostSpeed = 14;
constexpr int kPointerEcho = 2;

constexpr int kAllPadButtons = (1 << kPadButtonCount) - 1;

// Where the stick has put the pointer, to the fraction of a pixel. Lasts for the run.
struct StickPointer {
    float x = 0, y = 0;
    int lastX = -100, lastY = -100;  // the pointer as the last read left it (none yet: off the screen)
};
StickPointer gStickPointer;

bool PadDown(int buttons, KitPadButton button) {
    return (buttons >> button) & 1;
}

void StepDirection(InputState& input) {
    const unsigned char* k = input.keys;
    const KeyBindings& b = gKeyBindings;
    const int pad = input.padButtons;
    int horizontal = 0, vertical = 0;
    if (RoleKeyDown(b, KeyRole::Right, k) || PadDown(pad, kPadRight)) horizontal = 1;
    if (RoleKeyDown(b, KeyRole::Left, k) || PadDown(pad, kPadLeft)) horizontal -= 1;
    if (RoleKeyDown(b, KeyRole::Down, k) || PadDown(pad, kPadDown)) vertical = 1;
    if (RoleKeyDown(b, KeyRole::Up, k) || PadDown(pad, kPadUp)) vertical -= 1;
    if (horizontal != 0 || vertical != 0) {
        input.hasDirection = 1;
        input.direction = WrapAngle(static_cast<float>(std::atan2(vertical, horizontal)));
        return;
    }
    // With no key or d-pad held, the left stick's own angle.
    const int x = input.padAxes[kPadLeftX], y = input.padAxes[kPadLeftY];
    input.hasDirection = StickStrength(x, y) > 0 ? 1 : 0;
    if (input.hasDirection) input.direction = WrapAngle(static_cast<float>(std::atan2(y, x)));
}

void RestInDeadZone(int& x, int& y) {
    if (StickStrength(x, y) == 0) x = y = 0;
}

// The stick moves the pointer from wherever it stands: a mouse that moved it last is followed on.
void MovePointerByStick(RawInput& raw, StickUse sticks) {
    StickPointer& p = gStickPointer;
    const int* a = raw.padAxes;
    int x = a[kPadRightX], y = a[kPadRightY];
    if (sticks == StickUse::Menus && StickStrength(a[kPadLeftX], a[kPadLeftY]) > StickStrength(x, y)) {
        x = a[kPadLeftX];
        y = a[kPadLeftY];
    }
    const float strength = StickStrength(x, y);
    // Moving the system's pointer comes back as a mouse move, a pixel off in a window smaller
    // than the screen: while the stick pushes, that echo must not cost it its fractions.
    const bool echo = strength > 0 && std::abs(raw.mouseX - p.lastX) <= kPointerEcho &&
                      std::abs(raw.mouseY - p.lastY) <= kPointerEcho;
    if ((raw.mouseX != p.lastX || raw.mouseY != p.lastY) && !echo) {
        p.x = static_cast<float>(raw.mouseX);
        p.y = static_cast<float>(raw.mouseY);
    }
    if (strength > 0) {
        const float length = std::hypot(static_cast<float>(x), static_cast<float>(y));
        const float speed = kPointerMostSpeed * strength * strength;
        p.x = std::clamp(p.x + static_cast<float>(x) / length * speed, 0.0f,
                         static_cast<float>(kScreenWidth - 1));
        p.y = std::clamp(p.y + static_cast<float>(y) / length * speed, 0.0f,
                         static_cast<float>(kScreenHeight - 1));
        const int pointerX = static_cast<int>(std::lround(p.x)),
                  pointerY = static_cast<int>(std::lround(p.y));
        if (pointerX != raw.mouseX || pointerY != raw.mouseY) {
            KitWarpMouse(pointerX, pointerY);
            raw.mouseX = pointerX;
            raw.mouseY = pointerY;
        }
    }
    p.lastX = raw.mouseX;
    p.lastY = raw.mouseY;
}

}  // namespace

float StickStrength(int x, int y) {
    const float length = std::hypot(static_cast<float>(x), static_cast<float>(y));
    if (length <= kStickDeadZone) return 0;
    return std::min(1.0f, (length - kStickDeadZone) / (kStickRim - kStickDeadZone));
}

void StepHoldCounter(HoldCounter& counter, bool down) {
    if (down) {
        // A press right after a release is still a fresh press: counting on from -1 would
        // make it read 0, and a quick click in that frame would vanish.
        if (counter < 1)
            counter = 1;
        else if (counter < kHoldCounterMax)
            counter += 1;
    } else {
        counter = counter > 0 ? -1 : 0;
    }
}

void ReadRawInput(RawInput& raw, StickUse sticks) {
    raw.buttons = KitMouseButtons();
    raw.wheel = KitWheelSteps(1);
    KitKeyboardSnapshot(raw.keys);
    KitMousePosition(&raw.mouseX, &raw.mouseY);
    KitPadAxes(raw.padAxes);
    raw.padButtons = KitPadButtons();
    // A resting stick's tremble would otherwise fill a replay with lines that change nothing.
    RestInDeadZone(raw.padAxes[kPadLeftX], raw.padAxes[kPadLeftY]);
    RestInDeadZone(raw.padAxes[kPadRightX], raw.padAxes[kPadRightY]);
    MovePointerByStick(raw, sticks);
}

void ApplyRawInput(const RawInput& raw) {
    const int pad = raw.padButtons & kAllPadButtons;
    StepHoldCounter(gInput.left, (raw.buttons & 1) || PadDown(pad, kPadA));
    StepHoldCounter(gInput.right, (raw.buttons & 2) || PadDown(pad, kPadB));
    StepHoldCounter(gInput.middle, raw.buttons & 4);
    gInput.mouseButtons = raw.buttons & 7;
    gInput.wheel = raw.wheel;
    std::memcpy(gInput.keys, raw.keys, sizeof gInput.keys);
    std::memcpy(gInput.padAxes, raw.padAxes, sizeof gInput.padAxes);
    gInput.padButtons = pad;
    gInput.mouseX = raw.mouseX;
    gInput.mouseY = raw.mouseY;
    StepDirection(gInput);
    const unsigned char* k = gInput.keys;
    const int* axes = raw.padAxes;
    StepHoldCounter(gInput.actionA, RoleKeyDown(gKeyBindings, KeyRole::ActionA, k) ||
                                        PadDown(pad, kPadRightShoulder) ||
                                        axes[kPadRightTrigger] >= kTriggerPress);
    StepHoldCounter(gInput.actionB, RoleKeyDown(gKeyBindings, KeyRole::ActionB, k) ||
                                        PadDown(pad, kPadLeftShoulder) ||
                                        axes[kPadLeftTrigger] >= kTriggerPress);
    gInput.actionAByMouse = gInput.left;
    gInput.actionBByMouse = gInput.right;
    StepHoldCounter(gInput.escape, RoleKeyDown(gKeyBindings, KeyRole::Pause, k) || PadDown(pad, kPadStart));
    StepHoldCounter(gInput.back, PadDown(pad, kPadB));
}

void InputStep(StickUse sticks) {
    RawInput raw;
    ReadRawInput(raw, sticks);
    ApplyRawInput(raw);
}

RawInput RawInputOf(const InputState& input) {
    RawInput raw;
    raw.mouseX = input.mouseX;
    raw.mouseY = input.mouseY;
    raw.buttons = input.mouseButtons;
    raw.wheel = input.wheel;
    std::memcpy(raw.keys, input.keys, sizeof raw.keys);
    std::memcpy(raw.padAxes, input.padAxes, sizeof raw.padAxes);
    raw.padButtons = input.padButtons;
    return raw;
}
