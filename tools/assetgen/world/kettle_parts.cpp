// A kettle built on a thing's frame.
#include "world/kettle_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace world {
namespace {

// Only the light tone is used, for the handle's inner stroke.
const Tones kHandleWood{palette::woodLight, palette::wood, palette::woodShade};

// A tube along points, thinning from `from` to `to`: outline first, then the body colour.
void Tube(cairo_t* cr, const std::vector<Point>& points, double from, double to, const Tones& tones) {
    // Needs at least two points, since n - 1.0 divides the widths between segments.
    const std::size_t n = points.size();
    // All outlines go down before any body so each capsule's outline is hidden where it joins the
    // next. With n = 7, n / 3 is 2, so the first two segments take the shade tone.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            double w = from + (to - from) * i / (n - 1.0);
            cairo_new_path(cr);
            CapsulePath(cr, points[i], points[i + 1], pass ? w : w + 4.4);
            SetColour(cr, pass ? (i < n / 3 ? tones.shade : tones.base) : palette::outline);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void DrawKettle(cairo_t* cr, const Frame& f, const KettleParts& k, const std::function<void()>& onFront) {
    // u scales strokes and small parts to the body. Radius 24 gives u = 1, and the tea kettle's
    // radius 14 gives u ≈ 0.58.
    const double r = k.radius, h = k.height, u = r / 24;
    // Routes every local offset through the tilt, so the spout, lid and handle lean with the body.
    auto at = [&](Vec local) { return k.middle + Roll(local, k.tilt); };
    // The spout curves out of the front and up.
    std::vector<Point> spout;
    for (int i = 0; i <= 6; ++i) {
        double s = i / 6.0;
        // At s = 1 the height is h × (−0.15 + 0.85 + 0.25) = 0.95h and the reach is 1.42r, which
        // meets `tip` below.
        spout.push_back(f.Screen(at({r * (0.8 + 0.62 * s), 0, -h * 0.15 + h * 0.85 * s * s + h * 0.25 * s})));
    }
    Vec tip = at({r * 1.42, 0, h * 0.95});
    // Allows one unit of slack. A spout behind the middle goes down before the body so the body
    // hides its root. Otherwise it goes on top after onFront.
    const bool spoutBehind = f.Depth(tip) < f.Depth(k.middle) - 1;
    if (spoutBehind) Tube(cr, spout, 11 * u, 6 * u, k.body);
    PathFn body = [&](cairo_t* c) {
        EllipsoidPath(c, f, k.middle, Roll({r, 0, 0}, k.tilt), Roll({0, r, 0}, k.tilt),
                      Roll({0, 0, h}, k.tilt));
    };
    Solid(cr, body, k.body, 2.8 * u, 0.7);
    onFront();
    if (!spoutBehind) Tube(cr, spout, 11 * u, 6 * u, k.body);
    if (k.lid) {
        Vec lid = at({0, 0, h * 0.9 + k.lidLift});
        Solid(
            cr,
            [&](cairo_t* c) {
                EllipsoidPath(c, f, lid, Roll({r * 0.5, 0, 0}, k.tilt), Roll({0, r * 0.5, 0}, k.tilt),
                              Roll({0, 0, 3 * u}, k.tilt));
            },
            tones::steel, 2.2 * u, 0.5);
        Solid(
            cr,
            [&](cairo_t* c) {
                EllipsoidPath(c, f, at({0, 0, h * 0.9 + k.lidLift + 5 * u}), 4 * u, 4 * u, 3.5 * u);
            },
            tones::tomato, 2 * u, 0.5);
    }
    // The handle arches over the top from front to back.
    std::vector<Point> arch;
    // Half a circle, from the front (cos = 1) over to the back, centred a little behind the
    // middle.
    for (int i = 0; i <= 10; ++i) {
        double a = kPi * i / 10;
        arch.push_back(
            f.Screen(at({r * 0.55 * std::cos(a) - r * 0.08, 0, h * 0.75 + r * 0.62 * std::sin(a)})));
    }
    // A wide dark stroke first, then a narrower wood stroke along the same curve, leaves an
    // outline on both edges.
    cairo_new_path(cr);
    CurvePath(cr, arch);
    StrokeOutline(cr, 7.5 * u);
    cairo_new_path(cr);
    CurvePath(cr, arch);
    StrokeOutline(cr, 3.8 * u, kHandleWood.light);
    // Puffs rising from the spout, each taking a whole cycle to thin away.
    for (int i = 0; i < 3; ++i) {
        // Three puffs a third of a cycle apart. As age wraps from 1 back to 0, each puff rises
        // forward, grows and fades. Steam starts at alpha 0.85 and smoke at 0.75.
        double age = std::fmod(k.steam + i / 3.0, 1.0);
        Point p = f.Screen(tip + Vec{age * 5 * u, 0, (3 + age * 20) * u});
        double radius = (2.5 + age * 5.5) * u * k.steamSize;
        double alpha = (1 - age) * (k.smoke ? 0.75 : 0.85);
        Colour colour = k.smoke ? Mix(palette::steelShade, palette::steelDeep, 0.5) : palette::creamLight;
        cairo_new_path(cr);
        // A slightly larger faint disc under each puff gives it a soft edge.
        cairo_arc(cr, p.x, p.y, radius + 1, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::outlineSoft, alpha * 0.35));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, radius, 0, 2 * kPi);
        SetColour(cr, WithAlpha(colour, alpha));
        cairo_fill(cr);
    }
}

}  // namespace world
