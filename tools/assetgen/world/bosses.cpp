// The bosses: "Queen Jam", a crowned jelly that wobbles; "Kettle Tyrant", a boiling kettle
// stomping on legs; and the cracked kettle it leaves behind when it falls.
#include <algorithm>
#include <cmath>

#include "world/drawings.h"
#include "world/kettle_parts.h"
#include "world/world_kit.h"

namespace world {
namespace {

const Tones kGold{palette::butterLight, palette::butter, palette::butterShade};
const Tones kLegIron{palette::steelShade, palette::steelDeep, Mix(palette::steelDeep, palette::outline, 0.5)};
// Polished copper: warm, so the tyrant stands out on the night-blue pantry floor.
const Tones kCopper{Mix(palette::butterLight, palette::tomatoLight, 0.5),
                    Mix(palette::tomato, palette::wood, 0.45),
                    Mix(palette::tomatoShade, palette::woodShade, 0.55)};

// A crown: a gold band round `centre` with `points` spikes, a jewel below each, the front jewel
// (the one on the facing) the biggest. The back of the band and its spikes go behind the front.
void Crown(cairo_t* cr, const Frame& f, Vec centre, double radius, double band, double spike, int points) {
    auto ring = [&](double up, double yaw) { return f.Screen(centre + Yaw({radius, 0, up}, yaw)); };
    auto spikePath = [&](double yaw) {
        return [=, &f](cairo_t* c) {
            Point a = ring(band, yaw - 0.38), b = ring(band, yaw + 0.38);
            Point top = f.Screen(centre + Yaw({radius * 1.08, 0, band + spike}, yaw));
            cairo_new_sub_path(c);
            cairo_move_to(c, a.x, a.y);
            cairo_line_to(c, top.x, top.y);
            cairo_line_to(c, b.x, b.y);
            cairo_close_path(c);
        };
    };
    auto visible = [&](double yaw) { return f.Depth(Yaw({1, 0, 0}, yaw)) > 0; };
    for (int i = 0; i < points; ++i) {
        double yaw = 2 * kPi * i / points;
        if (!visible(yaw)) Solid(cr, spikePath(yaw), kGold, 2.2);
    }
    // The band is a short cylinder, open at the top.
    Solid(
        cr,
        [&](cairo_t* c) {
            CylinderPath(c, f, centre, {0, 0, band}, radius);
        },
        kGold, 2.2);
    cairo_new_path(cr);
    DiscPath(cr, f, centre + Vec{0, 0, band}, {radius, 0, 0}, {0, radius, 0});
    SetColour(cr, palette::butterShade);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 1.6);
    for (int i = 0; i < points; ++i) {
        double yaw = 2 * kPi * i / points;
        if (!visible(yaw)) continue;
        Solid(cr, spikePath(yaw), kGold, 2.2);
        Point gem = ring(band * 0.5, yaw);
        Colour colours[] = {palette::berry, palette::herb, palette::sky, palette::tomato, palette::herb};
        double size = i == 0 ? 3.4 : 2.4;
        Dot(cr, gem.x, gem.y, size + 1, palette::outline);
        Dot(cr, gem.x, gem.y, size, colours[i % 5]);
        Dot(cr, gem.x - size * 0.3, gem.y - size * 0.35, size * 0.35, palette::white);
    }
}

}  // namespace

// ---- Queen Jam -----------------------------------------------------------------------------

