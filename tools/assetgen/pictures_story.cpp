// The opening show's pictures besides the heroes: the feast and its empty blanket, the critters
// that carry it off, single foods that tumble through the air, a puff of steam, hearts and the
// captions that tell the story.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures.h"

namespace {

const Tones kCream{palette::creamLight, palette::cream, palette::creamShade};
const Tones kTomato{palette::tomatoLight, palette::tomato, palette::tomatoShade};
const Tones kButter{palette::butterLight, palette::butter, palette::butterShade};
const Tones kBerry{palette::berryLight, palette::berry, palette::berryShade};
const Tones kHerb{palette::herbLight, palette::herb, palette::herbShade};
const Tones kBiscuit{palette::butterLight, Mix(palette::butter, palette::woodLight, 0.55), palette::wood};
// The ants' glossy red-brown shell.
const Tones kAnt{Mix(palette::tomatoShade, palette::woodLight, 0.35),
                 Mix(palette::tomatoShade, palette::woodShade, 0.45),
                 Mix(palette::woodShade, palette::outline, 0.5)};

constexpr double kLight = 1.0;  // lit from the upper left

void Shape(cairo_t* cr, const PathFn& path, const Tones& tones, double outline = 2.2) {
    OutlinedShape(cr, path, tones, outline, kLight);
}

void Dot(cairo_t* cr, double x, double y, double r, Colour c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Big friendly eyes with a shine, shared by every critter.
void Eyes(cairo_t* cr, double x, double y, double spacing, double size) {
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        EllipsePath(cr, x + side * spacing, y, size * 0.75, size);
        SetColour(cr, palette::outline);
        cairo_fill(cr);
        Dot(cr, x + side * spacing + size * 0.25, y - size * 0.4, size * 0.3, palette::white);
    }
}

// ---- foods ----------------------------------------------------------------------------------

void Cookie(cairo_t* cr, double cx, double cy, double r) {
    PathFn disc = [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r * 0.92); };
    Shape(cr, disc, kBiscuit, std::max(1.2, r * 0.08));
    const double chips[][2] = {{-0.4, -0.3}, {0.3, -0.45}, {0.1, 0.1}, {-0.3, 0.4}, {0.5, 0.25}};
    for (const auto& c : chips) Dot(cr, cx + c[0] * r, cy + c[1] * r, r * 0.12, palette::woodShade);
    Gloss(cr, disc, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.2, 0.5);
}

void CakeSlice(cairo_t* cr, double cx, double cy, double s) {
    // A wedge seen from the front-side: sponge layers with cream between, a strawberry on top.
    PathFn side = [&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.5, cy - s * 0.05);
        cairo_line_to(c, cx + s * 0.45, cy - s * 0.2);
        cairo_line_to(c, cx + s * 0.45, cy + s * 0.35);
        cairo_line_to(c, cx - s * 0.5, cy + s * 0.45);
        cairo_close_path(c);
    };
    Shape(cr, side, kButter, s * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.48, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.43, cy + s * 0.08);
    StrokeOutline(cr, s * 0.07, palette::creamLight);
    PathFn top = [&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.5, cy - s * 0.05);
        cairo_line_to(c, cx + s * 0.1, cy - s * 0.42);
        cairo_line_to(c, cx + s * 0.45, cy - s * 0.2);
        cairo_close_path(c);
    };
    Shape(cr, top, {palette::white, palette::creamLight, palette::cream}, s * 0.04);
    Shape(
        cr, [&](cairo_t* c) { EllipsePath(c, cx + s * 0.05, cy - s * 0.36, s * 0.11, s * 0.13); }, kTomato,
        s * 0.03);
    Shape(
        cr, [&](cairo_t* c) { EllipsePath(c, cx + s * 0.05, cy - s * 0.48, s * 0.06, s * 0.03); }, kHerb,
        s * 0.02);
}

