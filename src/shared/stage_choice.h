// What the player picks on the stage select (stage, difficulty, play mode), the stage name it
// gives, and which picks the score note has unlocked.
#pragma once

#include <cstdint>

#include "media/name_record.h"
#include "shared/score_note.h"

constexpr int kStageCount = 2;
constexpr int kDifficultyCount = 4;
constexpr int kPlayModeCount = 3;

enum Difficulty : int { kEasy = 1, kNormal = 2, kHard = 3, kCarnival = 4 };
enum PlayMode : int { kCombination = 0, kAloneViruz = 1, kAloneTavin = 2 };

struct StageChoice {
    int stage = 1;
    int difficulty = kNormal;
    int playMode = kCombination;
};

// The choice the buttons change, and the one kept while other scenes run (never saved: a new
// run starts at stage 1, normal, combination). The main game reads the kept one.
extern StageChoice gCurrentChoice;
extern StageChoice gKeptChoice;

// A stage named outside the stage select (the command line): the next main game loads it in
// place of the kept choice's stage, once, and clears it.
extern NameRecord gPendingStage;

// "stage%d" + "_easy" / "_normal" / "_hard" / "_carnival" + "_aloneViruz" / "_aloneTavin": it
// names both the stage's file and its score-note record.
NameRecord StageName(const StageChoice& choice);
// The choice whose stage name is exactly `name`, among those the stage select can offer
// (stages 1-2, the four difficulties, the three play modes); false when there is none.
bool ParseStageName(const char* name, StageChoice& choice);

// One flag per stage, difficulty and play mode.
struct UnlockTable {
    std::uint8_t flags[kStageCount * kDifficultyCount * kPlayModeCount] = {};
};

// Stage 1 is open at easy, normal and hard; clearing it at any of them opens stage 2 at those;
// clearing a stage at hard opens its carnival.
UnlockTable BuildUnlockTable(const ScoreNote& note);
// False for anything outside the table.
bool IsUnlocked(const UnlockTable& table, int stage, int difficulty, int playMode);
