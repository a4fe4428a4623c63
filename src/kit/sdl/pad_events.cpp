// Pads arrive and leave as events: SDL announces the pads already plugged in as arrivals too,
// so one path serves start-up and hot-plugging alike.
#include "kit/sdl/pad_events.h"

#include <SDL.h>

#include "kit/input.h"
#include "kit/kit.h"

namespace {

// started records whether the game controller subsystem came up. pad and id hold the one pad
// playing. id is the joystick instance ID that events carry in their which field, and it is -1
// while no pad plays.
struct PadPlaying {
    bool started = false;
    SDL_GameController* pad = nullptr;
    SDL_JoystickID id = -1;
};
// Between StartPads and EndPads.
PadPlaying gPad;

// The index into this table is the axis number given to InputSetPadAxis, so ReadPadNow and AxisOf
// agree on it. kButtons works the same way for buttons.
constexpr SDL_GameControllerAxis kAxes[kPadAxisCount] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};
constexpr SDL_GameControllerButton kButtons[kPadButtonCount] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// The kit's number of an SDL axis or button; -1 for those the game does not read.
int AxisOf(Uint8 axis) {
    // A linear search: SDL_CONTROLLER_AXIS_RIGHTX sits at index 2, so it becomes 2.
    for (int i = 0; i < kPadAxisCount; ++i)
        if (kAxes[i] == axis) return i;
    return -1;
}
int ButtonOf(Uint8 button) {
    for (int i = 0; i < kPadButtonCount; ++i)
        if (kButtons[i] == button) return i;
    return -1;
}

void OpenFirstPad() {
    // The loop ends as soon as a pad opens. Devices that are not game controllers, or that fail to
    // open, are passed over for the next index. If none opens, pad stays null.
    for (int i = 0; i < SDL_NumJoysticks() && gPad.pad == nullptr; ++i) {
        if (!SDL_IsGameController(i)) continue;
        gPad.pad = SDL_GameControllerOpen(i);
        // Events name pads by instance ID rather than by device index, so the ID is kept for
        // matching.
        if (gPad.pad != nullptr) gPad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gPad.pad));
    }
    // A stick already pushed when the pad is taken up sends nothing until it moves.
    ReadPadNow();
}

void ClosePad() {
    if (gPad.pad != nullptr) SDL_GameControllerClose(gPad.pad);
    gPad.pad = nullptr;
    // Resetting id to -1 means later events from the old pad match nothing.
    gPad.id = -1;
    InputReleasePad();
}

}  // namespace

void StartPads() {
    // Starting from a fresh state means a repeated StartPads keeps nothing from before.
    gPad = PadPlaying{};
    // SDL_InitSubSystem returns 0 on success. On failure started stays false and HandlePadEvent
    // ignores every event.
    gPad.started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (gPad.started) OpenFirstPad();
}

void EndPads() {
    // The pad is closed first, while the subsystem it came from is still running.
    ClosePad();
    if (gPad.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    gPad = PadPlaying{};
}

void ReadPadNow() {
    if (gPad.pad == nullptr) return;
    for (int i = 0; i < kPadAxisCount; ++i) InputSetPadAxis(i, SDL_GameControllerGetAxis(gPad.pad, kAxes[i]));
    for (int i = 0; i < kPadButtonCount; ++i)
        InputSetPadButton(i, SDL_GameControllerGetButton(gPad.pad, kButtons[i]) != 0);
}

void HandlePadEvent(const SDL_Event& event) {
    if (!gPad.started) return;
    // Sampled once before the switch, so a removal is acted on only if a pad was playing when the
    // event arrived.
    const bool playing = gPad.pad != nullptr;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // A second pad plugged in while one plays is ignored.
            if (gPad.pad == nullptr) OpenFirstPad();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Removing some other pad changes nothing. Removing the playing one closes it, and
            // OpenFirstPad then takes the lowest-index controller still connected.
            if (playing && event.cdevice.which == gPad.id) {
                ClosePad();
                OpenFirstPad();
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Comparing which with gPad.id keeps events from other pads out of the kit's state.
            if (playing && event.caxis.which == gPad.id) InputSetPadAxis(AxisOf(event.caxis.axis), event.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (playing && event.cbutton.which == gPad.id)
                InputSetPadButton(ButtonOf(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}
