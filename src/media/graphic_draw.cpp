// The drawing helpers for plain graphics, cells and animation players.
#include "kit/kit.h"
#include "media/graphics.h"

namespace {

// Passed as the kit's transparency flag on every draw in this file.
constexpr int kTransparent = 1;

// Nothing loaded means nothing to draw: handle 0 never reaches the kit.
void DrawCentred(int handle, int x, int y, double scale, double angle) {
    if (handle == 0) return;
    KitDrawImageRotated(x, y, scale, angle, handle, kTransparent, 0);
}

}  // namespace

// Any index is accepted: one past the loaded cells or past the array gives 0, which draws nothing.
// For example, a cellCount of 6 makes index 6 draw nothing.
int CellHandle(const DividedGraphic& record, int index) {
    if (index < 0 || index >= record.cellCount || index >= kDividedCellCapacity) return 0;
    return record.cells[index];
}

// This checks the loaded flag rather than the handle, and draws centred at the truncated position
// without turning.
void DrawPlainScaled(const PlainGraphic& record, float x, float y, double scale) {
    if (!record.loaded) return;
    DrawCentred(record.handle, TruncateToInt(x), TruncateToInt(y), scale, 0.0);
}

// Unlike the other helpers, this draws through KitDrawImage rather than the rotated, centred call,
// so the cell is never scaled or turned.
void DrawCell(const DividedGraphic& record, int index, float x, float y) {
    const int handle = CellHandle(record, index);
    if (handle == 0) return;
    KitDrawImage(TruncateToInt(x), TruncateToInt(y), handle, kTransparent);
}

// The index comes first here, unlike DrawCell; an index outside the loaded cells draws nothing.
void DrawCellRotated(int index, const DividedGraphic& record, float x, float y, float angle, double scale) {
    DrawCentred(CellHandle(record, index), TruncateToInt(x), TruncateToInt(y), scale, angle);
}

// Takes integer coordinates and draws at them as given.
void DrawAnimationAt(const AnimationPlayer& player, int x, int y, float angle, float scale) {
    DrawCentred(CurrentImage(player), x, y, scale, angle);
}

void DrawAnimationAtF(const AnimationPlayer& player, float x, float y, float angle, float scale) {
    DrawCentred(CurrentImage(player), TruncateToInt(x), TruncateToInt(y), scale, angle);
}

void DrawDirectional(const DirectionalPlayer& player, float x, float y) {
    DrawCentred(CurrentDirectionalImage(player), TruncateToInt(x), TruncateToInt(y), 1.0, 0.0);
}

// Same as DrawDirectional, but at kLargeDirectionalScale and with integer coordinates.
void DrawDirectionalLarge(const DirectionalPlayer& player, int x, int y) {
    DrawCentred(CurrentDirectionalImage(player), x, y, kLargeDirectionalScale, 0.0);
}
