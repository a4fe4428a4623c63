// Rings and flashes of additive light, and the effects' hash.
#include "light_art.h"

// Strokes the same circle twice with additive blending: a wide band at bandAlpha times strength,
// then a thinner line mixed toward white at 0.9 times strength. For example, width 10, bandWidth 2
// and lineWidth 0.4 give a 20-wide band under a 4-wide line. A radius or strength of zero or below
// draws nothing.
void LightRing(cairo_t* cr, double r, double width, Colour colour, double strength, const RingLook& look) {
    if (r <= 0 || strength <= 0) return;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    SetColour(cr, WithAlpha(colour, look.bandAlpha * strength));
    cairo_set_line_width(cr, width * look.bandWidth);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    SetColour(cr, WithAlpha(Mix(colour, palette::white, look.lineWhite), 0.9 * strength));
    cairo_set_line_width(cr, width * look.lineWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Flash(cairo_t* cr, double r, Colour colour, double strength, int spikes, double turn,
           const FlashLook& look) {
    if (r <= 0 || strength <= 0) return;
    // The glow goes down before the save, so it is painted with whatever operator Glow itself sets
    // rather than the additive one below.
    Glow(cr, 0, 0, r * look.glowReach, colour, 0.7 * strength);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_new_path(cr);
    StarPath(cr, 0, 0, r, r * look.notch, spikes, turn);
    // The gradient runs from the centre out to r. It is pure white at the heart, then white at
    // heartAlpha of strength at 0.45 r, then the colour at half strength at the tips. The fill
    // takes its own use of it, so it is destroyed right after.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, strength * look.heartAlpha);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, strength * 0.5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

double Hash(int seed, int i) {
    // Unsigned arithmetic wraps modulo 2^32, so the products never overflow. The same seed and
    // index always give the same value.
    unsigned x = static_cast<unsigned>(seed) * 747796405u + static_cast<unsigned>(i) * 2891336453u + 1u;
    x ^= x >> 16;
    x *= 2246822519u;
    x ^= x >> 13;
    // The low 16 bits divided by 65535 give 0 through 1, with both ends reachable.
    return (x & 0xffffu) / 65535.0;
}
