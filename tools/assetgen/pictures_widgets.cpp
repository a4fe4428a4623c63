// Every menu control's looks: the plate buttons of the title, the stage select, the tutorial and
// the pause menu, the stage and difficulty arrows, the play-mode switch, and the volume slider's
// band and knob. Each control gets the looks its kind uses: main, hover (a shimmer that loops),
// pushed and disabled; the switch its on look; the slider its band, enabled and not.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "characters.h"
#include "menu_art.h"
#include "pictures.h"

namespace {

// Main, Hover, Pushed and Disabled are the four states a control can be drawn in; the Save
// functions write them under the _main, _hover, _push and _unable sheet names.
enum class Look { Main, Hover, Pushed, Disabled };

// Room around a control for its glow and shadow; the game draws looks centred on the control.
constexpr int kMargin = 16;
// A hover loop has 16 cells, and each one is held for a timing value of 3. The resting lid of the
// start button has its own count and hold, set where it is saved.
constexpr int kHoverFrames = 16;
constexpr int kHoverHold = 3;

using IconFn = std::function<void(cairo_t*, double cx, double cy, double size, bool dim)>;

// ---- icons ---------------------------------------------------------------------------

Colour IconInk(bool dim) {
    // Dim icons use the grey ash ink instead of the normal outline, so a disabled icon's strokes
    // and dots match its greyed fills.
    return dim ? tones::ashInk : palette::outline;
}

// When dim, every icon fill becomes ash whatever tones were asked for. A disabled button's icon
// therefore loses all of its colour, not only its outline.
void FilledIcon(cairo_t* cr, const PathFn& path, bool dim, const Tones& tones) {
    OutlinedShape(cr, path, dim ? tones::ash : tones, 2.2, kPi * 0.6);
}

// Paper disc of diameter s with a triangle on top. The triangle's vertices sit at x offsets -0.14,
// -0.14 and +0.26, so its centroid is at about -0.007 s and it looks centred in the disc.
void IconPlay(cairo_t* cr, double cx, double cy, double s, bool dim) {
    FilledIcon(
        cr, [=](cairo_t* c) { EllipsePath(c, cx, cy, s / 2, s / 2); }, dim, tones::paper);
    FilledIcon(
        cr,
        [=](cairo_t* c) {
            // A fresh sub-path keeps the first vertex from being joined to any current point.
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - s * 0.14, cy - s * 0.24);
            cairo_line_to(c, cx + s * 0.26, cy);
            cairo_line_to(c, cx - s * 0.14, cy + s * 0.24);
            cairo_close_path(c);
        },
        dim, tones::tomato);
}

void IconBook(cairo_t* cr, double cx, double cy, double s, bool dim) {
    // The same page shape is drawn twice, mirrored by `side` = -1 (left page) and +1 (right page)
    // about the spine at cx.
    for (int side = -1; side <= 1; side += 2) {
        FilledIcon(
            cr,
            [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, cx, cy - s * 0.26);
                cairo_curve_to(c, cx + side * s * 0.16, cy - s * 0.36, cx + side * s * 0.36, cy - s * 0.36,
                               cx + side * s * 0.5, cy - s * 0.3);
                cairo_line_to(c, cx + side * s * 0.5, cy + s * 0.32);
                cairo_curve_to(c, cx + side * s * 0.36, cy + s * 0.26, cx + side * s * 0.16, cy + s * 0.26,
                               cx, cy + s * 0.36);
                cairo_close_path(c);
            },
            dim, tones::paper);
    }
    // The page fills may leave a path behind, so it is cleared before the text lines are stroked
    // on their own.
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        for (int line = 0; line < 3; ++line) {
            // Three lines per page at y offsets -0.14 s, -0.02 s and +0.10 s. Each one rises 0.03
            // s toward the page's outer edge.
            double y = cy - s * 0.14 + line * s * 0.12;
            cairo_move_to(cr, cx + side * s * 0.1, y);
            cairo_line_to(cr, cx + side * s * 0.38, y - s * 0.03);
        }
    }
    StrokeOutline(cr, 1.4, WithAlpha(IconInk(dim), 0.6));
    // The heart is left out entirely when dim rather than greyed.
    if (!dim) DrawHeart(cr, cx + s * 0.25, cy - s * 0.4, s * 0.28, tones::tomato);
}

void IconDoor(cairo_t* cr, double cx, double cy, double s, bool dim) {
    // The wooden frame comes first and the butter leaf is drawn over it. The leaf's right edge
    // spans the full ±0.42 s height while its left edge spans only ±0.34 s, which makes the opened
    // door lean away.
    FilledIcon(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - s * 0.3, cy - s * 0.42, s * 0.6, s * 0.84, s * 0.1); },
        dim, tones::wood);
    FilledIcon(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - s * 0.2, cy - s * 0.34);
            cairo_line_to(c, cx + s * 0.22, cy - s * 0.42);
            cairo_line_to(c, cx + s * 0.22, cy + s * 0.42);
            cairo_line_to(c, cx - s * 0.2, cy + s * 0.34);
            cairo_close_path(c);
        },
        dim, tones::butter);
    cairo_new_path(cr);
    // The knob is a plain filled dot with no outline.
    cairo_arc(cr, cx + s * 0.1, cy + s * 0.02, s * 0.05, 0, 2 * kPi);
    SetColour(cr, IconInk(dim));
    cairo_fill(cr);
}

