// The seam between the kit's shared code and the two ways of running it: a real window
// (SDL) or the headless test backend. One is chosen at KitStart from KitCurrentBackend().
#pragma once

#include <string>

struct SDL_Renderer;

// What the game asked of the window before (or after) KitStart.
struct WindowSettings {
    std::string caption;
    bool windowed = false;
    int iconId = 0;
    bool cursorShown = true;
};

// Bits returned by pumpEvents.
constexpr int kPumpClose = 1;       // the window was closed
constexpr int kPumpScreenshot = 2;  // the player asked for a screenshot (F12)

struct BackendOps {
    bool useAudioDevice;
    bool virtualClock;
    // Opens whatever shows the frame and returns a renderer whose current target is the
    // 1024 x 768 back buffer; nullptr with `error` set (one line) on failure.
    SDL_Renderer* (*start)(const WindowSettings& settings, std::string& error);
    void (*end)();
    int (*pumpEvents)();  // feeds the input state; kPump* bits
    void (*present)();    // shows the back buffer, which keeps its content
    void (*warpMouse)(int x, int y);
    void (*applySettings)(const WindowSettings& settings);  // caption, window mode, cursor
    bool (*windowed)();                                     // the window mode in effect
};

const BackendOps& SdlBackendOps();
const BackendOps& HeadlessBackendOps();

// Moves the system cursor when a window exists (logical pixels, already clamped).
void BackendWarpMouse(int x, int y);
