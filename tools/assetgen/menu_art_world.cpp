// The world's things as the menus show them: food, the critters of both stages, the heroes'
// weapons, the two bosses, and the scenery of the picnic and the pantry.
#include <algorithm>
#include <cmath>

#include "menu_art.h"

namespace {

// Forwards to OutlinedShape with a shared default gradient angle of 0.62π; callers pass 0 or π/2
// to change it.
void Shape(cairo_t* cr, const PathFn& path, const Tones& tones, double line, double angle = kPi * 0.62) {
    OutlinedShape(cr, path, tones, line, angle);
}

// A filled circle with no outline.
void Dot(cairo_t* cr, double x, double y, double r, Colour c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Two small eyes with a shine; `angry` tilts brows over them.
void Eyes(cairo_t* cr, double x, double y, double gap, double r, bool angry) {
    // Runs for side -1 then +1, each eye gap/2 from x. The pupil sits 0.2r right and 0.1r down,
    // toward +x where the critters face, with a shine up and to its right. When `angry` is set
    // each eye gets a brow line, mirrored by side.
    for (int side = -1; side <= 1; side += 2) {
        double ex = x + side * gap / 2;
        Dot(cr, ex, y, r * 1.25, palette::white);
        cairo_new_path(cr);
        cairo_arc(cr, ex, y, r * 1.25, 0, 2 * kPi);
        StrokeOutline(cr, r * 0.35);
        Dot(cr, ex + r * 0.2, y + r * 0.1, r * 0.7, palette::outline);
        Dot(cr, ex + r * 0.45, y - r * 0.2, r * 0.25, palette::white);
        if (angry) {
            cairo_new_path(cr);
            cairo_move_to(cr, ex - side * r * 1.5, y - r * 2.0);
            cairo_line_to(cr, ex + side * r * 1.3, y - r * 1.1);
            StrokeOutline(cr, r * 0.55);
        }
    }
}

// The ants' glossy red-brown shell.
const Tones kAnt{Mix(palette::tomatoShade, palette::woodLight, 0.35),
                 Mix(palette::tomatoShade, palette::woodShade, 0.45),
                 Mix(palette::woodShade, palette::outline, 0.5)};
// Each Tones here lists light, base and shade in that order, as kPea's herbLight, herb, herbShade
// shows.
const Tones kMouse{palette::steelLight, Mix(palette::steel, palette::steelShade, 0.5), palette::steelShade};
const Tones kPea{palette::herbLight, palette::herb, palette::herbShade};
const Tones kGold{palette::butterLight, palette::butter, palette::butterShade};
const Tones kCrust{palette::butterLight, Mix(palette::butter, palette::woodLight, 0.5), palette::wood};

// Spreads the pairs evenly around x: (i - (pairs - 1) / 2) × span, so 3 pairs with span 8 sit at
// -8, 0 and 8. Each leg bends back to a knee 0.3 span behind and ends 0.1 span behind. All legs go
// into one path and one stroke.
void Legs(cairo_t* cr, double x, double y, double span, double length, int pairs, double line) {
    cairo_new_path(cr);
    for (int i = 0; i < pairs; ++i) {
        double lx = x + (i - (pairs - 1) / 2.0) * span;
        cairo_move_to(cr, lx, y);
        cairo_line_to(cr, lx - span * 0.3, y + length * 0.6);
        cairo_line_to(cr, lx - span * 0.1, y + length);
    }
    StrokeOutline(cr, line);
}

// Centred at x = 0 of the current transform, so callers translate to the critter's middle first.
void GroundShadow(cairo_t* cr, double y, double rx, double ry) {
    cairo_new_path(cr);
    EllipsePath(cr, 0, y, rx, ry);
    SetColour(cr, WithAlpha(palette::outline, 0.25));
    cairo_fill(cr);
}

// An ant walking right on six legs in two tripods, in units of `s`; its middle is near (-5, 2).
void Ant(cairo_t* cr, double s, const CritterPose& pose) {
    // swing runs from -1 to 1 once per cycle. bob lifts the body by up to 1.5s twice per cycle: it
    // is fully up at phase 0 and 0.5 and level at 0.25 and 0.75.
    const double swing = std::sin(2 * kPi * pose.phase);
    const double bob = std::fabs(std::cos(2 * kPi * pose.phase)) * -1.5 * s;
    // The shadow is drawn before the legs and body, so they cover it.
    if (pose.shadow) GroundShadow(cr, 30 * s, 40 * s, 6 * s);
    // Each pair of legs sits under a body segment; alternate legs swing the other way.
    const double hips[] = {-16, 0, 14};
    // The hips are at x -16, 0 and 14 units, each pair under a body segment.
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            // A leg swings with +swing when i + side is odd and with -swing otherwise. So the
            // front and back legs of one side move with the middle leg of the other, as two
            // tripods.
            double dir = ((i + side) % 2 ? 1 : -1) * swing;
            double hx = hips[i] * s, hy = 12 * s + bob;
            // Front feet reach 5s forward and back feet 5s back. A leg with negative dir lifts its
            // foot by up to 4s; at phase 0.25 such a foot is at 25s instead of 29s.
            double fx = hx + (dir * 7 + (i - 1) * 5) * s, fy = 29 * s - std::max(0.0, -dir) * 4 * s;
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy);
            cairo_curve_to(cr, hx + (fx - hx) * 0.3, hy + 10 * s, fx, fy - 8 * s, fx, fy);
            // Side 1 is drawn second for each hip, thicker and in the full outline colour. Side 0
            // is thinner and softer.
            StrokeOutline(cr, (side ? 3.2 : 2.6) * s, side ? palette::outline : palette::outlineSoft);
        }
    }
    // Parts go back to front: legs, abdomen, thorax, antennae, then the head, which covers the
    // antennae's roots.
    PathFn abdomen = [=](cairo_t* c) { EllipsePath(c, -24 * s, 6 * s + bob, 16 * s, 12 * s); };
    PathFn thorax = [=](cairo_t* c) { EllipsePath(c, -2 * s, 6 * s + bob, 9 * s, 7 * s); };
    PathFn head = [=](cairo_t* c) { EllipsePath(c, 16 * s, -2 * s + bob, 13 * s, 12 * s); };
    Shape(cr, abdomen, kAnt, 2.2 * s);
    Gloss(cr, abdomen, -28 * s, 0 + bob, 6 * s, 3 * s, 0.6);
    Shape(cr, thorax, kAnt, 2.2 * s);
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
    Eyes(cr, 20 * s, -2 * s + bob, 9 * s, 2.6 * s, pose.angry);
    // Without loot the ant ends here. With it, a leg line reaches up to a cookie (food kind 1) 40s
    // wide, centred 34s above the origin.
    if (!pose.loot) return;
    // The stolen cookie, held up high by the front legs.
    cairo_new_path(cr);
    cairo_move_to(cr, 10 * s, 6 * s + bob);
    cairo_line_to(cr, 4 * s, -22 * s + bob);
    StrokeOutline(cr, 2.8 * s);
    DrawFood(cr, 1, 0, -34 * s + bob, 40 * s);
}