void Pie(cairo_t* cr, double cx, double cy, double w) {
    PathFn dish = [&](cairo_t* c) { EllipsePath(c, cx, cy + w * 0.08, w * 0.5, w * 0.2); };
    Shape(cr, dish, {palette::steelLight, palette::steel, palette::steelShade}, w * 0.025);
    PathFn crust = [&](cairo_t* c) { EllipsePath(c, cx, cy, w * 0.45, w * 0.18); };
    Shape(cr, crust, kBiscuit, w * 0.025);
    cairo_save(cr);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, w * 0.36, w * 0.13);
    cairo_clip(cr);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, w * 0.36, w * 0.13);
    SetColour(cr, palette::berry);
    cairo_fill(cr);
    // A lattice of crust over the berries.
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * w * 0.1 - w * 0.08, cy - w * 0.15);
        cairo_line_to(cr, cx + i * w * 0.1 + w * 0.08, cy + w * 0.15);
        cairo_move_to(cr, cx + i * w * 0.1 + w * 0.08, cy - w * 0.15);
        cairo_line_to(cr, cx + i * w * 0.1 - w * 0.08, cy + w * 0.15);
        StrokeOutline(cr, w * 0.035, palette::butterShade);
    }
    cairo_restore(cr);
    Gloss(cr, crust, cx - w * 0.2, cy - w * 0.08, w * 0.1, w * 0.04, 0.5);
}

void JamJar(cairo_t* cr, double cx, double by, double w, const Tones& jam) {
    double h = w * 1.15;
    PathFn glass = [&](cairo_t* c) { RoundedRectPath(c, cx - w / 2, by - h, w, h, w * 0.2); };
    Shape(cr, glass, jam, w * 0.05);
    Gloss(cr, glass, cx - w * 0.22, by - h * 0.6, w * 0.08, h * 0.25, 0.7);
    Shape(
        cr,
        [&](cairo_t* c) { RoundedRectPath(c, cx - w * 0.55, by - h - w * 0.2, w * 1.1, w * 0.28, w * 0.08); },
        kTomato, w * 0.05);
    Shape(
        cr,
        [&](cairo_t* c) { RoundedRectPath(c, cx - w * 0.32, by - h * 0.62, w * 0.64, h * 0.34, w * 0.06); },
        kCream, w * 0.03);
}

void Bread(cairo_t* cr, double cx, double cy, double w) {
    PathFn loaf = [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.5, cy + w * 0.15);
        cairo_curve_to(c, cx - w * 0.55, cy - w * 0.3, cx + w * 0.55, cy - w * 0.3, cx + w * 0.5,
                       cy + w * 0.15);
        cairo_close_path(c);
    };
    Shape(cr, loaf, kBiscuit, w * 0.035);
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * w * 0.22 - w * 0.06, cy - w * 0.12);
        cairo_line_to(cr, cx + i * w * 0.22 + w * 0.06, cy - w * 0.02);
        StrokeOutline(cr, w * 0.03, palette::woodShade);
    }
}

// A checked picnic blanket lying in perspective, the near edge at `by`.
void Blanket(cairo_t* cr, double cx, double by, double w, double depth) {
    auto corner = [&](double u, double v) {
        // u across (-0.5..0.5), v into the distance (0 near .. 1 far): the far edge is narrower.
        double width = w * (1 - 0.25 * v);
        return std::pair{cx + u * width, by - v * depth};
    };
    PathFn cloth = [&](cairo_t* c) {
        auto [x0, y0] = corner(-0.5, 0);
        auto [x1, y1] = corner(0.5, 0);
        auto [x2, y2] = corner(0.5, 1);
        auto [x3, y3] = corner(-0.5, 1);
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y1);
        cairo_line_to(c, x2, y2);
        cairo_line_to(c, x3, y3);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    cloth(cr);
    SetColour(cr, palette::creamLight);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cloth(cr);
    cairo_clip(cr);
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if ((i + j) % 2) continue;
            auto [ax, ay] = corner(-0.5 + static_cast<double>(i) / n, static_cast<double>(j) / n);
            auto [bx, by2] = corner(-0.5 + (i + 1.0) / n, static_cast<double>(j) / n);
            auto [qx, qy] = corner(-0.5 + (i + 1.0) / n, (j + 1.0) / n);
            auto [dx, dy] = corner(-0.5 + static_cast<double>(i) / n, (j + 1.0) / n);
            cairo_new_path(cr);
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, bx, by2);
            cairo_line_to(cr, qx, qy);
            cairo_line_to(cr, dx, dy);
            cairo_close_path(cr);
            SetColour(cr, WithAlpha(palette::tomato, 0.85));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cloth(cr);
    StrokeOutline(cr, 3, palette::outline);
}

