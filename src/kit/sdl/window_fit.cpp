// Sizing the window to the desktop.
#include "kit/sdl/window_fit.h"

#include <algorithm>

#include "kit/kit.h"

namespace {

// The screen's shape in its smallest whole steps: 4 x 3.
constexpr int kStepWidth = kScreenWidth / 256;
constexpr int kStepHeight = kScreenHeight / 256;
// Below half the screen's size its text can no longer be read: such a desktop is not believed.
constexpr int kLeastSteps = 128;

}  // namespace

WindowFit FitWindow(const DesktopArea& usable, const WindowBorders& borders) {
    const int left = std::max(borders.left, 0), top = std::max(borders.top, 0);
    const int across = left + std::max(borders.right, 0), down = top + std::max(borders.bottom, 0);
    const int steps = std::min((usable.width - across) / kStepWidth, (usable.height - down) / kStepHeight);
    if (steps < kLeastSteps) return {{0, 0, kScreenWidth, kScreenHeight}, false};
    const int width = steps * kStepWidth, height = steps * kStepHeight;
    return {{usable.x + (usable.width - width - across) / 2 + left,
             usable.y + (usable.height - height - down) / 2 + top, width, height},
            true};
}
