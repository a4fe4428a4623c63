// The small set of cairo drawing helpers every picture of the game is built from.
#include "draw_kit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

// The ARGB32 surface starts fully transparent. The caller owns both cairo objects and must release
// them with FreeCanvas.
Canvas MakeCanvas(int width, int height) {
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    canvas.cr = cairo_create(canvas.surface);
    cairo_set_antialias(canvas.cr, CAIRO_ANTIALIAS_GOOD);
    return canvas;
}

void FreeCanvas(Canvas& canvas) {
    if (canvas.cr) cairo_destroy(canvas.cr);
    if (canvas.surface) cairo_surface_destroy(canvas.surface);
    // Resetting to an empty Canvas makes a second FreeCanvas do nothing.
    canvas = Canvas{};
}

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

static void AddStop(cairo_pattern_t* pattern, double at, Colour c) {
    // Offsets are clamped into 0..1, so FillTwoTone's band stops stay valid even for a wide band.
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(at, 0.0, 1.0), c.r, c.g, c.b, c.a);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side, so a large radius gives fully round ends. The
    // corners are drawn clockwise from the top right.
    double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The path is a unit circle under the scale. Cairo keeps the path in device space, so it stays
    // an ellipse after restore undoes the transform.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom point, s*0.9 below the centre, and closes with two mirrored curves that
    // meet at the notch s*0.45 above it.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.7, cy - s * 1.2, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.2, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    // There are 2*points vertices, alternating outer and inner radius, each kPi/points apart,
    // starting straight up and turned by `turn`. Five points give ten vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        double a = -kPi / 2 + turn + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        } else {
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
    }
    cairo_close_path(cr);
}

void FillTwoTone(cairo_t* cr, const Tones& tones, double angle, double band) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    double dx = std::cos(angle), dy = std::sin(angle);
    // Half the extent of the box measured along the light direction.
    double half = (std::fabs(dx) * (x2 - x1) + std::fabs(dy) * (y2 - y1)) / 2;
    cairo_pattern_t* gradient =
        cairo_pattern_create_linear(cx - dx * half, cy - dy * half, cx + dx * half, cy + dy * half);
    // Light fades into base by 0.3, base holds until 0.62 - band/2, and shade begins at 0.62 +
    // band/2. A band of 0.1, for example, puts the edge between 0.57 and 0.67.
    AddStop(gradient, 0.0, tones.light);
    AddStop(gradient, 0.3, tones.base);
    AddStop(gradient, 0.62 - band / 2, tones.base);
    AddStop(gradient, 0.62 + band / 2, tones.shade);
    AddStop(gradient, 1.0, tones.shade);
    cairo_set_source(cr, gradient);
    // fill_preserve keeps the path, so a caller such as Panel can stroke the same shape next.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