void IconHome(cairo_t* cr, double cx, double cy, double s, bool dim) {
    // The wall goes first. The roof triangle, 0.92 s wide with its apex at -0.42 s, then overlaps
    // the wall's top edge at -0.05 s. The small door goes last so it sits on the wall.
    FilledIcon(
        cr, [=](cairo_t* c) { cairo_rectangle(c, cx - s * 0.3, cy - s * 0.05, s * 0.6, s * 0.42); }, dim,
        tones::paper);
    FilledIcon(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - s * 0.46, cy);
            cairo_line_to(c, cx, cy - s * 0.42);
            cairo_line_to(c, cx + s * 0.46, cy);
            cairo_close_path(c);
        },
        dim, tones::tomato);
    FilledIcon(
        cr,
        [=](cairo_t* c) { RoundedRectPath(c, cx - s * 0.09, cy + s * 0.12, s * 0.18, s * 0.25, s * 0.04); },
        dim, tones::wood);
}

void IconMap(cairo_t* cr, double cx, double cy, double s, bool dim) {
    // The sheet folds twice: the top edge zigzags between -0.3 s and -0.38 s and the bottom edge
    // mirrors it, with folds at x = ±0.15 s.
    FilledIcon(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - s * 0.45, cy - s * 0.3);
            cairo_line_to(c, cx - s * 0.15, cy - s * 0.38);
            cairo_line_to(c, cx + s * 0.15, cy - s * 0.3);
            cairo_line_to(c, cx + s * 0.45, cy - s * 0.38);
            cairo_line_to(c, cx + s * 0.45, cy + s * 0.3);
            cairo_line_to(c, cx + s * 0.15, cy + s * 0.38);
            cairo_line_to(c, cx - s * 0.15, cy + s * 0.3);
            cairo_line_to(c, cx - s * 0.45, cy + s * 0.38);
            cairo_close_path(c);
        },
        dim, tones::paper);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.32, cy + s * 0.2);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.1, cy - s * 0.15, cx + s * 0.2, cy - s * 0.15);
    // The trail is dashed 3 on and 3 off.
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    StrokeOutline(cr, 1.6, dim ? IconInk(true) : palette::tomatoShade);
    // The dash belongs to the cairo context and is not saved by the stroke helper. It must be
    // cleared here or every later stroke in the frame would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (!dim) DrawHeart(cr, cx + s * 0.24, cy - s * 0.16, s * 0.26, tones::tomato);
}

void IconPower(cairo_t* cr, double cx, double cy, double s, bool dim) {
    FilledIcon(
        cr, [=](cairo_t* c) { EllipsePath(c, cx, cy, s / 2, s / 2); }, dim, tones::paper);
    cairo_new_path(cr);
    // The arc leaves a 1.3 rad gap centred on the top of the ring, and the vertical bar then drops
    // into that gap.
    cairo_arc(cr, cx, cy + s * 0.03, s * 0.26, -kPi / 2 + 0.65, 3 * kPi / 2 - 0.65);
    cairo_move_to(cr, cx, cy - s * 0.3);
    cairo_line_to(cr, cx, cy - s * 0.02);
    StrokeOutline(cr, s * 0.1, dim ? IconInk(true) : palette::tomatoShade);
}

void IconBack(cairo_t* cr, double cx, double cy, double s, bool dim) {
    // Rotating the arrow by kPi makes it point left.
    FilledIcon(
        cr, [=](cairo_t* c) { ArrowPath(c, cx, cy, s * 0.9, s * 0.75, kPi); }, dim, tones::paper);
}

// ---- plate buttons -------------------------------------------------------------------

struct Plate {
    // Total size including the 7 px lip under the face. DrawPlate uses height minus 7 for the face
    // itself.
    int width = 300, height = 80;  // the area that reacts to the pointer
    Tones body = tones::tomato;
    std::string text;
    double textSize = 36;
    // May be empty. An empty icon drops both the icon's room and the gap, so the label alone is
    // centred.
    IconFn icon;
    double iconSize = 0;
};

// Light and base move toward white by `by`, while shade moves only half as far, which keeps some
// depth. The hover value of 0.18 moves the shade by 0.09.
Tones Lighter(const Tones& t, double by) {
    return {Mix(t.light, palette::white, by), Mix(t.base, palette::white, by),
            Mix(t.shade, palette::white, by * 0.5)};
}

// Light and base are pulled toward the shade, and the shade is pulled toward the outline at 40% of
// the amount. Pushed plates use 0.25, so the shade moves by 0.1.
Tones Darker(const Tones& t, double by) {
    return {Mix(t.light, t.shade, by), Mix(t.base, t.shade, by), Mix(t.shade, palette::outline, by * 0.4)};
}

