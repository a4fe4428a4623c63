// The stage select: set-up, the arrows and their rules, the sliding and pulsing screen, and
// the way out to the main game or the title.
#include "ui/stage_select.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/meters.h"
#include "shared/input.h"
#include "shared/screen_fade.h"
#include "shared/trace_json.h"
#include "ui/menu_shared.h"
#include "ui/widgets.h"

StageSelectScene gStageSelect;

namespace {

constexpr float kStageSpacing = 420;
// The heads wait just below the screen and peek up over its bottom edge, right of the start
// button, no higher than the choice panel's lower edge (y 652).
constexpr float kHeadRestY = 868;
constexpr float kHeadRise = 116;
constexpr float kTavinHeadX = 905, kViruzHeadX = 765;
constexpr float kPanelRestX = 640;
constexpr float kPanelStartX = 1500;

// The records, placed from the panel's sliding x (P): the best score's ten digits end with the
// cell whose left edge is P + 190 and have their caption centred over them; the best defeat
// count ends at the same edge a row below, its caption at the row's left; the badge sits on
// the panel's top right corner like a sticker.
constexpr float kLastDigitDX = 190;
constexpr float kScoreCaptionDX = 64, kScoreCaptionY = 484;
constexpr float kScoreDigitsY = 484;
constexpr float kDefeatDigitsY = 566;
constexpr float kDefeatCaptionDX = -14, kDefeatCaptionY = 570;
constexpr float kBadgeDX = 64, kBadgeY = 404;

enum WidgetSlot : int { kStageNext = 0, kStagePrev, kDifficultyNext, kDifficultyPrev, kModeToggle, kStart };

StageChoice& Choice() {
    return gCurrentChoice;
}

bool Unlocked(int stage, int difficulty, int playMode) {
    return IsUnlocked(gStageSelect.unlocked, stage, difficulty, playMode);
}

float RandomTilt() {
    return static_cast<float>(KitRandom(5000)) * 0.00001f - 0.025f;
}

// Every change shows the record of the new choice, sliding the panel in again.
void ShowRecordOfChoice() {
    const NameRecord name = StageName(Choice());
    gStageSelect.shownRecord = FindScoreRecord(name.text);
    gStageSelect.scorePanelX = kPanelStartX;
}

// ---- Enabled queries ----------------------------------------------------------------------

bool CanStageUp() {
    return Choice().stage + 1 <= kStageCount &&
           Unlocked(Choice().stage + 1, Choice().difficulty, Choice().playMode);
}
bool CanStageDown() {
    return Choice().stage - 1 >= 1 && Unlocked(Choice().stage - 1, Choice().difficulty, Choice().playMode);
}
bool CanDifficultyUp() {
    return Choice().difficulty + 1 <= kCarnival &&
           Unlocked(Choice().stage, Choice().difficulty + 1, Choice().playMode);
}
bool CanDifficultyDown() {
    return Choice().difficulty - 1 >= kEasy &&
           Unlocked(Choice().stage, Choice().difficulty - 1, Choice().playMode);
}
// Playing alone opens only by the unlock table. A choice the command line made alone is kept
// too, and then the switch stays usable so that the player can come back to playing together;
// once back, the switch locks again.
bool CanSwitchPlayMode() {
    return Unlocked(Choice().stage, Choice().difficulty, kAloneViruz) || Choice().playMode != kCombination;
}

// ---- Click routines ---------------------------------------------------------------------

void ChangeStage(int step) {
    Choice().stage += step;
    for (float& target : gStageSelect.tiltTarget) target = RandomTilt();
    ShowRecordOfChoice();
    PlaySoundEffect(&gStageSelect.media.stageChanged);
}

// The enabled queries already keep these inside the rules; the checks keep a routine called
// any other way from leaving them.
void StageUp(Widget&) {
    if (CanStageUp()) ChangeStage(1);
}
void StageDown(Widget&) {
    if (CanStageDown()) ChangeStage(-1);
}

void ChangeDifficulty(int step) {
    Choice().difficulty += step;
    ShowRecordOfChoice();
    PlaySoundEffect(&gStageSelect.media.difficultyChanged);
}

void DifficultyUp(Widget&) {
    if (CanDifficultyUp()) ChangeDifficulty(1);
}
void DifficultyDown(Widget&) {
    if (CanDifficultyDown()) ChangeDifficulty(-1);
}

void TogglePlayMode(Widget& widget) {
    Choice().playMode = widget.toggleOn == 1 ? kAloneViruz : kCombination;
    ShowRecordOfChoice();
    PlaySoundEffect(&gStageSelect.media.modeToggled);
}

void StartGame(Widget&) {
    gStageSelect.startFlag = 1;
    StartScreenFade(KitColour(0, 0, 0), kSceneFadeSpeed);
    PlaySoundEffect(&gStageSelect.media.voiceGo);
    PlaySoundEffect(&gStageSelect.media.stageChanged);
}

// ---- Hover routines ---------------------------------------------------------------------

void StageHover(Widget& widget) {
    if (widget.hoverCounter == 1) PlaySoundEffect(&gStageSelect.media.arrowHover);
}

void DifficultyHover(Widget& widget) {
    if (widget.hoverCounter == 1) PlaySoundEffect(&gStageSelect.media.difficultyHover);
}

// The heads pop up as the pointer arrives on the start button and duck as it leaves.
void StartHover(Widget& widget) {
    StageSelectScene& s = gStageSelect;
    if (widget.hoverCounter == 1) {
        PlaySoundEffect(&s.media.voiceReady);
        PlaySoundEffect(&s.media.arrowHover);
    } else if (widget.hoverCounter == -1) {
        PlaySoundEffect(&s.media.voiceUnh);
    } else {
        return;
    }
    if (Choice().playMode == kCombination) TriggerTween(s.tavinHeadTween);
    TriggerTween(s.viruzHeadTween);
}

struct WidgetRow {
    const char* file;
    int x, y;
    WidgetRoutine click;
    WidgetQuery enabled;
    WidgetRoutine hover;
};

const WidgetRow kWidgets[] = {
    {"btn_stageSelectNext", 752, 260, StageUp, CanStageUp, StageHover},
    {"btn_stageSelectPrev", 272, 260, StageDown, CanStageDown, StageHover},
    {"btn_difficultySelectNext", 428, 506, DifficultyUp, CanDifficultyUp, DifficultyHover},
    {"btn_difficultySelectPrev", 172, 506, DifficultyDown, CanDifficultyDown, DifficultyHover},
    {"tgl_switchCombiOrAlone", 300, 600, TogglePlayMode, CanSwitchPlayMode, nullptr},
    {"btn_startMainGame", 512, 708, StartGame, nullptr, StartHover},
};

void CreateWidgets() {
    for (int i = 0; i < 6; ++i) {
        const WidgetRow& row = kWidgets[i];
        Widget& widget = AddWidget(gMenuWidgets, row.x, row.y, row.file);
        widget.clickRoutine = row.click;
        widget.enabledQuery = row.enabled;
        widget.hoverRoutine = row.hover;
        gStageSelect.widgets[i] = &widget;
    }
    gStageSelect.widgets[kModeToggle]->toggleOn = Choice().playMode != kCombination ? 1 : 0;
}

// ---- Media ------------------------------------------------------------------------------

void LoadMedia(StageSelectMedia& m) {
    LoadDividedGraphic(m.stagePictures, "stageImage");
    LoadDividedGraphic(m.scoreCaptions, "scoreCaption");
    LoadDividedGraphic(m.badges, "stageSelect_StageType");
    LoadDividedGraphic(m.scoreDigits, "num64_02");
    // The same golden digits as the best score: the two records read as one table.
    LoadDividedGraphic(m.defeatDigits, "num64_02");
    LoadDividedGraphic(m.stageTitles, "stageSelect_stageTitle");
    LoadDividedGraphic(m.difficultyCaptions, "stageSelect_difficultyCaption");
    LoadPlainGraphic(m.dayBase, "stageSelectBG_noonBase");
    LoadPlainGraphic(m.dayLight, "stageSelectBG_noonLight");
    LoadPlainGraphic(m.nightBase, "stageSelectBG_nightBase");
    LoadPlainGraphic(m.nightLight, "stageSelectBG_nightLight");
    LoadPlainGraphic(m.board, "stageSelect_board");
    LoadDividedGraphic(m.logo, "divLogo_StageSelect");
    LoadPlainGraphic(m.tavinHead, "head_tavin");
    LoadPlainGraphic(m.viruzHead, "head_viruz");
    LoadSoundEffect(m.arrowHover, "glass001");
    LoadSoundEffect(m.stageChanged, "glass000");
    LoadSoundEffect(m.difficultyHover, "pansBottom001");
    LoadSoundEffect(m.difficultyChanged, "pansBottom000");
    LoadSoundEffect(m.modeToggled, "break008");
    LoadSoundEffect(m.voiceReady, "voice_ready");
    LoadSoundEffect(m.voiceGo, "voice_go");
    LoadSoundEffect(m.voiceUnh, "voice_unh");
}

void FreeMedia(StageSelectMedia& m) {
    for (DividedGraphic* d : {&m.stagePictures, &m.scoreCaptions, &m.badges, &m.scoreDigits, &m.defeatDigits,
                              &m.stageTitles, &m.difficultyCaptions, &m.logo})
        FreeDividedGraphic(*d);
    for (PlainGraphic* p :
         {&m.dayBase, &m.dayLight, &m.nightBase, &m.nightLight, &m.board, &m.tavinHead, &m.viruzHead})
        FreePlainGraphic(*p);
    for (SoundEffectEntry* e : {&m.arrowHover, &m.stageChanged, &m.difficultyHover, &m.difficultyChanged,
                                &m.modeToggled, &m.voiceReady, &m.voiceGo, &m.voiceUnh})
        FreeOwnSound(*e);
}

// Everything but the media, back to how a visit starts.
void ResetSceneState() {
    StageSelectScene& s = gStageSelect;
    s.shownRecord = nullptr;
    s.stripX = 0;
    for (int j = 0; j < kStageCount; ++j) s.tiltAngle[j] = s.tiltTarget[j] = RandomTilt();
    s.dayNight = 0;
    s.lightPhase = 0;
    s.tavinHeadTween = MakeTween(0, 0, 1, 0.1f, kTweenEasing, kTriggerToggling, false);
    s.viruzHeadTween = MakeTween(0, 0, 1, 0.07f, kTweenEasing, kTriggerToggling, false);
    s.tavinHeadX = kTavinHeadX;
    s.tavinHeadY = kHeadRestY;
    s.viruzHeadX = kViruzHeadX;
    s.viruzHeadY = kHeadRestY;
    for (Widget*& widget : s.widgets) widget = nullptr;
}

// ---- Update -----------------------------------------------------------------------------

void StepDayNight(float& blend) {
    if (Choice().playMode == kCombination)
        blend = blend - 0.01f < 0 ? 0 : blend - 0.01f;
    else
        blend = blend + 0.01f > 1 ? 1 : blend + 0.01f;
}

void StepHeads() {
    StageSelectScene& s = gStageSelect;
    StepTween(s.tavinHeadTween);
    StepTween(s.viruzHeadTween);
    if (!s.startFlag) {
        s.tavinHeadY = kHeadRestY - s.tavinHeadTween.value * kHeadRise;
        s.viruzHeadY = kHeadRestY - s.viruzHeadTween.value * kHeadRise;
    } else {
        // Off they go into the game.
        s.tavinHeadX += 5;
        s.viruzHeadX += 5;
    }
}

// ---- Draw -------------------------------------------------------------------------------

void DrawLayer(const PlainGraphic& picture, Blend mode, float strength) {
    SetBlend(mode, static_cast<int>(strength));
    DrawPlainAt(picture, 0, 0);
}

void DrawBackground() {
    const StageSelectScene& s = gStageSelect;
    const float light = std::sin(s.lightPhase) * 255.0f;
    const float night = s.dayNight;
    if (night < 0.05f) {
        DrawLayer(s.media.dayBase, Blend::Alpha, 255);
        DrawLayer(s.media.dayLight, Blend::Add, light);
    } else if (night > 0.95f) {
        DrawLayer(s.media.nightBase, Blend::Alpha, 255);
        DrawLayer(s.media.nightLight, Blend::Add, light);
    } else {
        DrawLayer(s.media.dayBase, Blend::Alpha, (1 - night) * 255.0f);
        DrawLayer(s.media.nightBase, Blend::Alpha, night * 255.0f);
        DrawLayer(s.media.dayLight, Blend::Add, light * (1 - night));
        DrawLayer(s.media.nightLight, Blend::Add, light * night);
    }
}

void DrawStagePictures() {
    const StageSelectScene& s = gStageSelect;
    for (int j = 0; j < kStageCount; ++j) {
        SetBlend(Blend::Alpha, Choice().stage == j + 1 ? 255 : 96);
        const float x = static_cast<float>(TruncateToInt(s.stripX + static_cast<float>(j) * kStageSpacing));
        DrawCellRotated(j, s.media.stagePictures, x, 260, s.tiltAngle[j], 1.0);
    }
}

void DrawChoiceNames() {
    const StageSelectMedia& m = gStageSelect.media;
    SetBlend(Blend::Alpha, 255);
    DrawCellRotated(Choice().stage - 1, m.stageTitles, 512, 400, 0, 1.0);
    DrawCellRotated(0, m.difficultyCaptions, 300, 470, 0, 1.0);
    DrawCellRotated(Choice().difficulty, m.difficultyCaptions, 300, 510, 0, 1.0);
}

int BadgeOf(const ScoreRecord* record) {
    if (Choice().difficulty == kCarnival) return 2;
    if (record == nullptr) return 0;
    return record->cleared ? 1 : -1;
}

float Snapped(float x) {
    return static_cast<float>(TruncateToInt(x));
}

void DrawScorePanel() {
    const StageSelectScene& s = gStageSelect;
    const StageSelectMedia& m = s.media;
    const float panel = s.scorePanelX;
    const ScoreRecord* record = s.shownRecord;
    if (const int badge = BadgeOf(record); badge >= 0)
        DrawCell(m.badges, badge, Snapped(panel + kBadgeDX), kBadgeY);
    DrawCellRotated(1, m.scoreCaptions, Snapped(panel + kScoreCaptionDX), kScoreCaptionY, 0, 1.0);
    DrawNumberPadded(record ? record->bestScore : 0, panel + kLastDigitDX, kScoreDigitsY, 32, m.scoreDigits);
    DrawCellRotated(3, m.scoreCaptions, Snapped(panel + kDefeatCaptionDX), kDefeatCaptionY, 0, 1.0);
    if (record)
        DrawNumber(record->bestDefeats, panel + kLastDigitDX, kDefeatDigitsY, 32, m.defeatDigits, false);
    else
        DrawCell(m.defeatDigits, 0, Snapped(panel + kLastDigitDX), kDefeatDigitsY);
}

void DrawHeads() {
    const StageSelectScene& s = gStageSelect;
    SetBlend(Blend::Alpha, 255);
    DrawPlainScaled(s.media.tavinHead, static_cast<float>(TruncateToInt(s.tavinHeadX)),
                    static_cast<float>(TruncateToInt(s.tavinHeadY)), 1.0);
    DrawPlainScaled(s.media.viruzHead, static_cast<float>(TruncateToInt(s.viruzHeadX)),
                    static_cast<float>(TruncateToInt(s.viruzHeadY)), 1.0);
}

}  // namespace

