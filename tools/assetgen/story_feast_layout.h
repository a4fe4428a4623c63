// Where things stand in "picnicFeast": the field's layers are painted around these places and the
// show's pictures are made to sit on them, so a dish lands on the blanket and a lantern lights
// exactly where its dark twin hangs. data/storyShow/picnicFeast.txt uses the same numbers.
#pragma once

#include <string>
#include <vector>

#include "draw_kit.h"
#include "tones.h"
#include "world/world.h"

namespace feast {

inline constexpr double kSunX = 700, kSunY = 398;  // setting behind the far hills
inline constexpr double kHorizon = 420;
inline constexpr double kMeadowTop = 450;

// The blanket: the middle of its near edge, its width there and how far back it reaches.
inline constexpr double kBlanketX = 560, kBlanketNear = 655, kBlanketWidth = 540, kBlanketDepth = 140;

// The hedges in front of the scene (their middles; their feet are below the screen).
inline constexpr double kLeftHedgeX = -30, kRightHedgeX = 1040;

// The lantern string runs from the big tree's branch to the post on the right.
inline constexpr double kStringFrom[2] = {330, 250};
inline constexpr double kStringMid[2] = {640, 430};
inline constexpr double kStringTo[2] = {965, 225};
inline constexpr int kLanternCount = 6;
inline constexpr double kLanternWidth = 40, kLanternHeight = 46;

struct LanternSpot {
    double hookX, hookY;  // where its cord hangs from the string
    double x, y;          // the middle of the lantern, on whole pixels
};

inline LanternSpot LanternAt(int i) {
    const double t = 0.12 + 0.76 * i / (kLanternCount - 1);
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t + 3 * u * t * t, c = t * t * t;
    LanternSpot spot;
    spot.hookX = a * kStringFrom[0] + b * kStringMid[0] + c * kStringTo[0];
    spot.hookY = a * kStringFrom[1] + b * kStringMid[1] + c * kStringTo[1];
    // Cords of two lengths, so the row is not a straight line of beads.
    spot.x = static_cast<int>(spot.hookX + 0.5);
    spot.y = static_cast<int>(spot.hookY + 26 + (i % 2) * 14 + kLanternHeight / 2 + 0.5);
    return spot;
}

// Tomato, butter and berry paper, in turn along the string; lit lantern picture n matches n % 3.
inline Tones LanternPaper(int i) {
    const Tones papers[3] = {tones::tomato, tones::butter, tones::berry};
    return papers[i % 3];
}

// A dish of the won-back feast and the place it lands on the blanket.
struct DishSpot {
    std::string picture;
    world::Thing thing;
    double width;
    double facing;
    int x, y;
};

inline std::vector<DishSpot> Dishes() {
    return {
        {"feast_golden", world::Thing::GoldenFeast, 112, kPi / 2, 565, 560},
        {"feast_pie", world::Thing::BerryPie, 118, kPi / 2, 452, 588},
        {"feast_loaf", world::Thing::Loaf, 90, 0.3, 682, 566},
        {"feast_cake", world::Thing::CakeSlice, 70, 2.4, 640, 618},
        {"feast_cookie", world::Thing::Cookie, 40, kPi / 2, 515, 634},
    };
}

}  // namespace feast