// ---- critters ------------------------------------------------------------------------------

// An ant walking right on six legs (in two tripods), holding a cookie over its head.
void Ant(cairo_t* cr, double phase, double s) {
    const double swing = std::sin(2 * kPi * phase);
    const double bob = std::fabs(std::cos(2 * kPi * phase)) * -1.5 * s;
    cairo_new_path(cr);
    EllipsePath(cr, 0, 30 * s, 40 * s, 6 * s);
    SetColour(cr, WithAlpha(palette::outline, 0.25));
    cairo_fill(cr);
    // Legs: each pair sits under a body segment; alternate legs swing the other way.
    const double hips[] = {-16, 0, 14};
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            double dir = ((i + side) % 2 ? 1 : -1) * swing;
            double hx = hips[i] * s, hy = 12 * s + bob;
            double fx = hx + (dir * 7 + (i - 1) * 5) * s, fy = 29 * s - std::max(0.0, -dir) * 4 * s;
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy);
            cairo_curve_to(cr, hx + (fx - hx) * 0.3, hy + 10 * s, fx, fy - 8 * s, fx, fy);
            StrokeOutline(cr, (side ? 3.2 : 2.6) * s, side ? palette::outline : palette::outlineSoft);
        }
    }
    PathFn abdomen = [&](cairo_t* c) { EllipsePath(c, -24 * s, 6 * s + bob, 16 * s, 12 * s); };
    PathFn thorax = [&](cairo_t* c) { EllipsePath(c, -2 * s, 6 * s + bob, 9 * s, 7 * s); };
    PathFn head = [&](cairo_t* c) { EllipsePath(c, 16 * s, -2 * s + bob, 13 * s, 12 * s); };
    Shape(cr, abdomen, kAnt, 2.2 * s);
    Gloss(cr, abdomen, -28 * s, 0 + bob, 6 * s, 3 * s, 0.6);
    Shape(cr, thorax, kAnt, 2.2 * s);
    // Antennae.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 18 * s + side * 4 * s, -12 * s + bob);
        cairo_curve_to(cr, 20 * s + side * 6 * s, -22 * s + bob, 28 * s + side * 6 * s, -22 * s + bob,
                       30 * s + side * 5 * s, -18 * s + bob);
        StrokeOutline(cr, 2 * s);
        Dot(cr, 30 * s + side * 5 * s, -18 * s + bob, 2.4 * s, palette::outline);
    }
    Shape(cr, head, kAnt, 2.2 * s);
    Gloss(cr, head, 12 * s, -7 * s + bob, 4 * s, 2.5 * s, 0.6);
    Eyes(cr, 19 * s, -3 * s + bob, 4.2 * s, 3.6 * s);
    // The stolen cookie, held up high by the front legs.
    cairo_new_path(cr);
    cairo_move_to(cr, 10 * s, 6 * s + bob);
    cairo_line_to(cr, 4 * s, -22 * s + bob);
    StrokeOutline(cr, 2.8 * s);
    Cookie(cr, 0, -34 * s + bob, 17 * s);
}

