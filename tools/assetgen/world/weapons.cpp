// The heroes' weapons, each pointing along its facing and going through its motion: the ladle
// scoops, the pepper shaker shakes, the fork jabs, the tea kettle steams, the rolling pin rolls,
// the whisk whirls.
// They float a little off the ground, as a weapon lying in the field or held out by a hero.
#include <algorithm>
#include <cmath>

#include "world/drawings.h"
#include "world/kettle_parts.h"
#include "world/world_kit.h"

namespace world {
namespace {

constexpr double kHover = 30;  // how high a weapon floats, in units
const Tones kPepperGlass{palette::white, palette::creamLight, palette::creamShade};
// The heroes' tea kettle is berry enamel with a butter knob.
const Tones kEnamel{palette::berryLight, palette::berry, palette::berryShade};

}  // namespace

// ---- the ladle -----------------------------------------------------------------------------

void DrawLadle(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::Ladle, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 13 + 9 * std::fabs(f.Rightward()), 5, 0.18);
    // A scoop: the ladle pushes forward as its bowl dips, then draws back as it comes up,
    // flicking a drop of soup forward.
    const double dip = 0.3 * Wave(pose.phase);
    const Vec pivot{-4 + 4 * Wave(pose.phase, 0.25), 0, kHover};
    auto at = [&](Vec v) { return pivot + Pitch(v, dip); };
    const Vec end = at({-24, 0, 5}), neck = at({8, 0, 0}), bowl = at({17, 0, -2});
    Layers parts;
    parts.Add(f.Depth(end), [&] {
        Solid(
            cr, [&](cairo_t* c) { CapsulePath(c, f.Screen(end), f.Screen(neck), 5.5); }, tones::wood, 2.2);
    });
    parts.Add(f.Depth(bowl), [&] {
        PathFn cup = [&](cairo_t* c) {
            EllipsoidPath(c, f, bowl, Pitch({10, 0, 0}, dip), {0, 10, 0}, {0, 0, 6});
        };
        Solid(cr, cup, tones::wood, 2.4, 0.6);
        // The hollow, seen from above, with soup in it.
        cairo_new_path(cr);
        DiscPath(cr, f, bowl + Vec{0, 0, 2.5}, Pitch({7.5, 0, 0}, dip), {0, 7.5, 0});
        SetColour(cr, palette::woodShade);
        cairo_fill(cr);
        cairo_new_path(cr);
        DiscPath(cr, f, bowl + Vec{0.8, 0, 2.6}, Pitch({5.8, 0, 0}, dip), {0, 5.8, 0});
        SetColour(cr, Mix(palette::butter, palette::tomatoLight, 0.4));
        cairo_fill(cr);
    });
    parts.Draw();
    double drop = std::fmod(pose.phase + 0.75, 1.0);
    if (drop < 0.5) {
        double s = drop / 0.5;
        Point p = f.Screen(bowl + Vec{6 + s * 14, 0, 4 + std::sin(s * kPi) * 8});
        Dot(cr, p.x, p.y, 2.8 * (1 - s * 0.5), Mix(palette::butter, palette::tomatoLight, 0.4));
    }
}

// ---- the pepper shaker ---------------------------------------------------------------------

void DrawPepperShaker(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::PepperShaker, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 11, 5, 0.18);
    // Tipped toward the facing and shaken, pepper flying out of the cap.
    const double tip = 0.95 + 0.3 * Wave(pose.phase);
    const Vec axis = Pitch({0, 0, 20}, -tip);
    // Shaken up and down along its own length as it tips.
    const Vec base = Vec{-7, 0, kHover - 10} + axis * (0.15 * Wave(pose.phase, 0.25));
    const Vec capBase = base + axis, capTop = base + axis * 1.45;
    const Vec along = axis * (1.0 / 20);
    Layers parts;
    parts.Add(f.Depth(base), [&] {
        PathFn glass = [&](cairo_t* c) { CylinderPath(c, f, base, axis, 8); };
        Solid(cr, glass, kPepperGlass, 2.4);
        // The pepper inside, showing through the glass.
        cairo_save(cr);
        cairo_new_path(cr);
        glass(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        CylinderPath(cr, f, base, axis * 0.55, 8.5);
        SetColour(cr, WithAlpha(palette::outline, 0.75));
        cairo_fill(cr);
        cairo_restore(cr);
        Point b = f.Screen(base + axis * 0.5);
        Gloss(cr, glass, b.x - 3, b.y - 2, 2.5, 5, 0.7);
    });
    parts.Add(f.Depth(capBase), [&] {
        PathFn cap = [&](cairo_t* c) {
            CylinderPath(c, f, capBase, axis * 0.2, 8.5);
            EllipsoidPath(c, f, capBase + axis * 0.2, Pitch({8.5, 0, 0}, -tip), {0, 8.5, 0}, axis * 0.3);
        };
        Solid(cr, cap, tones::steel, 2.2, 0.5);
        for (int i = -1; i <= 1; ++i) {
            Point hole = f.Screen(capTop - along * 1.5 + Vec{0, i * 3.0, 0});
            Dot(cr, hole.x, hole.y, 1.1, palette::outline);
        }
    });
    parts.Draw();
    for (int k = 0; k < 5; ++k) {
        double age = std::fmod(pose.phase + k / 5.0, 1.0);
        Vec grain = capTop + along * (age * 16) + Vec{0, (k - 2) * age * 3.5, -age * age * 6};
        Point p = f.Screen(grain);
        Dot(cr, p.x, p.y, 1.6 * (1 - age * 0.4), WithAlpha(palette::outline, 1 - age * 0.6));
    }
}