// A shining band sweeping across a shape while the pointer rests on it: t 0..1, outside = none.
void Shimmer(cairo_t* cr, const PathFn& clip, double x, double w, double t) {
    // Nothing is drawn at either end or beyond them. Callers pass phase*2, so the whole second
    // half of a hover loop has no band.
    if (t <= 0 || t >= 1) return;
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    // The centre travels from x-40 to x+w+40. The band reaches 30 px each side of its centre, so
    // it starts and ends fully outside the shape and enters and leaves cleanly.
    double centre = x - 40 + (w + 80) * t;
    cairo_pattern_t* band = cairo_pattern_create_linear(centre - 30, 0, centre + 30, 0);
    // The alpha follows half a sine, 0 at both ends and 0.55 at t = 0.5, so the glint fades in and
    // out rather than popping.
    double a = std::sin(t * kPi) * 0.55;
    cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
    cairo_set_source(cr, band);
    // Slanted like a glint on glass.
    cairo_matrix_t slant;
    // A shear x' = x - 0.5y. The translations around it put the pivot at (centre, 0), so the band
    // leans without drifting sideways.
    cairo_matrix_init(&slant, 1, 0, -0.5, 1, 0, 0);
    cairo_translate(cr, centre, 0);
    cairo_transform(cr, &slant);
    cairo_translate(cr, -centre, 0);
    // The paint covers the whole surface, but the clip set above limits it to the shape.
    cairo_paint(cr);
    cairo_restore(cr);
}

