// The pictures of the heads-up display: the meters (each a frame and a bar that the game
// stretches, named by the meter files in data/indicator/stretchMeter/), the captions beside the
// numbers, the increase-rate badges and the backing behind the two portraits. They are drawn as
// the menus are: tags and panels in the palette with the dark warm outline, the display face.
#include <algorithm>
#include <cmath>
#include <string>

#include "display_art.h"
#include "menu_art.h"
#include "pictures.h"

namespace {

// ---- meters ---------------------------------------------------------------------------------

// The symbol at the meter's closed end.
enum class Emblem { None, Heart, PatchedHeart, Wisp, WarmStar, CoolStar };

struct MeterLook {
    MeterArt art;
    Tones fill;     // the bar, shaded across its width (or height)
    Tones rim;      // the body around the window
    Colour window;  // the empty part of the window
    Emblem emblem;
    double rimWidth;  // body beyond the window
    double outline;
    bool ticks;  // measuring marks in the empty window, every tenth
};

bool Vertical(const MeterArt& m) {
    return m.direction == 1 || m.direction == 3;
}

// The window the bar fills: its inner area with a little of the dark window showing round it,
// so even a full bar sits inside the glass. Its corners are rounded no more than the inner
// area's own corners stay inside them.
constexpr double kWindowPad = 2;
constexpr double kWindowRadius = 3;

void InnerBox(const MeterArt& m, double& x, double& y, double& w, double& h) {
    x = m.left;
    y = m.top;
    w = m.width - m.left - m.right;
    h = m.height - m.top - m.bottom;
}

void DrawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size) {
    switch (emblem) {
        case Emblem::None:
            return;
        case Emblem::Heart:
            DrawHeart(cr, cx, cy + size * 0.06, size, tones::tomato);
            return;
        case Emblem::PatchedHeart: {
            // The heart in its darker red with a sticking plaster across it: hurt, not lost.
            DrawHeart(
                cr, cx, cy + size * 0.06, size,
                {palette::tomato, palette::tomatoShade, Mix(palette::tomatoShade, palette::outline, 0.4)});
            cairo_save(cr);
            cairo_translate(cr, cx + size * 0.05, cy - size * 0.02);
            cairo_rotate(cr, -0.6);
            OutlinedShape(
                cr,
                [=](cairo_t* c) {
                    RoundedRectPath(c, -size * 0.36, -size * 0.12, size * 0.72, size * 0.24, 3);
                },
                {palette::creamLight, palette::creamShade, palette::creamDeep}, 1.1);
            for (int i = -1; i <= 1; i += 2) {
                cairo_new_path(cr);
                cairo_arc(cr, i * size * 0.07, 0, 0.9, 0, 2 * kPi);
                SetColour(cr, palette::creamDeep);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            return;
        }
        case Emblem::Wisp: {
            // viruz's little steam spirit waiting to come back: a mint bubble with a curl.
            Glow(cr, cx, cy, size * 0.75, palette::glowMint, 0.6);
            OutlinedShape(
                cr, [=](cairo_t* c) { EllipsePath(c, cx, cy, size * 0.44, size * 0.44); },
                {palette::white, palette::glowMint, Mix(palette::sky, palette::herb, 0.5)}, 1.6);
            cairo_new_path(cr);
            cairo_arc(cr, cx + size * 0.02, cy + size * 0.02, size * 0.2, kPi * 0.1, kPi * 1.6);
            cairo_arc_negative(cr, cx - size * 0.06, cy - size * 0.06, size * 0.08, kPi * 1.6, kPi * 0.6);
            StrokeOutline(cr, 1.6, Mix(palette::sky, palette::night, 0.4));
            Sparkle(cr, cx + size * 0.3, cy - size * 0.34, size * 0.3, palette::white, 0.9);
            return;
        }
        case Emblem::WarmStar:
        case Emblem::CoolStar: {
            const Tones t = emblem == Emblem::WarmStar ? tones::butter
                                                       : Tones{palette::white, palette::glowMint,
                                                               Mix(palette::sky, palette::herb, 0.45)};
            PathFn star = [=](cairo_t* c) { StarPath(c, cx, cy + size * 0.04, size * 0.5, size * 0.24, 5); };
            OutlinedShape(cr, star, t, 1.4, kPi * 0.6);
            Gloss(cr, star, cx - size * 0.1, cy - size * 0.12, size * 0.12, size * 0.08, 0.8);
            return;
        }
    }
}

Canvas DrawMeterFrame(const MeterLook& look) {
    const MeterArt& m = look.art;
    Canvas canvas = MakeCanvas(m.width, m.height);
    cairo_t* cr = canvas.cr;
    double ix, iy, iw, ih;
    InnerBox(m, ix, iy, iw, ih);
    const double wx = ix - kWindowPad, wy = iy - kWindowPad, ww = iw + 2 * kWindowPad,
                 wh = ih + 2 * kWindowPad;
    const double r = look.rimWidth;
    const bool vertical = Vertical(m);
    // The body: the window grown by the rim, and at the closed end a round seat for the emblem.
    const double seat = vertical ? m.width / 2.0 - 1.5 : m.height / 2.0 - 1.5;
    double ex = 0, ey = 0;
    switch (m.direction) {
        case 3:
            ex = m.width / 2.0, ey = seat + 1.5;
            break;
        case 1:
            ex = m.width / 2.0, ey = m.height - seat - 1.5;
            break;
        case 2:
            ex = m.width - seat - 1.5, ey = m.height / 2.0;
            break;
        default:
            ex = seat + 1.5, ey = m.height / 2.0;
            break;
    }
    PathFn body = [=](cairo_t* c) {
        RoundedRectPath(c, wx - r, wy - r, ww + 2 * r, wh + 2 * r, std::min(ww, wh) / 2 + r);
        if (look.emblem != Emblem::None) {
            cairo_new_sub_path(c);
            cairo_arc(c, ex, ey, seat, 0, 2 * kPi);
            cairo_close_path(c);
        }
    };
    DropShadow(cr, body, 0.5, 1.5, 1, WithAlpha(palette::outline, 0.35));
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    OutlinedShape(cr, body, look.rim, look.outline, vertical ? 0 : kPi / 2);
    cairo_restore(cr);
    // The glass: dark, a little lighter toward the light, with its own outline.
    PathFn window = [=](cairo_t* c) { RoundedRectPath(c, wx, wy, ww, wh, kWindowRadius); };
    cairo_new_path(cr);
    window(cr);
    SetColour(cr, look.window);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 1.2);
    if (look.ticks) {
        cairo_save(cr);
        cairo_new_path(cr);
        window(cr);
        cairo_clip(cr);
        for (int i = 1; i < 10; ++i) {
            const double major = i == 5 ? 1.0 : 0.55;
            cairo_new_path(cr);
            if (vertical) {
                double y = iy + ih * i / 10.0;
                cairo_move_to(cr, ix, std::round(y) + 0.5);
                cairo_line_to(cr, ix + iw * major * 0.6, std::round(y) + 0.5);
            } else {
                double x = ix + iw * i / 10.0;
                cairo_move_to(cr, std::round(x) + 0.5, iy + ih);
                cairo_line_to(cr, std::round(x) + 0.5, iy + ih - ih * major * 0.6);
            }
            StrokeOutline(cr, 1, WithAlpha(palette::white, 0.22));
        }
        cairo_restore(cr);
    }
    const double emblemSize = 2 * seat * 0.92;
    DrawEmblem(cr, look.emblem, ex, ey, emblemSize);
    return canvas;
}

