// Light that the effect and shot pictures paint additively over the field: rings and star
// flashes centred on the origin, and the hash that throws an effect's bits the same way on
// every frame.
#pragma once

#include "draw_kit.h"

// How a ring of light is made, in shares of its strength and width: a soft wide band under a
// bright thin line mixed toward white.
struct RingLook {
    double bandAlpha, bandWidth, lineWhite, lineWidth;
};
void LightRing(cairo_t* cr, double r, double width, Colour colour, double strength, const RingLook& look);

// How a flash is made: a coloured glow reaching `glowReach` times its radius under a spiky star
// notched to `notch` times it, white at the heart and still `heartAlpha` of its strength white
// halfway out.
struct FlashLook {
    double glowReach, notch, heartAlpha;
};
void Flash(cairo_t* cr, double r, Colour colour, double strength, int spikes, double turn,
           const FlashLook& look);

// A small deterministic hash in 0..1 of a seed and an index.
double Hash(int seed, int i);
