// The small set of cairo drawing helpers every picture of the game is built from.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "palette.h"

// Builds a path on the context; shapes are described once and filled, stroked or clipped by it.
using PathFn = std::function<void(cairo_t*)>;

// One ARGB picture being painted.
struct Canvas {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 0;
    int height = 0;
};

Canvas MakeCanvas(int width, int height);
void FreeCanvas(Canvas& canvas);

// A hue as light, base and shade (see palette.h).
struct Tones {
    Colour light, base, shade;
};

inline constexpr double kPi = 3.14159265358979323846;

void SetColour(cairo_t* cr, Colour c);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A heart about `size` across, point down, centred on (cx, cy), as a new sub-path.
void HeartPath(cairo_t* cr, double cx, double cy, double size);
// A star of `points` spikes reaching `outer`, notched to `inner`; the first spike points up,
// turned clockwise by `turn`.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// Soft two-tone shading of the current path (kept): the light tone on the lit side, the shade on
// the far side, meeting in a soft band. `angle` points from the lit side to the shaded side.
void FillTwoTone(cairo_t* cr, const Tones& tones, double angle = kPi / 2, double band = 0.22);
// Strokes the current path with round joins (path cleared).
void StrokeOutline(cairo_t* cr, double width, Colour colour = palette::outline);
// Fill with two-tone shading, then the dark warm outline: the house style for any solid object.
void OutlinedShape(cairo_t* cr, const PathFn& path, const Tones& tones, double outlineWidth,
                   double angle = kPi / 2);
// A soft white highlight (ellipse fading out) kept inside `clip`.
void Gloss(cairo_t* cr, const PathFn& clip, double cx, double cy, double rx, double ry, double alpha);
// Additive light: a radial falloff that brightens whatever is under it.
void Glow(cairo_t* cr, double cx, double cy, double radius, Colour colour, double strength);
// A soft halo around a shape, made from widening strokes (cairo has no blur).
void Halo(cairo_t* cr, const PathFn& path, double radius, Colour colour, double strength, bool additive);
// A soft drop shadow of a shape, offset by (dx, dy).
void DropShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double softness, Colour colour);
// A four-pointed twinkle, additive.
void Sparkle(cairo_t* cr, double cx, double cy, double size, Colour colour, double strength);
// A framed rounded panel: outline, body in two tones, an inner light rim.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Tones& body,
           double outlineWidth);

// Text in the game's two faces: the rounded display face and the legible UI face.
enum class FontKind { Display, DisplayLight, Ui, UiBold };

// Loads the font files once; false (with a reason) when one is missing.
bool LoadFonts(std::string& error);
void SelectFont(cairo_t* cr, FontKind kind, double size);

// The ink box of `text` in the current font, relative to the text origin (baseline left).
struct InkBox {
    double x = 0, y = 0, w = 0, h = 0;
};
InkBox TextInk(cairo_t* cr, const char* text);
// Adds `text` to the path with its baseline origin at (x, y).
void TextPath(cairo_t* cr, const char* text, double x, double y);
// Plain filled text, for labels.
void DrawText(cairo_t* cr, const char* text, double x, double y, Colour colour);