// A jelly slime hopping right, in units of `s`; its middle is near (0, 16).
void Slime(cairo_t* cr, double s, const CritterPose& pose) {
    // The cycle starts at rest, then squashes on landing and stretches in the air.
    const double t = 2 * kPi * (pose.phase + 0.75);
    // The phase is offset by 0.75, so phase 0 gives sin = -1 and cos = 0, with no lift and squash
    // 1. Phase 0.25 gives squash 1.12, flat on the ground. Phase 0.5 gives full air with lift 16s
    // and squash 0.9. Phase 0.75 gives squash 0.88.
    double air = std::max(0.0, std::sin(t));
    double squash = 1 + (1 - air) * 0.12 * std::cos(t) - air * 0.1;
    double lift = air * 16 * s;
    // The shadow narrows to 70% of its width at the top of a hop.
    if (pose.shadow) GroundShadow(cr, 30 * s, 34 * s * (1 - air * 0.3), 6 * s);
    // The width is multiplied by squash and the height divided by it, so the body's area stays the
    // same while it squashes and stretches.
    double w = 30 * s * squash, h = 32 * s / squash;
    // base is the bottom edge, raised by the lift while airborne.
    double base = 28 * s - lift;
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -w, base);
        // The dome's control points are 1.2h above the base, and the underside dips 3s below it.
        cairo_curve_to(c, -w * 1.05, base - h * 1.2, w * 1.05, base - h * 1.2, w, base);
        cairo_curve_to(c, w * 0.5, base + 3 * s, -w * 0.5, base + 3 * s, -w, base);
        cairo_close_path(c);
    };
    // Outlined by hand: the stroke is preserved and then filled over, so only its outer half
    // shows. This lets the fill use the pose's jelly tones.
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, 4.4 * s);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, pose.jelly, kPi * 0.62);
    cairo_new_path(cr);
    // A bubble or two suspended in the jelly.
    Dot(cr, -w * 0.45, base - h * 0.3, 3 * s, WithAlpha(pose.jelly.light, 0.8));
    // Both bubbles take the jelly's light tone at 80% alpha, so they follow whatever jelly the
    // pose gives.
    Dot(cr, w * 0.55, base - h * 0.45, 2 * s, WithAlpha(pose.jelly.light, 0.8));
    Gloss(cr, body, -w * 0.35, base - h * 0.75, w * 0.3, h * 0.14, 0.85);
    Eyes(cr, w * 0.25, base - h * 0.5, 14 * s, 3 * s, pose.angry);
    cairo_new_path(cr);
    // An arc from 0.2 to π - 0.2 rad runs through the bottom of the circle in y-down space, giving
    // a mouth that curves down in the middle.
    cairo_arc(cr, w * 0.25, base - h * 0.5 + 6 * s, 3.5 * s, 0.2, kPi - 0.2);
    StrokeOutline(cr, 1.6 * s);
    // With loot, food kind 2 (cake slice) is drawn 36s wide, above the top of the body.
    if (pose.loot) DrawFood(cr, 2, -2 * s, base - h * 0.9 - 8 * s, 36 * s);
}

// A bee flying right, in units of `s`, its body round the origin; its loot is a jar of honey
// swinging on a string.
void Bee(cairo_t* cr, double s, const CritterPose& pose) {
    // wing drives the flap. bob is offset by 1 rad, so the body's rise and fall doesn't line up
    // with the wing beat.
    double wing = std::sin(2 * kPi * pose.phase);
    double bob = std::sin(2 * kPi * pose.phase + 1) * 3 * s;
    // The loot is drawn first so the body covers the top of the string. The string ends at 22s,
    // inside the jar's lid, which spans from 48s - 30s = 18s down to about 22.8s.
    if (pose.loot) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 10 * s + bob);
        cairo_line_to(cr, -3 * s, 22 * s + bob);
        StrokeOutline(cr, 1.6 * s, palette::outlineSoft);
        DrawJar(cr, -3 * s, 48 * s + bob, 22 * s, 30 * s, tones::butter);
    }
    // The wings are drawn before the body so it covers their roots. The +1 wing is more opaque
    // than the -1 wing, and the flap term rotates the two wings in opposite directions.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, -2 * s + side * 3 * s, -10 * s + bob);
        cairo_rotate(cr, side * 0.35 - 0.3 - wing * 0.5 * side);
        cairo_new_path(cr);
        EllipsePath(cr, 0, -12 * s, 8 * s, 14 * s);
        SetColour(cr, WithAlpha(palette::skyLight, side > 0 ? 0.85 : 0.6));
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 1.6 * s, palette::nightLight);
        cairo_restore(cr);
    }
    PathFn body = [=](cairo_t* c) { EllipsePath(c, 0, 0 + bob, 22 * s, 16 * s); };
    Shape(cr, body, tones::butter, 2.2 * s);
    // The stripes are clipped to the body so they end at its edge. The outline is stroked again
    // afterward because the stripes covered its inner half.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (double x : {-12.0, -2.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x * s, -20 * s + bob, 5 * s, 40 * s);
        SetColour(cr, palette::woodShade);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    body(cr);
    StrokeOutline(cr, 2.2 * s);
    // The sting, harmless-looking.
    cairo_new_path(cr);
    // The sting is a filled triangle at the back of the body (-x), since the bee faces +x.
    cairo_move_to(cr, -21 * s, -2 * s + bob);
    cairo_line_to(cr, -28 * s, 1 * s + bob);
    cairo_line_to(cr, -21 * s, 4 * s + bob);
    SetColour(cr, palette::outline);
    cairo_fill(cr);
    Gloss(cr, body, -4 * s, -8 * s + bob, 8 * s, 3 * s, 0.6);
    Eyes(cr, 12 * s, -1 * s + bob, 8 * s, 2.5 * s, pose.angry);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14 * s + side * 3 * s, -12 * s + bob);
        cairo_line_to(cr, 18 * s + side * 5 * s, -22 * s + bob);
        StrokeOutline(cr, 1.6 * s);
        Dot(cr, 18 * s + side * 5 * s, -22 * s + bob, 2 * s, palette::outline);
    }
}

