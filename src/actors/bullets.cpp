// Live bullets: spawning, the frame's update with what they hit and what they release, and
// their drawing.
#include "actors/bullets.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "media/blend_state.h"
#include "shared/routine_table.h"

namespace {

// Extra bullets appear on a ring of the parent's hit radius times this: right where it
// expired, or a little further out after a hit so that they clear the target.
constexpr float kExpiryRing = 1.0f;
constexpr float kHitRing = 1.5f;

// The characters' own shots are drawn half transparent and the critters' over a warm halo,
// so that what can hurt stands out whatever its colours.
constexpr int kHeroBulletOpacity = 170;
constexpr int kHaloOpacity = 200;
constexpr float kHaloPictureRadius = 16.0f;
// Positions beyond this are off any screen; a runaway bullet is not drawn.
constexpr float kDrawLimit = 100000.0f;

void ShowBulletEffect(const Bullet& bullet, const Motion& at) {
    const BulletType& type = *bullet.type;
    if (type.effect) CreateEffect(at, *type.effect, 0.0f);
    PlaySoundRef(type.sound);
}

// ---- Hits -----------------------------------------------------------------------------

// The body of a standing character a critter's bullet touches, viruz first.
Unit* CharacterTouched(const Bullet& bullet) {
    for (int character : {1, 2}) {
        Unit* body = StandingCharacter(character);
        if (body && !body->dead && Touches(*body, bullet.motion.x, bullet.motion.y, bullet.type->hitRadius))
            return body;
    }
    return nullptr;
}

// The first body the bullet touches: for a character's bullet the first unit the scan finds,
// whatever its side; for a critter's, a character.
Unit* FirstTouched(const Bullet& bullet) {
    if (bullet.side != kHeroBullet) return CharacterTouched(bullet);
    NeighbourScan scan = StartNeighbourScan(bullet.motion.x, bullet.motion.y, bullet.type->hitRadius);
    return NextNeighbour(scan);
}

// Hurts the first body touched when it is of another side; true when it did.
bool HitFirstTouched(Bullet& bullet) {
    Unit* target = FirstTouched(bullet);
    if (target == nullptr || target->type->side == bullet.side) return false;
    ApplyDamage(BulletDamage(bullet), *target, bullet.shooter);
    ShowBulletEffect(bullet, bullet.motion);
    return true;
}

void HitSingle(Bullet& bullet) {
    if (HitFirstTouched(bullet)) bullet.dead = true;
}

// Keeps flying, hurting what it touches on every frame of contact.
void HitPierce(Bullet& bullet) {
    HitFirstTouched(bullet);
}

void BurstOnto(Bullet& bullet, Unit& target) {
    ApplyDamage(BulletDamage(bullet), target, bullet.shooter);
    Motion at = target.motion;
    at.heading = WrapAngle(std::atan2(target.motion.y - bullet.motion.y, target.motion.x - bullet.motion.x));
    ShowBulletEffect(bullet, at);
}

// Once, on its second update, everything of another side in reach; the bullet lives on.
void HitBurst(Bullet& bullet) {
    if (bullet.age != 1) return;
    const Motion& m = bullet.motion;
    if (bullet.side != kHeroBullet) {
        for (int character : {1, 2}) {
            Unit* body = StandingCharacter(character);
            if (body && !body->dead && Touches(*body, m.x, m.y, bullet.type->hitRadius))
                BurstOnto(bullet, *body);
        }
        return;
    }
    NeighbourScan scan = StartNeighbourScan(m.x, m.y, bullet.type->hitRadius);
    while (Unit* unit = NextNeighbour(scan))
        if (unit->type->side != bullet.side) BurstOnto(bullet, *unit);
}

const RoutineRow<BulletRoutine> kHitRoutines[] = {
    {1, HitSingle},  // the first thing touched, then the bullet is gone
    {2, HitPierce},  // the first thing touched, every frame, flying on
    {5, HitBurst},   // everything in reach, once
};

// ---- Extra bullets --------------------------------------------------------------------

void ReleaseExtraBullets(const Bullet& parent, float ring) {
    const BulletType& type = *parent.type;
    BulletShot shot{parent.aimX,     parent.aimY,           parent.aimZ,  parent.motion.x, parent.motion.y,
                    parent.motion.z, parent.motion.heading, parent.level, parent.side,     parent.shooter};
    if (!type.fan) {
        SpawnBullet(*type.extraType, shot);
    } else {
        const std::uint32_t ways = std::min(type.fanWays, kFanWayCap);
        const float s = type.fanSpacing;
        const float gaps = ways > 0 ? static_cast<float>(ways - 1) : 0.0f;
        const float start = parent.motion.heading + (s * 0.5f * gaps - gaps * s);
        const float reach = type.hitRadius * ring;
        for (std::uint32_t i = 0; i < ways; ++i) {
            const float a = start + s * static_cast<float>(i);
            shot.x = parent.motion.x + std::cos(a) * reach;
            shot.y = parent.motion.y + std::sin(a) * reach;
            shot.angle = a;
            SpawnBullet(*type.extraType, shot);
        }
    }
    ShowBulletEffect(parent, parent.motion);
}

void UpdateBullet(Bullet& bullet) {
    const BulletType& type = *bullet.type;
    StepAnimation(bullet.animation);
    if (bullet.extraRoutine) bullet.extraRoutine(bullet);
    if (bullet.hitRoutine) bullet.hitRoutine(bullet);
    if (bullet.age < bullet.lifetime) bullet.age += 1;
    if (bullet.age < bullet.lifetime) {
        if (bullet.dead && type.extraOnHit && type.extraType) ReleaseExtraBullets(bullet, kHitRing);
        return;
    }
    bullet.dead = true;
    if (type.extraOnExpiry && type.extraType) ReleaseExtraBullets(bullet, kExpiryRing);
}

bool Drawable(const Bullet& bullet) {
    const Motion& m = bullet.motion;
    return bullet.scale > 0.0f && std::fabs(m.x) < kDrawLimit && std::fabs(m.y) < kDrawLimit;
}

void DrawBulletsOfSide(bool heroes) {
    for (std::size_t i = 0; i < gActors.bullets.Size(); ++i) {
        const Bullet& bullet = gActors.bullets.At(i);
        if ((bullet.side == kHeroBullet) != heroes || !Drawable(bullet)) continue;
        const float angle = bullet.type->fixedDisplayAngle ? 0.0f : bullet.motion.heading;
        DrawAnimationAtF(bullet.animation, bullet.motion.x, bullet.motion.y, angle, bullet.scale);
    }
}

void DrawHalos() {
    if (!gActors.dangerHalo.loaded) return;
    AnimationPlayer halo{&gActors.dangerHalo, 0, 0};
    for (std::size_t i = 0; i < gActors.bullets.Size(); ++i) {
        const Bullet& bullet = gActors.bullets.At(i);
        if (bullet.side == kHeroBullet || !Drawable(bullet)) continue;
        const float reach = std::max(bullet.type->hitRadius + 4.0f, 6.0f) * bullet.scale;
        DrawAnimationAtF(halo, bullet.motion.x, bullet.motion.y, 0.0f, reach / kHaloPictureRadius);
    }
}

}  // namespace

