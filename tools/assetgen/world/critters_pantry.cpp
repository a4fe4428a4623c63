// The Midnight Pantry's critters: the mouse, the moth, the rolling pea and the candle wisp. The
// field is dark, so whatever can hurt carries a light or a pale body.
#include <algorithm>
#include <cmath>

#include "world/drawings.h"
#include "world/world_kit.h"

namespace world {
namespace {

const Tones kMouse{palette::steelLight, Mix(palette::steel, palette::steelShade, 0.5), palette::steelShade};
const Tones kPink{Mix(palette::tomatoLight, palette::white, 0.4), palette::tomatoLight, palette::tomato};
const Tones kMothWing{palette::creamLight, palette::creamShade, palette::creamDeep};
const Tones kMothBody{palette::woodLight, palette::wood, palette::woodShade};
const Tones kPea{palette::herbLight, palette::herb, palette::herbShade};
const Tones kWax{palette::white, palette::creamLight, palette::creamShade};
const Tones kFlame{palette::butterLight, palette::butter, palette::tomato};

}  // namespace

// ---- the mouse -----------------------------------------------------------------------------

void DrawMouse(cairo_t* cr, const Pose& pose) {
    const Tones& fur = TintOr(pose, kMouse);
    const Frame f = GroundFrame(Thing::Mouse, pose);
    // The bob is the absolute value of the wave scaled by 1.6, so the body only ever rises from
    // its rest height and never sinks below it.
    const double bob = std::fabs(Wave(pose.phase)) * 1.6;
    if (pose.shadow)
        Shadow(cr, 0, f.Ground(), 14 + 12 * std::fabs(f.Rightward()), 6 + 3 * std::fabs(f.Toward()));
    const Vec body{-3, 0, 11 + bob}, head{13, 0, 13 + bob};
    Layers parts;
    // A long pink tail whipping side to side behind.
    std::vector<Point> tail;
    // Six tail points run back from x = -17 to -35. The sideways wag grows from 1.5 at the root to
    // 8 at the tip. The height falls from 6 to 2, and the last point is lifted by 2, so it ends at
    // 4 with a slight upturn.
    for (int k = 0; k <= 5; ++k) {
        double wag = std::sin(k * 0.8 - 2 * kPi * pose.phase) * (1.5 + k * 1.3);
        tail.push_back(f.Screen({-17 - k * 3.6, wag, 6 - k * 0.8 + (k == 5 ? 2 : 0)}));
    }
    // The tail is stroked twice over the same curve: a 4.6-wide outline, then a 2.4-wide pink line
    // on top. This leaves a dark rim of 1.1 on each side. Each stroke needs its own new path
    // because CurvePath appends to the current one.
    parts.Add(f.Depth({-24, 0, 4}), [&] {
        cairo_new_path(cr);
        CurvePath(cr, tail);
        StrokeOutline(cr, 4.6);
        cairo_new_path(cr);
        CurvePath(cr, tail);
        StrokeOutline(cr, 2.4, kPink.base);
    });
    // Four small pink feet scurrying: diagonal pairs together.
    for (int i = 0; i < 4; ++i) {
        // Odd indices are the +1 side and even the -1 side; the first two feet sit forward at 8
        // and the last two back at -9.
        int s = i % 2 ? 1 : -1;
        double fwd = i < 2 ? 8 : -9;
        // Feet 0 (front, -1 side) and 3 (back, +1 side) share one timing, and feet 1 and 2 are
        // half a cycle later, which gives the diagonal pairs.
        double t = 2 * kPi * (pose.phase + ((i == 0 || i == 3) ? 0 : 0.5));
        // A foot lifts only while cos(t) is positive, up to 3; for the other half of its cycle it
        // stays on the ground.
        Vec foot{fwd + std::sin(t) * 4.5, s * 8.0, std::max(0.0, std::cos(t)) * 3};
        // The foot's depth is lowered by 2 so the feet rank behind body parts at a similar depth.
        // The foot is captured by value because the loop variable changes before the deferred draw
        // runs.
        parts.Add(f.Depth(foot) - 2, [=, &f] {
            Solid(
                cr, [&](cairo_t* c) { EllipsoidPath(c, f, foot, 3.6, 2.6, 1.8); }, kPink, 1.6);
        });
    }
    // This lambda and the ones below capture locals by reference and only run inside parts.Draw()
    // at the end, so every captured local must outlive that call.
    PathFn bodyPath = [&](cairo_t* c) { EllipsoidPath(c, f, body, 17, 11.5, 11); };
    parts.Add(f.Depth(body), [&] { Solid(cr, bodyPath, fur, 2.6, 0.55); });
    parts.Add(f.Depth(head), [&] {
        // The head tapers to a pink nose; big round ears stand up behind the eyes.
        Vec nose = head + Vec{10.5, 0, -2};
        // The ears and the head are ranked in their own Layers, which is drawn inside the head's
        // single slot among the body parts.
        Layers face;
        for (int s = -1; s <= 1; s += 2) {
            Vec ear = head + Vec{-2, s * 7.0, 8};
            Vec out = Yaw({0, s * 1.0, 0}, s * 0.9);
            // Each ear is pushed 20 past the head's depth on whichever side it already lies, so it
            // ranks wholly in front of or wholly behind the head.
            face.Add(f.Depth(ear) + (f.Depth(ear) < f.Depth(head) ? -20 : 20), [=, &f] {
                PathFn disc = [&](cairo_t* c) { DiscPath(c, f, ear, out * 6.5, {0, 0, 7}); };
                Solid(cr, disc, fur, 2.2);
                cairo_new_path(cr);
                // The pink inner ear is a smaller disc (4 across, 4.6 up against 6.5 and 7),
                // nudged 0.6 along the ear's turned forward axis.
                DiscPath(cr, f, ear + Yaw({0.6, 0, 0}, s * 0.9), out * 4, {0, 0, 4.6});
                SetColour(cr, kPink.base);
                cairo_fill(cr);
            });
        }
        face.Add(f.Depth(head), [&] {
            Solid(
                cr,
                [&](cairo_t* c) {
                    // The head and a smaller snout ellipsoid go into one path, so they are filled
                    // and outlined as a single shape.
                    EllipsoidPath(c, f, head, 8.5, 8, 7.5);
                    EllipsoidPath(c, f, head + Vec{5, 0, -1.5}, 6.5, 4.5, 4.5);
                },
                fur, 2.4, 0.5);
            Point n = f.Screen(nose);
            double nx, ny, toward;
            f.See({1, 0, 0}, nx, ny, toward);
            // The nose and whiskers are drawn unless the snout points well away from the viewer,
            // that is, unless toward is -0.6 or below.
            if (toward > -0.6) {
                // Whiskers either side of the nose.
                cairo_new_path(cr);
                for (int s = -1; s <= 1; s += 2) {
                    for (int k = -1; k <= 1; k += 2) {
                        // Four whiskers, one up and one down on each side, all start 1 below the
                        // nose point.
                        Point w = f.Screen(nose + Vec{-3, s * 9.0, k * 2.0});
                        cairo_move_to(cr, n.x, n.y + 1);
                        cairo_line_to(cr, w.x, w.y);
                    }
                }
                StrokeOutline(cr, 0.9, palette::outlineSoft);
                Dot(cr, n.x, n.y, 2.6, palette::tomato);
            }
            HeadEyes(cr, f, head, 8, 0.55, 0.2, 2.3, MoodOf(pose));
        });
        face.Draw();
    });
    parts.Draw();
}

// ---- the moth ------------------------------------------------------------------------------

void DrawMoth(cairo_t* cr, const Pose& pose) {
    const Tones& wings = TintOr(pose, kMothWing);
    const Frame f = GroundFrame(Thing::Moth, pose);
    // The moth hovers around a height of 33, rising and falling by 2.5 with the wave.
    const double up = 33 + 2.5 * Wave(pose.phase, 0.3);
    // The wings sweep from high over the back down to a little under level.
    const double flap = 0.45 + 0.75 * Wave(pose.phase);
    const Vec body{-2, 0, up};
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 13, 4, 0.18);
    // A pale glow, so it shows on the dark field.
    Point mid = f.Screen(body);
    Glow(cr, mid.x, mid.y, 34, palette::glowWarm, 0.22);
    Layers parts;
    for (int s = -1; s <= 1; s += 2) {
        Vec root = body + Vec{3, s * 2.5, 2};
        // The wing's outward axis is a unit vector in the side-up plane, tilted up by the flap
        // angle.
        Vec out{0, s * std::cos(flap), std::sin(flap)};
        for (int hind = 0; hind < 2; ++hind) {
            // The forewing's depth is raised by 0.2 and the hindwing's lowered by 0.2, so on each
            // side the forewing is drawn over its hindwing.
            parts.Add(f.Depth(root + out * 10) + (hind ? -0.2 : 0.2), [=, &f] {
                PathFn wing = [&](cairo_t* c) {
                    // The hindwing is rooted 5 further back and drawn as a smaller two-curve lobe.
                    PlanePath(c, f, root + Vec{hind ? -5.0 : 0.0, 0, 0}, out, {1, 0, 0}, [hind](cairo_t* p) {
                        cairo_new_sub_path(p);
                        cairo_move_to(p, 0, 0);
                        if (hind) {
                            cairo_curve_to(p, 6, -1, 17, -4, 20, -10);
                            cairo_curve_to(p, 21, -17, 9, -17, 0, -6);
                        } else {
                            cairo_curve_to(p, 10, 9, 24, 12, 30, 5);
                            cairo_curve_to(p, 33, -3, 27, -10, 17, -9);
                            cairo_curve_to(p, 9, -8, 3, -5, 0, -2);
                        }
                        cairo_close_path(p);
                    });
                };
                Solid(cr, wing, wings, 1.8);
                // Only the forewings carry the eye-spot.
                if (hind) return;
                // A berry eye-spot with a butter middle on each forewing.
                cairo_new_path(cr);
                // Both spot ellipses share the centre (19, 1.5) in wing space, with the butter one
                // at about half the berry one's size.
                PlanePath(cr, f, root, out, {1, 0, 0}, [](cairo_t* p) { EllipsePath(p, 19, 1.5, 5, 4.4); });
                SetColour(cr, palette::berry);
                cairo_fill(cr);
                cairo_new_path(cr);
                PlanePath(cr, f, root, out, {1, 0, 0}, [](cairo_t* p) { EllipsePath(p, 19, 1.5, 2.3, 2); });
                SetColour(cr, palette::butter);
                cairo_fill(cr);
            });
        }
    }
    const Vec head = body + Vec{11, 0, 1};
    parts.Add(f.Depth(body), [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, body, 12, 6.5, 6.5); }, kMothBody, 2.2, 0.4);
    });
    parts.Add(f.Depth(head), [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, head, 6, 6, 6); }, kMothBody, 2.2, 0.4);
        // Feathery feelers.
        for (int s = -1; s <= 1; s += 2) {
            // Each feeler is a three-point curve that spreads outward and up from the top of the
            // head.
            std::vector<Point> feeler = {f.Screen(head + Vec{2, s * 1.5, 3}),
                                         f.Screen(head + Vec{6, s * 5.0, 9}),
                                         f.Screen(head + Vec{9, s * 9.0, 10})};
            cairo_new_path(cr);
            CurvePath(cr, feeler);
            StrokeOutline(cr, 1.4);
        }
        HeadEyes(cr, f, head, 6, 0.65, 0.1, 2.2, MoodOf(pose));
    });
    parts.Draw();
}

