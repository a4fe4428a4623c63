// The Midnight Pantry's obstacles. The back wall (its shelves of jars, the window, the mouse
// hole), the dresser, the crates, the flour sacks and the big jars are drawn once, alone, onto
// the layer "pantry_walls"; the wall map is measured from that very picture, as for the hill.
//
// The layout keeps the ways in clear for walking critters: a wide band across the middle of the
// floor (y 384-536), a strip along the bottom (y 680-768), a narrow run under the back wall
// (y 200-236) and the lane down the middle from the mouse hole (x 400-640). Everything is lit
// by the moon from the window and by candles standing on the obstacles, so the tops and the
// edges that face a candle carry a warm rim and the rest sinks into night blue.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "menu_art.h"
#include "pantry_walls.h"
#include "wall_map.h"
#include "world/world.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// Wood, burlap, crockery and tin as the night shows them: the day's colours sunk toward night
// blue, so the candle rims and the jars' contents are what catch the eye.
const Tones kWood{Mix(palette::woodLight, palette::night, 0.3), Mix(palette::wood, palette::night, 0.45),
                  Mix(palette::woodShade, palette::nightShade, 0.5)};
const Tones kDarkWood{Mix(palette::wood, palette::night, 0.45), Mix(palette::woodShade, palette::night, 0.5),
                      Mix(palette::woodShade, palette::nightShade, 0.7)};
const Tones kBurlap{Mix(palette::creamShade, palette::night, 0.22),
                    Mix(palette::creamDeep, palette::night, 0.35),
                    Mix(palette::creamDeep, palette::nightShade, 0.62)};
const Tones kCrock{Mix(palette::creamLight, palette::night, 0.2), Mix(palette::cream, palette::night, 0.35),
                   Mix(palette::creamShade, palette::nightShade, 0.55)};
const Tones kTin{Mix(palette::steelLight, palette::night, 0.25), Mix(palette::steel, palette::night, 0.4),
                 Mix(palette::steelShade, palette::nightShade, 0.5)};
const Tones kWax{palette::creamLight, palette::cream, palette::creamShade};
const Tones kFlame{palette::butterLight, palette::butter, palette::tomato};
// The rim a candle leaves on the edges that face it.
const Colour kCandleRim = WithAlpha(Mix(palette::butter, palette::woodLight, 0.35), 0.75);
const Colour kMoonRim = WithAlpha(palette::skyLight, 0.45);

// The candles: where each stands, its wax's width and height, and how far its warm pool reaches.
struct CandleBody {
    double x, by, width, height, reach;
};
const CandleBody kCandleBodies[] = {
    {104, 284, 10, 16, 190},  // on the dresser
    {724, 290, 10, 18, 200},  // on the big crate
    {330, 58, 9, 14, 150},    // on the top wall shelf
    {962, 66, 9, 14, 140},    // on the right wall shelf
};

void Dot(cairo_t* cr, double x, double y, double r, Colour c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, c);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Colour c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeOutline(cr, width, c);
}

void FillVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A soft contact shadow on the floor under an obstacle (faint: never part of the wall).
void FloorShadow(cairo_t* cr, double cx, double by, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx + 6, by + 2);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, palette::nightShade.r, palette::nightShade.g,
                                      palette::nightShade.b, 0.42);
    cairo_pattern_add_color_stop_rgba(p, 1, palette::nightShade.r, palette::nightShade.g,
                                      palette::nightShade.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A candle without its glow (the light layers carry the glow): wax, drips and a flame.
void Candle(cairo_t* cr, double cx, double by, double width, double height) {
    const double top = by - height;
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - width / 2, top, width, height, width * 0.2); }, kWax,
        1.8, 0);
    Line(cr, cx + width * 0.22, top + 1, cx + width * 0.22, top + height * 0.45, width * 0.18,
         palette::creamShade);
    Line(cr, cx - width * 0.2, top + 1, cx - width * 0.2, top + height * 0.25, width * 0.14,
         palette::creamShade);
    Line(cr, cx, top, cx, top - 4, 1.4, palette::outline);
    const double fy = top - 3;
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx, fy - width * 1.6);
            cairo_curve_to(c, cx + width * 0.6, fy - width * 0.7, cx + width * 0.45, fy, cx, fy);
            cairo_curve_to(c, cx - width * 0.45, fy, cx - width * 0.6, fy - width * 0.7, cx,
                           fy - width * 1.6);
            cairo_close_path(c);
        },
        kFlame, 1.2, kPi / 2);
    cairo_new_path(cr);
    EllipsePath(cr, cx, fy - width * 0.45, width * 0.18, width * 0.36);
    SetColour(cr, palette::white);
    cairo_fill(cr);
}

