// Picnic Hill's critters: the ant, the jelly slime, the bee and the beetle, and the picnic basket
// that stands about on the grass until it is shot open.
#include <algorithm>
#include <cmath>

#include "world/drawings.h"
#include "world/world_kit.h"

namespace world {
namespace {

// The ants' glossy red-brown shell.
const Tones kAntShell{Mix(palette::tomatoShade, palette::woodLight, 0.35),
                      Mix(palette::tomatoShade, palette::woodShade, 0.45),
                      Mix(palette::woodShade, palette::outline, 0.5)};
// The beetle's shell shimmers from berry to night blue, so it reads apart from the green slimes.
const Tones kBeetleShell{palette::berryLight, Mix(palette::berry, palette::night, 0.3),
                         Mix(palette::berryShade, palette::nightShade, 0.4)};
const Tones kBeetleHead{palette::nightLight, palette::night, palette::nightShade};
const Tones kBee{palette::butterLight, palette::butter, palette::butterShade};

// Six legs in two tripods: the front and back legs of one side step with the middle leg of the
// other. Each leg runs hip, knee, foot, and is layered by its own depth among the body's parts.
struct InsectLegs {
    double hipForward[3];
    double hipSide, hipUp;
    double footForward[3];
    double footSide;
    double stride, lift, width;
};

void AddInsectLegs(Layers& parts, cairo_t* cr, const Frame& f, const InsectLegs& legs, double phase,
                   double bob) {
    for (int s = -1; s <= 1; s += 2) {
        for (int i = 0; i < 3; ++i) {
            const int group = (i + (s > 0 ? 1 : 0)) % 2;
            const double t = 2 * kPi * (phase + group * 0.5);
            Vec hip{legs.hipForward[i], s * legs.hipSide, legs.hipUp + bob};
            Vec foot{legs.footForward[i] + std::sin(t) * legs.stride, s * legs.footSide,
                     std::max(0.0, std::cos(t)) * legs.lift};
            Vec knee = hip + (foot - hip) * 0.4 + Vec{0, s * legs.footSide * 0.15, legs.hipUp * 0.55};
            const double depth = f.Depth(knee);
            const Colour colour =
                depth > f.Depth({0, 0, legs.hipUp}) ? palette::outline : palette::outlineSoft;
            const double width = legs.width;
            parts.Add(depth, [=, &f] {
                cairo_new_path(cr);
                CurvePath(cr, {f.Screen(hip), f.Screen(knee), f.Screen(foot)});
                StrokeOutline(cr, width, colour);
            });
        }
    }
}

// Feelers from the top of a head, bent at an elbow, with a bead at each tip.
void Antennae(cairo_t* cr, const Frame& f, Vec root, double spread, double length, double width) {
    for (int s = -1; s <= 1; s += 2) {
        Vec base = root + Vec{0, s * spread * 0.4, 0};
        Vec elbow = base + Vec{length * 0.25, s * spread * 0.6, length * 0.75};
        Vec tip = elbow + Vec{length * 0.7, s * spread * 0.5, -length * 0.1};
        cairo_new_path(cr);
        CurvePath(cr, {f.Screen(base), f.Screen(elbow), f.Screen(tip)});
        StrokeOutline(cr, width);
        Point p = f.Screen(tip);
        Dot(cr, p.x, p.y, width * 1.2, palette::outline);
    }
}

// Draws `thing` scaled down around a point of the frame, as loot carried along.
void Carried(cairo_t* cr, const Frame& f, Vec at, double scale, Thing thing, double facing) {
    Point p = f.Screen(at);
    Pose loot;
    loot.facing = facing;
    loot.shadow = false;
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, scale, scale);
    Draw(cr, thing, loot);
    cairo_restore(cr);
}

}  // namespace

// ---- the ant -------------------------------------------------------------------------------

