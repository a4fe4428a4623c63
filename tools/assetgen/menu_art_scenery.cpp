// The scenery of the picnic and the pantry as the menus and the story show it: the blanket,
// hedges, trees, crates and candles. The things that live and move in the world, and the food,
// are drawn in world/.
#include <algorithm>
#include <cmath>

#include "menu_art.h"

namespace {

// Unlike the heroes' Shape, the outline width is passed in, so the scenery can scale its lines
// with size.
void Shape(cairo_t* cr, const PathFn& path, const Tones& tones, double line, double angle = kPi * 0.62) {
    OutlinedShape(cr, path, tones, line, angle);
}

// A flat filled circle with no outline.
void Dot(cairo_t* cr, double x, double y, double r, Colour c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, c);
    cairo_fill(cr);
}

}  // namespace

// Maps a point of the unit square onto a trapezoid: v = 0 is the near edge, full width at by, and
// v = 1 is the far edge, 0.7 times as wide at by - depth. With width 100 and cx 0, corner(1, 1)
// gives w = 70, x = 35, y = by - depth.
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
    // In the 8 by 8 grid, cells in an even row and an even column get alpha 0.95. Cells with only
    // one of the two even get 0.55, and the rest are skipped so the cream shows. For example, row
    // 0, column 1 gets 0.55, which gives the gingham look.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            bool rowOn = i % 2 == 0, colOn = j % 2 == 0;
            if (!rowOn && !colOn) continue;
            double a = rowOn && colOn ? 0.95 : 0.55;
            double px[4], py[4];
            // Every cell corner goes through the same mapping, so the cells narrow and shorten
            // toward the far edge along with the blanket.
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
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(shade, 1, checks.shade.r, checks.shade.g, checks.shade.b, 0.2);
    cairo_new_path(cr);
    outline(cr);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_new_path(cr);
    outline(cr);
    // The border is 0.8% of the width, but never under 1.5.
    StrokeOutline(cr, std::max(1.5, width * 0.008));
    cairo_restore(cr);
}

void DrawBush(cairo_t* cr, double cx, double by, double width, const Tones& leaves) {
    // Every measure is in hundredths of the width, so width 200 makes u = 2 and doubles each
    // ellipse.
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
    // The outline is stroked first with the path kept, then filled over, and its width is at least
    // 2.
    cairo_set_line_width(cr, std::max(2.0, 4 * u));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The winding rule fills where the three ellipses and the base overlap, instead of leaving the
    // holes that even-odd would cut.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillTwoTone(cr, leaves, kPi * 0.6, 0.25);
    cairo_new_path(cr);
    Gloss(cr, bush, cx - 6 * u, by - 56 * u, 16 * u, 8 * u, 0.35);
    // A few berries for colour.
    Dot(cr, cx - 20 * u, by - 30 * u, 3 * u, palette::tomato);
    Dot(cr, cx + 14 * u, by - 44 * u, 3 * u, palette::tomato);
    Dot(cr, cx + 30 * u, by - 20 * u, 3 * u, palette::tomato);
    cairo_restore(cr);
}

// The trunk is drawn first, rising 50u, and the crown is drawn over it. The crown's bottom sits at
// by - 40u, so it hides the top 10u of the trunk. With height 200, the trunk ends at by - 100
// under a 190-wide bush whose bottom is at by - 80.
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

void DrawCrate(cairo_t* cr, double cx, double by, double width, double height) {
    // The line width scales as 2.5% of the width, with a floor of 1.5.
    double line = std::max(1.5, width * 0.025);
    double x = cx - width / 2, y = by - height;
    Shape(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, width, height); }, tones::wood, line, kPi * 0.6);
    cairo_new_path(cr);
    // Two plank seams at a third and two thirds of the height, and one brace inset by a line width
    // from corner to corner.
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x, y + height * i / 3);
        cairo_line_to(cr, x + width, y + height * i / 3);
    }
    cairo_move_to(cr, x + line, y + line);
    cairo_line_to(cr, x + width - line, y + height - line);
    StrokeOutline(cr, line * 0.8, palette::woodShade);
    // The border is stroked again last so it lies over the ends of the seams and the brace.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, width, height);
    StrokeOutline(cr, line);
}

void DrawCandle(cairo_t* cr, double cx, double by, double width, double height, bool lit) {
    double line = std::max(1.2, width * 0.08);
    // The glow comes first so the candle is painted over it. It is centred 0.6 widths above the
    // top, near the flame.
    if (lit) Glow(cr, cx, by - height - width * 0.6, width * 4.5, palette::glowWarm, 0.75);
    Shape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - width / 2, by - height, width, height, width * 0.2); },
        tones::paper, line, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + width * 0.25, by - height);
    cairo_curve_to(cr, cx + width * 0.3, by - height * 0.8, cx + width * 0.2, by - height * 0.75,
                   cx + width * 0.25, by - height * 0.6);
    StrokeOutline(cr, line * 1.4, palette::creamShade);
    // An unlit candle stops here, after its body and drip, with no flame.
    if (!lit) return;
    double fy = by - height;
    // A teardrop with its tip 1.5 widths above the top, meeting the wax at fy.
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
