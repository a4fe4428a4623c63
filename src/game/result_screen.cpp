// The result screen's sequence, its drawing, and saving the finished game.
#include "game/result_screen.h"

#include "game/main_game.h"
#include "game/score.h"
#include "game/stage.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/meters.h"
#include "shared/input.h"
#include "shared/scene_ids.h"
#include "shared/score_note.h"
#include "shared/screen_fade.h"

namespace {

// Frame counts for the result states: the pause before the logo, the logo's entrance, its rise,
// the count-up and the hold before the closing fade.
constexpr std::uint32_t kPauseFrames = 30, kLogoFrames = 300, kRiseFrames = 120;
constexpr std::uint32_t kCountFrames = 300, kHoldFrames = 300;
constexpr float kLogoCentreX = 512, kLogoCentreY = 384;
// The logo rises this many pixels over kRiseFrames, from wherever its entrance left it: from a
// start of 384 it ends at 178.
constexpr float kLogoRise = 206;
// The clear logo starts as a dot turned an eighth, and overshoots on a springy swing; the
// game-over logo starts ten times too big, upside down and invisible, and sinks in slowly.
constexpr float kClearStartScale = 0.01f, kClearStartAngle = 0.7853975f;
// The spring factor is above one, so each frame passes the target and the gap flips sign,
// shrinking by 0.916 each time: the scale goes 0.01, then 1.907, then about 0.169.
constexpr float kClearSpring = 0.998f * 1.92f, kClearTurn = 0.128f;
constexpr float kOverStartScale = 10.0f, kOverStartAngle = 3.14159f;
// The game-over gap closes by 1.5% a frame, so after the 300 logo frames the scale is still about
// 1.097 (9 times 0.985 to the 300th is about 0.097). The angle keeps only about 0.007 radians.
constexpr float kOverShrink = 0.015f, kOverTurn = 0.02f;
// The record marks swing in the same way, flipping and shrinking by 0.93 a frame, while their
// position closes 18% of the gap each frame.
constexpr float kMarkSpring = 0.998f * 1.93f, kMarkGlide = 0.18f;
// The rise ramps the dimming up to this value, and the tally then dims at it, so nothing jumps
// between the two.
constexpr int kDimOpacity = 128;
constexpr float kCloseFadeSpeed = 0.046f;
// The cell of the gain digits that holds the sign drawn after a gain.
constexpr int kGainSign = 11;

unsigned int DimColour() {
    return KitColour(32, 16, 16);
}

// Adds one to the timer while it is below the duration; true once it has reached it.
bool Count(ResultScreen& s) {
    // The timer never passes the duration, so a second call in one frame cannot overshoot. A
    // duration of zero is reached at once.
    if (s.timer < s.duration) s.timer += 1;
    return s.timer >= s.duration;
}

void Restart(ResultScreen& s, ResultState state, std::uint32_t duration) {
    s.state = state;
    s.timer = 0;
    s.duration = duration;
}

double Progress(const ResultScreen& s) {
    // Runs from 0 to 1 through a state. A zero duration reads as finished, as in FadingOut.
    return s.duration ? static_cast<double>(s.timer) / s.duration : 1.0;
}

void StepMark(RecordMark& mark, AnimationPlayer& player) {
    StepAnimation(player);
    mark.x += (mark.targetX - mark.x) * kMarkGlide;
    mark.y += (mark.targetY - mark.y) * kMarkGlide;
    mark.scale += (1.0f - mark.scale) * kMarkSpring;
}

// Only a mark for a record actually beaten moves or animates.
void StepMarks(ResultScreen& s) {
    if (s.newBestScore) StepMark(s.markA, s.markAPlayer);
    if (s.newBestDefeats) StepMark(s.markB, s.markBPlayer);
}

// The delay matches the music fade-out that StartResultScreen begins. The logo cell is chosen
// here: 0 for a clear, 1 for a game over.
void WaitOutDelay(ResultScreen& s) {
    if (!Count(s)) return;
    const bool cleared = s.kind == kResultCleared;
    s.logoPiece = cleared ? 0 : 1;
    Restart(s, cleared ? ResultState::ClearPause : ResultState::OverPause, kPauseFrames);
}

// Waits for the music's fade-out to end, then a breath, then the jingle and the logo.
void PauseBeforeLogo(ResultScreen& s) {
    // The timer does not run until no music slot is playing, so the 30 frames count from the end
    // of the fade.
    if (gMusicFade.currentSlot != -1) return;
    if (!Count(s)) return;
    const bool cleared = s.state == ResultState::ClearPause;
    PlayMusic(cleared ? kClearMusicSlot : kGameOverMusicSlot);
    s.logoX = kLogoCentreX;
    s.logoY = kLogoCentreY;
    s.logoScale = cleared ? kClearStartScale : kOverStartScale;
    s.logoAngle = cleared ? kClearStartAngle : kOverStartAngle;
    Restart(s, cleared ? ResultState::ClearLogoIn : ResultState::OverLogoIn, kLogoFrames);
}

// The state ends after kLogoFrames whether or not the scale and angle have settled. Whatever they
// reached is kept.
void BringLogoIn(ResultScreen& s, float spring, float turn) {
    s.logoScale += (1.0f - s.logoScale) * spring;
    s.logoAngle += (0.0f - s.logoAngle) * turn;
    if (Count(s)) s.state = ResultState::LogoShown;
}

void RaiseLogo(ResultScreen& s) {
    // The rise is linear: halfway through, a logo that started at 384 is at 281.
    s.logoY = s.logoStartY - static_cast<float>(Progress(s)) * kLogoRise;
    if (!Count(s)) return;
    Restart(s, ResultState::CountingUp, kCountFrames);
    // The first pair of each mark matches where DrawTally draws the score and defeat numbers.
    s.markA = RecordMark{676, 384, 736, 384, 0.4f, 0.001f};
    s.markB = RecordMark{364, 495, 244, 495, -0.4f, 0.001f};
}

// Ticks sound on every frame in which a shown number grows.
void CountUp(ResultScreen& s) {
    const bool done = Count(s);
    const double t = Progress(s);
    // The shown values are truncated shares of the totals: at t = 0.5, a score of 1234 shows 617.
    // A tick plays only on frames where the truncated value grows.
    const std::uint32_t score = static_cast<std::uint32_t>(t * gGame.score.score);
    const std::uint32_t defeats = static_cast<std::uint32_t>(t * gGame.score.defeats);
    if (score > s.displayedScore) PlaySoundRef(s.graphics.scoreTick);
    if (defeats > s.displayedDefeats) PlaySoundRef(s.graphics.defeatTick);
    s.displayedScore = score;
    s.displayedDefeats = defeats;
    StepMarks(s);
    // On the last frame the shown numbers are set to the exact totals, before the best checks
    // below see them.
    if (done) {
        Restart(s, ResultState::Holding, kHoldFrames);
        s.displayedScore = gGame.score.score;
        s.displayedDefeats = gGame.score.defeats;
    }
    // A stage's first game has nothing to beat.
    if (!s.newBestScore && gGame.score.previousBestScore != 0 && s.displayedScore > gGame.score.previousBestScore) {
        s.newBestScore = true;
        PlaySoundRef(s.graphics.newRecord);
    }
    if (!s.newBestDefeats && gGame.score.previousBestDefeats != 0 &&
        s.displayedDefeats > gGame.score.previousBestDefeats) {
        s.newBestDefeats = true;
        PlaySoundRef(s.graphics.newRecord);
    }
}

void Hold(ResultScreen& s) {
    const bool done = Count(s);
    StepMarks(s);
    if (!done) return;
    // A zero duration leaves Progress at 1. The state then waits on the screen fade, not on the
    // timer.
    Restart(s, ResultState::FadingOut, 0);
    StartScreenFade(KitColour(0, 0, 0), kCloseFadeSpeed);
}

void Leave(ResultScreen& s) {
    // Leaving stays the state, so this runs every frame until the scene switches. The saved flag
    // keeps the save to one.
    if (s.kind == kResultCleared && IsBareName(gGame.stage.storyName)) {
        gPendingStory = gGame.stage.storyName;
        gGame.goToStory = true;
    } else {
        gGame.backToStageSelect = true;
    }
    SaveGameResult(s);
}

void RunState(ResultScreen& s) {
    switch (s.state) {
        case ResultState::Waiting:
            WaitOutDelay(s);
            break;
        case ResultState::ClearPause:
        case ResultState::OverPause:
            PauseBeforeLogo(s);
            break;
        case ResultState::ClearLogoIn:
            BringLogoIn(s, kClearSpring, kClearTurn);
            break;
        case ResultState::OverLogoIn:
            BringLogoIn(s, kOverShrink, kOverTurn);
            break;
        case ResultState::LogoShown:
            // LogoShown lasts a single frame. It records where the entrance left the logo, as the
            // start of the rise.
            s.logoStartY = s.logoY;
            Restart(s, ResultState::LogoRising, kRiseFrames);
            break;
        case ResultState::LogoRising:
            RaiseLogo(s);
            break;
        case ResultState::CountingUp:
            CountUp(s);
            break;
        case ResultState::Holding:
            Hold(s);
            break;
        case ResultState::FadingOut:
            // Only a fully covered screen ends the fade, so the scene switch is never seen.
            if (IsScreenCovered()) s.state = ResultState::Leaving;
            break;
        case ResultState::Leaving:
            Leave(s);
            break;
    }
}

// ---- Drawing -------------------------------------------------------------------------

void DrawLogo(const ResultScreen& s) {
    // Positions are cut to whole pixels before drawing.
    DrawCellRotated(s.logoPiece, s.graphics.logo, static_cast<float>(TruncateToInt(s.logoX)),
                    static_cast<float>(TruncateToInt(s.logoY)), s.logoAngle, s.logoScale);
}

void DrawMark(const RecordMark& mark, const AnimationPlayer& player) {
    DrawAnimationAtF(player, static_cast<float>(TruncateToInt(mark.x)),
                     static_cast<float>(TruncateToInt(mark.y)), mark.angle, mark.scale);
}

// The gain over the old best, with the sign after it; shown once the count has finished.
void DrawGain(const ResultScreen& s, long long gain, float right, int y, int signX) {
    // The gain is held back while counting because it is computed from the shown value, which is
    // still growing.
    if (s.state == ResultState::CountingUp) return;
    DrawNumber(gain, right, static_cast<float>(y), 16, s.graphics.gainDigits, false);
    const int sign = CellHandle(s.graphics.gainDigits, kGainSign);
    if (sign != 0) KitDrawImage(signX, y, sign, 1);
}

void DrawTally(const ResultScreen& s) {
    const ResultGraphics& g = s.graphics;
    // The full dim level matches the end of the LogoRising ramp.
    DimScreen(kDimOpacity, DimColour());
    SetBlend(Blend::Alpha, 255);
    DrawLogo(s);
    DrawNumberPadded(s.displayedScore, 676, 384, 32, g.scoreDigits);
    DrawCellRotated(0, g.captions, 344, 418, 0.0f, 1.0);
    DrawNumberPadded(gGame.score.previousBestScore, 696, 448, 18, g.bestDigits);
    DrawCellRotated(1, g.captions, 470, 464, 0.0f, 0.62);
    DrawNumber(s.displayedDefeats, 364, 495, 42, g.defeatDigits, false);
    DrawCellRotated(2, g.captions, 348, 594, 0.0f, 1.0);
    DrawNumber(gGame.score.previousBestDefeats, 658, 512, 36, g.bestDefeatDigits, false);
    DrawCellRotated(3, g.captions, 642, 596, 0.0f, 0.8);
    if (s.newBestScore) {
        DrawMark(s.markA, s.markAPlayer);
        DrawGain(s, static_cast<long long>(s.displayedScore) - gGame.score.previousBestScore, 612, 368, 636);
    }
    if (s.newBestDefeats) {
        DrawMark(s.markB, s.markBPlayer);
        DrawGain(s, static_cast<long long>(s.displayedDefeats) - gGame.score.previousBestDefeats, 364, 605, 388);
    }
}

}  // namespace