// Unlike Ant, Slime and Bee, this takes no pose: it never animates or casts a shadow, and its eyes
// are always angry. The legs go first so the head and shell cover their tops; three pairs 8u apart
// sit at -8u, 0 and 8u.
void Beetle(cairo_t* cr, double u) {
    Legs(cr, 0, 4 * u, 8 * u, 9 * u, 3, 1.8 * u);
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, 14 * u, 0, 6 * u, 5.5 * u); }, tones::night, 1.6 * u);
    PathFn shell = [=](cairo_t* c) { EllipsePath(c, -2 * u, -2 * u, 15 * u, 12 * u); };
    Shape(cr, shell, tones::herb, 1.8 * u);
    cairo_new_path(cr);
    cairo_move_to(cr, 12 * u, -4 * u);
    // A curved line across the shell, stroked over its fill, followed by two darker spots.
    cairo_curve_to(cr, 2 * u, -6 * u, -8 * u, -4 * u, -16 * u, 2 * u);
    StrokeOutline(cr, 1.3 * u);
    Dot(cr, -6 * u, -7 * u, 2.2 * u, palette::herbShade);
    Dot(cr, 2 * u, 2 * u, 2.4 * u, palette::herbShade);
    Gloss(cr, shell, -5 * u, -8 * u, 6 * u, 3 * u, 0.8);
    Eyes(cr, 16 * u, -1 * u, 4 * u, 1.3 * u, true);
}

// The tail is stroked first so the body covers its root. Like the other pose-less critters, the
// mouse always has angry eyes.
void Mouse(cairo_t* cr, double u) {
    cairo_new_path(cr);
    cairo_move_to(cr, -14 * u, 6 * u);
    cairo_curve_to(cr, -26 * u, 8 * u, -26 * u, -8 * u, -32 * u, -4 * u);
    StrokeOutline(cr, 2.4 * u, palette::tomatoLight);
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -16 * u, 8 * u);
        cairo_curve_to(c, -18 * u, -10 * u, 4 * u, -14 * u, 12 * u, -4 * u);
        cairo_curve_to(c, 16 * u, -1 * u, 22 * u, 2 * u, 22 * u, 5 * u);
        cairo_curve_to(c, 14 * u, 9 * u, -6 * u, 10 * u, -16 * u, 8 * u);
        cairo_close_path(c);
    };
    // The ear is drawn after the body so it overlaps its top; the tomato dot inside it is the
    // inner ear, and the dot at (22, 4.5) is the nose.
    Shape(cr, body, kMouse, 1.7 * u);
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, 6 * u, -10 * u, 6 * u, 6.5 * u); }, kMouse, 1.6 * u);
    Dot(cr, 6 * u, -10 * u, 3.5 * u, palette::tomatoLight);
    Dot(cr, 22 * u, 4.5 * u, 1.8 * u, palette::tomato);
    Eyes(cr, 14 * u, -2 * u, 3 * u, 1.3 * u, true);
}

// Each wing is a closed lobe mirrored by `side`, with a spot and an inner dot. The body is drawn
// after both wings so it covers where they meet.
void Moth(cairo_t* cr, double u) {
    const Tones wing{palette::creamLight, palette::creamShade, palette::creamDeep};
    for (int side = -1; side <= 1; side += 2) {
        PathFn w = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 0, -2 * u);
            cairo_curve_to(c, side * 10 * u, -20 * u, side * 26 * u, -14 * u, side * 22 * u, 2 * u);
            cairo_curve_to(c, side * 20 * u, 12 * u, side * 8 * u, 12 * u, 0, 4 * u);
            cairo_close_path(c);
        };
        Shape(cr, w, wing, 1.5 * u);
        Dot(cr, side * 14 * u, -4 * u, 3.5 * u, palette::berry);
        Dot(cr, side * 14 * u, -4 * u, 1.6 * u, palette::butter);
    }
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, 0, 2 * u, 4 * u, 10 * u); }, tones::wood, 1.4 * u);
    // Both antennae are added as one path and stroked together, curving out to ±9u.
    cairo_new_path(cr);
    cairo_move_to(cr, -1 * u, -7 * u);
    cairo_curve_to(cr, -3 * u, -13 * u, -7 * u, -15 * u, -9 * u, -14 * u);
    cairo_move_to(cr, 1 * u, -7 * u);
    cairo_curve_to(cr, 3 * u, -13 * u, 7 * u, -15 * u, 9 * u, -14 * u);
    StrokeOutline(cr, 1.1 * u);
}

// A ball of radius 14u with angry eyes and a short straight mouth.
void Pea(cairo_t* cr, double u) {
    PathFn ball = [=](cairo_t* c) { EllipsePath(c, 0, 0, 14 * u, 14 * u); };
    Shape(cr, ball, kPea, 1.8 * u);
    Gloss(cr, ball, -5 * u, -6 * u, 5 * u, 3.5 * u, 0.9);
    Eyes(cr, 3 * u, -1 * u, 8 * u, 2 * u, true);
    cairo_new_path(cr);
    cairo_move_to(cr, -1 * u, 6 * u);
    cairo_line_to(cr, 6 * u, 5 * u);
    StrokeOutline(cr, 1.3 * u);
}

void CandleWisp(cairo_t* cr, double u) {
    // The glow goes first so the flame is drawn over it.
    Glow(cr, 0, 0, 30 * u, palette::glowWarm, 0.7);
    PathFn flame = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, -22 * u);
        cairo_curve_to(c, 8 * u, -10 * u, 15 * u, -2 * u, 13 * u, 7 * u);
        cairo_curve_to(c, 11 * u, 15 * u, -11 * u, 15 * u, -13 * u, 7 * u);
        cairo_curve_to(c, -15 * u, -2 * u, -6 * u, -8 * u, 0, -22 * u);
        cairo_close_path(c);
    };
    // The flame's tones run from butterLight to tomato, with a gradient angle of π/2.
    Shape(cr, flame, {palette::butterLight, palette::butter, palette::tomato}, 1.7 * u, kPi * 0.5);
    // The line width of 0 is passed for the bright core, which sits low in the flame under the
    // eyes.
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, 0, 5 * u, 7 * u, 7 * u); },
        {palette::white, palette::butterLight, palette::butter}, 0);
    // The wisp is the only critter here whose eyes are never angry.
    Eyes(cr, 0, 3 * u, 7 * u, 1.5 * u, false);
}

}  // namespace

// ---- food ------------------------------------------------------------------------------

namespace {

// Foods in units of `u` (a fortieth of the size), centred on the origin.
void Crumbs(cairo_t* cr, double u) {
    // Each row is {x, y, r}; Shape turns it into a four-point jagged crumb around (x, y). The
    // first row gives points (-14, 2), (-8.4, -5.2), (2, 0.4) and (-2, 8.4), times u.
    const double bits[3][3] = {{-6, 2, 8}, {6, 4, 6.5}, {1, -7, 5.5}};
    for (const auto& b : bits) {
        Shape(
            cr,
            [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, (b[0] - b[2]) * u, b[1] * u);
                cairo_line_to(c, (b[0] - b[2] * 0.3) * u, (b[1] - b[2] * 0.9) * u);
                cairo_line_to(c, (b[0] + b[2]) * u, (b[1] - b[2] * 0.2) * u);
                cairo_line_to(c, (b[0] + b[2] * 0.5) * u, (b[1] + b[2] * 0.8) * u);
                cairo_close_path(c);
            },
            kCrust, 1.6 * u);
    }
}

