// The game's icon: tavin's head and shoulders, ladle raised, and viruz cheering beside him in a
// puff of steam, on a tomato badge with a warm glow.
#include "game_icon.h"

#include <algorithm>
#include <cmath>

#include "characters.h"
#include "draw_kit.h"

namespace {

// The icon is laid out on a 128-unit square and scaled to the size asked for.
constexpr double kUnits = 128;

void SteamPuff(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - r * 0.9, y + r * 0.35, r * 0.7, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r * 0.95, y + r * 0.3, r * 0.65, 0, 2 * kPi);
    SetColour(cr, WithAlpha(palette::white, 0.55));
    cairo_fill(cr);
}

void Badge(cairo_t* cr, double inset, double outline) {
    const double side = kUnits - 2 * inset;
    const double radius = side * 0.24;
    OutlinedShape(
        cr, [&](cairo_t* c) { RoundedRectPath(c, inset, inset, side, side, radius); },
        {palette::tomatoLight, palette::tomato, palette::tomatoShade}, outline);
    // A warm light behind the two, and a soft rim inside the outline.
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, inset, inset, side, side, radius);
    cairo_clip(cr);
    Glow(cr, 76, 44, 58, palette::glowWarm, 0.5);
    cairo_new_path(cr);
    RoundedRectPath(cr, inset + outline * 1.4, inset + outline * 1.4, side - outline * 2.8,
                    side - outline * 2.8, radius * 0.85);
    SetColour(cr, WithAlpha(palette::white, 0.3));
    cairo_set_line_width(cr, outline * 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawGameIcon(cairo_t* cr, int size) {
    // Small icons leave less margin and come closer, so the faces fill the square.
    const bool small = size <= 24;
    const double scale = size / kUnits;
    // An outline of at least about one pixel at every size.
    const double outline = std::max(4.0, 1.1 / scale);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    Badge(cr, small ? 2 / scale * 0.5 : 6, outline);

    cairo_save(cr);
    cairo_new_path(cr);
    const double inset = small ? 1 / scale : 6;
    RoundedRectPath(cr, inset, inset, kUnits - 2 * inset, kUnits - 2 * inset, (kUnits - 2 * inset) * 0.24);
    cairo_clip(cr);
    hero::TavinPose tavin;
    tavin.facing = hero::FacingFromFront(0.6);
    tavin.cheer = true;
    tavin.ladleRaise = small ? 0 : 0.35;
    tavin.ladle = !small;
    if (small) {
        hero::DrawTavinBust(cr, 48, 84, 74, tavin);
    } else {
        hero::DrawTavinBust(cr, 52, 86, 56, tavin);
    }
    cairo_restore(cr);

    hero::ViruzPose viruz;
    viruz.facing = hero::FacingFromFront(-0.7);
    viruz.beat = 0.3;
    viruz.cheer = true;
    viruz.trail = 0;
    if (small) {
        // A weaker halo at this size: a full one would blur the sprite into the badge.
        viruz.glow = 0.6;
        hero::DrawViruzAt(cr, 98, 36, 40, viruz);
    } else {
        SteamPuff(cr, 94, 66, 8);
        hero::DrawViruzAt(cr, 92, 46, 34, viruz);
        Sparkle(cr, 110, 24, 8, palette::glowWarm, 1.0);
        Sparkle(cr, 24, 30, 6, palette::glowWarm, 0.8);
    }
    cairo_restore(cr);
}