// A round tin with a lid, bottom centre at (cx, by).
void Tin(cairo_t* cr, double cx, double by, double width, double height, const Tones& label) {
    const double rx = width / 2, ry = width * 0.16;
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - rx, by - height);
            cairo_line_to(c, cx - rx, by);
            cairo_save(c);
            cairo_translate(c, cx, by);
            cairo_scale(c, 1, ry / rx);
            cairo_arc_negative(c, 0, 0, rx, kPi, 0);
            cairo_restore(c);
            cairo_line_to(c, cx + rx, by - height);
            cairo_close_path(c);
        },
        kTin, 1.6, 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - rx + 1, by - height * 0.72, width - 2, height * 0.42);
    FillTwoTone(cr, label, 0);
    OutlinedShape(
        cr, [=](cairo_t* c) { EllipsePath(c, cx, by - height, rx, ry); }, kTin, 1.4, kPi / 2);
}

// Contents of the jars, brightest things of the field after the candles: the night dims them a
// little, but jam, honey, pickles and plums still glow in the dark.
Tones Dimmed(const Tones& t, double amount) {
    return {Mix(t.light, palette::night, amount * 0.6), Mix(t.base, palette::night, amount),
            Mix(t.shade, palette::nightShade, amount)};
}

// ---- the back wall -------------------------------------------------------------------------

constexpr double kWainscotTop = 130, kSkirtingTop = 182;
constexpr double kMouseHoleX = 520;

void Wallpaper(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kWidth, kPantryFloorTop);
    FillVertical(cr, 0, kWainscotTop, palette::nightShade, Mix(palette::night, palette::nightShade, 0.35));
    // Stripes and a small sprig pattern, just visible.
    for (int x = 8; x < kWidth; x += 32) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 0, 6, kWainscotTop);
        SetColour(cr, WithAlpha(palette::nightShade, 0.35));
        cairo_fill(cr);
    }
    for (int row = 0; row < 5; ++row) {
        for (int x = 24 + (row % 2) * 16; x < kWidth; x += 32) {
            const double y = 14 + row * 26;
            Dot(cr, x, y, 2.2, WithAlpha(palette::nightLight, 0.28));
            Dot(cr, x - 3, y + 3, 1.3, WithAlpha(palette::nightLight, 0.2));
            Dot(cr, x + 3, y + 3, 1.3, WithAlpha(palette::nightLight, 0.2));
        }
    }
}

void Wainscot(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kWainscotTop, kWidth, kSkirtingTop - kWainscotTop);
    FillTwoTone(cr, kDarkWood, kPi / 2);
    // Raised panels.
    for (int x = 12; x < kWidth; x += 100) {
        cairo_new_path(cr);
        RoundedRectPath(cr, x, kWainscotTop + 9, 84, kSkirtingTop - kWainscotTop - 18, 3);
        StrokeOutline(cr, 2, WithAlpha(Mix(palette::woodShade, palette::nightShade, 0.8), 0.9));
        Line(cr, x + 2, kWainscotTop + 10, x + 82, kWainscotTop + 10, 1.2, WithAlpha(kWood.light, 0.5));
    }
    // The dado rail, lit along its top.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kWainscotTop - 4, kWidth, 7);
    FillTwoTone(cr, kWood, kPi / 2);
    Line(cr, 0, kWainscotTop - 4, kWidth, kWainscotTop - 4, 1.2, kCandleRim);
    Line(cr, 0, kWainscotTop + 3, kWidth, kWainscotTop + 3, 1.5, palette::outline);
    // The skirting board, and the floor line under it.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kSkirtingTop, kWidth, kPantryFloorTop - kSkirtingTop);
    FillTwoTone(cr, kWood, kPi / 2);
    Line(cr, 0, kSkirtingTop, kWidth, kSkirtingTop, 1.6, palette::outline);
    Line(cr, 0, kSkirtingTop + 2, kWidth, kSkirtingTop + 2, 1.2, kCandleRim);
    Line(cr, 0, kPantryFloorTop, kWidth, kPantryFloorTop, 2.4, palette::outline);
}