// A butter cookie with chocolate chips.
void Cookie(cairo_t* cr, double u) {
    // The cookie is 34u by 32u. Its five chips are fixed offsets, so every cookie looks alike.
    PathFn cookie = [=](cairo_t* c) { EllipsePath(c, 0, 0, 17 * u, 16 * u); };
    Shape(cr, cookie, kCrust, 2 * u);
    const double chips[5][2] = {{-7, -6}, {5, -8}, {8, 4}, {-4, 6}, {0, -1}};
    for (const auto& p : chips) Dot(cr, p[0] * u, p[1] * u, 2.6 * u, palette::woodShade);
    Gloss(cr, cookie, -6 * u, -8 * u, 6 * u, 3 * u, 0.5);
}

// A wedge of layer cake seen from the front side: sponge with cream between, a strawberry on top.
void CakeSlice(cairo_t* cr, double u) {
    // s equals the food's full size, so all points below are fractions of it. Drawing order is
    // side, cream stripe, top, strawberry, leaf.
    const double s = 40 * u;
    PathFn side = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -s * 0.5, -s * 0.05);
        cairo_line_to(c, s * 0.45, -s * 0.2);
        cairo_line_to(c, s * 0.45, s * 0.35);
        cairo_line_to(c, -s * 0.5, s * 0.45);
        cairo_close_path(c);
    };
    Shape(cr, side, tones::butter, s * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.48, s * 0.2);
    cairo_line_to(cr, s * 0.43, s * 0.08);
    // The cream stripe is stroked across the side before the top is drawn, so the top covers
    // nothing of it; it runs between the side's left and right edges.
    StrokeOutline(cr, s * 0.07, palette::creamLight);
    PathFn top = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -s * 0.5, -s * 0.05);
        cairo_line_to(c, s * 0.1, -s * 0.42);
        cairo_line_to(c, s * 0.45, -s * 0.2);
        cairo_close_path(c);
    };
    // The top shares the side's upper edge from (-0.5, -0.05) to (0.45, -0.2), and is drawn after
    // it so it sits on top of that edge.
    Shape(cr, top, tones::paper, s * 0.04);
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, s * 0.05, -s * 0.36, s * 0.11, s * 0.13); }, tones::tomato,
        s * 0.03);
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, s * 0.05, -s * 0.48, s * 0.06, s * 0.03); }, tones::herb,
        s * 0.02);
}

// A lattice pie on a metal dish, the dish `40 u` across; the golden one glows and twinkles.
void Pie(cairo_t* cr, double u, bool golden) {
    // w is the full size. With `golden` the glow is drawn first, the crust uses kGold and the
    // filling is butter; two sparkles are added last. The dish is wider (0.5w) and 0.08w lower
    // than the crust, so a rim shows below it.
    const double w = 40 * u;
    const Colour filling = golden ? palette::butter : palette::berry;
    if (golden) Glow(cr, 0, 0, w * 0.8, palette::glowWarm, 0.9);
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, 0, w * 0.08, w * 0.5, w * 0.2); }, tones::steel, w * 0.025);
    PathFn crust = [=](cairo_t* c) { EllipsePath(c, 0, 0, w * 0.45, w * 0.18); };
    Shape(cr, crust, golden ? kGold : kCrust, w * 0.025);
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip and the filling use the same ellipse, so the lattice strokes end at the filling's
    // edge.
    EllipsePath(cr, 0, 0, w * 0.36, w * 0.13);
    cairo_clip(cr);
    cairo_new_path(cr);
    EllipsePath(cr, 0, 0, w * 0.36, w * 0.13);
    SetColour(cr, filling);
    cairo_fill(cr);
    // A lattice of crust over the filling.
    for (int i = -3; i <= 3; ++i) {
        // Seven crossings spaced 0.1w apart (i = -3 to 3), each an X of two diagonals 0.16w wide
        // and 0.3w tall, stroked in the crust shade.
        cairo_new_path(cr);
        cairo_move_to(cr, i * w * 0.1 - w * 0.08, -w * 0.15);
        cairo_line_to(cr, i * w * 0.1 + w * 0.08, w * 0.15);
        cairo_move_to(cr, i * w * 0.1 + w * 0.08, -w * 0.15);
        cairo_line_to(cr, i * w * 0.1 - w * 0.08, w * 0.15);
        StrokeOutline(cr, w * 0.035, palette::butterShade);
    }
    cairo_restore(cr);
    Gloss(cr, crust, -w * 0.2, -w * 0.08, w * 0.1, w * 0.04, 0.5);
    // Only the golden pie gets sparkles.
    if (!golden) return;
    Sparkle(cr, w * 0.32, -w * 0.2, w * 0.2, palette::glowWarm, 1);
    Sparkle(cr, -w * 0.36, -w * 0.1, w * 0.12, palette::glowWarm, 0.9);
}

// A crusty loaf with three slashes.
void Bread(cairo_t* cr, double u) {
    // The loaf's top is one curve over a flat bottom at 0.15w. Three slashes spaced 0.22w apart
    // run down to the right.
    const double w = 40 * u;
    PathFn loaf = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -w * 0.5, w * 0.15);
        cairo_curve_to(c, -w * 0.55, -w * 0.3, w * 0.55, -w * 0.3, w * 0.5, w * 0.15);
        cairo_close_path(c);
    };
    Shape(cr, loaf, kCrust, w * 0.035);
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * w * 0.22 - w * 0.06, -w * 0.12);
        cairo_line_to(cr, i * w * 0.22 + w * 0.06, -w * 0.02);
        StrokeOutline(cr, w * 0.03, palette::woodShade);
    }
}

}  // namespace

// u is size / 40, so `size` is the food's full extent. Kinds: 0 crumbs, 1 cookie, 2 cake slice, 4
// pie, 5 bread. Any other value, including 3, 6 and negatives, draws the golden pie. Ant loot uses
// 1 and slime loot uses 2.
void DrawFood(cairo_t* cr, int kind, double cx, double cy, double size) {
    double u = size / 40;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    switch (kind) {
        case 0:
            Crumbs(cr, u);
            break;
        case 1:
            Cookie(cr, u);
            break;
        case 2:
            CakeSlice(cr, u);
            break;
        case 4:
            Pie(cr, u, false);
            break;
        case 5:
            Bread(cr, u);
            break;
        default:
            Pie(cr, u, true);
            break;
    }
    cairo_restore(cr);
}

// ---- critters --------------------------------------------------------------------------