// One frame of a plate button: `phase` runs 0..1 over the hover loop (unused by other looks).
void DrawPlate(cairo_t* cr, const Plate& plate, Look look, double phase) {
    // When pushed, the face sinks by 70% of the lip (4.9 px). The side edge is placed at y + lip -
    // press, which always equals kMargin + 7, so the edge stays put and only 2.1 px of it shows
    // under a pushed face.
    const double lip = 7;
    const double x = kMargin, w = plate.width;
    const double press = look == Look::Pushed ? lip * 0.7 : 0;
    const double y = kMargin + press, h = plate.height - lip;
    // The corner radius is capped at 26. A 92-high plate has an 85-high face, and 0.42 × 85 = 35.7
    // is capped to 26. A 52-high plate has a 45-high face and gets 18.9.
    const double r = std::min(h * 0.42, 26.0);
    Tones body = plate.body;
    if (look == Look::Hover) body = Lighter(body, 0.18);
    if (look == Look::Pushed) body = Darker(body, 0.25);
    if (look == Look::Disabled) body = tones::ash;
    PathFn top = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    PathFn side = [=](cairo_t* c) { RoundedRectPath(c, x, y + lip - press, w, h, r); };

    // The halo alpha swings 0.5 ± 0.2 once per loop.
    if (look == Look::Hover)
        Halo(cr, top, 12, palette::glowWarm, 0.5 + 0.2 * std::sin(phase * 2 * kPi), true);
    // A pushed plate casts no shadow, so it reads as pressed flat onto the surface.
    if (look != Look::Pushed) DropShadow(cr, side, 0, 4, 4, WithAlpha(palette::outline, 0.25));
    // The plate's edge below, then its face.
    cairo_new_path(cr);
    side(cr);
    // The edge is the body shade mixed 35% toward the outline, darker than any tone on the face.
    SetColour(cr, Mix(body.shade, palette::outline, 0.35));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 3);
    cairo_new_path(cr);
    top(cr);
    FillTwoTone(cr, body, kPi / 2, 0.3);
    StrokeOutline(cr, 3);
    // An inner rim of light, brighter along the top.
    cairo_new_path(cr);
    // The rim is inset 4 px, and its radius shrinks to match but never goes below 2.
    RoundedRectPath(cr, x + 4, y + 4, w - 8, h - 8, std::max(2.0, r - 4));
    SetColour(cr, WithAlpha(palette::white, look == Look::Disabled ? 0.3 : 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Gloss(cr, top, x + w * 0.3, y + h * 0.18, w * 0.32, h * 0.18, look == Look::Pushed ? 0.15 : 0.35);
    if (look == Look::Pushed) {
        // Pressed in: a shade along the top inside edge.
        cairo_save(cr);
        cairo_new_path(cr);
        top(cr);
        cairo_clip(cr);
        // The gradient runs over the top 14 px of the face, from 0.35 alpha to nothing. It is
        // painted through a clip of the face, so none of it spills onto the edge.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 14);
        cairo_pattern_add_color_stop_rgba(p, 0, palette::outline.r, palette::outline.g, palette::outline.b,
                                          0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, palette::outline.r, palette::outline.g, palette::outline.b,
                                          0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    // Icon and label, side by side and centred together.
    const bool dim = look == Look::Disabled;
    LetterStyle label;
    label.size = plate.textSize;
    label.fill = dim ? tones::ashText : tones::paper;
    label.outline = std::max(2.0, plate.textSize * 0.075);
    label.outlineColour = dim ? tones::ashInk : palette::outline;
    label.shadow = dim ? 0 : plate.textSize * 0.07;
    // The gap is 30% of the icon size. The label gets the plate width minus 36 px of padding,
    // minus the icon and the gap.
    const double gap = plate.icon ? plate.iconSize * 0.3 : 0;
    label.maxWidth = w - 36 - (plate.icon ? plate.iconSize + gap : 0);
    // The label is measured with the same style that draws it, so the pair is centred on the width
    // that is actually drawn.
    double textW = LetteringWidth(cr, plate.text, label);
    double total = textW + (plate.icon ? plate.iconSize + gap : 0);
    // For example, on the Start plate (w 340, icon 52, gap 15.6) with a label T wide, total = T +
    // 67.6 and left = 16 + (272.4 - T) / 2.
    double left = x + (w - total) / 2;
    double cy = y + h / 2;
    if (plate.icon) plate.icon(cr, left + plate.iconSize / 2, cy, plate.iconSize, dim);
    // Anchoring the label's left edge at left + total - textW puts it exactly after the icon and
    // the gap.
    Lettering(cr, plate.text, left + total - textW, cy, label, Anchor::Left);
    if (look == Look::Hover) {
        // Over 16 frames, t is 0, 0.125, 0.25 and so on. Frame 0 and frames 8 to 15 fall outside
        // the open range, so the band shows on frames 1 to 7.
        Shimmer(cr, top, x, w, phase * 2);  // the sweep fills the first half of the loop
        // The sparkle's size follows only the positive half of the sine. It grows and shrinks
        // during the same first half as the shimmer, so the second half of the loop has only the
        // halo's dimmer swing.
        Sparkle(cr, x + w - 16, y + 8, 10 * std::max(0.0, std::sin(phase * 2 * kPi)), palette::glowWarm, 0.9);
    }
}

// Saves one look as an animation: the hover look loops a shimmer, the others hold one frame.
void SaveLook(PictureLog& log, const std::string& name, int width, int height, int frames, int hold,
              const std::function<void(cairo_t*, double)>& draw) {
    // Long loops wrap onto rows of four, so the sheet stays near square.
    const int columns = std::min(frames, 4);
    // Rows are rounded up, and each cell adds kMargin on every side for glow and shadow.
    GridLayout grid{frames, columns, (frames + columns - 1) / columns, width + 2 * kMargin,
                    height + 2 * kMargin};
    Canvas canvas = MakeGridCanvas(grid);
    // The phase is i / frames, so it runs 0, 1/16 … 15/16 and never reaches 1. The loop's last
    // cell does not repeat its first at the seam.
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) { draw(cr, static_cast<double>(i) / frames); });
    // Every look is saved as a looping animation, including single-frame ones held for 60.
    SaveAnimation(log, name, canvas, grid, AnimationTiming{hold, kEndLoop});
}

void SavePlateButton(PictureLog& log, const std::string& name, const Plate& plate) {
    // The returned drawers hold `plate` by reference. They are only used by the SaveLook calls
    // below, while `plate` is still alive.
    auto look = [&](Look l) {
        return [&plate, l](cairo_t* cr, double phase) { DrawPlate(cr, plate, l, phase); };
    };
    SaveLook(log, name + "_main", plate.width, plate.height, 1, 60, look(Look::Main));
    SaveLook(log, name + "_hover", plate.width, plate.height, kHoverFrames, kHoverHold, look(Look::Hover));
    SaveLook(log, name + "_push", plate.width, plate.height, 1, 60, look(Look::Pushed));
    SaveLook(log, name + "_unable", plate.width, plate.height, 1, 60, look(Look::Disabled));
}

// ---- the start button of the stage select: a big round pot lid that breathes -----------

void DrawStartLid(cairo_t* cr, int width, int height, Look look, double phase, bool idle) {
    // A pushed lid drops 4 px. The start button's lid is 250 wide and 88 tall (96 / 2 - 4 = 44
    // radius).
    const double cx = kMargin + width / 2.0, cy = kMargin + height / 2.0 + (look == Look::Pushed ? 4 : 0);
    const double rx = width / 2.0, ry = height / 2.0 - 4;
    Tones body = tones::tomato;
    if (look == Look::Hover) body = Lighter(body, 0.15);
    if (look == Look::Pushed) body = Darker(body, 0.25);
    if (look == Look::Disabled) body = tones::ash;
    PathFn lid = [=](cairo_t* c) { EllipsePath(c, cx, cy, rx, ry); };
    // The breath runs 0..1 only when idle, and only the main look is saved with idle set. The
    // resting button's halo grows from 6 to 12 px and its alpha from 0.25 to 0.6 over its 16
    // frames.
    double breath = idle ? 0.5 + 0.5 * std::sin(phase * 2 * kPi) : 0;
    if (look == Look::Main) Halo(cr, lid, 6 + 6 * breath, palette::glowWarm, 0.25 + 0.35 * breath, true);
    if (look == Look::Hover) Halo(cr, lid, 14, palette::glowWarm, 0.7, true);
    if (look != Look::Pushed)
        DropShadow(
            cr, [=](cairo_t* c) { EllipsePath(c, cx, cy + 5, rx, ry); }, 0, 0, 4,
            WithAlpha(palette::outline, 0.35));
    OutlinedShape(cr, lid, body, 3, kPi / 2);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx - 9, ry - 8);
    SetColour(cr, WithAlpha(palette::white, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Gloss(cr, lid, cx - rx * 0.3, cy - ry * 0.5, rx * 0.4, ry * 0.22, 0.5);
    LetterStyle label;
    label.size = 42;
    label.fill = look == Look::Disabled ? tones::ash : tones::butter;
    label.outline = 3;
    label.shadow = 3;
    label.maxWidth = width - 60;
    Lettering(cr, "Let's go!", cx, cy + 1, label);
    if (look == Look::Hover) {
        // The shimmer sweeps the lid's full width, from cx - rx to cx + rx.
        Shimmer(cr, lid, cx - rx, rx * 2, phase * 2);
        Sparkle(cr, cx + rx * 0.7, cy - ry * 0.7, 12 * std::max(0.0, std::sin(phase * 2 * kPi)),
                palette::glowWarm, 1);
    }
}

void SaveStartButton(PictureLog& log) {
    const int w = 250, h = 96;
    auto look = [&](Look l, bool idle) {
        return [=](cairo_t* cr, double phase) { DrawStartLid(cr, w, h, l, phase, idle); };
    };
    SaveLook(log, "btn_startMainGame_main", w, h, 16, 4, look(Look::Main, true));
    SaveLook(log, "btn_startMainGame_hover", w, h, kHoverFrames, kHoverHold, look(Look::Hover, false));
    SaveLook(log, "btn_startMainGame_push", w, h, 1, 60, look(Look::Pushed, false));
    SaveLook(log, "btn_startMainGame_unable", w, h, 1, 60, look(Look::Disabled, false));
}

// ---- arrows --------------------------------------------------------------------------

// A round butter button with a chunky arrow; `direction` +1 points right, -1 left. While hovered
// the arrow nudges toward where it leads.
void DrawArrowButton(cairo_t* cr, int width, int height, int direction, Look look, double phase) {
    // A pushed arrow button drops 3 px.
    const double cx = kMargin + width / 2.0, cy = kMargin + height / 2.0 + (look == Look::Pushed ? 3 : 0);
    const double rx = width / 2.0 - 2, ry = height / 2.0 - 4;
    Tones body = tones::butter;
    if (look == Look::Hover) body = Lighter(body, 0.25);
    if (look == Look::Pushed) body = Darker(body, 0.2);
    if (look == Look::Disabled) body = tones::ash;
    PathFn disc = [=](cairo_t* c) { EllipsePath(c, cx, cy, rx, ry); };
    if (look == Look::Hover) Halo(cr, disc, 10, palette::glowWarm, 0.7, true);
    if (look != Look::Pushed)
        DropShadow(
            cr, [=](cairo_t* c) { EllipsePath(c, cx, cy + 4, rx, ry); }, 0, 0, 3,
            WithAlpha(palette::outline, look == Look::Disabled ? 0.15 : 0.3));
    OutlinedShape(cr, disc, body, 3, kPi / 2);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx - 6, ry - 6);
    SetColour(cr, WithAlpha(palette::white, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Gloss(cr, disc, cx - rx * 0.25, cy - ry * 0.5, rx * 0.45, ry * 0.22, 0.55);
    // The nudge swings ±3 px over the hover loop on top of a 2 px base offset. Multiplied by
    // `direction`, the arrow moves 5 px forward at a quarter of the loop and 1 px backward at
    // three quarters.
    double nudge = look == Look::Hover ? 3 * std::sin(phase * 2 * kPi) : 0;
    // For the 72 × 96 stage arrows, rx 34 and ry 44 give a size of 42.5. For the 54 × 54
    // difficulty arrows, rx 25 and ry 23 give 28.75.
    double size = std::min(rx, ry) * 1.25;
    PathFn arrow = [=](cairo_t* c) {
        ArrowPath(c, cx + direction * (2 + nudge), cy, size, size * 0.95, direction > 0 ? 0 : kPi);
    };
    Tones ink = look == Look::Disabled ? tones::ashText : tones::tomato;
    cairo_new_path(cr);
    arrow(cr);
    SetColour(cr, look == Look::Disabled ? tones::ashInk : palette::outline);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is stroked before the fill. The fill then covers the inner half of the 5 px
    // line, leaving a 2.5 px border outside the arrow.
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, ink, kPi / 2);
    // The path is cleared so the gloss starts from an empty path.
    cairo_new_path(cr);
    // The gloss is shifted against the pointing direction, toward the arrow's tail.
    Gloss(cr, arrow, cx - direction * size * 0.1, cy - size * 0.2, size * 0.3, size * 0.1, 0.6);
}

void SaveArrow(PictureLog& log, const std::string& name, int w, int h, int direction) {
    auto look = [=](Look l) {
        return [=](cairo_t* cr, double phase) { DrawArrowButton(cr, w, h, direction, l, phase); };
    };
    SaveLook(log, name + "_main", w, h, 1, 60, look(Look::Main));
    SaveLook(log, name + "_hover", w, h, kHoverFrames, kHoverHold, look(Look::Hover));
    SaveLook(log, name + "_push", w, h, 1, 60, look(Look::Pushed));
    SaveLook(log, name + "_unable", w, h, 1, 60, look(Look::Disabled));
}

// ---- the play-mode switch ------------------------------------------------------------

// Two halves in one pill: "Together" (both heroes' heart) on the left, "Alone" (viruz) on the
// right; the chosen half is lit, herb green or night blue, the other waits in cream. Off is
// together, on is alone. Disabled is how it shows while playing alone is still locked: together
// stays lit, as that is what will be played, and the alone half is greyed with a padlock.
constexpr double kSwitchSplit = 0.57;  // the together half's share of the width

void Padlock(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    // The shackle is stroked twice along the same arc, thick in dark ink and then thin in steel,
    // so the metal gets an outline.
    cairo_arc(cr, cx, cy - 7, 6.5, kPi, 2 * kPi);
    StrokeOutline(cr, 4.5, tones::ashInk);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 7, 6.5, kPi, 2 * kPi);
    StrokeOutline(cr, 2, palette::steel);
    // The body starts at cy - 7, where the shackle's arc ends, so it hides the shackle's feet.
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - 9.5, cy - 7, 19, 15, 3); }, tones::butter, 2, kPi / 2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 2.2, 0, 2 * kPi);
    SetColour(cr, palette::outline);
    cairo_fill(cr);
}