// ---- the rolling pea -----------------------------------------------------------------------

void DrawRollingPea(cairo_t* cr, const Pose& pose) {
    const Tones& skin = TintOr(pose, kPea);
    const Frame f = GroundFrame(Thing::RollingPea, pose);
    const double radius = 28;
    // It rolls a full turn each cycle and bumps a little twice on the way.
    const double roll = -2 * kPi * pose.phase;
    // The wave runs at double phase, so its peaks come twice per cycle.
    const double bump = std::fabs(Wave(pose.phase * 2)) * 1.5;
    const Vec middle{0, 0, radius + bump};
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 25, 8);
    // Dust kicked up behind: hidden by the pea unless it rolls away from the viewer.
    const bool dustInFront = f.Toward() < -0.1;
    // When the pea faces away (toward below -0.1), this call is skipped and the dust is drawn last
    // at the end instead, over the ball and face.
    if (!dustInFront) DustPuffs(cr, f, {-radius * 0.8, 0, 1}, pose.phase, 1.4);
    PathFn ball = [&](cairo_t* c) { EllipsoidPath(c, f, middle, radius, radius, radius); };
    Solid(cr, ball, skin, 2.6);
    // Marks on the skin turn with the roll: a stem scar, a pale streak and two freckles.
    cairo_save(cr);
    cairo_new_path(cr);
    ball(cr);
    // The marks and stem are clipped to the ball's outline so that none spills past its edge.
    cairo_clip(cr);
    struct Mark {
        Vec at;
        double size;
        Colour colour;
    };
    // The first mark's direction is the same one the stem uses below, so the stem stays on its
    // scar as the pea rolls.
    const Mark marks[] = {{{0.2, 0.3, 0.93}, 3.4, palette::herbShade},
                          {{-0.6, -0.5, -0.62}, 2.2, palette::herbShade},
                          {{-0.7, 0.55, 0.45}, 1.9, palette::herbShade},
                          {{0.75, -0.2, -0.63}, 4.2, WithAlpha(palette::herbLight, 0.9)}};
    for (const Mark& m : marks) {
        Vec dir = Pitch(m.at, roll);
        double nx, ny, toward;
        f.See(dir, nx, ny, toward);
        // Marks turned away or near the rim (toward at or below 0.05) are skipped.
        if (toward <= 0.05) continue;
        // Placing the mark at radius - 1 keeps it just inside the surface.
        Point p = f.Screen(middle + dir * (radius - 1));
        // A mark foreshortens toward the rim. For example, size 3.4 at toward 0.25 gives squash
        // 0.5, so the ellipse is 3.4 × 0.75 = 2.55 wide and 1.7 tall.
        double squash = std::sqrt(std::clamp(toward, 0.2, 1.0));
        cairo_new_path(cr);
        EllipsePath(cr, p.x, p.y, m.size * (0.5 + 0.5 * squash), m.size * squash);
        SetColour(cr, m.colour);
        cairo_fill(cr);
    }
    // The stem: a little curl on the scar.
    Vec stem = Pitch({0.2, 0.3, 0.93}, roll);
    double sx, sy, stoward;
    f.See(stem, sx, sy, stoward);
    if (stoward > 0.1) {
        Point a = f.Screen(middle + stem * radius), b = f.Screen(middle + stem * (radius + 5));
        Line(cr, a, b, 2.8, palette::herbShade);
    }
    cairo_restore(cr);
    // The gloss is drawn after the restore, so the clip no longer applies; it is handed the ball
    // path itself.
    Gloss(cr, ball, f.Screen(middle).x - 8, f.Screen(middle).y - 10, 7.5, 4.8, 0.9);
    // The face stays on the front: a pea knows where it is going.
    HeadEyes(cr, f, middle, radius, 0.36, 0.15, 3.6, MoodOf(pose));
    HeadMouth(cr, f, middle, radius, -0.25, 7, pose.angry);
    if (dustInFront) DustPuffs(cr, f, {-radius * 0.8, 0, 1}, pose.phase, 1.4);
}

