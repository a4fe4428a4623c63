// The scenery pieces the full-screen field layers are painted from.
#include "field_art.h"

#include <algorithm>
#include <cmath>

namespace scenery {

void AddStop(cairo_pattern_t* p, double at, Colour c) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

void FillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Colour>> stops) {
    // The gradient varies along y only, so every column gets the same colours; above y0 and below
    // y1, cairo's default pad extend holds the first and last stop.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [at, colour] : stops) AddStop(p, at, colour);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A soft radial spot of `colour`, fading to nothing at `radius` (normal painting, not additive).
void SoftSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour) {
    cairo_save(cr);
    // Translating then scaling turns the unit circle below into an ellipse of radii rx and ry, and
    // the radial pattern, set under the same matrix, stretches with it.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // Full colour at the centre, 60% of its alpha at 0.55 of the radius, none at the edge: a patch
    // with alpha 0.22 is 0.132 at the middle stop.
    AddStop(p, 0, colour);
    AddStop(p, 0.55, WithAlpha(colour, colour.a * 0.6));
    AddStop(p, 1, WithAlpha(colour, 0));
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A puffy cloud: a row of round puffs over a flat base, lit from above.
void Cloud(cairo_t* cr, double cx, double cy, double width, Colour body, Colour shade, std::uint32_t seed) {
    Seeds s(seed);
    PathFn shape = [&](cairo_t* c) {
        // A fresh generator on the same seed inside the shape, so each call of it builds identical
        // puffs.
        Seeds puffs(seed);
        const int count = 5;
        for (int i = 0; i < count; ++i) {
            // Five puffs centred at 0.1 to 0.9 of the width; the radius peaks mid-cloud, 0.23 of
            // the width at t = 0.5 against about 0.161 at t = 0.1, before a random 0.85 to 1.15
            // factor.
            double t = (i + 0.5) / count;
            double r = width * (0.13 + 0.1 * std::sin(t * kPi)) * puffs.Range(0.85, 1.15);
            cairo_new_sub_path(c);
            cairo_arc(c, cx - width / 2 + t * width, cy - r * 0.55, r, 0, 2 * kPi);
        }
        cairo_new_sub_path(c);
        RoundedRectPath(c, cx - width / 2, cy - width * 0.1, width, width * 0.16, width * 0.08);
    };
    (void)s;
    cairo_new_path(cr);
    shape(cr);
    // The light tone is white at the body's own alpha, so a translucent cloud stays evenly
    // translucent; FillTwoTone keeps the path, hence the clear after it.
    FillTwoTone(cr, {WithAlpha(palette::white, body.a), body, shade}, kPi / 2, 0.3);
    cairo_new_path(cr);
}

// Rolling hills: the area under a sum of slow waves, from `baseY`, filled top to bottom.
void HillPath(cairo_t* cr, double baseY, double height, double phase, double waves) {
    cairo_new_path(cr);
    // Starts and ends at the bottom corners and samples every 8 px, and 1024 is a multiple of 8,
    // so the last sample lands on the right edge. The wave sum runs from -0.7 to 1.0, so the line
    // lies between baseY - height and baseY + 0.7 height.
    cairo_move_to(cr, 0, kHeight);
    for (int x = 0; x <= kWidth; x += 8) {
        double t = static_cast<double>(x) / kWidth;
        double y = baseY - height * (0.55 * std::sin(t * waves * kPi + phase) +
                                     0.3 * std::sin(t * waves * 2.3 * kPi + phase * 1.7) + 0.15);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
}

double HillTop(double x, double baseY, double height, double phase, double waves) {
    // Must match HillPath term for term so things set on the hill sit on its line; HillPath joins
    // samples 8 px apart with straight lines, so between samples the two can differ slightly.
    double t = x / kWidth;
    return baseY - height * (0.55 * std::sin(t * waves * kPi + phase) +
                             0.3 * std::sin(t * waves * 2.3 * kPi + phase * 1.7) + 0.15);
}

// A round tree: a trunk and a crown of three puffs.
void Tree(cairo_t* cr, double x, double groundY, double size, Colour leaves, Colour leavesShade, Colour trunk,
          double outline) {
    cairo_new_path(cr);
    // The trunk reaches up to groundY - 0.45 size and is filled first; the middle puff reaches
    // down to groundY - 0.42 size and covers the trunk's top.
    cairo_rectangle(cr, x - size * 0.08, groundY - size * 0.45, size * 0.16, size * 0.45);
    SetColour(cr, trunk);
    cairo_fill(cr);
    PathFn crown = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, x, groundY - size * 0.78, size * 0.36, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc(c, x - size * 0.24, groundY - size * 0.55, size * 0.27, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc(c, x + size * 0.25, groundY - size * 0.57, size * 0.28, 0, 2 * kPi);
    };
    // The outline is stroked before the crown is filled, so the fill hides the inner half of the
    // stroke: only outline / 2 shows around the crown, and none between overlapping puffs.
    if (outline > 0) {
        cairo_new_path(cr);
        crown(cr);
        SetColour(cr, WithAlpha(palette::outline, 0.55));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    crown(cr);
    FillTwoTone(cr, {Mix(leaves, palette::white, 0.15), leaves, leavesShade}, 1.0, 0.3);
    cairo_new_path(cr);
}

// The cook's cottage: cream walls, a tomato roof, a round window and a chimney.
void Cottage(cairo_t* cr, double x, double groundY, double size, double haze) {
    auto tint = [&](Colour c) { return Mix(c, palette::skyLight, haze); };
    double w = size, h = size * 0.62;
    cairo_new_path(cr);
    // The chimney spans 0.12 to 0.42 size above the wall top and is drawn before the roof, which
    // covers its lower part.
    cairo_rectangle(cr, x + w * 0.52, groundY - h - size * 0.42, w * 0.13, size * 0.3);
    SetColour(cr, tint(palette::woodShade));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, x, groundY - h, w, h, size * 0.05);
    FillTwoTone(cr, {tint(palette::creamLight), tint(palette::cream), tint(palette::creamShade)}, 1.0);
    StrokeOutline(cr, size * 0.03, tint(palette::outlineSoft));
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.1, groundY - h + size * 0.02);
    cairo_line_to(cr, x + w * 0.5, groundY - h - size * 0.38);
    cairo_line_to(cr, x + w * 1.1, groundY - h + size * 0.02);
    cairo_close_path(cr);
    FillTwoTone(cr, {tint(palette::tomatoLight), tint(palette::tomato), tint(palette::tomatoShade)}, 1.0);
    StrokeOutline(cr, size * 0.03, tint(palette::outlineSoft));
    cairo_new_path(cr);
    RoundedRectPath(cr, x + w * 0.38, groundY - h * 0.55, w * 0.22, h * 0.55, size * 0.05);
    SetColour(cr, tint(palette::wood));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x + w * 0.2, groundY - h * 0.58, size * 0.08, 0, 2 * kPi);
    cairo_arc(cr, x + w * 0.8, groundY - h * 0.58, size * 0.08, 0, 2 * kPi);
    SetColour(cr, tint(palette::butterLight));
    cairo_fill(cr);
}

