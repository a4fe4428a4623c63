// The units' eight-way sprites: tavin knocked down where it fell, and the critters of Picnic
// Hill. Each row of a sheet is one direction (right first, then clockwise in eighths of a turn, as
// the game picks them from a heading) and each column one frame of the cycle.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "characters.h"
#include "pictures.h"

namespace {

constexpr int kDirections = 8;

double FacingOf(int direction) {
    return direction * kPi / 4;
}

// The layout the saver wrote, plus the section that splits the cells into direction groups.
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

// ---- tavin knocked down ---------------------------------------------------------------------

// Where the feet of the fallen figure point on the screen for a heading: toward the side it was
// going, tilted by how much it was going down or up the screen. A body lying straight up or down
// the screen reads as standing, so the tilt stops well short of that.
double FeetAngle(double facing) {
    const double c = std::cos(facing), s = std::sin(facing);
    const double tilt = s * 0.55;
    return c >= -1e-9 ? tilt : kPi - tilt;
}

// tavin flat on its back, feet toward the way it was going and head behind, with three stars
// circling over the head. `spin` 0..1 turns the stars a third of a turn (they look the same
// again after that, so the loop is seamless).
void DrawKnockedDown(cairo_t* cr, double facing, double spin) {
    const double scale = 0.43, across = 0.82;
    const double beta = FeetAngle(facing);
    const double c = std::cos(beta), s = std::sin(beta);
    // The figure's own y axis (head to feet) lies along beta; its x axis across the body, a little
    // flattened, so it lies on the grass face up.
    cairo_matrix_t lying;
    cairo_matrix_init(&lying, s * across * scale, -c * across * scale, c * scale, s * scale, 0, 0);
    const double mid = (hero::kTavinTop + hero::kTavinBottom) / 2;
    cairo_save(cr);
    cairo_rotate(cr, beta);
    cairo_new_path(cr);
    EllipsePath(cr, 1, 4, 27, 9);
    SetColour(cr, WithAlpha(palette::outline, 0.22));
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_transform(cr, &lying);
    cairo_translate(cr, 0, -mid);
    hero::TavinPose pose;
    pose.facing = kPi / 2;
    pose.dazed = true;
    pose.shadow = false;
    pose.stride = 0;
    hero::DrawTavin(cr, pose);
    cairo_restore(cr);

    // Stars circle over the head, which lies behind the body.
    const double headReach = (mid - (-30.0)) * scale;
    const double hx = -c * headReach, hy = -s * headReach;
    for (int k = 0; k < 3; ++k) {
        double a = 2 * kPi * (spin / 3 + k / 3.0);
        double x = hx + std::cos(a) * 9, y = hy - 13 + std::sin(a) * 3;
        OutlinedShape(
            cr, [&](cairo_t* c2) { StarPath(c2, x, y, 4.2, 1.9, 5, a); },
            {palette::butterLight, palette::butter, palette::butterShade}, 1.1);
    }
}

void MakeTavinKnockedDown(PictureLog& log) {
    const int size = 64, frames = 6;
    GridLayout grid{kDirections * frames, frames, kDirections, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        cairo_translate(cr, size / 2.0, size / 2.0 + 6);
        DrawKnockedDown(cr, FacingOf(i / frames), static_cast<double>(i % frames) / frames);
    });
    SaveAnimation(log, "tavin_knockedDown", canvas, grid, AnimationTiming{6, kEndLoop});
    AddDirections(log, "tavin_knockedDown", kDirections);
}

}  // namespace

void MakeUnitPictures(PictureLog& log) {
    MakeTavinKnockedDown(log);
}

std::vector<std::string> PlaySheetAnimations() {
    std::vector<std::string> names = {"tavin", "viruz", "tavin_knockedDown"};
    for (const std::string& name : EffectAnimationNames()) names.push_back(name);
    return names;
}
