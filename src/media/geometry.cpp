// Angles, movement steps and rectangle tests, in the game's single-precision turns.
#include "media/geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/kit.h"

float WrapAngle(float a) {
    // A hostile or broken value must not spin the loops below for ever.
    if (!std::isfinite(a)) return 0.0f;
    if (a > 1.0e4f || a < -1.0e4f) a = std::fmod(a, kFullTurn);
    while (a > kFullTurn) a = a - kFullTurn;
    while (a < 0.0f) a = a + kFullTurn;
    return a;
}

float AngleDifference(float from, float to) {
    const float p = WrapAngle(from);
    const float q = WrapAngle(to);
    if (q < p) {
        const float forward = q + kFullTurn - p;
        const float backward = p - q;
        return forward > backward ? -backward : forward;
    }
    const float forward = q - p;
    const float backward = p + kFullTurn - q;
    return backward < forward ? -backward : forward;
}

float AngleToward(float pointX, float pointY, const Motion& block) {
    const float dy = pointY - block.y;
    const float dx = pointX - block.x;
    return WrapAngle(static_cast<float>(std::atan2(dy, dx)));
}

void MoveAlong(Motion& block) {
    const float c = static_cast<float>(std::cos(block.heading));
    const float s = static_cast<float>(std::sin(block.heading));
    block.x = block.x + c * block.speed;
    block.y = block.y + s * block.speed;
}

void MoveWithPush(Motion& block) {
    block.x = block.x + block.vx;
    block.y = block.y + block.vy;
    block.vx = block.vx * 0.5f;
    block.vy = block.vy * 0.5f;
    MoveAlong(block);
}

bool PointInRect(float left, float top, float width, float height, float px, float py) {
    return left <= px && px <= left + width && top <= py && py <= top + height;
}

bool PointInCentredRect(int cx, int cy, int width, int height, int px, int py) {
    const long long halfW = width / 2, halfH = height / 2;
    return cx - halfW <= px && px <= cx + halfW && cy - halfH <= py && py <= cy + halfH;
}

// In single precision, as the actors were tuned with: 0.7 x 100000 is 70000 here, so 0.7 itself
// can come up, where the double product 69999.998... would stop one step short.
float RandomDecimal(float x) {
    const float range = x * 100000.0f;
    if (!(range >= 1.0f)) return 0.0f;
    const int maximum = range >= 2147483647.0f ? 2147483647 : static_cast<int>(range);
    return static_cast<float>(KitRandom(maximum)) * 0.00001f;
}

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
