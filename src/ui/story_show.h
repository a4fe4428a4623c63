// The story show (scene 30), and the clean-up it shares with the tutorial.
#pragma once

#include <string>

struct StoryShow {
    int frame = 0;
    int requestedScene = 0;
};
// Emptied by the story show's and tutorial's clean-up; filled when scene 30 is entered.
extern StoryShow gStoryShow;

void StoryShowEnter();
void StoryAndTutorialCleanup();
void StoryShowUpdate();
void StoryShowDraw();
void TraceStoryShow(std::string& out);
