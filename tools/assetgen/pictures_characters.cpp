// The heroes' pictures: tavin's eight-way walk and knocked-down figure, viruz's eight-way wing
// beat, and the large poses the story shows glide across the screen.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "characters.h"
#include "pictures.h"

namespace {

using hero::DrawTavin;
using hero::DrawViruz;
using hero::kTavinBottom;
using hero::kTavinTop;
using hero::TavinPose;
using hero::ViruzPose;

constexpr int kWalkFrames = 6;
constexpr int kDirections = 8;

// The game picks direction d for a facing of d eighths of a turn clockwise from right, and cuts
// the cells in reading order, so each row of the sheet is one direction.
double FacingOf(int direction) {
    return direction * kPi / 4;
}

// The animation layout the saver wrote, plus the section that splits its cells by direction.
void AddDirections(PictureLog& log, const std::string& name, int count) {
    std::filesystem::path file = log.dataDir / "graphic" / "animation" / (name + ".txt");
    std::FILE* out = std::fopen(file.c_str(), "ab");
    if (!out) {
        log.errors.push_back("cannot extend " + file.string());
        return;
    }
    std::fprintf(out, "Cells are split into direction groups, in rows: right, then clockwise.\r\n");
    std::fprintf(out, "#DIR_DATA\r\ndirections  = %d\r\nquadrants   = 0\r\n", count);
    if (std::fclose(out) != 0) log.errors.push_back("cannot write " + file.string());
}

// Places a figure in a cell: `scale` from figure units to pixels, the figure's middle at the
// cell's middle raised by `lift` pixels.
void Place(cairo_t* cr, int size, double scale, double lift) {
    cairo_translate(cr, size / 2.0, size / 2.0 - lift);
    cairo_scale(cr, scale, scale);
}

void MakeTavinWalk(PictureLog& log) {
    const int size = 64;
    GridLayout grid{kDirections * kWalkFrames, kWalkFrames, kDirections, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        TavinPose pose;
        pose.facing = FacingOf(i / kWalkFrames);
        pose.walk = static_cast<double>(i % kWalkFrames) / kWalkFrames;
        // The unit's place is its middle; the figure's middle sits a little above the feet.
        Place(cr, size, 0.47, (kTavinTop + kTavinBottom) / 2 * 0.47);
        DrawTavin(cr, pose);
    });
    SaveAnimation(log, "tavin", canvas, grid, AnimationTiming{5, kEndLoop});
    AddDirections(log, "tavin", kDirections);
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
    SaveAnimation(log, "tavin_dead", canvas, grid, AnimationTiming{6, kEndLoop});
    AddDirections(log, "tavin_dead", 0);
}

void MakeViruzFly(PictureLog& log) {
    const int size = 64;
    GridLayout grid{kDirections * kWalkFrames, kWalkFrames, kDirections, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        ViruzPose pose;
        pose.facing = FacingOf(i / kWalkFrames);
        pose.beat = static_cast<double>(i % kWalkFrames) / kWalkFrames;
        Place(cr, size, 0.86, 0);
        DrawViruz(cr, pose);
    });
    SaveAnimation(log, "viruz", canvas, grid, AnimationTiming{3, kEndLoop});
    AddDirections(log, "viruz", kDirections);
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