void DrawModeSwitch(cairo_t* cr, int width, int height, bool on, bool disabled) {
    const double x = kMargin, y = kMargin, w = width, h = height;
    // For the 250-wide switch, split = 16 + 142.5 = 158.5.
    const double split = x + w * kSwitchSplit;
    PathFn pill = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, h / 2); };
    DropShadow(cr, pill, 0, 4, 3, WithAlpha(palette::outline, 0.3));
    OutlinedShape(cr, pill, tones::cream, 3, kPi / 2);
    // The groove both halves sit in.
    cairo_new_path(cr);
    RoundedRectPath(cr, x + 5, y + 5, w - 10, h - 10, (h - 10) / 2);
    SetColour(cr, WithAlpha(palette::creamShade, 0.7));
    cairo_fill(cr);
    // The lit half.
    const bool alone = on && !disabled;
    // The lit pill overlaps the split by 1 px. Worked for 250 × 58: together gives litX 21 and
    // litW 138.5, and alone gives litX 157.5 and litW 103.5.
    const double litX = alone ? split - 1 : x + 5,
                 litW = alone ? x + w - 5 - (split - 1) : split + 1 - (x + 5);
    PathFn lit = [=](cairo_t* c) { RoundedRectPath(c, litX, y + 5, litW, h - 10, (h - 10) / 2); };
    DropShadow(cr, lit, 0, 2, 2, WithAlpha(palette::outline, 0.3));
    OutlinedShape(cr, lit, alone ? tones::night : tones::herb, 2.5, kPi / 2);
    Gloss(cr, lit, litX + litW * 0.4, y + 14, litW * 0.35, 5, 0.45);
    // Each half's mark and word.
    const double iconR = (h - 10) / 2 - 5;
    const double leftIconX = x + 5 + iconR + 6, rightIconX = split + iconR + 5;
    DrawHeart(cr, leftIconX, y + h / 2 + 1, iconR * 1.5, alone ? tones::ash : tones::tomato);
    LetterStyle label;
    label.size = 21;
    label.outline = 2.5;
    label.shadow = 0;
    // `label` is captured by reference, and each call rewrites fill, outline colour, shadow and
    // width before drawing. The order of calls therefore does not leak style from one word to the
    // next.
    auto word = [&](const char* text, double left, double right, bool chosen, bool locked) {
        label.fill = chosen ? tones::paper : locked ? tones::ashText : tones::cream;
        label.outlineColour = chosen ? palette::outline : locked ? tones::ashInk : palette::outlineSoft;
        label.shadow = chosen ? 2 : 0;
        label.maxWidth = right - left;
        Lettering(cr, text, (left + right) / 2, y + h / 2, label);
    };
    // On the 250-wide switch, "Together" is centred between 67 and 152.5.
    word("Together", leftIconX + iconR + 2, split - 6, !alone, false);
    // Locked switches show the padlock in place of viruz.
    if (disabled) {
        Padlock(cr, rightIconX, y + h / 2 + 3);
    } else {
        hero::ViruzPose viruz;
        viruz.beat = 0.25;
        viruz.trail = 0;
        viruz.cheer = alone;
        viruz.glow = alone ? 1 : 0;
        // Lowered a little: its wings rise above the body.
        hero::DrawViruzAt(cr, rightIconX, y + h / 2 + iconR * 0.2, iconR * 1.6, viruz);
    }
    // On the 250-wide switch, "Alone" is centred between 203.5 and 254.
    word("Alone", rightIconX + iconR + 2, x + w - 12, alone, disabled);
}

