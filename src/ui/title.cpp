// The title menu: the logo shrinks in through a cream fade, a click (or Enter, Space or an
// action-A key) lifts it and brings up the start, tutorial and exit buttons.
#include "ui/title.h"

#include <cmath>
#include <cstdio>

#include "kit/kit.h"
#include "media/blend_state.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "shared/scene_ids.h"
#include "shared/trace_json.h"
#include "ui/menu_shared.h"
#include "ui/widgets.h"

TitleMenu gTitle;

namespace {

constexpr unsigned int kFadeInFrames = 180;
constexpr float kLogoRestY = 230;
constexpr float kButtonEase = 0.08f;
// The prompt under the waiting logo: it fades in, then breathes once every 1.5 seconds.
constexpr float kPromptX = 512, kPromptY = 604;
constexpr unsigned int kPromptFadeFrames = 40;
constexpr unsigned int kPromptPulseFrames = 90;

// Each button starts below the screen and rises towards its own line.
struct TitleButton {
    const char* file;
    int x, startY, targetY;
    WidgetRoutine click;
    Widget* TitleMenu::*slot;
};

void PlayConfirm() {
    PlaySoundEffect(&gTitle.confirmSound);
}

// The three choices count only once the menu is up, and only the first of them.
void Choose(int scene, bool quit) {
    if (gTitle.state != TitleState::MenuOpen) return;
    gTitle.requestedScene = scene;
    if (quit) gQuitRequested = true;
    gTitle.state = TitleState::Chosen;
    PlayConfirm();
}

void StartClick(Widget&) {
    Choose(kSceneStageSelect, false);
}
void TutorialClick(Widget&) {
    Choose(kSceneTutorial, false);
}
// No fade: the frame loop sees the request at the start of the next pass and ends.
void ExitClick(Widget&) {
    Choose(0, true);
}

void ButtonHover(Widget& widget) {
    if (widget.hoverCounter == 1) PlaySoundEffect(&gTitle.hoverSound);
}

const TitleButton kButtons[] = {
    {"btn_titleMenu_gameStart", 640, 1480, 480, StartClick, &TitleMenu::startButton},
    {"btn_titleMenu_tutorial", 840, 1600, 600, TutorialClick, &TitleMenu::tutorialButton},
    {"btn_titleMenu_exit", 620, 1680, 680, ExitClick, &TitleMenu::exitButton},
};

void FreeTitleMedia() {
    FreePlainGraphic(gTitle.logo);
    FreePlainGraphic(gTitle.background);
    FreePlainGraphic(gTitle.copyrightMark);
    FreePlainGraphic(gTitle.prompt);
    FreeOwnSound(gTitle.hoverSound);
    FreeOwnSound(gTitle.confirmSound);
}

void ForgetProgress() {
    gTitle.state = TitleState::Start;
    gTitle.frameCounter = 0;
    gTitle.waitFrames = 0;
    gTitle.startKeys = 0;
    gTitle.startButton = gTitle.tutorialButton = gTitle.exitButton = nullptr;
}

void BeginFadeIn() {
    gTitle.fadeInLength = kFadeInFrames;
    gTitle.logoX = 512.0f;
    gTitle.logoY = 384.0f;
    gTitle.logoScale = 1000.0f;
    gTitle.logoOpacity = 0;
    gTitle.state = TitleState::FadeIn;
}

void StepFadeIn() {
    TitleMenu& t = gTitle;
    if (t.frameCounter < t.fadeInLength) t.frameCounter += 1;
    t.logoScale = t.logoScale + (1 - t.logoScale) * 0.08f;
    t.logoOpacity = static_cast<float>(t.frameCounter) / static_cast<float>(t.fadeInLength) * 255.0f;
    // The spoon stays out of the way until the title has appeared.
    gMenuCursor.hideOnce = 1;
    ResetCursorClick();
    if (t.frameCounter >= t.fadeInLength) {
        t.state = TitleState::FadeInDone;
        PlayMusic(0);
    }
}

// The keys a player reaches for to start; as with the mouse, the release is what counts.
void StepStartKeys() {
    const unsigned char* keys = gInput.keys;
    const bool down = keys[kKeyEnter] || keys[kKeyPadEnter] || keys[kKeySpace] || gInput.actionA > 0;
    StepHoldCounter(gTitle.startKeys, down);
}

// 0 faded out, 1 fully shown: it fades in, then swells and settles once a pulse.
float PromptStrength(unsigned int frames, float& swell) {
    const float shown = std::fmin(static_cast<float>(frames) / static_cast<float>(kPromptFadeFrames), 1.0f);
    const float phase = static_cast<float>(frames) / static_cast<float>(kPromptPulseFrames) * 6.2831853f;
    swell = 0.5f - 0.5f * std::cos(phase);
    return shown * (0.8f + 0.2f * swell);
}

void OpenMenu() {
    for (const TitleButton& button : kButtons) {
        Widget& widget = AddWidget(gMenuWidgets, button.x, button.startY, button.file);
        widget.clickRoutine = button.click;
        widget.hoverRoutine = ButtonHover;
        gTitle.*button.slot = &widget;
    }
    gTitle.state = TitleState::MenuOpen;
}

void StepMenu() {
    gTitle.logoY = gTitle.logoY + (kLogoRestY - gTitle.logoY) * 0.09f;
    // Whole pixels, truncated: the buttons settle 12 pixels short of their lines.
    for (const TitleButton& button : kButtons) {
        if (Widget* widget = gTitle.*button.slot) {
            const int y = widget->area.y;
            widget->area.y = y - static_cast<int>(kButtonEase * static_cast<float>(y - button.targetY));
        }
    }
    UpdateWidgets(gMenuWidgets);
}

}  // namespace

