// The fixed-rate frame loop, and the pass steps the pause menu's own loop shares with it.
#pragma once

#include <cstdint>

struct FrameClock {
    int period = 16;  // milliseconds per frame, never changed
    std::uint32_t lastTick = 0;
    int sleepTime = 0;
};
// Lives for the whole run.
extern FrameClock gFrameClock;

// Passes counted from 1 over the frame loop and the pause menu's loop together.
extern int gPassCount;

// A game being played: the main game, neither paused nor over. The sticks walk and steer only
// then, and the built-in player plays only then.
bool GameBeingPlayed();

// Paces, presents, refreshes the input and handles window messages. False when the program
// must end (window closed, or quit requested).
bool BeginPass();
// Steps and draws the screen fade.
void FinishPass();
void RunFrameLoop();
