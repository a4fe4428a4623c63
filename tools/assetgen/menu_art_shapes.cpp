// Small shapes and input icons for the menu pictures: hearts, arrows, confetti,
// keys, the mouse, the gamepad, clouds, stars in the sky and the vignette.
#include <algorithm>
#include <cmath>

#include "menu_art.h"

// Advances the state by multiplying and adding with unsigned wraparound, then divides state >> 8
// by 2^24. With a 32-bit state that keeps the top 24 bits and gives a value in [0, 1); for
// example, state >> 8 equal to 2^23 returns 0.5. The same seed always yields the same sequence, so
// Confetti and Stars lay out identically on every run.
double Scatter::Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
}

// The outline width never drops below 1, so very small hearts still get a visible edge. The gloss
// spot sits up and to the left of the centre, scaled with the heart.
void DrawHeart(cairo_t* cr, double cx, double cy, double size, const Tones& tones) {
    PathFn heart = [=](cairo_t* c) { HeartPath(c, cx, cy, size); };
    OutlinedShape(cr, heart, tones, std::max(1.0, size * 0.06), kPi * 0.6);
    Gloss(cr, heart, cx - size * 0.2, cy - size * 0.18, size * 0.16, size * 0.11, 0.8);
}

// Only adds an arrow to the current path, centred on (cx, cy) and pointing along `angle`; the
// caller fills or strokes it. The save/restore undoes the translate and rotate, but the points are
// already fixed by then, so the arrow keeps its rotation.
void ArrowPath(cairo_t* cr, double cx, double cy, double length, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The head is the smaller of 55% of the length and 110% of the width, so short arrows don't
    // become all head. For example, length 3 and width 3 give min(1.65, 3.3) = 1.65. The shaft is
    // 42% of the full width.
    double half = length / 2, head = std::min(length * 0.55, width * 1.1);
    double shaft = width * 0.42;
    // A new sub-path, so that several arrows added to one path are not joined by stray lines.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, half, 0);
    cairo_line_to(cr, half - head, -width / 2);
    cairo_line_to(cr, half - head, -shaft / 2);
    cairo_line_to(cr, -half, -shaft / 2);
    cairo_line_to(cr, -half, shaft / 2);
    cairo_line_to(cr, half - head, shaft / 2);
    cairo_line_to(cr, half - head, width / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Scatters `count` pieces at random over the rectangle, in an order fixed by `seed`. Every third
// piece (i = 0, 3, 6, ...) is a round dot and the rest are strips 0.44 as tall as they are long.
void Confetti(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, double size) {
    static const Colour colours[] = {palette::tomato, palette::butter, palette::herb,
                                     palette::berry,  palette::sky,    palette::glowPink};
    Scatter rnd(seed);
    for (int i = 0; i < count; ++i) {
        // The random draws come in a fixed order per piece (position, size, colour, rotation).
        // Reordering or adding a draw reshuffles every later piece for the same seed.
        double px = rnd.Range(x, x + w), py = rnd.Range(y, y + h);
        double s = size * rnd.Range(0.6, 1.2);
        // Next() is below 1, so the product truncates to 0 to 5; the % 6 keeps the index within
        // the six colours in any case.
        Colour c = colours[static_cast<int>(rnd.Next() * 6) % 6];
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, rnd.Range(0, kPi));
        cairo_new_path(cr);
        if (i % 3 == 0) {
            cairo_arc(cr, 0, 0, s * 0.45, 0, 2 * kPi);
        } else {
            cairo_rectangle(cr, -s / 2, -s * 0.22, s, s * 0.44);
        }
        SetColour(cr, c);
        cairo_fill_preserve(cr);
        // The outline is at least 0.6 wide, so tiny pieces keep an edge.
        StrokeOutline(cr, std::max(0.6, s * 0.1), WithAlpha(palette::outline, 0.6));
        cairo_restore(cr);
    }
}

void KeyCap(cairo_t* cr, const char* label, double x, double y, double w, double h, bool lit) {
    // The corner radius is 20% of the shorter side. The lip is the strip at the bottom where the
    // darker side face shows below the top face.
    double r = std::min(w, h) * 0.2;
    double lip = h * 0.14;
    // The key's side, then its top: a key that stands up from the board.
    cairo_new_path(cr);
    // The full rectangle is the key's side colour; the inset top face drawn next leaves its bottom
    // `lip + 3` uncovered.
    RoundedRectPath(cr, x, y, w, h, r);
    SetColour(cr, lit ? palette::butterShade : palette::creamDeep);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2.2);
    cairo_new_path(cr);
    RoundedRectPath(cr, x + 2.5, y + 2, w - 5, h - lip - 3, r * 0.8);
    FillTwoTone(cr, lit ? tones::butter : tones::paper, kPi / 2, 0.3);
    cairo_new_path(cr);
    // The font size is the smaller of 42% of the height and a width-based guess per character. The
    // length is clamped to 1 so an empty label doesn't divide by zero. Example: w = h = 40 with
    // "Esc" gives min(16.8, 32 / 3 * 1.7 = 18.1) = 16.8. Building a std::string from `label`
    // requires it to be non-null.
    double size = std::min(h * 0.42, w * 0.8 / std::max<std::size_t>(1, std::string(label).size()) * 1.7);
    SelectFont(cr, FontKind::UiBold, size);
    InkBox ink = TextInk(cr, label);
    // A horizontal scale of at most 1 that fits the inked width into w - 8. The ink width is
    // floored at 1 to avoid dividing by zero on blank labels. Example: ink 50 wide on a 40-wide
    // key gives 32 / 50 = 0.64.
    double squeeze = std::min(1.0, (w - 8) / std::max(1.0, ink.w));
    cairo_save(cr);
    // Centres on the top face only (height minus the lip), not on the whole key.
    cairo_translate(cr, x + w / 2, y + (h - lip) / 2);
    cairo_scale(cr, squeeze, 1);
    // Offsets by the centre of the ink box rather than the text origin, so the visible glyphs are
    // centred whatever their bearings.
    DrawText(cr, label, -(ink.x + ink.w / 2), -(ink.y + ink.h / 2), palette::outline);
    cairo_restore(cr);
}

