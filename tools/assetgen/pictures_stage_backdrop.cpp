// The stage select's backdrop: the valley by day and by night (each a base and a light layer
// that the screen pulses additively), and the board laid over them: a header for the logo,
// the table the stage cards stand on, and the framed panel of choices and records.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "menu_art.h"
#include "pictures.h"
#include "world/world.h"

namespace {

constexpr int kW = 1024, kH = 768;

void Gradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A ridge across the whole width through the given heights, filled below.
void Ridge(cairo_t* cr, std::initializer_list<double> heights, Colour top, Colour bottom,
           double outlineAlpha) {
    std::vector<double> ys(heights);
    const double step = (kW + 40.0) / (ys.size() - 1);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, ys[0]);
    double minY = ys[0];
    for (std::size_t i = 1; i < ys.size(); ++i) {
        double x0 = -20 + (i - 1) * step, x1 = -20 + i * step;
        cairo_curve_to(cr, x0 + step / 2, ys[i - 1], x1 - step / 2, ys[i], x1, ys[i]);
        minY = std::min(minY, ys[i]);
    }
    cairo_line_to(cr, kW + 20, kH + 20);
    cairo_line_to(cr, -20, kH + 20);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, minY, 0, minY + 260);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeOutline(cr, 3, WithAlpha(palette::outline, outlineAlpha));
}

// The cook's cottage on the far hill: the kitchen every raid started from.
void Cottage(cairo_t* cr, double cx, double by, double size, bool night) {
    const double u = size / 100;
    const Tones wall = night ? Tones{Mix(palette::cream, palette::night, 0.55),
                                     Mix(palette::creamShade, palette::night, 0.6),
                                     Mix(palette::creamDeep, palette::nightShade, 0.6)}
                             : tones::cream;
    const Tones roof = night ? Tones{Mix(palette::tomato, palette::night, 0.55),
                                     Mix(palette::tomatoShade, palette::night, 0.55), palette::nightShade}
                             : tones::tomato;
    OutlinedShape(
        cr, [=](cairo_t* c) { cairo_rectangle(c, cx + 22 * u, by - 92 * u, 14 * u, 30 * u); }, wall, 2 * u,
        0);
    OutlinedShape(
        cr, [=](cairo_t* c) { cairo_rectangle(c, cx - 40 * u, by - 52 * u, 80 * u, 52 * u); }, wall, 2.4 * u,
        0);
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - 50 * u, by - 50 * u);
            cairo_line_to(c, cx, by - 90 * u);
            cairo_line_to(c, cx + 50 * u, by - 50 * u);
            cairo_close_path(c);
        },
        roof, 2.4 * u, kPi / 2);
    const Colour window = night ? palette::butter : palette::skyLight;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, cx + side * 22 * u - 8 * u, by - 40 * u, 16 * u, 14 * u);
        SetColour(cr, window);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 1.8 * u);
    }
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, cx - 8 * u, by - 26 * u, 16 * u, 26 * u, 5 * u); },
        tones::wood, 1.8 * u, 0);
    // Steam from the chimney: someone is cooking.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + (29 + i * 6) * u, by - (100 + i * 14) * u, (5 + i * 2.5) * u, 0, 2 * kPi);
        SetColour(cr, WithAlpha(night ? palette::nightLight : palette::white, 0.75 - i * 0.18));
        cairo_fill(cr);
    }
}

