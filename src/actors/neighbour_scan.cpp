// The row index over the y-sorted live unit list and the scans that find touching units.
//
// The rows are coarse (96 pixels); within them a binary search over the sorted heights skips
// every unit too far above or below to touch. Whether a unit touches depends on the sum of
// the two radii, so the window is as tall as the largest such sum among the radii present.
// The narrowed scan visits a subrange of the row scan in the same order and skips only units
// that cannot touch, so both yield the same units.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "actors/actors.h"
#include "actors/row_index.h"
#include "actors/units.h"
#include "media/geometry.h"
#include "media/graphics.h"

namespace {

constexpr float kPushShare = 0.16f;

int RowOf(float y) {
    return std::clamp(TruncateToInt(y) / kScanRowHeight, 0, kScanRows - 1);
}

// Where the rows first..last stop: the next row's start, or the end of the list, which then
// includes the units spawned since the sort.
void SetRowEnd(NeighbourScan& scan, int lastRow) {
    const std::size_t end = lastRow + 1 < kScanRows ? gActors.rowIndex.rowStart[lastRow + 1] : kNoUnit;
    const std::size_t indexed = gActors.rowIndex.heights.size();
    scan.tail = indexed;
    if (end == kNoUnit) {
        scan.end = indexed;
        scan.toListEnd = true;
    } else {
        scan.end = end;
        scan.toListEnd = false;
    }
}

NeighbourScan RowScan(float x, float y, float radius) {
    NeighbourScan scan;
    scan.x = x;
    scan.y = y;
    scan.radius = radius;
    const int row = RowOf(y);
    const std::size_t start = gActors.rowIndex.rowStart[std::max(row - 1, 0)];
    if (start == kNoUnit) return scan;  // next == end: nothing
    scan.next = start;
    SetRowEnd(scan, std::min(row + 1, kScanRows - 1));
    return scan;
}

// How far apart in height a body can be and still touch a circle of `radius`: the largest
// |radius + r| over the radii present (NaN when nothing can touch).
double TouchReach(float radius) {
    const float a = std::fabs(radius + gActors.rowIndex.largestRadius);
    const float b = std::fabs(radius + gActors.rowIndex.smallestRadius);
    const double reach = std::max(a, b);
    // A little wider than exact, so that rounding in the touch test can never reach past it.
    return reach * (1.0 + 1e-5) + 1.0;
}

// Both searches look only within the scan's rows [from, to): the heights are sorted and the
// answer lies there, so a search over three rows does not walk the whole list.
std::size_t FirstAtOrAbove(double height, std::size_t from, std::size_t to) {
    const float* h = gActors.rowIndex.heights.data();
    return static_cast<std::size_t>(
        std::lower_bound(h + from, h + to, height, [](float key, double v) { return key < v; }) - h);
}

std::size_t FirstAbove(double height, std::size_t from, std::size_t to) {
    const float* h = gActors.rowIndex.heights.data();
    return static_cast<std::size_t>(
        std::upper_bound(h + from, h + to, height, [](double v, float key) { return v < key; }) - h);
}

void Narrow(NeighbourScan& scan, bool fromStart) {
    if (scan.next >= scan.end) return;
    const double reach = TouchReach(scan.radius);
    if (std::isnan(reach) || std::isnan(scan.y)) return;
    // The rows' end may run past the indexed units into those spawned since the sort.
    const std::size_t indexedEnd = std::min(scan.end, gActors.rowIndex.heights.size());
    if (fromStart) scan.next = std::max(scan.next, FirstAtOrAbove(scan.y - reach, scan.next, indexedEnd));
    scan.end = std::min(scan.end, FirstAbove(scan.y + reach, scan.next, indexedEnd));
    if (scan.next > scan.end) scan.next = scan.end;
}

}  // namespace

// Sorts NaN heights last; they touch nothing.
float UnitSortKey(float y) {
    return std::isnan(y) ? std::numeric_limits<float>::infinity() : y;
}

