// The built-in player's pass: look, forecast the bullets, choose where each hero goes (trade
// weapons, heal, fetch food, guard), steer both through the bullets, and feed the weapons
// with the love charges healing can spare.
#include "autoplay/autoplay.h"

#include <algorithm>
#include <cmath>

#include "autoplay/bullet_forecast.h"
#include "autoplay/sight.h"
#include "autoplay/spots.h"
#include "autoplay/steering.h"
#include "autoplay/walk_map.h"
#include "autoplay/weapon_swap.h"
#include "game/characters.h"
#include "kit/kit.h"

namespace {

// Healing starts when tavin falls below the first share or viruz below the second, and goes
// on until both are nearly whole again.
constexpr float kTavinHurt = 0.8f, kViruzHurt = 0.55f;
constexpr float kTavinWhole = 0.98f, kViruzWhole = 0.95f;
// A viruz this weak with no love to heal keeps back by tavin.
constexpr float kViruzWeak = 0.35f;
// Love charges kept for healing; the rest go into the weapons.
constexpr int kLoveReserve = 20;
// The pointer spots steering tries reach this far; viruz closes this share of the way a frame.
constexpr float kFarthestPointer = 280.0f;
constexpr float kViruzFollowShare = 0.24f;

struct Autoplayer {
    Sight sight;
    BulletForecast forecast;
    NearBullets nearTavin, nearViruz;
    WalkMap walk;
    bool walkBuilt = false;
    int lastFrame = -1;
    Spot tavinSpot;
    Spot viruzSpot;  // where viruz keeps safe while it plays alone
    int tavinDirection = kStandStill;
    float pointerX = kScreenWidth / 2, pointerY = kScreenHeight / 2;
    bool healing = false;
    WeaponSwap swap;
};
// Reset by ResetAutoplay and whenever a new game starts (the stage's frame count goes back).
Autoplayer gAutoplayer;

Autoplayer& A() {
    return gAutoplayer;
}

void StartOfGame() {
    Autoplayer& a = A();
    a.tavinSpot = Spot{};
    a.viruzSpot = Spot{};
    a.tavinDirection = kStandStill;
    a.healing = false;
    a.swap = WeaponSwap{};
    BuildWalkMap(a.walk);
    a.walkBuilt = true;
}

void UpdateHealing() {
    Autoplayer& a = A();
    const Sight& s = a.sight;
    if (s.love <= 0 || !s.tavin.standing || !s.viruz.standing) {
        a.healing = false;
        return;
    }
    const float tavin = HealthShare(s.tavin), viruz = HealthShare(s.viruz);
    if (tavin < kTavinHurt || viruz < kViruzHurt) a.healing = true;
    if (tavin >= kTavinWhole && viruz >= kViruzWhole) a.healing = false;
}

Spot ViruzGoal() {
    Autoplayer& a = A();
    const Sight& s = a.sight;
    if (const SeenWeaponItem* item = SwapItem(s, a.swap, kViruz)) return {item->x, item->y, true};
    // Alone, viruz holds the game: it keeps to the safest spot in reach of the critters, and
    // fetches food only while it is strong.
    if (!s.tavin.standing) {
        Spot food;
        if (HealthShare(s.viruz) >= kViruzWeak && ChooseFood(s, s.viruz.x, s.viruz.y, food)) return food;
        ChooseSafeSpot(s, a.walk, {s.viruz.x, s.viruz.y, false, s.viruz.weaponReach, ShouldHunt(s, s.viruz)},
                       a.viruzSpot);
        return a.viruzSpot.set ? a.viruzSpot : Spot{s.viruz.x, s.viruz.y, true};
    }
    const Spot beside{s.tavin.x, s.tavin.y, true};
    if (a.healing) return beside;
    if (HealthShare(s.viruz) < kViruzWeak) return beside;
    Spot food;
    if (ChooseFood(s, s.viruz.x, s.viruz.y, food)) return food;
    return GuardSpot(s);
}

Spot TavinGoal() {
    Autoplayer& a = A();
    const Sight& s = a.sight;
    if (const SeenWeaponItem* item = SwapItem(s, a.swap, kTavin)) return {item->x, item->y, true};
    ChooseSafeSpot(s, a.walk, {s.tavin.x, s.tavin.y, true, s.tavin.weaponReach, ShouldHunt(s, s.tavin)},
                   a.tavinSpot);
    return a.tavinSpot.set ? a.tavinSpot : Spot{s.tavin.x, s.tavin.y, true};
}

void SteerTavin(AutoplayInput& input) {
    Autoplayer& a = A();
    const SeenHero& tavin = a.sight.tavin;
    if (!tavin.standing) return;
    const Spot goal = TavinGoal();
    SetWalkGoal(a.walk, goal.x, goal.y);
    GatherNearBullets(a.forecast, tavin.x, tavin.y, tavin.radius, tavin.speed, a.nearTavin);
    a.tavinDirection =
        ChooseWalk(a.nearTavin, a.walk, {tavin.x, tavin.y, tavin.radius, tavin.speed, a.tavinDirection});
    if (a.tavinDirection == kStandStill) return;
    // The keys' own directions: right is 0, then clockwise an eighth of a turn at a time.
    static constexpr int kAcross[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int kDown[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    input.right = kAcross[a.tavinDirection] > 0;
    input.left = kAcross[a.tavinDirection] < 0;
    input.down = kDown[a.tavinDirection] > 0;
    input.up = kDown[a.tavinDirection] < 0;
}

void SteerViruz() {
    Autoplayer& a = A();
    const SeenHero& viruz = a.sight.viruz;
    if (!viruz.standing) {
        // Down, it comes back beside tavin: the pointer waits there.
        a.pointerX = a.sight.tavin.x;
        a.pointerY = a.sight.tavin.y;
        return;
    }
    const Spot goal = ViruzGoal();
    // The farthest pointer tried sets how far viruz can get in the look-ahead.
    const float farthest = std::max({kFarthestPointer, std::hypot(goal.x - viruz.x, goal.y - viruz.y),
                                     std::hypot(a.pointerX - viruz.x, a.pointerY - viruz.y)});
    GatherNearBullets(a.forecast, viruz.x, viruz.y, viruz.radius, farthest * kViruzFollowShare, a.nearViruz);
    Flyer flyer{viruz.x, viruz.y, viruz.radius, goal.x, goal.y, a.pointerX, a.pointerY};
    ChoosePointer(a.nearViruz, flyer, a.pointerX, a.pointerY);
}

// Love beyond the reserve goes into the weaker weapon, never into one about to be thrown.
void FeedWeapons(AutoplayInput& input) {
    const Autoplayer& a = A();
    const Sight& s = a.sight;
    if (a.healing || s.love <= kLoveReserve) return;
    const bool tavin = s.tavin.standing && s.tavin.armed && a.swap.hero != kTavin;
    const bool viruz = s.viruz.standing && s.viruz.armed && a.swap.hero != kViruz;
    if (tavin && (!viruz || s.tavin.weaponLevel <= s.viruz.weaponLevel))
        input.actionA = true;
    else if (viruz)
        input.leftButton = true;
}

}  // namespace

void ResetAutoplay() {
    gAutoplayer = Autoplayer{};
}

AutoplayInput DecideAutoplay() {
    Autoplayer& a = A();
    LookAtGame(a.sight);
    if (!a.walkBuilt || a.sight.frame < a.lastFrame) StartOfGame();
    a.lastFrame = a.sight.frame;
    ForecastBullets(a.forecast);
    UpdateHealing();
    PlanWeaponSwap(a.sight, a.swap);
    AutoplayInput input;
    SteerTavin(input);
    SteerViruz();
    input.mouseX = static_cast<int>(std::lround(a.pointerX));
    input.mouseY = static_cast<int>(std::lround(a.pointerY));
    FeedWeapons(input);
    input.actionB = SwapThrows(a.sight, a.swap, kTavin);
    input.rightButton = SwapThrows(a.sight, a.swap, kViruz);
    return input;
}