void TitleSetup() {
    FreeTitleMedia();
    ForgetProgress();
    LoadPlainGraphic(gTitle.logo, "tavinTitleLogo");
    LoadPlainGraphic(gTitle.background, "titleMenu_background");
    LoadPlainGraphic(gTitle.copyrightMark, "copyrightLogo");
    LoadPlainGraphic(gTitle.prompt, "titleMenu_prompt");
    LoadSoundEffect(gTitle.hoverSound, "glass001");
    LoadSoundEffect(gTitle.confirmSound, "glass004");
    ForgetProgress();
    gTitle.requestedScene = 0;
    LoadMusic(0, "title000");
}

void TitleCleanup() {
    FreeTitleMedia();
    ForgetProgress();
    ClearWidgets(gMenuWidgets);
}

void TitleUpdate() {
    TitleMenu& t = gTitle;
    StepStartKeys();
    switch (t.state) {
        case TitleState::Start:
            BeginFadeIn();
            StepFadeIn();
            break;
        case TitleState::FadeIn:
            StepFadeIn();
            break;
        case TitleState::FadeInDone:
            t.state = TitleState::WaitForClick;
            t.logoScale = 1.0f;
            [[fallthrough]];
        case TitleState::WaitForClick:
            // A press begun during the fade-in counts when it ends now.
            if (gInput.left == -1 || t.startKeys == -1) {
                PlayConfirm();
                t.state = TitleState::OpenMenu;
            } else {
                t.waitFrames += 1;
                // Past the fade-in the pulse only repeats: the count stays small and exact.
                if (t.waitFrames >= kPromptFadeFrames + kPromptPulseFrames)
                    t.waitFrames -= kPromptPulseFrames;
            }
            break;
        case TitleState::OpenMenu:
            OpenMenu();
            StepMenu();
            break;
        case TitleState::MenuOpen:
            StepMenu();
            break;
        case TitleState::Chosen:
            break;
    }
}

void TitleDraw() {
    const TitleMenu& t = gTitle;
    SetBlend(Blend::Alpha, 255);
    DrawPlainAt(t.background, 0, 0);
    SetBlend(Blend::Alpha, static_cast<int>(t.logoOpacity));
    DrawPlainScaled(t.logo, t.logoX, t.logoY, t.logoScale);
    if (t.state == TitleState::WaitForClick) {
        float swell = 0;
        const float strength = PromptStrength(t.waitFrames, swell);
        SetBlend(Blend::Alpha, static_cast<int>(strength * 255.0f));
        DrawPlainScaled(t.prompt, kPromptX, kPromptY, 1.0 + 0.03 * swell);
    }
    SetBlend(Blend::Alpha, 255);
    DrawPlainAt(t.copyrightMark, 720, 746);
    if (static_cast<int>(t.state) >= static_cast<int>(TitleState::OpenMenu)) {
        SetBlend(Blend::Alpha, 255);
        DrawWidgets(gMenuWidgets);
    }
    if (t.state == TitleState::FadeIn) {
        const float shown = static_cast<float>(t.frameCounter) / static_cast<float>(t.fadeInLength);
        SetBlend(Blend::Alpha, static_cast<int>((1 - shown) * 255));
        KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColour(255, 255, 226), 1);
    }
}

void TraceTitle(std::string& out) {
    const TitleMenu& t = gTitle;
    auto buttonY = [](const Widget* widget) { return widget ? widget->area.y : 0; };
    AppendToTrace(out)
        .Begin("title")
        .Int("state", static_cast<int>(t.state))
        .Int("fadeFrame", t.frameCounter)
        .Fixed("logoY", t.logoY, 2)
        .Int("startY", buttonY(t.startButton))
        .Int("tutorialY", buttonY(t.tutorialButton))
        .Int("exitY", buttonY(t.exitButton))
        .End();
}
