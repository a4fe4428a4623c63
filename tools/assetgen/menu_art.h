// Drawing pieces the menu pictures share: lettering, paragraphs, scenery and input icons (the
// heroes come from characters.h and the world's things from world/world.h, as in play). Every
// piece is drawn around a point at a size, so the same figure serves a 40-pixel icon and a
// 300-pixel poster.
#pragma once

#include <string>

#include "draw_kit.h"
#include "tones.h"
#include "world/world.h"

// ---- lettering -----------------------------------------------------------------------

enum class Anchor { Centre, Left, Right };

// Outlined, shaded display lettering: the look of every title, label and caption.
struct LetterStyle {
    FontKind font = FontKind::Display;
    double size = 32;
    Tones fill = tones::cream;
    double outline = 3;  // thickness outside the letters
    Colour outlineColour = palette::outline;
    double shadow = 0;    // drop-shadow offset (down and a little right); 0 = none
    double maxWidth = 0;  // letters are squeezed to fit; 0 = no limit
    double rim = 0.45;    // strength of the white rim inside the top of the letters
    double glow = 0;      // additive halo radius; 0 = none
    Colour glowColour = palette::glowWarm;
    double sticker = 0;  // a light band around the outline, as on a cut-out sticker; 0 = none
    Colour stickerColour = palette::creamLight;
};

// The ink width of `text` as Lettering would draw it (squeeze applied, outline not included).
double LetteringWidth(cairo_t* cr, const std::string& text, const LetterStyle& style);
// Draws `text` with its ink anchored at x and its capital height centred on y.
void Lettering(cairo_t* cr, const std::string& text, double x, double y, const LetterStyle& style,
               Anchor anchor = Anchor::Centre);

// Running text in the UI face with word wrap. Words between asterisks are set in bold in
// `highlight`; "\n" starts a new line. Returns the y below the last line.
struct TextBlockStyle {
    double size = 17;
    double lineHeight = 24;
    Colour colour = palette::outline;
    Colour highlight = palette::tomatoShade;
};
double TextBlock(cairo_t* cr, const std::string& text, double x, double y, double width,
                 const TextBlockStyle& style);

// ---- little shapes -------------------------------------------------------------------

// A heart in the love-charge colours, outlined.
void DrawHeart(cairo_t* cr, double cx, double cy, double size, const Tones& tones = tones::tomato);
// A chunky arrow pointing along `angle`, centred on (cx, cy), `length` long.
void ArrowPath(cairo_t* cr, double cx, double cy, double length, double width, double angle);
// Confetti and lantern dots for the carnival look, scattered from `seed` inside a box.
void Confetti(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, double size);

// A banner ribbon `w` by `h` centred on (cx, cy), its folded tails behind the band.
void DrawRibbon(cairo_t* cr, double cx, double cy, double w, double h, const Tones& body,
                double outline = 2.5, bool shadowed = false);

// ---- input icons ---------------------------------------------------------------------

// A keyboard key with `label`, top-left at (x, y).
void KeyCap(cairo_t* cr, const char* label, double x, double y, double w, double h, bool lit = false);
// A mouse seen from above, centred; `button` 1 lights the left button, 2 the right, 0 none.
void MouseIcon(cairo_t* cr, double cx, double cy, double height, int button);
// A gamepad seen from above, `width` across, centred: triggers and shoulders at its top edge,
// two sticks, a d-pad, four face buttons (A green, B red, X blue, Y yellow), Back and Start.
void GamepadIcon(cairo_t* cr, double cx, double cy, double width);
// Where a part of that gamepad sits, for a label that points at it.
enum class PadPart {
    LeftTrigger,
    RightTrigger,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    DPad,
    A,
    B,
    X,
    Y,
    Back,
    Start
};
struct PadPoint {
    double x, y;
};
PadPoint GamepadPartAt(double cx, double cy, double width, PadPart part);

// ---- scenery ---------------------------------------------------------------------------
// (Critters, bosses, weapons, bullets and food come from world/world.h, as in play.)

void DrawCloud(cairo_t* cr, double cx, double cy, double width, Colour body, Colour shade);
// A checked blanket lying in perspective: near edge centre (cx, by), `width` across.
void DrawBlanket(cairo_t* cr, double cx, double by, double width, double depth, const Tones& checks);
// A round hedge bush, bottom centre at (cx, by).
void DrawBush(cairo_t* cr, double cx, double by, double width, const Tones& leaves);
// A leafy tree, bottom of the trunk at (cx, by).
void DrawTree(cairo_t* cr, double cx, double by, double height);
// A wooden crate, bottom centre at (cx, by).
void DrawCrate(cairo_t* cr, double cx, double by, double width, double height);
// A candle with its flame, bottom centre at (cx, by).
void DrawCandle(cairo_t* cr, double cx, double by, double width, double height, bool lit);
// A scatter of twinkling stars in a box.
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed);
// The two stages as small views filling (0, 0) to (w, h): critters, boss and heroes included.
void PicnicHillView(cairo_t* cr, double w, double h);
void MidnightPantryView(cairo_t* cr, double w, double h);
// A soft vignette darkening the picture's edges.
void Vignette(cairo_t* cr, double w, double h, double strength, Colour colour = palette::outline);

// A small deterministic random generator for scatters.
struct Scatter {
    unsigned state;
    explicit Scatter(unsigned seed) : state(seed * 2654435761u + 12345u) {}
    double Next();  // 0..1
    double Range(double low, double high) { return low + (high - low) * Next(); }
};