// A jelly slime hopping right with a strawberry cake slice on its head.
void Slime(cairo_t* cr, double phase, double s) {
    // Squash on landing, stretch in the air.
    double air = std::max(0.0, std::sin(2 * kPi * phase));
    double squash = 1 + (1 - air) * 0.12 * std::cos(2 * kPi * phase) - air * 0.1;
    double lift = air * 16 * s;
    cairo_new_path(cr);
    EllipsePath(cr, 0, 30 * s, 34 * s * (1 - air * 0.3), 6 * s);
    SetColour(cr, WithAlpha(palette::outline, 0.25));
    cairo_fill(cr);
    double w = 30 * s * squash, h = 26 * s / squash;
    double base = 28 * s - lift;
    PathFn body = [&](cairo_t* c) {
        cairo_move_to(c, -w, base);
        cairo_curve_to(c, -w * 1.05, base - h * 1.2, w * 1.05, base - h * 1.2, w, base);
        cairo_curve_to(c, w * 0.5, base + 3 * s, -w * 0.5, base + 3 * s, -w, base);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, 4.4 * s);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr,
                {WithAlpha(palette::berryLight, 0.95), WithAlpha(palette::berry, 0.9),
                 WithAlpha(palette::berryShade, 0.95)},
                kLight);
    cairo_new_path(cr);
    // A bubble or two suspended in the jelly.
    Dot(cr, -w * 0.45, base - h * 0.3, 3 * s, WithAlpha(palette::berryLight, 0.8));
    Dot(cr, w * 0.55, base - h * 0.45, 2 * s, WithAlpha(palette::berryLight, 0.8));
    Gloss(cr, body, -w * 0.35, base - h * 0.75, w * 0.3, h * 0.14, 0.85);
    Eyes(cr, w * 0.25, base - h * 0.5, 7 * s, 4.2 * s);
    CakeSlice(cr, -2 * s, base - h * 0.9 - 8 * s, 36 * s);
}

// A bee flying right, a jam jar swinging below it.
void Bee(cairo_t* cr, double phase, double s) {
    double wing = std::sin(2 * kPi * phase);
    double bob = std::sin(2 * kPi * phase + 1) * 3 * s;
    // The jar on a string.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 10 * s + bob);
    cairo_line_to(cr, -3 * s, 22 * s + bob);
    StrokeOutline(cr, 1.6 * s, palette::outlineSoft);
    JamJar(cr, -3 * s, 48 * s + bob, 22 * s, kButter);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, -2 * s + side * 3 * s, -10 * s + bob);
        cairo_rotate(cr, side * 0.35 - 0.3 - wing * 0.5 * side);
        cairo_new_path(cr);
        EllipsePath(cr, 0, -12 * s, 8 * s, 14 * s);
        SetColour(cr, WithAlpha(palette::white, side > 0 ? 0.85 : 0.6));
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 1.6 * s, palette::nightLight);
        cairo_restore(cr);
    }
    PathFn body = [&](cairo_t* c) { EllipsePath(c, 0, 0 + bob, 22 * s, 16 * s); };
    Shape(cr, body, kButter, 2.2 * s);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (double x : {-12.0, -2.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x * s, -20 * s + bob, 5 * s, 40 * s);
        SetColour(cr, palette::nightShade);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    body(cr);
    StrokeOutline(cr, 2.2 * s);
    // The sting, harmless-looking.
    cairo_new_path(cr);
    cairo_move_to(cr, -21 * s, -2 * s + bob);
    cairo_line_to(cr, -28 * s, 1 * s + bob);
    cairo_line_to(cr, -21 * s, 4 * s + bob);
    SetColour(cr, palette::outline);
    cairo_fill(cr);
    Gloss(cr, body, -4 * s, -8 * s + bob, 8 * s, 3 * s, 0.6);
    Eyes(cr, 12 * s, -1 * s + bob, 4 * s, 3.6 * s);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14 * s + side * 3 * s, -12 * s + bob);
        cairo_line_to(cr, 18 * s + side * 5 * s, -22 * s + bob);
        StrokeOutline(cr, 1.6 * s);
        Dot(cr, 18 * s + side * 5 * s, -22 * s + bob, 2 * s, palette::outline);
    }
}