// The bar is stretched only along its length, so it is drawn at the inner area's width (or
// height) across, shaded across, and the same all along.
Canvas DrawMeterBar(const MeterLook& look) {
    const MeterArt& m = look.art;
    double ix, iy, iw, ih;
    InnerBox(m, ix, iy, iw, ih);
    const bool vertical = Vertical(m);
    const int across = static_cast<int>(vertical ? iw : ih);
    const int along = 32;
    Canvas canvas = vertical ? MakeCanvas(across, along) : MakeCanvas(along, across);
    cairo_t* cr = canvas.cr;
    cairo_pattern_t* shade = vertical ? cairo_pattern_create_linear(0, 0, across, 0)
                                      : cairo_pattern_create_linear(0, 0, 0, across);
    auto stop = [&](double at, Colour c) {
        cairo_pattern_add_color_stop_rgba(shade, at, c.r, c.g, c.b, c.a);
    };
    stop(0, look.fill.light);
    stop(0.3, look.fill.base);
    stop(0.62, look.fill.base);
    stop(0.8, look.fill.shade);
    stop(1, Mix(look.fill.shade, palette::outline, 0.25));
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    // A bright line down the lit side, as on a glass of juice.
    const double at = std::max(1.0, across * 0.18), width = std::max(1.0, across * 0.14);
    cairo_new_path(cr);
    if (vertical) {
        cairo_rectangle(cr, at, 0, width, along);
    } else {
        cairo_rectangle(cr, 0, at, along, width);
    }
    SetColour(cr, WithAlpha(palette::white, 0.55));
    cairo_fill(cr);
    return canvas;
}

