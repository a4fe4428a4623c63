// Small shapes and input icons for the menu pictures: hearts, arrows, confetti,
// keys, the mouse, clouds, stars in the sky and the vignette.
#include <algorithm>
#include <cmath>

#include "menu_art.h"

double Scatter::Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
}

void DrawHeart(cairo_t* cr, double cx, double cy, double size, const Tones& tones) {
    PathFn heart = [=](cairo_t* c) { HeartPath(c, cx, cy, size); };
    OutlinedShape(cr, heart, tones, std::max(1.0, size * 0.06), kPi * 0.6);
    Gloss(cr, heart, cx - size * 0.2, cy - size * 0.18, size * 0.16, size * 0.11, 0.8);
}

void ArrowPath(cairo_t* cr, double cx, double cy, double length, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    double half = length / 2, head = std::min(length * 0.55, width * 1.1);
    double shaft = width * 0.42;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, half, 0);
    cairo_line_to(cr, half - head, -width / 2);
    cairo_line_to(cr, half - head, -shaft / 2);
    cairo_line_to(cr, -half, -shaft / 2);
    cairo_line_to(cr, -half, shaft / 2);
    cairo_line_to(cr, half - head, shaft / 2);
    cairo_line_to(cr, half - head, width / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Confetti(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, double size) {
    static const Colour colours[] = {palette::tomato, palette::butter, palette::herb,
                                     palette::berry,  palette::sky,    palette::glowPink};
    Scatter rnd(seed);
    for (int i = 0; i < count; ++i) {
        double px = rnd.Range(x, x + w), py = rnd.Range(y, y + h);
        double s = size * rnd.Range(0.6, 1.2);
        Colour c = colours[static_cast<int>(rnd.Next() * 6) % 6];
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, rnd.Range(0, kPi));
        cairo_new_path(cr);
        if (i % 3 == 0) {
            cairo_arc(cr, 0, 0, s * 0.45, 0, 2 * kPi);
        } else {
            cairo_rectangle(cr, -s / 2, -s * 0.22, s, s * 0.44);
        }
        SetColour(cr, c);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, std::max(0.6, s * 0.1), WithAlpha(palette::outline, 0.6));
        cairo_restore(cr);
    }
}

void KeyCap(cairo_t* cr, const char* label, double x, double y, double w, double h, bool lit) {
    double r = std::min(w, h) * 0.2;
    double lip = h * 0.14;
    // The key's side, then its top: a key that stands up from the board.
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, r);
    SetColour(cr, lit ? palette::butterShade : palette::creamDeep);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2.2);
    cairo_new_path(cr);
    RoundedRectPath(cr, x + 2.5, y + 2, w - 5, h - lip - 3, r * 0.8);
    FillTwoTone(cr, lit ? tones::butter : tones::paper, kPi / 2, 0.3);
    cairo_new_path(cr);
    double size = std::min(h * 0.42, w * 0.8 / std::max<std::size_t>(1, std::string(label).size()) * 1.7);
    SelectFont(cr, FontKind::UiBold, size);
    InkBox ink = TextInk(cr, label);
    double squeeze = std::min(1.0, (w - 8) / std::max(1.0, ink.w));
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + (h - lip) / 2);
    cairo_scale(cr, squeeze, 1);
    DrawText(cr, label, -(ink.x + ink.w / 2), -(ink.y + ink.h / 2), palette::outline);
    cairo_restore(cr);
}

void MouseIcon(cairo_t* cr, double cx, double cy, double height, int button) {
    double w = height * 0.66, h = height;
    double x = cx - w / 2, y = cy - h / 2;
    PathFn body = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, w / 2); };
    OutlinedShape(cr, body, tones::paper, std::max(1.2, height * 0.035), kPi * 0.65);
    // The two buttons, one lit in butter.
    for (int side = 0; side < 2; ++side) {
        if (button != side + 1) continue;
        cairo_save(cr);
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, side == 0 ? x : cx, y, w / 2, h * 0.42);
        SetColour(cr, palette::butter);
        cairo_fill(cr);
        Glow(cr, side == 0 ? cx - w / 4 : cx + w / 4, y + h * 0.2, w * 0.5, palette::glowWarm, 0.6);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y + 2);
    cairo_line_to(cr, cx, y + h * 0.42);
    cairo_move_to(cr, x + 2, y + h * 0.42);
    cairo_line_to(cr, x + w - 2, y + h * 0.42);
    StrokeOutline(cr, std::max(1.0, height * 0.03));
    cairo_new_path(cr);
    RoundedRectPath(cr, cx - w * 0.07, y + h * 0.12, w * 0.14, h * 0.2, w * 0.07);
    SetColour(cr, palette::steelShade);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, std::max(0.8, height * 0.02));
    cairo_new_path(cr);
    body(cr);
    StrokeOutline(cr, std::max(1.2, height * 0.035));
}

