// The bosses' animations: each boss stands where the stage places it and never turns, so every
// animation has one direction (its layout file says 0 directions). The extra animations the boss
// files name are played in place of the body's for one run and share its cell, so the figure
// never jumps when they swap: "queenJam_hurt" and "kettleTyrant_hurt" flinch with a flash,
// "queenJam_wobble" is her great jiggle, "kettleTyrant_summon" its whistle. The kettle's minions,
// "kettle_steamling", are little puffs of scalding steam that boil out of the spout: critters,
// so they turn eight ways like every other.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "facing_grid.h"
#include "pictures.h"
#include "tones.h"
#include "world/world.h"

namespace {

// Turned toward the heroes, who come from the left: the queen nearly at the viewer, the kettle
// far enough round that its spout shows in profile.
constexpr double kQueenFacing = kPi / 2 + 0.3;
constexpr double kKettleFacing = kPi - 0.4;

struct BossArt {
    const char* name;
    world::Thing thing;
    world::Act act;
    double facing;
    int frames;
    AnimationTiming timing;
};

const BossArt kBossArt[] = {
    {"queenJam", world::Thing::QueenJam, world::Act::Idle, kQueenFacing, 8, {5, kEndLoop}},
    {"queenJam_wobble", world::Thing::QueenJam, world::Act::Wobble, kQueenFacing, 12, {4, kEndStop}},
    {"queenJam_hurt", world::Thing::QueenJam, world::Act::Hurt, kQueenFacing, 4, {3, kEndStop}},
    {"kettleTyrant", world::Thing::KettleTyrant, world::Act::Idle, kKettleFacing, 8, {5, kEndLoop}},
    {"kettleTyrant_summon", world::Thing::KettleTyrant, world::Act::Summon, kKettleFacing, 12, {4, kEndStop}},
    {"kettleTyrant_hurt", world::Thing::KettleTyrant, world::Act::Hurt, kKettleFacing, 4, {3, kEndStop}},
    {"crackedKettle", world::Thing::CrackedKettle, world::Act::Idle, kKettleFacing, 6, {6, kEndLoop}},
};

// A struck boss goes white for a moment: the flash a player reads as a hit landing.
void Flash(cairo_t* cr, double strength) {
    if (strength <= 0) return;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 1, 1, 1, strength);
    cairo_paint(cr);
    cairo_restore(cr);
}

void MakeBoss(PictureLog& log, const BossArt& art) {
    const int cell = world::DrawingOf(art.thing).playSize;
    // Rows of at most six, so no sheet is wider than a small graphics card's largest picture.
    const int columns = std::min(art.frames, cell > 300 ? 6 : 8);
    GridLayout grid{art.frames, columns, (art.frames + columns - 1) / columns, cell, cell};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int frame) {
        world::Pose pose;
        pose.facing = art.facing;
        pose.phase = static_cast<double>(frame) / art.frames;
        pose.act = art.act;
        world::DrawAt(cr, art.thing, cell / 2.0, cell / 2.0, cell, pose);
        if (art.act == world::Act::Hurt) Flash(cr, 0.6 * std::pow(1 - pose.phase, 2));
    });
    SaveDirectionalAnimation(log, art.name, canvas, grid, art.timing, 0);
}

// ---- the steamling ---------------------------------------------------------------------------

