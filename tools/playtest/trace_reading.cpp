// Reading the trace's "game" object: a few numbers by name, found after the object they
// belong to, and folded into a run's tallies.
#include <algorithm>
#include <cstdlib>

#include "playtest.h"

namespace {

// The whole number after "key": at or after `from`; `fallback` when the key is not there.
int NumberAfter(const std::string& line, std::size_t from, const char* key, int fallback = 0) {
    // The search runs forward from the start of the object, so it takes the first match anywhere
    // after that point, even one inside a later object. A `from` of npos, passed on from a lookup
    // that missed, also yields `fallback`. strtol reads digits up to the first non-digit and gives
    // 0 when none follow, as with null.
    if (from == std::string::npos) return fallback;
    const std::string quoted = std::string("\"") + key + "\":";
    const std::size_t at = line.find(quoted, from);
    if (at == std::string::npos) return fallback;
    return static_cast<int>(std::strtol(line.c_str() + at + quoted.size(), nullptr, 10));
}

// Finds `"name":{` at or after `from`. A npos `from` is handed straight back, so once a parent
// object is missing, every lookup chained beneath it misses too.
std::size_t ObjectAt(const std::string& line, std::size_t from, const char* name) {
    if (from == std::string::npos) return from;
    return line.find(std::string("\"") + name + "\":{", from);
}

// The level of the hero's weapon, 0 when its hand is empty ("weapon":null).
int WeaponLevel(const std::string& line, std::size_t hero) {
    const std::size_t weapon = ObjectAt(line, hero, "weapon");
    // The null is only believed when it comes before the first weapon object after the hero.
    // Otherwise a later hero's weapon would be taken: if tavin holds null and viruz a level 3
    // weapon, ObjectAt finds viruz's weapon, but the earlier null gives 0.
    const std::size_t empty = hero == std::string::npos ? hero : line.find("\"weapon\":null", hero);
    if (weapon == std::string::npos || (empty != std::string::npos && empty < weapon)) return 0;
    return NumberAfter(line, weapon, "level");
}

int Hundredths(int part, int whole) {
    if (whole <= 0) return 0;
    // The 64-bit product keeps 100 * part from overflowing, and the clamp holds the result in
    // 0..100. For example, 37 of 120 gives 3700 / 120 = 30.
    return static_cast<int>(std::clamp(100LL * part / whole, 0LL, 100LL));
}

void FoldHealth(int hp, int maxHp, WoundTally& tally) {
    // Worked case: the maximum goes from 100 to 120 with hp 100, so the gap is 20, missing is 20
    // and standing is 120, which is 100 hundredths. A hit to 90 makes missing 30 and standing 110,
    // or 91. Healing to 110 cuts the gap to 10 and standing back to 120. On the first call
    // lastMaxHp is 0, so no gap is added.
    if (tally.lastMaxHp > 0 && maxHp > tally.lastMaxHp) tally.levelGap += maxHp - tally.lastMaxHp;
    tally.lastMaxHp = maxHp;
    const int missing = std::max(0, maxHp - hp);
    tally.levelGap = std::min(tally.levelGap, missing);
    // Any hp at or below zero counts as 0, whatever gap is left.
    const int standing = hp <= 0 ? 0 : maxHp - (missing - tally.levelGap);
    tally.lowest = std::min(tally.lowest, Hundredths(standing, maxHp));
}

}  // namespace

bool ReadSnapshot(const std::string& line, GameSnapshot& s) {
    const std::size_t game = ObjectAt(line, 0, "game");
    s.inGame = game != std::string::npos;
    // When there is no game object, only inGame is written, and the other fields keep what they
    // held before.
    if (!s.inGame) return false;
    s.gameState = NumberAfter(line, game, "gameState");
    s.frame = NumberAfter(line, game, "frame");
    s.units = NumberAfter(line, game, "units");
    s.enemies = NumberAfter(line, game, "enemies");
    s.bullets = NumberAfter(line, game, "bullets");
    // The game's own score and defeats come before the result screen's counted-up copies.
    s.score = NumberAfter(line, game, "score");
    s.defeats = NumberAfter(line, game, "defeats");
    s.loveGathered = NumberAfter(line, game, "loveGathered");
    s.foodEaten = NumberAfter(line, game, "foodEaten");
    const std::size_t tavin = ObjectAt(line, game, "tavin");
    s.tavinPresent = NumberAfter(line, tavin, "present");
    s.tavinHp = NumberAfter(line, tavin, "hp");
    // The fallback maximum of 1 stands when the key is missing, so a hero who is absent never has
    // a maximum of zero.
    s.tavinMaxHp = NumberAfter(line, tavin, "maxHp", 1);
    s.tavinWeaponLevel = WeaponLevel(line, tavin);
    const std::size_t viruz = ObjectAt(line, game, "viruz");
    s.viruzPresent = NumberAfter(line, viruz, "present");
    s.viruzHp = NumberAfter(line, viruz, "hp");
    s.viruzMaxHp = NumberAfter(line, viruz, "maxHp", 1);
    s.viruzDown = NumberAfter(line, viruz, "down");
    s.viruzWeaponLevel = WeaponLevel(line, viruz);
    return true;
}

bool FoldSnapshot(const GameSnapshot& s, GameRun& run) {
    if (!s.inGame) return false;
    // The plays flags only ever turn on, so a hero seen on any line counts as playing in the run.
    run.tavinPlays = run.tavinPlays || s.tavinPresent;
    run.viruzPlays = run.viruzPlays || s.viruzPresent;
    // A fall is counted on each change from standing to down while viruz is present, not on every
    // line that shows it down.
    if (s.viruzPresent && s.viruzDown && !run.viruzDown) run.viruzFalls += 1;
    run.viruzDown = s.viruzDown != 0;
    run.frames = s.frame;
    run.score = s.score;
    run.defeats = s.defeats;
    run.loveGathered = s.loveGathered;
    run.foodEaten = s.foodEaten;
    run.peakBullets = std::max(run.peakBullets, s.bullets);
    run.peakUnits = std::max(run.peakUnits, s.units);
    run.tavinWeaponLevel = s.tavinWeaponLevel;
    run.viruzWeaponLevel = s.viruzWeaponLevel;
    if (s.tavinPresent) FoldHealth(s.tavinHp, s.tavinMaxHp, run.tavinWounds);
    if (s.viruzPresent) FoldHealth(s.viruzHp, s.viruzMaxHp, run.viruzWounds);
    // The end is set only for states 1 and 2, yet any state other than 0 returns true.
    if (s.gameState == 1) run.end = RunEnd::Cleared;
    if (s.gameState == 2) run.end = RunEnd::Lost;
    return s.gameState != 0;
}