// ---- the candle wisp -----------------------------------------------------------------------

void DrawCandleWisp(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::CandleWisp, pose);
    // The wisp hovers around a height of 14, with the wave giving ±2.5.
    const double up = 14 + 2.5 * Wave(pose.phase, 0.2);
    const double r = 9.5, height = 17;
    const Vec base{0, 0, up};
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 11, 4, 0.18);
    // The flame leans back from the way it drifts and flickers.
    const double flicker = Wave(pose.phase), flutter = Wave(pose.phase * 2, 0.1);
    Vec wick = base + Vec{0, 0, height + 2};
    // The tip sits 5 back from the wick and 15 above it. The flicker sways it forward and back by
    // 2.5, and the flutter sways it sideways and stretches its height by up to 2.
    Vec tip = wick + Vec{-5 + 2.5 * flicker, 2.5 * flutter, 15 + 2 * flutter};
    Point w = f.Screen(wick), t = f.Screen(tip);
    Glow(cr, w.x, w.y - 4, 33, palette::glowWarm, 0.75 + 0.1 * flicker);
    // Embers drift off behind it.
    for (int k = 0; k < 3; ++k) {
        // The three embers are a third of a cycle apart and wrap around with fmod. For example, at
        // phase 0.8, ember 2 has age 1.467 wrapped to 0.467.
        double age = std::fmod(pose.phase + k / 3.0, 1.0);
        Vec at = wick + Vec{-6 - age * 18, (k - 1) * 5.0, 6 + age * 14};
        Point p = f.Screen(at);
        // Each ember shrinks from 2.7 to 0.5 and fades to clear as it ages.
        Dot(cr, p.x, p.y, 2.2 * (1 - age) + 0.5, WithAlpha(palette::butterLight, 1 - age));
    }
    // The wax body with drips down its front.
    PathFn wax = [&](cairo_t* c) { CylinderPath(c, f, base, {0, 0, height}, r); };
    Solid(cr, wax, TintOr(pose, kWax), 2.4);
    cairo_save(cr);
    cairo_new_path(cr);
    wax(cr);
    cairo_clip(cr);
    for (double yaw : {0.5, 1.9, 3.3, 4.6}) {
        Vec around = Yaw({r, 0, 0}, yaw);
        double nx, ny, toward;
        // Dividing by r turns the rim offset into a unit direction for the visibility test. Drips
        // facing away (toward below 0.1) are skipped.
        f.See(around * (1 / r), nx, ny, toward);
        if (toward < 0.1) continue;
        // The drip lengths run from 2 to 8 depending on their angle.
        double length = 5 + 3 * std::sin(yaw * 3);
        Point a = f.Screen(base + around + Vec{0, 0, height}),
              b = f.Screen(base + around + Vec{0, 0, height - length});
        Line(cr, a, b, 3.2, palette::white);
    }
    cairo_restore(cr);
    // The top disc is drawn after the restore, so its outline is not cut by the wax clip.
    cairo_new_path(cr);
    DiscPath(cr, f, base + Vec{0, 0, height}, {r, 0, 0}, {0, r, 0});
    SetColour(cr, palette::cream);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 1.6, palette::creamDeep);
    HeadEyes(cr, f, base + Vec{0, 0, height * 0.45}, r, 0.5, 0, 2.4, MoodOf(pose));
    HeadMouth(cr, f, base + Vec{0, 0, height * 0.45}, r, -0.45, 4.5, pose.angry);
    // The flame: a teardrop from the wick to its swaying tip, a white heart inside.
    const double dx = t.x - w.x, dy = t.y - w.y;
    // The flame is built in screen space: the context is rotated to point from the wick toward the
    // tip, with len as the distance between them.
    const double len = std::hypot(dx, dy), ang = std::atan2(dy, dx);
    // drop returns a path function for a given scale. Both the flame and its heart scale about the
    // wick, so the white heart sits in the flame's base.
    auto drop = [&](double scale) {
        return [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, w.x, w.y);
            cairo_rotate(c, ang);
            cairo_scale(c, scale, scale);
            cairo_new_sub_path(c);
            cairo_move_to(c, len, 0);
            // Each curve runs from the tip at len back round to 6 behind the wick, forming the
            // teardrop.
            cairo_curve_to(c, len * 0.6, 7.5, -6, 8.5, -6, 0);
            cairo_curve_to(c, -6, -8.5, len * 0.6, -7.5, len, 0);
            cairo_close_path(c);
            cairo_restore(c);
        };
    };
    Solid(cr, drop(1), kFlame, 1.8);
    cairo_new_path(cr);
    drop(0.5)(cr);
    SetColour(cr, WithAlpha(palette::white, 0.9));
    cairo_fill(cr);
}

}  // namespace world
