// The tutorial: pages slide in from the side they come from while the old one drifts off and
// fades; the field "hill" pulses behind them.
#include "ui/tutorial.h"

#include <cstdio>

#include "actors/dust.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/text_file.h"
#include "shared/input.h"
#include "shared/scene_ids.h"
#include "shared/trace_json.h"
#include "ui/menu_shared.h"
#include "ui/story_show.h"
#include "ui/widgets.h"

// Pages are turned only through TurnToPage, which starts the cross-fade and the slide, and
// TutorialUpdate steps both on every frame. Set-up and leaving both go through ResetRecord, so the
// media loaded on one visit is freed before the next.
TutorialPages gTutorial;

namespace {

constexpr float kPageCentreX = 512;
constexpr float kPageCentreY = 360;
constexpr int kMarkRowY = 670;
constexpr int kMarkSpacingHalf = 24;
// A radius of 20 pixels. Marks 48 apart never overlap, so one press hits at most one mark.
constexpr int kMarkRadiusSquared = 400;
constexpr int kMarkAreaTop = 640;
constexpr int kPreviousZoneRight = 448;
constexpr int kNextZoneLeft = 576;

// Marks sit 48 pixels apart and are centred on x 512. For example, with 3 pages the marks fall at
// 464, 512 and 560.
int MarkX(int page) {
    return 536 + (2 * page - gTutorial.pageCount) * kMarkSpacingHalf;
}

void FreeTutorialMedia() {
    TutorialPages& t = gTutorial;
    FreeDividedGraphic(t.logo);
    FreeDividedGraphic(t.pageMarks);
    for (PlainGraphic& page : t.pages) FreePlainGraphic(page);
    FreeOwnSound(t.nextPageSound);
    FreeOwnSound(t.previousPageSound);
    FreeOwnSound(t.hoverSound);
    FreeOwnSound(t.confirmSound);
}

// Frees the media first, then zeroes the counters. The cross-fade is linear and momentary, and
// rises 0.02 a frame, so a turn takes 50 frames.
void ResetRecord() {
    TutorialPages& t = gTutorial;
    FreeTutorialMedia();
    t.pageCount = 0;
    t.currentPage = 0;
    t.requestedScene = 0;
    t.logoTween.value = 0;
    t.markScale = 0;
    t.currentX = t.previousX = kPageCentreX;
    t.currentY = t.previousY = kPageCentreY;
    t.previousPage = 0;
    t.crossFade = MakeTween(0, 0, 1, 0.02f, kTweenLinear, kTriggerMomentary, false);
}

// Names that fail to load take no page; a list longer than the pages kept is cut.
void LoadPages() {
    NameRecord names[kTutorialPageCapacity];
    TextFile file = OpenDataFile(kTutorialDirectory, "pageList", ".txt");
    // With no page list the tutorial runs with zero pages, and the draw and click code then draws
    // and turns nothing.
    if (file.handle == 0) return;
    const int count = ReadNameList(file, names, kTutorialPageCapacity);
    CloseTextFile(file);
    TutorialPages& t = gTutorial;
    for (int i = 0; i < count && t.pageCount < kTutorialPageCapacity; ++i)
        if (LoadPlainGraphic(t.pages[t.pageCount], names[i].text) == 0) t.pageCount += 1;
}

void GoBackToTitle() {
    // Only the first request counts, so a repeated click or B press plays the confirm sound once.
    if (gTutorial.requestedScene != 0) return;
    gTutorial.requestedScene = kSceneTitle;
    PlaySoundEffect(&gTutorial.confirmSound);
}

void BackClick(Widget&) {
    GoBackToTitle();
}

void BackHover(Widget& widget) {
    if (widget.hoverCounter == 1) PlaySoundEffect(&gTutorial.hoverSound);
}

// Pages turn on the press, not the release: above the marks by side, on the marks by mark.
void HandlePageClick() {
    // 1 is the frame of the press, unlike the title, which waits for the release (-1). Between x
    // 448 and 576 above the marks, a press does nothing. At the first or last page TurnToPage
    // rejects the step out of range.
    if (gInput.left != 1) return;
    const int mx = gInput.mouseX, my = gInput.mouseY;
    if (my < kMarkAreaTop) {
        if (mx < kPreviousZoneRight) TurnToPage(gTutorial.currentPage - 1);
        if (mx > kNextZoneLeft) TurnToPage(gTutorial.currentPage + 1);
        return;
    }
    for (int i = 0; i < gTutorial.pageCount; ++i) {
        const long long dx = MarkX(i) - static_cast<long long>(mx);
        const long long dy = kMarkRowY - static_cast<long long>(my);
        if (dx * dx + dy * dy < kMarkRadiusSquared) TurnToPage(i);
    }
}

void DrawPage(int index, float x, float y, float opacity) {
    // Also covers a list with no pages, where pages 0 and 0 are not drawn.
    if (index < 0 || index >= gTutorial.pageCount) return;
    SetBlend(Blend::Alpha, static_cast<int>(opacity * 255.0f));
    DrawPlainScaled(gTutorial.pages[index], x, y, 1.0);
}

void DrawPageMarks() {
    const TutorialPages& t = gTutorial;
    SetBlend(Blend::Alpha, 255);
    for (int i = 0; i < t.pageCount; ++i) {
        const bool current = i == t.currentPage;
        DrawCellRotated(current ? 1 : 0, t.pageMarks, static_cast<float>(MarkX(i)), kMarkRowY, 0.0f,
                        current ? t.markScale : 1.0);
    }
}

}  // namespace