// ---- the fork ------------------------------------------------------------------------------

void DrawFork(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::Fork, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 12 + 12 * std::fabs(f.Rightward()), 5, 0.18);
    // A jab forward and back; a glint runs along the tines.
    const double jab = 5 * Wave(pose.phase);
    const Vec o{jab - 4, 0, kHover};
    // Turned about its handle so its four tines always show.
    const Vec broad = Broadside(f, {1, 0, 0});
    PathFn fork = [&](cairo_t* c) {
        PlanePath(c, f, o, {1, 0, 0}, broad, [](cairo_t* p) {
            RoundedRectPath(p, -26, -3, 22, 6, 3);
            cairo_new_sub_path(p);
            cairo_move_to(p, -6, -2);
            cairo_curve_to(p, 0, -2, 2, -8, 8, -8.5);
            cairo_line_to(p, 26, -8.5);
            cairo_line_to(p, 26, -6);
            for (double y : {-6.0, -1.5, 3.0}) {
                cairo_line_to(p, 12, y);
                cairo_line_to(p, 12, y + 1.5);
                cairo_line_to(p, 26, y + 1.5);
                cairo_line_to(p, 26, y + 4.5);
            }
            cairo_line_to(p, 26, 8.5);
            cairo_line_to(p, 8, 8.5);
            cairo_curve_to(p, 2, 8, 0, 2, -6, 2);
            cairo_close_path(p);
        });
    };
    Solid(cr, fork, tones::steel, 2.2, 0.6);
    const double g = pose.phase, shine = std::sin(kPi * g);
    Point glint = f.Screen(o + Vec{-18 + 40 * g, 0, 0} + broad * -2);
    Sparkle(cr, glint.x, glint.y, 7 * shine * shine, palette::white, 0.9);
}

// ---- the tea kettle ------------------------------------------------------------------------

void DrawTeaKettle(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::TeaKettle, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 14, 5, 0.18);
    KettleParts kettle;
    kettle.body = TintOr(pose, kEnamel);
    kettle.radius = 14;
    kettle.height = 11;
    kettle.middle = {-4, 0, kHover - 8 + 1.5 * Wave(pose.phase)};
    kettle.lidLift = std::max(0.0, Wave(pose.phase * 2)) * 2;
    kettle.steam = pose.phase;
    kettle.steamSize = 1.2;
    DrawKettle(cr, f, kettle, [] {});
}

// ---- the rolling pin -----------------------------------------------------------------------

