// The stage select (scene 10).
#pragma once

#include <string>

struct StageSelectScene {
    int state = 0;
};
// Reset by the stage select's set-up.
extern StageSelectScene gStageSelect;

void StageSelectEnter();
void StageSelectCleanup();
void StageSelectUpdate();
void StageSelectDraw();
void TraceStageSelect(std::string& out);
