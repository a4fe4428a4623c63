// The menu cursor: a silver spoon whose bowl tip is the pointer, idling with a shine and
// dipping when clicked.
#include <cmath>

#include "pictures.h"

namespace {

// The game draws the cursor centred on the mouse, so the spoon's tip sits at the picture centre.
constexpr int kSize = 96;
constexpr double kTip = kSize / 2.0;
// The spoon leans like an arrow pointer: tip up-left, handle down-right.
constexpr double kLean = -35.0 * kPi / 180.0;
constexpr double kOutline = 1.8;
// The spoon is drawn in a 50-unit frame and enlarged to suit the menus' scale.
constexpr double kSpoonScale = 1.12;

// Spoon shapes in the spoon's own frame: tip at the origin, handle along +y.
void BowlPath(cairo_t* cr) {
    EllipsePath(cr, 0, 10, 7.6, 10);
}
void BowlHollowPath(cairo_t* cr) {
    EllipsePath(cr, 0.5, 9.6, 5.6, 7.8);
}

void HandlePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -3.2, 17.5);
    cairo_curve_to(cr, -1.6, 22, -1.4, 24, -1.7, 27);
    cairo_curve_to(cr, -2.4, 33, -3.9, 37, -3.9, 40.5);
    cairo_arc_negative(cr, 0, 40.5, 3.9, kPi, 0);
    cairo_curve_to(cr, 3.9, 37, 2.4, 33, 1.7, 27);
    cairo_curve_to(cr, 1.4, 24, 1.6, 22, 3.2, 17.5);
    cairo_close_path(cr);
}

void SpoonPath(cairo_t* cr) {
    BowlPath(cr);
    HandlePath(cr);
}

// Metal shading across the spoon's width: a shaded edge, the base, a bright stripe, the base.
cairo_pattern_t* MetalAcross(double halfWidth, bool hollow) {
    cairo_pattern_t* p = cairo_pattern_create_linear(-halfWidth, 0, halfWidth, 0);
    auto stop = [&](double at, Colour c) { cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a); };
    if (hollow) {
        // Inside the bowl the light falls the other way, which is what reads as a hollow.
        stop(0.0, palette::steelLight);
        stop(0.35, palette::steel);
        stop(0.7, palette::steelShade);
        stop(1.0, palette::steelDeep);
    } else {
        stop(0.0, palette::steelShade);
        stop(0.3, palette::steel);
        stop(0.62, palette::steelLight);
        stop(0.8, palette::steel);
        stop(1.0, palette::steelShade);
    }
    return p;
}

