// The headless backend: no window, no audio device, no display needed. Draws go through
// SDL's software renderer into a 1024 x 768 surface that tests read back or save.
#include <SDL.h>

#include "kit/backend.h"
#include "kit/kit.h"

namespace {

struct HeadlessState {
    SDL_Surface* backBuffer = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool windowed = false;  // the mode a window would be in, as the game last asked
};
HeadlessState gHeadless;

void EndHeadless() {
    if (gHeadless.renderer != nullptr) SDL_DestroyRenderer(gHeadless.renderer);
    if (gHeadless.backBuffer != nullptr) SDL_FreeSurface(gHeadless.backBuffer);
    gHeadless = HeadlessState{};
}

// The software renderer needs no video subsystem, so nothing here touches a display.
SDL_Renderer* StartHeadless(const WindowSettings& settings, std::string& error) {
    gHeadless.windowed = settings.windowed;
    gHeadless.backBuffer =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (gHeadless.backBuffer != nullptr)
        gHeadless.renderer = SDL_CreateSoftwareRenderer(gHeadless.backBuffer);
    if (gHeadless.renderer == nullptr) {
        error = std::string("cannot create the headless back buffer: ") + SDL_GetError();
        EndHeadless();
        return nullptr;
    }
    SDL_SetRenderDrawColor(gHeadless.renderer, 0, 0, 0, 255);
    SDL_RenderClear(gHeadless.renderer);
    return gHeadless.renderer;
}

int PumpNothing() {
    return 0;
}
void PresentNothing() {}
void WarpNothing(int, int) {}
void KeepSettings(const WindowSettings& settings) {
    gHeadless.windowed = settings.windowed;
}
bool Windowed() {
    return gHeadless.windowed;
}

}  // namespace

const BackendOps& HeadlessBackendOps() {
    static const BackendOps ops{.useAudioDevice = false,
                                .virtualClock = true,
                                .start = StartHeadless,
                                .end = EndHeadless,
                                .pumpEvents = PumpNothing,
                                .present = PresentNothing,
                                .warpMouse = WarpNothing,
                                .applySettings = KeepSettings,
                                .windowed = Windowed};
    return ops;
}
