// The result screen: the closing sequence of every game, played over the main game once it
// has been cleared or lost. The logo bounces (clear) or tumbles (game over) in with its
// jingle, rises, the score and the defeat count count up over a dimmed field, records beaten
// are flagged, and after a fade to black the result is saved and the game moves on.
#pragma once

#include <cstdint>

#include "media/graphics.h"
#include "media/sound_catalogue.h"
#include "shared/trace_json.h"

enum class ResultState : int {
    Waiting = 0,      // the delay the end check set, while the music fades
    ClearPause = 1,   // a breath once the music has stopped, then the clear logo
    OverPause = 2,    // the same before the game-over logo
    ClearLogoIn = 3,  // the clear logo bounces in
    OverLogoIn = 4,   // the game-over logo tumbles in
    LogoShown = 10,   // one frame: the rise begins
    LogoRising = 11,  // the logo rises while the field dims
    CountingUp = 15,  // score and defeats count up
    Holding = 16,     // a pause on the final numbers
    FadingOut = 20,   // to black
    Leaving = 100,    // saved; the scene changes
};

// How a game ended; 0 while it still runs.
enum ResultKind : int { kResultNone = 0, kResultCleared = 1, kResultGameOver = 2 };

// A "new record" mark: flies from its start toward its place, springing to full size.
struct RecordMark {
    float x = 0, y = 0;
    float targetX = 0, targetY = 0;
    float angle = 0, scale = 0;
};

struct ResultGraphics {
    DividedGraphic logo;              // "resultLogo": 0 cleared, 1 game over
    DividedGraphic captions;          // "scoreCaption": score, best score, defeats, most defeats
    Animation recordMark;             // "newRecordLogo"
    DividedGraphic scoreDigits;       // "num64_02"
    DividedGraphic bestDigits;        // "num32_02"
    DividedGraphic defeatDigits;      // "num96_01"
    DividedGraphic bestDefeatDigits;  // "num96_01g_vPress"
    DividedGraphic gainDigits;        // "num32to24_03": digits, and cell 11 the sign after a gain
    SoundRef scoreTick;               // "shot002"
    SoundRef defeatTick;              // "paku001"
    SoundRef newRecord;               // "break003"
};

struct ResultScreen {
    int kind = kResultNone;
    ResultState state = ResultState::Waiting;
    std::uint32_t timer = 0, duration = 0;
    bool newBestScore = false, newBestDefeats = false;
    std::uint32_t displayedScore = 0, displayedDefeats = 0;
    float logoX = 0, logoY = 0, logoStartY = 0;
    float logoAngle = 0, logoScale = 0;
    int logoPiece = 0;
    RecordMark markA;  // beside the score
    RecordMark markB;  // beside the defeat count
    AnimationPlayer markAPlayer, markBPlayer;
    bool saved = false;  // the result went into the score note
    ResultGraphics graphics;
};

// The frames the screen waits after the end before it shows anything.
constexpr std::uint32_t kResultDelay = 180;
// Music slots of the clear and game-over jingles.
constexpr int kClearMusicSlot = 5;
constexpr int kGameOverMusicSlot = 6;

// Frees the pictures the screen loaded.
void FreeResultScreen(ResultScreen& screen);
// Pictures, sounds and the two jingles.
void LoadResultScreen(ResultScreen& screen);
// The game ended as `kind`: wait the delay while the music fades.
void StartResultScreen(ResultScreen& screen, int kind);
// One frame; nothing while the game runs. Sets the main game's leave flag at the end.
void UpdateResultScreen(ResultScreen& screen);
void DrawResultScreen(const ResultScreen& screen);
// Merges the ended game's result into the score note and writes it, once: as the screen ends,
// or earlier when the program shuts down during it. Nothing while the game runs.
void SaveGameResult(ResultScreen& screen);

// Appends "result":{kind,state,score,defeats,newBestScore,newBestDefeats}.
void TraceResultScreen(const ResultScreen& screen, JsonWriter& writer);