void DrawAnt(cairo_t* cr, const Pose& pose) {
    const Tones& shell = TintOr(pose, kAntShell);
    const Frame f = GroundFrame(Thing::Ant, pose);
    const double bob = std::fabs(Wave(pose.phase)) * 1.5;
    if (pose.shadow)
        Shadow(cr, 0, f.Ground(), 16 + 14 * std::fabs(f.Rightward()), 6 + 3 * std::fabs(f.Toward()));
    const Vec abdomen{-20, 0, 14 + bob}, thorax{-1, 0, 12 + bob}, head{16, 0, 15 + bob};
    Layers parts;
    AddInsectLegs(parts, cr, f, {{6, 0, -6}, 3.5, 11, {19, 3, -16}, 15, 6, 5, 2.8}, pose.phase, bob);
    parts.Add(f.Depth(abdomen), [&] {
        Solid(
            cr,
            [&](cairo_t* c) {
                EllipsoidPath(c, f, abdomen, Pitch({15, 0, 0}, 0.25), {0, 11, 0}, Pitch({0, 0, 11}, 0.25));
            },
            shell, 2.6, 0.6);
    });
    parts.Add(f.Depth(thorax), [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, thorax, 8.5, 6, 6.5); }, shell, 2.6, 0.4);
    });
    parts.Add(f.Depth(head), [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, head, 10.5, 10, 9.5); }, shell, 2.6, 0.6);
        Antennae(cr, f, head + Vec{3, 0, 7}, 8, 12, 1.9);
        HeadEyes(cr, f, head, 10, 0.5, 0.22, 2.7, MoodOf(pose));
    });
    parts.Draw();
    if (!pose.loot) return;
    // The stolen cookie, held up high by the front legs.
    Point hold = f.Screen({4, 0, 40 + bob});
    for (int s = -1; s <= 1; s += 2)
        Line(cr, f.Screen({8, s * 3.0, 14 + bob}), {hold.x + s * 3, hold.y + 4}, 2.6);
    Carried(cr, f, {4, 0, 40 + bob}, 0.42, Thing::Cookie, kPi / 2);
}

// ---- the jelly slime -----------------------------------------------------------------------

void DrawJellySlime(cairo_t* cr, const Pose& pose) {
    const Tones& jelly = TintOr(pose, tones::slime);
    const Frame f = GroundFrame(Thing::JellySlime, pose);
    // From rest it squashes, springs up stretched and leaning into the hop, and lands.
    const double t = 2 * kPi * (pose.phase + 0.75);
    const double air = std::max(0.0, std::sin(t));
    const double squash = 1 + (1 - air) * 0.14 * std::cos(t) - air * 0.1;
    const double lift = air * 15;
    const double lean = 5 * std::cos(t);
    const double r = 27 * squash, h = 36 / squash;
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 26 * (1 - air * 0.3), 8 * (1 - air * 0.3));
    Point base = f.Screen({0, 0, lift});
    Point tilt = f.Screen({lean, 0, lift});
    const double lx = tilt.x - base.x, ly = tilt.y - base.y;
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, base.x - r, base.y);
        cairo_curve_to(c, base.x - r * 1.02 + lx, base.y - h * 1.3 + ly, base.x + r * 1.02 + lx,
                       base.y - h * 1.3 + ly, base.x + r, base.y);
        // The front of its round foot.
        cairo_save(c);
        cairo_translate(c, base.x, base.y);
        cairo_scale(c, r, r * 0.36);
        cairo_arc(c, 0, 0, 1, 0, kPi);
        cairo_restore(c);
        cairo_close_path(c);
    };
    Solid(cr, body, jelly, 2.8);
    // Bubbles suspended in the jelly turn with it; the far ones show fainter through it.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    const double bubbles[][3] = {{2.2, 0.55, 3.2}, {-2.4, 0.35, 2.2}, {0.6, 0.2, 1.8}};
    for (const auto& b : bubbles) {
        Vec at = Yaw({r * b[1] * 1.2, 0, lift + h * 0.35}, b[0]);
        Point p = f.Screen(at);
        double near = f.Depth(at) > 0 ? 0.85 : 0.45;
        Dot(cr, p.x + lx * 0.4, p.y + ly * 0.4, b[2], WithAlpha(jelly.light, near));
    }
    cairo_restore(cr);
    Gloss(cr, body, base.x - r * 0.38 + lx * 0.5, base.y - h * 0.72 + ly * 0.5, r * 0.3, h * 0.14, 0.85);
    // A mint leaf on top, stem at the back, so it reads which way it is headed even from behind.
    Vec top{lean * 0.8 - 4, 0, lift + h * 0.93};
    Solid(
        cr,
        [&](cairo_t* c) {
            PlanePath(c, f, top, {-1, 0, 0.35}, {0, 1, 0}, [](cairo_t* p) { EllipsePath(p, 6, 0, 7, 3.6); });
        },
        tones::herb, 1.6);
    Vec face{lean * 0.5, 0, lift + h * 0.36};
    HeadEyes(cr, f, face, r * 0.86, 0.42, 0.12, 3.4, MoodOf(pose));
    HeadMouth(cr, f, face, r * 0.86, -0.12, 7, pose.angry);
    if (pose.loot) Carried(cr, f, {lean - 2, 0, lift + h * 1.05 + 6}, 0.5, Thing::CakeSlice, 0.3 * kPi);
}

