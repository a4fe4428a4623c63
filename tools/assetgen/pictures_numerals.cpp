// The numeral sheets: one row of digit cells 0-9 per sheet, each sheet its own lettering style,
// sized so the digits sit comfortably at the spacing the screens draw them with.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures.h"

namespace {

enum class FillKind {
    Gradient,  // the same vertical gradient on every digit
    Candy,     // each digit its own palette hue, like boiled sweets
    Pressed,   // stamped into the surface: inner shadow above, inner light below
};

struct GradientStop {
    double at;
    Colour colour;
};

struct NumeralStyle {
    const char* name;
    int cellWidth, cellHeight;
    FontKind font;
    double inkHeight;    // height of the digit 0's ink in pixels
    double maxInkWidth;  // the widest digit is squeezed to this (outline not included)
    double outline;      // outline thickness outside the letter
    Colour outlineColour;
    FillKind fill;
    std::vector<GradientStop> gradient;  // top of the ink = 0, bottom = 1
    double gloss;                        // strength of the white band across the upper half
    double shadowX, shadowY;             // drop shadow offset; 0, 0 = none
    double glowRadius;                   // additive halo; 0 = none
    Colour glowColour;
    bool improvementSigns;  // cells 10 and 11 hold "+" and the up-arrow shown after a gain
    double weight = 0;      // extra thickness for faces that get thin when squeezed
};

// Where a digit goes in its cell: font size, squeeze and the baseline shared by all digits.
struct Lettering {
    double fontSize = 0;
    double squeeze = 1;
    double baseline = 0;
    double inkTop = 0;
};

Lettering MeasureLettering(cairo_t* cr, const NumeralStyle& style) {
    Lettering lettering;
    SelectFont(cr, style.font, 100);
    InkBox zero = TextInk(cr, "0");
    lettering.fontSize = 100 * style.inkHeight / zero.h;
    SelectFont(cr, style.font, lettering.fontSize);
    double widest = 0;
    for (char d = '0'; d <= '9'; ++d) {
        char text[2] = {d, 0};
        widest = std::max(widest, TextInk(cr, text).w);
    }
    lettering.squeeze = std::min(1.0, style.maxInkWidth / widest);
    zero = TextInk(cr, "0");
    lettering.baseline = style.cellHeight / 2.0 - (zero.y + zero.h / 2);
    lettering.inkTop = style.cellHeight / 2.0 - zero.h / 2;
    return lettering;
}

// The cell's glyph as a path: a digit or "+" centred on its own ink, or the gain arrow.
PathFn GlyphPath(const NumeralStyle& style, const Lettering& lettering, int cell) {
    return [&style, lettering, cell](cairo_t* cr) {
        double cx = style.cellWidth / 2.0;
        if (cell == 11) {
            // An upward arrow as tall as the digits: the "better than before" mark.
            double h = style.inkHeight, top = lettering.inkTop, w = h * 0.62;
            cairo_move_to(cr, cx, top);
            cairo_line_to(cr, cx + w / 2, top + h * 0.48);
            cairo_line_to(cr, cx + w * 0.2, top + h * 0.48);
            cairo_line_to(cr, cx + w * 0.2, top + h);
            cairo_line_to(cr, cx - w * 0.2, top + h);
            cairo_line_to(cr, cx - w * 0.2, top + h * 0.48);
            cairo_line_to(cr, cx - w / 2, top + h * 0.48);
            cairo_close_path(cr);
            return;
        }
        char text[2] = {cell == 10 ? '+' : static_cast<char>('0' + cell), 0};
        SelectFont(cr, style.font, lettering.fontSize);
        InkBox ink = TextInk(cr, text);
        cairo_save(cr);
        cairo_translate(cr, cx, lettering.baseline);
        cairo_scale(cr, lettering.squeeze, 1);
        TextPath(cr, text, -(ink.x + ink.w / 2), 0);
        cairo_restore(cr);
    };
}

// Sweet colours for the colourful sheet, one per digit.
const Tones kCandy[10] = {
    {palette::tomatoLight, palette::tomato, palette::tomatoShade},
    {palette::butterLight, palette::butter, palette::butterShade},
    {palette::herbLight, palette::herb, palette::herbShade},
    {palette::skyLight, palette::sky, palette::night},
    {palette::berryLight, palette::berry, palette::berryShade},
    {palette::tomatoLight, Mix(palette::tomato, palette::butter, 0.5), palette::tomatoShade},
    {palette::glowMint, Mix(palette::herb, palette::sky, 0.5), palette::herbShade},
    {palette::glowPink, Mix(palette::tomato, palette::berry, 0.45), palette::berryShade},
    {palette::butterLight, Mix(palette::butter, palette::herb, 0.35), palette::herbShade},
    {palette::skyLight, Mix(palette::sky, palette::berry, 0.5), palette::berryShade},
};

cairo_pattern_t* VerticalFill(const NumeralStyle& style, const Lettering& lettering, int cell) {
    double top = lettering.inkTop, bottom = top + style.inkHeight;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, top, 0, bottom);
    auto stop = [&](double at, Colour c) {
        cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
    };
    if (style.fill == FillKind::Candy) {
        const Tones& t = kCandy[cell % 10];
        stop(0.0, t.light);
        stop(0.35, t.base);
        stop(0.62, t.base);
        stop(0.8, t.shade);
        stop(1.0, t.shade);
    } else {
        for (const GradientStop& s : style.gradient) stop(s.at, s.colour);
    }
    return pattern;
}

