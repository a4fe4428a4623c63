// The input state: mouse, keyboard and pad read once per frame into hold counters, a direction
// and the pointer.
#pragma once

#include "kit/kit.h"
#include "shared/key_bindings.h"

// 0 up; n >= 1 down for the n-th frame running (1 = pressed this frame, at most 10000);
// -1 on the one frame of the release. Menus take -1 as the click.
using HoldCounter = int;
constexpr HoldCounter kHoldCounterMax = 10000;

struct InputState {
    int mouseX = 0, mouseY = 0;                   // the pointer: the mouse, or a stick moving it
    HoldCounter left = 0, right = 0, middle = 0;  // the mouse buttons; the pad's A is left, its B right
    int wheel = 0;                                // notches this frame, + away from the player
    HoldCounter escape = 0;                       // the pause keys or the pad's Start
    unsigned char hasDirection = 0;
    float direction = 0;  // radians, 0..6.28318; kept while no direction key, d-pad or stick is pushed
    HoldCounter actionA = 0, actionB = 0;  // also the pad's right (A) and left (B) trigger or shoulder
    HoldCounter actionAByMouse = 0, actionBByMouse = 0;
    HoldCounter back = 0;  // the pad's B: a menu's way back
    unsigned char keys[256] = {};
    // As read this pass, for the replay.
    int mouseButtons = 0;
    int padAxes[kPadAxisCount] = {};
    int padButtons = 0;
};
// Refreshed by the input step of every pass; read-only everywhere else.
extern InputState gInput;
// The keys of the direction, the two actions and pause: config.ini's, set at start-up, or those
// of the replay being played.
extern KeyBindings gKeyBindings;

// What one pass reads from the devices (or a script, or a replay) before it becomes the hold
// counters, the direction and the action groups.
struct RawInput {
    int mouseX = 0, mouseY = 0;
    int buttons = 0;  // bits: 1 left, 2 right, 4 middle
    int wheel = 0;    // notches this pass
    unsigned char keys[256] = {};
    int padAxes[kPadAxisCount] = {};  // a stick inside its dead zone reads 0, 0
    int padButtons = 0;               // bits 1 << KitPadButton
};

// What the sticks do: in play the left one walks tavin and the right one moves the pointer
// viruz flies after; in the menus either one moves the pointer.
enum class StickUse { Menus, Play };

// A stick's push past its dead zone, 0 (resting) to 1 (pushed to the rim).
float StickStrength(int x, int y);

void StepHoldCounter(HoldCounter& counter, bool down);
// The input step: ReadRawInput from the kit, then ApplyRawInput.
void InputStep(StickUse sticks);
// Reads the devices; a pushed stick moves the pointer (the system's too) from where it stands.
void ReadRawInput(RawInput& raw, StickUse sticks);
// Steps gInput's counters from their last state by `raw`.
void ApplyRawInput(const RawInput& raw);
// The raw input that, applied to the state before this pass, gives `input`.
RawInput RawInputOf(const InputState& input);

// Scan codes the game reads.
enum ScanCode : int {
    kKeyEscape = 0x01,
    kKeyQ = 0x10,
    kKeyW = 0x11,
    kKeyE = 0x12,
    kKeyEnter = 0x1C,
    kKeyA = 0x1E,
    kKeyS = 0x1F,
    kKeyD = 0x20,
    kKeyLeftShift = 0x2A,
    kKeyZ = 0x2C,
    kKeyX = 0x2D,
    kKeySpace = 0x39,
    kKeyPad8 = 0x48,
    kKeyPad4 = 0x4B,
    kKeyPad6 = 0x4D,
    kKeyPad2 = 0x50,
    kKeyPadEnter = 0x9C,
    kKeyUp = 0xC8,
    kKeyLeft = 0xCB,
    kKeyRight = 0xCD,
    kKeyDown = 0xD0,
};
