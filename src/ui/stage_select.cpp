// The stage select (scene 10): its choices come with the menus; for now a plain backdrop.
#include "ui/stage_select.h"

#include "app/blend_state.h"
#include "kit/kit.h"

StageSelectScene gStageSelect;

void StageSelectEnter() { gStageSelect = StageSelectScene{}; }
void StageSelectCleanup() {}
void StageSelectUpdate() {}

void StageSelectDraw() {
    SetBlend(0, 255);
    KitDrawRect(0, 0, 1024, 768, KitColour(30, 44, 70), 1);
}

void TraceStageSelect(std::string& out) {
    out += ",\"stageSelect\":{\"state\":" + std::to_string(gStageSelect.state) + "}";
}