// The mouse hole: an arch gnawed through the skirting, two eyes shining in the dark inside.
void MouseHole(cairo_t* cr) {
    const double w = 40, h = 36, by = kPantryFloorTop;
    PathFn arch = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kMouseHoleX - w / 2, by);
        cairo_line_to(c, kMouseHoleX - w / 2, by - h + w / 2);
        cairo_arc(c, kMouseHoleX, by - h + w / 2, w / 2, kPi, 2 * kPi);
        cairo_line_to(c, kMouseHoleX + w / 2, by);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    arch(cr);
    SetColour(cr, Mix(palette::outline, palette::nightShade, 0.5));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2.5, Mix(palette::woodShade, palette::nightShade, 0.4));
    // Gnawed splinters round its rim.
    for (int i = 0; i < 7; ++i) {
        const double a = kPi + (i + 0.5) * kPi / 7;
        const double x = kMouseHoleX + std::cos(a) * (w / 2 + 1),
                     y = by - h + w / 2 + std::sin(a) * (w / 2 + 1);
        Line(cr, x, y, x + std::cos(a) * 3, y + std::sin(a) * 3, 1.4, kWood.light);
    }
    for (int s = -1; s <= 1; s += 2) {
        Glow(cr, kMouseHoleX + s * 6, by - 16, 5, palette::butter, 0.7);
        Dot(cr, kMouseHoleX + s * 6, by - 16, 1.8, palette::butterLight);
    }
}

void Window(cairo_t* cr) {
    const double x0 = kPantryWindowLeft, x1 = kPantryWindowRight, y0 = 18, y1 = kPantryWindowSill;
    PathFn pane = [=](cairo_t* c) { RoundedRectPath(c, x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, 4); };
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, x0, y0, x1 - x0, y1 - y0, 7); }, kWood, 2.5, kPi / 2);
    cairo_new_path(cr);
    pane(cr);
    FillVertical(cr, y0, y1, Mix(palette::nightShade, palette::night, 0.4),
                 Mix(palette::night, palette::berry, 0.35));
    cairo_save(cr);
    cairo_new_path(cr);
    pane(cr);
    cairo_clip(cr);
    Stars(cr, x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, 16, 17);
    const double mx = x1 - 50, my = y0 + 34;
    Glow(cr, mx, my, 46, palette::skyLight, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, mx, my, 15, 0, 2 * kPi);
    SetColour(cr, palette::creamLight);
    cairo_fill(cr);
    Dot(cr, mx - 5, my - 3, 3.5, WithAlpha(palette::creamDeep, 0.35));
    Dot(cr, mx + 4, my + 5, 2.5, WithAlpha(palette::creamDeep, 0.35));
    // Roof tops of the village against the sky.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, x0, y1 - 22);
    cairo_line_to(cr, x0 + 30, y1 - 40);
    cairo_line_to(cr, x0 + 60, y1 - 24);
    cairo_line_to(cr, x0 + 80, y1 - 30);
    cairo_line_to(cr, x0 + 104, y1 - 18);
    cairo_line_to(cr, x1, y1 - 26);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
    SetColour(cr, palette::nightShade);
    cairo_fill(cr);
    Dot(cr, x0 + 34, y1 - 22, 2.6, palette::butter);
    cairo_restore(cr);
    // Mullions, the sill and the moon's cool rim on the frame.
    const double mid = (x0 + x1) / 2, midY = (y0 + y1) / 2;
    cairo_new_path(cr);
    cairo_rectangle(cr, mid - 3, y0 + 6, 6, y1 - y0 - 12);
    cairo_rectangle(cr, x0 + 6, midY - 3, x1 - x0 - 12, 6);
    FillTwoTone(cr, kWood, kPi / 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, mid - 3, y0 + 6, 6, y1 - y0 - 12);
    cairo_rectangle(cr, x0 + 6, midY - 3, x1 - x0 - 12, 6);
    StrokeOutline(cr, 1.3);
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, x0 - 10, y1 - 4, x1 - x0 + 20, 11, 3); }, kWood, 2, kPi / 2);
    Line(cr, x0 - 8, y1 - 3, x1 + 8, y1 - 3, 1.4, kMoonRim);
}

// A wall shelf from x0 to x1 with its top at y, on two brackets.
void WallShelf(cairo_t* cr, double x0, double x1, double y) {
    for (double bx : {x0 + 26, x1 - 26}) {
        OutlinedShape(
            cr,
            [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, bx - 4, y + 7);
                cairo_line_to(c, bx + 4, y + 7);
                cairo_line_to(c, bx + 4, y + 24);
                cairo_close_path(c);
            },
            kDarkWood, 1.4, 0);
    }
    OutlinedShape(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x0, y, x1 - x0, 8); }, kWood, 2, kPi / 2);
    Line(cr, x0 + 1, y + 1, x1 - 1, y + 1, 1.2, kCandleRim);
}

