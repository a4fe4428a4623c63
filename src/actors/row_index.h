// The row index of the live unit list, rebuilt by the unit update after each sort.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "actors/units.h"

// A row no unit starts.
constexpr std::size_t kNoUnit = std::numeric_limits<std::size_t>::max();

// What pushing apart reads of a unit, copied at the build so that its scans run over one
// compact array; nothing moves between the build and the push.
struct Body {
    float x = 0, y = 0;
    float radius = 0;      // the unit's own
    float typeRadius = 0;  // what touching it is measured by
    bool dead = false;
    bool pushes = false;    // takes part as the upper unit of a pair
    bool isPushed = false;  // takes part as the lower unit of a pair
};

// Where each row starts in the sorted list, the sorted heights and the range of body radii
// present. A fresh index finds nothing until the next build.
struct RowIndex {
    std::size_t rowStart[kScanRows] = {kNoUnit, kNoUnit, kNoUnit, kNoUnit,
                                       kNoUnit, kNoUnit, kNoUnit, kNoUnit};
    std::vector<float> heights;  // sort keys of the indexed units, ascending
    std::vector<Body> bodies;    // the indexed units in list order
    float smallestRadius = 0;
    float largestRadius = 0;
};

// Records where each row starts, the sorted heights and the range of body radii present.
void BuildRowIndex();
// Forgets the list (it was emptied): every scan finds nothing until the next build.
void ClearRowIndex();
// Right after the build: each touching pair once, both pushed straight apart, each by a share
// of the other's radius, added to their velocities.
void PushNeighboursApart();
// The pushing-apart scan of the unit at `position`: from it onward through the row below its
// own, with its radius around its position.
NeighbourScan StartPushScan(std::size_t position);
// The height the list is sorted by: y, with NaN last.
float UnitSortKey(float y);