// ---- saving helpers ------------------------------------------------------------------------

// An animation of `frames` cells of `w` x `h`, each drawn with the origin at the cell's middle.
void Animated(PictureLog& log, const std::string& name, int frames, int columns, int w, int h, int hold,
              int endMode, const std::function<void(cairo_t*, int)>& draw) {
    int rows = (frames + columns - 1) / columns;
    GridLayout grid{frames, columns, rows, w, h};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        cairo_translate(cr, w / 2.0, h / 2.0);
        draw(cr, i);
    });
    SaveAnimation(log, name, canvas, grid, AnimationTiming{hold, endMode});
}

void Still(PictureLog& log, const std::string& name, int w, int h,
           const std::function<void(cairo_t*)>& draw) {
    Animated(log, name, 1, 1, w, h, 60, kEndLoop, [&](cairo_t* cr, int) { draw(cr); });
}

// ---- the pictures ----------------------------------------------------------------------------

void FeastOnBlanket(cairo_t* cr, bool eaten, int twinkle) {
    Blanket(cr, 0, 70, 440, 120);
    if (eaten) {
        // Only crumbs, an upturned cup and a licked-clean dish.
        const double crumbs[][2] = {{-120, 20}, {-60, 40}, {20, 10},  {80, 45},
                                    {140, 15},  {-10, 52}, {60, -10}, {-150, 50}};
        for (const auto& c : crumbs) Dot(cr, c[0], c[1], 3.5, palette::butterShade);
        Shape(
            cr, [](cairo_t* c) { EllipsePath(c, 40, 20, 60, 20); },
            {palette::steelLight, palette::steel, palette::steelShade}, 2.2);
        cairo_save(cr);
        cairo_translate(cr, -110, 10);
        cairo_rotate(cr, 1.4);
        Shape(
            cr, [](cairo_t* c) { RoundedRectPath(c, -14, -16, 28, 30, 6); }, kCream, 2.2);
        cairo_restore(cr);
        return;
    }
    Pie(cr, 40, 10, 150);
    Bread(cr, -130, 10, 90);
    JamJar(cr, 150, 40, 40, kBerry);
    CakeSlice(cr, -40, 36, 70);
    Cookie(cr, -150, 52, 20);
    Cookie(cr, -110, 58, 18);
    Cookie(cr, 100, 58, 19);
    // Steam rising from the fresh pie, and a glint that travels over the feast.
    for (int i = 0; i < 3; ++i) {
        double x = 20 + i * 20, y = -20 - ((twinkle + i) % 4) * 6;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 6, y - 8, x + 6, y - 14, x, y - 22);
        SetColour(cr, WithAlpha(palette::white, 0.7));
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    const double glints[][2] = {{-120, -20}, {60, -30}, {160, 0}, {-30, 0}};
    Sparkle(cr, glints[twinkle % 4][0], glints[twinkle % 4][1], 14, palette::glowWarm, 1.0);
}

void MakeFeast(PictureLog& log) {
    Animated(log, "story_feast", 4, 4, 480, 240, 10, kEndLoop, [](cairo_t* cr, int i) {
        cairo_translate(cr, 0, 20);
        FeastOnBlanket(cr, false, i);
    });
    Still(log, "story_feastEaten", 480, 240, [](cairo_t* cr) {
        cairo_translate(cr, 0, 20);
        FeastOnBlanket(cr, true, 0);
    });
}

void MakeFoods(PictureLog& log) {
    Still(log, "story_cookie", 64, 64, [](cairo_t* cr) { Cookie(cr, 0, 0, 26); });
    Still(log, "story_cake", 96, 96, [](cairo_t* cr) { CakeSlice(cr, 0, 4, 80); });
    Still(log, "story_pie", 128, 80, [](cairo_t* cr) { Pie(cr, 0, 0, 118); });
    Still(log, "story_jam", 64, 80, [](cairo_t* cr) { JamJar(cr, 0, 32, 40, kBerry); });
}

