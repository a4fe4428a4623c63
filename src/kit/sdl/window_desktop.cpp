// Fitting the real window to the desktop it is on, as far as the window system tells about it.
#include "kit/sdl/window_desktop.h"

#include "kit/sdl/window_fit.h"

namespace {

DesktopArea UsableDesktop(int display) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
    return {usable.x, usable.y, usable.w, usable.h};
}

int DisplayOf(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    return display < 0 ? 0 : display;
}

// Zero until the window system has decorated the window, or where it never tells.
WindowBorders BordersOf(SDL_Window* window) {
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        return {};
    return borders;
}

SDL_Rect PlaceFor(const WindowFit& fit) {
    if (!fit.placed)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fit.client.width, fit.client.height};
    return {fit.client.x, fit.client.y, fit.client.width, fit.client.height};
}

void Apply(SDL_Window* window, const WindowFit& fit) {
    const SDL_Rect place = PlaceFor(fit);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

// Whether the window, borders and all, lies inside the usable desktop.
bool Inside(SDL_Window* window, const DesktopArea& usable, const WindowBorders& borders) {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    return x - borders.left >= usable.x && y - borders.top >= usable.y &&
           x + width + borders.right <= usable.x + usable.width &&
           y + height + borders.bottom <= usable.y + usable.height;
}

}  // namespace

SDL_Rect WindowedStartPlace(int display) {
    return PlaceFor(FitWindow(UsableDesktop(display), {}));
}

void FitWindowToDesktop(SDL_Window* window) {
    Apply(window, FitWindow(UsableDesktop(DisplayOf(window)), BordersOf(window)));
}

bool RefitWithBorders(SDL_Window* window) {
    const WindowBorders borders = BordersOf(window);
    if (borders.top <= 0 && borders.left <= 0 && borders.bottom <= 0 && borders.right <= 0) return false;
    const DesktopArea usable = UsableDesktop(DisplayOf(window));
    const WindowFit fit = FitWindow(usable, borders);
    if (fit.placed && !Inside(window, usable, borders)) Apply(window, fit);
    return true;
}
