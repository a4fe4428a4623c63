// The heads-up display's and the result screen's pictures: their sizes, shared by the drawings
// (pictures_display.cpp, pictures_result.cpp) and the display sheet that composes them as the
// game places them (display_sheet.cpp).
#pragma once

#include <filesystem>
#include <span>
#include <string>

// A stretch meter's picture pair, "<name>_frame" and "<name>_bar" in graphic/plain, and the
// numbers its file in data/indicator/stretchMeter/ gives the game.
struct MeterArt {
    const char* name;
    int width, height;
    int left, top, right, bottom;  // margins between the outline and the area the bar fills
    int direction;                 // 0 fills rightward, 2 leftward, 3 upward
};
std::span<const MeterArt> DisplayMeters();

// "mainGame_indicatorCaption": one row of cells, each a caption placed by its top-left corner.
inline constexpr int kCaptionCells = 10, kCaptionW = 128, kCaptionH = 32;
// "mainGame_IncreaseRate": cell i is the badge of rate i (cell 0 an unlit one), drawn centred.
inline constexpr int kRateCells = 17, kRateCell = 80;
// "playerIndicatorSymbolBack": its middle line is the screen's edge; the portrait stands 48
// pixels in from it, 44 down from the picture's top.
inline constexpr int kPortraitW = 256, kPortraitH = 96;
inline constexpr double kPortraitInset = 48, kPortraitCentreY = 44;

// "resultLogo": piece 0 cleared, piece 1 game over, drawn centred.
inline constexpr int kResultLogoW = 640, kResultLogoH = 220;
// "newRecordLogo": an animation of a sticker, drawn centred and turned.
inline constexpr int kRecordW = 144, kRecordH = 80, kRecordFrames = 8;

// The display sheet: the display over a moment of play on Picnic Hill, and the result screen
// in its two endings, at screen size from the pictures the game loads (read from `dataDir`).
// `playScene` is the mock moment of play to draw the display over.
bool MakeDisplaySheet(const std::filesystem::path& dataDir, const std::filesystem::path& playScene,
                      const std::filesystem::path& file, std::string& error);
