// The title menu (scene 1): its menu comes with the menu widgets; for now a plain backdrop.
#include "ui/title.h"

#include "app/blend_state.h"
#include "kit/kit.h"

TitleScene gTitle;

void TitleSetup() { gTitle = TitleScene{}; }
void TitleCleanup() {}
void TitleUpdate() {}

void TitleDraw() {
    SetBlend(0, 255);
    KitDrawRect(0, 0, 1024, 768, KitColour(44, 30, 52), 1);
}

void TraceTitle(std::string& out) { out += ",\"title\":{\"state\":" + std::to_string(gTitle.state) + "}"; }