void StageSelectEnter() {
    StageSelectScene& s = gStageSelect;
    // The first step: a plain start, whatever was kept.
    gCurrentChoice = StageChoice{};
    s.startFlag = 0;
    FreeMedia(s.media);
    ResetSceneState();
    // The set-up proper.
    gCurrentChoice = gKeptChoice;
    s.startFlag = 0;
    s.backToTitle = 0;
    s.dayNight = Choice().playMode != kCombination ? 1.0f : 0.0f;
    ShowRecordOfChoice();
    LoadMedia(s.media);
    LoadMusic(0, "stageSelect000");
    PlayMusic(0);
    s.unlocked = BuildUnlockTable(gScoreNote);
    s.logoTween = MakeTween(0, 0, 1, 0.08f, kTweenEasing, kTriggerToggling, true);
    CreateWidgets();
}

void StageSelectCleanup() {
    ClearWidgets(gMenuWidgets);
    FreeMedia(gStageSelect.media);
    for (Widget*& widget : gStageSelect.widgets) widget = nullptr;
    gKeptChoice = gCurrentChoice;
}

void StageSelectUpdate() {
    StageSelectScene& s = gStageSelect;
    // Once a way out is chosen the buttons stop; the switch itself waits for the covered screen.
    if (!s.startFlag && !s.backToTitle) {
        UpdateWidgets(gMenuWidgets);
        StepMusicFade();
        // The pad's B goes back to the title, as the pause menu's button does.
        if (gInput.back == -1 && !s.startFlag && gFade.state == FadeState::Idle) {
            s.backToTitle = 1;
            StartScreenFade(KitColour(0, 0, 0), kSceneFadeSpeed);
        }
    }
    StepTween(s.logoTween);
    const float stripGoal = 512.0f - static_cast<float>(Choice().stage - 1) * kStageSpacing;
    s.stripX = s.stripX + (stripGoal - s.stripX) * 0.46f;
    for (int j = 0; j < kStageCount; ++j)
        s.tiltAngle[j] = s.tiltAngle[j] + (s.tiltTarget[j] - s.tiltAngle[j]) * 0.14f;
    s.scorePanelX = s.scorePanelX + (kPanelRestX - s.scorePanelX) * 0.3f;
    StepDayNight(s.dayNight);
    s.lightPhase += 0.004f;
    if (s.lightPhase > 3.14159f) s.lightPhase -= 3.14159f;
    StepHeads();
}

