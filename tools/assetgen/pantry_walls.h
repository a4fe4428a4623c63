// The Midnight Pantry's obstacles: the back wall with its shelves of jars, the dresser, the
// crates, the flour sacks and the big jars that hold walking critters and tavin back, where its
// candles stand, and the wall map measured from the obstacles as drawn.
#pragma once

#include <span>

#include "png_out.h"

// A candle standing on an obstacle: its flame's middle, for the light layers.
struct PantryCandle {
    double x, y;
    double size;  // how far its warm pool reaches, in pixels
};
std::span<const PantryCandle> PantryCandles();

// Where the moon through the window falls: the window's bottom edge, left and right.
inline constexpr double kPantryWindowLeft = 612, kPantryWindowRight = 772, kPantryWindowSill = 118;
// The floor meets the back wall here.
inline constexpr double kPantryFloorTop = 196;

// What lies flat on the floor around the obstacles (spilled flour, a rug, scattered peas), onto
// the floor layer: ground anything may walk over.
void DrawPantryFloorMarks(cairo_t* cr);

// The layer "pantry_walls" (the back wall and the obstacles alone on a clear picture) and the
// wall map gameDetail/field/pantry.matData: a cell is a wall when at least half of it is drawn.
void MakePantryWalls(PictureLog& log);