void DrawCloud(cairo_t* cr, double cx, double cy, double width, Colour body, Colour shade) {
    double u = width / 10;
    PathFn puffs = [=](cairo_t* c) {
        EllipsePath(c, cx - 2.6 * u, cy + 0.4 * u, 2.4 * u, 1.6 * u);
        EllipsePath(c, cx - 0.4 * u, cy - 0.6 * u, 2.8 * u, 2.3 * u);
        EllipsePath(c, cx + 2.4 * u, cy + 0.1 * u, 2.5 * u, 1.9 * u);
        EllipsePath(c, cx + 0.2 * u, cy + 1.0 * u, 4.6 * u, 1.2 * u);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    puffs(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 2.9 * u, 0, cy + 2.2 * u);
    cairo_pattern_add_color_stop_rgba(p, 0, body.r, body.g, body.b, body.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, body.r, body.g, body.b, body.a);
    cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, shade.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Stars(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed) {
    Scatter rnd(seed);
    for (int i = 0; i < count; ++i) {
        double px = rnd.Range(x, x + w), py = rnd.Range(y, y + h);
        double s = rnd.Range(0.6, 1.8);
        double a = rnd.Range(0.35, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, px, py, s, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, a));
        cairo_fill(cr);
        if (i % 9 == 0) Sparkle(cr, px, py, s * 5, palette::glowWarm, 0.7 * a);
    }
}

void Vignette(cairo_t* cr, double w, double h, double strength, Colour colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, std::min(w, h) * 0.35, w / 2, h * 0.45,
                                                     std::hypot(w, h) * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, strength);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawRibbon(cairo_t* cr, double cx, double cy, double w, double h, const Tones& body, double outline,
                bool shadowed) {
    // Folded tails behind the band.
    for (int side = -1; side <= 1; side += 2) {
        PathFn tail = [=](cairo_t* c) {
            double x0 = cx + side * (w / 2 - 16), x1 = cx + side * (w / 2 + 34);
            cairo_new_sub_path(c);
            cairo_move_to(c, x0, cy - h / 2 + 12);
            cairo_line_to(c, x1, cy - h / 2 + 12);
            cairo_line_to(c, x1 - side * 14, cy + 12);
            cairo_line_to(c, x1, cy + h / 2 + 12);
            cairo_line_to(c, x0, cy + h / 2 + 12);
            cairo_close_path(c);
        };
        OutlinedShape(cr, tail, {body.base, body.shade, body.shade}, 2.5);
    }
    PathFn band = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - w / 2, cy - h / 2);
        cairo_curve_to(c, cx - w / 4, cy - h / 2 - 8, cx + w / 4, cy - h / 2 - 8, cx + w / 2, cy - h / 2);
        cairo_line_to(c, cx + w / 2, cy + h / 2);
        cairo_curve_to(c, cx + w / 4, cy + h / 2 - 8, cx - w / 4, cy + h / 2 - 8, cx - w / 2, cy + h / 2);
        cairo_close_path(c);
    };
    if (shadowed) DropShadow(cr, band, 0, 4, 3, WithAlpha(palette::outline, 0.3));
    OutlinedShape(cr, band, body, outline);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2 + 8, cy - h / 2 + 5);
    cairo_curve_to(cr, cx - w / 4, cy - h / 2 - 2, cx + w / 4, cy - h / 2 - 2, cx + w / 2 - 8,
                   cy - h / 2 + 5);
    StrokeOutline(cr, 1.5, WithAlpha(palette::white, 0.6));
}
