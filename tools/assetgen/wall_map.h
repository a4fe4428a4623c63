// A field's wall map measured from the picture of its obstacles, so a wall is exactly where the
// player sees something solid: a cell is a wall when at least half of its pixels are drawn.
#pragma once

#include <filesystem>
#include <vector>

#include "draw_kit.h"

inline constexpr int kWallCellSize = 8, kWallColumns = 1024 / kWallCellSize, kWallRows = 768 / kWallCellSize;

// Cells stored column by column, as the game keeps its map: cx * rows + cy; 1 = wall.
std::vector<int> MeasureWalls(Canvas& canvas);
// 96 lines of 128 comma-separated cells, CR LF, one line per row from the top.
bool WriteWallMap(const std::filesystem::path& file, const std::vector<int>& cells);