void BuildRowIndex() {
    const std::size_t count = gActors.units.Size();
    gActors.rowIndex.heights.resize(count);
    gActors.rowIndex.bodies.resize(count);
    for (std::size_t& start : gActors.rowIndex.rowStart) start = kNoUnit;
    float smallest = std::numeric_limits<float>::infinity();
    float largest = -std::numeric_limits<float>::infinity();
    int nextRow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Unit& unit = gActors.units.At(i);
        gActors.rowIndex.heights[i] = UnitSortKey(unit.motion.y);
        const int row = RowOf(unit.motion.y);
        while (nextRow <= row) gActors.rowIndex.rowStart[nextRow++] = i;
        const UnitType& type = *unit.type;
        gActors.rowIndex.bodies[i] = Body{unit.motion.x,
                                unit.motion.y,
                                unit.radius,
                                type.radius,
                                unit.dead,
                                !(type.floating && unit.wallContact),
                                !type.floating && !unit.wallContact};
        const float r = type.radius;
        if (r < smallest) smallest = r;
        if (r > largest) largest = r;
    }
    gActors.rowIndex.smallestRadius = count > 0 ? smallest : 0.0f;
    gActors.rowIndex.largestRadius = count > 0 ? largest : 0.0f;
}

void ClearRowIndex() {
    gActors.rowIndex = RowIndex{};
}

NeighbourScan StartRowScan(float x, float y, float radius) {
    return RowScan(x, y, radius);
}

NeighbourScan StartNeighbourScan(float x, float y, float radius) {
    NeighbourScan scan = RowScan(x, y, radius);
    Narrow(scan, true);
    return scan;
}

NeighbourScan StartPushScan(std::size_t position) {
    NeighbourScan scan;
    if (position >= gActors.rowIndex.heights.size()) return scan;
    const Unit& unit = gActors.units.At(position);
    scan.x = unit.motion.x;
    scan.y = unit.motion.y;
    scan.radius = unit.radius;
    scan.next = position;
    SetRowEnd(scan, std::min(RowOf(unit.motion.y) + 1, kScanRows - 1));
    Narrow(scan, false);
    return scan;
}

Unit* NextNeighbour(NeighbourScan& scan) {
    for (;;) {
        if (scan.next >= scan.end) {
            if (!scan.toListEnd) return nullptr;
            // The sorted part is done; on to the units spawned since the sort.
            scan.toListEnd = false;
            scan.next = std::max(scan.next, scan.tail);
            scan.end = gActors.units.Size();
            continue;
        }
        const std::size_t position = scan.next++;
        ++scan.visited;
        // The indexed units are tested on their compact copies (they have not moved since the
        // build); only one that touches is looked up, for the dead flag a hit may have set since.
        if (position < gActors.rowIndex.bodies.size()) {
            const Body& body = gActors.rowIndex.bodies[position];
            const float reach = scan.radius + body.typeRadius;
            const float dx = scan.x - body.x;
            const float dy = scan.y - body.y;
            if (!(reach * reach > dx * dx + dy * dy)) continue;
        }
        Unit& unit = gActors.units.At(position);
        if (!unit.dead && Touches(unit, scan.x, scan.y, scan.radius)) return &unit;
    }
}

void PushNeighboursApart() {
    const std::vector<Body>& bodies = gActors.rowIndex.bodies;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Body& v = bodies[i];
        if (!v.pushes) continue;
        // The scan's range over the sorted part; nothing has been spawned since the build.
        const NeighbourScan scan = StartPushScan(i);
        for (std::size_t j = scan.next; j < scan.end; ++j) {
            const Body& p = bodies[j];
            if (j == i || p.dead || !p.isPushed) continue;
            const float reach = v.radius + p.typeRadius;
            const float dx = v.x - p.x;
            const float dy = v.y - p.y;
            if (!(reach * reach > dx * dx + dy * dy)) continue;
            const float c = std::atan2(p.y - v.y, p.x - v.x);
            const float d = c - kHalfTurn;
            Motion& pushed = gActors.units.At(j).motion;
            Motion& pusher = gActors.units.At(i).motion;
            pusher.vx += std::cos(d) * p.radius * kPushShare;
            pusher.vy += std::sin(d) * p.radius * kPushShare;
            pushed.vx += std::cos(c) * v.radius * kPushShare;
            pushed.vy += std::sin(c) * v.radius * kPushShare;
        }
    }
}