void DrawQueenJam(cairo_t* cr, const Pose& pose) {
    const Tones& jam = TintOr(pose, tones::jam);
    const Frame f = GroundFrame(Thing::QueenJam, pose);
    // A slow wobble: wider and lower, then taller and narrower, the top swaying a little behind.
    const double wob = Wave(pose.phase);
    const double r = 34 * (1 + 0.06 * wob), h = 44 * (1 - 0.07 * wob);
    const double sway = 2.5 * Wave(pose.phase, -0.15);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 38, 12, 0.28);
    Point base = f.Screen({});
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, base.x - r, base.y);
        cairo_curve_to(c, base.x - r * 1.06 + sway, base.y - h * 1.32, base.x + r * 1.06 + sway,
                       base.y - h * 1.32, base.x + r, base.y);
        // The skirt: the front of the foot, hung with drips that run round as it wobbles.
        const int n = 40;
        for (int i = 0; i <= n; ++i) {
            double a = kPi * i / n;
            double drip = 3.5 * std::max(0.0, std::sin(7 * a + 2 * kPi * pose.phase));
            cairo_line_to(c, base.x + r * std::cos(a), base.y + r * 0.34 * std::sin(a) + drip);
        }
        cairo_close_path(c);
    };
    Solid(cr, body, jam, 3);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    Glow(cr, base.x + 8, base.y - 10, 34, palette::glowPink, 0.35);
    // Seeds of the berries it was made from, turning with it.
    for (int i = 0; i < 7; ++i) {
        Vec at = Yaw({r * (0.35 + 0.08 * (i % 3)), 0, h * (0.25 + 0.09 * (i % 4))}, i * 0.9);
        if (f.Depth(at) < 0) continue;
        Point p = f.Screen(at);
        cairo_new_path(cr);
        EllipsePath(cr, p.x + sway * 0.5, p.y, 1.2, 1.8);
        SetColour(cr, WithAlpha(jam.shade, 0.8));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Gloss(cr, body, base.x - r * 0.45 + sway, base.y - h * 0.85, r * 0.28, h * 0.13, 0.85);
    Vec face{sway * 0.3, 0, h * 0.4};
    HeadEyes(cr, f, face, r * 0.86, 0.34, 0.12, 4.6, MoodOf(pose));
    HeadMouth(cr, f, face, r * 0.86, -0.2, 10, true);
    Crown(cr, f, {sway, 0, h * 0.92}, 16, 8, 14, 5);
    Point jewel = f.Screen({sway, 0, h * 0.92 + 26});
    Sparkle(cr, jewel.x, jewel.y - 2, 6 + 2 * Wave(pose.phase, 0.3), palette::glowWarm, 0.8);
}

// ---- Kettle Tyrant ---------------------------------------------------------------------------

void DrawKettleTyrant(cairo_t* cr, const Pose& pose) {
    const Tones& body = TintOr(pose, kCopper);
    const Frame f = GroundFrame(Thing::KettleTyrant, pose);
    const double t = 2 * kPi * pose.phase;
    const double bob = std::fabs(std::cos(t)) * 2.5;
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 30, 11, 0.3);
    // Two stubby legs stomping: each foot swings along the facing and lifts as it comes forward.
    Layers parts;
    for (int s = -1; s <= 1; s += 2) {
        double swing = std::sin(t) * 7 * s;
        double lift = std::max(0.0, std::cos(t) * s) * 5;
        Vec hip{0, s * 11.0, 16 - bob}, foot{swing, s * 12.0, lift};
        parts.Add(f.Depth(foot) - 5, [=, &f] {
            Solid(
                cr,
                [&](cairo_t* c) {
                    CapsulePath(c, f.Screen(hip), f.Screen(foot + Vec{0, 0, 4}), 8);
                },
                kLegIron, 2.2);
            Solid(
                cr,
                [&](cairo_t* c) {
                    EllipsoidPath(c, f, foot + Vec{2.5, 0, 2.5}, 7.5, 5, 3.5);
                },
                tones::wood, 2.2, 0.4);
        });
    }
    parts.Add(0, [&] {
        KettleParts kettle;
        kettle.body = body;
        kettle.middle = {0, 0, 30 - bob};
        kettle.radius = 22;
        kettle.height = 18;
        kettle.lidLift = std::max(0.0, std::sin(t * 2)) * 2.5;
        kettle.steam = pose.phase;
        kettle.steamSize = 1.15;
        DrawKettle(cr, f, kettle, [&] {
            // Angry eyes with the fire showing through, and a jagged grin.
            // The eyes sit either side of the spout, which stands in for a nose.
            const double turn = FaceTurn(f);
            const Vec eyeRow = kettle.middle + Vec{0, 0, 4};
            const Point face = f.Screen(eyeRow + Yaw({kettle.radius, 0, 0}, turn));
            for (int s = -1; s <= 1; s += 2) {
                Vec dir = Yaw({1, 0, 0}, turn + s * 0.6);
                double nx, ny, toward;
                f.See(dir, nx, ny, toward);
                if (toward < 0.1) continue;
                Point p = f.Screen(eyeRow + dir * kettle.radius * 0.97);
                double squash = std::sqrt(std::clamp(1 - nx * nx, 0.2, 1.0)) * 1.35;
                Glow(cr, p.x, p.y, 14, palette::glowWarm, 0.75);
                // Slanted down toward the middle of the face: a scowl.
                double inner = face.x > p.x ? 1 : -1;
                cairo_new_path(cr);
                cairo_move_to(cr, p.x - 5.5 * squash * inner, p.y - 5);
                cairo_line_to(cr, p.x + 5 * squash * inner, p.y - 0.5);
                cairo_line_to(cr, p.x + 2 * squash * inner, p.y + 5);
                cairo_line_to(cr, p.x - 4 * squash * inner, p.y + 4);
                cairo_close_path(cr);
                SetColour(cr, palette::butterLight);
                cairo_fill_preserve(cr);
                StrokeOutline(cr, 1.6);
            }
            double nx, ny, toward;
            f.See({1, 0, 0}, nx, ny, toward);
            if (toward > 0.1) {
                cairo_new_path(cr);
                for (int i = 0; i <= 6; ++i) {
                    Vec dir = Yaw({1, 0, 0}, turn - 0.45 + i * 0.9 / 6);
                    Point p = f.Screen(kettle.middle + Vec{0, 0, -9.5 + (i % 2) * 2.5} +
                                       dir * kettle.radius * 0.97);
                    if (i == 0)
                        cairo_move_to(cr, p.x, p.y);
                    else
                        cairo_line_to(cr, p.x, p.y);
                }
                StrokeOutline(cr, 1.8);
            }
        });
    });
    parts.Draw();
}

