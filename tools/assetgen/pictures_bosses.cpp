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

// A puff of steam with an ember glowing in it: three billows rolling over each other, the
// front one carrying a cross face that looks the way it drifts, and a wisp trailing behind. It
// hurts, so it glows warm on the dark pantry floor.
void DrawSteamling(cairo_t* cr, double facing, double phase) {
    const double t = 2 * kPi * phase;
    const double cx = std::cos(facing), cy = std::sin(facing);
    const double bob = 1.6 * std::sin(t);
    cairo_translate(cr, 0, bob);
    // Its shadow stays on the ground while it bobs.
    cairo_new_path(cr);
    EllipsePath(cr, 0, 15 - bob, 11, 3.5);
    SetColour(cr, WithAlpha(palette::outline, 0.18));
    cairo_fill(cr);
    Glow(cr, 0, 0, 24, palette::glowWarm, 0.55 + 0.15 * std::sin(t * 2));
    // The wisp behind, curling as it goes.
    for (int k = 0; k < 3; ++k) {
        const double along = -11 - k * 5.5, wave = 3 * std::sin(t + k * 1.3);
        const double x = cx * along - cy * wave, y = cy * along * 0.7 + cx * wave - 2;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 4.2 - k * 1.1, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, 0.85 - k * 0.22));
        cairo_fill(cr);
    }
    const Tones steam{palette::white, palette::creamLight, Mix(palette::creamShade, palette::tomatoLight, 0.35)};
    const PathFn puff = [=](cairo_t* c) {
        for (int k = 0; k < 3; ++k) {
            const double a = t / 3 + k * 2 * kPi / 3;
            cairo_new_sub_path(c);
            cairo_arc(c, std::cos(a) * 4.5 - cx * 1.5, std::sin(a) * 3.5 - 1, 9.5 - k * 0.6, 0, 2 * kPi);
        }
    };
    OutlinedShape(cr, puff, steam, 1.8, facing + kPi);
    // The ember inside shows through the steam.
    Glow(cr, -cx * 2, 2, 9, palette::butter, 0.45 + 0.2 * std::sin(t * 2 + 1));
    // The face looks along the way it drifts; seen from behind (drifting up the screen) only the
    // brows show.
    const double fx = cx * 5.5, fy = cy * 3.5 - 1.5;
    if (cy > -0.6) {
        for (int side : {-1, 1}) {
            // Wide apart seen from the front, close together in profile.
            const double ex = fx + side * (1.8 + 2.2 * std::fabs(cy)), ey = fy;
            cairo_new_path(cr);
            EllipsePath(cr, ex, ey, 1.6, 2.1);
            SetColour(cr, palette::outline);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, ex - side * 2.4, ey - 4.2);
            cairo_line_to(cr, ex + side * 1.2, ey - 2.6);
            StrokeOutline(cr, 1.3);
        }
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy + 4.2, 1.8, kPi * 1.1, kPi * 1.9);
        StrokeOutline(cr, 1.1);
    } else {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, fx + side * 5, fy - 2);
            cairo_line_to(cr, fx + side * 1.5, fy - 0.5);
            StrokeOutline(cr, 1.3);
        }
    }
}

void MakeSteamling(PictureLog& log) {
    GridLayout grid = FacingGrid(6, 48, 48);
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
