// The window icon: a steaming bowl on a tomato badge, with viruz, the little steam-sprite,
// rising out of it.
#include <cmath>

#include "characters.h"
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
    hero::ViruzPose viruz;
    viruz.beat = 0.25;
    viruz.trail = 0;
    viruz.cheer = true;
    hero::DrawViruzAt(cr, 62, 47, 38, viruz);
    Sparkle(cr, 98, 26, 10, palette::glowWarm, 1.0);
    Sparkle(cr, 26, 40, 6, palette::glowWarm, 0.8);
    SavePlain(log, "gameIcon", canvas);
}
