// Where tavin can walk, read from the field's wall map, and how far a walk around the walls is
// from every spot to one goal.
#pragma once

#include <cstdint>

#include "ground/collision_map.h"

constexpr int kWalkCells = kMapColumns * kMapRows;
constexpr std::uint16_t kUnreachable = 0xffff;

struct WalkMap {
    // A cell tavin's middle can stand in: no wall in it or beside it (the wall push keeps a
    // body's middle a cell and more away from any wall).
    std::uint8_t open[kWalkCells] = {};
    // Walking distance to the goal cell in fifths of a cell (5 straight, 7 across a corner).
    std::uint16_t distance[kWalkCells] = {};
    int goalColumn = -1, goalRow = -1;
};

// Reads the open cells from the wall map.
void BuildWalkMap(WalkMap& map);
// The walking distances to the cell holding (x, y); nothing is done when it is the goal already.
void SetWalkGoal(WalkMap& map, float x, float y);
// Pixels to walk from (x, y) to the goal: from the nearest open cell when (x, y) is not open
// itself; a large number when the goal cannot be reached.
float WalkDistance(const WalkMap& map, float x, float y);
bool OpenAt(const WalkMap& map, float x, float y);
