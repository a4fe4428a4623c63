// The pause menu: the frame loop runs its nested loop with the same pass steps as its own, so
// pacing, scripted input, the trace and saved frames carry on inside it.
#include "ui/pause_menu.h"

#include <algorithm>
#include <cstdio>

#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/meters.h"
#include "shared/config.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "shared/scene_ids.h"
#include "shared/screen_fade.h"
#include "shared/trace_json.h"
#include "ui/menu_shared.h"

PauseMenu gPauseMenu;
PauseMenuExits gPauseMenuExits;

namespace {

constexpr int kAnyScene = -1;

void StartBlackFade() {
    StartScreenFade(KitColour(0, 0, 0), kSceneFadeSpeed);
}

// ---- Click routines: none counts once the menu is closing ----------------------------------

void ReturnToGame(Widget&) {
    if (!gPauseMenu.closing) gPauseMenu.closing = 1;
}

void BackToStageSelect(Widget&) {
    if (gPauseMenu.closing) return;
    if (gPauseMenuExits.toStageSelect) gPauseMenuExits.toStageSelect();
    StartBlackFade();
}

void BackToTitle(Widget&) {
    if (gPauseMenu.closing) return;
    if (gPauseMenuExits.toTitle) gPauseMenuExits.toTitle();
    StartBlackFade();
}

void ShutDownGame(Widget&) {
    if (gPauseMenu.closing) return;
    gQuitRequested = true;
    StartBlackFade();
}

int SliderVolume(const Widget& widget) {
    return TruncateToInt(widget.sliderValue * 255.0f);
}

// While a knob is dragged the spoon would only hide it.
void RestCursor() {
    ResetCursorClick();
    gMenuCursor.hideOnce = 1;
}

void MusicVolumeSlider(Widget& widget) {
    if (gPauseMenu.closing) return;
    gConfig.musicVolume = SliderVolume(widget);
    SetMusicMaster(gConfig.musicVolume);
    ReapplyMusicVolume();
    RestCursor();
}

void SoundEffectVolumeSlider(Widget& widget) {
    if (gPauseMenu.closing) return;
    gConfig.soundEffectVolume = SliderVolume(widget);
    SetSoundEffectMaster(gConfig.soundEffectVolume);
    RestCursor();
}

// Everything sits on one framed panel in the middle of the screen: the heading at its top,
// the scene's buttons stacked under it, the two volume rows at its foot.
constexpr int kPanelX = 512, kPanelY = 384;
constexpr int kButtonX = 512, kButtonsMiddleY = 306, kButtonStep = 70;
constexpr int kSliderX = 512, kMusicSliderY = 500, kSoundSliderY = 580;
// From a slider's centre: its row's label, and the right end of its number. The heading is
// centred over the music row.
constexpr int kLabelDX = -210, kLabelDY = -18, kDigitsDX = 180, kDigitsDY = -16;
constexpr int kHeadingX = 352, kHeadingY = 430;

struct PauseWidget {
    int scene;  // kAnyScene, or the only scene that shows it
    const char* file;
    int sliderY;  // a slider's row; 0 for a button, stacked with the scene's other buttons
    WidgetRoutine click;
};

const PauseWidget kPauseWidgets[] = {
    {kSceneMainGame, "btn_escMenu_menu_returnToGame", 0, ReturnToGame},
    {kSceneMainGame, "btn_escMenu_menu_goBackToStageSelect", 0, BackToStageSelect},
    {kSceneStageSelect, "btn_escMenu_menu_goBackToTitle", 0, BackToTitle},
    {kAnyScene, "btn_escMenu_menu_GameShutDown", 0, ShutDownGame},
    {kAnyScene, "slider_soundVol", kMusicSliderY, MusicVolumeSlider},
    {kAnyScene, "slider_soundVol", kSoundSliderY, SoundEffectVolumeSlider},
};

bool Shown(const PauseWidget& row) {
    return row.scene == kAnyScene || row.scene == gCurrentScene;
}

// The knob shows the volume that sounds: a configured value beyond 0..255 sits at the end.
void PlaceVolumeKnob(Widget& slider, int volume) {
    slider.sliderValue = static_cast<float>(volume) / 255.0f;
    if (slider.kind != kWidgetSlider) return;
    const float shown = slider.sliderValue < 0 ? 0.0f : slider.sliderValue > 1 ? 1.0f : slider.sliderValue;
    PlaceSliderKnob(slider, shown);
    slider.sliderValue = static_cast<float>(volume) / 255.0f;
}

void CreateWidgets() {
    int buttons = 0;
    for (const PauseWidget& row : kPauseWidgets)
        if (Shown(row) && row.sliderY == 0) ++buttons;
    // Twice the offset from the middle, so two buttons sit half a step either side of it.
    int twiceOffset = -(buttons - 1) * kButtonStep;
    for (const PauseWidget& row : kPauseWidgets) {
        if (!Shown(row)) continue;
        const bool slider = row.sliderY != 0;
        const int x = slider ? kSliderX : kButtonX;
        const int y = slider ? row.sliderY : kButtonsMiddleY + twiceOffset / 2;
        if (!slider) twiceOffset += 2 * kButtonStep;
        Widget& widget = AddWidget(gPauseMenu.widgets, x, y, row.file);
        widget.clickRoutine = row.click;
        if (row.click == MusicVolumeSlider) PlaceVolumeKnob(widget, gConfig.musicVolume);
        if (row.click == SoundEffectVolumeSlider) PlaceVolumeKnob(widget, gConfig.soundEffectVolume);
    }
}

void FreeMenuMedia() {
    FreePlainGraphic(gPauseMenu.panel);
    FreeDividedGraphic(gPauseMenu.caption);
    FreeDividedGraphic(gPauseMenu.digits);
    FreeOwnSound(gPauseMenu.openingSound);
}

void Draw() {
    PauseMenu& p = gPauseMenu;
    if (p.drawBehind) p.drawBehind();
    SetBlend(Blend::Alpha, static_cast<int>(p.veil * 200));
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColour(0, 0, 0), 1);
    SetBlend(Blend::Alpha, 255);
    // Closing: the controls vanish at once and only the veil fades.
    if (p.closing) return;
    DrawPlainScaled(p.panel, kPanelX, kPanelY, 1.0);
    DrawWidgets(p.widgets);
    DrawCell(p.caption, 0, kHeadingX, kHeadingY);
    DrawCell(p.caption, 1, kSliderX + kLabelDX, kMusicSliderY + kLabelDY);
    DrawCell(p.caption, 2, kSliderX + kLabelDX, kSoundSliderY + kLabelDY);
    // A volume outside 0..255 in config.ini is kept as read, but it plays clamped and shows so.
    DrawNumber(std::clamp(gConfig.musicVolume, 0, 255), kSliderX + kDigitsDX, kMusicSliderY + kDigitsDY, 18,
               p.digits, false);
    DrawNumber(std::clamp(gConfig.soundEffectVolume, 0, 255), kSliderX + kDigitsDX, kSoundSliderY + kDigitsDY,
               18, p.digits, false);
}

}  // namespace