// `button` 1 lights the left half, 2 the right half; any other value lights neither. The body is a
// capsule 0.66 of the height wide, with a corner radius of half its width.
void MouseIcon(cairo_t* cr, double cx, double cy, double height, int button) {
    double w = height * 0.66, h = height;
    double x = cx - w / 2, y = cy - h / 2;
    PathFn body = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, w / 2); };
    OutlinedShape(cr, body, tones::paper, std::max(1.2, height * 0.035), kPi * 0.65);
    // The two buttons, one lit in butter.
    for (int side = 0; side < 2; ++side) {
        // Only the side whose number matches `button` is drawn.
        if (button != side + 1) continue;
        cairo_save(cr);
        cairo_new_path(cr);
        // Clipping to the body makes the lit rectangle follow the rounded top instead of poking
        // past it.
        body(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        // The lit rectangle covers the top 42% of the body, the same height as the divider line
        // drawn below.
        cairo_rectangle(cr, side == 0 ? x : cx, y, w / 2, h * 0.42);
        SetColour(cr, palette::butter);
        cairo_fill(cr);
        Glow(cr, side == 0 ? cx - w / 4 : cx + w / 4, y + h * 0.2, w * 0.5, palette::glowWarm, 0.6);
        cairo_restore(cr);
    }
    // The divider lines are drawn after the lit half so they stay visible on top of the butter
    // fill and glow.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y + 2);
    cairo_line_to(cr, cx, y + h * 0.42);
    cairo_move_to(cr, x + 2, y + h * 0.42);
    cairo_line_to(cr, x + w - 2, y + h * 0.42);
    StrokeOutline(cr, std::max(1.0, height * 0.03));
    cairo_new_path(cr);
    // The scroll wheel is a small rounded bar on the centre line, in the upper part of the body.
    RoundedRectPath(cr, cx - w * 0.07, y + h * 0.12, w * 0.14, h * 0.2, w * 0.07);
    SetColour(cr, palette::steelShade);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, std::max(0.8, height * 0.02));
    // The body outline is stroked again last, because the clipped butter fill covered the inner
    // half of the first outline.
    cairo_new_path(cr);
    body(cr);
    StrokeOutline(cr, std::max(1.2, height * 0.035));
}

// ---- the gamepad: every part placed in hundredths of its width from its centre --------------