// A puff of steam with an ember glowing in it: a little cloud whose bumps roll round it as it
// drifts, a cross face that looks the way it goes, and curls of steam trailing behind. It hurts,
// so it glows warm on the dark pantry floor.
void DrawSteamling(cairo_t* cr, double facing, double phase) {
    const double t = 2 * kPi * phase;
    const double cx = std::cos(facing), cy = std::sin(facing);
    const double bob = 1.8 * std::sin(t);
    // Its shadow stays on the ground while it bobs.
    cairo_new_path(cr);
    EllipsePath(cr, 0, 16, 12, 3.5);
    SetColour(cr, WithAlpha(palette::outline, 0.2));
    cairo_fill(cr);
    cairo_translate(cr, 0, bob - 2);
    Glow(cr, 0, 0, 24, palette::glowWarm, 0.6 + 0.15 * std::sin(t * 2));
    // Curls of steam trailing behind, shrinking and fading as they go.
    for (int k = 0; k < 3; ++k) {
        const double along = -12 - k * 4.5, wave = 3.2 * std::sin(t + k * 1.4);
        const double x = cx * along - cy * wave, y = cy * along * 0.75 + cx * wave - 3;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 4.4 - k * 1.2, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, 0.9 - k * 0.25));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        SetColour(cr, WithAlpha(palette::outlineSoft, 0.6 - k * 0.15));
        cairo_stroke(cr);
    }
    // The cloud: a round middle with six bumps that roll round it once a cycle.
    const PathFn cloud = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 0, 0, 9, 0, 2 * kPi);
        for (int k = 0; k < 6; ++k) {
            const double a = t / 6 + k * kPi / 3;
            const double r = 5.2 + 0.8 * std::sin(t);
            cairo_new_sub_path(c);
            cairo_arc(c, std::cos(a) * 8.5, std::sin(a) * 7.5, r, 0, 2 * kPi);
        }
    };
    const Tones steam{palette::white, palette::creamLight,
                      Mix(palette::creamShade, palette::tomatoLight, 0.3)};
    OutlinedShape(cr, cloud, steam, 1.8, facing + kPi / 2);
    // The ember inside shows through the steam, pulsing.
    cairo_save(cr);
    cairo_new_path(cr);
    cloud(cr);
    cairo_clip(cr);
    const double ember = 7.5 + 1.5 * std::sin(t * 2 + 1);
    cairo_pattern_t* g = cairo_pattern_create_radial(-cx * 2, 3, 0, -cx * 2, 3, ember * 1.8);
    cairo_pattern_add_color_stop_rgba(g, 0, palette::butter.r, palette::butter.g, palette::butter.b, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.5, palette::tomatoLight.r, palette::tomatoLight.g,
                                      palette::tomatoLight.b, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, palette::tomatoLight.r, palette::tomatoLight.g,
                                      palette::tomatoLight.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The face looks along the way it drifts: wide apart seen from the front, close together in
    // profile; seen from behind (drifting up the screen) only the scowl of its brows shows.
    const double fx = cx * 6, fy = cy * 3.5 - 2;
    const double apart = 1.8 + 2.4 * std::fabs(cy);
    if (cy > -0.6) {
        for (int side : {-1, 1}) {
            const double ex = fx + side * apart;
            cairo_new_path(cr);
            EllipsePath(cr, ex, fy, 1.7, 2.3);
            SetColour(cr, palette::outline);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, ex - side * 2.6, fy - 4.6);
            cairo_line_to(cr, ex + side * 1.4, fy - 2.8);
            StrokeOutline(cr, 1.5);
        }
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy + 5, 2.2, kPi * 1.15, kPi * 1.85);
        StrokeOutline(cr, 1.3);
    } else {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, fx + side * 5.5, fy - 3);
            cairo_line_to(cr, fx + side * 1.6, fy - 1);
            StrokeOutline(cr, 1.5);
        }
    }
}

void MakeSteamling(PictureLog& log) {
    GridLayout grid = FacingGrid(6, 56, 56);
    Canvas canvas = DrawFacingGrid(grid, DrawSteamling);
    SaveDirectionalAnimation(log, "kettle_steamling", canvas, grid, AnimationTiming{4, kEndLoop}, kFacings);
}

}  // namespace

void MakeBossPictures(PictureLog& log) {
    for (const BossArt& art : kBossArt) MakeBoss(log, art);
    MakeSteamling(log);
}

std::vector<std::string> BossAnimationNames() {
    std::vector<std::string> names;
    for (const BossArt& art : kBossArt) names.push_back(art.name);
    names.push_back("kettle_steamling");
    return names;
}
