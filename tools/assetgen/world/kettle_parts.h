// A kettle built on a thing's frame: the Kettle Tyrant's body, the cracked one it leaves, and
// the heroes' tea kettle share it.
#pragma once

#include <functional>

#include "world/world_kit.h"

namespace world {

struct KettleParts {
    Tones body;
    Vec middle;          // the middle of the round body
    double radius = 24;  // across the body
    double height = 19;  // from the middle to the top of the body
    double tilt = 0;     // leaning over onto its right side (negative: its left)
    bool lid = true;
    double lidLift = 0;  // the lid rattling up
    double steam = 0;    // where the puffs from the spout are in their rise, 0..1
    double steamSize = 1;
    bool smoke = false;  // thin grey smoke instead of white steam
};

// Draws the kettle, calling `onFront` after the body so faces and cracks go on top of it.
void DrawKettle(cairo_t* cr, const Frame& f, const KettleParts& kettle, const std::function<void()>& onFront);

}  // namespace world