namespace {
// One entry of the layout table: a part and its offset from the pad's centre, in hundredths of its
// width, with y growing downward.
struct PadSpot {
    PadPart part;
    double x, y;
};
// Read by GamepadPartAt and so by GamepadIcon for the sticks, d-pad, face buttons and pills.
// Example: width 200 makes a unit 2, so A at (26, -1) lands at (cx + 52, cy - 2).
constexpr PadSpot kPadSpots[] = {
    {PadPart::LeftTrigger, -27, -32},
    {PadPart::RightTrigger, 27, -32},
    {PadPart::LeftShoulder, -27, -24},
    {PadPart::RightShoulder, 27, -24},
    {PadPart::LeftStick, -26, -8},
    {PadPart::RightStick, 12, 9},
    {PadPart::DPad, -12, 9},
    {PadPart::A, 26, -1},
    {PadPart::B, 33, -8},
    {PadPart::X, 19, -8},
    {PadPart::Y, 26, -15},
    {PadPart::Back, -7, -12},
    {PadPart::Start, 7, -12},
};

// A dark well 8.5 units across, with a steel cap 6 units across raised 0.6 units inside it.
void PadStick(cairo_t* cr, double x, double y, double u) {
    OutlinedShape(
        cr, [=](cairo_t* c) { EllipsePath(c, x, y, 8.5 * u, 8.5 * u); }, tones::night, 0.9 * u);
    PathFn cap = [=](cairo_t* c) { EllipsePath(c, x, y - 0.6 * u, 6 * u, 6 * u); };
    OutlinedShape(cr, cap, tones::steel, 0.8 * u, kPi * 0.6);
    // The cap's dished top: a ring a little inside its rim.
    cairo_new_path(cr);
    // The ring has radius 3.8 against the cap's 6, so it reads as a dish inside the rim.
    EllipsePath(cr, x, y - 0.6 * u, 3.8 * u, 3.8 * u);
    StrokeOutline(cr, 0.5 * u, WithAlpha(palette::steelShade, 0.8));
    Gloss(cr, cap, x - 2 * u, y - 3 * u, 2.2 * u, 1.4 * u, 0.8);
}

// Two rounded bars crossing at (x, y) form the pad. Four small arrows sit 5.2 units out along each
// axis; angles i·π/2 in y-down space point them right, down, left and up, each away from the
// centre.
void PadCross(cairo_t* cr, double x, double y, double u) {
    const double arm = 3.2 * u, reach = 8 * u;
    PathFn cross = [=](cairo_t* c) {
        RoundedRectPath(c, x - arm, y - reach, 2 * arm, 2 * reach, 1.2 * u);
        RoundedRectPath(c, x - reach, y - arm, 2 * reach, 2 * arm, 1.2 * u);
    };
    OutlinedShape(cr, cross, tones::night, 0.9 * u);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        ArrowPath(cr, x + std::cos(i * kPi / 2) * 5.2 * u, y + std::sin(i * kPi / 2) * 5.2 * u, 3 * u, 3 * u,
                  i * kPi / 2);
        SetColour(cr, WithAlpha(palette::nightLight, 0.9));
        cairo_fill(cr);
    }
}

// The letter is centred by its ink box, like KeyCap, so letters of differing widths sit in the
// middle of the button.
void PadFaceButton(cairo_t* cr, double x, double y, double u, const Tones& tones, const char* letter) {
    PathFn button = [=](cairo_t* c) { EllipsePath(c, x, y, 3.9 * u, 3.9 * u); };
    OutlinedShape(cr, button, tones, 0.8 * u, kPi * 0.6);
    Gloss(cr, button, x - 1.3 * u, y - 1.7 * u, 1.6 * u, 1 * u, 0.7);
    SelectFont(cr, FontKind::UiBold, 4.6 * u);
    const InkBox ink = TextInk(cr, letter);
    DrawText(cr, letter, x - ink.x - ink.w / 2, y - ink.y - ink.h / 2, palette::creamLight);
}

// The corner radius of 1.6 units is half the pill's 3.2-unit height, so its ends are fully round.
void PadPill(cairo_t* cr, double x, double y, double u) {
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, x - 3.4 * u, y - 1.6 * u, 6.8 * u, 3.2 * u, 1.6 * u); },
        tones::steel, 0.7 * u);
}
}  // namespace

// A linear search of kPadSpots. A part not found returns the centre itself. Callers can place
// labels or pointers at the same spots the icon draws.
PadPoint GamepadPartAt(double cx, double cy, double width, PadPart part) {
    const double u = width / 100;
    for (const PadSpot& spot : kPadSpots)
        if (spot.part == part) return {cx + spot.x * u, cy + spot.y * u};
    return {cx, cy};
}

