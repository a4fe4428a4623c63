// The heroes' pictures: tavin's eight-way walk and knocked-down figure, viruz's eight-way wing
// beat, and the large poses the story shows glide across the screen.
#include <algorithm>
#include <cmath>

#include "characters.h"
#include "facing_grid.h"
#include "pictures.h"

namespace {

using hero::DrawTavin;
using hero::DrawViruz;
using hero::kTavinBottom;
using hero::kTavinTop;
using hero::TavinPose;
using hero::ViruzPose;

constexpr int kWalkFrames = 6;

// Places a figure around the cell's middle: `scale` from figure units to pixels, the figure's
// middle raised by `lift` pixels.
void Place(cairo_t* cr, double scale, double lift) {
    cairo_translate(cr, 0, -lift);
    cairo_scale(cr, scale, scale);
}

// Places a figure in a cell whose origin is its top-left corner.
void Place(cairo_t* cr, int size, double scale, double lift) {
    cairo_translate(cr, size / 2.0, size / 2.0);
    Place(cr, scale, lift);
}

void MakeTavinWalk(PictureLog& log) {
    const int size = 64;
    GridLayout grid = FacingGrid(kWalkFrames, size, size);
    Canvas canvas = DrawFacingGrid(grid, [](cairo_t* cr, double facing, double phase) {
        TavinPose pose;
        pose.facing = facing;
        pose.walk = phase;
        // The unit's place is its middle; the figure's middle sits a little above the feet.
        Place(cr, 0.47, (kTavinTop + kTavinBottom) / 2 * 0.47);
        DrawTavin(cr, pose);
    });
    SaveDirectionalAnimation(log, "tavin", canvas, grid, AnimationTiming{5, kEndLoop}, kFacings);
}

// Knocked flat on the back, with stars circling over the head.
void DrawKnockedDown(cairo_t* cr, int frame, int frames) {
    cairo_save(cr);
    // Lying along the cell: the head to the left, the figure's length centred.
    cairo_translate(cr, 12, 10);
    cairo_rotate(cr, -kPi / 2 + 0.12);
    TavinPose pose;
    pose.facing = kPi / 2;
    pose.dazed = true;
    pose.shadow = false;
    pose.stride = 0;
    DrawTavin(cr, pose);
    cairo_restore(cr);
    const double turn = 2 * kPi * frame / frames;
    for (int s = 0; s < 3; ++s) {
        double a = turn + s * 2 * kPi / 3;
        double x = -14 + std::cos(a) * 22, y = -26 + std::sin(a) * 7;
        OutlinedShape(
            cr, [&](cairo_t* c) { StarPath(c, x, y, 7, 3.2, 5, a); },
            {palette::butterLight, palette::butter, palette::butterShade}, 1.5);
    }
}

void MakeTavinDown(PictureLog& log) {
    const int size = 64, frames = 6;
    GridLayout grid{frames, frames, 1, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        Place(cr, size, 0.46, 0);
        cairo_new_path(cr);
        EllipsePath(cr, 0, 24, 60, 10);
        SetColour(cr, WithAlpha(palette::outline, 0.25));
        cairo_fill(cr);
        DrawKnockedDown(cr, i, frames);
    });
    SaveDirectionalAnimation(log, "tavin_dead", canvas, grid, AnimationTiming{6, kEndLoop}, 0);
}

void MakeViruzFly(PictureLog& log) {
    const int size = 64;
    GridLayout grid = FacingGrid(kWalkFrames, size, size);
    Canvas canvas = DrawFacingGrid(grid, [](cairo_t* cr, double facing, double phase) {
        ViruzPose pose;
        pose.facing = facing;
        pose.beat = phase;
        Place(cr, 0.86, 0);
        DrawViruz(cr, pose);
    });
    SaveDirectionalAnimation(log, "viruz", canvas, grid, AnimationTiming{3, kEndLoop}, kFacings);
}

// ---- the story's large poses ----------------------------------------------------------------

// The show plays a walk for a whole number of cycles (8 cells of 4 frames: 32 frames) between
// poses, so one walking line hands over to the next without a skip.
void MakeStoryTavinWalk(PictureLog& log, const std::string& name, double facing) {
    const int size = 200, frames = 8;
    GridLayout grid{frames, 4, 2, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        TavinPose pose;
        pose.facing = facing;
        pose.walk = static_cast<double>(i) / frames;
        pose.stride = 1.15;
        Place(cr, size, 1.5, (kTavinTop + kTavinBottom) / 2 * 1.5);
        DrawTavin(cr, pose);
    });
    SaveAnimation(log, name, canvas, grid, AnimationTiming{4, kEndLoop});
}

void MakeStoryTavinLook(PictureLog& log) {
    const int size = 200, frames = 8;
    GridLayout grid{frames, 4, 2, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        TavinPose pose;
        pose.facing = kPi / 2 - 0.35;
        pose.stride = 0;
        // Breathing: a slight rise and fall; a blink near the end of the loop.
        pose.hop = (1 + std::sin(2 * kPi * i / frames)) * 0.6;
        pose.blink = (i == 6) ? 1 : 0;
        Place(cr, size, 1.5, (kTavinTop + kTavinBottom) / 2 * 1.5);
        DrawTavin(cr, pose);
    });
    SaveAnimation(log, "story_tavinLook", canvas, grid, AnimationTiming{8, kEndLoop});
}

void MakeStoryTavinCheer(PictureLog& log) {
    const int size = 220, frames = 8;
    GridLayout grid{frames, 4, 2, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        double t = static_cast<double>(i) / frames;
        TavinPose pose;
        pose.facing = kPi / 2 - 0.2;
        pose.stride = 0;
        pose.ladleRaise = 1;
        pose.cheer = true;
        pose.hop = std::max(0.0, std::sin(2 * kPi * t)) * 14;
        Place(cr, size, 1.5, (kTavinTop + kTavinBottom) / 2 * 1.5 - 8);
        DrawTavin(cr, pose);
        // A glint on the raised ladle.
        double bx = 0, by = 0;
        hero::LadleBowl(pose, bx, by);
        double s = std::fabs(std::sin(2 * kPi * t + 0.6));
        Sparkle(cr, bx - 4, by - 4, 12 * s / 1.5, palette::glowWarm, 0.9);
    });
    SaveAnimation(log, "story_tavinCheer", canvas, grid, AnimationTiming{5, kEndLoop});
}

void MakeStoryViruz(PictureLog& log, const std::string& name, double facing) {
    const int size = 160, frames = 6;
    GridLayout grid{frames, frames, 1, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        ViruzPose pose;
        pose.facing = facing;
        pose.beat = static_cast<double>(i) / frames;
        pose.blink = 0;
        Place(cr, size, 2.4, 0);
        DrawViruz(cr, pose);
    });
    SaveAnimation(log, name, canvas, grid, AnimationTiming{3, kEndLoop});
}

}  // namespace

void MakeCharacterPictures(PictureLog& log) {
    MakeTavinWalk(log);
    MakeTavinDown(log);
    MakeViruzFly(log);
    MakeStoryTavinWalk(log, "story_tavinWalk", 0.15);
    MakeStoryTavinWalk(log, "story_tavinWalkLeft", kPi - 0.15);
    MakeStoryTavinLook(log);
    MakeStoryTavinCheer(log);
    MakeStoryViruz(log, "story_viruzFly", kPi / 2);
    MakeStoryViruz(log, "story_viruzFlyRight", 0.35);
}