struct ShelfThing {
    double x, w, h;
    int kind;  // 0 jar, 1 tin, 2 bottle
    Tones contents;
};

void StandOnShelf(cairo_t* cr, const ShelfThing& t, double y) {
    if (t.kind == 0) {
        world::DrawJar(cr, t.x, y, t.w, t.h, t.contents);
    } else if (t.kind == 1) {
        Tin(cr, t.x, y, t.w, t.h, t.contents);
    } else {
        // A bottle: a round body and a long neck with a cork.
        OutlinedShape(
            cr,
            [=](cairo_t* c) {
                RoundedRectPath(c, t.x - t.w / 2, y - t.h * 0.62, t.w, t.h * 0.62, t.w * 0.35);
                cairo_new_sub_path(c);
                cairo_rectangle(c, t.x - t.w * 0.16, y - t.h * 0.95, t.w * 0.32, t.h * 0.4);
            },
            t.contents, 1.6, kPi * 0.6);
        OutlinedShape(
            cr, [=](cairo_t* c) { cairo_rectangle(c, t.x - t.w * 0.2, y - t.h, t.w * 0.4, t.h * 0.1); },
            kWood, 1.2);
        Gloss(
            cr,
            [=](cairo_t* c) {
                RoundedRectPath(c, t.x - t.w / 2, y - t.h * 0.62, t.w, t.h * 0.62, t.w * 0.35);
            },
            t.x - t.w * 0.2, y - t.h * 0.4, t.w * 0.12, t.h * 0.15, 0.6);
    }
}

void BackWall(cairo_t* cr) {
    Wallpaper(cr);
    Wainscot(cr);
    MouseHole(cr);
    Window(cr);
    // Two long shelves on the left, one on the right, every one full.
    const Tones jam = Dimmed(tones::jam, 0.15), honey = Dimmed(tones::butter, 0.15),
                pickle = Dimmed(tones::herb, 0.2), plum = Dimmed(tones::berry, 0.15),
                tomato = Dimmed(tones::tomato, 0.15), cream = Dimmed(tones::cream, 0.3);
    const double upper = 58, lower = 120;
    WallShelf(cr, 16, 560, upper);
    WallShelf(cr, 16, 470, lower - 6);
    WallShelf(cr, 800, 1010, upper + 8);
    const ShelfThing upperRow[] = {
        {44, 26, 34, 0, jam},     {78, 22, 28, 1, tomato},  {112, 30, 40, 0, honey}, {150, 16, 40, 2, plum},
        {186, 28, 32, 0, pickle}, {222, 24, 30, 1, cream},  {258, 30, 38, 0, plum},  {296, 20, 26, 1, honey},
        {368, 28, 36, 0, tomato}, {404, 16, 38, 2, pickle}, {440, 30, 40, 0, jam},   {478, 24, 30, 1, plum},
        {516, 28, 36, 0, honey}};
    for (const ShelfThing& t : upperRow) StandOnShelf(cr, t, upper);
    const ShelfThing lowerRow[] = {{46, 32, 42, 0, pickle},  {86, 26, 34, 0, honey},  {122, 22, 28, 1, jam},
                                   {158, 30, 40, 0, tomato}, {196, 18, 44, 2, honey}, {232, 30, 36, 0, plum},
                                   {270, 24, 30, 1, pickle}, {306, 32, 42, 0, jam},   {346, 26, 32, 0, cream},
                                   {384, 22, 28, 1, tomato}, {420, 30, 40, 0, honey}, {452, 16, 36, 2, plum}};
    for (const ShelfThing& t : lowerRow) StandOnShelf(cr, t, lower - 6);
    const ShelfThing rightRow[] = {{826, 28, 36, 0, plum},
                                   {862, 24, 30, 1, honey},
                                   {898, 30, 40, 0, tomato},
                                   {934, 18, 40, 2, pickle},
                                   {990, 24, 32, 0, jam}};
    for (const ShelfThing& t : rightRow) StandOnShelf(cr, t, upper + 8);
    // Pans hanging on hooks under the right shelf.
    for (auto [hookX, radius] : {std::pair{850.0, 20.0}, {912.0, 24.0}, {974.0, 18.0}}) {
        const double x = hookX, r = radius;
        const double cy = upper + 44 + r;
        Line(cr, x, upper + 26, x, cy - r - 14, 1.6, kTin.shade);
        OutlinedShape(
            cr, [=](cairo_t* c) { RoundedRectPath(c, x - 3, cy - r - 16, 6, 18, 3); }, kDarkWood, 1.2, 0);
        PathFn pan = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, x, cy, r, 0, 2 * kPi);
        };
        OutlinedShape(cr, pan, kTin, 2, kPi * 0.7);
        cairo_new_path(cr);
        cairo_arc(cr, x, cy, r * 0.72, 0, 2 * kPi);
        StrokeOutline(cr, 1.2, WithAlpha(kTin.shade, 0.8));
        Gloss(cr, pan, x - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.18, 0.55);
    }
}