// Draws back to front: triggers, shoulders, shadow, body with grips, sticks, d-pad, face buttons,
// then the pills. The triggers and shoulders use their own literals at ±27 units rather than the
// table, so editing their kPadSpots entries moves only what GamepadPartAt reports.
void GamepadIcon(cairo_t* cr, double cx, double cy, double width) {
    const double u = width / 100;
    auto at = [=](PadPart part) { return GamepadPartAt(cx, cy, width, part); };
    // Triggers, then shoulders, each half hidden behind what stands in front of it.
    for (int side : {-1, 1}) {
        // Each side draws its trigger and then its shoulder, and both come before the body, so the
        // later shapes hide their lower parts.
        OutlinedShape(
            cr,
            [=](cairo_t* c) {
                RoundedRectPath(c, cx + side * 27 * u - 9 * u, cy - 38 * u, 18 * u, 14 * u, 5 * u);
            },
            tones::steel, 0.9 * u);
        OutlinedShape(
            cr,
            [=](cairo_t* c) {
                RoundedRectPath(c, cx + side * 27 * u - 13 * u, cy - 28 * u, 26 * u, 9 * u, 4 * u);
            },
            tones::steel, 0.9 * u, kPi * 0.45);
    }
    // The body and its two grips in one outline.
    PathFn body = [=](cairo_t* c) {
        // The body and both grips are added as one path, so OutlinedShape fills them together and
        // gives them a single shading.
        RoundedRectPath(c, cx - 41 * u, cy - 23 * u, 82 * u, 32 * u, 14 * u);
        for (int side : {-1, 1}) {
            // Save and restore limit the translate and rotate to one grip ellipse. The two grips
            // tilt by 0.38 rad in opposite directions, as mirror images.
            cairo_save(c);
            cairo_translate(c, cx + side * 29 * u, cy + 10 * u);
            cairo_rotate(c, -side * 0.38);
            EllipsePath(c, 0, 0, 15 * u, 21 * u);
            cairo_restore(c);
        }
    };
    // The shadow is drawn before the body, so only the part outside the body's footprint shows.
    DropShadow(cr, body, 0, 2.5 * u, 2 * u, WithAlpha(palette::outline, 0.3));
    OutlinedShape(cr, body, tones::cream, 1.1 * u, kPi * 0.5);
    Gloss(cr, body, cx - 18 * u, cy - 18 * u, 16 * u, 3 * u, 0.6);
    // Positions come from GamepadPartAt, so they match whatever callers compute for the same
    // parts.
    const PadPoint leftStick = at(PadPart::LeftStick), rightStick = at(PadPart::RightStick);
    const PadPoint cross = at(PadPart::DPad);
    PadStick(cr, leftStick.x, leftStick.y, u);
    PadStick(cr, rightStick.x, rightStick.y, u);
    PadCross(cr, cross.x, cross.y, u);
    // The four face buttons, each with its tone and letter. Their positions come from the table.
    const struct {
        PadPart part;
        Tones tones;
        const char* letter;
    } faces[] = {{PadPart::A, tones::herb, "A"},
                 {PadPart::B, tones::tomato, "B"},
                 {PadPart::X, tones::sky, "X"},
                 {PadPart::Y, tones::butter, "Y"}};
    for (const auto& face : faces) {
        const PadPoint p = at(face.part);
        PadFaceButton(cr, p.x, p.y, u, face.tones, face.letter);
    }
    // Back and Start both use the same steel pill.
    for (PadPart part : {PadPart::Back, PadPart::Start}) {
        const PadPoint p = at(part);
        PadPill(cr, p.x, p.y, u);
    }
}

