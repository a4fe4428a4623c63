// How bullets fly: one routine per bullet type, chosen by number in its file, reading the
// type's speed and its first routine data block.
#include <cmath>

#include "actors/bullets.h"
#include "actors/dust.h"
#include "kit/kit.h"
#include "shared/routine_table.h"

namespace {

const BulletRoutineData& Data(const Bullet& bullet) {
    return bullet.type->routineData[0];
}

void Fly(Bullet& bullet) {
    Motion& m = bullet.motion;
    m.x += std::cos(m.heading) * m.speed;
    m.y += std::sin(m.heading) * m.speed;
}

// Turns toward the aim point the short way round, by at most `limit`; a point exactly
// behind counts as a turn the positive way. The angle itself is left unwrapped.
void Steer(Bullet& bullet, float limit) {
    Motion& m = bullet.motion;
    const float direction = WrapAngle(std::atan2(bullet.aimY - m.y, bullet.aimX - m.x));
    float turn = AngleDifference(m.heading, direction);
    if (std::fabs(turn) > limit) turn = turn >= 0.0f ? limit : -limit;
    m.heading += turn;
}

void BulletStraight(Bullet& bullet) {
    Fly(bullet);
}

void BulletAccelerate(Bullet& bullet) {
    bullet.motion.speed += Data(bullet).f2;
    Fly(bullet);
}

void BulletDecelerate(Bullet& bullet) {
    bullet.motion.speed -= bullet.motion.speed * Data(bullet).f1;
    Fly(bullet);
}

void BulletHoming(Bullet& bullet) {
    Steer(bullet, Data(bullet).f1);
    Fly(bullet);
}

// Steers only while slower than f3: once fast enough it flies straight on.
void BulletHomingAccelerate(Bullet& bullet) {
    const BulletRoutineData& data = Data(bullet);
    if (bullet.motion.speed < data.f3) Steer(bullet, data.f1);
    bullet.motion.speed += data.f2;
    Fly(bullet);
}

void BulletHomingTrail(Bullet& bullet) {
    if (KitRandom(100) <= Data(bullet).i1) ReleaseDustParticle(bullet.motion.x, bullet.motion.y);
    BulletHomingAccelerate(bullet);
}

// Closes a fixed share (the type's speed) of the remaining way to the aim point.
void BulletSeek(Bullet& bullet) {
    const float share = bullet.type->speed;
    bullet.motion.x += (bullet.aimX - bullet.motion.x) * share;
    bullet.motion.y += (bullet.aimY - bullet.motion.y) * share;
}

// Stands still and grows by the type's speed each frame: with a burst hit, a shock ring.
void BulletGrow(Bullet& bullet) {
    bullet.scale += bullet.type->speed;
}

const RoutineRow<BulletRoutine> kExtraRoutines[] = {
    {1, BulletStraight},          {5, BulletAccelerate},   {6, BulletDecelerate}, {10, BulletHoming},
    {15, BulletHomingAccelerate}, {16, BulletHomingTrail}, {20, BulletSeek},      {100, BulletGrow},
};

}  // namespace

BulletRoutine ChooseBulletRoutine(int code) {
    return FindRoutine(kExtraRoutines, code);
}