// Saved at once, not only when the program shuts down: a crash or a killed process after the
// result screen must not lose the game. The numbers are the game's own, never the ones the
// tally has counted up to so far.
void SaveGameResult(ResultScreen& s) {
    // No result yet, or already saved: nothing is written.
    if (s.kind == kResultNone || s.saved) return;
    s.saved = true;
    ScoreRecord result;
    result.inUse = 1;
    // The finished game's score and defeats go in as candidate bests. MergeResult combines them
    // with the stored record.
    result.stageName = gGame.score.stageName;
    result.bestScore = gGame.score.score;
    result.bestDefeats = gGame.score.defeats;
    result.cleared = s.kind == kResultCleared ? 1 : 0;
    MergeResult(result);
    SaveScoreNote();
}

void FreeResultScreen(ResultScreen& screen) {
    ResultGraphics& g = screen.graphics;
    for (DividedGraphic* picture : {&g.logo, &g.captions, &g.scoreDigits, &g.bestDigits, &g.defeatDigits,
                                    &g.bestDefeatDigits, &g.gainDigits})
        FreeDividedGraphic(*picture);
    // The mark animation is freed only if it loaded.
    if (g.recordMark.loaded) FreeAnimation(g.recordMark);
}

void LoadResultScreen(ResultScreen& screen) {
    ResultGraphics& g = screen.graphics;
    LoadDividedGraphic(g.logo, "resultLogo");
    LoadDividedGraphic(g.captions, "scoreCaption");
    LoadAnimation("newRecordLogo", g.recordMark);
    LoadDividedGraphic(g.scoreDigits, "num64_02");
    LoadDividedGraphic(g.bestDigits, "num32_02");
    LoadDividedGraphic(g.defeatDigits, "num96_01");
    LoadDividedGraphic(g.bestDefeatDigits, "num96_01g_vPress");
    LoadDividedGraphic(g.gainDigits, "num32to24_03");
    BindSoundEffect(g.scoreTick, "shot002");
    BindSoundEffect(g.defeatTick, "paku001");
    BindSoundEffect(g.newRecord, "break003");
    LoadMusic(kClearMusicSlot, "gameclear000");
    LoadMusic(kGameOverMusicSlot, "gameover000");
    // If the mark animation failed to load, both players get a null animation.
    const Animation* mark = g.recordMark.loaded ? &g.recordMark : nullptr;
    screen.markAPlayer = AnimationPlayer{mark, 0, 0};
    screen.markBPlayer = AnimationPlayer{mark, 0, 0};
}

