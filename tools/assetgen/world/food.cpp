// Food: a crumb, a cookie, a cake slice and the golden feast (the four kinds the heroes eat, worth
// 1, 5, 10 and 60 love charges), and the berry pie, the loaf and the jar of jam of the story's
// feast. What can be picked up bobs and twinkles; what is fresh from the oven steams.
#include <algorithm>
#include <cmath>

#include "world/drawings.h"
#include "world/world_kit.h"

namespace world {
namespace {

const Tones kCrust{palette::butterLight, Mix(palette::butter, palette::woodLight, 0.5), palette::wood};
const Tones kGold{palette::butterLight, palette::butter, palette::butterShade};
const Tones kSponge{palette::butterLight, Mix(palette::butterLight, palette::butter, 0.6),
                    palette::butterShade};

// How high a piece of food bobs off the ground at this moment.
double Bob(const Pose& pose) {
    return 4 + 3 * Wave(pose.phase);
}

// A twinkle that slides a little way across, swelling and fading, once a cycle.
void Twinkle(cairo_t* cr, double x, double y, double size, double phase, Colour colour = palette::white) {
    const double t = phase - std::floor(phase), s = std::sin(kPi * t);
    Sparkle(cr, x - 6 + 12 * t, y + 3 - 6 * t, size * s * s, colour, 0.95);
}

// Curls of steam rising from a fresh dish, each taking the whole cycle to rise and thin.
void Steam(cairo_t* cr, Point from, double height, double phase) {
    for (int i = 0; i < 2; ++i) {
        double age = std::fmod(phase + i * 0.5, 1.0);
        double x = from.x + (i ? 6 : -6), y = from.y - age * height;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 5, y - 6, x + 5, y - 10, x, y - 16);
        SetColour(cr, WithAlpha(palette::white, 0.75 * std::sin(kPi * age)));
        cairo_set_line_width(cr, 3.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// A pie on a metal dish; the lattice over the filling turns with the facing.
void Pie(cairo_t* cr, const Pose& pose, bool golden) {
    const Frame f = GroundFrame(golden ? Thing::GoldenFeast : Thing::BerryPie, pose);
    const double lift = golden ? Bob(pose) : 0;
    const Tones& filling = TintOr(pose, golden ? kGold : tones::berry);
    const Vec dish{0, 0, lift};
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 38, 13, 0.22);
    Point mid = f.Screen(dish + Vec{0, 0, 8});
    if (golden) Glow(cr, mid.x, mid.y, 40, palette::glowWarm, 0.75 + 0.15 * Wave(pose.phase));
    Solid(
        cr,
        [&](cairo_t* c) {
            CylinderPath(c, f, dish, {0, 0, 3}, 42);
        },
        tones::steel, 2.2);
    PathFn crust = [&](cairo_t* c) { EllipsoidPath(c, f, dish + Vec{0, 0, 5}, 36, 36, 8); };
    Solid(cr, crust, golden ? kGold : kCrust, 2.2);
    PathFn top = [&](cairo_t* c) { DiscPath(c, f, dish + Vec{0, 0, 11}, {29, 0, 0}, {0, 29, 0}); };
    cairo_save(cr);
    cairo_new_path(cr);
    top(cr);
    SetColour(cr, filling.base);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Strips of pastry woven over the filling, crossing at the diagonals so neither set bunches up
    // in the slanted view.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (int i = -2; i <= 2; ++i) {
            for (int way = -1; way <= 1; way += 2) {
                if (pass && way > 0) continue;
                Vec along = Yaw({1, 0, 0}, way * kPi / 4), across = Yaw({0, 1, 0}, way * kPi / 4);
                Point a = f.Screen(dish + Vec{0, 0, 12} + across * (i * 12.0) - along * 32);
                Point b = f.Screen(dish + Vec{0, 0, 12} + across * (i * 12.0) + along * 32);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
        }
        StrokeOutline(cr, pass ? 1.8 : 3.8,
                      pass ? (golden ? palette::butterLight : palette::creamShade) : palette::butterShade);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    top(cr);
    StrokeOutline(cr, 1.6, palette::outlineSoft);
    // A pastry heart laid on the lattice, pointing the way the pie faces.
    Solid(
        cr,
        [&](cairo_t* c) {
            PlanePath(c, f, dish + Vec{15, 0, 13}, {0, 1, 0}, {1, 0, 0},
                      [](cairo_t* p) { HeartPath(p, 0, 0, 13); });
        },
        golden ? kGold : kCrust, 1.8);
    Gloss(cr, crust, mid.x - 18, mid.y - 6, 9, 3, 0.5);
    if (golden) {
        Twinkle(cr, mid.x + 22, mid.y - 12, 13, pose.phase);
        Twinkle(cr, mid.x - 24, mid.y - 2, 9, pose.phase + 0.5, palette::glowWarm);
    } else {
        Steam(cr, {mid.x, mid.y - 8}, 14, pose.phase);
    }
}

}  // namespace

void DrawCrumb(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::Crumb, pose);
    const double lift = Bob(pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 24, 7, 0.2);
    // Three chunks of crust: their places and their turn go round with the facing.
    const double bits[][4] = {{-12, -3, 15, 0.2}, {11, -8, 12, 1.3}, {2, 12, 11, 2.4}};
    Layers parts;
    for (const auto& b : bits) {
        Vec at{b[0], b[1], lift + b[2] * 0.6};
        parts.Add(f.Depth(at), [=, &f] {
            Point p = f.Screen(at);
            double turn = b[3] + pose.facing;
            double s = b[2];
            Solid(
                cr,
                [=](cairo_t* c) {
                    cairo_save(c);
                    cairo_translate(c, p.x, p.y);
                    cairo_rotate(c, turn);
                    cairo_new_sub_path(c);
                    cairo_move_to(c, -s, 0.1 * s);
                    cairo_line_to(c, -0.3 * s, -0.9 * s);
                    cairo_line_to(c, s, -0.25 * s);
                    cairo_line_to(c, 0.5 * s, 0.8 * s);
                    cairo_close_path(c);
                    cairo_restore(c);
                },
                kCrust, 2.4, 0.5);
        });
    }
    parts.Draw();
    Point top = f.Screen({0, 0, lift + 18});
    Twinkle(cr, top.x + 14, top.y - 6, 9, pose.phase);
}

void DrawCookie(cairo_t* cr, const Pose& pose) {
    const double lift = Bob(pose);
    if (pose.shadow) Shadow(cr, 0, DrawingOf(Thing::Cookie).ground, 24, 7, 0.2);
    // A butter cookie stood up toward the viewer; the facing turns it like a wheel.
    const double cy = -2 - lift;
    PathFn cookie = [=](cairo_t* c) { EllipsePath(c, 0, cy, 32, 30); };
    Solid(cr, cookie, TintOr(pose, kCrust), 3.2);
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_rotate(cr, pose.facing - kPi / 2);
    const double chips[][3] = {{-13, -11, 4.6}, {9, -15, 4.2}, {15, 7, 4.8}, {-7, 12, 4.4}, {1, -1, 4}};
    for (const auto& p : chips) {
        Dot(cr, p[0], p[1], p[2], palette::woodShade);
        Dot(cr, p[0] - 1, p[1] - 1.2, p[2] * 0.35, palette::woodLight);
    }
    cairo_restore(cr);
    Gloss(cr, cookie, -11, cy - 14, 11, 5, 0.5);
    Twinkle(cr, 22, cy - 20, 12, pose.phase);
}

void DrawCakeSlice(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::CakeSlice, pose);
    const double lift = Bob(pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 26, 9, 0.2);
    // A wedge of layer cake with its point on the facing: sponge with a cream layer, white icing
    // on top, a strawberry at the wide end.
    const double tip = 26, back = -20, half = 22, sponge = 20, icing = 27;
    const Vec corners[3] = {{tip, 0, lift}, {back, half, lift}, {back, -half, lift}};
    auto up = [](Vec v, double h) { return v + Vec{0, 0, h}; };
    for (int i = 0; i < 3; ++i) {
        Vec a = corners[i], b = corners[(i + 1) % 3];
        Vec edge = b - a;
        Vec normal{edge.side, -edge.forward, 0};
        if (f.Depth(normal) <= 0.01) continue;
        auto quad = [&](double h0, double h1) {
            return [=, &f](cairo_t* c) {
                Point q[4] = {f.Screen(up(a, h0)), f.Screen(up(b, h0)), f.Screen(up(b, h1)),
                              f.Screen(up(a, h1))};
                cairo_new_sub_path(c);
                cairo_move_to(c, q[0].x, q[0].y);
                for (int k = 1; k < 4; ++k) cairo_line_to(c, q[k].x, q[k].y);
                cairo_close_path(c);
            };
        };
        Solid(cr, quad(0, sponge), kSponge, 2.4);
        cairo_new_path(cr);
        quad(sponge * 0.45, sponge * 0.62)(cr);
        SetColour(cr, palette::creamLight);
        cairo_fill(cr);
        Solid(cr, quad(sponge, icing * 0.9), tones::paper, 2.2);
    }
    PathFn top = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        for (int i = 0; i < 3; ++i) {
            Point p = f.Screen(up(corners[i], icing * 0.9));
            if (i == 0)
                cairo_move_to(c, p.x, p.y);
            else
                cairo_line_to(c, p.x, p.y);
        }
        cairo_close_path(c);
    };
    Solid(cr, top, tones::paper, 2.4);
    const Vec berry{back + 9, 0, lift + icing + 4};
    Solid(
        cr, [&](cairo_t* c) { EllipsoidPath(c, f, berry, 7, 7, 8); }, tones::tomato, 2, 0.7);
    Solid(
        cr,
        [&](cairo_t* c) {
            EllipsoidPath(c, f, berry + Vec{0, 0, 8}, 4, 4, 2);
        },
        tones::herb, 1.4);
    Point twinkle = f.Screen(up(corners[0], icing));
    Twinkle(cr, twinkle.x, twinkle.y - 6, 10, pose.phase);
}