void Valley(cairo_t* cr, bool night) {
    if (night) {
        Gradient(cr, 0, 420, palette::nightShade, palette::nightLight);
        Stars(cr, 0, 0, kW, 330, 140, 11);
        cairo_new_path(cr);
        cairo_arc(cr, 850, 176, 34, 0, 2 * kPi);
        SetColour(cr, palette::butterLight);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 838, 168, 7, 0, 2 * kPi);
        cairo_arc(cr, 862, 190, 5, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::butter, 0.6));
        cairo_fill(cr);
    } else {
        Gradient(cr, 0, 420, Mix(palette::sky, palette::skyLight, 0.3), palette::creamLight);
        const Colour shade = Mix(palette::skyLight, palette::creamLight, 0.4);
        DrawCloud(cr, 180, 160, 200, palette::white, shade);
        DrawCloud(cr, 640, 128, 150, WithAlpha(palette::white, 0.9), shade);
        DrawCloud(cr, 900, 230, 180, WithAlpha(palette::white, 0.85), shade);
    }
    auto tint = [night](Colour day) { return night ? Mix(day, palette::night, 0.68) : day; };
    Ridge(cr, {330, 300, 318, 292, 310, 286, 304}, tint(Mix(palette::herbLight, palette::skyLight, 0.55)),
          tint(Mix(palette::herb, palette::skyLight, 0.45)), 0.15);
    Cottage(cr, 150, 316, 70, night);
    Ridge(cr, {372, 356, 344, 352, 338, 350, 344}, tint(palette::herbLight), tint(palette::herb), 0.5);
    // Hedges and trees along the middle ridge: Picnic Hill's walls seen from afar.
    const double hedges[][2] = {{40, 372}, {300, 356}, {720, 352}, {980, 350}};
    for (const auto& h : hedges) {
        cairo_save(cr);
        if (night) {
            DrawBush(cr, h[0], h[1], 90,
                     {Mix(palette::herbLight, palette::night, 0.6), Mix(palette::herb, palette::night, 0.65),
                      palette::nightShade});
        } else {
            DrawBush(cr, h[0], h[1], 90, tones::herb);
        }
        cairo_restore(cr);
    }
    Ridge(cr, {420, 410, 404, 412, 400, 408, 416}, tint(Mix(palette::herbLight, palette::butterLight, 0.3)),
          tint(palette::herbShade), 0.55);
    Vignette(cr, kW, kH, night ? 0.45 : 0.25, night ? palette::nightShade : palette::outline);
}

void MakeBase(PictureLog& log, bool night) {
    Canvas canvas = MakeCanvas(kW, kH);
    Valley(canvas.cr, night);
    SavePlain(log, night ? "stageSelectBG_nightBase" : "stageSelectBG_noonBase", canvas);
}

// Light layers are drawn additively and pulse slowly: only light, on transparency.
void MakeDayLight(PictureLog& log) {
    Canvas canvas = MakeCanvas(kW, kH);
    cairo_t* cr = canvas.cr;
    Glow(cr, 900, 60, 380, palette::glowWarm, 0.5);
    // Sunbeams fanning down from the upper right.
    for (int i = 0; i < 6; ++i) {
        double a = 1.95 + i * 0.16;
        double spread = 0.035 + (i % 2) * 0.02;
        cairo_new_path(cr);
        cairo_move_to(cr, 900, 40);
        cairo_line_to(cr, 900 + std::cos(a - spread) * 1200, 40 + std::sin(a - spread) * 1200);
        cairo_line_to(cr, 900 + std::cos(a + spread) * 1200, 40 + std::sin(a + spread) * 1200);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(900, 40, 0, 900, 40, 900);
        cairo_pattern_add_color_stop_rgba(p, 0, palette::glowWarm.r, palette::glowWarm.g, palette::glowWarm.b,
                                          0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, palette::glowWarm.r, palette::glowWarm.g, palette::glowWarm.b,
                                          0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    Scatter rnd(23);
    for (int i = 0; i < 26; ++i)
        Sparkle(cr, rnd.Range(0, kW), rnd.Range(110, 400), rnd.Range(4, 9), palette::glowWarm, 0.8);
    SavePlain(log, "stageSelectBG_noonLight", canvas);
}

void MakeNightLight(PictureLog& log) {
    Canvas canvas = MakeCanvas(kW, kH);
    cairo_t* cr = canvas.cr;
    Glow(cr, 850, 176, 200, palette::glowWarm, 0.45);
    Glow(cr, 850, 176, 70, palette::white, 0.6);
    // The cottage windows.
    for (int side = -1; side <= 1; side += 2)
        Glow(cr, 150 + side * 15.4, 316 - 23, 34, palette::glowWarm, 0.8);
    // Fireflies over the meadow.
    Scatter rnd(31);
    for (int i = 0; i < 34; ++i) {
        double x = rnd.Range(0, kW), y = rnd.Range(200, 420);
        Glow(cr, x, y, rnd.Range(10, 18), i % 3 ? palette::glowWarm : palette::glowMint, 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 2, 0, 2 * kPi);
        SetColour(cr, palette::butterLight);
        cairo_fill(cr);
    }
    SavePlain(log, "stageSelectBG_nightLight", canvas);
}

// ---- the board ---------------------------------------------------------------------------

void Header(cairo_t* cr) {
    const double bottom = 104;
    PathFn banner = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -10, -10);
        cairo_line_to(c, kW + 10, -10);
        cairo_line_to(c, kW + 10, bottom - 14);
        // A scalloped hem, like a kitchen valance.
        const int scallops = 16;
        const double width = (kW + 20.0) / scallops;
        for (int i = scallops - 1; i >= 0; --i) {
            double x0 = -10 + (i + 1) * width, x1 = -10 + i * width;
            cairo_curve_to(c, x0, bottom + 2, x1, bottom + 2, x1, bottom - 14);
        }
        cairo_close_path(c);
    };
    DropShadow(cr, banner, 0, 5, 4, WithAlpha(palette::outline, 0.3));
    cairo_new_path(cr);
    banner(cr);
    FillTwoTone(cr, tones::paper, kPi / 2, 0.3);
    StrokeOutline(cr, 3);
    // Thin stripes woven into the valance.
    cairo_save(cr);
    cairo_new_path(cr);
    banner(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double y = 8; y < bottom; y += 22) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    StrokeOutline(cr, 5, WithAlpha(palette::tomatoLight, 0.25));
    cairo_restore(cr);
    // A hint for new players at the right end.
    TextBlockStyle hint;
    hint.size = 16;
    hint.lineHeight = 21;
    hint.colour = palette::outlineSoft;
    hint.highlight = palette::tomatoShade;
    TextBlock(cr, "Pick a stage and how hard it is,\nthen press *Let's go!*", 700, 24, 300, hint);
    DrawHeart(cr, 680, 44, 18, tones::tomato);
}

