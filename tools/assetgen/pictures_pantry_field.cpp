// The Midnight Pantry as play sees it: night-blue floorboards with a rug and spilled flour, the
// back wall and the obstacles (pictures_pantry_walls.cpp), and three lights laid on additively
// over everything: the moon falling through the window, the warm pools of the candles and their
// flicker. The floor is dark enough that the heroes' own light and the candles matter, and light
// enough that every obstacle's shape reads against it.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "menu_art.h"
#include "pantry_walls.h"
#include "pictures.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

void AddStop(cairo_pattern_t* p, double at, Colour c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

// A soft radial pool of additive light, squashed to lie on the floor.
void Pool(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour, double strength) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // A smooth falloff with no edge: stops along a raised cosine.
    for (int i = 0; i <= 12; ++i) {
        const double x = i / 12.0;
        AddStop(p, x, colour, strength * (0.5 + 0.5 * std::cos(kPi * std::pow(x, 0.9))));
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// ---- the floor ---------------------------------------------------------------------------

// Boards running across the room, wider toward the viewer; each a slightly different tone, with
// joints staggered from row to row and a knot here and there.
void MakePantryFloor(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    const Colour near = Mix(Mix(palette::night, palette::nightShade, 0.55), palette::woodShade, 0.14);
    const Colour far = Mix(Mix(palette::nightShade, palette::night, 0.1), palette::woodShade, 0.08);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    SetColour(cr, far);
    cairo_fill(cr);
    Scatter s(29);
    double y = kPantryFloorTop - 20;
    int row = 0;
    while (y < kHeight) {
        const double depth = (y - kPantryFloorTop) / (kHeight - kPantryFloorTop);
        const double h = 22 + 20 * std::max(0.0, depth);
        const Colour base = Mix(far, near, std::clamp(depth, 0.0, 1.0));
        double x = -s.Range(0, 200);
        while (x < kWidth) {
            const double w = s.Range(180, 340);
            const Colour board =
                Mix(base, s.Next() < 0.5 ? palette::nightShade : palette::woodShade, s.Range(0.0, 0.14));
            cairo_new_path(cr);
            cairo_rectangle(cr, x, y, w, h);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
            AddStop(p, 0, Mix(board, palette::night, 0.18), 1);
            AddStop(p, 1, Mix(board, palette::nightShade, 0.18), 1);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // The grain: a few long faint lines, and now and then a knot.
            for (int g = 0; g < 3; ++g) {
                const double gy = y + h * s.Range(0.2, 0.8);
                cairo_new_path(cr);
                cairo_move_to(cr, x + 6, gy);
                cairo_curve_to(cr, x + w * 0.3, gy + s.Range(-2, 2), x + w * 0.7, gy + s.Range(-2, 2),
                               x + w - 6, gy);
                StrokeOutline(cr, 1, WithAlpha(palette::nightShade, 0.35));
            }
            if (s.Next() < 0.3) {
                const double kx = x + s.Range(20, w - 20), ky = y + h * 0.5;
                cairo_new_path(cr);
                EllipsePath(cr, kx, ky, 6, h * 0.18);
                StrokeOutline(cr, 1.2, WithAlpha(palette::nightShade, 0.5));
            }
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + 2);
            cairo_line_to(cr, x, y + h - 2);
            StrokeOutline(cr, 1.6, WithAlpha(palette::nightShade, 0.8));
            x += w;
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kWidth, y);
        StrokeOutline(cr, 1.8, WithAlpha(palette::nightShade, 0.85));
        y += h;
        ++row;
    }
    (void)row;
    DrawPantryFloorMarks(cr);
    // The corners sink into the dark.
    Vignette(cr, kWidth, kHeight, 0.6, palette::nightShade);
    SavePlain(log, "pantry_floor", canvas);
}

// ---- the lights ----------------------------------------------------------------------------

// Moonlight through the window: a pale slanting beam that lands on the floor in the shape of the
// window, its mullions leaving a cross of shadow.
void MakePantryMoonlight(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    const Colour moon = Mix(palette::skyLight, palette::white, 0.25);
    const double dx = -150, dy = 330;  // where the sill's edge lands on the floor
    const double x0 = kPantryWindowLeft + 8, x1 = kPantryWindowRight - 8, sill = kPantryWindowSill - 6;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, sill);
    cairo_line_to(cr, x1, sill);
    cairo_line_to(cr, x1 + dx, sill + dy);
    cairo_line_to(cr, x0 + dx, sill + dy);
    cairo_close_path(cr);
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, sill, 0, sill + dy);
    AddStop(beam, 0, moon, 0.0);
    AddStop(beam, 0.3, moon, 0.07);
    AddStop(beam, 1, moon, 0.12);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    cairo_restore(cr);
    // The window's patch on the floor: four panes of light, soft at the edges.
    const double fx = (x0 + x1) / 2 + dx, fy = sill + dy + 40, w = x1 - x0, h = 84;
    for (int pane = 0; pane < 4; ++pane) {
        const double px = fx - w / 2 + (pane % 2) * (w / 2 + 4) + w / 4 - 2,
                     py = fy - h / 2 + (pane / 2) * (h / 2 + 4) + h / 4 - 2;
        Pool(cr, px, py, w / 4 + 6, h / 4 + 4, moon, 0.2);
    }
    Pool(cr, fx, fy, w * 0.75, h * 0.9, moon, 0.08);
    Glow(cr, (kPantryWindowLeft + kPantryWindowRight) / 2, 70, 130, palette::skyLight, 0.22);
    SavePlain(log, "pantry_moonlight", canvas);
}