void SaveModeSwitch(PictureLog& log) {
    const int w = 250, h = 58;
    // The switch has three sheets and none of them is animated. There is no hover or pushed look.
    SaveLook(log, "tgl_switchCombiOrAlone_main", w, h, 1, 60,
             [=](cairo_t* cr, double) { DrawModeSwitch(cr, w, h, false, false); });
    SaveLook(log, "tgl_switchCombiOrAlone_on", w, h, 1, 60,
             [=](cairo_t* cr, double) { DrawModeSwitch(cr, w, h, true, false); });
    SaveLook(log, "tgl_switchCombiOrAlone_unable", w, h, 1, 60,
             [=](cairo_t* cr, double) { DrawModeSwitch(cr, w, h, false, true); });
}

// ---- the volume slider ---------------------------------------------------------------

// The band is a framed row: a label spot at the left (the game writes the label over it), a
// groove in the middle exactly as long as the knob's travel, and a window at the right for
// the number. Its geometry follows the pause menu's layout, from the band's centre: knob travel
// -120..+120, label from -210, number ending at +200.
constexpr int kBandW = 456, kBandH = 72;
// The centre is 228. Each layout position below has 740 subtracted from it, putting it relative to
// that centre.
constexpr double kBandCentreX = kBandW / 2.0;
// 620 - 740 = -120 is the left end of the knob's travel, so 228 - 120 = 108. The right end is 228
// + 120 = 348, which gives 240 px of travel.
constexpr double kGrooveLeft = 620 - 740 + kBandCentreX;   // 108
constexpr double kGrooveRight = 860 - 740 + kBandCentreX;  // 348