// ---- the obstacles on the floor ------------------------------------------------------------

// The dresser: an open cupboard with its top toward the viewer, jars in its cubbies.
void Dresser(cairo_t* cr) {
    const double x0 = 64, x1 = 304, by = 376, front = 84, top = 18;
    const double fy = by - front, ty = fy - top;
    FloorShadow(cr, (x0 + x1) / 2, by, (x1 - x0) * 0.6, 16);
    // Its top, a board seen from above, candle-lit along its near edge.
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x0 + 10, ty);
            cairo_line_to(c, x1 - 10, ty);
            cairo_line_to(c, x1 + 2, fy);
            cairo_line_to(c, x0 - 2, fy);
            cairo_close_path(c);
        },
        kWood, 2.5, kPi / 2);
    for (int i = 1; i < 3; ++i)
        Line(cr, x0 + 4, ty + i * top / 3, x1 - 4, ty + i * top / 3, 1, kDarkWood.shade);
    // The front: a frame around two rows of cubbies.
    OutlinedShape(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x0 - 2, fy, x1 - x0 + 4, front - 6); }, kWood, 2.5,
        kPi * 0.6);
    Line(cr, x0, fy + 1.5, x1, fy + 1.5, 2, kCandleRim);
    const double cubbyW = (x1 - x0 - 24) / 4.0, cubbyH = (front - 30) / 2.0;
    const Tones contents[] = {Dimmed(tones::jam, 0.2),    Dimmed(tones::butter, 0.2),
                              Dimmed(tones::herb, 0.25),  Dimmed(tones::berry, 0.2),
                              Dimmed(tones::tomato, 0.2), Dimmed(tones::cream, 0.3)};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            const double cx0 = x0 + 6 + col * (cubbyW + 4), cy0 = fy + 8 + row * (cubbyH + 6);
            cairo_new_path(cr);
            cairo_rectangle(cr, cx0, cy0, cubbyW, cubbyH);
            SetColour(cr, Mix(palette::outline, palette::nightShade, 0.6));
            cairo_fill(cr);
            const int k = row * 4 + col;
            if (k % 3 == 2) {
                Tin(cr, cx0 + cubbyW * 0.5, cy0 + cubbyH - 1, cubbyW * 0.42, cubbyH * 0.6,
                    contents[(k + 1) % 6]);
            } else {
                world::DrawJar(cr, cx0 + cubbyW * 0.32, cy0 + cubbyH - 1, cubbyW * 0.36, cubbyH * 0.78,
                               contents[k % 6]);
                world::DrawJar(cr, cx0 + cubbyW * 0.72, cy0 + cubbyH - 1, cubbyW * 0.3, cubbyH * 0.62,
                               contents[(k + 3) % 6]);
            }
            cairo_new_path(cr);
            cairo_rectangle(cr, cx0, cy0, cubbyW, cubbyH);
            StrokeOutline(cr, 1.6);
        }
    }
    // Stubby legs, and a plinth.
    for (double lx : {x0 + 8, x1 - 20}) {
        OutlinedShape(
            cr, [=](cairo_t* c) { RoundedRectPath(c, lx, by - 8, 12, 8, 2); }, kDarkWood, 1.6, 0);
    }
    // On top: the candle at the left end, and a row of low tins.
    Tin(cr, 152, fy - 6, 26, 18, Dimmed(tones::tomato, 0.15));
    Tin(cr, 192, fy - 4, 22, 14, Dimmed(tones::herb, 0.2));
    Tin(cr, 262, fy - 6, 30, 16, Dimmed(tones::butter, 0.15));
}

