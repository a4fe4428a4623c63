// Stretch meters (a framed bar stretched in proportion to a value), numerals drawn digit by
// digit from a divided graphic, and the tiny plain-colour bar over enemy units.
#pragma once

#include <cstdint>

#include "media/graphics.h"

constexpr const char kStretchMeterDirectory[] = "data\\indicator\\stretchMeter\\";

// Which way a meter's bar grows.
constexpr int kFillRightward = 0;
constexpr int kFillDownward = 1;
constexpr int kFillLeftward = 2;  // the bar image is mirrored
constexpr int kFillUpward = 3;

struct StretchMeter {
    std::uint8_t loaded = 0;
    PlainGraphic frame;  // may be absent
    PlainGraphic bar;
    int width = 0;  // of the frame, or of the bar when there is no frame
    int height = 0;
    int topMargin = 0;  // pixels between the outline and the area the bar fills
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    int direction = kFillRightward;
};

// 0, or -1 when the meter file cannot be opened. Missing pictures still give a loaded meter
// that draws what it has.
int LoadStretchMeter(const char* name, StretchMeter& meter);
// Frees both pictures; the meter is no longer loaded.
void FreeStretchMeter(StretchMeter& meter);
// (x, y) is the meter's top-left corner. The bar covers value / maximum of the inner area,
// held to between empty and full; it is drawn three times as opaque as the current layer.
void DrawStretchMeter(const StretchMeter& meter, int x, int y, int value, int maximum);

// Draws `value` with cell i of `digits` showing digit i, digit origins `spacing` apart:
// starting at x when fromLeft, else ending at x. A negative value shows the digit 0 alone.
// Returns the last kit drawing result (0 when nothing was drawn). Wide enough for the score
// note's unsigned 32-bit counts.
int DrawNumber(long long value, float x, float y, int spacing, const DividedGraphic& digits, bool fromLeft);
// Always ten digits, the last at x, leading positions showing 0 (negative values as 0).
int DrawNumberPadded(long long value, float x, float y, int spacing, const DividedGraphic& digits);

// A 14 x 2 bar at (x + 1, y + 1) filled in proportion; backColour 0 draws no background.
void DrawMiniBar(int x, int y, double value, double maximum, unsigned int fillColour,
                 unsigned int backColour);
