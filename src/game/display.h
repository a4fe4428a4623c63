// The heads-up display over the game being played: score and best score along the top, each
// character's panel in a bottom corner (portrait, level, hit-point meter on the side edge,
// experience, the weapon in hand), the love charges at the bottom centre. A panel fades while
// a character stands under it, so the display never hides the characters.
#pragma once

#include "actors/weapons.h"
#include "media/graphics.h"
#include "media/meters.h"

// The panels that fade, each over its own stretch of the screen.
enum PanelFade : int {
    kTopBarFade = 0,
    kTavinPortraitFade,
    kTavinBottomFade,
    kViruzPortraitFade,
    kViruzBottomFade,
    kLoveFade,
    kPanelFadeCount
};

// x, y, width, height. The width and height are added to x and y as they are, so the bottom
// and right panels reach past the screen's edge, which only makes them easier to stand under.
struct PanelArea {
    int x, y, width, height;
};
constexpr PanelArea kTopBarArea{0, 0, 1024, 128};

// Opacities of a panel: faded down to this while a character stands under it.
constexpr int kFadedPanel = 16;
constexpr int kShownPanel = 255;

// Captions of "mainGame_indicatorCaption" the display and the rate corner draw.
enum Caption : int {
    kScoreCaption = 2,
    kBestScoreCaption = 3,
    kLevelCaption = 4,
    kWeaponLevelCaption = 5,
    kLoveCaption = 8,
    kDefeatsCaption = 9
};

struct DisplayGraphics {
    StretchMeter lifeYellow;  // hit points at half or more
    StretchMeter lifeRed;     // below half
    StretchMeter revival;     // viruz's revival while it is down
    StretchMeter expTavin;    // character experience
    StretchMeter expViruz;
    StretchMeter weaponExpTavin;  // weapon experience
    StretchMeter weaponExpViruz;
    DividedGraphic digits32;    // "num32_02": score, best score, levels
    DividedGraphic digits24;    // "num24_02": experience, weapon levels
    DividedGraphic digits16;    // "num16_03": weapon experience
    DividedGraphic loveDigits;  // "num64_01col"
    DividedGraphic captions;    // "mainGame_indicatorCaption"
    PlainGraphic portraitBack;  // "playerIndicatorSymbolBack"
};

struct Display {
    int fades[kPanelFadeCount] = {kShownPanel, kShownPanel, kShownPanel,
                                  kShownPanel, kShownPanel, kShownPanel};
    DisplayGraphics graphics;
};
// Loaded as the game starts, just before the characters.
void LoadDisplay();
void FreeDisplay();
// One frame of the display; the caller draws it only while the game is played.
void DrawDisplay();

// One frame of a panel's fade: down while a standing character is inside `area` (bounds
// included), up again otherwise. Sets the alpha blend to the result and returns it.
int StepPanelFade(int& fade, const PanelArea& area);
