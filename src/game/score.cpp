// The score and the increase rate: paying kills, the rate's window, the popups and the rate
// corner of the screen.
#include "game/score.h"

#include "game/characters.h"
#include "game/display.h"
#include "game/game.h"
#include "media/blend_state.h"
#include "shared/score_note.h"

namespace {

// Frames the rate holds before it falls, by rate. Rate 1 has nowhere to fall to.
constexpr int kRateWindows[kHighestRate] = {1,  240, 210, 180, 120, 80, 60, 60,
                                            50, 46,  42,  40,  30,  30, 30, 30};

constexpr float kPopupRise = -8.0f;
constexpr float kPopupRiseKept = 0.88f;
// Opacity doubles the share of life left, so a popup is solid for half its life.
constexpr double kPopupOpacityScale = 510.0;
constexpr int kPopupSpacing = 6;

// Where the rate corner puts its parts.
constexpr int kRateMeterX = 12, kRateMeterY = 64;
constexpr float kBadgeX = 48, kBadgeY = 32;
constexpr float kDefeatsRight = 960, kDefeatsY = 0;
constexpr int kDefeatSpacing = 34;
constexpr float kDefeatsCaptionX = 926, kDefeatsCaptionY = 80;

void SetRate(StageScore& score, int rate) {
    score.rate = rate;
    score.rateWindow = RateWindow(rate);
    score.rateTimer = static_cast<std::uint32_t>(score.rateWindow);
}

void StepPopup(ScorePopup& popup) {
    popup.motion.y += popup.motion.vy;
    popup.motion.vy *= kPopupRiseKept;
    popup.age += 1;
    if (popup.age >= kPopupLifetime) popup.dead = true;
}

void StepRateTimer(StageScore& score) {
    if (score.rateTimer > 0) {
        score.rateTimer -= 1;
        if (score.rateTimer > 0) return;
    }
    if (score.rate > kLowestRate) SetRate(score, score.rate - 1);
}

// Once the game has ended its numbers are the result's: the result screen counts up to them,
// flags records by them and saves them, so nothing may change them behind it (a bullet still
// in flight, a critter that wandered in).
bool ScoreIsOpen() {
    return gGame.gameState == kPlaying;
}

}  // namespace

int RateWindow(int rate) {
    if (rate < kLowestRate) rate = kLowestRate;
    if (rate > kHighestRate) rate = kHighestRate;
    return kRateWindows[rate - 1];
}

void FreeScoreGraphics() {
    ScoreGraphics& g = gGame.rateDisplay.graphics;
    FreeDividedGraphic(g.popupDigits);
    FreeDividedGraphic(g.rateBadges);
    FreeDividedGraphic(g.defeatDigits);
    FreeStretchMeter(g.rateMeter);
}

void LoadScoreGraphics() {
    ScoreGraphics& g = gGame.rateDisplay.graphics;
    LoadDividedGraphic(g.popupDigits, "num16_02");
    LoadDividedGraphic(g.rateBadges, "mainGame_IncreaseRate");
    LoadDividedGraphic(g.defeatDigits, "num96_01");
    LoadStretchMeter("increaseRateMeter", g.rateMeter);
}

void StartScore(const char* stageName) {
    gGame.score.inUse = 1;
    SetName(gGame.score.stageName, stageName);
    // A stage never played has no record: no previous bests, so no new record can be flagged.
    if (const ScoreRecord* record = FindScoreRecord(stageName)) {
        const Bests bests = ReadBests(stageName);
        gGame.score.previousCreated = record->created;
        gGame.score.previousBestScore = bests.score;
        gGame.score.previousBestDefeats = bests.defeats;
    }
}

void AddScore(const Motion& place, int points) {
    if (!ScoreIsOpen()) return;
    StageScore& score = gGame.score;
    // Unsigned arithmetic: a hostile score value wraps the total instead of overflowing.
    const std::uint32_t awarded = static_cast<std::uint32_t>(points) * static_cast<std::uint32_t>(score.rate);
    score.score += awarded;
    score.pointsAdded = 1;
    ScorePopup popup;
    popup.points = static_cast<int>(awarded);
    popup.motion = place;
    popup.motion.vy = kPopupRise;
    gGame.rateDisplay.popups.Add(popup);
    SetRate(score, score.rate < kHighestRate ? score.rate + 1 : kHighestRate);
    FlashEased(gGame.rateDisplay.ratePulse);
}

void RecordDefeat() {
    if (!ScoreIsOpen()) return;
    gGame.score.defeats += 1;
    FlashEased(gGame.rateDisplay.defeatPulse);
}

void ScoreStep() {
    RateDisplay& d = gGame.rateDisplay;
    for (std::size_t i = 0; i < d.popups.Size(); ++i) StepPopup(d.popups.At(i));
    d.popups.RemoveIf([](const ScorePopup& popup) { return popup.dead; });
    StepEased(d.ratePulse);
    StepEased(d.defeatPulse);
    StepRateTimer(gGame.score);
}

void DrawPopups() {
    const RateDisplay& d = gGame.rateDisplay;
    for (std::size_t i = 0; i < d.popups.Size(); ++i) {
        const ScorePopup& popup = d.popups.At(i);
        const double life = 1.0 - static_cast<double>(popup.age) / kPopupLifetime;
        SetBlend(Blend::Alpha, TruncateToInt(life * kPopupOpacityScale));
        DrawNumber(popup.points, popup.motion.x, popup.motion.y, kPopupSpacing, d.graphics.popupDigits,
                   false);
    }
}

void DrawRate() {
    RateDisplay& d = gGame.rateDisplay;
    const StageScore& score = gGame.score;
    StepPanelFade(d.panelFade, kTopBarArea);
    if (score.rate >= 2) {
        DrawStretchMeter(d.graphics.rateMeter, kRateMeterX, kRateMeterY, static_cast<int>(score.rateTimer),
                         score.rateWindow);
    }
    DrawCellRotated(score.rate, d.graphics.rateBadges, kBadgeX, kBadgeY, 0.0f, 1.0 + d.ratePulse.current);
    const float pulse = d.defeatPulse.current;
    DrawNumber(score.defeats, kDefeatsRight - pulse, kDefeatsY, kDefeatSpacing + TruncateToInt(2.0 * pulse),
               d.graphics.defeatDigits, false);
    DrawCell(gGame.display.graphics.captions, kDefeatsCaption, kDefeatsCaptionX, kDefeatsCaptionY);
}

void TraceScore(JsonWriter& writer) {
    const StageScore& score = gGame.score;
    writer.Int("score", score.score)
        .Int("rate", score.rate)
        .Int("rateTimer", score.rateTimer)
        .Int("defeats", score.defeats)
        .Int("bestScore", score.previousBestScore)
        .Int("bestDefeats", score.previousBestDefeats);
}