// ---- the bee -------------------------------------------------------------------------------

void DrawBee(cairo_t* cr, const Pose& pose) {
    const Tones& fur = TintOr(pose, kBee);
    const Frame f = GroundFrame(Thing::Bee, pose);
    const double up = 30 + 2.5 * Wave(pose.phase, 0.15);
    const double flap = 0.35 + 0.8 * Wave(pose.phase);
    if (pose.shadow) Shadow(cr, 0, f.Ground(), 12, 4, 0.2);
    const Vec body{-5, 0, up}, head{12, 0, up + 3};
    if (pose.loot) {
        // A jar of honey swinging on a thread below.
        Point knot = f.Screen(body + Vec{0, 0, -10});
        double swing = 4 * Wave(pose.phase, 0.4);
        Line(cr, knot, {knot.x + swing, knot.y + 14}, 1.4, palette::outlineSoft);
        DrawJar(cr, knot.x + swing, knot.y + 35, 16, 22, tones::butter);
    }
    Layers parts;
    for (int s = -1; s <= 1; s += 2) {
        Vec root = body + Vec{5, s * 4.0, 10};
        Vec out{0, s * std::cos(flap), std::sin(flap)};
        Vec back = Pitch({-1, 0, 0}, -0.5);
        parts.Add(f.Depth(root + out * 8) + 0.5, [=, &f] {
            cairo_new_path(cr);
            PlanePath(cr, f, root, out, back, [](cairo_t* c) { EllipsePath(c, 11, 3, 11, 6.5); });
            SetColour(cr, WithAlpha(palette::skyLight, 0.78));
            cairo_fill_preserve(cr);
            StrokeOutline(cr, 1.7, palette::nightLight);
        });
    }
    PathFn abdomen = [&](cairo_t* c) { EllipsoidPath(c, f, body, 15, 12, 12); };
    // The sting: behind the body, or in front of it when the bee flies away from the viewer.
    const Vec sting = body + Vec{-20, 0, -1};
    parts.Add(f.Depth(sting), [&] {
        Point tip = f.Screen(body + Vec{-22, 0, -1});
        Point a = f.Screen(body + Vec{-13, 0, 2}), b = f.Screen(body + Vec{-13, 0, -3});
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_close_path(cr);
        SetColour(cr, palette::outline);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 1.4);
    });
    parts.Add(f.Depth(body), [&] {
        Solid(cr, abdomen, fur, 2.4);
        // Two brown bands round the body.
        cairo_save(cr);
        cairo_new_path(cr);
        abdomen(cr);
        cairo_clip(cr);
        for (double x : {3.0, -6.5}) BandAround(cr, f, body, 15, 12, 12, x, 4.6, palette::woodShade);
        cairo_restore(cr);
        Gloss(cr, abdomen, f.Screen(body).x - 5, f.Screen(body).y - 6, 6, 3, 0.6);
    });
    parts.Add(f.Depth(head), [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, head, 9, 9, 9); }, fur, 2.4, 0.5);
        Antennae(cr, f, head + Vec{2, 0, 6}, 6, 9, 1.5);
        HeadEyes(cr, f, head, 9, 0.55, 0.1, 2.5, MoodOf(pose));
    });
    parts.Draw();
}

// ---- the beetle ----------------------------------------------------------------------------