void Table(cairo_t* cr) {
    const double top = 392;
    // The table top, its front edge a rail the stage cards stand on.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, kW, kH - top);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, top, 0, kH);
    cairo_pattern_add_color_stop_rgb(wood, 0, palette::woodLight.r, palette::woodLight.g,
                                     palette::woodLight.b);
    cairo_pattern_add_color_stop_rgb(wood, 0.35, palette::wood.r, palette::wood.g, palette::wood.b);
    cairo_pattern_add_color_stop_rgb(wood, 1, palette::woodShade.r, palette::woodShade.g,
                                     palette::woodShade.b);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    // Grain.
    Scatter rnd(3);
    cairo_new_path(cr);
    for (int i = 0; i < 26; ++i) {
        double y = rnd.Range(top + 16, kH), x = rnd.Range(-100, kW), len = rnd.Range(120, 380);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 3, x + len * 0.7, y + 3, x + len, y);
    }
    StrokeOutline(cr, 1.6, WithAlpha(palette::woodShade, 0.45));
    cairo_new_path(cr);
    cairo_rectangle(cr, -4, top, kW + 8, 12);
    SetColour(cr, palette::woodLight);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top + 3);
    cairo_line_to(cr, kW, top + 3);
    StrokeOutline(cr, 1.5, WithAlpha(palette::white, 0.5));
    // A checked cloth along the front, and tea things in the corner.
    // Green: the start button is tomato red and sits on it.
    DrawBlanket(cr, 512, 800, 1300, 130, tones::herb);
    cairo_new_path(cr);
    EllipsePath(cr, 70, 748, 44, 10);
    SetColour(cr, WithAlpha(palette::outline, 0.25));
    cairo_fill(cr);
    OutlinedShape(
        cr, [](cairo_t* c) { EllipsePath(c, 70, 744, 44, 11); }, tones::steel, 2.5);
    OutlinedShape(
        cr,
        [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 46, 700);
            cairo_line_to(c, 94, 700);
            cairo_curve_to(c, 94, 728, 86, 742, 70, 742);
            cairo_curve_to(c, 54, 742, 46, 728, 46, 700);
            cairo_close_path(c);
        },
        tones::paper, 2.5);
    cairo_new_path(cr);
    cairo_arc(cr, 98, 716, 9, -kPi / 2, kPi / 2);
    StrokeOutline(cr, 5);
    cairo_new_path(cr);
    cairo_arc(cr, 98, 716, 9, -kPi / 2, kPi / 2);
    StrokeOutline(cr, 2.5, palette::creamLight);
    cairo_new_path(cr);
    EllipsePath(cr, 70, 702, 22, 4);
    SetColour(cr, palette::woodShade);
    cairo_fill(cr);
    DrawHeart(cr, 70, 722, 14, tones::tomato);
    world::Pose cookie;
    cookie.shadow = false;
    world::DrawFitted(cr, world::Thing::Cookie, 150, 742, 29, cookie);
    cookie.facing = 2.2;
    world::DrawFitted(cr, world::Thing::Cookie, 176, 752, 24, cookie);
}

