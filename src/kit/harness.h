// The kit's outside controls: which backend runs, scripted input, saved frames and recorded
// draws. The command line, tests and benchmarks use these; game code never does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class KitBackend { Sdl = 0, Headless = 1 };

// Chosen before KitStart; the default is the real window.
void KitUseBackend(KitBackend backend);
KitBackend KitCurrentBackend();

// The renderer drawing the frame while the kit runs ("software", "opengl", ...), else "".
const char* KitRendererName();

// The cause of the last KitStart failure, one line for the user ("" when none).
const char* KitLastError();

// Where the real window's client area lies on the desktop and its size; false without one.
bool KitWindowArea(int& x, int& y, int& width, int& height);

// Seeds KitRandom; the same seed and the same input replay the same game.
void KitSeedRandom(std::uint32_t seed);

// Headless only: rasterise draws into the software back buffer (on by default). Off, draws
// are still counted and recorded, which is all most tests need and much faster.
void KitHeadlessRender(bool enabled);

// Scripted input, applied on top of what the backend reads (works in both backends).
// Buttons: bit 1 left, 2 right, 4 middle. Scan codes are DirectInput codes.
void KitInjectMouse(int x, int y);
void KitInjectButton(int bit, bool down);
void KitInjectKey(int scanCode, bool down);
void KitInjectWheel(int notches);
void KitInjectClose();
// The pad: an axis (KitPadAxis) to a value, clamped to its range; a button (KitPadButton).
void KitInjectPadAxis(int axis, int value);
void KitInjectPadButton(int button, bool down);

// Saves what has been drawn since the last present as a 1024 x 768 PNG (a new file made with
// `fileMode`, less the umask). Call before KitPresent. Returns 0, or -1 when it cannot be written.
int KitSaveFrame(const char* pngPath, unsigned fileMode = 0666);

// Where the player's screenshots (F12) go: `folder` ("" the working folder), made when missing
// with `folderMode`, each picture made with `fileMode` (both less the umask). Not `allowed`:
// none is saved. The working folder with the usual permissions unless told.
struct KitScreenshotPlace {
    bool allowed = true;
    std::string folder;
    unsigned folderMode = 0777;
    unsigned fileMode = 0666;
};
void KitSetScreenshotPlace(const KitScreenshotPlace& place);
// Saves what has been drawn since the last present as F12 does, named by the local time.
// Returns the path written, or "" (with one line on stderr) when none was saved.
std::string KitSaveScreenshot();

// Reads the back buffer (RGBA, 1024 x 768 x 4 bytes) for tests; empty when nothing is rendered.
std::vector<std::uint8_t> KitReadFrame();

// Draw recording, for tests: every draw operation appends one entry while recording is on.
struct KitDrawCall {
    std::string op;       // "image", "imageF", "rotated", "quad", "rect"
    int handle = 0;       // graphic handle (0 for rectangles)
    float x = 0, y = 0;   // position as given (top-left or centre)
    double scale = 1, angle = 0;
    int blendMode = 0, blendParam = 255;
    unsigned int colour = 0;
    int transparent = 0;
};
void KitRecordDraws(bool enabled);
const std::vector<KitDrawCall>& KitRecordedDraws();
void KitClearRecordedDraws();

// Counters for tests and benchmarks.
int KitLiveImageCount();
int KitLiveSoundCount();
int KitLiveFileCount();