void DrawRollingPin(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::RollingPin, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 12 + 12 * std::fabs(f.Toward()), 6, 0.18);
    // Lying across its facing and rolling that way: a full turn and a little push each cycle.
    const double roll = -2 * kPi * pose.phase;
    const double push = 3 * Wave(pose.phase);
    const Vec middle{push, 0, kHover - 10};
    const double radius = 8, half = 17;
    // Flour puffs up behind it.
    Layers parts;
    parts.Add(f.Depth(middle + Vec{-radius * 2, 0, 0}), [&] {
        DustPuffs(cr, f, middle + Vec{-radius, 0, -radius}, pose.phase, 1.2, palette::white);
    });
    // One handle painted tomato red, the other bare wood.
    for (int s = -1; s <= 1; s += 2) {
        Vec from = middle + Vec{0, s * half, 0}, to = middle + Vec{0, s * (half + 9.0), 0};
        const Tones& paint = s > 0 ? tones::tomato : tones::wood;
        parts.Add(f.Depth(to), [=, &f, &paint] {
            Solid(
                cr, [&](cairo_t* c) { CylinderPath(c, f, from, to - from, 3.2); }, paint, 2.2);
        });
    }
    parts.Add(f.Depth(middle), [&] {
        PathFn pin = [&](cairo_t* c) {
            CylinderPath(c, f, middle - Vec{0, half, 0}, {0, 2 * half, 0}, radius);
        };
        Solid(cr, pin, tones::wood, 2.4);
        // Grain lines and one dark knot turn with the roll.
        cairo_save(cr);
        cairo_new_path(cr);
        pin(cr);
        cairo_clip(cr);
        for (int i = 0; i < 3; ++i) {
            double a = roll + i * 2.1;
            Vec out = Pitch({0, 0, 1}, a);
            double nx, ny, toward;
            f.See(out, nx, ny, toward);
            if (toward < 0.05) continue;
            Point p = f.Screen(middle + out * radius + Vec{0, -half * 0.8, 0});
            Point q = f.Screen(middle + out * radius + Vec{0, half * (i == 1 ? 0.2 : 0.8), 0});
            Line(cr, p, q, 1.3, WithAlpha(palette::woodShade, 0.9));
        }
        Vec knot = Pitch({0, 0, 1}, roll + 1);
        double nx, ny, toward;
        f.See(knot, nx, ny, toward);
        if (toward > 0.1) {
            Point k = f.Screen(middle + knot * radius + Vec{0, half * 0.45, 0});
            cairo_new_path(cr);
            EllipsePath(cr, k.x, k.y, 2.6, 2.6 * std::sqrt(toward));
            SetColour(cr, palette::woodShade);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // A dusting of flour on top.
        Point top = f.Screen(middle + Vec{0, 0, radius});
        Gloss(cr, pin, top.x, top.y + 1.5, 10, 2.5, 0.55);
        // The near end's cut face.
        for (int s = -1; s <= 1; s += 2) {
            Vec end = middle + Vec{0, s * half, 0};
            if (f.Depth({0, s * 1.0, 0}) <= 0.05) continue;
            cairo_new_path(cr);
            DiscPath(cr, f, end, {radius, 0, 0}, {0, 0, radius});
            SetColour(cr, palette::woodLight);
            cairo_fill_preserve(cr);
            StrokeOutline(cr, 1.8);
        }
    });
    parts.Draw();
}

// ---- the whisk -----------------------------------------------------------------------------

void DrawWhisk(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::Whisk, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 12 + 12 * std::fabs(f.Rightward()), 5, 0.18);
    // Whisking: the wire balloon turns about the handle while its tip stirs a small circle.
    // Four loops make eight wires an eighth of a turn apart, so an eighth of a turn is a cycle.
    const double spin = kPi / 4 * pose.phase;
    const double stir = 2 * kPi * pose.phase;
    auto tilt = [&](Vec v) { return Yaw(Pitch(v, 0.16 * std::sin(stir)), 0.16 * std::cos(stir)); };
    const Vec axis = tilt({1, 0, 0});
    const Vec joint{-2, 0, kHover};
    const Vec grip = joint - axis * 24;
    Layers parts;
    parts.Add(f.Depth(grip), [&] {
        Solid(
            cr, [&](cairo_t* c) { CylinderPath(c, f, grip, axis * 20, 3.6); }, tones::herb, 2.2, 0.5);
    });
    parts.Add(f.Depth(joint - axis * 3), [&] {
        Solid(
            cr, [&](cairo_t* c) { CylinderPath(c, f, joint - axis * 5, axis * 6, 4.2); }, tones::steel, 2);
    });
    // Each wire is half a loop, from the ferrule out round the balloon to its tip.
    for (int i = 0; i < 8; ++i) {
        const Vec out = tilt(Roll({0, 1, 0}, spin + i * kPi / 4));
        const Vec belly = joint + axis * 16 + out * 9;
        parts.Add(f.Depth(belly), [&, out] {
            PathFn wire = [&, out](cairo_t* c) {
                PlanePath(c, f, joint, axis, out, [](cairo_t* p) {
                    cairo_move_to(p, 0, 1.2);
                    cairo_curve_to(p, 5, 4, 8, 9.5, 16, 9.5);
                    cairo_curve_to(p, 23, 9.5, 26, 5, 26, 0);
                });
            };
            cairo_new_path(cr);
            wire(cr);
            StrokeOutline(cr, 3.2);
            cairo_new_path(cr);
            wire(cr);
            StrokeOutline(cr, 1.5, palette::steel);
        });
    }
    parts.Draw();
    const double shine = std::sin(kPi * pose.phase);
    Point glint = f.Screen(joint + axis * 20 + Vec{0, 0, 7});
    Sparkle(cr, glint.x, glint.y, 6 * shine * shine, palette::white, 0.9);
}

}  // namespace world