// ---- the cracked kettle ----------------------------------------------------------------------

void DrawCrackedKettle(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::CrackedKettle, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 32, 11, 0.28);
    // Its lid has fallen off beside it, rocking.
    double rock = 0.35 * Wave(pose.phase);
    Vec lid{-16, -22, 1.5};
    Solid(
        cr,
        [&](cairo_t* c) {
            DiscPath(c, f, lid, {11, 0, 0}, Roll({0, 11, 0}, rock) + Vec{0, 0, 3});
        },
        tones::steel, 2.2, 0.4);
    KettleParts kettle;
    kettle.body = Toward(TintOr(pose, kCopper), palette::steelDeep, 0.35);
    kettle.middle = {0, 0, 16};
    kettle.radius = 22;
    kettle.height = 16;
    // It shudders as the last of its steam escapes.
    kettle.tilt = -0.22 + 0.06 * Wave(pose.phase, 0.1);
    kettle.lid = false;
    kettle.steam = pose.phase;
    kettle.steamSize = 1.05;
    kettle.smoke = true;
    DrawKettle(cr, f, kettle, [&] {
        // Jagged cracks over the side facing the viewer, with the dying fire glowing in them.
        const double cracks[][3] = {{0.3, 8, 1}, {1.9, 4, -1}, {3.6, 6, 1}, {5.0, 2, -1}};
        for (const auto& c : cracks) {
            Vec dir = Yaw({1, 0, 0}, c[0]);
            double nx, ny, toward;
            f.See(dir, nx, ny, toward);
            if (toward < 0.15) continue;
            cairo_new_path(cr);
            for (int i = 0; i <= 6; ++i) {
                Vec at = kettle.middle +
                         Roll(Yaw({kettle.radius * 0.99, 0, 0}, c[0] + c[2] * i * 0.1), kettle.tilt) +
                         Vec{0, 0, c[1] + 4 - i * 4.5 + (i % 2) * 2.5};
                Point p = f.Screen(at);
                if (i == 0)
                    cairo_move_to(cr, p.x, p.y);
                else
                    cairo_line_to(cr, p.x, p.y);
            }
            StrokeOutline(cr, 3.4);
            Point mid = f.Screen(kettle.middle + dir * kettle.radius + Vec{0, 0, c[1] - 8});
            Glow(cr, mid.x, mid.y, 9, palette::glowWarm, 0.35 + 0.25 * Wave(pose.phase, c[0]));
        }
    });
}

}  // namespace world