void OpenPauseMenu(void (*drawBehind)()) {
    PauseMenu& p = gPauseMenu;
    p.drawBehind = drawBehind;
    p.savedMouseX = gInput.mouseX;
    p.savedMouseY = gInput.mouseY;
    p.veil = 0;
    p.closing = 0;
    p.finished = 0;
    p.open = 1;
    FreeMenuMedia();
    LoadPlainGraphic(p.panel, "escMenu_panel");
    LoadDividedGraphic(p.caption, "escMenu_soundConfigCaption");
    LoadDividedGraphic(p.digits, "num32_02");
    LoadSoundEffect(p.openingSound, "voice_unh");
    // The game scene has no spoon of its own.
    ReloadMenuCursor();
    CreateWidgets();
    PlaySoundEffect(&p.openingSound);
}

void StepPauseMenu() {
    PauseMenu& p = gPauseMenu;
    if (!p.closing) {
        p.veil = p.veil + (1 - p.veil) * 0.08f;
        UpdateWidgets(p.widgets);
        // A way out was chosen and the fade has covered the screen: the scene takes over.
        if (IsScreenCovered()) p.finished = 1;
    } else {
        p.veil = p.veil + (0 - p.veil) * 0.18f;
        if (p.veil < 0.02f) p.finished = 1;
    }
    Draw();
    StepMusicFade();
    if (gInput.escape == -1 || gInput.back == -1) p.closing = 1;
}

void ClosePauseMenu() {
    PauseMenu& p = gPauseMenu;
    const bool inGame = gCurrentScene == kSceneMainGame;
    // The game goes on from where the pointer was, not from where the menu left it.
    if (inGame) KitWarpMouse(p.savedMouseX, p.savedMouseY);
    ClearWidgets(p.widgets);
    FreeMenuMedia();
    if (inGame) {
        FreeAnimation(gMenuCursor.idle);
        FreeAnimation(gMenuCursor.click);
        gMenuCursor.state = CursorState::Idle;
        gMenuCursor.idlePlayer = AnimationPlayer{&gMenuCursor.idle, 0, 0};
        gMenuCursor.clickPlayer = AnimationPlayer{&gMenuCursor.click, 0, 0};
        gMenuCursor.hideOnce = 0;
    }
    p.veil = 0;
    p.open = 0;
    p.drawBehind = nullptr;
}

void TracePauseMenu(std::string& out) {
    const PauseMenu& p = gPauseMenu;
    AppendToTrace(out)
        .Begin("pause")
        .Int("pauseOpen", p.open)
        .Int("pauseClosing", p.closing)
        .Fixed("veil", p.veil, 4)
        .Int("pauseWidgets", static_cast<long long>(p.widgets.widgets.size()))
        .Int("musicVolume", gConfig.musicVolume)
        .Int("seVolume", gConfig.soundEffectVolume)
        .End();
}