BulletRoutine ChooseHitRoutine(int code) {
    return FindRoutine(kHitRoutines, code);
}

void LoadBulletHalo() {
    LoadAnimation("bl_dangerHalo", gActors.dangerHalo);
}

void FreeBulletHalo() {
    if (gActors.dangerHalo.loaded) FreeAnimation(gActors.dangerHalo);
    gActors.dangerHalo = Animation{};
}

int BulletDamage(const Bullet& bullet) {
    const BulletType& type = *bullet.type;
    const long long damage =
        (static_cast<long long>(bullet.level) - 1) * type.damagePerLevel + type.baseDamage;
    return static_cast<int>(std::clamp<long long>(damage, INT_MIN, INT_MAX));
}

BulletHandle SpawnBullet(const BulletType& type, const BulletShot& shot) {
    if (gActors.bullets.Size() >= kLiveBulletCapacity) return {};
    Bullet bullet;
    bullet.alive = true;
    bullet.type = &type;
    bullet.animation.animation = type.animation.loaded ? &type.animation : nullptr;
    bullet.side = shot.side;
    bullet.shooter = shot.shooter;
    bullet.motion.x = shot.x;
    bullet.motion.y = shot.y;
    bullet.motion.z = shot.z;
    bullet.motion.heading = shot.angle;
    bullet.motion.speed = type.speed;
    bullet.aimX = shot.aimX;
    bullet.aimY = shot.aimY;
    bullet.aimZ = shot.aimZ;
    bullet.level = shot.level;
    bullet.lifetime = type.lifetime;
    bullet.extraRoutine = type.extraRoutine;
    bullet.hitRoutine = type.hitRoutine;
    return gActors.bullets.Add(bullet);
}

void UpdateBullets() {
    gActors.bullets.RemoveIf([](const Bullet& bullet) { return bullet.dead; });
    // Bullets released on the way are appended and updated in this same pass.
    for (std::size_t i = 0; i < gActors.bullets.Size(); ++i) UpdateBullet(gActors.bullets.At(i));
}

void DrawBullets() {
    SetBlend(Blend::Add, kHaloOpacity);
    DrawHalos();
    SetBlend(Blend::Alpha, kHeroBulletOpacity);
    DrawBulletsOfSide(true);
    SetBlend(Blend::Alpha, 255);
    DrawBulletsOfSide(false);
}