void TutorialSetup() {
    TutorialPages& t = gTutorial;
    // Runs before anything is loaded, so the frees inside it release whatever a previous visit
    // left.
    ResetRecord();
    LoadDividedGraphic(t.logo, "divLogo_Tutorial");
    LoadDividedGraphic(t.pageMarks, "pageCheckMark");
    LoadSoundEffect(t.nextPageSound, "page000");
    LoadSoundEffect(t.previousPageSound, "page001");
    LoadSoundEffect(t.hoverSound, "glass003");
    LoadSoundEffect(t.confirmSound, "glass000");
    t.requestedScene = 0;
    LoadGround("hill");
    LoadMusic(0, "tutorial003");
    PlayMusic(0);
    LoadPages();
    t.logoTween = MakeTween(0, 0, 1, 0.08f, kTweenEasing, kTriggerToggling, true);
    // The first page shows fully at once.
    t.crossFade.value = t.crossFade.high;
    Widget& back = AddWidget(gMenuWidgets, 944, 728, "btn_backToTitle");
    back.clickRoutine = BackClick;
    back.hoverRoutine = BackHover;
}

// Removes the back button from the shared widget list before the shared clean-up.
void TutorialLeave() {
    ClearWidgets(gMenuWidgets);
    ResetRecord();
    StoryAndTutorialCleanup();
}

void TurnToPage(int page) {
    TutorialPages& t = gTutorial;
    if (page < 0 || page >= t.pageCount || page == t.currentPage) return;
    // The mark springs again from 0. The slide starts 100 pixels off centre on the side the turn
    // heads to, while the old page starts back at the centre.
    t.markScale = 0;
    t.previousPage = t.currentPage;
    t.crossFade.value = 0;
    t.previousX = kPageCentreX;
    if (page > t.currentPage) {
        t.currentX = kPageCentreX + 100;
        PlaySoundEffect(&t.nextPageSound);
    } else {
        t.currentX = kPageCentreX - 100;
        PlaySoundEffect(&t.previousPageSound);
    }
    t.currentPage = page;
}

void TutorialUpdate() {
    TutorialPages& t = gTutorial;
    FieldStep();
    StepTween(t.logoTween);
    // The factor 1.76 overshoots: from 0 the scale goes 1.76, 0.42, 1.44 and so on. The error is
    // multiplied by -0.76 each frame, so it wobbles around 1 and settles.
    t.markScale = t.markScale + (1 - t.markScale) * 0.88f * 2;
    // A momentary tween must be triggered before every step to keep rising. Without this line the
    // cross-fade would fall back toward 0.
    TriggerTween(t.crossFade);
    StepTween(t.crossFade);
    // The page being left drifts away from the side the new one comes in from.
    if (t.crossFade.value < 1) t.previousX += t.currentPage > t.previousPage ? -3.0f : 3.0f;
    // The new page covers 24% of its remaining gap each frame: 612, 588, 570 and so on.
    t.currentX = t.currentX + (kPageCentreX - t.currentX) * 0.24f;
    UpdateWidgets(gMenuWidgets);
    // Runs after the widgets, so a press on the back button is also tested against the page zones.
    HandlePageClick();
    // The pad's B goes back as the back button does.
    if (gInput.back == -1) GoBackToTitle();
}

void TutorialDraw() {
    const TutorialPages& t = gTutorial;
    // The field is the tutorial's whole background.
    DrawBottomLayers();
    DrawTopLayersAndFlash();
    SetBlend(Blend::Alpha, 255);
    DrawFanLogo(t.logo, t.logoTween.value);
    DrawWidgets(gMenuWidgets);
    // The old page is drawn first, so the incoming page lies over it. Marks come last, on top of
    // both.
    DrawPage(t.previousPage, t.previousX, t.previousY, 1 - t.crossFade.value);
    DrawPage(t.currentPage, t.currentX, t.currentY, t.crossFade.value);
    DrawPageMarks();
}

void TraceTutorial(std::string& out) {
    const TutorialPages& t = gTutorial;
    AppendToTrace(out)
        .Begin("tutorial")
        .Int("page", t.currentPage)
        .Int("pageCount", t.pageCount)
        .Int("previousPage", t.previousPage)
        .Fixed("crossFade", t.crossFade.value, 3)
        .Int("backRequested", t.requestedScene)
        .End();
}
