// The window and the frame: start-up and shut-down of the kit, the message pump and present,
// and the choice of backend behind them.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "kit/audio.h"
#include "kit/backend.h"
#include "kit/clock.h"
#include "kit/files.h"
#include "kit/folders.h"
#include "kit/harness.h"
#include "kit/input.h"
#include "kit/kit.h"
#include "kit/large_blocks.h"
#include "kit/video.h"

namespace {

// Settings are stored even while no backend runs and are handed to start. closeRequested stays set
// from the close until KitEnd.
struct KitSession {
    KitBackend choice = KitBackend::Sdl;
    const BackendOps* backend = nullptr;  // set while the kit runs
    WindowSettings settings;
    std::string lastError;
    bool closeRequested = false;
    bool screenshotPending = false;
    // The clock reading at the last present or at start; the audio is advanced by the time between
    // presents.
    std::uint32_t lastPresentMs = 0;
};
KitSession gSession;
// Set by the program before KitStart; kept for the whole run.
KitScreenshotPlace gScreenshotPlace;

// Before KitStart the settings are only stored, and start receives them.
void ApplySettings() {
    if (gSession.backend != nullptr) gSession.backend->applySettings(gSession.settings);
}

}  // namespace

void KitSetScreenshotPlace(const KitScreenshotPlace& place) {
    gScreenshotPlace = place;
}

// Missing folders are made first. The name comes from the local time to the second, via the
// thread-safe localtime_r.
std::string KitSaveScreenshot() {
    const KitScreenshotPlace& place = gScreenshotPlace;
    if (!place.allowed) {
        std::fprintf(stderr, "quorvane: the screenshot was not saved (there is no folder to keep it in)\n");
        return "";
    }
    if (!place.folder.empty() && !KitMakeFolders(place.folder, place.folderMode)) {
        std::fprintf(stderr, "quorvane: the screenshot was not saved (%s: %s)\n", place.folder.c_str(),
                     std::strerror(errno));
        return "";
    }
    char name[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", &local);
    // An empty folder means the working folder, so the bare name is used.
    const std::string path = place.folder.empty() ? name : place.folder + "/" + name;
    if (KitSaveFrame(path.c_str(), place.fileMode) != 0) {
        std::fprintf(stderr, "quorvane: the screenshot %s was not saved\n", path.c_str());
        return "";
    }
    return path;
}

void KitUseBackend(KitBackend backend) {
    gSession.choice = backend;
}
KitBackend KitCurrentBackend() {
    return gSession.choice;
}
const char* KitLastError() {
    return gSession.lastError.c_str();
}
void KitInjectClose() {
    gSession.closeRequested = true;
}

void BackendWarpMouse(int x, int y) {
    if (gSession.backend != nullptr) gSession.backend->warpMouse(x, y);
}

int KitSetCaption(const char* text) {
    gSession.settings.caption = text != nullptr ? text : "";
    ApplySettings();
    return 0;
}

// The argument is ignored and 0 is always returned.
int KitSetLogFile(int) {
    return 0;
}

// Only the fixed screen size at 32 bits is accepted; the fourth argument is ignored.
int KitSetScreenFormat(int width, int height, int colourBits, int) {
    return width == kScreenWidth && height == kScreenHeight && colourBits == 32 ? 0 : -1;
}

int ChangeWindowMode(int windowed) {
    gSession.settings.windowed = windowed != 0;
    ApplySettings();
    return 0;
}

// The icon is only stored, not applied. It reaches the backend in the settings given at start or
// with the next change that calls ApplySettings.
int KitSetIcon(int resourceId) {
    gSession.settings.iconId = resourceId;
    return 0;
}

int KitShowCursor(int shown) {
    gSession.settings.cursorShown = shown != 0;
    ApplySettings();
    return 0;
}

int KitSetRenderTarget(int target) {
    return target == -2 ? 0 : -1;
}

// A second call while running does nothing. The clock is switched before the backend starts and
// before lastPresentMs is read, so the first present measures on the same clock. On failure, SDL
// is shut down and lastError holds one line, a generic one if the backend left none.
int KitStart() {
    if (gSession.backend != nullptr) return 0;
    const BackendOps& backend =
        gSession.choice == KitBackend::Headless ? HeadlessBackendOps() : SdlBackendOps();
    gSession.lastError.clear();
    RouteSdlLargeBlocks();
    ClockUseVirtual(backend.virtualClock);
    SDL_Renderer* renderer = backend.start(gSession.settings, gSession.lastError);
    if (renderer == nullptr) {
        if (gSession.lastError.empty()) gSession.lastError = "the kit could not start";
        SDL_Quit();
        return -1;
    }
    // backend is set only after success, so the functions that test it for null still treat a
    // failed start as stopped.
    gSession.backend = &backend;
    VideoStart(renderer, gSession.choice == KitBackend::Headless);
    AudioStart(backend.useAudioDevice);
    gSession.lastPresentMs = KitTimeMs();
    gSession.screenshotPending = false;
    return 0;
}

int KitPumpMessages() {
    if (gSession.backend != nullptr) {
        const int events = gSession.backend->pumpEvents();
        if (events & kPumpClose) gSession.closeRequested = true;
        if (events & kPumpScreenshot) gSession.screenshotPending = true;
        // Switched from the mode in effect, which the window system may have changed itself.
        if (InputTakeWindowModeKey()) {
            gSession.settings.windowed = !gSession.backend->windowed();
            ApplySettings();
        }
    }
    // Returns 1 from the first close onward, even before KitStart when KitInjectClose was called.
    return gSession.closeRequested ? 1 : 0;
}

// The mode asked for, not the one in effect: a window system that leaves full screen by itself
// (minimising, say) has made no choice for the player.
int KitWindowed() {
    return gSession.settings.windowed ? 1 : 0;
}

int KitPresent() {
    if (gSession.backend == nullptr) return -1;
    // The screenshot is read from the back buffer before it is handed to the window.
    if (gSession.screenshotPending) {
        gSession.screenshotPending = false;
        KitSaveScreenshot();
    }
    gSession.backend->present();
    VideoFrameShown();
    const std::uint32_t now = KitTimeMs();
    // Unsigned subtraction gives the right elapsed time even when the millisecond clock wraps past
    // 2^32.
    AudioAdvance(now - gSession.lastPresentMs);
    gSession.lastPresentMs = now;
    return 0;
}

// Does nothing when the kit is not running. Audio, files and video are ended while the backend
// still exists, then the backend and SDL. Input and the pending flags are reset so a later
// KitStart begins without a stale close or screenshot.
int KitEnd() {
    if (gSession.backend == nullptr) return 0;
    AudioEnd();
    KitCloseAllFiles();
    VideoEnd();
    gSession.backend->end();
    gSession.backend = nullptr;
    SDL_Quit();
    InputReset();
    gSession.closeRequested = false;
    gSession.screenshotPending = false;
    return 0;
}
