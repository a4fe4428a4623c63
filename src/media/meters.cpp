// Stretch meters, numerals and the mini bar.
#include "media/meters.h"

#include <cmath>

#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/geometry.h"
#include "media/media_formats.h"
#include "media/text_file.h"

// What reading a meter file fills: the meter, and the two pictures it loads once it is closed.
struct MeterLoad {
    // Points at the caller's meter for the length of one read; LoadStretchMeter sets it before
    // ReadFormat, and the margin and direction lines are read into that meter.
    StretchMeter* record = nullptr;
    // The two picture names are held here so that LoadStretchMeter can load the pictures only
    // after the text file is closed; the frame line may give no name.
    NameRecord frame;
    NameRecord bar;
};

namespace {

using Line = FormatLine<MeterLoad>;

// The margins are judged together, against the size of the pictures too.
constexpr Line kMeterLines[] = {
    {{.what = "frame", .kind = ValueKind::Text, .names = Names::Picture, .noName = NoName::Allowed},
     [](MeterLoad& load, const LineValue& value) { load.frame = value.text; }},
    {{.what = "bar", .kind = ValueKind::Text, .names = Names::Picture},
     [](MeterLoad& load, const LineValue& value) { load.bar = value.text; }},
    {{.what = "right margin", .range = {0, 100000}, .rangeApart = true}, Into<&StretchMeter::rightMargin>},
    {{.what = "bottom margin", .range = {0, 100000}, .rangeApart = true}, Into<&StretchMeter::bottomMargin>},
    {{.what = "left margin", .range = {0, 100000}, .rangeApart = true}, Into<&StretchMeter::leftMargin>},
    {{.what = "top margin", .range = {0, 100000}, .rangeApart = true}, Into<&StretchMeter::topMargin>},
    {{.what = "direction", .range = {kFillRightward, kFillUpward}}, Into<&StretchMeter::direction>},
};

// Without it the meter draws nothing but still counts as loaded.
constexpr FormatSection<MeterLoad> kSections[] = {
    {.tag = "#DATA", .lines = kMeterLines, .missing = "the meter shows nothing"},
};

// Passed as the last argument of every kit draw in this file, so the pictures' alpha is honoured.
constexpr int kTransparent = 1;
// DrawNumberPadded always draws this many digits, so a value of eleven or more digits shows only
// its last ten.
constexpr int kPaddedDigits = 10;
// Pixels of fill for a full mini bar; the background rectangle spans left to left + 14.
constexpr int kMiniBarLength = 15;

// Share of the inner area the bar covers, held to 0..1: value 30 of 120 gives 0.25, 150 of 120
// gives 1, a negative value gives 0, and a maximum of 0 or less gives 0 instead of dividing by
// zero.
double FilledShare(int value, int maximum) {
    if (maximum <= 0) return 0;
    const double share = static_cast<double>(value) / maximum;
    return share < 0 ? 0 : (share > 1 ? 1 : share);
}

// The bar as the image's top-left, top-right, bottom-right and bottom-left corners.
struct Quad {
    // Corner i is (x[i], y[i]), in the order given above.
    long long x[4];
    long long y[4];
};

// Corners go left-top, right-top, right-bottom, left-bottom, so a right smaller than left puts the
// image's left edge on the right and mirrors it.
Quad Rectangle(long long left, long long top, long long right, long long bottom) {
    return Quad{{left, right, right, left}, {top, top, bottom, bottom}};
}

// The inner area is the size minus the margins, and the bar's length along it is share times that,
// truncated. Example: width 100, margins 10 and 10, share 0.5 gives across 40, so a rightward bar
// spans x + 10 to x + 50. Sums are in long long so large margins and positions cannot overflow
// before ClampToInt. An unknown direction returns false and nothing is drawn.
bool BarQuad(const StretchMeter& meter, long long x, long long y, double share, Quad& quad) {
    const long long w = meter.width, h = meter.height;
    const long long l = meter.leftMargin, r = meter.rightMargin, t = meter.topMargin, b = meter.bottomMargin;
    const long long across = TruncateToInt(share * static_cast<double>(w - l - r));
    const long long down = TruncateToInt(share * static_cast<double>(h - t - b));
    switch (meter.direction) {
        case kFillRightward:
            quad = Rectangle(x + l, y + t, x + l + across, y + h - b);
            return true;
        case kFillDownward:
            quad = Rectangle(x + l, y + t, x + w - r, y + t + down);
            return true;
        // Grows leftward from the right margin; the image's left edge is on the right.
        case kFillLeftward:
            // With the same numbers, a leftward bar runs from x + 90 back to x + 50.
            quad = Rectangle(x + w - r, y + t, x + w - r - across, y + h - b);
            return true;
        case kFillUpward:
            // The top edge rises from the bottom margin by `down`, so the bar grows upward.
            quad = Rectangle(x + l, y + h - b - down, x + w - r, y + h - b);
            return true;
        default:
            return false;
    }
}

// Digits of a non-negative value, at least one: 0 and 9 give 1, 10 gives 2, 12345 gives 5. Callers
// never pass a negative value.
int CountDigits(long long value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// A digit with no cell is skipped and leaves lastResult as the previous draw set it.
void DrawDigit(const DividedGraphic& digits, int digit, long long x, int y, int& lastResult) {
    const int handle = CellHandle(digits, digit);
    if (handle != 0) lastResult = KitDrawImage(ClampToInt(x), y, handle, kTransparent);
}

}  // namespace

const FormatTable<MeterLoad> kMeterFormat = kSections;

int LoadStretchMeter(const char* name, StretchMeter& meter) {
    meter = StretchMeter{};
    // A null name is passed on as an empty one rather than dereferenced.
    TextFile file = OpenDataFile(kStretchMeterDirectory, name ? name : "", ".txt");
    if (file.handle == 0) return -1;
    MeterLoad load{.record = &meter};
    // The read's result is not checked; a missing #DATA section leaves the margins at 0 and the
    // direction rightward.
    ReadFormat(file, kMeterFormat, load);
    CloseTextFile(file);

    // Failures here are ignored; a picture that did not load is simply not drawn.
    LoadPlainGraphic(meter.frame, load.frame.text);
    LoadPlainGraphic(meter.bar, load.bar.text);
    // The size comes from the frame, else the bar; with neither loaded, or a failed size query,
    // width and height stay 0.
    const PlainGraphic& sized = meter.frame.loaded ? meter.frame : meter.bar;
    int width = 0, height = 0;
    if (sized.loaded && KitImageSize(sized.handle, &width, &height) == 0) {
        meter.width = width;
        meter.height = height;
    }
    meter.loaded = 1;
    return 0;
}

void FreeStretchMeter(StretchMeter& meter) {
    FreePlainGraphic(meter.frame);
    FreePlainGraphic(meter.bar);
    // Resetting clears loaded, the sizes and the margins together.
    meter = StretchMeter{};
}

void DrawStretchMeter(const StretchMeter& meter, int x, int y, int value, int maximum) {
    // The frame is drawn before the bar, so the bar lies on top of it.
    if (meter.frame.loaded) KitDrawImage(x, y, meter.frame.handle, kTransparent);
    if (!meter.bar.loaded) return;

    int mode = 0, layerOpacity = 255;
    // The layer's current opacity is read so the bar can use three times it, for example 80
    // becomes 240.
    KitGetBlend(&mode, &layerOpacity);
    SetBlend(gBlend.mode, 3 * layerOpacity);
    Quad quad;
    if (BarQuad(meter, x, y, FilledShare(value, maximum), quad)) {
        KitDrawImageQuad(ClampToInt(quad.x[0]), ClampToInt(quad.y[0]), ClampToInt(quad.x[1]),
                         ClampToInt(quad.y[1]), ClampToInt(quad.x[2]), ClampToInt(quad.y[2]),
                         ClampToInt(quad.x[3]), ClampToInt(quad.y[3]), meter.bar.handle, kTransparent);
    }
    // Restored whether or not the quad was drawn, so later draws in the layer keep its opacity.
    SetBlend(gBlend.mode, layerOpacity);
}

// Digits are drawn from the last one leftward. Example: 305, x 100, spacing 10: fromLeft starts at
// 120 and draws 5 at 120, 0 at 110, 3 at 100; otherwise 5 at 100, 0 at 90, 3 at 80.
int DrawNumber(long long value, float x, float y, int spacing, const DividedGraphic& digits, bool fromLeft) {
    int result = 0;
    const int top = TruncateToInt(y);
    long long digitX = TruncateToInt(x);
    if (value < 0) {
        DrawDigit(digits, 0, digitX, top, result);
        return result;
    }
    const int count = CountDigits(value);
    // Computed in long long, so a large spacing times the digit count cannot overflow.
    if (fromLeft) digitX += static_cast<long long>(spacing) * (count - 1);
    for (int i = 0; i < count; ++i) {
        DrawDigit(digits, static_cast<int>(value % 10), digitX, top, result);
        digitX -= spacing;
        value /= 10;
    }
    return result;
}

// Example: 42 with spacing 10 at x 100 draws 2 at 100, 4 at 90, then eight zeros leftward down to
// 10.
int DrawNumberPadded(long long value, float x, float y, int spacing, const DividedGraphic& digits) {
    int result = 0;
    const int top = TruncateToInt(y);
    long long digitX = TruncateToInt(x);
    if (value < 0) value = 0;
    for (int i = 0; i < kPaddedDigits; ++i) {
        DrawDigit(digits, static_cast<int>(value % 10), digitX, top, result);
        digitX -= spacing;
        value /= 10;
    }
    return result;
}

void DrawMiniBar(int x, int y, double value, double maximum, unsigned int fillColour,
                 unsigned int backColour) {
    // The one-pixel inset is added in long long so a position at the int limit does not overflow
    // before ClampToInt.
    const long long left = static_cast<long long>(x) + 1, top = static_cast<long long>(y) + 1;
    if (backColour != 0) {
        KitDrawRect(ClampToInt(left), ClampToInt(top), ClampToInt(left + kMiniBarLength - 1),
                    ClampToInt(top + 2), backColour, 1);
    }
    // Example: value 50 of 200 gives 15 * 50 / 200 = 3.75, truncated to 3 pixels; a maximum of 0
    // or less gives an empty bar, and the next line holds the result to 0..15.
    int filled = maximum > 0 ? TruncateToInt(kMiniBarLength * value / maximum) : 0;
    filled = filled < 0 ? 0 : (filled > kMiniBarLength ? kMiniBarLength : filled);
    KitDrawRect(ClampToInt(left), ClampToInt(top), ClampToInt(left + filled), ClampToInt(top + 2), fillColour,
                1);
}