void StageSelectDraw() {
    DrawBackground();
    SetBlend(Blend::Alpha, 255);
    DrawPlainAt(gStageSelect.media.board, 0, 0);
    DrawFanLogo(gStageSelect.media.logo, gStageSelect.logoTween.value);
    DrawStagePictures();
    DrawChoiceNames();
    DrawScorePanel();
    DrawHeads();
    SetBlend(Blend::Alpha, 255);
    DrawWidgets(gMenuWidgets);
}

// Switching after the pass's draw, rather than inside the update, keeps this scene's last
// frame whole under the cover instead of drawing a scene already taken down.
SceneId StageSelectSwitchRequest() {
    const StageSelectScene& s = gStageSelect;
    if (s.startFlag) return IsScreenCovered() ? kSceneMainGame : kSceneNone;
    if (s.backToTitle) return IsScreenCovered() ? kSceneTitle : kSceneNone;
    return kSceneNone;
}

void TraceStageSelect(std::string& out) {
    const StageSelectScene& s = gStageSelect;
    auto enabled = [](int slot) {
        const Widget* widget = gStageSelect.widgets[slot];
        return widget ? static_cast<int>(widget->enabled) : 0;
    };
    AppendToTrace(out)
        .Begin("stageSelect")
        .Int("stage", Choice().stage)
        .Int("difficulty", Choice().difficulty)
        .Int("mode", Choice().playMode)
        .Int("stageNext", enabled(kStageNext))
        .Int("stagePrev", enabled(kStagePrev))
        .Int("difficultyNext", enabled(kDifficultyNext))
        .Int("difficultyPrev", enabled(kDifficultyPrev))
        .Int("modeToggle", enabled(kModeToggle))
        .Int("startFlag", s.startFlag)
        .Int("backToTitle", s.backToTitle)
        .Int("record", s.shownRecord ? 1 : 0)
        .Fixed("panelX", s.scorePanelX, 1)
        .End();
}
