// Reading the wall map: 96 rows of comma-separated cell values, one row per line.
#include "ground/collision_map.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "kit/kit.h"
#include "media/text_file.h"

CollisionMap gCollisionMap;

namespace {

constexpr char kFieldDirectory[] = "data\\gameDetail\\field\\";

int ToCellValue(const char* text) {
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Fills row `row` from one line. Runs of commas are one separator; numbers past the 128th
// column have no cell and are dropped.
void FillRow(char* line, int row) {
    int column = 0;
    for (char* piece = std::strtok(line, ","); piece != nullptr && column < kMapColumns;
         piece = std::strtok(nullptr, ",")) {
        gCollisionMap.cells[column * kMapRows + row] = ToCellValue(piece);
        ++column;
    }
}

}  // namespace

void ClearMap() {
    std::memset(gCollisionMap.cells, 0, sizeof gCollisionMap.cells);
}

int LoadCollisionMap(const char* fieldName) {
    TextFile file = OpenDataFile(kFieldDirectory, fieldName, ".matData");
    if (file.handle == 0) return -1;
    // The reader leaves its line alone at the end of the file, so a short map repeats its
    // last line down to the bottom row; a map longer than the screen is read no further.
    for (int row = 0; row < kMapRows; ++row) {
        ReadLine(file);
        char pieces[kLineSize];
        std::memcpy(pieces, file.line, sizeof pieces);
        FillRow(pieces, row);
    }
    return 0;
}

int MapCell(int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= kMapColumns || cy >= kMapRows) return 0;
    return gCollisionMap.cells[cx * kMapRows + cy];
}

bool IsWallCell(int cx, int cy) {
    return MapCell(cx, cy) == kWallCell;
}