void MakeCritters(PictureLog& log) {
    // Walk cycles of 8 cells so a crossing lasts a whole number of steps.
    Animated(log, "story_antThief", 8, 4, 120, 120, 4, kEndLoop, [](cairo_t* cr, int i) {
        cairo_translate(cr, 4, 8);
        Ant(cr, i / 8.0, 1.25);
    });
    Animated(log, "story_slimeThief", 8, 4, 120, 140, 5, kEndLoop, [](cairo_t* cr, int i) {
        cairo_translate(cr, 0, 16);
        Slime(cr, i / 8.0, 1.3);
    });
    Animated(log, "story_beeThief", 6, 6, 120, 140, 2, kEndLoop, [](cairo_t* cr, int i) {
        cairo_translate(cr, 0, -12);
        Bee(cr, i / 6.0, 1.3);
    });
}

// A round burst of steam: puffs rush out, sparkles flash, and everything thins to nothing.
void MakeSteamPuff(PictureLog& log) {
    const int frames = 10;
    Animated(log, "story_steamPuff", frames, 5, 220, 220, 3, kEndStop, [](cairo_t* cr, int i) {
        double t = i / (frames - 1.0);
        double fade = 1 - t;
        Glow(cr, 0, 0, 100 * (0.4 + t), palette::glowMint, 0.7 * fade);
        for (int k = 0; k < 9; ++k) {
            double a = k * 2 * kPi / 9 + 0.3;
            double r = 20 + 70 * std::sqrt(t);
            double size = (18 + (k % 3) * 5) * (1 - 0.6 * t);
            cairo_new_path(cr);
            cairo_arc(cr, std::cos(a) * r, std::sin(a) * r * 0.85, size, 0, 2 * kPi);
            SetColour(cr, WithAlpha(palette::creamLight, 0.9 * fade));
            cairo_fill_preserve(cr);
            SetColour(cr, WithAlpha(palette::skyLight, 0.6 * fade));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        if (i < frames - 1) {
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * kPi / 5 + t * 2;
                double r = 30 + 80 * t;
                Sparkle(cr, std::cos(a) * r, std::sin(a) * r, 16 * fade + 4, palette::glowWarm, fade);
            }
        }
    });
}