void DrawSliderBand(cairo_t* cr, bool disabled) {
    // The panel is inset 2 px on every side of the band's 456 × 72.
    const double x = 2, y = 2, w = kBandW - 4, h = kBandH - 4;
    Panel(cr, x, y, w, h, 18, disabled ? tones::ash : tones::cream, 3);
    // The groove: a ramp from quiet to loud.
    const double gy = kBandH / 2.0;
    PathFn groove = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        // The top edge ramps from gy+3 at the left to gy-11 at the right, while the bottom stays
        // at gy+11. The groove is thin at the quiet end and full height at the loud end, and it
        // reaches 6 px past both ends of the travel.
        cairo_move_to(c, kGrooveLeft - 6, gy + 3);
        cairo_line_to(c, kGrooveRight + 6, gy - 11);
        cairo_arc(c, kGrooveRight + 6, gy, 11, -kPi / 2, kPi / 2);
        cairo_line_to(c, kGrooveLeft - 6, gy + 11);
        // The small radius-4 cap, centred at gy+7, joins the bottom (gy+11) back to the thin top
        // (gy+3).
        cairo_arc(c, kGrooveLeft - 6, gy + 7, 4, kPi / 2, 3 * kPi / 2);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    groove(cr);
    // The gradient spans only the travel, 108..348. The 6 px caps take the end colours, and the
    // middle tone sits at 55%.
    cairo_pattern_t* fill = cairo_pattern_create_linear(kGrooveLeft, 0, kGrooveRight, 0);
    const Colour quiet = disabled ? tones::ash.light : palette::herbLight;
    const Colour middle = disabled ? tones::ash.base : palette::butter;
    const Colour loud = disabled ? tones::ash.shade : palette::tomato;
    cairo_pattern_add_color_stop_rgb(fill, 0, quiet.r, quiet.g, quiet.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.55, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, loud.r, loud.g, loud.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    StrokeOutline(cr, 2.5);
    // Inner shadow along the top of the groove.
    cairo_save(cr);
    cairo_new_path(cr);
    groove(cr);
    // The clip is set before the translate, so it stays on the groove where it is drawn.
    cairo_clip(cr);
    cairo_new_path(cr);
    // A band-sized rectangle with the groove cut out by the even-odd rule, shifted down 4 px.
    // Inside the clip, only a 4 px strip along the groove's upper edge is covered, which darkens
    // it.
    cairo_translate(cr, 0, 4);
    cairo_rectangle(cr, 0, 0, kBandW, kBandH);
    groove(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, WithAlpha(palette::outline, 0.25));
    cairo_fill(cr);
    // The restore also puts back the fill rule and the translation, so later fills use the
    // defaults again.
    cairo_restore(cr);
    // Tick marks every quarter.
    cairo_new_path(cr);
    for (int i = 0; i <= 4; ++i) {
        // Five ticks at 108, 168, 228, 288 and 348, each running from y 58 to 63.
        double tx = kGrooveLeft + (kGrooveRight - kGrooveLeft) * i / 4;
        cairo_move_to(cr, tx, kBandH - 14);
        cairo_line_to(cr, tx, kBandH - 9);
    }
    StrokeOutline(cr, 2, WithAlpha(palette::outlineSoft, 0.7));
    // The number's window.
    const double wx = 876 - 740 + kBandCentreX - 4, ww = 76;
    cairo_new_path(cr);
    RoundedRectPath(cr, wx, gy - 21, ww, 42, 10);
    SetColour(cr, disabled ? tones::ash.shade : Mix(palette::woodShade, palette::outline, 0.5));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2.5);
    cairo_new_path(cr);
    RoundedRectPath(cr, wx + 3, gy - 18, ww - 6, 36, 8);
    SetColour(cr, WithAlpha(palette::white, 0.15));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The knob: a little round jam-jar lid with a grip, hovered it glows, held it squashes.
void DrawSliderKnob(cairo_t* cr, int width, int height, Look look) {
    const double cx = kMargin + width / 2.0, cy = kMargin + height / 2.0;
    Tones body = tones::tomato;
    if (look == Look::Hover) body = Lighter(body, 0.2);
    if (look == Look::Disabled) body = tones::ash;
    // Holding the knob makes it 10% wider and 10% shorter. The 30 × 44 knob becomes 33 × 39.6.
    const double squash = look == Look::Pushed ? 0.9 : 1.0;
    const double rx = width / 2.0 * (2 - squash), ry = height / 2.0 * squash;
    // The corner radius is 80% of the half-width, so the knob is nearly a capsule.
    PathFn knob = [=](cairo_t* c) { RoundedRectPath(c, cx - rx, cy - ry, rx * 2, ry * 2, rx * 0.8); };
    // The knob glows while pushed as well as hovered, since it is being dragged.
    if (look == Look::Hover || look == Look::Pushed) Halo(cr, knob, 10, palette::glowWarm, 0.8, true);
    // Unlike the plates, the knob keeps its shadow when pushed.
    DropShadow(cr, knob, 0, 3, 3, WithAlpha(palette::outline, 0.3));
    OutlinedShape(cr, knob, body, 3, kPi * 0.6);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 6, cy - ry * 0.45);
        cairo_line_to(cr, cx + i * 6, cy + ry * 0.45);
    }
    StrokeOutline(cr, 2.5, WithAlpha(look == Look::Disabled ? tones::ashInk : palette::tomatoShade, 0.9));
    Gloss(cr, knob, cx - rx * 0.35, cy - ry * 0.55, rx * 0.35, ry * 0.2, 0.8);
}

