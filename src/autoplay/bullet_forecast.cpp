// Flying the critters' bullets ahead on copies: the same flight routines the bullets use, the
// same ageing, and the same burst of extra bullets when a life runs out.
#include "autoplay/bullet_forecast.h"

#include <algorithm>
#include <cmath>

#include "actors/actors.h"
#include "actors/bullets.h"

namespace {

// Bullets followed at most, children included: a data file that bursts into bursts cannot
// make the look-ahead grow without bound.
constexpr int kForecastCapacity = 4096;

struct Flying {
    Bullet bullet;
    int number = 0;
    int firstFrame = 1;  // the frame of its first update
};

// The trailing homing flight also throws up dust, drawing random numbers: the copy flies the
// same course without it.
BulletRoutine PureFlight(BulletRoutine routine) {
    static const BulletRoutine trail = ChooseBulletRoutine(16);
    static const BulletRoutine plain = ChooseBulletRoutine(15);
    return routine == trail ? plain : routine;
}

// A burst hurts only on its second update; every other hit routine hurts on contact.
bool Hurts(const Bullet& bullet) {
    static const BulletRoutine burst = ChooseHitRoutine(5);
    return bullet.hitRoutine != burst || bullet.age == 1;
}

Bullet Child(const Bullet& parent, const BulletType& type, float x, float y, float angle) {
    Bullet child;
    child.alive = true;
    child.type = &type;
    child.side = parent.side;
    child.shooter = parent.shooter;
    child.motion.x = x;
    child.motion.y = y;
    child.motion.z = parent.motion.z;
    child.motion.heading = angle;
    child.motion.speed = type.speed;
    child.aimX = parent.aimX;
    child.aimY = parent.aimY;
    child.aimZ = parent.aimZ;
    child.level = parent.level;
    child.lifetime = type.lifetime;
    child.extraRoutine = type.extraRoutine;
    child.hitRoutine = type.hitRoutine;
    return child;
}

// The extra bullets of a life run out, as the bullet update releases them (on its own ring).
void Release(const Bullet& parent, int frame, std::vector<Flying>& out, int& numbers) {
    const BulletType& type = *parent.type;
    if (!type.extraOnExpiry || type.extraType == nullptr) return;
    const Motion& m = parent.motion;
    if (!type.fan) {
        out.push_back({Child(parent, *type.extraType, m.x, m.y, m.heading), numbers++, frame});
        return;
    }
    const std::uint32_t ways = std::min(type.fanWays, kFanWayCap);
    const float s = type.fanSpacing;
    const float gaps = ways > 0 ? static_cast<float>(ways - 1) : 0.0f;
    const float start = m.heading + (s * 0.5f * gaps - gaps * s);
    for (std::uint32_t i = 0; i < ways; ++i) {
        const float a = start + s * static_cast<float>(i);
        const float x = m.x + std::cos(a) * type.hitRadius, y = m.y + std::sin(a) * type.hitRadius;
        out.push_back({Child(parent, *type.extraType, x, y, a), numbers++, frame});
    }
}

// Flies one bullet from its first frame to the end of the look-ahead or of its life.
void Follow(Flying flying, BulletForecast& forecast, std::vector<Flying>& born, int& numbers) {
    Bullet& b = flying.bullet;
    const BulletRoutine flight = PureFlight(b.extraRoutine);
    for (int t = flying.firstFrame; t <= kForecastFrames; ++t) {
        const float x = b.motion.x, y = b.motion.y;
        if (flight) flight(b);
        if (Hurts(b))
            forecast.frames[t - 1].push_back({b.motion.x, b.motion.y, b.motion.x - x, b.motion.y - y,
                                              b.type->hitRadius, flying.number, BulletDamage(b)});
        if (b.age < b.lifetime) b.age += 1;
        if (b.age < b.lifetime) continue;
        if (numbers < kForecastCapacity) Release(b, t, born, numbers);
        return;
    }
}

}  // namespace

void ForecastBullets(BulletForecast& forecast) {
    for (auto& frame : forecast.frames) frame.clear();
    std::vector<Flying> waiting;
    int numbers = 0;
    for (std::size_t i = 0; i < gActors.bullets.Size(); ++i) {
        const Bullet& bullet = gActors.bullets.At(i);
        if (bullet.dead || bullet.side == kHeroBullet || bullet.type == nullptr) continue;
        if (numbers >= kForecastCapacity) break;
        waiting.push_back({bullet, numbers++, 1});
    }
    // Children are born into the list while it is worked through, as the bullet update does.
    for (std::size_t i = 0; i < waiting.size(); ++i) Follow(waiting[i], forecast, waiting, numbers);
    forecast.bullets = numbers;
}
