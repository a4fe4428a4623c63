// The two heroes, tavin and viruz, drawn from their parts for any facing, so that the small
// walking frames of play, the large poses of the story shows and every menu picture come from
// one drawing.
#pragma once

#include <optional>

#include "draw_kit.h"

namespace hero {

// Figure units: the origin is the middle of tavin's body; the cap's top is near y = -72 and the
// soles near y = +46, so the whole figure is about 118 units tall.
inline constexpr double kTavinTop = -72;
inline constexpr double kTavinBottom = 47;
// Where the soles meet the ground: the middle of the shadow.
inline constexpr double kTavinGround = 45;

struct TavinPose {
    double facing = kPi / 2;  // screen angle faced: 0 right, pi/2 toward the viewer, -pi/2 away
    double walk = 0;          // walk cycle 0..1; 0 is the neutral standing pose
    double stride = 1;        // how far the legs swing (0 stands)
    double ladleRaise = 0;    // 0 carried upright at the side, 1 held high over the head
    double hop = 0;           // lift off the ground, in figure units
    double blink = 0;         // 0 eyes open, 1 shut
    bool dazed = false;       // spiral eyes, for the knocked-down figure
    bool cheer = false;       // an open, happy mouth
    bool ladle = true;        // false once the ladle is thrown away
    bool shadow = true;
};
void DrawTavin(cairo_t* cr, const TavinPose& pose);
// Where the bowl of tavin's ladle is in that pose, in figure units.
void LadleBowl(const TavinPose& pose, double& x, double& y);

// viruz: the origin is the middle of its round body.
inline constexpr double kViruzRadius = 14;

struct ViruzPose {
    double facing = kPi / 2;  // as for tavin
    double beat = 0;          // wing-beat cycle 0..1
    double glow = 1;          // strength of its soft light
    double trail = 1;         // how much steam trails behind it
    // The screen angle it flies along, for a sprite crossing a picture: the steam trails the
    // other way. Without it the steam trails behind the facing, on the ground plane.
    std::optional<double> heading;
    double blink = 0;
    bool cheer = false;  // an open, happy mouth
};
void DrawViruz(cairo_t* cr, const ViruzPose& pose);

// ---- placing the figures by pixels, for pictures that are not cut into cells -------------

// The facing of a figure turned from the viewer by `turn` eighths of a full turn: 1 is
// three-quarter right, -1 three-quarter left, 0 straight at the viewer.
double FacingFromFront(double turn);
// tavin with the soles at (x, y), `height` pixels from the ground to the top of the cap.
void DrawTavinAt(cairo_t* cr, double x, double y, double height, const TavinPose& pose);
// tavin's head and shoulders, cut at the waist: the middle of the head at (x, y), `width` the
// head's width in pixels with its ears. No shadow is drawn.
void DrawTavinBust(cairo_t* cr, double x, double y, double width, const TavinPose& pose);
// viruz with the middle of its body at (x, y), `diameter` the body's width in pixels.
void DrawViruzAt(cairo_t* cr, double x, double y, double diameter, const ViruzPose& pose);

}  // namespace hero