void HeartShape(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.7, cy - s * 1.2, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.2, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// Little hearts rising and swaying: the love the two share.
void MakeHearts(PictureLog& log) {
    const int frames = 12;
    Animated(log, "story_hearts", frames, 6, 160, 200, 4, kEndLoop, [](cairo_t* cr, int i) {
        for (int k = 0; k < 3; ++k) {
            double t = std::fmod(i / static_cast<double>(frames) + k / 3.0, 1.0);
            double x = (k - 1) * 40 + std::sin(t * 2 * kPi + k) * 12;
            double y = 80 - t * 170;
            double size = 14 * std::sin(t * kPi) + 2;
            Shape(
                cr, [&](cairo_t* c) { HeartShape(c, x, y, size); }, kTomato, 2);
            Gloss(
                cr, [&](cairo_t* c) { HeartShape(c, x, y, size); }, x - size * 0.4, y - size * 0.3,
                size * 0.3, size * 0.2, 0.7);
        }
    });
}

// ---- captions ------------------------------------------------------------------------------

// A ribbon of cream paper with the line in the display face; sparkles twinkle at its ends.
void MakeCaption(PictureLog& log, const std::string& name, const std::vector<std::string>& lines,
                 double size) {
    Canvas probe = MakeCanvas(8, 8);
    SelectFont(probe.cr, FontKind::Display, size);
    double inkWidth = 0;
    for (const std::string& line : lines) inkWidth = std::max(inkWidth, TextInk(probe.cr, line.c_str()).w);
    FreeCanvas(probe);
    const double lineHeight = size * 1.35;
    const int w = static_cast<int>(std::ceil(inkWidth + size * 2.6)) / 2 * 2;
    const int h = static_cast<int>(std::ceil(lines.size() * lineHeight + size * 1.3)) / 2 * 2;
    Animated(log, name, 4, 2, w, h, 8, kEndLoop, [&](cairo_t* cr, int frame) {
        double pw = w - 16, ph = h - 16;
        Panel(cr, -pw / 2, -ph / 2, pw, ph, ph / 2.6, kCream, 3);
        SelectFont(cr, FontKind::Display, size);
        double y = -ph / 2 + (ph - lines.size() * lineHeight) / 2 + lineHeight * 0.72;
        for (const std::string& line : lines) {
            InkBox ink = TextInk(cr, line.c_str());
            DrawText(cr, line.c_str(), -ink.w / 2 - ink.x, y, palette::outline);
            y += lineHeight;
        }
        // A twinkle that hops between the ribbon's ends.
        const double s = frame % 2 ? 0.55 : 1.0;
        double sx = (frame < 2 ? -1 : 1) * (pw / 2 - ph * 0.3);
        Sparkle(cr, sx, -ph / 2 + 6, 12 * s, palette::glowWarm, 1.0);
    });
}

// The closing call, in big lettering with a warm glow.
void MakeRallyCall(PictureLog& log) {
    const char* text = "Let's win back the feast!";
    const double size = 64;
    Canvas probe = MakeCanvas(8, 8);
    SelectFont(probe.cr, FontKind::Display, size);
    InkBox box = TextInk(probe.cr, text);
    FreeCanvas(probe);
    const int w = static_cast<int>(std::ceil(box.w + 80)) / 2 * 2, h = 150;
    Animated(log, "story_rallyCall", 6, 3, w, h, 5, kEndLoop, [&](cairo_t* cr, int frame) {
        double pulse = 0.5 + 0.5 * std::sin(frame * 2 * kPi / 6);
        SelectFont(cr, FontKind::Display, size);
        double x = -box.w / 2 - box.x, y = -box.y / 2 - box.h / 2 + 6;
        PathFn letters = [&](cairo_t* c) { TextPath(c, text, x, y); };
        Halo(cr, letters, 14, palette::glowWarm, 0.35 + 0.25 * pulse, true);
        cairo_new_path(cr);
        letters(cr);
        SetColour(cr, palette::outline);
        cairo_set_line_width(cr, 10);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_new_path(cr);
        letters(cr);
        FillTwoTone(cr, kButter, kPi / 2, 0.3);
        cairo_new_path(cr);
        Gloss(cr, letters, 0, y - box.h * 0.6, box.w / 2, box.h * 0.3, 0.5);
        Sparkle(cr, -box.w / 2 + 20 + frame * box.w / 6, y - box.h - 4, 16, palette::glowWarm, 1.0);
    });
}

void MakeCaptions(PictureLog& log) {
    MakeCaption(log, "story_caption1",
                {"In the sunny hills of Quorvane,", "every larder was full of good things."}, 30);
    MakeCaption(log, "story_caption2", {"But one night... the critters came!"}, 32);
    MakeCaption(log, "story_caption3", {"By morning, not a crumb was left."}, 32);
    MakeCaption(log, "story_caption4", {"Tavin, the young cook, picked up a trusty ladle..."}, 30);
    MakeCaption(log, "story_caption5", {"...and Viruz, a sprite of kitchen steam,", "flew along!"}, 30);
    MakeRallyCall(log);
}

}  // namespace

void MakeStoryPictures(PictureLog& log) {
    MakeFeast(log);
    MakeFoods(log);
    MakeCritters(log);
    MakeSteamPuff(log);
    MakeHearts(log);
    MakeCaptions(log);
}
