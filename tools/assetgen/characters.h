// The two heroes, tavin and viruz, drawn from their parts for any facing, so that the small
// walking frames of play and the large poses of the story shows come from one drawing.
#pragma once

#include "draw_kit.h"

// In their own namespace: the menu pictures draw their own, simpler poses of the same pair.
namespace hero {

// Figure units: the origin is the middle of tavin's body; the cap's top is near y = -72 and the
// soles near y = +46, so the whole figure is about 118 units tall.
inline constexpr double kTavinTop = -72;
inline constexpr double kTavinBottom = 47;

struct TavinPose {
    double facing = kPi / 2;  // screen angle faced: 0 right, pi/2 toward the viewer, -pi/2 away
    double walk = 0;          // walk cycle 0..1; 0 is the neutral standing pose
    double stride = 1;        // how far the legs swing (0 stands)
    double ladleRaise = 0;    // 0 carried upright at the side, 1 held high over the head
    double hop = 0;           // lift off the ground, in figure units
    double blink = 0;         // 0 eyes open, 1 shut
    bool dazed = false;       // spiral eyes, for the knocked-down figure
    bool cheer = false;       // an open, happy mouth
    bool shadow = true;
};
void DrawTavin(cairo_t* cr, const TavinPose& pose);
// Where the bowl of tavin's ladle is in that pose, in figure units.
void LadleBowl(const TavinPose& pose, double& x, double& y);

// viruz: the origin is the middle of its round body (radius about 14 units).
struct ViruzPose {
    double facing = kPi / 2;  // as for tavin
    double beat = 0;          // wing-beat cycle 0..1
    double glow = 1;          // strength of its soft light
    double trail = 1;         // how much steam trails behind it
    double blink = 0;
};
void DrawViruz(cairo_t* cr, const ViruzPose& pose);

// A small five-pointed star with a face-less shine, used for dazed stars and story twinkles.
void StarShape(cairo_t* cr, double cx, double cy, double outer, double inner, double turn);

}  // namespace hero