// A small heading in the panel: UI letters between two short rules, centred on (cx, cy).
void PanelHeading(cairo_t* cr, const char* text, double cx, double cy) {
    LetterStyle label;
    label.size = 17;
    label.font = FontKind::UiBold;
    label.fill = {palette::outlineSoft, palette::outlineSoft, palette::outlineSoft};
    label.outline = 0;
    label.rim = 0;
    Lettering(cr, text, cx, cy, label);
    const double half = LetteringWidth(cr, text, label) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half - 50, cy);
    cairo_line_to(cr, cx - half - 10, cy);
    cairo_move_to(cr, cx + half + 10, cy);
    cairo_line_to(cr, cx + half + 50, cy);
    StrokeOutline(cr, 1.5, WithAlpha(palette::creamDeep, 0.9));
}

// The panel of choices (left of the divider) and records (right). Its top keeps clear of the
// stage's title ribbon (down to y 432); below it the start button and the heroes' heads have
// the strip over the tablecloth to themselves. The game places, in screen pixels: the
// difficulty heading at y 470, its arrows and name at y 506-510 around x 300, the play-mode
// switch at (300, 600), the records from x 535 to 866, the badge on the top right corner.
constexpr double kPanelX = 36, kPanelY = 444, kPanelW = 952, kPanelH = 208;

void ChoicePanel(cairo_t* cr) {
    const double x = kPanelX, y = kPanelY, w = kPanelW, h = kPanelH;
    DropShadow(
        cr, [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, 24); }, 0, 8, 6,
        WithAlpha(palette::outline, 0.35));
    Panel(cr, x, y, w, h, 24, tones::paper, 3.5);
    // Stitching inside the edge, like a recipe card in a cloth cover.
    cairo_new_path(cr);
    RoundedRectPath(cr, x + 12, y + 12, w - 24, h - 24, 16);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    StrokeOutline(cr, 2, WithAlpha(palette::tomatoLight, 0.7));
    cairo_set_dash(cr, nullptr, 0, 0);
    // The divider between the choices and the records.
    cairo_new_path(cr);
    cairo_move_to(cr, 506, y + 28);
    cairo_line_to(cr, 506, y + h - 28);
    StrokeOutline(cr, 2.5, WithAlpha(palette::creamDeep, 0.9));
    // The play-mode heading above the switch (the difficulty's heading is the game's to draw).
    PanelHeading(cr, "Who plays", 300, 556);
    // A soft well where the difficulty name sits, and a line under the best score's digits.
    cairo_new_path(cr);
    RoundedRectPath(cr, 204, 487, 192, 46, 18);
    SetColour(cr, WithAlpha(palette::creamShade, 0.55));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 540, 557);
    cairo_line_to(cr, 870, 557);
    const double dots[] = {2, 7};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeOutline(cr, 2.5, WithAlpha(palette::creamDeep, 0.9));
    cairo_set_dash(cr, nullptr, 0, 0);
}

void MakeBoard(PictureLog& log) {
    Canvas canvas = MakeCanvas(kW, kH);
    cairo_t* cr = canvas.cr;
    Table(cr);
    // Where the stage cards stand: a soft shadow on the rail.
    for (double cx : {512.0, 932.0, 92.0}) {
        cairo_new_path(cr);
        EllipsePath(cr, cx, 392, 190, 7);
        SetColour(cr, WithAlpha(palette::outline, 0.28));
        cairo_fill(cr);
    }
    ChoicePanel(cr);
    Header(cr);
    SavePlain(log, "stageSelect_board", canvas);
}

}  // namespace

void MakeStageBackdropPictures(PictureLog& log) {
    MakeBase(log, false);
    MakeDayLight(log);
    MakeBase(log, true);
    MakeNightLight(log);
    MakeBoard(log);
}
