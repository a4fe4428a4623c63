// The bosses' animations: each boss stands where the stage places it and never turns, so every
// animation has one direction (its layout file says 0 directions). The extra animations the boss
// files name are played in place of the body's for one run and share its cell, so the figure
// never jumps when they swap: "queenJam_hurt" and "kettleTyrant_hurt" flinch with a flash,
// "queenJam_wobble" is her great jiggle, "kettleTyrant_summon" its whistle.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures.h"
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

}  // namespace

void MakeBossPictures(PictureLog& log) {
    for (const BossArt& art : kBossArt) MakeBoss(log, art);
}

std::vector<std::string> BossAnimationNames() {
    std::vector<std::string> names;
    for (const BossArt& art : kBossArt) names.push_back(art.name);
    return names;
}