const Tones kLifeYellow{palette::butterLight, palette::butter, palette::butterShade};
const Tones kLifeRed{palette::tomatoLight, palette::tomato, palette::tomatoShade};
const Tones kRevival{palette::white, palette::glowMint, Mix(palette::sky, palette::herb, 0.5)};
const Tones kTavinExp{palette::butterLight, Mix(palette::butter, palette::tomato, 0.45),
                      palette::tomatoShade};
const Tones kViruzExp{palette::glowMint, Mix(palette::sky, palette::glowMint, 0.35), palette::nightLight};
const Tones kWeaponExp{palette::herbLight, palette::herb, palette::herbShade};
const Tones kRate{palette::butterLight, Mix(palette::butter, palette::tomato, 0.6), palette::tomatoShade};
const Tones kCoolRim{palette::white, palette::skyLight, Mix(palette::sky, palette::skyLight, 0.4)};
const Colour kGlass = Mix(palette::outline, palette::nightShade, 0.35);

MeterLook LookOf(const MeterArt& art) {
    const std::string name = art.name;
    MeterLook look{art, kLifeYellow, tones::cream, WithAlpha(kGlass, 0.82), Emblem::None, 4, 2.2, false};
    if (name == "lifeMeter_yellow") {
        look.emblem = Emblem::Heart;
        look.ticks = true;
    } else if (name == "lifeMeter_red") {
        look.fill = kLifeRed;
        look.rim = {palette::creamLight, Mix(palette::cream, palette::tomatoLight, 0.35),
                    palette::tomatoLight};
        look.emblem = Emblem::PatchedHeart;
        look.ticks = true;
    } else if (name == "revivalMeter") {
        look.fill = kRevival;
        look.rim = kCoolRim;
        look.window = WithAlpha(Mix(palette::nightShade, palette::night, 0.3), 0.85);
        look.emblem = Emblem::Wisp;
        look.ticks = true;
    } else if (name == "expMeter_tavin") {
        look.fill = kTavinExp;
        look.emblem = Emblem::WarmStar;
        look.rimWidth = 3;
        look.outline = 1.8;
    } else if (name == "expMeter_viruz") {
        look.fill = kViruzExp;
        look.rim = kCoolRim;
        look.emblem = Emblem::CoolStar;
        look.rimWidth = 3;
        look.outline = 1.8;
    } else if (name == "weaponExpMeter_tavin" || name == "weaponExpMeter_viruz") {
        look.fill = kWeaponExp;
        if (name == "weaponExpMeter_viruz") look.rim = kCoolRim;
        look.rimWidth = 2;
        look.outline = 1.4;
    } else if (name == "increaseRateMeter") {
        look.fill = kRate;
        look.rimWidth = 2;
        look.outline = 1.4;
    }
    return look;
}

void MakeMeters(PictureLog& log) {
    for (const MeterArt& art : DisplayMeters()) {
        const MeterLook look = LookOf(art);
        Canvas frame = DrawMeterFrame(look);
        SavePlain(log, std::string(art.name) + "_frame", frame);
        Canvas bar = DrawMeterBar(look);
        SavePlain(log, std::string(art.name) + "_bar", bar);
    }
}

// ---- captions ---------------------------------------------------------------------------------

// A small outlined tag with its word, like the menus' labels: readable over sky, grass or floor.
void Tag(cairo_t* cr, const std::string& text, double x, double y, double w, double h, const Tones& body,
         const Tones& letters, double size) {
    PathFn tag = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, h / 2); };
    DropShadow(cr, tag, 0.5, 2, 1, WithAlpha(palette::outline, 0.35));
    OutlinedShape(cr, tag, body, 1.8);
    Gloss(cr, tag, x + w * 0.32, y + h * 0.26, w * 0.26, h * 0.14, 0.45);
    LetterStyle style;
    style.size = size;
    style.fill = letters;
    style.outline = std::max(1.4, size * 0.11);
    style.maxWidth = w - h * 0.7;
    style.rim = 0.3;
    Lettering(cr, text, x + w / 2, y + h / 2, style);
}

