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

// How far into a one-shot move its strength is: a flinch is strongest at once and fades; a
// jiggle or a whistle swells and settles, so both start and end at the idle pose.
double Flinch(double phase) {
    return std::pow(1 - std::clamp(phase, 0.0, 1.0), 1.5);
}
double Swell(double phase) {
    return std::sin(kPi * std::clamp(phase, 0.0, 1.0));
}

// Blobs of jam flung off her sides by the great jiggle, each flying out along its arc.
void FlungJam(cairo_t* cr, Point base, double r, double h, double phase, const Tones& jam) {
    for (int i = 0; i < 4; ++i) {
        const double t = std::clamp((phase - 0.25 - 0.06 * i) / 0.5, 0.0, 1.0);
        if (t <= 0 || t >= 1) continue;
        const double side = i % 2 == 0 ? -1 : 1;
        const double x = base.x + side * (r * 0.85 + (10 + 3 * i) * t);
        const double y = base.y - h * (0.55 + 0.12 * i) - 22 * std::sin(kPi * t) + 16 * t * t;
        const double size = (3.8 - 0.5 * i) * (1 - 0.3 * t);
        Solid(
            cr, [=](cairo_t* c) { EllipsePath(c, x, y, size * 1.1, size * 0.95); }, jam, 1.4, 0.6);
    }
}

void DrawQueenJam(cairo_t* cr, const Pose& pose) {
    const Tones& jam = TintOr(pose, tones::jam);
    const Frame f = GroundFrame(Thing::QueenJam, pose);
    // A slow wobble: wider and lower, then taller and narrower, the top swaying a little behind.
    // The great jiggle swings two and a half times as wide, three times over; a blow squashes her.
    double wob = Wave(pose.phase), swing = 1, sway = 2.5 * Wave(pose.phase, -0.15), lift = 0;
    if (pose.act == Act::Wobble) {
        wob = std::sin(6 * kPi * pose.phase) * Swell(pose.phase);
        swing = 2.5;
        sway = 8 * std::sin(6 * kPi * pose.phase - 0.9) * Swell(pose.phase);
    } else if (pose.act == Act::Hurt) {
        wob = 2.2 * Flinch(pose.phase);
        lift = 7 * Flinch(pose.phase);
        sway = -4 * Flinch(pose.phase);
    }
    const double r = 34 * (1 + 0.06 * swing * wob), h = 44 * (1 - 0.07 * swing * wob);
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
    // Struck, the crown jumps off her head for a moment.
    Crown(cr, f, {sway, 0, h * 0.92 + lift}, 16, 8, 14, 5);
    Point jewel = f.Screen({sway, 0, h * 0.92 + lift + 26});
    Sparkle(cr, jewel.x, jewel.y - 2, 6 + 2 * Wave(pose.phase, 0.3), palette::glowWarm, 0.8);
    if (pose.act == Act::Wobble) FlungJam(cr, base, r, h, pose.phase, jam);
}

// ---- Kettle Tyrant ---------------------------------------------------------------------------

// Steam billowing out round the lifted lid while the kettle whistles: puffs that swell and
// drift up as `phase` runs, `strength` 0..1.
void LidBillows(cairo_t* cr, const Frame& f, Vec lid, double phase, double strength) {
    if (strength <= 0.02) return;
    for (int i = 0; i < 5; ++i) {
        const double age = std::fmod(phase * 2 + i / 5.0, 1.0);
        const double side = (i % 2 == 0 ? 1 : -1) * (6 + 3 * i);
        Point p = f.Screen(lid + Vec{-2.0 * i, side * (0.6 + age * 0.4), 4 + age * 10});
        const double radius = (3 + age * 6) * strength;
        const double alpha = (1 - age) * 0.8 * strength;
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, radius + 1, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::outlineSoft, alpha * 0.3));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, radius, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, alpha));
        cairo_fill(cr);
    }
}

// The whistle: short lines fanning out from the spout's tip.
void WhistleLines(cairo_t* cr, Point tip, double toward, double strength, double phase) {
    if (strength <= 0.05) return;
    for (int i = -1; i <= 1; ++i) {
        const double a = toward + i * 0.45;
        const double from = 7 + 3 * std::fmod(phase * 4, 1.0), to = from + 7 * strength;
        Line(cr, {tip.x + std::cos(a) * from, tip.y + std::sin(a) * from},
             {tip.x + std::cos(a) * to, tip.y + std::sin(a) * to}, 2.2, WithAlpha(palette::outline, 0.85));
    }
}

void DrawKettleTyrant(cairo_t* cr, const Pose& pose) {
    const Tones& body = TintOr(pose, kCopper);
    const Frame f = GroundFrame(Thing::KettleTyrant, pose);
    // Summoning, it stamps twice as fast, rises on its legs and whistles; struck, it flinches
    // over onto its heels with its lid knocked up.
    const double summon = pose.act == Act::Summon ? Swell(pose.phase) : 0;
    const double hurt = pose.act == Act::Hurt ? Flinch(pose.phase) : 0;
    const double t = 2 * kPi * pose.phase * (pose.act == Act::Summon ? 2 : 1);
    const double bob = std::fabs(std::cos(t)) * 2.5 * (1 - summon) - 6 * summon + 2 * hurt;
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
        kettle.lidLift =
            std::max(0.0, std::sin(t * 2)) * 2.5 + summon * (5 + 5 * std::fabs(std::sin(t * 3))) + hurt * 9;
        kettle.tilt = 0.16 * hurt;
        kettle.steam = pose.act == Act::Summon ? std::fmod(pose.phase * 3, 1.0) : pose.phase;
        kettle.steamSize = 1.15 + 0.65 * summon + 0.4 * hurt;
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
                double inner = face.x > p.x ? 1 : -1;
                if (hurt > 0.3) {
                    // Screwed shut: the fire goes out of its eyes for a moment.
                    cairo_new_path(cr);
                    cairo_move_to(cr, p.x - 5 * squash * inner, p.y - 4.5);
                    cairo_line_to(cr, p.x + 3.5 * squash * inner, p.y);
                    cairo_line_to(cr, p.x - 5 * squash * inner, p.y + 4.5);
                    StrokeOutline(cr, 2.4);
                    continue;
                }
                Glow(cr, p.x, p.y, 14 + 8 * summon, palette::glowWarm, 0.75 + 0.25 * summon);
                // Slanted down toward the middle of the face: a scowl.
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
        const Vec lid = kettle.middle + Vec{0, 0, kettle.height * 0.9 + kettle.lidLift};
        LidBillows(cr, f, lid, pose.phase, std::max(summon, hurt * 0.8));
        if (summon > 0) {
            const Vec tip = kettle.middle + Vec{kettle.radius * 1.42, 0, kettle.height * 0.95};
            double nx, ny, toward;
            f.See({0.6, 0, 0.8}, nx, ny, toward);
            WhistleLines(cr, f.Screen(tip), std::atan2(ny, nx), summon, pose.phase);
        }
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
