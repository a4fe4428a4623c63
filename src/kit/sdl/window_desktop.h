// Fitting the real window to the desktop it is on, as far as the window system tells about it.
#pragma once

#include <SDL.h>

// Where a window opens on `display`: fitted before the window system has told how wide its
// borders are (it knows them only once the window is shown).
SDL_Rect WindowedStartPlace(int display);

// Sizes and places the window to fit its display, with the borders known so far.
void FitWindowToDesktop(SDL_Window* window);

// Once the window system has told the window's borders, fits the window again if they push it
// past the desktop's edge, and returns true; false while they are still unknown.
bool RefitWithBorders(SDL_Window* window);
