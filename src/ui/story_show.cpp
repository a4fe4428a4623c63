// The story show (scene 30): the shows themselves come with the field and dust; for now the
// scene counts its frames over a dark backdrop.
#include "ui/story_show.h"

#include "app/blend_state.h"
#include "kit/kit.h"

StoryShow gStoryShow;

void StoryShowEnter() { gStoryShow = StoryShow{}; }
void StoryAndTutorialCleanup() { gStoryShow = StoryShow{}; }
void StoryShowUpdate() { ++gStoryShow.frame; }

void StoryShowDraw() {
    SetBlend(0, 255);
    KitDrawRect(0, 0, 1024, 768, KitColour(12, 10, 20), 1);
}

void TraceStoryShow(std::string& out) {
    out += ",\"story\":{\"frame\":" + std::to_string(gStoryShow.frame) + "}";
}
