// The input step: buttons, keys, mouse, direction and the action groups, once per pass.
#include "shared/input.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "kit/kit.h"
#include "media/geometry.h"

InputState gInput;

namespace {
bool AnyDown(const unsigned char* keys, std::initializer_list<int> codes) {
    for (int code : codes)
        if (keys[code]) return true;
    return false;
}

void StepDirection(InputState& input) {
    const unsigned char* k = input.keys;
    int horizontal = 0, vertical = 0;
    if (AnyDown(k, {kKeyD, kKeyRight, kKeyPad6})) horizontal = 1;
    if (AnyDown(k, {kKeyA, kKeyLeft, kKeyPad4})) horizontal -= 1;
    if (AnyDown(k, {kKeyS, kKeyDown, kKeyPad2})) vertical = 1;
    if (AnyDown(k, {kKeyW, kKeyUp, kKeyPad8})) vertical -= 1;
    if (horizontal == 0 && vertical == 0) {
        input.hasDirection = 0;
        return;
    }
    input.hasDirection = 1;
    input.direction = WrapAngle(static_cast<float>(std::atan2(vertical, horizontal)));
}
}  // namespace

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

void ReadRawInput(RawInput& raw) {
    raw.buttons = KitMouseButtons();
    raw.wheel = KitWheelSteps(1);
    KitKeyboardSnapshot(raw.keys);
    KitMousePosition(&raw.mouseX, &raw.mouseY);
}

void ApplyRawInput(const RawInput& raw) {
    StepHoldCounter(gInput.left, raw.buttons & 1);
    StepHoldCounter(gInput.right, raw.buttons & 2);
    StepHoldCounter(gInput.middle, raw.buttons & 4);
    gInput.wheel = raw.wheel;
    std::memcpy(gInput.keys, raw.keys, sizeof gInput.keys);
    gInput.mouseX = raw.mouseX;
    gInput.mouseY = raw.mouseY;
    StepDirection(gInput);
    const unsigned char* k = gInput.keys;
    StepHoldCounter(gInput.actionA, AnyDown(k, {kKeyLeftShift, kKeyQ, kKeyZ}));
    StepHoldCounter(gInput.actionB, AnyDown(k, {kKeySpace, kKeyE, kKeyX}));
    gInput.actionAByMouse = gInput.left;
    gInput.actionBByMouse = gInput.right;
    StepHoldCounter(gInput.escape, k[kKeyEscape]);
}

void InputStep() {
    RawInput raw;
    ReadRawInput(raw);
    ApplyRawInput(raw);
}

RawInput RawInputOf(const InputState& input) {
    RawInput raw;
    raw.mouseX = input.mouseX;
    raw.mouseY = input.mouseY;
    raw.buttons = (input.left > 0 ? 1 : 0) | (input.right > 0 ? 2 : 0) | (input.middle > 0 ? 4 : 0);
    raw.wheel = input.wheel;
    std::memcpy(raw.keys, input.keys, sizeof raw.keys);
    return raw;
}