void LitWindows(cairo_t* cr, double x, double groundY, double size, double glowRadius, double glowStrength) {
    for (double wx : {x + size * 0.2, x + size * 0.8}) {
        // size * 0.62 * 0.58 is Cottage's h * 0.58, and the x positions match its 0.2 and 0.8 of
        // the width, so the two must change together.
        double wy = groundY - size * 0.62 * 0.58;
        Glow(cr, wx, wy, glowRadius, palette::glowWarm, glowStrength);
        cairo_new_path(cr);
        cairo_arc(cr, wx, wy, size * 0.08, 0, 2 * kPi);
        SetColour(cr, palette::butterLight);
        cairo_fill(cr);
    }
}

void SunRays(cairo_t* cr, double sx, double sy, const RayFan& fan) {
    for (int i = 0; i < fan.count; ++i) {
        // i % 3 cycles 0, 1, 2, so in each three wedges the second is widened by halfStep per side
        // and the third by twice halfStep; the fifth ray, i = 4, gets one halfStep.
        double a = fan.firstAngle + i * fan.step, half = fan.halfWidth + fan.halfStep * (i % 3);
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(a - half) * fan.length, sy + std::sin(a - half) * fan.length);
        cairo_line_to(cr, sx + std::cos(a + half) * fan.length, sy + std::sin(a + half) * fan.length);
        cairo_close_path(cr);
        // The light fades with distance from the sun, not along the wedge; inside `inner`, cairo's
        // pad extend holds the full `alpha`.
        cairo_pattern_t* p = cairo_pattern_create_radial(sx, sy, fan.inner, sx, sy, fan.outer);
        AddStop(p, 0, WithAlpha(palette::glowWarm, fan.alpha));
        AddStop(p, 1, WithAlpha(palette::glowWarm, 0));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// Tufts of grass: a fan of three blades.
void Tuft(cairo_t* cr, double x, double y, double size, Colour colour) {
    cairo_new_path(cr);
    // All three blades share one path and one stroke; each rises `size` high, from a base offset
    // of lean × 0.3 size to a tip at lean × 1.2 size.
    for (double lean : {-0.45, 0.0, 0.4}) {
        cairo_move_to(cr, x + lean * size * 0.3, y);
        cairo_curve_to(cr, x + lean * size * 0.5, y - size * 0.5, x + lean * size, y - size * 0.8,
                       x + lean * size * 1.2, y - size);
    }
    SetColour(cr, colour);
    // At least one pixel wide: a size-5 tuft would otherwise get 0.8.
    cairo_set_line_width(cr, std::max(1.0, size * 0.16));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A meadow flower: five petals round a butter centre.
void Flower(cairo_t* cr, double x, double y, double size, Colour petals) {
    for (int i = 0; i < 5; ++i) {
        // Petals every 72° starting straight up, set 0.55 size out sideways and 0.4 vertically, so
        // the ring is wider than tall.
        double a = i * 2 * kPi / 5 - kPi / 2;
        cairo_new_path(cr);
        EllipsePath(cr, x + std::cos(a) * size * 0.55, y + std::sin(a) * size * 0.4, size * 0.42,
                    size * 0.32);
        SetColour(cr, petals);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, size * 0.28, 0, 2 * kPi);
    SetColour(cr, palette::butterShade);
    cairo_fill(cr);
}

// Grass, tufts, clover and flowers between `top` and the bottom of the screen; things further
// away (higher up) are smaller, paler and closer together.
void MeadowDetail(cairo_t* cr, double top, std::uint32_t seed, double flowerAmount) {
    // One generator feeds every random choice below in a fixed order, so the same seed grows the
    // same meadow; adding, removing or reordering any draw shifts everything after it.
    Seeds s(seed);
    const Colour tuftDark = Mix(palette::herb, palette::herbShade, 0.55);
    const Colour tuftLight = Mix(palette::herbLight, palette::herb, 0.25);
    // Soft patches of darker and lighter grass break up the flat green.
    for (int i = 0; i < 26; ++i) {
        double y = s.Range(top + 20, kHeight + 40);
        // Depth runs from 0 at `top` to 1 at the bottom; patches may lie up to 40 px below the
        // screen, so depth can pass 1 slightly.
        double depth = (y - top) / (kHeight - top);
        double x = s.Range(-60, kWidth + 60);
        Colour c = (i % 2) ? WithAlpha(palette::herbShade, 0.16) : WithAlpha(palette::herbLight, 0.22);
        SoftSpot(cr, x, y, 90 + 140 * depth, (90 + 140 * depth) * 0.35, c);
    }
    for (int i = 0; i < 900; ++i) {
        // Raising to 0.8 pushes depth toward 1: Next 0.5 gives depth about 0.574, a tuft size of
        // about 11.3, hazed about 0.107 toward the sky.
        double depth = std::pow(s.Next(), 0.8);
        double y = top + 10 + depth * (kHeight - top);
        double x = s.Range(-10, kWidth + 10);
        double size = 5 + 11 * depth;
        Tuft(cr, x, y, size,
             Mix(s.Next() < 0.5 ? tuftDark : tuftLight, palette::skyLight, 0.25 * (1 - depth)));
    }
    const Colour petals[] = {palette::white, palette::butterLight, palette::tomatoLight, palette::berryLight,
                             palette::glowPink};
    // flowerAmount scales 140 family centres: 0.5 gives 70, 0 gives none.
    int flowers = static_cast<int>(140 * flowerAmount);
    for (int i = 0; i < flowers; ++i) {
        double depth = std::pow(s.Next(), 0.9);
        double y = top + 16 + depth * (kHeight - top - 10);
        double x = s.Range(0, kWidth);
        double size = 3 + 6 * depth;
        // Flowers grow in little families.
        int family = 1 + static_cast<int>(s.Next() * 3);
        Colour colour = petals[static_cast<int>(s.Next() * 5) % 5];
        for (int k = 0; k < family; ++k) {
            Flower(cr, x + s.Range(-14, 14) * (0.5 + depth), y + s.Range(-5, 5) * (0.5 + depth),
                   size * s.Range(0.8, 1.1), colour);
        }
    }
}

// Small stones scattered inside `path`, bigger toward the bottom (nearer the viewer).
void Pebbles(cairo_t* cr, const PathFn& path, int count, std::uint32_t seed) {
    double x1, y1, x2, y2;
    cairo_new_path(cr);
    path(cr);
    // The extents are read before cairo_clip, which clears the path; they bound the random
    // positions, and the clip then trims stones that fall outside the shape.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    cairo_clip(cr);
    Seeds s(seed);
    for (int i = 0; i < count; ++i) {
        double x = s.Range(x1, x2), y = s.Range(y1, y2);
        // The radius grows from 1.2 at the top of the box to 4.4 at the bottom; max(1, …) keeps a
        // flat box from dividing by zero.
        double r = 1.2 + 3.2 * (y - y1) / std::max(1.0, y2 - y1);
        cairo_new_path(cr);
        EllipsePath(cr, x, y, r * 1.4, r);
        SetColour(cr, WithAlpha(palette::creamDeep, 0.75));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

}  // namespace scenery
