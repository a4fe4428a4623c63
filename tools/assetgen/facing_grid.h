// The layout of the game's eight-way animations: one row per direction, right first and then
// clockwise in eighths of a turn (y grows down), one column per frame of the cycle. The game
// cuts the cells in reading order and hands each run of `frames` cells to one direction.
#pragma once

#include <functional>

#include "draw_kit.h"
#include "layout_files.h"

inline constexpr int kFacings = 8;

// The screen angle faced by the figures in `row`.
double FacingOfRow(int row);
GridLayout FacingGrid(int frames, int cellWidth, int cellHeight);
// Draws every cell with the origin at the cell's middle and clipped to it: `draw` gets the
// row's facing and the column's phase, frame / frames.
Canvas DrawFacingGrid(const GridLayout& grid,
                      const std::function<void(cairo_t*, double facing, double phase)>& draw);
