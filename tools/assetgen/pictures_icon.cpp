// The window icon: a steaming bowl on a tomato badge, with the little steam-sprite rising out.
#include <cmath>

#include "pictures.h"

namespace {

constexpr int kSize = 128;

void BadgePath(cairo_t* cr) {
    RoundedRectPath(cr, 6, 6, kSize - 12, kSize - 12, 28);
}

void BowlPath(cairo_t* cr) {
    // The bowl's rim is the top of a flattened half-ellipse, with a foot below.
    cairo_move_to(cr, 22, 72);
    cairo_curve_to(cr, 24, 100, 44, 110, 64, 110);
    cairo_curve_to(cr, 84, 110, 104, 100, 106, 72);
    cairo_close_path(cr);
}

void SoupPath(cairo_t* cr) {
    EllipsePath(cr, 64, 72, 42, 9);
}

void SpoonPath(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 92, 56);
    cairo_rotate(cr, 0.55);
    RoundedRectPath(cr, -3.5, -30, 7, 40, 3.5);
    cairo_restore(cr);
}

void SpritePath(cairo_t* cr) {
    // A puff of steam: a round body under a crown of smaller puffs, like a little cloud.
    const double puffs[][3] = {{60, 46, 17}, {45, 40, 9}, {52, 30, 9},
                               {65, 27, 10}, {76, 36, 9}, {75, 49, 7}};
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
        cairo_close_path(cr);
    }
}

void SteamCurl(cairo_t* cr, double x, double y, double scale, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -6, -6, 6, -10, 0, -16);
    cairo_curve_to(cr, -6, -22, 4, -26, 1, -30);
    cairo_restore(cr);
    SetColour(cr, WithAlpha(palette::white, alpha));
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawFace(cairo_t* cr) {
    SetColour(cr, palette::outline);
    for (double x : {53.0, 67.0}) {
        cairo_new_path(cr);
        EllipsePath(cr, x, 45, 2.6, 3.6);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x + 0.9, 43.8, 1.0, 0, 2 * kPi);
        SetColour(cr, palette::white);
        cairo_fill(cr);
        SetColour(cr, palette::outline);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 60, 50, 4.2, 0.25 * kPi, 0.75 * kPi);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, 48, 51, 3.5, 2.2);
    EllipsePath(cr, 72, 51, 3.5, 2.2);
    SetColour(cr, WithAlpha(palette::tomatoLight, 0.7));
    cairo_fill(cr);
}

}  // namespace

void MakeIconPicture(PictureLog& log) {
    Canvas canvas = MakeCanvas(kSize, kSize);
    cairo_t* cr = canvas.cr;
    OutlinedShape(cr, BadgePath, {palette::tomatoLight, palette::tomato, palette::tomatoShade}, 5);
    cairo_new_path(cr);
    RoundedRectPath(cr, 12, 12, kSize - 24, kSize - 24, 22);
    SetColour(cr, WithAlpha(palette::white, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Glow(cr, 60, 44, 44, palette::glowWarm, 0.55);

    OutlinedShape(cr, SpoonPath, {palette::steelLight, palette::steel, palette::steelShade}, 3, 0);
    OutlinedShape(cr, BowlPath, {palette::creamLight, palette::cream, palette::creamDeep}, 4, 0.3);
    // A herb-green band round the bowl: a kitchen bowl, not a laboratory one.
    cairo_save(cr);
    cairo_new_path(cr);
    BowlPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 84, kSize, 7);
    SetColour(cr, palette::herb);
    cairo_fill(cr);
    cairo_restore(cr);
    OutlinedShape(cr, SoupPath, {palette::butterLight, palette::butter, palette::butterShade}, 3.5, -kPi / 2);
    Gloss(cr, BowlPath, 38, 86, 8, 10, 0.5);

    SteamCurl(cr, 40, 68, 0.9, 0.75);
    SteamCurl(cr, 84, 66, 0.8, 0.6);
    Halo(cr, SpritePath, 5, palette::glowWarm, 0.5, true);
    OutlinedShape(cr, SpritePath, {palette::white, palette::creamLight, palette::skyLight}, 3.5);
    Gloss(cr, SpritePath, 56, 28, 8, 4.5, 0.9);
    DrawFace(cr);
    Sparkle(cr, 98, 26, 10, palette::glowWarm, 1.0);
    Sparkle(cr, 26, 40, 6, palette::glowWarm, 0.8);
    SavePlain(log, "gameIcon", canvas);
}
