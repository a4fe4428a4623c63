// The critters' weapons, as a critter drops one and a hero may pick it up: the beetle's seed-pod
// sling is drawn back and let go, the bee's stinger flutters its little wings and jabs, the ant's
// crumb sling whirls round, the queen's jam spoon dips with its dollop wobbling. They float a
// little off the ground, as the heroes' weapons do.
#include <cmath>
#include <vector>

#include "world/drawings.h"
#include "world/world_kit.h"

namespace world {
namespace {

constexpr double kHover = 30;  // how high a weapon floats, in units, as for the heroes' weapons
const Tones kBand{Mix(palette::tomatoShade, palette::outline, 0.2), palette::tomatoShade,
                  Mix(palette::tomatoShade, palette::outline, 0.5)};
const Tones kCrumb{palette::butterLight, Mix(palette::butter, palette::woodLight, 0.5), palette::wood};

// A bright spot at the heart of a seed or a dollop, so the critters' things keep their glint.
void Glint(cairo_t* cr, Point at, double r) {
    Dot(cr, at.x, at.y, r, WithAlpha(palette::white, 0.85));
}

}  // namespace

// ---- the beetle's seed-pod sling -----------------------------------------------------------

void DrawSeedSling(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::SeedSling, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 13 + 8 * std::fabs(f.Rightward()), 6, 0.18);
    // The pouch is drawn slowly back over the handle, then let go: it snaps past the fork's
    // tips and springs back to rest.
    double draw;
    if (pose.phase < 0.7) {
        const double s = pose.phase / 0.7;
        draw = s * s * (3 - 2 * s);
    } else {
        const double s = (pose.phase - 0.7) / 0.3;
        draw = (1 - s) * std::cos(kPi * 1.5 * s);
    }
    const double h = kHover - 6;
    const Vec butt{-24, 0, h - 2}, grip{-14, 0, h - 1}, crotch{-6, 0, h};
    const Vec tips[2] = {{8, -11, h + 6}, {8, 11, h + 6}};
    const Vec pouch{7 - 17 * draw, 0, h + 7};
    Layers parts;
    parts.Add(f.Depth(butt), [&] {
        Solid(
            cr, [&](cairo_t* c) { CylinderPath(c, f, butt, crotch - butt, 3.4); }, tones::wood, 2.2);
        // A red wrap round the grip, the beetle's colour.
        Solid(
            cr,
            [&](cairo_t* c) {
                CylinderPath(c, f, butt + Vec{1, 0, 0}, grip - butt, 3.8);
            },
            tones::tomato, 2);
    });
    for (const Vec& tip : tips) {
        parts.Add(f.Depth(tip), [&, tip] {
            Solid(
                cr, [&](cairo_t* c) { CylinderPath(c, f, crotch, tip - crotch, 2.6); }, tones::wood, 2.2);
        });
        // Each half of the band runs from its arm's tip to the pouch.
        parts.Add(f.Depth((tip + pouch) * 0.5) + 0.5, [&, tip] {
            Solid(
                cr, [&](cairo_t* c) { CapsulePath(c, f.Screen(tip), f.Screen(pouch), 2.6); }, kBand, 1.2);
        });
    }
    parts.Add(f.Depth(pouch) + 1, [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, pouch, 5, 6.5, 3); }, tones::wood, 1.8);
        const Vec seed = pouch + Vec{0, 0, 3.5};
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, seed, 6, 4.5, 4.5); }, tones::berry, 1.8);
        Point g = f.Screen(seed + Vec{1, -1.5, 2.5});
        Glint(cr, g, 1.6);
    });
    parts.Draw();
}

// ---- the bee's stinger ---------------------------------------------------------------------

void DrawBeeStinger(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::BeeStinger, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 12 + 12 * std::fabs(f.Rightward()), 5, 0.18);
    // A honey-striped dart on two little wings that beat twice a cycle; it jabs as it hovers.
    const Vec middle{-4 + 4 * Wave(pose.phase, 0.25), 0, kHover - 4 + 1.5 * Wave(pose.phase)};
    const double along = 15, round = 6.5;
    const double beat = 0.55 + 0.45 * Wave(pose.phase * 2);
    Layers parts;
    for (int s = -1; s <= 1; s += 2) {
        const Vec span = Roll({0, s * 1.0, 0}, s * beat);
        parts.Add(f.Depth(middle + span * 8), [&, span] {
            PathFn wing = [&, span](cairo_t* c) {
                PlanePath(c, f, middle + Vec{-3, 0, 3}, {1, 0, 0}, span,
                          [](cairo_t* p) { EllipsePath(p, -3, 8, 7, 5); });
            };
            cairo_new_path(cr);
            wing(cr);
            SetColour(cr, WithAlpha(palette::skyLight, 0.7));
            cairo_fill(cr);
            cairo_new_path(cr);
            wing(cr);
            StrokeOutline(cr, 1.4, palette::nightLight);
        });
    }
    parts.Add(f.Depth(middle), [&] {
        // The needle, turned so its flat side shows.
        const Vec broad = Broadside(f, {1, 0, 0});
        Solid(
            cr,
            [&](cairo_t* c) {
                PlanePath(c, f, middle, {1, 0, 0}, broad, [](cairo_t* p) {
                    cairo_new_sub_path(p);
                    cairo_move_to(p, 10, -3.2);
                    cairo_line_to(p, 33, 0);
                    cairo_line_to(p, 10, 3.2);
                    cairo_close_path(p);
                });
            },
            tones::steel, 1.8);
        PathFn body = [&](cairo_t* c) { EllipsoidPath(c, f, middle, along, round, round); };
        Solid(cr, body, tones::butter, 2.2);
        cairo_save(cr);
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        for (double at : {-8.0, -1.0, 6.0})
            BandAround(cr, f, middle, along, round, round, at, 3.4, palette::woodShade);
        cairo_restore(cr);
        Point top = f.Screen(middle + Vec{4, 0, round});
        Gloss(cr, body, top.x - 2, top.y + 1.5, 5, 2.2, 0.6);
    });
    parts.Draw();
}

