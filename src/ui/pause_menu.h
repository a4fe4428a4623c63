// The pause menu: opened over a scene when Escape is released, it freezes the scene under a
// veil, runs its own loop, and offers the ways out and the two volume sliders.
#pragma once

#include <cstdint>
#include <string>

#include "media/graphics.h"
#include "media/sound_catalogue.h"
#include "ui/widgets.h"

struct PauseMenu {
    WidgetList widgets;  // its own, apart from the menu scenes' list
    int savedMouseX = 0, savedMouseY = 0;
    std::uint8_t open = 0;      // between opening and closing
    std::uint8_t closing = 0;   // the widgets stop and the veil lifts
    std::uint8_t finished = 0;  // ends the loop
    float veil = 0;             // 0..1, the darkening of the frozen scene
    PlainGraphic panel;         // the framed panel with the "Paused" heading, under the controls
    DividedGraphic caption;     // piece 0 heading, 1 music label, 2 sound-effect label
    DividedGraphic digits;      // the two volume numbers
    SoundEffectEntry openingSound;
    void (*drawBehind)() = nullptr;  // draws the frozen scene under the veil
};
// Filled when the menu opens, emptied when it closes.
extern PauseMenu gPauseMenu;

// Where the ways out lead: the scenes' own leave flags, connected by the scene wiring so that
// the menu needs to know no scene above it. Null routines do nothing.
struct PauseMenuExits {
    void (*toStageSelect)() = nullptr;
    void (*toTitle)() = nullptr;
};
// Connected at start-up, lives for the whole run.
extern PauseMenuExits gPauseMenuExits;

// The frame loop runs the menu: opening (widgets of the current scene, pictures, the spoon)
// over a scene drawn by `drawBehind`; one pass after the pass's input step (widgets, veil,
// draw, music fade, Escape), with the screen fade and the spoon after it; and closing.
void OpenPauseMenu(void (*drawBehind)());
void StepPauseMenu();
void ClosePauseMenu();
void TracePauseMenu(std::string& out);