// A crate with its top showing, lit by a candle on its near top edge.
void Crate(cairo_t* cr, double x0, double x1, double by, double front, double top, unsigned seed) {
    const double fy = by - front, ty = fy - top;
    FloorShadow(cr, (x0 + x1) / 2, by, (x1 - x0) * 0.62, 14);
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x0 + 8, ty);
            cairo_line_to(c, x1 - 8, ty);
            cairo_line_to(c, x1, fy);
            cairo_line_to(c, x0, fy);
            cairo_close_path(c);
        },
        kWood, 2.4, kPi / 2);
    // The top's boards, and a gap between them that shows the dark inside.
    Scatter s(seed);
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        const double xa = x0 + 8 + (x1 - x0 - 16) * t, xb = x0 + (x1 - x0) * t;
        Line(cr, xa, ty + 1, xb, fy - 1, i == 2 ? 2.4 : 1.1,
             i == 2 ? Mix(palette::outline, palette::nightShade, 0.5) : kDarkWood.shade);
    }
    OutlinedShape(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x0, fy, x1 - x0, front); }, kWood, 2.4, kPi * 0.6);
    // Slats across the front, a brace corner to corner, nail heads.
    for (int i = 1; i < 3; ++i)
        Line(cr, x0 + 2, fy + front * i / 3, x1 - 2, fy + front * i / 3, 1.6, kDarkWood.shade);
    Line(cr, x0 + 5, by - 5, x1 - 5, fy + 5, 4, kDarkWood.base);
    Line(cr, x0 + 5, by - 5, x1 - 5, fy + 5, 1, palette::outline);
    for (double nx : {x0 + 6, x1 - 6})
        for (double ny : {fy + 6, by - 6}) Dot(cr, nx, ny, 1.6, kTin.base);
    Line(cr, x0 + 1, fy + 1.5, x1 - 1, fy + 1.5, 2, kCandleRim);
    // A stencilled mark: a pea pod on one, a wheel of cheese on another.
    const double mx = (x0 + x1) / 2 + s.Range(-8, 8), my = fy + front * 0.5;
    cairo_new_path(cr);
    if (seed % 2) {
        EllipsePath(cr, mx, my, 14, 6);
        SetColour(cr, WithAlpha(palette::herb, 0.45));
        cairo_fill(cr);
        for (int k = -1; k <= 1; ++k) Dot(cr, mx + k * 7, my, 3, WithAlpha(palette::herbLight, 0.55));
    } else {
        cairo_move_to(cr, mx - 14, my + 6);
        cairo_line_to(cr, mx + 14, my + 6);
        cairo_line_to(cr, mx + 6, my - 8);
        cairo_close_path(cr);
        SetColour(cr, WithAlpha(palette::butter, 0.45));
        cairo_fill(cr);
    }
}

void Crates(cairo_t* cr) {
    Crate(cr, 822, 930, 366, 70, 16, 5);
    Crate(cr, 690, 812, 378, 80, 18, 8);
    Tin(cr, 780, 378 - 80 - 6, 26, 16, Dimmed(tones::berry, 0.15));
}

// A sack of flour tied at the neck, its top flopped over.
void Sack(cairo_t* cr, double cx, double by, double w, double h, const char* mark) {
    FloorShadow(cr, cx, by, w * 0.6, 12);
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - w * 0.22, by - h * 0.78);
        cairo_curve_to(c, cx - w * 0.55, by - h * 0.6, cx - w * 0.6, by - h * 0.1, cx - w * 0.44, by - 2);
        cairo_curve_to(c, cx - w * 0.2, by + 3, cx + w * 0.2, by + 3, cx + w * 0.44, by - 2);
        cairo_curve_to(c, cx + w * 0.6, by - h * 0.1, cx + w * 0.55, by - h * 0.6, cx + w * 0.22,
                       by - h * 0.78);
        cairo_close_path(c);
    };
    OutlinedShape(cr, body, kBurlap, 2.5, kPi * 0.65);
    // The weave, the tie and the flopped top with flour dusting it.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (double y = by - h; y < by; y += 6)
        Line(cr, cx - w, y, cx + w, y + 3, 0.8, WithAlpha(kBurlap.shade, 0.5));
    cairo_restore(cr);
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - w * 0.2, by - h * 0.76);
            cairo_curve_to(c, cx - w * 0.3, by - h * 1.02, cx + w * 0.1, by - h * 1.08, cx + w * 0.3,
                           by - h * 0.92);
            cairo_curve_to(c, cx + w * 0.36, by - h * 0.84, cx + w * 0.26, by - h * 0.76, cx + w * 0.2,
                           by - h * 0.76);
            cairo_close_path(c);
        },
        kBurlap, 2, kPi * 0.65);
    cairo_new_path(cr);
    EllipsePath(cr, cx, by - h * 0.77, w * 0.22, 3.5);
    SetColour(cr, Mix(palette::tomato, palette::night, 0.3));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 1.4);
    cairo_new_path(cr);
    EllipsePath(cr, cx + w * 0.04, by - h * 0.95, w * 0.14, 4);
    SetColour(cr, WithAlpha(palette::creamLight, 0.7));
    cairo_fill(cr);
    // The miller's mark, stencilled in faded red.
    LetterStyle style;
    style.size = w * 0.2;
    style.fill = {WithAlpha(palette::tomatoLight, 0.35), WithAlpha(palette::tomato, 0.35),
                  WithAlpha(palette::tomatoShade, 0.35)};
    style.outline = 0;
    style.rim = 0;
    Lettering(cr, mark, cx, by - h * 0.38, style);
}

