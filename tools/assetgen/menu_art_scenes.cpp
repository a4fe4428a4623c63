// The two stages as little views: Picnic Hill by day and the Midnight Pantry by night, each
// with its critters, its boss and the two heroes, for the stage cards and the tutorial.
#include <cmath>

#include "characters.h"
#include "menu_art.h"
#include "world/world.h"

namespace {

using world::DrawFitted;
using world::Pose;
using world::Thing;

// A pose facing `facing`, at `phase` of its cycle.
Pose Facing(double facing, double phase = 0) {
    Pose pose;
    pose.facing = facing;
    pose.phase = phase;
    return pose;
}

// The pair, small, coming in from the left; viruz's wings at `beat` of their stroke.
void Heroes(cairo_t* cr, double walk, double beat) {
    hero::TavinPose tavin;
    tavin.facing = hero::FacingFromFront(0.8);
    tavin.walk = walk;
    hero::DrawTavinAt(cr, 46, 204, 58, tavin);
    hero::ViruzPose viruz;
    viruz.facing = hero::FacingFromFront(0.6);
    viruz.beat = beat;
    viruz.trail = 0;
    viruz.cheer = true;
    hero::DrawViruzAt(cr, 85, 150, 24, viruz);
}

void Fill(cairo_t* cr, double x0, double y0, double x1, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Hump(cairo_t* cr, double x0, double x1, double baseY, double peakY, double peakX, Colour top,
          Colour bottom, double line) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, baseY);
    cairo_curve_to(cr, x0 + (peakX - x0) * 0.4, baseY, peakX - (peakX - x0) * 0.45, peakY, peakX, peakY);
    cairo_curve_to(cr, peakX + (x1 - peakX) * 0.45, peakY, x1 - (x1 - peakX) * 0.4, baseY, x1, baseY);
    cairo_line_to(cr, x1, baseY + 400);
    cairo_line_to(cr, x0, baseY + 400);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, peakY, 0, baseY + 60);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeOutline(cr, line, WithAlpha(palette::outline, 0.5));
}

}  // namespace

// Drawn in a 360 x 208 frame, scaled to w x h.
void PicnicHillView(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 360, h / 208);
    Fill(cr, 0, 0, 360, 208, Mix(palette::sky, palette::skyLight, 0.45), palette::creamLight);
    Glow(cr, 300, 30, 120, palette::glowWarm, 0.5);
    DrawCloud(cr, 80, 38, 90, palette::white, palette::skyLight);
    DrawCloud(cr, 250, 56, 70, WithAlpha(palette::white, 0.9), palette::skyLight);
    Hump(cr, -20, 380, 120, 84, 110, Mix(palette::herbLight, palette::skyLight, 0.5),
         Mix(palette::herb, palette::skyLight, 0.45), 1);
    // The hill, its queen waiting on top.
    DrawFitted(cr, Thing::QueenJam, 244, 70, 58, Facing(kPi / 2 + 0.2));
    Hump(cr, 60, 420, 128, 92, 250, palette::herbLight, palette::herb, 1.5);
    Fill(cr, 0, 126, 360, 208, Mix(palette::herbLight, palette::butterLight, 0.25), palette::herb);
    // Hedges and baskets are the walls of this field.
    for (int i = 0; i < 4; ++i) DrawBush(cr, 18 + i * 34, 146, 44, tones::herb);
    DrawBush(cr, 330, 150, 56, tones::herb);
    DrawFitted(cr, Thing::PicnicBasket, 298, 154, 50, Facing(2.8));
    DrawBlanket(cr, 180, 196, 150, 42, tones::tomato);
    Pose food = Facing(kPi / 2);
    food.shadow = false;
    DrawFitted(cr, Thing::Cookie, 168, 178, 14, food);
    food.facing = 2.4;
    DrawFitted(cr, Thing::CakeSlice, 196, 172, 21, food);
    // The raiders.
    for (int i = 0; i < 4; ++i) {
        DrawFitted(cr, Thing::Ant, 214 + i * 20, 194 - (i % 2) * 3, 17, Facing(0.25, i * 0.3));
    }
    DrawFitted(cr, Thing::JellySlime, 120, 174, 27, Facing(0.4));
    Pose flying = Facing(kPi - 0.3, 0.3);
    flying.shadow = false;
    DrawFitted(cr, Thing::Bee, 150, 112, 22, flying);
    DrawFitted(cr, Thing::Beetle, 330, 190, 27, Facing(kPi - 0.3));
    // The heroes, small, coming in from the left.
    Heroes(cr, 0.1, 0.3);
    DrawFitted(cr, Thing::PepperPuff, 106, 158, 18, Facing(0.45));
    DrawFitted(cr, Thing::PepperPuff, 122, 166, 15, Facing(0.45, 0.5));
    cairo_restore(cr);
}

