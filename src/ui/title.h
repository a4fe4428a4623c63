// The title menu (scene 1).
#pragma once

#include <string>

struct TitleScene {
    int state = 0;
    int requestedScene = 0;  // nonzero: the frame loop fades out and switches there
};
// Reset by the title's set-up.
extern TitleScene gTitle;

void TitleSetup();
void TitleCleanup();
void TitleUpdate();
void TitleDraw();
void TraceTitle(std::string& out);