void Sacks(cairo_t* cr) {
    Sack(cr, 300, 652, 82, 76, "RYE");
    Sack(cr, 120, 660, 94, 88, "FLOUR");
    Sack(cr, 212, 670, 102, 96, "OATS");
}

// A stoneware crock of honey with a cloth tied over it.
void Crock(cairo_t* cr, double cx, double by, double w, double h) {
    FloorShadow(cr, cx, by, w * 0.62, 12);
    PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - w * 0.36, by - h * 0.86);
        cairo_curve_to(c, cx - w * 0.56, by - h * 0.6, cx - w * 0.56, by - h * 0.2, cx - w * 0.4, by - 2);
        cairo_line_to(c, cx + w * 0.4, by - 2);
        cairo_curve_to(c, cx + w * 0.56, by - h * 0.2, cx + w * 0.56, by - h * 0.6, cx + w * 0.36,
                       by - h * 0.86);
        cairo_close_path(c);
    };
    OutlinedShape(cr, body, kCrock, 2.4, kPi * 0.65);
    // A blue band glazed round its belly, honey running down from under the cloth.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w, by - h * 0.52, 2 * w, h * 0.1);
    SetColour(cr, Mix(palette::sky, palette::night, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    Gloss(cr, body, cx - w * 0.22, by - h * 0.55, w * 0.08, h * 0.2, 0.5);
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - w * 0.42, by - h * 0.84);
            cairo_curve_to(c, cx - w * 0.3, by - h * 1.06, cx + w * 0.3, by - h * 1.06, cx + w * 0.42,
                           by - h * 0.84);
            cairo_curve_to(c, cx + w * 0.2, by - h * 0.76, cx - w * 0.2, by - h * 0.76, cx - w * 0.42,
                           by - h * 0.84);
            cairo_close_path(c);
        },
        Dimmed(tones::tomato, 0.2), 2, kPi / 2);
    for (int k = 0; k < 5; ++k)
        Dot(cr, cx - w * 0.24 + k * w * 0.12, by - h * 0.92, 1.6, WithAlpha(palette::creamLight, 0.8));
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx + w * 0.08, by - h * 0.8);
            cairo_curve_to(c, cx + w * 0.14, by - h * 0.66, cx + w * 0.05, by - h * 0.6, cx + w * 0.12,
                           by - h * 0.52);
            cairo_arc(c, cx + w * 0.12, by - h * 0.52, 3.2, kPi * 0.5, kPi * 2.5);
            cairo_line_to(c, cx + w * 0.18, by - h * 0.8);
            cairo_close_path(c);
        },
        tones::butter, 1.2, kPi / 2);
}

void BigJars(cairo_t* cr) {
    FloorShadow(cr, 770, 664, 58, 14);
    world::DrawJar(cr, 770, 664, 88, 118, Dimmed(tones::herb, 0.2));
    // Pickles floating in it.
    for (auto [x, y, a] : {std::tuple{752.0, 610.0, 0.4}, {784.0, 596.0, -0.3}, {770.0, 636.0, 1.2}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        OutlinedShape(
            cr, [](cairo_t* c) { EllipsePath(c, 0, 0, 13, 6); }, Dimmed(tones::herb, 0.35), 1.3, kPi / 2);
        cairo_restore(cr);
    }
    Crock(cr, 874, 670, 80, 88);
    FloorShadow(cr, 950, 652, 32, 9);
    world::DrawJar(cr, 950, 652, 48, 62, Dimmed(tones::berry, 0.15));
}

}  // namespace

