// The open ground and the walking distances over it, one cell of the wall map at a time.
#include "autoplay/walk_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kStraight = 5, kAcross = 7;
// Pixels per fifth of a cell.
constexpr float kPixelsPerStep = static_cast<float>(kMapCellSize) / kStraight;
constexpr float kNoWay = 100000.0f;

int Index(int column, int row) {
    return column * kMapRows + row;
}

bool Inside(int column, int row) {
    return column >= 0 && row >= 0 && column < kMapColumns && row < kMapRows;
}

int CellOf(float v) {
    return static_cast<int>(std::floor(v / static_cast<float>(kMapCellSize)));
}

bool NearWall(int column, int row) {
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if (IsWallCell(column + dc, row + dr)) return true;
    return false;
}

}  // namespace

void BuildWalkMap(WalkMap& map) {
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) map.open[Index(column, row)] = NearWall(column, row) ? 0 : 1;
    map.goalColumn = map.goalRow = -1;
}

// Distances grow outward from the goal; the steps are small whole numbers, so a queue of
// buckets by distance orders them without a heap.
void SetWalkGoal(WalkMap& map, float x, float y) {
    const int column = std::clamp(CellOf(x), 0, kMapColumns - 1);
    const int row = std::clamp(CellOf(y), 0, kMapRows - 1);
    if (column == map.goalColumn && row == map.goalRow) return;
    map.goalColumn = column;
    map.goalRow = row;
    std::fill(std::begin(map.distance), std::end(map.distance), kUnreachable);
    std::vector<std::vector<int>> buckets(1);
    map.distance[Index(column, row)] = 0;
    buckets[0].push_back(Index(column, row));
    for (std::size_t d = 0; d < buckets.size(); ++d) {
        for (std::size_t k = 0; k < buckets[d].size(); ++k) {
            const int cell = buckets[d][k];
            if (map.distance[cell] != d) continue;
            const int c = cell / kMapRows, r = cell % kMapRows;
            for (int dc = -1; dc <= 1; ++dc) {
                for (int dr = -1; dr <= 1; ++dr) {
                    if ((dc == 0 && dr == 0) || !Inside(c + dc, r + dr)) continue;
                    const int next = Index(c + dc, r + dr);
                    if (!map.open[next]) continue;
                    const std::size_t through = d + ((dc != 0 && dr != 0) ? kAcross : kStraight);
                    if (through >= map.distance[next]) continue;
                    map.distance[next] = static_cast<std::uint16_t>(through);
                    if (buckets.size() <= through) buckets.resize(through + 1);
                    buckets[through].push_back(next);
                }
            }
        }
    }
}

bool OpenAt(const WalkMap& map, float x, float y) {
    const int column = CellOf(x), row = CellOf(y);
    return Inside(column, row) && map.open[Index(column, row)];
}

float WalkDistance(const WalkMap& map, float x, float y) {
    const int column = std::clamp(CellOf(x), 0, kMapColumns - 1);
    const int row = std::clamp(CellOf(y), 0, kMapRows - 1);
    // The way from a cell near by plus the straight line to it: smooth from pixel to pixel,
    // and beside a wall it reaches the nearest open cell.
    float best = kNoWay;
    for (int dc = -2; dc <= 2; ++dc) {
        for (int dr = -2; dr <= 2; ++dr) {
            if (!Inside(column + dc, row + dr)) continue;
            const std::uint16_t d = map.distance[Index(column + dc, row + dr)];
            if (d == kUnreachable) continue;
            const float cx = (static_cast<float>(column + dc) + 0.5f) * kMapCellSize;
            const float cy = (static_cast<float>(row + dr) + 0.5f) * kMapCellSize;
            best = std::min(best, static_cast<float>(d) * kPixelsPerStep +
                                      std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)));
        }
    }
    return best;
}
