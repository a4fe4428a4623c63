// The score and the increase rate: every kill pays its score value times the rate, which
// climbs with each kill and slides back one step each time its window runs out; the rising
// numbers kills leave behind; the rate badge, its meter and the defeat count in the corners.
#pragma once

#include <cstdint>

#include "actors/weapons.h"
#include "media/geometry.h"
#include "media/graphics.h"
#include "media/meters.h"
#include "media/name_record.h"
#include "shared/live_list.h"
#include "shared/trace_json.h"

constexpr int kLowestRate = 1;
constexpr int kHighestRate = 16;
// Frames a popup rises before it is gone; it fades out over the second half.
constexpr std::uint32_t kPopupLifetime = 60;

struct StageScore {
    std::uint8_t inUse = 0;
    NameRecord stageName;          // the stage being played
    std::uint8_t pointsAdded = 0;  // set by every scoring kill
    std::uint32_t score = 0;
    std::uint32_t defeats = 0;  // enemy units and boss units defeated
    // The stage's record in the score note when the game began; all 0 when there was none.
    std::uint32_t previousCreated = 0;
    std::uint32_t previousBestScore = 0;
    std::uint32_t previousBestDefeats = 0;
    int rate = kLowestRate;
    std::uint32_t rateTimer = 0;  // frames left before the rate falls
    int rateWindow = 1;           // the timer's length at the current rate
};

// The number a scoring kill leaves where the enemy fell.
struct ScorePopup {
    bool dead = false;
    int points = 0;  // the points awarded, rate included
    Motion motion;
    std::uint32_t age = 0;
};

struct ScoreGraphics {
    DividedGraphic popupDigits;   // "num16_02"
    DividedGraphic rateBadges;    // "mainGame_IncreaseRate": cell i shows rate i
    DividedGraphic defeatDigits;  // "num96_01"
    StretchMeter rateMeter;       // "increaseRateMeter"
};

struct RateDisplay {
    LiveList<ScorePopup> popups;
    EasedValue ratePulse{0.0f, 1.0f, 0.38f, 0.0f};    // the badge swells with each kill
    EasedValue defeatPulse{0.0f, 6.0f, 0.34f, 0.0f};  // the count jumps left and spreads
    int panelFade = 255;
    ScoreGraphics graphics;
};

// The rate window at `rate` (1 .. 16), in frames.
int RateWindow(int rate);

void FreeScoreGraphics();
void LoadScoreGraphics();
// The score starts for `stageName`, with that stage's bests from the score note.
void StartScore(const char* stageName);

// A kill worth `points` at `place`: paid at the current rate, which then climbs.
void AddScore(const Motion& place, int points);
// One more enemy or boss defeated.
void RecordDefeat();

// One frame: popups rise, pulses settle, the rate window runs down.
void ScoreStep();
void DrawPopups();
// The rate badge, its meter and the defeat count; only while the game is played.
void DrawRate();

// Appends "score", "rate", "rateTimer", "defeats", "bestScore" and "bestDefeats".
void TraceScore(JsonWriter& writer);
