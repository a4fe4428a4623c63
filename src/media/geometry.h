// Shared numeric helpers: the motion block, angles, one movement step, rectangle tests.
#pragma once

// Angles are radians, clockwise on the screen; these are the game's own single-precision
// turns (a full turn is 6.28318, not 2 pi exactly).
constexpr float kFullTurn = 6.28318f;
constexpr float kHalfTurn = 3.14159f;
constexpr float kQuarterTurn = 1.570795f;
constexpr float kEighthTurn = 0.7853975f;
constexpr float kSixteenthTurn = 0.39269876f;

// Position and movement of everything that moves; copied by value by every spawn.
struct Motion {
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0;  // push, applied and halved every step
    float heading = 0;     // direction of travel
    float speed = 0;       // pixels per frame along the heading
};

float WrapAngle(float a);
float AngleDifference(float from, float to);
float AngleToward(float pointX, float pointY, const Motion& block);
void MoveAlong(Motion& block);
void MoveWithPush(Motion& block);
bool PointInRect(float left, float top, float width, float height, float px, float py);
bool PointInCentredRect(int cx, int cy, int width, int height, int px, int py);
float RandomDecimal(float x);
// A sum or product of 32-bit values, computed wide, saturated back into the int range.
int ClampToInt(long long value);