void FillWith(cairo_t* cr, cairo_pattern_t* pattern, void (*path)(cairo_t*)) {
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// A bright band sweeping along the spoon; `t` runs 0..1 from tip to handle end, outside = none.
void ShineBand(cairo_t* cr, double t) {
    if (t <= 0 || t >= 1) return;
    cairo_save(cr);
    cairo_new_path(cr);
    SpoonPath(cr);
    cairo_clip(cr);
    double y = -6 + t * 56;
    cairo_rotate(cr, -0.5);  // a slanted band looks like light, a level one like a stripe
    cairo_pattern_t* band = cairo_pattern_create_linear(0, y - 8, 0, y + 8);
    double a = std::sin(t * kPi);
    cairo_pattern_add_color_stop_rgba(band, 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.35, 1, 1, 1, 0.9 * a);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(band, 0.65, 1, 1, 1, 0.9 * a);
    cairo_pattern_add_color_stop_rgba(band, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, -40, y - 8, 80, 16);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    // A warm hot spot riding the band: pale metal needs colour as well as white to read as a glint.
    Glow(cr, 0, y, 9, palette::glowWarm, 0.55 * a);
    cairo_restore(cr);
}

// The whole spoon in its own frame: outline under the fill so the bowl and handle read as one.
void DrawSpoon(cairo_t* cr, double shine) {
    cairo_new_path(cr);
    SpoonPath(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, kOutline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    FillWith(cr, MetalAcross(4.2, false), HandlePath);
    FillWith(cr, MetalAcross(7.6, false), BowlPath);
    FillWith(cr, MetalAcross(5.6, true), BowlHollowPath);
    cairo_new_path(cr);
    BowlHollowPath(cr);
    SetColour(cr, WithAlpha(palette::steelDeep, 0.55));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    // A fixed glint inside the bowl and along the handle: silver should look polished at rest.
    Gloss(cr, BowlHollowPath, -2.2, 6.5, 2.2, 4.2, 0.9);
    Gloss(cr, HandlePath, 1.0, 35, 1.1, 6, 0.6);
    // A little tomato heart set into the handle: the spoon belongs to someone who loves cooking.
    cairo_new_path(cr);
    HeartPath(cr, 0, 39.8, 4.2);
    SetColour(cr, palette::tomato);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 0.7, palette::tomatoShade);
    ShineBand(cr, shine);
}

// Places the spoon frame: tip at the picture centre, leaning, with extra tilt and squash.
void SpoonFrame(cairo_t* cr, double tilt, double scale) {
    cairo_translate(cr, kTip, kTip);
    cairo_rotate(cr, kLean + tilt);
    cairo_scale(cr, kSpoonScale * scale, kSpoonScale * scale);
}

void DrawIdleCell(cairo_t* cr, int index) {
    const int frames = 12;
    double phase = static_cast<double>(index) / frames;
    cairo_save(cr);
    SpoonFrame(cr, 0.045 * std::sin(2 * kPi * phase), 1.0);
    DrawSpoon(cr, (index + 0.5) / 6.0);  // the shine sweeps over the first half of the loop
    cairo_restore(cr);
    // Then a twinkle at the bowl rim, and a calm pause.
    static const double twinkle[frames] = {0, 0, 0, 0, 0, 0.35, 1.0, 0.55, 0.15, 0, 0, 0};
    double s = twinkle[index];
    if (s > 0) Sparkle(cr, kTip + 3, kTip - 3, 9 * s, palette::glowWarm, 0.9);
}

void DrawClickCell(cairo_t* cr, int index) {
    // How far the spoon is pressed into the "surface": down, a little past on the rebound, rest.
    static const double press[8] = {1.0, 0.75, 0.35, 0.0, -0.18, -0.06, 0.0, 0.0};
    static const double ripple[8] = {0, 5, 9, 13, 16.5, 19.5, 22, 24};
    static const double rippleAlpha[8] = {0, 0.95, 0.85, 0.65, 0.45, 0.28, 0.12, 0};
    double p = press[index];

    // The ripple lies flat on the "soup", so it is a squashed ring under the spoon.
    double r = ripple[index];
    double a = rippleAlpha[index];
    if (a > 0) {
        // A faint dark rim first, so the ring still shows over the light menu panels.
        cairo_new_path(cr);
        EllipsePath(cr, kTip, kTip, r, r * 0.55);
        SetColour(cr, WithAlpha(palette::outlineSoft, a * 0.55));
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_new_path(cr);
        EllipsePath(cr, kTip, kTip, r, r * 0.55);
        SetColour(cr, WithAlpha(palette::glowWarm, a * 0.8));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        EllipsePath(cr, kTip, kTip, r, r * 0.55);
        SetColour(cr, WithAlpha(palette::cream, a));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    if (index <= 2) Glow(cr, kTip, kTip, 14 - index * 3, palette::glowWarm, 0.8 - index * 0.2);

    // Droplets thrown up by the dip, rising then falling back.
    if (index >= 1 && index <= 5) {
        static const double angles[4] = {-2.5, -1.9, -1.2, -0.6};
        double t = index / 5.0;
        for (int i = 0; i < 4; ++i) {
            double reach = 6 + 14 * t + i;
            double x = kTip + std::cos(angles[i]) * reach;
            double y = kTip + std::sin(angles[i]) * reach * 0.8 + 22 * t * t;
            double size = 1.8 - t * 0.9;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, size + 0.7, 0, 2 * kPi);
            SetColour(cr, palette::outline);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, size, 0, 2 * kPi);
            SetColour(cr, palette::butter);
            cairo_fill(cr);
        }
    }

    cairo_save(cr);
    SpoonFrame(cr, 0.14 * p, 1.0 - 0.13 * p);
    DrawSpoon(cr, 0);
    cairo_restore(cr);
}

}  // namespace

void MakeCursorPictures(PictureLog& log) {
    GridLayout idle{12, 12, 1, kSize, kSize};
    Canvas canvas = MakeGridCanvas(idle);
    DrawCells(canvas, idle, DrawIdleCell);
    SaveAnimation(log, "cursor_spoon", canvas, idle, AnimationTiming{6, kEndLoop});

    GridLayout click{8, 8, 1, kSize, kSize};
    canvas = MakeGridCanvas(click);
    DrawCells(canvas, click, DrawClickCell);
    SaveAnimation(log, "cursor_spoon_clicked", canvas, click, AnimationTiming{3, kEndStop});
}