void DrawBeetle(cairo_t* cr, const Pose& pose) {
    const Tones& shellTones = TintOr(pose, kBeetleShell);
    const Frame f = GroundFrame(Thing::Beetle, pose);
    const double bob = std::fabs(Wave(pose.phase)) * 1.2;
    if (pose.shadow)
        Shadow(cr, 0, f.Ground(), 22 + 10 * std::fabs(f.Rightward()), 9 + 4 * std::fabs(f.Toward()));
    const Vec shell{-4, 0, 14 + bob}, collar{13, 0, 13 + bob}, head{21, 0, 11 + bob};
    PathFn shellPath = [&](cairo_t* c) { EllipsoidPath(c, f, shell, 22, 18, 13); };
    Layers parts;
    AddInsectLegs(parts, cr, f, {{9, 0, -9}, 6, 10, {20, 2, -17}, 24, 6, 5, 3.4}, pose.phase, bob);
    parts.Add(f.Depth(head), [&] {
        // A curved horn: the beetle's mark, clear in every facing.
        Vec horn[] = {head + Vec{4, 0, 2}, head + Vec{11, 0, 7}, head + Vec{13, 0, 15},
                      head + Vec{10, 0, 20}};
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 3; ++i) {
                double w = 7.5 - i * 2;
                cairo_new_path(cr);
                CapsulePath(cr, f.Screen(horn[i]), f.Screen(horn[i + 1]), pass ? w : w + 4);
                SetColour(cr, pass ? kBeetleHead.base : palette::outline);
                cairo_fill(cr);
            }
        }
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, head, 7, 8, 7); }, kBeetleHead, 2.6, 0.4);
        HeadEyes(cr, f, head, 7, 0.75, 0.2, 2.2, MoodOf(pose));
    });
    parts.Add(f.Depth(collar), [&] {
        Solid(
            cr, [&](cairo_t* c) { EllipsoidPath(c, f, collar, 7, 12, 8); }, kBeetleHead, 2.6, 0.3);
    });
    parts.Add(f.Depth(shell), [&] {
        Solid(cr, shellPath, shellTones, 2.8);
        // The seam between the wing cases, and butter spots on them.
        std::vector<Point> seam;
        for (int i = 0; i <= 8; ++i) {
            double x = -20 + i * 4.2, d = (x - shell.forward) / 22;
            seam.push_back(f.Screen({x, 0, shell.up + 13 * std::sqrt(std::max(0.0, 1 - d * d)) - 0.5}));
        }
        cairo_new_path(cr);
        CurvePath(cr, seam);
        StrokeOutline(cr, 1.6);
        const double spots[][2] = {{-12, 8}, {-1, 10}, {-12, -8}, {-1, -10}};
        for (const auto& s : spots) {
            double d1 = (s[0] - shell.forward) / 22, d2 = s[1] / 18;
            double k = std::sqrt(std::max(0.0, 1 - d1 * d1 - d2 * d2));
            Vec normal{d1 / 22, d2 / 18, k / 13};
            double nx, ny, toward;
            f.See(normal, nx, ny, toward);
            if (toward <= 0) continue;
            Point p = f.Screen({s[0], s[1], shell.up + 13 * k});
            Dot(cr, p.x, p.y, 2.6, palette::butterLight);
        }
        Gloss(cr, shellPath, f.Screen(shell).x - 7, f.Screen(shell).y - 9, 8, 4, 0.75);
    });
    parts.Draw();
}

// ---- the picnic basket ---------------------------------------------------------------------