void DrawCritter(cairo_t* cr, Critter critter, double cx, double cy, double size, double facing,
                 const CritterPose& pose) {
    // u = size / 50 is the base unit for the pose-less critters, each with its own factor; size 50
    // gives the beetle 1.2 units. Ant, Slime and Bee use their own scales: size / 76, / 68 and /
    // 57. Only those three read `pose`. Enum values not listed here draw nothing.
    double u = size / 50;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A negative `facing` mirrors horizontally; zero or positive keeps the drawings facing +x. The
    // mirror comes before the per-critter offsets, so those offsets mirror too and the critter
    // stays centred on (cx, cy).
    cairo_scale(cr, facing < 0 ? -1 : 1, 1);
    switch (critter) {
        case Critter::Ant: {
            double s = size / 76;
            // The ant's middle is near (-5, 2) in its own units, so shifting by (5, -2) puts that
            // middle on (cx, cy).
            cairo_translate(cr, 5 * s, -2 * s);
            Ant(cr, s, pose);
            break;
        }
        case Critter::Slime: {
            double s = size / 68;
            // The slime's middle is near (0, 16), so it is lifted by 16 units to centre it.
            cairo_translate(cr, 0, -16 * s);
            Slime(cr, s, pose);
            break;
        }
        case Critter::Bee:
            Bee(cr, size / 57, pose);
            break;
        case Critter::Beetle:
            Beetle(cr, u * 1.2);
            break;
        case Critter::Mouse:
            Mouse(cr, u * 0.95);
            break;
        case Critter::Moth:
            Moth(cr, u * 1.05);
            break;
        case Critter::Pea:
            Pea(cr, u * 1.4);
            break;
        case Critter::CandleWisp:
            CandleWisp(cr, u * 1.1);
            break;
    }
    cairo_restore(cr);
}

// ---- weapons ---------------------------------------------------------------------------

void DrawWeapon(cairo_t* cr, Weapon weapon, double cx, double cy, double size, double angle) {
    // Draws around (cx, cy), rotated by `angle`. At angle 0 the ladle, shaker, fork and kettle
    // handle point toward negative y, and the rolling pin lies along x. u = size / 50, and every
    // part shares a line width of 1.8u.
    double u = size / 50;
    double line = 1.8 * u;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    switch (weapon) {
        case Weapon::Ladle: {
            Shape(
                cr, [=](cairo_t* c) { RoundedRectPath(c, -2.5 * u, -4 * u, 5 * u, 28 * u, 2.5 * u); },
                tones::wood, line, 0);
            PathFn bowl = [=](cairo_t* c) { EllipsePath(c, 0, -12 * u, 11 * u, 9 * u); };
            Shape(cr, bowl, tones::wood, line);
            cairo_new_path(cr);
            EllipsePath(cr, 0, -14 * u, 7.5 * u, 4 * u);
            SetColour(cr, palette::woodShade);
            cairo_fill(cr);
            break;
        }
        case Weapon::PepperShaker: {
            PathFn body = [=](cairo_t* c) { RoundedRectPath(c, -9 * u, -8 * u, 18 * u, 30 * u, 6 * u); };
            Shape(cr, body, tones::paper, line, 0);
            cairo_new_path(cr);
            // A dark band from 6u to 20u down the shaker's body, under the cap.
            cairo_rectangle(cr, -8 * u, 6 * u, 16 * u, 14 * u);
            SetColour(cr, WithAlpha(palette::outline, 0.75));
            cairo_fill(cr);
            PathFn cap = [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, -10 * u, -6 * u);
                cairo_curve_to(c, -10 * u, -22 * u, 10 * u, -22 * u, 10 * u, -6 * u);
                cairo_close_path(c);
            };
            Shape(cr, cap, tones::steel, line);
            for (int i = -1; i <= 1; ++i) Dot(cr, i * 4 * u, -12 * u, 1.2 * u, palette::outline);
            Gloss(cr, body, -4 * u, 0, 2.5 * u, 6 * u, 0.7);
            break;
        }
        case Weapon::Fork: {
            // The handle and head form one path. The head's outline cuts two notches down to -8u,
            // leaving three tines: two outer ones 3u wide and a middle one 4u wide.
            PathFn fork = [=](cairo_t* c) {
                RoundedRectPath(c, -2.5 * u, -2 * u, 5 * u, 26 * u, 2.5 * u);
                cairo_new_sub_path(c);
                cairo_move_to(c, -9 * u, -22 * u);
                cairo_line_to(c, -9 * u, -6 * u);
                cairo_curve_to(c, -9 * u, 2 * u, 9 * u, 2 * u, 9 * u, -6 * u);
                cairo_line_to(c, 9 * u, -22 * u);
                cairo_line_to(c, 6 * u, -22 * u);
                cairo_line_to(c, 6 * u, -8 * u);
                cairo_line_to(c, 2 * u, -8 * u);
                cairo_line_to(c, 2 * u, -22 * u);
                cairo_line_to(c, -2 * u, -22 * u);
                cairo_line_to(c, -2 * u, -8 * u);
                cairo_line_to(c, -6 * u, -8 * u);
                cairo_line_to(c, -6 * u, -22 * u);
                cairo_close_path(c);
            };
            Shape(cr, fork, tones::steel, line, 0);
            break;
        }
        case Weapon::TeaKettle: {
            // The arc from 1.1π to 1.9π lies above the centre in y-down space. It is stroked 4u
            // dark and then 2u light, giving an outlined handle.
            cairo_new_path(cr);
            cairo_arc(cr, 0, -6 * u, 12 * u, kPi * 1.1, kPi * 1.9);
            StrokeOutline(cr, 4 * u);
            cairo_new_path(cr);
            cairo_arc(cr, 0, -6 * u, 12 * u, kPi * 1.1, kPi * 1.9);
            StrokeOutline(cr, 2 * u, palette::woodLight);
            Shape(
                cr,
                [=](cairo_t* c) {
                    cairo_new_sub_path(c);
                    cairo_move_to(c, 12 * u, 4 * u);
                    cairo_line_to(c, 24 * u, -6 * u);
                    cairo_line_to(c, 25 * u, -2 * u);
                    cairo_line_to(c, 14 * u, 10 * u);
                    cairo_close_path(c);
                },
                tones::berry, line);
            // The spout, drawn just before, sits under the body's right side so the body covers
            // its root.
            PathFn body = [=](cairo_t* c) { EllipsePath(c, 0, 6 * u, 16 * u, 12 * u); };
            Shape(cr, body, tones::berry, line);
            Shape(
                cr, [=](cairo_t* c) { EllipsePath(c, 0, -5 * u, 4 * u, 2.5 * u); }, tones::butter,
                line * 0.8);
            Gloss(cr, body, -6 * u, 1 * u, 5 * u, 3 * u, 0.8);
            break;
        }
        case Weapon::RollingPin: {
            PathFn pin = [=](cairo_t* c) { RoundedRectPath(c, -16 * u, -7 * u, 32 * u, 14 * u, 6 * u); };
            // The handles (-25u to -15u and 15u to 25u) are drawn before the barrel (-16u to 16u),
            // so it covers their inner ends.
            for (int side = -1; side <= 1; side += 2) {
                Shape(
                    cr,
                    [=](cairo_t* c) {
                        RoundedRectPath(c, side > 0 ? 15 * u : -25 * u, -3 * u, 10 * u, 6 * u, 3 * u);
                    },
                    tones::wood, line);
            }
            Shape(cr, pin, tones::wood, line);
            Gloss(cr, pin, -4 * u, -3 * u, 10 * u, 2 * u, 0.6);
            break;
        }
    }
    cairo_restore(cr);
}

