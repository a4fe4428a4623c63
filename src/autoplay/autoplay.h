// The built-in player: each pass it reads the game being played (the heroes, the critters,
// their bullets, the items) and decides what a person would press and where they would point.
// It never changes the game; what it decides reaches the game as ordinary input.
#pragma once

#include <cstdint>

// The raw input of one pass, as a person would give it.
struct AutoplayInput {
    bool up = false, down = false, left = false, right = false;  // tavin's direction keys
    bool actionA = false;        // Left Shift: feeds love charges into tavin's weapon
    bool actionB = false;        // Space: held, throws tavin's weapon away
    int mouseX = 0, mouseY = 0;  // viruz flies after the pointer
    bool leftButton = false;     // feeds love charges into viruz's weapon
    bool rightButton = false;    // held, throws viruz's weapon away
};

// Forgets everything the player remembered of an earlier game.
void ResetAutoplay();
// The input for this pass of the main game while it is being played. Reads only.
AutoplayInput DecideAutoplay();
