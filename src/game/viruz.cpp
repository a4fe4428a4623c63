// viruz's own step: flying after the mouse, its weapon, the edges that hurt it, falling, and
// the count toward its revival while it is down.
#include <cmath>

#include "actors/damage.h"
#include "actors/dust.h"
#include "game/character_parts.h"
#include "kit/kit.h"
#include "shared/input.h"

using namespace character_parts;

namespace {

// viruz closes this share of the distance to the mouse pointer each frame.
constexpr float kViruzFollow = 0.24f;
// viruz turns to face its course once a move is longer than about 3.5 pixels (squared).
constexpr float kTurnMoveLength = 12.0f;
// Beyond these edges viruz loses 0.5 % of its hit points each frame.
constexpr float kViruzLeft = -42.0f, kViruzTop = -42.0f, kViruzRight = 1066.0f, kViruzBottom = 810.0f;

void ReviveViruz() {
    Viruz& viruz = C().viruz;
    Unit& body = viruz.body;
    const Unit* tavin = TavinCurrentUnit();
    body.hitPoints = body.maxHitPoints;
    viruz.revivalTimer = 0;
    viruz.down = 0;
    if (tavin) {
        body.motion.x = tavin->motion.x;
        body.motion.y = tavin->motion.y;
        body.motion.z = tavin->motion.z;
    }
    // The steam trail follows a move from where viruz last was; a revival is no move.
    viruz.previousX = body.motion.x;
    viruz.previousY = body.motion.y;
    viruz.previousZ = body.motion.z;
    KitWarpMouse(TruncateToInt(body.motion.x), TruncateToInt(body.motion.y));
    ShowEffect(C().effects.viruzComeBack, body.motion);
    AddDustBlast(body.motion.x, body.motion.y, 10.0f);
}

// Down, viruz counts toward its revival while tavin stands; love charges double the pace.
void ViruzDownStep() {
    PlayerCharacters& c = C();
    Viruz& viruz = c.viruz;
    StepEased(viruz.slot.levelFlash);
    if (!TavinStanding()) return;
    if (viruz.revivalTimer < viruz.revivalTime) viruz.revivalTimer += 1;
    if (c.loveCharges > 0) {
        if (viruz.revivalTimer < viruz.revivalTime) viruz.revivalTimer += 1;
        c.loveProgress += 60;
        if (c.loveProgress > kLoveProgressPerCharge) {
            c.loveCharges -= 1;
            c.loveProgress -= kLoveProgressPerCharge;
        }
    }
    if (viruz.revivalTimer >= viruz.revivalTime) ReviveViruz();
}

void ViruzFlyStep() {
    PlayerCharacters& c = C();
    Viruz& viruz = c.viruz;
    Motion& at = viruz.body.motion;
    viruz.previousX = at.x;
    viruz.previousY = at.y;
    viruz.previousZ = at.z;
    at.x += (static_cast<float>(c.mouseX) - at.x) * kViruzFollow;
    at.y += (static_cast<float>(c.mouseY) - at.y) * kViruzFollow;
    if (c.viruzMoveLength >= kTurnMoveLength)
        at.heading = WrapAngle(std::atan2(at.y - viruz.previousY, at.x - viruz.previousX));
    StepDirectional(viruz.body.animation, at.heading);
    UpdateCharacterWeapon(viruz.slot, viruz.body);
    ThrowCheck(viruz.slot, viruz.throwHold, viruz.throwKey, viruz.body);
    // Below half its hit points a character's weapon runs twice as fast.
    if (viruz.body.hitPoints < viruz.body.maxHitPoints / 2) UpdateCharacterWeapon(viruz.slot, viruz.body);
    if (at.y < kViruzTop || at.y > kViruzBottom || at.x < kViruzLeft || at.x > kViruzRight) {
        ApplyDamage(TruncateToInt(viruz.body.maxHitPoints * 0.005), viruz.body, kViruz);
        FlashEased(c.viruzShake);
        if (viruz.body.hitPoints <= 0) {
            viruz.body.hitPoints = 0;
            ViruzFalls();
        }
    }
}

}  // namespace

namespace character_parts {

void ViruzFalls() {
    Viruz& viruz = C().viruz;
    if (viruz.down) return;
    viruz.down = 1;
    ShowEffect(C().effects.viruzDeath, viruz.body.motion);
}

void ViruzStep() {
    if (!C().viruz.present) return;
    if (C().viruz.down)
        ViruzDownStep();
    else
        ViruzFlyStep();
}

}  // namespace character_parts
