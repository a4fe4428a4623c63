// The row index of the live unit list, rebuilt by the unit update after each sort.
#pragma once

#include <cstddef>

#include "actors/units.h"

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
