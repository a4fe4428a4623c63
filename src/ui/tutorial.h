// The tutorial (scene 40): picture pages over the field "hill", turned by clicks at the sides
// or on the page marks, with a back button to the title.
#pragma once

#include <string>

#include "media/graphics.h"
#include "media/sound_catalogue.h"
#include "ui/tween.h"

constexpr int kTutorialPageCapacity = 20;
constexpr const char kTutorialDirectory[] = "data\\gameDetail\\tutorial\\";

struct TutorialPages {
    DividedGraphic logo;       // "divLogo_Tutorial", one letter per piece
    DividedGraphic pageMarks;  // piece 0 other pages, piece 1 the current one
    SoundEffectEntry nextPageSound;
    SoundEffectEntry previousPageSound;
    SoundEffectEntry hoverSound;
    SoundEffectEntry confirmSound;
    Tween logoTween;
    float markScale = 0;  // the current page's mark springs from 0 to 1 after each turn
    float currentX = 512, currentY = 360;
    float previousX = 512, previousY = 360;
    int previousPage = 0;
    Tween crossFade;                            // 0 the previous page fully shown, 1 the current one
    int requestedScene = 0;                     // 1 once the back button asks for the title
    PlainGraphic pages[kTutorialPageCapacity];  // in list order; names that failed take no page
    int pageCount = 0;
    int currentPage = 0;
};
// Filled by the tutorial's set-up, emptied when it is left.
extern TutorialPages gTutorial;

void TutorialSetup();
// The tutorial's own clean-up, then the one it shares with the story show.
void TutorialLeave();
void TutorialUpdate();
void TutorialDraw();
// The one way the page changes: nothing for a page outside the list or the page shown.
void TurnToPage(int page);
void TraceTutorial(std::string& out);