// The candles' warm pools, reaching over the floor in front of each candle: the steady part of
// their light, which the flicker layer plays over.
void MakePantryCandleLight(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    const Colour amber = Mix(palette::butterShade, palette::butter, 0.35);
    const Colour warm = Mix(palette::butter, palette::glowWarm, 0.5);
    for (const PantryCandle& c : PantryCandles()) {
        Pool(cr, c.x, c.y + c.size * 0.35, c.size * 1.15, c.size * 0.8, amber, 0.27);
        Pool(cr, c.x, c.y, c.size * 0.5, c.size * 0.5, warm, 0.24);
    }
    SavePlain(log, "pantry_candleLight", canvas);
}

// The flames' bright hearts, pulsing faster than the pools, so together they flicker.
void MakePantryCandleFlicker(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    for (const PantryCandle& c : PantryCandles()) {
        Glow(cr, c.x, c.y, c.size * 0.28, palette::glowWarm, 0.7);
        Pool(cr, c.x, c.y + c.size * 0.3, c.size * 0.9, c.size * 0.6, palette::butter, 0.12);
    }
    SavePlain(log, "pantry_candleFlicker", canvas);
}

// ---- dust ----------------------------------------------------------------------------------

void SoftPuff(cairo_t* cr, double r, Colour colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    AddStop(p, 0, colour, colour.a);
    AddStop(p, 0.55, colour, colour.a * 0.6);
    AddStop(p, 1, colour, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The pantry's dust: puffs of flour, crumbs, a splinter of wood and the glittering scales a moth
// leaves. Pale and warm, so it shows on the night-blue floor.
void MakePantryDust(PictureLog& log) {
    const int size = 24;
    GridLayout grid{8, 8, 1, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        cairo_translate(cr, size / 2.0, size / 2.0);
        switch (i) {
            case 0:
                SoftPuff(cr, 10, WithAlpha(palette::creamLight, 0.9));
                break;
            case 1:
                SoftPuff(cr, 7, WithAlpha(palette::white, 0.95));
                break;
            case 2:
            case 3: {
                // A crumb.
                cairo_new_path(cr);
                const double r = i == 2 ? 3.6 : 2.8;
                for (int k = 0; k < 6; ++k) {
                    const double a = k * kPi / 3 + i, d = r * (k % 2 ? 0.75 : 1.0);
                    cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
                }
                cairo_close_path(cr);
                SetColour(cr, palette::butter);
                cairo_fill_preserve(cr);
                StrokeOutline(cr, 1, palette::woodShade);
                break;
            }
            case 4:
                // A wood splinter.
                cairo_rotate(cr, 0.6);
                cairo_new_path(cr);
                EllipsePath(cr, 0, 0, 6, 1.6);
                SetColour(cr, palette::woodLight);
                cairo_fill_preserve(cr);
                StrokeOutline(cr, 0.8, palette::woodShade);
                break;
            case 5:
                Sparkle(cr, 0, 0, 9, palette::glowWarm, 1.0);
                break;
            case 6:
                Sparkle(cr, 0, 0, 7, palette::glowPink, 1.0);
                break;
            default:
                SoftPuff(cr, 9, WithAlpha(palette::creamShade, 0.85));
                break;
        }
    });
    SaveDivided(log, "dust_pantry", canvas, grid);
}

}  // namespace

void MakePantryFieldPictures(PictureLog& log) {
    MakePantryDust(log);
    MakePantryFloor(log);
    MakePantryWalls(log);
    MakePantryMoonlight(log);
    MakePantryCandleLight(log);
    MakePantryCandleFlicker(log);
}