void DrawGoldenFeast(cairo_t* cr, const Pose& pose) {
    Pie(cr, pose, true);
}

void DrawBerryPie(cairo_t* cr, const Pose& pose) {
    Pie(cr, pose, false);
}

void DrawLoaf(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::Loaf, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 34, 11, 0.2);
    // A crusty loaf lying along its facing, three slashes across its top.
    const Vec middle{0, 0, 13};
    PathFn loaf = [&](cairo_t* c) { EllipsoidPath(c, f, middle, 36, 20, 17); };
    Solid(cr, loaf, TintOr(pose, kCrust), 2.6, 0.5);
    // A twist of baker's string round its back end.
    cairo_save(cr);
    cairo_new_path(cr);
    loaf(cr);
    cairo_clip(cr);
    BandAround(cr, f, middle, 36, 20, 17, -22, 3, palette::tomato);
    cairo_restore(cr);
    for (int i = -1; i <= 1; ++i) {
        double x = i * 15, d = x / 36;
        double h = middle.up + 17 * std::sqrt(1 - d * d) - 1;
        Point a = f.Screen({x - 4, -8, h - 2}), b = f.Screen({x + 4, 8, h - 2});
        Line(cr, a, b, 3, palette::woodShade);
    }
    Steam(cr, f.Screen(middle + Vec{0, 0, 20}), 14, pose.phase);
}

void DrawJar(cairo_t* cr, double cx, double by, double width, double height, const Tones& contents) {
    const double w = width, h = height;
    const double line = std::max(1.2, w * 0.05);
    PathFn glass = [=](cairo_t* c) { RoundedRectPath(c, cx - w / 2, by - h * 0.86, w, h * 0.86, w * 0.22); };
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, cx - w / 2 + line, by - h * 0.7, w - 2 * line, h * 0.7 - line, w * 0.18);
    FillTwoTone(cr, contents, kPi * 0.6);
    cairo_new_path(cr);
    glass(cr);
    SetColour(cr, WithAlpha(palette::skyLight, 0.25));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, line);
    Gloss(cr, glass, cx - w * 0.25, by - h * 0.5, w * 0.1, h * 0.25, 0.7);
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - w * 0.42, by - h, w * 0.84, h * 0.16, w * 0.06); },
        tones::tomato, line * 0.9, kPi / 2);
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - w * 0.3, by - h * 0.5, w * 0.6, h * 0.22, w * 0.05); },
        tones::paper, line * 0.7, kPi / 2);
    cairo_restore(cr);
}

}  // namespace world
