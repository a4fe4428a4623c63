// The scenery pieces the full-screen field layers are painted from: skies, rolling hills, round
// trees, the cook's cottage, meadow grass and flowers, pebbles. Shared by play's fields and the
// story shows' fields, so every hillside of the game grows the same way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "draw_kit.h"

namespace scenery {

inline constexpr int kWidth = 1024, kHeight = 768;

// A fixed-seed scatter, so the meadow grows the same on every build.
struct Seeds {
    std::uint32_t state;
    explicit Seeds(std::uint32_t seed) : state(seed * 2654435761u + 97u) {}
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }
};

void AddStop(cairo_pattern_t* p, double at, Colour c);
// Fills the current path with a top-to-bottom gradient between y0 and y1.
void FillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Colour>> stops);
// A soft radial spot of `colour`, fading to nothing at its radii (normal painting, not additive).
void SoftSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour);
// A puffy cloud: a row of round puffs over a flat base, lit from above.
void Cloud(cairo_t* cr, double cx, double cy, double width, Colour body, Colour shade, std::uint32_t seed);
// Rolling hills: the area under a sum of slow waves from `baseY`, as the current path.
void HillPath(cairo_t* cr, double baseY, double height, double phase, double waves);
// The height of that hill line at x.
double HillTop(double x, double baseY, double height, double phase, double waves);
// A round tree: a trunk and a crown of three puffs; `outline` 0 draws none.
void Tree(cairo_t* cr, double x, double groundY, double size, Colour leaves, Colour leavesShade, Colour trunk,
          double outline);
// The cook's cottage: cream walls, a tomato roof, round windows and a chimney, hazed toward the
// sky by `haze`.
void Cottage(cairo_t* cr, double x, double groundY, double size, double haze);
// The cottage's two round windows lit from inside, where Cottage(x, groundY, size) puts them: a
// warm glow round each and the pane bright butter.
void LitWindows(cairo_t* cr, double x, double groundY, double size, double glowRadius, double glowStrength);
// Long rays of a low sun fanning out from it: `count` warm wedges from `firstAngle`, `step`
// apart, each `halfWidth` radians either side (`halfStep` wider for the second and third of every
// three), `length` long, their light fading from `alpha` at `inner` to nothing at `outer`.
struct RayFan {
    int count;
    double firstAngle, step, halfWidth, halfStep, length, inner, outer, alpha;
};
void SunRays(cairo_t* cr, double sx, double sy, const RayFan& fan);
// Tufts of grass: a fan of three blades.
void Tuft(cairo_t* cr, double x, double y, double size, Colour colour);
// A meadow flower: five petals round a butter centre.
void Flower(cairo_t* cr, double x, double y, double size, Colour petals);
// Grass, tufts, clover and flowers between `top` and the bottom of the screen; further away is
// smaller, paler and closer together.
void MeadowDetail(cairo_t* cr, double top, std::uint32_t seed, double flowerAmount);
// Small stones scattered inside `path`, bigger toward the bottom.
void Pebbles(cairo_t* cr, const PathFn& path, int count, std::uint32_t seed);

}  // namespace scenery
