// The platform kit: every operation the game asks of the machine, and nothing more.
//
// Handles are 32-bit integers: graphics and sounds give -1 on failure, files give 0.
// Positions are logical screen pixels (1024 x 768), origin top left, y downward; angles
// are radians growing clockwise on the screen. Which backend serves these calls (a real
// window or the headless test backend) is chosen before KitStart, see harness.h.
#pragma once

#include <cstdint>

// The logical screen every position is measured on; the window scales it to fit.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// ---- Window and frame ------------------------------------------------------------

int KitSetCaption(const char* text);                                             // window caption; always 0
int KitSetLogFile(int enabled);                                                  // 0: no log file; always 0
int KitSetScreenFormat(int width, int height, int colourBits, int refreshRate);  // nonzero = unsupported
int ChangeWindowMode(int windowed);                 // 1 before KitStart: a window instead of full screen
int KitSetIcon(int resourceId);                     // icon of the window (1001: the game's icon)
int KitStart();                                     // opens window, renderer, audio, input; -1 = failure
int KitSetArchiveExtension(const char* extension);  // data may come from archives with this extension
int KitSetArchiveKey(const char* key);              // key of those archives (at most 12 characters used)
int KitSetFilter(int mode);                         // 1: bilinear filtering for scaled or turned draws
int KitSetRenderTarget(int target);                 // -2: the back buffer (the only target there is)
int KitShowCursor(int shown);                       // 0: hide the system cursor over the window
int KitPumpMessages();                              // handles window events; nonzero = the program must end
int KitWindowed();                                  // 1 windowed, 0 full screen, as asked or by F11/Alt+Enter
int KitPresent();                                   // shows the back buffer (never clears it)
int KitEnd();                                       // closes everything KitStart opened

// ---- Input -----------------------------------------------------------------------

int KitMousePosition(int* x, int* y);              // cursor in logical pixels
int KitWarpMouse(int x, int y);                    // moves the cursor, clamped to the screen
int KitWheelSteps(int clear);                      // notches since the last clear (+ away from the user)
int KitMouseButtons();                             // bits: 1 left, 2 right, 4 middle (presses never lost)
int KitKeyboardSnapshot(unsigned char keys[256]);  // 1 = down, indexed by DirectInput scan code

// ---- Gamepad (the first one found plays; plugged in or out at any time) ---------

enum KitPadAxis : int {
    kPadLeftX = 0,
    kPadLeftY,
    kPadRightX,
    kPadRightY,
    kPadLeftTrigger,
    kPadRightTrigger,
    kPadAxisCount
};
enum KitPadButton : int {
    kPadA = 0,
    kPadB,
    kPadX,
    kPadY,
    kPadBack,
    kPadStart,
    kPadLeftShoulder,
    kPadRightShoulder,
    kPadUp,
    kPadDown,
    kPadLeft,
    kPadRight,
    kPadButtonCount
};
// Sticks -32768..32767 (+ right, down), triggers 0..32767; all 0 without a pad. -1 for no array.
int KitPadAxes(int axes[kPadAxisCount]);
int KitPadButtons();  // bits 1 << KitPadButton (presses never lost)

// ---- Data files (plain files below the working directory, or archive members) ----

// Files opened here are read line by line; a definition is a few kilobytes, and a file larger
// than this is refused at once (a single line of hundreds of megabytes took seconds to read).
// The data check refuses the same files.
constexpr long kKitLargestLineFile = 4L << 20;

int KitOpenFile(const char* path, int async);  // backslash path; handle, 0 = cannot open or too large
int KitOpenPlayerFile(const char* path);       // the same, by a path on disk outside the data
int KitCloseFile(int handle);
int KitSeekFile(int handle, long offset, int origin);  // origin 0 = from the start; -1 = failure
int KitAtEndOfFile(int handle);                        // 1 at the end (at once for an empty file), else 0
int KitReadLine(char* buffer, int size, int handle);   // one CR LF line, at most size-1 bytes; -1 at the end

// ---- Graphics --------------------------------------------------------------------

int KitLoadImage(const char* path, int unused);  // PNG; handle, -1 = failure
int KitLoadImageGrid(const char* path, int total, int columns, int rows, int cellWidth, int cellHeight,
                     int* handles, int unused);  // cells left to right, top to bottom; -1 = failure
int KitFreeImage(int handle, int unused);
int KitFreeAllImages(int unused);
int KitImageSize(int handle, int* width, int* height);        // -1 for a bad handle
int KitDrawImage(int x, int y, int handle, int transparent);  // top-left corner, natural size
int KitDrawImageF(float x, float y, int handle, int transparent);
int KitDrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent, int mirror);
int KitDrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                     int transparent);  // corners: top-left, top-right, bottom-right, bottom-left
int KitDrawRect(int x1, int y1, int x2, int y2, unsigned int colour, int filled);
unsigned int KitColour(int red, int green, int blue);  // packed 0x00RRGGBB
int KitSetBlend(int mode, int param);                  // 0 none, 1 alpha, 2 additive; param clamped 0..255
int KitGetBlend(int* mode, int* param);

// ---- Sound -----------------------------------------------------------------------

int KitLoadSound(const char* path, int buffers, int unused);  // WAV or OGG; handle, -1 = failure
int KitPlaySound(int handle, int background, int fromStart);
int KitStopSound(int handle);
int KitSoundPlaying(int handle);                    // 1 playing, 0 not, -1 bad handle
int KitSetSoundVolume(int volume, int handle);      // 0..255 on a logarithmic curve
int KitSetLoopStart(int milliseconds, int handle);  // after its end the sound resumes here, endlessly
int KitFreeSound(int handle, int unused);
int KitFreeAllSounds(int unused);

// ---- Random numbers --------------------------------------------------------------

int KitRandom(int maximum);  // uniform 0..maximum inclusive

// ---- Clock (the frame pacing's millisecond timer) --------------------------------

std::uint32_t KitTimeMs();  // milliseconds, wraps like any 32-bit tick count
void KitSleep(int milliseconds);
void KitTimerPeriodBegin(int milliseconds);  // finer sleeping between Begin and End
void KitTimerPeriodEnd(int milliseconds);
