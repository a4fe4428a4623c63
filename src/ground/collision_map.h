// The wall map of the field: which 8-pixel cells of the screen are walls.
#pragma once

constexpr int kMapColumns = 128;
constexpr int kMapRows = 96;
constexpr int kMapCellSize = 8;
constexpr int kWallCell = 1;  // every other value is open ground

// Stored column by column (cx * 96 + cy). All open after Clear map; filled by the field's
// map file; cleared with the field at the set-up and clean-up of the scenes that use it.
struct CollisionMap {
    int cells[kMapColumns * kMapRows] = {};
};
extern CollisionMap gCollisionMap;

// Every cell open again.
void ClearMap();
// Reads "data\gameDetail\field\<name>.matData" over the map. 0, or -1 when it cannot be opened.
int LoadCollisionMap(const char* fieldName);
// The value of cell (cx, cy); 0 (open) outside the map.
int MapCell(int cx, int cy);
bool IsWallCell(int cx, int cy);