void StrokeOutline(cairo_t* cr, double width, Colour colour) {
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void OutlinedShape(cairo_t* cr, const PathFn& path, const Tones& tones, double outlineWidth, double angle) {
    // Outline under the fill: overlapping parts of one shape merge without seams inside.
    cairo_new_path(cr);
    path(cr);
    if (outlineWidth > 0) {
        SetColour(cr, palette::outline);
        // The stroke is twice the requested width, and the fill then covers its inner half,
        // leaving an outline outlineWidth wide outside the shape's edge.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    FillTwoTone(cr, tones, angle);
    cairo_new_path(cr);
}

void Gloss(cairo_t* cr, const PathFn& clip, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The gloss is clipped to the given shape. It is a radial gradient stretched to an ellipse
    // that fades to transparent white at its rim.
    clip(cr);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(gradient, 0.0, WithAlpha(palette::white, alpha));
    AddStop(gradient, 0.55, WithAlpha(palette::white, alpha * 0.7));
    AddStop(gradient, 1.0, WithAlpha(palette::white, 0));
    cairo_set_source(cr, gradient);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Colour colour, double strength) {
    // A zero or negative radius or strength draws nothing. ADD brightens what lies underneath
    // rather than covering it.
    if (radius <= 0 || strength <= 0) return;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(gradient, 0.0, WithAlpha(colour, strength));
    AddStop(gradient, 0.35, WithAlpha(colour, strength * 0.45));
    AddStop(gradient, 1.0, WithAlpha(colour, 0));
    cairo_set_source(cr, gradient);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_restore(cr);
}

void Halo(cairo_t* cr, const PathFn& path, double radius, Colour colour, double strength, bool additive) {
    // For example, radius 10 gives 15 strokes, each at strength*2.2/15 alpha, with widths from 20
    // down to about 1.3. Points near the path lie under every stroke and so build up the most.
    const int steps = std::max(3, static_cast<int>(radius * 1.5));
    cairo_save(cr);
    if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Nested strokes, widest first, each adding a little: the overlap builds a smooth falloff.
    for (int i = steps; i >= 1; --i) {
        double t = static_cast<double>(i) / steps;
        cairo_new_path(cr);
        path(cr);
        SetColour(cr, WithAlpha(colour, strength * 2.2 / steps));
        cairo_set_line_width(cr, 2 * radius * t);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DropShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double softness, Colour colour) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
    // The solid shape is filled at the offset first; the soft edge is then a non-additive halo at
    // 0.6 of the colour's alpha.
    if (softness > 0) Halo(cr, path, softness, colour, colour.a * 0.6, false);
    cairo_restore(cr);
}

static void TwinklePath(cairo_t* cr, double cx, double cy, double size, double waist) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - size);
    // A four-pointed star whose curved sides are pulled in to `waist` from the centre; each curve
    // uses the same point for both of its controls.
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + size, cy);
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + size);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - size, cy);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - size);
    cairo_close_path(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, Colour colour, double strength) {
    if (size <= 0 || strength <= 0) return;
    // The glow sits under a twinkle shape whose centre is white and fades out through `colour`
    // toward its tips.
    Glow(cr, cx, cy, size * 0.9, colour, strength * 0.6);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    TwinklePath(cr, cx, cy, size, size * 0.12);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, size);
    AddStop(gradient, 0.0, WithAlpha(palette::white, strength));
    AddStop(gradient, 0.5, WithAlpha(colour, strength * 0.8));
    AddStop(gradient, 1.0, WithAlpha(colour, 0));
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_restore(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Tones& body,
           double outlineWidth) {
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    // FillTwoTone keeps the path, so StrokeOutline strokes the same rectangle. A thinner, 45
    // percent white line inset by 0.9 outline widths then draws the inner highlight.
    FillTwoTone(cr, body);
    StrokeOutline(cr, outlineWidth);
    double inset = outlineWidth * 0.9;
    cairo_new_path(cr);
    RoundedRectPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, radius - inset));
    SetColour(cr, WithAlpha(palette::white, 0.45));
    cairo_set_line_width(cr, std::max(1.0, outlineWidth * 0.5));
    cairo_stroke(cr);
}

// ---- text ----------------------------------------------------------------------------

namespace {

struct FontSlot {
    const char* path;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

FT_Library gFreeType = nullptr;
// SelectFont indexes this table by the FontKind value, so the order of the entries must match that
// enum's order.
FontSlot gFonts[] = {
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

}  // namespace

bool LoadFonts(std::string& error) {
    // Repeat calls skip anything already loaded. Loading stops at the first font file that fails,
    // keeps the slots loaded before it, and reports that file's path.
    if (!gFreeType && FT_Init_FreeType(&gFreeType) != 0) {
        error = "FreeType would not start";
        return false;
    }
    for (FontSlot& slot : gFonts) {
        if (slot.cairoFace) continue;
        if (FT_New_Face(gFreeType, slot.path, 0, &slot.face) != 0) {
            error = std::string("missing font file ") + slot.path;
            return false;
        }
        slot.cairoFace = cairo_ft_font_face_create_for_ft_face(slot.face, 0);
    }
    return true;
}

void SelectFont(cairo_t* cr, FontKind kind, double size) {
    // Uses the face that LoadFonts created, so LoadFonts must have succeeded before any text is
    // drawn.
    cairo_set_font_face(cr, gFonts[static_cast<int>(kind)].cairoFace);
    cairo_set_font_size(cr, size);
    // Unhinted outlines: the pictures are scaled and rotated in play, so shapes beat pixel grids.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

InkBox TextInk(cairo_t* cr, const char* text) {
    cairo_text_extents_t extents;
    // The ink box is measured with the current font and size, relative to the point the text would
    // be drawn from.
    cairo_text_extents(cr, text, &extents);
    return InkBox{extents.x_bearing, extents.y_bearing, extents.width, extents.height};
}

void TextPath(cairo_t* cr, const char* text, double x, double y) {
    // (x, y) is the baseline start. The glyph outlines are added to the current path for a later
    // fill or stroke.
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
}

void DrawText(cairo_t* cr, const char* text, double x, double y, Colour colour) {
    SetColour(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}