// ---- bosses ----------------------------------------------------------------------------

void DrawQueenJam(cairo_t* cr, double cx, double cy, double size) {
    // u = size / 100, centred on (cx, cy). Drawing order: ground shadow at 40u, jelly body with a
    // wavy bottom, inner glow, gloss, crown, jewels, sparkle, eyes, mouth.
    double u = size / 100;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    EllipsePath(cr, 0, 40 * u, 44 * u, 8 * u);
    SetColour(cr, WithAlpha(palette::outline, 0.3));
    cairo_fill(cr);
    PathFn jelly = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -44 * u, 38 * u);
        cairo_curve_to(c, -50 * u, 0, -30 * u, -28 * u, 0, -28 * u);
        cairo_curve_to(c, 30 * u, -28 * u, 50 * u, 0, 44 * u, 38 * u);
        cairo_curve_to(c, 36 * u, 44 * u, 30 * u, 36 * u, 22 * u, 42 * u);
        cairo_curve_to(c, 12 * u, 48 * u, 4 * u, 38 * u, -6 * u, 44 * u);
        cairo_curve_to(c, -18 * u, 50 * u, -26 * u, 38 * u, -44 * u, 38 * u);
        cairo_close_path(c);
    };
    Shape(cr, jelly, tones::jam, 2.6 * u);
    // The clip keeps the pink glow inside the jelly. The restore removes the clip before the gloss
    // and crown are drawn.
    cairo_save(cr);
    cairo_new_path(cr);
    jelly(cr);
    cairo_clip(cr);
    Glow(cr, 10 * u, 18 * u, 40 * u, palette::glowPink, 0.35);
    cairo_restore(cr);
    Gloss(cr, jelly, -20 * u, -12 * u, 12 * u, 8 * u, 0.85);
    // A golden crown with three jewels.
    PathFn crown = [=](cairo_t* c) {
        // The crown's middle point at -54u is where the sparkle sits. Its base at -22u overlaps
        // the jelly's top at -28u.
        cairo_new_sub_path(c);
        cairo_move_to(c, -20 * u, -22 * u);
        cairo_line_to(c, -24 * u, -48 * u);
        cairo_line_to(c, -10 * u, -36 * u);
        cairo_line_to(c, 0, -54 * u);
        cairo_line_to(c, 10 * u, -36 * u);
        cairo_line_to(c, 24 * u, -48 * u);
        cairo_line_to(c, 20 * u, -22 * u);
        cairo_close_path(c);
    };
    Shape(cr, crown, kGold, 2.2 * u);
    Dot(cr, 0, -30 * u, 3.5 * u, palette::berry);
    Dot(cr, -12 * u, -28 * u, 2.5 * u, palette::herb);
    Dot(cr, 12 * u, -28 * u, 2.5 * u, palette::sky);
    Sparkle(cr, 0, -54 * u, 7 * u, palette::glowWarm, 0.9);
    Eyes(cr, 0, 4 * u, 22 * u, 4.5 * u, true);
    cairo_new_path(cr);
    // The mouth's control points are 5u above its ends, so it bows upward between them.
    cairo_move_to(cr, -9 * u, 20 * u);
    cairo_curve_to(cr, -4 * u, 15 * u, 4 * u, 15 * u, 9 * u, 20 * u);
    StrokeOutline(cr, 2.2 * u);
    cairo_restore(cr);
}

// u = size / 100, centred on (cx, cy). Legs, spout and handle go before the body so it covers
// their roots. The lid, eyes, mouth and steam go after it.
void DrawKettleTyrant(cairo_t* cr, double cx, double cy, double size) {
    double u = size / 100;
    const Tones iron{palette::nightLight, Mix(palette::night, palette::steelDeep, 0.4), palette::nightShade};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    EllipsePath(cr, 0, 46 * u, 40 * u, 7 * u);
    SetColour(cr, WithAlpha(palette::outline, 0.3));
    cairo_fill(cr);
    // Legs with boots.
    for (int side = -1; side <= 1; side += 2) {
        // Legs 8u wide at x = ±16u run from 22u to 42u. Each boot is shifted 4u further out, so
        // the feet point away from each other.
        Shape(
            cr, [=](cairo_t* c) { RoundedRectPath(c, side * 16 * u - 4 * u, 22 * u, 8 * u, 20 * u, 3 * u); },
            iron, 2 * u, 0);
        Shape(
            cr, [=](cairo_t* c) { EllipsePath(c, side * 16 * u + side * 4 * u, 44 * u, 10 * u, 5 * u); },
            tones::wood, 2 * u);
    }
    // Spout and handle.
    Shape(
        cr,
        [=](cairo_t* c) {
            // The spout leaves the body's right side at about 30u and ends up and right near (60u,
            // -16u), where the steam puffs start.
            cairo_new_sub_path(c);
            cairo_move_to(c, 30 * u, 4 * u);
            cairo_curve_to(c, 44 * u, 0, 48 * u, -14 * u, 56 * u, -22 * u);
            cairo_line_to(c, 60 * u, -16 * u);
            cairo_curve_to(c, 54 * u, -4 * u, 48 * u, 14 * u, 34 * u, 18 * u);
            cairo_close_path(c);
        },
        iron, 2.2 * u);
    // An arc of radius 30u from 1.15π to 1.85π above the body, stroked 7u dark and then 3.5u light
    // to give an outlined handle.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -8 * u, 30 * u, kPi * 1.15, kPi * 1.85);
    StrokeOutline(cr, 7 * u);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -8 * u, 30 * u, kPi * 1.15, kPi * 1.85);
    StrokeOutline(cr, 3.5 * u, palette::woodLight);
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -34 * u, 24 * u);
        cairo_curve_to(c, -40 * u, -6 * u, -26 * u, -22 * u, 0, -22 * u);
        cairo_curve_to(c, 26 * u, -22 * u, 40 * u, -6 * u, 34 * u, 24 * u);
        cairo_close_path(c);
    };
    Shape(cr, body, iron, 2.6 * u);
    Gloss(cr, body, -16 * u, -8 * u, 10 * u, 6 * u, 0.55);
    // The lid worn like a helmet, with a knob.
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, 0, -22 * u, 22 * u, 6 * u); }, tones::steel, 2 * u);
    // The knob sits on top of the lid, whose centre at -22u is the body's top edge.
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, 0, -29 * u, 6 * u, 5 * u); }, tones::tomato, 2 * u);
    // Angry glowing eyes: the fire inside shows through.
    for (int side = -1; side <= 1; side += 2) {
        // Each eye is a glow with a filled triangle on top; the inner corner at ±4u is higher than
        // the outer one at 15u.
        Glow(cr, side * 11 * u, 2 * u, 12 * u, palette::glowWarm, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, side * 4 * u, -2 * u);
        cairo_line_to(cr, side * 18 * u, -6 * u);
        cairo_line_to(cr, side * 15 * u, 6 * u);
        cairo_close_path(cr);
        SetColour(cr, palette::butter);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 1.8 * u);
    }
    // Starts at (-12u, 14u) and adds six 4u steps whose y alternates 10u then 14u, giving a zigzag
    // that ends at (12u, 14u).
    cairo_new_path(cr);
    cairo_move_to(cr, -12 * u, 14 * u);
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, -12 * u + (i + 1) * 4 * u, (i % 2 ? 14 : 10) * u);
    StrokeOutline(cr, 2.2 * u);
    // Puffs of steam from the spout.
    for (int i = 0; i < 3; ++i) {
        // Each puff is further up and right, larger and fainter: radii 6u, 9u and 12u, alphas
        // 0.85, 0.65 and 0.45.
        double px = (62 + i * 8) * u, py = (-28 - i * 12) * u, r = (6 + i * 3) * u;
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, 0.85 - i * 0.2));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- scenery ---------------------------------------------------------------------------

