// The real backend: one SDL window showing the 1024 x 768 screen letterboxed at any window
// size, with mouse, keyboard and pad from its events. A window opens as large as the desktop
// allows.
//
// The game draws into a render-target texture rather than the window itself: the back
// buffer then keeps its content across presents (the game never clears it), and frames and
// screenshots read back at exactly 1024 x 768 whatever the window's size.
#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "kit/backend.h"
#include "kit/harness.h"
#include "kit/input.h"
#include "kit/kit.h"
#include "kit/sdl/pad_events.h"
#include "kit/sdl/renderer_choice.h"
#include "kit/sdl/video_driver_choice.h"
#include "kit/sdl/window_desktop.h"
#include "kit/window_icon.h"

namespace {

struct SdlState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backBuffer = nullptr;
    int iconId = 0;
    bool iconPending = false;
    int borderChecks = 0;  // pumps left in which to look for the borders of a window just shown
};
SdlState gSdl;

void EndSdl() {
    EndPads();
    if (gSdl.backBuffer != nullptr) SDL_DestroyTexture(gSdl.backBuffer);
    if (gSdl.renderer != nullptr) SDL_DestroyRenderer(gSdl.renderer);
    if (gSdl.window != nullptr) SDL_DestroyWindow(gSdl.window);
    gSdl = SdlState{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindowed() {
    return gSdl.window == nullptr || (SDL_GetWindowFlags(gSdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

Uint32 WindowFlags(bool windowed) {
    return windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Hidden until its renderer is settled: choosing one may take a second window.
SDL_Window* OpenWindow(const WindowSettings& settings, const SDL_Rect& place) {
    return SDL_CreateWindow(settings.caption.c_str(), place.x, place.y, place.w, place.h,
                            WindowFlags(settings.windowed) | SDL_WINDOW_HIDDEN);
}

// A window is first fitted without its borders, which the window system tells only after
// showing it, and sometimes a few frames later: until then each pump looks for them.
void RefitOnceBordersAreKnown() {
    if (gSdl.borderChecks <= 0) return;
    --gSdl.borderChecks;
    if (!SdlWindowed() || RefitWithBorders(gSdl.window)) gSdl.borderChecks = 0;
}

// About two seconds of frames: long enough for a slow window manager to decorate the window.
constexpr int kBorderChecks = 120;

void WatchForBorders() {
    gSdl.borderChecks = kBorderChecks;
    RefitOnceBordersAreKnown();
}

// Whether an OpenGL renderer runs on the processor, by the GL_RENDERER string of the context
// it has just made current.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    return getString != nullptr &&
           IsProcessorRasteriser(reinterpret_cast<const char*>(getString(kGlRenderer)));
}

SDL_Renderer* CreateAccelerated(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

// Without framebuffer acceleration SDL shows the frame through the window system directly,
// instead of handing it to OpenGL as one more texture.
SDL_Renderer* CreateSoftware(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// The chosen renderer, else whichever of the two works. An OpenGL renderer found to run on
// the processor is dropped with its window, which SDL remade for OpenGL.
bool CreateRenderer(const WindowSettings& settings, const SDL_Rect& place) {
    RendererChoice choice = RendererChoiceFrom(SDL_getenv("QUORVANE_RENDERER"));
    if (choice == RendererChoice::Automatic && !HasGraphicsDevice("/dev")) choice = RendererChoice::Software;
    if (choice != RendererChoice::Software) {
        gSdl.renderer = CreateAccelerated(gSdl.window);
        if (gSdl.renderer != nullptr &&
            (choice == RendererChoice::Accelerated || !DrawsOnTheProcessor(gSdl.renderer)))
            return true;
        if (gSdl.renderer != nullptr) {
            SDL_DestroyRenderer(gSdl.renderer);
            SDL_DestroyWindow(gSdl.window);
            gSdl.renderer = nullptr;
            gSdl.window = OpenWindow(settings, place);
            if (gSdl.window == nullptr) return false;
        }
    }
    gSdl.renderer = CreateSoftware(gSdl.window);
    if (gSdl.renderer == nullptr) gSdl.renderer = CreateAccelerated(gSdl.window);
    return gSdl.renderer != nullptr;
}

bool CreateBackBuffer() {
    gSdl.backBuffer = SDL_CreateTexture(gSdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        kScreenWidth, kScreenHeight);
    if (gSdl.backBuffer == nullptr) return false;
    SDL_SetTextureBlendMode(gSdl.backBuffer, SDL_BLENDMODE_NONE);
    // Smooth when the window stretches the screen; exact at the native size either way.
    SDL_SetTextureScaleMode(gSdl.backBuffer, SDL_ScaleModeLinear);
    if (SDL_SetRenderTarget(gSdl.renderer, gSdl.backBuffer) != 0) return false;
    SDL_SetRenderDrawColor(gSdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(gSdl.renderer);
    return true;
}

void ApplySdlSettings(const WindowSettings& settings) {
    SDL_ShowCursor(settings.cursorShown ? SDL_ENABLE : SDL_DISABLE);
    if (gSdl.window == nullptr) return;
    SDL_SetWindowTitle(gSdl.window, settings.caption.c_str());
    if (SdlWindowed() == settings.windowed) return;
    SDL_SetWindowFullscreen(gSdl.window, settings.windowed ? 0 : WindowFlags(false));
    if (!settings.windowed) return;
    // A game started full screen never had a window of its own: it gets one that resizes,
    // fitted to the display it was on.
    SDL_SetWindowResizable(gSdl.window, SDL_TRUE);
    FitWindowToDesktop(gSdl.window);
    WatchForBorders();
}

// SDL quietly falls back to drivers that show nothing when no display can be reached; the
// player would then face a game running where nobody can see it. They count only when asked
// for by name.
bool ShowsNothing(const char* driver) {
    if (driver == nullptr) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked == nullptr || name != asked;
}

// A driver the player named stands; otherwise Wayland is tried only where a server may answer,
// so its library's complaint never reaches the terminal when it could not have worked anyway.
void LeaveOutUnreachableWayland() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr ||
        WaylandMayAnswer(SDL_getenv("WAYLAND_SOCKET"), SDL_getenv("WAYLAND_DISPLAY"),
                         SDL_getenv("XDG_RUNTIME_DIR")))
        return;
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (const char* name = SDL_GetVideoDriver(i)) drivers.push_back(name);
    const std::string others = DriversWithoutWayland(drivers);
    if (!others.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

SDL_Renderer* StartSdl(const WindowSettings& settings, std::string& error) {
    LeaveOutUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a display (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        error = "no display found (DISPLAY or WAYLAND_DISPLAY not usable)";
        EndSdl();
        return nullptr;
    }
    // Full screen opens at the display's corner: without a window manager to move it, a
    // centred window would keep its offset and every mouse position would be off by it.
    SDL_Rect place{0, 0, kScreenWidth, kScreenHeight};
    if (SDL_Rect bounds{}; !settings.windowed && SDL_GetDisplayBounds(0, &bounds) == 0) {
        place.x = bounds.x;
        place.y = bounds.y;
    }
    if (settings.windowed) place = WindowedStartPlace(0);
    gSdl.window = OpenWindow(settings, place);
    if (gSdl.window == nullptr) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        EndSdl();
        return nullptr;
    }
    if (!CreateRenderer(settings, place) ||
        SDL_RenderSetLogicalSize(gSdl.renderer, kScreenWidth, kScreenHeight) != 0 || !CreateBackBuffer()) {
        error = std::string("cannot create a renderer for the window (") + SDL_GetError() + ")";
        EndSdl();
        return nullptr;
    }
    SDL_ShowWindow(gSdl.window);
    if (settings.windowed) WatchForBorders();
    // The game names its archives only after the kit starts, so the icon (which may live in
    // one) is looked up at the first present.
    gSdl.iconId = settings.iconId;
    gSdl.iconPending = true;
    ApplySdlSettings(settings);
    StartPads();
    return gSdl.renderer;
}

int ButtonBit(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            return 0;
    }
}

int HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return kPumpClose;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            InputSetKey(DirectInputCode(event.key.keysym.scancode), down);
            const bool screenshot =
                down && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F12;
            return screenshot ? kPumpScreenshot : 0;
        }
        // Positions arrive in logical pixels: the renderer's logical size converts them.
        case SDL_MOUSEMOTION:
            InputSetMouse(event.motion.x, event.motion.y);
            return 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            InputSetMouse(event.button.x, event.button.y);
            InputSetButton(ButtonBit(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            return 0;
        case SDL_MOUSEWHEEL:
            InputAddWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            return 0;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus never reach us.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputReleaseHeld();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ReadPadNow();
            return 0;
        default:
            HandlePadEvent(event);
            return 0;
    }
}

int PumpSdl() {
    RefitOnceBordersAreKnown();
    int result = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) result |= HandleEvent(event);
    return result;
}

void PresentSdl() {
    if (gSdl.iconPending) {
        gSdl.iconPending = false;
        ApplyWindowIcon(gSdl.window, gSdl.iconId);
    }
    SDL_SetRenderTarget(gSdl.renderer, nullptr);
    SDL_SetRenderDrawColor(gSdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(gSdl.renderer);
    SDL_RenderCopy(gSdl.renderer, gSdl.backBuffer, nullptr, nullptr);
    SDL_RenderPresent(gSdl.renderer);
    SDL_SetRenderTarget(gSdl.renderer, gSdl.backBuffer);
}

// Logical-to-window conversion uses the window's own scale, which only holds while the
// window, not the back buffer, is the render target.
void WarpSdl(int x, int y) {
    int windowX = 0, windowY = 0;
    SDL_SetRenderTarget(gSdl.renderer, nullptr);
    SDL_RenderLogicalToWindow(gSdl.renderer, float(x) + 0.5f, float(y) + 0.5f, &windowX, &windowY);
    SDL_SetRenderTarget(gSdl.renderer, gSdl.backBuffer);
    SDL_WarpMouseInWindow(gSdl.window, windowX, windowY);
}

}  // namespace

bool KitWindowArea(int& x, int& y, int& width, int& height) {
    if (gSdl.window == nullptr) return false;
    SDL_GetWindowPosition(gSdl.window, &x, &y);
    SDL_GetWindowSize(gSdl.window, &width, &height);
    return true;
}

const BackendOps& SdlBackendOps() {
    static const BackendOps ops{.useAudioDevice = true,
                                .virtualClock = false,
                                .start = StartSdl,
                                .end = EndSdl,
                                .pumpEvents = PumpSdl,
                                .present = PresentSdl,
                                .warpMouse = WarpSdl,
                                .applySettings = ApplySdlSettings,
                                .windowed = SdlWindowed};
    return ops;
}