// Light or shade hugging one side of the inside of the glyph: the glyph minus itself shifted.
void InnerEdge(cairo_t* cr, const PathFn& glyph, double dx, double dy, Colour colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    glyph(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -100, -100, 400, 400);
    cairo_translate(cr, dx, dy);
    glyph(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

void GlossBand(cairo_t* cr, const PathFn& glyph, const NumeralStyle& style, const Lettering& lettering) {
    if (style.gloss <= 0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    glyph(cr);
    cairo_clip(cr);
    double top = lettering.inkTop, h = style.inkHeight;
    cairo_pattern_t* band = cairo_pattern_create_linear(0, top, 0, top + h * 0.5);
    cairo_pattern_add_color_stop_rgba(band, 0.0, 1, 1, 1, style.gloss);
    cairo_pattern_add_color_stop_rgba(band, 0.85, 1, 1, 1, style.gloss * 0.35);
    cairo_pattern_add_color_stop_rgba(band, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, 0, top - 2, style.cellWidth, h * 0.5 + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
}

void DrawNumeralCell(cairo_t* cr, const NumeralStyle& style, const Lettering& lettering, int cell) {
    PathFn glyph = GlyphPath(style, lettering, cell);
    if (style.glowRadius > 0) {
        Halo(cr, glyph, style.glowRadius + style.outline + style.weight / 2, style.glowColour, 0.55, true);
    }
    if (style.shadowX != 0 || style.shadowY != 0) {
        cairo_save(cr);
        cairo_translate(cr, style.shadowX, style.shadowY);
        cairo_new_path(cr);
        glyph(cr);
        SetColour(cr, WithAlpha(style.outlineColour, 0.45));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, style.outline * 2 + style.weight);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Outline under the fill, so the letter keeps its full width and the outline stays outside.
    cairo_new_path(cr);
    glyph(cr);
    SetColour(cr, style.outlineColour);
    cairo_set_line_width(cr, style.outline * 2 + style.weight);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = VerticalFill(style, lettering, cell);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    if (style.weight > 0) {
        cairo_set_line_width(cr, style.weight);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_pattern_destroy(fill);

    if (style.fill == FillKind::Pressed) {
        double d = std::max(1.0, style.inkHeight * 0.045);
        InnerEdge(cr, glyph, d, d, WithAlpha(palette::berryShade, 0.85));
        InnerEdge(cr, glyph, -d * 0.7, -d * 0.7, WithAlpha(palette::white, 0.7));
    }
    GlossBand(cr, glyph, style, lettering);
}

std::vector<NumeralStyle> Styles() {
    using namespace palette;
    std::vector<NumeralStyle> styles;
    // Small UI digits for the game's top bar: plain cream, crisp outline.
    styles.push_back({"num16_01",
                      10,
                      16,
                      FontKind::UiBold,
                      10,
                      6,
                      1.2,
                      outline,
                      FillKind::Gradient,
                      {{0, creamLight}, {0.6, cream}, {1, creamShade}},
                      0,
                      0,
                      0,
                      0,
                      {},
                      false});
    // Score pop-ups and item levels: tiny butter digits that read over any field.
    styles.push_back({"num16_02",
                      8,
                      16,
                      FontKind::UiBold,
                      9.5,
                      4.7,
                      1.1,
                      outline,
                      FillKind::Gradient,
                      {{0, butterLight}, {0.55, butter}, {1, butterShade}},
                      0,
                      0,
                      0,
                      0,
                      {},
                      false});
    // Weapon experience: herb green, the colour of growing things.
    styles.push_back({"num16_03",
                      10,
                      16,
                      FontKind::UiBold,
                      9.5,
                      5.6,
                      1.1,
                      outline,
                      FillKind::Gradient,
                      {{0, herbLight}, {0.6, herb}, {1, herbShade}},
                      0,
                      0,
                      0,
                      0,
                      {},
                      false});
    // Experience and weapon levels: rounded cream letters with a butter foot.
    styles.push_back({"num24_02",
                      14,
                      24,
                      FontKind::Display,
                      15,
                      8,
                      1.6,
                      outline,
                      FillKind::Gradient,
                      {{0, creamLight}, {0.55, cream}, {0.75, butter}, {1, butterShade}},
                      0.35,
                      0,
                      1.2,
                      0,
                      {},
                      false,
                      0.7});
    // A cool counterpart: white on night blue, for secondary counts.
    styles.push_back({"num32_01",
                      20,
                      32,
                      FontKind::UiBold,
                      20,
                      12.5,
                      2,
                      night,
                      FillKind::Gradient,
                      {{0, white}, {0.5, white}, {0.56, skyLight}, {1, sky}},
                      0,
                      1,
                      1.5,
                      0,
                      {},
                      false});
    // Scores and volumes: rounded cream, two-tone, soft shadow.
    styles.push_back({"num32_02",
                      20,
                      32,
                      FontKind::Display,
                      20,
                      11.2,
                      2.2,
                      outline,
                      FillKind::Gradient,
                      {{0, creamLight}, {0.45, cream}, {0.6, creamShade}, {1, creamShade}},
                      0.25,
                      1,
                      1.5,
                      0,
                      {},
                      false,
                      0.9});
    // Improvements: bright herb green with a warm glow, then "+" and the up-arrow.
    styles.push_back({"num32to24_03",
                      20,
                      32,
                      FontKind::Display,
                      17,
                      10.4,
                      1.8,
                      outline,
                      FillKind::Gradient,
                      {{0, herbLight}, {0.5, herb}, {1, herbShade}},
                      0.55,
                      0,
                      0,
                      2.5,
                      glowWarm,
                      true,
                      0.7});
    // Love charges: every digit a different sweet.
    styles.push_back({"num64_01col",
                      36,
                      64,
                      FontKind::Display,
                      42,
                      23.5,
                      3,
                      outline,
                      FillKind::Candy,
                      {},
                      0.6,
                      2,
                      3,
                      0,
                      {},
                      false,
                      1.6});
    // Best and final scores: golden butter with a glossy top.
    styles.push_back({"num64_02",
                      36,
                      64,
                      FontKind::Display,
                      42,
                      23.5,
                      3.2,
                      outline,
                      FillKind::Gradient,
                      {{0, butterLight}, {0.4, butter}, {0.62, butter}, {0.8, butterShade}, {1, butterShade}},
                      0.55,
                      2,
                      3,
                      0,
                      {},
                      false,
                      1.6});
    // The big defeat counter: tall sunset digits, butter at the top to tomato at the foot.
    styles.push_back({"num96_01",
                      48,
                      96,
                      FontKind::UiBold,
                      64,
                      27,
                      3.6,
                      outline,
                      FillKind::Gradient,
                      {{0, butterLight}, {0.3, butter}, {0.7, tomatoLight}, {1, tomato}},
                      0.45,
                      3,
                      4,
                      0,
                      {},
                      false});
    // Records: berry letters stamped in, glowing softly pink.
    styles.push_back({"num96_01g_vPress",
                      48,
                      96,
                      FontKind::Display,
                      58,
                      24,
                      3,
                      berryShade,
                      FillKind::Pressed,
                      {{0, berryLight}, {0.5, berry}, {1, Mix(berry, berryShade, 0.5)}},
                      0,
                      0,
                      0,
                      6,
                      glowPink,
                      false,
                      2.4});
    return styles;
}

}  // namespace

void MakeNumeralPictures(PictureLog& log) {
    for (const NumeralStyle& style : Styles()) {
        int cells = style.improvementSigns ? 12 : 10;
        GridLayout grid{cells, cells, 1, style.cellWidth, style.cellHeight};
        Canvas canvas = MakeGridCanvas(grid);
        Lettering lettering = MeasureLettering(canvas.cr, style);
        DrawCells(canvas, grid, [&](cairo_t* cr, int cell) { DrawNumeralCell(cr, style, lettering, cell); });
        SaveDivided(log, style.name, canvas, grid);
    }
}