// ---- the ant's crumb sling -----------------------------------------------------------------

void DrawCrumbSling(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::CrumbSling, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 14 + 6 * std::fabs(f.Rightward()), 6, 0.18);
    // A stick with a cord whirled round its tip, a crumb riding in the pouch at the end.
    const double h = kHover - 6;
    const Vec butt{-20, 0, h - 5}, top{-3, 0, h + 3};
    const double a = 2 * kPi * pose.phase, reach = 15;
    auto orbit = [&](double angle) {
        return top + Vec{5 + std::cos(angle) * reach, std::sin(angle) * reach, 2};
    };
    const Vec pouch = orbit(a);
    Layers parts;
    // A pale swish behind the pouch shows the whirl.
    parts.Add(f.Depth(top) - 20, [&] {
        std::vector<Point> arc;
        for (int i = 0; i <= 8; ++i) arc.push_back(f.Screen(orbit(a - 1.8 + 1.8 * i / 8.0)));
        cairo_new_path(cr);
        CurvePath(cr, arc);
        StrokeOutline(cr, 4, WithAlpha(palette::creamLight, 0.6));
    });
    parts.Add(f.Depth(butt), [&] {
        Solid(
            cr, [&](cairo_t* c) { CylinderPath(c, f, butt, top - butt, 2.8); }, tones::wood, 2.2);
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, top, 3.4, 3.4, 3.4); }, tones::wood, 1.8);
    });
    parts.Add(f.Depth((top + pouch) * 0.5), [&] { Line(cr, f.Screen(top), f.Screen(pouch), 1.8); });
    parts.Add(f.Depth(pouch) + 0.5, [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, pouch, 5.5, 5.5, 3); }, tones::tomato, 1.8);
        const Point c = f.Screen(pouch + Vec{0, 0, 3.5});
        const double s = 4.6, turn = a + pose.facing;
        Solid(
            cr,
            [=](cairo_t* p) {
                cairo_save(p);
                cairo_translate(p, c.x, c.y);
                cairo_rotate(p, turn);
                cairo_new_sub_path(p);
                cairo_move_to(p, -s, 0.1 * s);
                cairo_line_to(p, -0.3 * s, -0.9 * s);
                cairo_line_to(p, s, -0.25 * s);
                cairo_line_to(p, 0.5 * s, 0.8 * s);
                cairo_close_path(p);
                cairo_restore(p);
            },
            kCrumb, 1.6);
    });
    parts.Draw();
}

// ---- the queen's jam spoon -----------------------------------------------------------------

void DrawJamSpoon(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::JamSpoon, pose);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 13 + 9 * std::fabs(f.Rightward()), 5, 0.18);
    // A silver spoon rocking as if to fling its dollop of jam, which wobbles a quarter cycle
    // behind.
    const double dip = 0.25 * Wave(pose.phase);
    const double wobble = Wave(pose.phase, -0.25);
    const Vec pivot{-4 + 3 * Wave(pose.phase, 0.25), 0, kHover};
    auto at = [&](Vec v) { return pivot + Pitch(v, dip); };
    const Vec end = at({-25, 0, 5}), neck = at({5, 0, 0}), bowl = at({16, 0, -1});
    Layers parts;
    parts.Add(f.Depth(end), [&] {
        PathFn handle = [&](cairo_t* c) { CapsulePath(c, f.Screen(end), f.Screen(neck), 4.6); };
        Solid(cr, handle, tones::steel, 2);
        // A berry-red knob on the handle's end.
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, end, 3.6, 3.6, 3.6); }, tones::berry, 1.6, 0.6);
    });
    parts.Add(f.Depth(bowl), [&] {
        Solid(
            cr,
            [&](cairo_t* c) {
                EllipsoidPath(c, f, bowl, Pitch({11, 0, 0}, dip), {0, 8, 0}, {0, 0, 4.5});
            },
            tones::steel, 2.2, 0.6);
        cairo_new_path(cr);
        DiscPath(cr, f, bowl + Vec{0, 0, 2.2}, Pitch({8.5, 0, 0}, dip), {0, 6, 0});
        SetColour(cr, palette::steelShade);
        cairo_fill(cr);
        const Vec dollop = bowl + Vec{0.5, 0, 4.5 + wobble};
        PathFn jam = [&](cairo_t* c) {
            EllipsoidPath(c, f, dollop, 6.5 - 0.6 * wobble, 5.5 - 0.5 * wobble, 3.5 + 0.9 * wobble);
        };
        Solid(cr, jam, tones::jam, 1.8);
        Glint(cr, f.Screen(dollop + Vec{-1, -1.5, 3}), 1.5);
    });
    parts.Draw();
}

}  // namespace world