void DrawBasket(cairo_t* cr, double cx, double by, double width) {
    // (cx, by) is the bottom centre and u = width / 100. Drawing order: shadow, handle (behind),
    // cloth, body, clipped weave, then the rim.
    double u = width / 100;
    cairo_save(cr);
    cairo_translate(cr, cx, by);
    cairo_new_path(cr);
    EllipsePath(cr, 0, 0, 52 * u, 8 * u);
    SetColour(cr, WithAlpha(palette::outline, 0.25));
    cairo_fill(cr);
    // The handle arch.
    cairo_new_path(cr);
    // The upper half of a circle of radius 34u, centred 44u above the base and stroked dark then
    // light. Its ends meet the rim.
    cairo_arc(cr, 0, -44 * u, 34 * u, kPi, 2 * kPi);
    StrokeOutline(cr, 9 * u);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -44 * u, 34 * u, kPi, 2 * kPi);
    StrokeOutline(cr, 5 * u, palette::woodLight);
    // A checked cloth peeking out.
    Shape(
        cr,
        [=](cairo_t* c) {
            // The cloth's edge sits at -44u, just under the body's top at -46u, so only its bumps
            // show above the basket.
            cairo_new_sub_path(c);
            cairo_move_to(c, -40 * u, -44 * u);
            cairo_curve_to(c, -30 * u, -62 * u, -8 * u, -56 * u, 0, -50 * u);
            cairo_curve_to(c, 10 * u, -60 * u, 30 * u, -58 * u, 40 * u, -44 * u);
            cairo_close_path(c);
        },
        tones::tomato, 2 * u);
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -48 * u, -46 * u);
        cairo_line_to(c, 48 * u, -46 * u);
        cairo_line_to(c, 40 * u, -2 * u);
        cairo_curve_to(c, 20 * u, 2 * u, -20 * u, 2 * u, -40 * u, -2 * u);
        cairo_close_path(c);
    };
    Shape(cr, body, tones::wood, 2.6 * u);
    // Wicker weave.
    cairo_save(cr);
    // Clipped to the body so the weave lines stop at its outline.
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Four rows 10u apart from -38u down. The eleven uprights are spaced 9u at the top and 8u at
    // the bottom, so they follow the body's taper from 48u to 40u.
    for (int row = 0; row < 4; ++row) {
        double y = -38 * u + row * 10 * u;
        cairo_move_to(cr, -50 * u, y);
        cairo_line_to(cr, 50 * u, y);
    }
    for (int col = -5; col <= 5; ++col) {
        cairo_move_to(cr, col * 9 * u, -46 * u);
        cairo_line_to(cr, col * 8 * u, 0);
    }
    StrokeOutline(cr, 1.3 * u, WithAlpha(palette::woodShade, 0.8));
    cairo_restore(cr);
    // The rim band is drawn last, over the body's top edge and the handle's ends.
    Shape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, -50 * u, -50 * u, 100 * u, 8 * u, 4 * u); }, tones::wood,
        2.2 * u);
    cairo_restore(cr);
}

// A trapezoid lying on the ground: the near edge is `width` wide at `by`, and the far edge is 70%
// as wide and `depth` higher. corner(u, v) maps u from 0 to 1 across and v from 0 (near) to 1
// (far). Example: cx 180, by 196, width 150, depth 42 gives a near edge from 105 to 255 and a far
// edge from 127.5 to 232.5 at y 154.
void DrawBlanket(cairo_t* cr, double cx, double by, double width, double depth, const Tones& checks) {
    const int n = 8;
    double topW = width * 0.7;
    auto corner = [&](double u, double v, double& x, double& y) {
        double w = width + (topW - width) * v;
        x = cx - w / 2 + w * u;
        y = by - depth * v;
    };
    cairo_save(cr);
    // Base in cream, then the checks.
    double x0, y0, x1, y1, x2, y2, x3, y3;
    // The four outer corners, computed once so the outline lambda can capture them by value.
    corner(0, 0, x0, y0);
    corner(1, 0, x1, y1);
    corner(1, 1, x2, y2);
    corner(0, 1, x3, y3);
    PathFn outline = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y1);
        cairo_line_to(c, x2, y2);
        cairo_line_to(c, x3, y3);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    outline(cr);
    SetColour(cr, palette::creamLight);
    cairo_fill(cr);
    // An 8 × 8 gingham grid. A cell with an even row and an even column gets alpha 0.95, one with
    // just one of them even gets 0.55, and one with both odd is skipped so the cream base shows.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            bool rowOn = i % 2 == 0, colOn = j % 2 == 0;
            if (!rowOn && !colOn) continue;
            double a = rowOn && colOn ? 0.95 : 0.55;
            double px[4], py[4];
            // Every cell corner goes through corner(), so columns narrow toward the far edge. Rows
            // stay equal in height.
            corner(static_cast<double>(j) / n, static_cast<double>(i) / n, px[0], py[0]);
            corner(static_cast<double>(j + 1) / n, static_cast<double>(i) / n, px[1], py[1]);
            corner(static_cast<double>(j + 1) / n, static_cast<double>(i + 1) / n, px[2], py[2]);
            corner(static_cast<double>(j) / n, static_cast<double>(i + 1) / n, px[3], py[3]);
            cairo_new_path(cr);
            cairo_move_to(cr, px[0], py[0]);
            for (int k = 1; k < 4; ++k) cairo_line_to(cr, px[k], py[k]);
            cairo_close_path(cr);
            SetColour(cr, WithAlpha(checks.base, a));
            cairo_fill(cr);
        }
    }
    // Light falls from the far edge: shade the near edge a little.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, by - depth, 0, by);
    // Runs from white at 0.18 alpha on the far edge to the checks' shade at 0.2 alpha on the near
    // edge.
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(shade, 1, checks.shade.r, checks.shade.g, checks.shade.b, 0.2);
    cairo_new_path(cr);
    outline(cr);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_new_path(cr);
    outline(cr);
    // The outline is 0.8% of the width, but at least 1.5.
    StrokeOutline(cr, std::max(1.5, width * 0.008));
    cairo_restore(cr);
}

