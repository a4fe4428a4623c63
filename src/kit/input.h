// The kit's input state, fed by the backend's events and by scripted input alike.
#pragma once

// Forgets every key, button, wheel notch and position (KitStart and KitEnd).
void InputReset();

// scanCode is a DirectInput code; codes outside 1..255 are ignored.
void InputSetKey(int scanCode, bool down);
// bit is 1 left, 2 right or 4 middle. A press stays visible to the next KitMouseButtons even
// when the release follows before it.
void InputSetButton(int bit, bool down);
void InputAddWheel(int notches);
// Logical screen pixels; clamped to the screen.
void InputSetMouse(int x, int y);
// The pad's axis (KitPadAxis) to `value`, clamped to the axis's range; others are ignored.
void InputSetPadAxis(int axis, int value);
// button is a KitPadButton; a press stays visible to the next KitPadButtons, as a click does.
void InputSetPadButton(int button, bool down);
// The pad that played is gone: its sticks rest and its buttons are let go.
void InputReleasePad();
// Lets go of everything physically held (the window lost the focus), the pad included.
void InputReleaseHeld();
// Whether F11, or Enter with Alt held, went down since the last call: a switch of the window mode.
bool InputTakeWindowModeKey();

// The DirectInput code of an SDL scan code, 0 for keys the game cannot name.
int DirectInputCode(int sdlScancode);