// Called once from EndCheck when the game ends. The music fade lasts as long as the Waiting delay,
// and PauseBeforeLogo then waits for it to finish.
void StartResultScreen(ResultScreen& screen, int kind) {
    screen.kind = kind;
    screen.state = ResultState::Waiting;
    screen.timer = 0;
    screen.duration = kResultDelay;
    StartMusicFadeOut(static_cast<int>(kResultDelay));
}

void UpdateResultScreen(ResultScreen& screen) {
    if (screen.kind == kResultNone) return;
    RunState(screen);
    // Holding action A runs the rise, the count-up and the closing pause at double speed.
    const bool hurry = gInput.actionA > 0 || gInput.actionAByMouse > 0;
    if (static_cast<int>(screen.state) > static_cast<int>(ResultState::LogoShown) && hurry) Count(screen);
}

// Nothing is drawn while waiting, pausing or leaving.
void DrawResultScreen(const ResultScreen& s) {
    if (s.kind == kResultNone) return;
    SetBlend(Blend::Alpha, 255);
    switch (s.state) {
        case ResultState::ClearLogoIn:
        case ResultState::LogoShown:
            DrawLogo(s);
            break;
        case ResultState::OverLogoIn:
            // The game-over logo fades in with the state's progress: 150 of 300 frames gives
            // opacity 127.
            SetBlend(Blend::Alpha, TruncateToInt(Progress(s) * 255));
            DrawLogo(s);
            break;
        case ResultState::LogoRising:
            // The dimming grows with the rise, reaching kDimOpacity as the count-up begins.
            DimScreen(TruncateToInt(Progress(s) * kDimOpacity), DimColour());
            SetBlend(Blend::Alpha, 255);
            DrawLogo(s);
            break;
        case ResultState::CountingUp:
        case ResultState::Holding:
        case ResultState::FadingOut:
            DrawTally(s);
            break;
        default:
            break;
    }
}

// The trace reports the shown numbers, which lag the game's totals until the count-up ends.
void TraceResultScreen(const ResultScreen& s, JsonWriter& writer) {
    writer.Begin("result")
        .Int("kind", s.kind)
        .Int("state", static_cast<int>(s.state))
        .Int("score", s.displayedScore)
        .Int("defeats", s.displayedDefeats)
        .Int("newBestScore", s.newBestScore ? 1 : 0)
        .Int("newBestDefeats", s.newBestDefeats ? 1 : 0)
        .End();
}
