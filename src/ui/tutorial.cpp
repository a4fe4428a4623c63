// The tutorial (scene 40): its pages come with the menus; for now a plain backdrop.
#include "ui/tutorial.h"

#include "app/blend_state.h"
#include "kit/kit.h"

TutorialScene gTutorial;

void TutorialSetup() { gTutorial = TutorialScene{}; }
void TutorialUpdate() {}

void TutorialDraw() {
    SetBlend(0, 255);
    KitDrawRect(0, 0, 1024, 768, KitColour(40, 60, 40), 1);
}

void TraceTutorial(std::string& out) { out += ",\"tutorial\":{\"page\":" + std::to_string(gTutorial.page) + "}"; }
