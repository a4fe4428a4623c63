// The title menu (scene 1): a cream fade-in, a wait for a click or a key, then three buttons
// slide up.
#pragma once

#include <string>

#include "media/graphics.h"
#include "media/sound_catalogue.h"
#include "shared/input.h"

struct Widget;

enum class TitleState : int {
    Start = 0,
    FadeIn = 1,
    FadeInDone = 10,
    WaitForClick = 11,
    OpenMenu = 20,
    MenuOpen = 21,
    Chosen = 31,
};

struct TitleMenu {
    int requestedScene = 0;  // nonzero: the frame loop fades out and switches there
    PlainGraphic logo;
    PlainGraphic background;
    PlainGraphic copyrightMark;
    PlainGraphic prompt;  // "Click to start", pulsing while the title waits
    SoundEffectEntry hoverSound;
    SoundEffectEntry confirmSound;
    TitleState state = TitleState::Start;
    unsigned int frameCounter = 0;  // fade-in frames done
    unsigned int fadeInLength = 180;
    float logoX = 512, logoY = 384;
    float logoScale = 1;
    float logoOpacity = 0;          // 0..255
    unsigned int waitFrames = 0;    // frames spent waiting for the click, for the prompt's pulse
    HoldCounter startKeys = 0;      // Enter, Space and the action-A keys taken as one key
    Widget* startButton = nullptr;  // in the menu widget list; null until the menu opens
    Widget* tutorialButton = nullptr;
    Widget* exitButton = nullptr;
};
// Refilled by the title's set-up, emptied by its clean-up.
extern TitleMenu gTitle;

void TitleSetup();
void TitleCleanup();
void TitleUpdate();
void TitleDraw();
void TraceTitle(std::string& out);
