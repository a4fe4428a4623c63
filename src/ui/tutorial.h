// The tutorial pages (scene 40).
#pragma once

#include <string>

struct TutorialScene {
    int page = 0;
    int requestedScene = 0;
};
// Reset by the tutorial's set-up.
extern TutorialScene gTutorial;

void TutorialSetup();
void TutorialUpdate();
void TutorialDraw();
void TraceTutorial(std::string& out);