const Tones kHerbTag{palette::herbLight, palette::herb, palette::herbShade};
const Tones kTomatoTag{palette::tomatoLight, palette::tomato, palette::tomatoShade};
const Tones kBerryTag{palette::berryLight, palette::berry, palette::berryShade};
const Tones kNightTag{palette::nightLight, palette::night, palette::nightShade};
const Tones kButterTag{palette::butterLight, palette::butter, palette::butterShade};

void DrawCaption(cairo_t* cr, int cell) {
    switch (cell) {
        case 0:  // the heroes' names: spare cells for modders' screens
            Tag(cr, "tavin", 4, 4, 72, 24, kTomatoTag, tones::paper, 16);
            return;
        case 1:
            Tag(cr, "viruz", 4, 4, 72, 24, kNightTag, tones::paper, 16);
            return;
        case 2:  // left of the score's ten digits, which start 78 pixels in
            Tag(cr, "Score", 4, 4, 68, 25, kTomatoTag, tones::paper, 16);
            return;
        case 3:  // left of the best score's digits, 100 pixels in
            Tag(cr, "Best", 8, 4, 80, 25, kBerryTag, tones::butter, 16);
            Sparkle(cr, 80, 8, 7, palette::glowWarm, 0.9);
            return;
        case 4:  // the hero's level: the first 16 pixels lie off the left edge for tavin
            Tag(cr, "Lv", 18, 4, 34, 22, kHerbTag, tones::paper, 14);
            return;
        case 5:  // a weapon's level: the panel's frame covers the first 30 pixels
            Tag(cr, "Lv", 31, 6, 26, 18, kHerbTag, tones::paper, 11);
            return;
        case 6:  // spare
            Tag(cr, "Exp", 4, 4, 56, 24, kButterTag, tones::paper, 15);
            return;
        case 7:  // spare
            Tag(cr, "Rate", 4, 4, 64, 24, kTomatoTag, tones::butter, 15);
            return;
        case 8: {  // right of the love charges' last digit, which ends 44 pixels in
            DrawHeart(cr, 61, 15, 22, tones::tomato);
            LetterStyle style;
            style.size = 15;
            style.fill = {palette::glowPink, palette::tomatoLight, palette::tomato};
            style.outline = 2;
            style.shadow = 1.5;
            Lettering(cr, "love", 76, 15, style, Anchor::Left);
            return;
        }
        case 9:  // under the defeat count, which ends at the right edge of the screen
            Tag(cr, "defeats", 20, 3, 76, 24, kTomatoTag, tones::paper, 15);
            return;
        default:
            return;
    }
}

void MakeCaptions(PictureLog& log) {
    GridLayout grid{kCaptionCells, kCaptionCells, 1, kCaptionW, kCaptionH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, DrawCaption);
    SaveDivided(log, "mainGame_indicatorCaption", canvas, grid);
}

// ---- increase-rate badges -----------------------------------------------------------------------

// The badge heats up as the rate climbs: a cream plate at 1, butter, orange, tomato, jam, then
// berry with sparks, and a golden festival at 16.
struct RateLook {
    Tones plate;
    Tones letters;
    int scallops;
    double flames;   // 0..1: tongues of flame round the plate
    double sparkle;  // 0..1
};

RateLook RateLookOf(int rate) {
    using namespace palette;
    if (rate <= 0) return {tones::ash, tones::ashText, 12, 0, 0};
    if (rate == 1) return {tones::paper, {tomatoLight, tomato, tomatoShade}, 12, 0, 0};
    if (rate <= 3) return {tones::butter, tones::paper, 12, 0, 0};
    if (rate <= 5)
        return {
            {butterLight, Mix(butter, tomato, 0.45), Mix(butterShade, tomato, 0.4)}, tones::paper, 14, 0, 0};
    if (rate <= 8) return {tones::tomato, {white, butterLight, butter}, 14, 0.35 + 0.15 * (rate - 6), 0};
    if (rate <= 11) return {tones::jam, {white, butterLight, butter}, 16, 0.7, 0.3};
    if (rate <= 15) return {tones::berry, {white, butterLight, butter}, 16, 0.85, 0.6 + 0.1 * (rate - 12)};
    return {{white, butterLight, butter}, {tomatoLight, tomato, tomatoShade}, 18, 1, 1};
}

