// The game's icon, for the window and the desktop: tavin, the young cook, and viruz, his
// steam-sprite, on a tomato badge.
#pragma once

#include <cairo.h>

// The sizes a desktop looks for (hicolor/NxN/apps), smallest first.
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Draws the icon filling a square of `size` pixels at the origin. It is drawn afresh for each
// size, not scaled down: the small ones come closer to the two faces and keep outlines whole
// pixels wide, so they stay readable at a glance.
void DrawGameIcon(cairo_t* cr, int size);
