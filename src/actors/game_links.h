// The actors' one way up into the game: what units, bullets, weapons, bosses and effects ask of
// the player characters, the items, the score and the stage while a frame runs.
//
// The actors stand below the game (they may include the field and its wall map, nothing else of
// game/), yet a kill pays score, drops food, credits a character, and a boss switches the
// stage's generators. Those calls go through this record of routines, which the main game
// connects in its set-up and empties in its clean-up. They run synchronously, at the point of
// the frame where the actor makes them, so the order of random draws is exactly the order in
// which the rules make them: a seed and an input replay the same game.
//
// Each link is called through the wrapper below it, which does nothing while the link is not
// connected (the story show and the tests run actors without a game). A link that answers a
// question answers "none" then.
#pragma once

#include "actors/weapons.h"
#include "media/geometry.h"

struct Unit;

struct GameLinks {
    // Score: adds `score` at (x, y), where its number rises; one more defeat in the count.
    void (*addScore)(int score, float x, float y) = nullptr;
    void (*countDefeat)() = nullptr;
    // Items: one food item of `kind` with that position and velocity; a weapon item carrying
    // a copy of `weapon`.
    void (*dropFood)(int kind, const Motion& motion) = nullptr;
    void (*dropWeaponItem)(const Motion& motion, const WeaponInstance& weapon) = nullptr;
    // Player characters (1 viruz, 2 tavin): the body of a standing character, or null when it
    // is absent, down or fallen; the rule run when a character is hurt; the credit for a kill.
    Unit* (*standingCharacter)(int character) = nullptr;
    void (*characterHurt)(int character) = nullptr;
    void (*characterKilled)(int shooter, int experience) = nullptr;
    // Which character `unit` is the body of: 1 viruz's body, 2 tavin's current unit, else 0.
    int (*characterOf)(const Unit* unit) = nullptr;
    // Stage: the stage is dark (units fade away from the characters).
    bool (*darkStage)() = nullptr;
    // Stage: every generator on or off.
    void (*switchGenerators)(bool on) = nullptr;
};
// Connected by the main game's set-up, emptied by its clean-up.
extern GameLinks gGameLinks;

inline void AddScoreAt(int score, float x, float y) {
    if (gGameLinks.addScore) gGameLinks.addScore(score, x, y);
}
inline void CountDefeat() {
    if (gGameLinks.countDefeat) gGameLinks.countDefeat();
}
inline void DropFood(int kind, const Motion& motion) {
    if (gGameLinks.dropFood) gGameLinks.dropFood(kind, motion);
}
inline void DropWeaponItem(const Motion& motion, const WeaponInstance& weapon) {
    if (gGameLinks.dropWeaponItem) gGameLinks.dropWeaponItem(motion, weapon);
}
inline Unit* StandingCharacter(int character) {
    return gGameLinks.standingCharacter ? gGameLinks.standingCharacter(character) : nullptr;
}
inline void CharacterHurt(int character) {
    if (gGameLinks.characterHurt) gGameLinks.characterHurt(character);
}
inline void CharacterKilled(int shooter, int experience) {
    if (gGameLinks.characterKilled) gGameLinks.characterKilled(shooter, experience);
}
inline int CharacterOf(const Unit* unit) {
    return gGameLinks.characterOf ? gGameLinks.characterOf(unit) : 0;
}
inline bool IsDarkStage() {
    return gGameLinks.darkStage ? gGameLinks.darkStage() : false;
}
inline void SwitchGenerators(bool on) {
    if (gGameLinks.switchGenerators) gGameLinks.switchGenerators(on);
}