void DrawPicnicBasket(cairo_t* cr, const Pose& pose) {
    const Frame f = GroundFrame(Thing::PicnicBasket, pose);
    // Something inside is restless: the basket gives little hops and the cloth heaves.
    const double hop = std::max(0.0, Wave(pose.phase)) * 2.5;
    const double heave = std::max(0.0, Wave(pose.phase, 0.3)) * 5;
    // Long along its facing; a loaf pokes out of the front end, so every side looks its own.
    const double length = 25, width = 16, height = 23, taper = 0.84;
    if (pose.shadow)
        Shadow(cr, 0, f.Ground(), 22 + 10 * std::fabs(f.Rightward()), 8 + 4 * std::fabs(f.Toward()), 0.22);
    auto corner = [&](int fs, int ss, bool top) {
        double k = top ? 1 : taper;
        return Vec{fs * length * k, ss * width * k, top ? height + hop : hop};
    };
    // The four sides: each one facing the viewer is woven wicker.
    struct Side {
        int f0, s0, f1, s1;
        Vec normal;
    };
    const Side sides[] = {{1, -1, 1, 1, {1, 0, 0}},
                          {-1, 1, -1, -1, {-1, 0, 0}},
                          {1, 1, -1, 1, {0, 1, 0}},
                          {-1, -1, 1, -1, {0, -1, 0}}};
    for (const Side& side : sides) {
        if (f.Depth(side.normal) <= 0.01) continue;
        Vec a0 = corner(side.f0, side.s0, false), a1 = corner(side.f1, side.s1, false);
        Vec b0 = corner(side.f0, side.s0, true), b1 = corner(side.f1, side.s1, true);
        PathFn face = [&](cairo_t* c) {
            Point q[4] = {f.Screen(a0), f.Screen(a1), f.Screen(b1), f.Screen(b0)};
            cairo_new_sub_path(c);
            cairo_move_to(c, q[0].x, q[0].y);
            for (int i = 1; i < 4; ++i) cairo_line_to(c, q[i].x, q[i].y);
            cairo_close_path(c);
        };
        Solid(cr, face, tones::wood, 2.6);
        cairo_save(cr);
        cairo_new_path(cr);
        face(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (int row = 1; row < 4; ++row) {
            double t = row / 4.0;
            Point p = f.Screen(a0 + (b0 - a0) * t), q = f.Screen(a1 + (b1 - a1) * t);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y);
        }
        for (int col = 1; col < 6; ++col) {
            double t = col / 6.0;
            Point p = f.Screen(a0 + (a1 - a0) * t), q = f.Screen(b0 + (b1 - b0) * t);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y);
        }
        StrokeOutline(cr, 1.3, WithAlpha(palette::woodShade, 0.85));
        cairo_restore(cr);
    }
    // The checked cloth over the top, heaving, with a cream stripe each way.
    Vec lid{0, 0, height + hop + heave * 0.5};
    PathFn cloth = [&](cairo_t* c) {
        PlanePath(c, f, lid, {length, 0, 0}, {0, width, 0},
                  [](cairo_t* p) { RoundedRectPath(p, -1.05, -1.05, 2.1, 2.1, 0.3); });
        EllipsoidPath(c, f, lid + Vec{0, 0, 1}, length * 0.8, width * 0.8, 2 + heave);
    };
    Solid(cr, cloth, tones::tomato, 2.2);
    cairo_save(cr);
    cairo_new_path(cr);
    cloth(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double k : {-0.45, 0.45}) {
        Point a = f.Screen(lid + Vec{length * k, -width, 2}), b = f.Screen(lid + Vec{length * k, width, 2});
        Point c = f.Screen(lid + Vec{-length, width * k, 2}), d = f.Screen(lid + Vec{length, width * k, 2});
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, d.x, d.y);
    }
    StrokeOutline(cr, 3.2, WithAlpha(palette::creamLight, 0.8));
    cairo_restore(cr);
    // The loaf, jiggling as the basket does.
    Vec inside = lid + Vec{length * 0.55, -width * 0.2, -4};
    Vec out = Pitch({13, 0, 0}, 0.9 + 0.1 * Wave(pose.phase, 0.3));
    Solid(
        cr, [&](cairo_t* c) { CapsulePath(c, f.Screen(inside), f.Screen(inside + out), 9); },
        {palette::butterLight, Mix(palette::butter, palette::woodLight, 0.5), palette::wood}, 2.2);
    // The handle arching over from end to end.
    std::vector<Point> arch;
    for (int i = 0; i <= 10; ++i) {
        double a = kPi * i / 10;
        arch.push_back(f.Screen({length * 0.85 * std::cos(a), 0, height + hop + 18 * std::sin(a)}));
    }
    cairo_new_path(cr);
    CurvePath(cr, arch);
    StrokeOutline(cr, 7);
    cairo_new_path(cr);
    CurvePath(cr, arch);
    StrokeOutline(cr, 3.4, palette::woodLight);
}

}  // namespace world