void MidnightPantryView(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 360, h / 208);
    // The back wall in night blue, with wainscot boards.
    Fill(cr, 0, 0, 360, 208, palette::night, palette::nightShade);
    cairo_new_path(cr);
    for (int i = 0; i < 13; ++i) {
        cairo_move_to(cr, i * 30, 0);
        cairo_line_to(cr, i * 30, 150);
    }
    StrokeOutline(cr, 1, WithAlpha(palette::nightShade, 0.7));
    // A window with the moon.
    cairo_new_path(cr);
    RoundedRectPath(cr, 236, 14, 96, 70, 8);
    SetColour(cr, Mix(palette::night, palette::nightShade, 0.5));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 4, palette::woodShade);
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, 238, 16, 92, 66, 7);
    cairo_clip(cr);
    Stars(cr, 238, 16, 92, 66, 18, 5);
    Glow(cr, 302, 40, 40, palette::glowWarm, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, 302, 40, 13, 0, 2 * kPi);
    SetColour(cr, palette::butterLight);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 284, 14);
    cairo_line_to(cr, 284, 84);
    cairo_move_to(cr, 236, 49);
    cairo_line_to(cr, 332, 49);
    StrokeOutline(cr, 3, palette::woodShade);
    // Shelves of jars: the walls of this field.
    for (int shelf = 0; shelf < 2; ++shelf) {
        double y = 60 + shelf * 52;
        OutlinedShape(
            cr, [=](cairo_t* c) { cairo_rectangle(c, -4, y, 220, 8); }, tones::wood, 1.5, kPi / 2);
        const Tones contents[] = {tones::berry, tones::butter, tones::tomato, tones::herb, tones::jam};
        for (int j = 0; j < 5; ++j) {
            double jx = 18 + j * 40 + shelf * 12;
            world::DrawJar(cr, jx, y, 24 + (j % 2) * 4, 34 + (j % 3) * 4, contents[(j + shelf) % 5]);
        }
    }
    // The floor, crates and a candle.
    Fill(cr, 0, 150, 360, 208, Mix(palette::woodShade, palette::nightShade, 0.45),
         Mix(palette::woodShade, palette::nightShade, 0.75));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 150);
    cairo_line_to(cr, 360, 150);
    StrokeOutline(cr, 2);
    DrawCrate(cr, 206, 170, 50, 40);
    DrawCrate(cr, 340, 176, 46, 44);
    DrawCandle(cr, 206, 130, 9, 22, true);
    // The boss waits by the window, boiling.
    DrawFitted(cr, Thing::KettleTyrant, 272, 136, 78, Facing(kPi / 2 + 0.45, 0.2));
    // Critters of the night.
    Pose moth = Facing(0.3);
    moth.shadow = false;
    DrawFitted(cr, Thing::Moth, 184, 96, 24, moth);
    moth.facing = kPi - 0.3;
    moth.phase = 0.5;
    DrawFitted(cr, Thing::Moth, 232, 112, 20, moth);
    DrawFitted(cr, Thing::Mouse, 150, 186, 36, Facing(kPi - 0.2));
    DrawFitted(cr, Thing::RollingPea, 118, 194, 13, Facing(kPi - 0.3));
    DrawFitted(cr, Thing::RollingPea, 100, 190, 11, Facing(kPi - 0.3, 0.4));
    DrawFitted(cr, Thing::CandleWisp, 156, 134, 36, Facing(kPi - 0.4));
    // The heroes carry their own light in the dark.
    Glow(cr, 56, 170, 70, palette::glowWarm, 0.45);
    Heroes(cr, 0.9, 0.7);
    cairo_restore(cr);
}
