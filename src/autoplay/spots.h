// Where each hero wants to be: tavin on open ground with room to dodge, out of the armed
// critters' easy reach but near enough for his weapon; viruz after food, or out in front of
// tavin where the critters aim at it instead, near the danger but not on it.
#pragma once

#include "autoplay/sight.h"
#include "autoplay/walk_map.h"

struct Spot {
    float x = 0, y = 0;
    bool set = false;
};

// The critters' bullets counted by cells of the screen.
constexpr int kCrowdCell = 32;
constexpr int kCrowdColumns = 32, kCrowdRows = 24;
struct BulletCrowd {
    int cells[kCrowdColumns * kCrowdRows] = {};
};
BulletCrowd CountBullets(const Sight& sight);

// The hero looking for a spot: where it is, whether walls hold it (tavin) or not (viruz), how
// far its weapon reaches, and whether it goes after the critters rather than keeping clear.
struct Seeker {
    float x = 0, y = 0;
    bool walks = true;
    float reach = 320.0f;
    bool hunting = false;
};
// Few critters left, and the hero is strong enough: it goes after them, so that a stage won by
// beating every critter ends, and the ones that keep their distance are run down.
bool ShouldHunt(const Sight& sight, const SeenHero& hero);

// How much the hero would rather not stand at (x, y); lower is better.
float SpotCost(const Sight& sight, const WalkMap& map, const BulletCrowd& crowd, const Seeker& seeker,
               float x, float y);
// The best spot of a grid over the field (over the open ground for a walker); the spot kept
// from before wins unless a new one is clearly better.
void ChooseSafeSpot(const Sight& sight, const WalkMap& map, const Seeker& seeker, Spot& spot);

// The food viruz should fetch: the most love for the shortest flight; false when none lies free.
bool ChooseFood(const Sight& sight, float fromX, float fromY, Spot& food);
// Between tavin and the nearest critter that shoots (or any critter), at a distance that
// keeps viruz in its weapon's reach and out of the point-blank shots; beside tavin when no
// critter is about.
Spot GuardSpot(const Sight& sight);
