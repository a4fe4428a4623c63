// Where the critters' bullets will be over the next frames: each live bullet flown ahead on
// a copy by its own flight, and the bullets a burst at the end of its life will let loose.
#pragma once

#include <vector>

// Frames looked ahead. A character walks about 75 pixels in that time, enough to leave any
// bullet's path.
constexpr int kForecastFrames = 24;

// One bullet at one future frame.
struct ForecastPoint {
    float x = 0, y = 0;
    float vx = 0, vy = 0;  // its move in this frame
    float reach = 0;       // its hit radius
    int bullet = 0;        // which forecast bullet (children of a burst have their own number)
    int damage = 0;
};

struct BulletForecast {
    // frames[t - 1] holds every critter bullet after t more bullet updates.
    std::vector<ForecastPoint> frames[kForecastFrames];
    int bullets = 0;
};

// Reads the live bullet list; touches nothing in the game (no random draw, no dust).
void ForecastBullets(BulletForecast& forecast);