void DrawRateBadge(cairo_t* cr, int rate) {
    const RateLook look = RateLookOf(rate);
    const double cx = kRateCell / 2.0, cy = kRateCell / 2.0;
    const double radius = 23 + std::min(rate, 16) * 0.25;
    if (look.flames > 0) {
        // Flames licking up round the plate, longer the hotter it is.
        const int tongues = 9;
        for (int i = 0; i < tongues; ++i) {
            const double a = -kPi / 2 + (i - (tongues - 1) / 2.0) * 0.42;
            const double reach = radius + 4 + 6 * look.flames * (1 - std::fabs(i - 4) / 6.0);
            PathFn tongue = [=](cairo_t* c) {
                const double side = 0.2;
                cairo_new_sub_path(c);
                cairo_move_to(c, cx + std::cos(a - side) * radius * 0.8,
                              cy + std::sin(a - side) * radius * 0.8);
                cairo_curve_to(c, cx + std::cos(a - side * 0.6) * reach * 0.9,
                               cy + std::sin(a - side * 0.6) * reach * 0.9, cx + std::cos(a + 0.12) * reach,
                               cy + std::sin(a + 0.12) * reach, cx + std::cos(a + 0.05) * reach,
                               cy + std::sin(a + 0.05) * reach);
                cairo_curve_to(
                    c, cx + std::cos(a + side * 0.5) * reach * 0.85,
                    cy + std::sin(a + side * 0.5) * reach * 0.85, cx + std::cos(a + side) * radius * 0.95,
                    cy + std::sin(a + side) * radius * 0.95, cx + std::cos(a + side) * radius * 0.8,
                    cy + std::sin(a + side) * radius * 0.8);
                cairo_close_path(c);
            };
            OutlinedShape(cr, tongue, {palette::butterLight, palette::butter, palette::tomato}, 1.3, a);
        }
    }
    if (look.sparkle > 0)
        Glow(cr, cx, cy, radius + 10, rate >= 16 ? palette::glowWarm : palette::glowPink,
             0.45 * look.sparkle);
    PathFn plate = [=](cairo_t* c) { StarPath(c, cx, cy, radius, radius - 4, look.scallops); };
    DropShadow(cr, plate, 0.5, 2, 1.5, WithAlpha(palette::outline, 0.4));
    OutlinedShape(cr, plate, look.plate, 2.2, kPi * 0.6);
    // An inner ring, as on a bottle cap.
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, radius - 9, radius - 9);
    SetColour(cr, WithAlpha(palette::white, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Gloss(cr, plate, cx - radius * 0.35, cy - radius * 0.45, radius * 0.35, radius * 0.16, 0.55);
    if (rate <= 0) return;
    // "x" small and low, the rate big.
    const std::string number = std::to_string(rate);
    LetterStyle big;
    big.size = number.size() > 1 ? 25 : 28;
    big.fill = look.letters;
    big.outline = 2.4;
    big.shadow = 1.5;
    big.maxWidth = 30;
    LetterStyle small = big;
    small.size = 14;
    small.maxWidth = 0;
    const double numberW = LetteringWidth(cr, number, big), xW = LetteringWidth(cr, "x", small);
    const double left = cx - (numberW + xW + 2) / 2;
    Lettering(cr, "x", left, cy + 5, small, Anchor::Left);
    Lettering(cr, number, left + xW + 2, cy + 1, big, Anchor::Left);
    if (look.sparkle > 0) {
        Sparkle(cr, cx + radius * 0.72, cy - radius * 0.7, 6 + 4 * look.sparkle, palette::white, 1);
        if (rate >= 14)
            Sparkle(cr, cx - radius * 0.78, cy + radius * 0.55, 5 + 3 * look.sparkle, palette::glowWarm, 1);
    }
    if (rate >= 16) Confetti(cr, cx - radius - 6, cy + radius * 0.2, 14, 14, 3, 16, 5);
}

void MakeRateBadges(PictureLog& log) {
    GridLayout grid{kRateCells, kRateCells, 1, kRateCell, kRateCell};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, DrawRateBadge);
    SaveDivided(log, "mainGame_IncreaseRate", canvas, grid);
}

// ---- the portraits' backing ----------------------------------------------------------------------