// Four overlapping ellipses, in tenths of the width, make one puff shape with no outline. The
// save/restore keeps the fill-rule change from reaching the caller's context.
void DrawCloud(cairo_t* cr, double cx, double cy, double width, Colour body, Colour shade) {
    double u = width / 10;
    PathFn puffs = [=](cairo_t* c) {
        EllipsePath(c, cx - 2.6 * u, cy + 0.4 * u, 2.4 * u, 1.6 * u);
        EllipsePath(c, cx - 0.4 * u, cy - 0.6 * u, 2.8 * u, 2.3 * u);
        EllipsePath(c, cx + 2.4 * u, cy + 0.1 * u, 2.5 * u, 1.9 * u);
        EllipsePath(c, cx + 0.2 * u, cy + 1.0 * u, 4.6 * u, 1.2 * u);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    puffs(cr);
    // With the winding rule the overlapping puffs fill as one shape; under even-odd the overlaps
    // would be left as holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The gradient runs exactly over the cloud's height: the tallest puff's top is cy - 0.6u -
    // 2.3u = cy - 2.9u, and the wide base puff's bottom is cy + 1.0u + 1.2u = cy + 2.2u. The body
    // colour holds for 55% of that span, then fades to the shade.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 2.9 * u, 0, cy + 2.2 * u);
    cairo_pattern_add_color_stop_rgba(p, 0, body.r, body.g, body.b, body.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, body.r, body.g, body.b, body.a);
    cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, shade.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Draws dots of random size and alpha over the rectangle, in an order fixed by `seed`, without
// clipping; MidnightPantryView clips to its window before calling it. Every ninth star (i = 0, 9,
// 18, ...) also gets a sparkle five times its radius, at 70% of its alpha.
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed) {
    Scatter rnd(seed);
    for (int i = 0; i < count; ++i) {
        double px = rnd.Range(x, x + w), py = rnd.Range(y, y + h);
        double s = rnd.Range(0.6, 1.8);
        double a = rnd.Range(0.35, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, px, py, s, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, a));
        cairo_fill(cr);
        if (i % 9 == 0) Sparkle(cr, px, py, s * 5, palette::glowWarm, 0.7 * a);
    }
}

void Vignette(cairo_t* cr, double w, double h, double strength, Colour colour) {
    // A radial gradient centred at 45% of the height: clear inside 0.35 × min(w, h), reaching
    // `strength` at 0.62 × the diagonal. For 360 × 208 those radii are 72.8 and 257.8, so the top
    // corners (about 203 away) get about 70% of the strength.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, std::min(w, h) * 0.35, w / 2, h * 0.45,
                                                     std::hypot(w, h) * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, strength);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawRibbon(cairo_t* cr, double cx, double cy, double w, double h, const Tones& body, double outline,
                bool shadowed) {
    // Folded tails behind the band.
    for (int side = -1; side <= 1; side += 2) {
        // The tails are drawn before the band, so the band covers their inner ends. Each tail runs
        // from 16 inside the band's edge to 34 beyond it and sits 12 lower, with a notch cut 14
        // deep into its outer end. These sizes are fixed and don't scale with w or h.
        PathFn tail = [=](cairo_t* c) {
            double x0 = cx + side * (w / 2 - 16), x1 = cx + side * (w / 2 + 34);
            cairo_new_sub_path(c);
            cairo_move_to(c, x0, cy - h / 2 + 12);
            cairo_line_to(c, x1, cy - h / 2 + 12);
            cairo_line_to(c, x1 - side * 14, cy + 12);
            cairo_line_to(c, x1, cy + h / 2 + 12);
            cairo_line_to(c, x0, cy + h / 2 + 12);
            cairo_close_path(c);
        };
        // The tails use base, shade, shade in place of the band's tones, so they read as the
        // darker back of the ribbon.
        OutlinedShape(cr, tail, {body.base, body.shade, body.shade}, 2.5);
    }
    PathFn band = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - w / 2, cy - h / 2);
        // Both the top and bottom edges have control points 8 above their ends, so the whole band
        // arches upward.
        cairo_curve_to(c, cx - w / 4, cy - h / 2 - 8, cx + w / 4, cy - h / 2 - 8, cx + w / 2, cy - h / 2);
        cairo_line_to(c, cx + w / 2, cy + h / 2);
        cairo_curve_to(c, cx + w / 4, cy + h / 2 - 8, cx - w / 4, cy + h / 2 - 8, cx - w / 2, cy + h / 2);
        cairo_close_path(c);
    };
    // The shadow only follows the band, not the tails.
    if (shadowed) DropShadow(cr, band, 0, 4, 3, WithAlpha(palette::outline, 0.3));
    OutlinedShape(cr, band, body, outline);
    cairo_new_path(cr);
    // A thin highlight 8 in from each end and 5 below the top edge, following the same upward
    // arch.
    cairo_move_to(cr, cx - w / 2 + 8, cy - h / 2 + 5);
    cairo_curve_to(cr, cx - w / 4, cy - h / 2 - 2, cx + w / 4, cy - h / 2 - 2, cx + w / 2 - 8,
                   cy - h / 2 + 5);
    StrokeOutline(cr, 1.5, WithAlpha(palette::white, 0.6));
}