void SaveSlider(PictureLog& log) {
    for (bool disabled : {false, true}) {
        // The band is drawn without the kMargin border, on a canvas exactly its own size.
        Canvas canvas = MakeCanvas(kBandW, kBandH);
        DrawSliderBand(canvas.cr, disabled);
        GridLayout grid{1, 1, 1, kBandW, kBandH};
        SaveAnimation(log, disabled ? "slider_soundVol_band_unable" : "slider_soundVol_band", canvas, grid,
                      AnimationTiming{60, kEndLoop});
    }
    const int w = 30, h = 44;
    // Every knob look is a single frame. The knob's hover does not animate.
    auto look = [=](Look l) { return [=](cairo_t* cr, double) { DrawSliderKnob(cr, w, h, l); }; };
    SaveLook(log, "slider_soundVol_knob", w, h, 1, 60, look(Look::Main));
    SaveLook(log, "slider_soundVol_knob_hover", w, h, 1, 60, look(Look::Hover));
    SaveLook(log, "slider_soundVol_knob_push", w, h, 1, 60, look(Look::Pushed));
    SaveLook(log, "slider_soundVol_knob_unable", w, h, 1, 60, look(Look::Disabled));
}

}  // namespace

void MakeWidgetPictures(PictureLog& log) {
    // The title menu.
    SavePlateButton(log, "btn_titleMenu_gameStart", {340, 92, tones::tomato, "Start", 48, IconPlay, 52});
    SavePlateButton(log, "btn_titleMenu_tutorial", {280, 76, tones::herb, "Tutorial", 36, IconBook, 42});
    SavePlateButton(log, "btn_titleMenu_exit", {210, 62, tones::berry, "Exit", 30, IconDoor, 34});
    // The stage select.
    SaveArrow(log, "btn_stageArrowNext", 72, 96, 1);
    SaveArrow(log, "btn_stageArrowPrev", 72, 96, -1);
    SaveArrow(log, "btn_difficultyArrowNext", 54, 54, 1);
    SaveArrow(log, "btn_difficultyArrowPrev", 54, 54, -1);
    SaveModeSwitch(log);
    SaveStartButton(log);
    // The tutorial.
    SavePlateButton(log, "btn_backToTitle", {150, 52, tones::butter, "Title", 24, IconBack, 26});
    // The pause menu.
    SavePlateButton(log, "btn_escMenu_returnToGame",
                    {320, 60, tones::herb, "Back to the game", 26, IconPlay, 34});
    SavePlateButton(log, "btn_escMenu_goBackToStageSelect",
                    {320, 60, tones::butter, "Stage select", 26, IconMap, 34});
    SavePlateButton(log, "btn_escMenu_goBackToTitle",
                    {320, 60, tones::butter, "Back to title", 26, IconHome, 34});
    SavePlateButton(log, "btn_escMenu_gameShutDown",
                    {320, 60, tones::tomato, "Quit the game", 26, IconPower, 34});
    SaveSlider(log);
}