// One picture serves both corners: the game draws it at x -128 for tavin and at x 896 for viruz,
// so its middle line is the screen's edge both times. The right half is tavin's seat (seen in
// the bottom-left corner), the left half viruz's (bottom-right). The figure stands on a round
// plate, 48 pixels in from the edge, and the level sits on the band along the bottom.
void PortraitSeat(cairo_t* cr, double edge, double side, const Tones& plate, const Tones& band, Colour glow,
                  bool stars) {
    const double cx = edge + side * kPortraitInset, cy = kPortraitCentreY;
    const double plateR = 43;
    PathFn seat = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy, plateR, 0, 2 * kPi);
        cairo_close_path(c);
        // The band runs from beyond the edge to past the plate, and off the bottom.
        const double x0 = side > 0 ? edge - 8 : cx - plateR - 10;
        const double x1 = side > 0 ? cx + plateR + 10 : edge + 8;
        RoundedRectPath(c, x0, cy + 14, x1 - x0, kPortraitH, 14);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    DropShadow(cr, seat, 0, 2, 2, WithAlpha(palette::outline, 0.35));
    OutlinedShape(cr, seat, plate, 2.5, kPi * 0.6);
    cairo_restore(cr);
    // The plate's face: a soft light behind the figure, a rim of light.
    PathFn face = [=](cairo_t* c) { EllipsePath(c, cx, cy, plateR - 6, plateR - 6); };
    OutlinedShape(cr, face, band, 1.5, kPi * 0.6);
    cairo_save(cr);
    cairo_new_path(cr);
    face(cr);
    cairo_clip(cr);
    Glow(cr, cx, cy - 6, plateR, glow, 0.7);
    if (stars) {
        Stars(cr, cx - plateR, cy - plateR, plateR * 2, plateR * 1.4, 9, 5);
    } else {
        // Gingham, faint: the picnic cloth.
        for (int i = -6; i <= 6; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, cx + i * 10 - 2.5, cy - plateR, 5, plateR * 2);
            cairo_rectangle(cr, cx - plateR, cy + i * 10 - 2.5, plateR * 2, 5);
            SetColour(cr, WithAlpha(palette::white, 0.16));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, plateR - 3, plateR - 3);
    SetColour(cr, WithAlpha(palette::white, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A darker strip under the level digits, 64 pixels down, so they read over the figure's feet.
    const double x0 = side > 0 ? edge : cx - plateR + 2, x1 = side > 0 ? cx + plateR - 2 : edge;
    PathFn strip = [=](cairo_t* c) { RoundedRectPath(c, x0 - 10, 66, x1 - x0 + 20, 40, 10); };
    cairo_save(cr);
    cairo_new_path(cr);
    seat(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    strip(cr);
    SetColour(cr, WithAlpha(palette::outline, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
}

void MakePortraitBack(PictureLog& log) {
    Canvas canvas = MakeCanvas(kPortraitW, kPortraitH);
    cairo_t* cr = canvas.cr;
    const double edge = kPortraitW / 2.0;
    // Each half is clipped at the middle line: the screen's edge.
    cairo_save(cr);
    cairo_rectangle(cr, edge, 0, edge, kPortraitH);
    cairo_clip(cr);
    PortraitSeat(cr, edge, 1, tones::tomato, {palette::butterLight, palette::cream, palette::creamShade},
                 palette::glowWarm, false);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, edge, kPortraitH);
    cairo_clip(cr);
    PortraitSeat(cr, edge, -1, tones::night, {palette::nightLight, palette::night, palette::nightShade},
                 palette::glowMint, true);
    cairo_restore(cr);
    SavePlain(log, "playerIndicatorSymbolBack", canvas);
}

}  // namespace

std::span<const MeterArt> DisplayMeters() {
    // Width, height, then the margins between the outline and the area the bar fills.
    static const MeterArt meters[] = {
        {"lifeMeter_yellow", 40, 300, 10, 42, 10, 8, 3},  {"lifeMeter_red", 40, 300, 10, 42, 10, 8, 3},
        {"revivalMeter", 40, 300, 10, 42, 10, 8, 3},      {"expMeter_tavin", 160, 24, 26, 7, 8, 7, 0},
        {"expMeter_viruz", 160, 24, 8, 7, 26, 7, 2},      {"weaponExpMeter_tavin", 100, 18, 6, 6, 6, 6, 0},
        {"weaponExpMeter_viruz", 100, 18, 6, 6, 6, 6, 2}, {"increaseRateMeter", 76, 16, 5, 5, 5, 5, 0},
    };
    return meters;
}

void MakeDisplayPictures(PictureLog& log) {
    MakeMeters(log);
    MakeCaptions(log);
    MakeRateBadges(log);
    MakePortraitBack(log);
}