// (cx, by) is the bottom centre and u = width / 100. Three ellipses and a rounded base form one
// path. It is stroked first and then filled, so the fill covers every line inside the shape and
// only the outer silhouette keeps an outline.
void DrawBush(cairo_t* cr, double cx, double by, double width, const Tones& leaves) {
    double u = width / 100;
    PathFn bush = [=](cairo_t* c) {
        EllipsePath(c, cx - 28 * u, by - 26 * u, 26 * u, 24 * u);
        EllipsePath(c, cx + 2 * u, by - 40 * u, 30 * u, 30 * u);
        EllipsePath(c, cx + 30 * u, by - 24 * u, 24 * u, 22 * u);
        RoundedRectPath(c, cx - 48 * u, by - 26 * u, 96 * u, 26 * u, 10 * u);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    bush(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, std::max(2.0, 4 * u));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The winding rule keeps the overlapping puffs filled; even-odd would cut holes where they
    // overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillTwoTone(cr, leaves, kPi * 0.6, 0.25);
    cairo_new_path(cr);
    Gloss(cr, bush, cx - 6 * u, by - 56 * u, 16 * u, 8 * u, 0.35);
    // A few berries for colour.
    Dot(cr, cx - 20 * u, by - 30 * u, 3 * u, palette::tomato);
    // The three berries are at fixed spots, so every bush looks alike apart from its size.
    Dot(cr, cx + 14 * u, by - 44 * u, 3 * u, palette::tomato);
    Dot(cr, cx + 30 * u, by - 20 * u, 3 * u, palette::tomato);
    cairo_restore(cr);
}

// The trunk rises 50u from `by`, and a bush 95u wide is set with its base 40u up, covering the
// trunk's top. The crown's top puff reaches about 106.5u above `by`, so the tree is slightly
// taller than `height`.
void DrawTree(cairo_t* cr, double cx, double by, double height) {
    double u = height / 100;
    Shape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - 7 * u, by);
            cairo_curve_to(c, cx - 4 * u, by - 20 * u, cx - 5 * u, by - 35 * u, cx - 4 * u, by - 50 * u);
            cairo_line_to(c, cx + 4 * u, by - 50 * u);
            cairo_curve_to(c, cx + 5 * u, by - 35 * u, cx + 4 * u, by - 20 * u, cx + 8 * u, by);
            cairo_close_path(c);
        },
        tones::wood, std::max(1.5, 2.2 * u), 0);
    DrawBush(cr, cx, by - 40 * u, 95 * u, tones::herb);
}

// (cx, by) is the bottom centre. Drawing order: contents, tinted glass, outline, gloss, lid,
// label. The glass tint is drawn after the contents so they look seen through glass.
void DrawJar(cairo_t* cr, double cx, double by, double width, double height, const Tones& contents) {
    double w = width, h = height;
    double line = std::max(1.5, w * 0.05);
    PathFn glass = [=](cairo_t* c) { RoundedRectPath(c, cx - w / 2, by - h * 0.86, w, h * 0.86, w * 0.22); };
    cairo_save(cr);
    cairo_new_path(cr);
    // The contents fill the lower 70% of the jar, inset by one line width so the glass outline
    // doesn't cover them.
    RoundedRectPath(cr, cx - w / 2 + line, by - h * 0.7, w - 2 * line, h * 0.7 - line, w * 0.18);
    FillTwoTone(cr, contents, kPi * 0.6);
    cairo_new_path(cr);
    glass(cr);
    SetColour(cr, WithAlpha(palette::skyLight, 0.25));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, line);
    Gloss(cr, glass, cx - w * 0.25, by - h * 0.5, w * 0.1, h * 0.25, 0.7);
    // The lid runs from `by - h` to `by - 0.84h`, overlapping the glass's top at `by - 0.86h` by a
    // little.
    Shape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - w * 0.42, by - h, w * 0.84, h * 0.16, w * 0.06); },
        tones::tomato, line * 0.9, kPi / 2);
    Shape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - w * 0.3, by - h * 0.5, w * 0.6, h * 0.22, w * 0.05); },
        tones::paper, line * 0.7, kPi / 2);
    cairo_restore(cr);
}

// (cx, by) is the bottom centre. The box is filled first, then plank lines at its thirds and a
// corner-to-corner brace inset by one line. The outline is stroked again last, over the ends of
// those lines.
void DrawCrate(cairo_t* cr, double cx, double by, double width, double height) {
    double line = std::max(1.5, width * 0.025);
    double x = cx - width / 2, y = by - height;
    Shape(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, width, height); }, tones::wood, line, kPi * 0.6);
    cairo_new_path(cr);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x, y + height * i / 3);
        cairo_line_to(cr, x + width, y + height * i / 3);
    }
    cairo_move_to(cr, x + line, y + line);
    cairo_line_to(cr, x + width - line, y + height - line);
    StrokeOutline(cr, line * 0.8, palette::woodShade);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, width, height);
    StrokeOutline(cr, line);
}

// (cx, by) is the bottom centre. When lit, the glow is drawn first, centred near the flame, with a
// radius 4.5 times the width. The flame rises 1.5 widths above the candle's top.
void DrawCandle(cairo_t* cr, double cx, double by, double width, double height, bool lit) {
    double line = std::max(1.2, width * 0.08);
    if (lit) Glow(cr, cx, by - height - width * 0.6, width * 4.5, palette::glowWarm, 0.75);
    Shape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - width / 2, by - height, width, height, width * 0.2); },
        tones::paper, line, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + width * 0.25, by - height);
    cairo_curve_to(cr, cx + width * 0.3, by - height * 0.8, cx + width * 0.2, by - height * 0.75,
                   cx + width * 0.25, by - height * 0.6);
    StrokeOutline(cr, line * 1.4, palette::creamShade);
    // An unlit candle stops here with no flame.
    if (!lit) return;
    double fy = by - height;
    Shape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx, fy - width * 1.5);
            cairo_curve_to(c, cx + width * 0.55, fy - width * 0.7, cx + width * 0.4, fy, cx, fy);
            cairo_curve_to(c, cx - width * 0.4, fy, cx - width * 0.55, fy - width * 0.7, cx,
                           fy - width * 1.5);
            cairo_close_path(c);
        },
        {palette::butterLight, palette::butter, palette::tomato}, line * 0.8, kPi / 2);
}