std::span<const PantryCandle> PantryCandles() {
    static const std::vector<PantryCandle> candles = [] {
        std::vector<PantryCandle> list;
        for (const CandleBody& c : kCandleBodies)
            list.push_back({c.x, c.by - c.height - 3 - c.width * 0.8, c.reach});
        return list;
    }();
    return candles;
}

void DrawPantryFloorMarks(cairo_t* cr) {
    // Flour spilled from the sacks, in soft drifts with footprints of mice through them.
    Scatter s(71);
    for (int i = 0; i < 14; ++i) {
        const double x = s.Range(90, 380), y = s.Range(674, 706);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s.Range(18, 34), s.Range(5, 9));
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        const Colour flour = Mix(palette::creamLight, palette::night, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 0, flour.r, flour.g, flour.b, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, flour.r, flour.g, flour.b, 0);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    for (int k = 0; k < 9; ++k) {
        const double x = 180 + k * 22, y = 700 - k * 3 + (k % 2) * 6;
        for (int toe = -1; toe <= 1; ++toe)
            Dot(cr, x + toe * 2.2, y - 2 + std::abs(toe), 1.1, WithAlpha(palette::nightShade, 0.6));
        Dot(cr, x, y + 1.5, 1.8, WithAlpha(palette::nightShade, 0.6));
    }
    // A braided rug in the middle of the floor, where the heroes stand.
    cairo_save(cr);
    cairo_translate(cr, 512, 468);
    cairo_scale(cr, 1.25, 0.5);
    const Colour rings[] = {Mix(palette::berryShade, palette::nightShade, 0.5),
                            Mix(palette::tomatoShade, palette::nightShade, 0.65),
                            Mix(palette::berryShade, palette::nightShade, 0.62),
                            Mix(palette::woodShade, palette::nightShade, 0.55)};
    for (int r = 0; r < 8; ++r) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 112 - r * 13, 0, 2 * kPi);
        SetColour(cr, rings[r % 4]);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 112 - r * 13, 0, 2 * kPi);
        cairo_set_dash(cr, std::array<double, 2>{5, 4}.data(), 2, r * 1.7);
        StrokeOutline(cr, 2, WithAlpha(palette::nightShade, 0.55));
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_restore(cr);
    // A few peas and crumbs that got away.
    Scatter p(73);
    for (int i = 0; i < 12; ++i) {
        const double x = p.Range(360, 980), y = p.Range(560, 740);
        if (x > 700 && y < 680) continue;
        if (i % 2) {
            Dot(cr, x, y, 4.2, palette::outline);
            Dot(cr, x, y, 3.4, Mix(palette::herb, palette::night, 0.35));
            Dot(cr, x - 1, y - 1, 1.2, Mix(palette::herbLight, palette::night, 0.2));
        } else {
            Dot(cr, x, y, 2.2, Mix(palette::creamDeep, palette::night, 0.4));
        }
    }
}

void MakePantryWalls(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    BackWall(cr);
    Dresser(cr);
    Crates(cr);
    Sacks(cr);
    BigJars(cr);
    // The night over all of it, then the flames, which the night does not dim.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_pattern_t* night = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgba(night, 0, palette::nightShade.r, palette::nightShade.g,
                                      palette::nightShade.b, 0.5);
    cairo_pattern_add_color_stop_rgba(night, 0.3, palette::nightShade.r, palette::nightShade.g,
                                      palette::nightShade.b, 0.4);
    cairo_pattern_add_color_stop_rgba(night, 1, palette::nightShade.r, palette::nightShade.g,
                                      palette::nightShade.b, 0.45);
    cairo_set_source(cr, night);
    cairo_fill(cr);
    cairo_pattern_destroy(night);
    cairo_restore(cr);
    for (const CandleBody& c : kCandleBodies) Candle(cr, c.x, c.by, c.width, c.height);
    const std::filesystem::path mapFile = log.dataDir / "gameDetail" / "field" / "pantry.matData";
    if (!WriteWallMap(mapFile, MeasureWalls(canvas)))
        log.errors.push_back("cannot write " + mapFile.string());
    SavePlain(log, "pantry_walls", canvas);
}
