// Steering through the forecast bullets: tavin picks one of the eight direction keys (or none)
// and viruz a point for the pointer, each by trying courses over the next frames and weighing
// the bullets met on the way against how near the course ends to where the hero wants to be.
#pragma once

#include <cstdint>
#include <vector>

#include "autoplay/bullet_forecast.h"
#include "autoplay/walk_map.h"

// Directions as the keys make them: 0 right, then a quarter of a quarter turn at a time
// clockwise on the screen (1 down and right, 2 down, ... 7 up and right); 8 no key.
constexpr int kStandStill = 8;

// The forecast bullets that a body at one place could meet in the look-ahead, each frame's
// sorted into square cells so that a place asks only the cells around it.
constexpr int kNearCell = 32;
constexpr int kNearColumns = 52, kNearRows = 44;  // from 320 pixels left of and above the screen
constexpr int kNearCells = kNearColumns * kNearRows;

struct NearFrame {
    std::vector<ForecastPoint> points;     // by cell
    std::vector<std::uint32_t> cellStart;  // kNearCells + 1 entries
    float widestReach = 0;
};

struct NearBullets {
    NearFrame frames[kForecastFrames];
    std::vector<ForecastPoint> lanes;  // the last frame's bullets whose lines come near
};

// Keeps the bullets that come within `travel` x t + `radius` + a margin of (x, y) at frame t.
void GatherNearBullets(const BulletForecast& forecast, float x, float y, float radius, float travel,
                       NearBullets& near);

// The danger of a course: xs[t], ys[t] is where the body stands after t frames (xs[0] now).
// Each bullet counts once, by its damage and how soon it hits; near misses count a little.
float CourseDanger(const NearBullets& near, const float* xs, const float* ys, float radius);

struct Walker {
    float x = 0, y = 0, radius = 0, speed = 0;
    int previous = kStandStill;  // the direction held last pass
};
// The direction key for tavin: the best course toward the walk map's goal, as seen from two
// legs of steady walking (one key for a third of the look-ahead, then any key).
int ChooseWalk(const NearBullets& near, const WalkMap& map, const Walker& walker);
// tavin's place after walking `direction` for one frame from (x, y), walls and edges applied.
void WalkStep(float& x, float& y, float radius, float speed, int direction);

struct Flyer {
    float x = 0, y = 0, radius = 0;
    float goalX = 0, goalY = 0;
    float pointerX = 0, pointerY = 0;  // where the pointer was left last pass
};
// Where to put the pointer so that viruz, closing a quarter of the way each frame, comes to its
// goal past the bullets. Within the screen.
void ChoosePointer(const NearBullets& near, const Flyer& flyer, float& pointerX, float& pointerY);
// viruz's place one frame later with the pointer at (px, py).
void FlyStep(float& x, float& y, float px, float py);
