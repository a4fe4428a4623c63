// The story show (scene 30): the shows themselves come with the field and dust; for now the
// scene counts its frames over a dark backdrop.
#include "ui/story_show.h"

#include "app/blend_state.h"
#include "app/scenes.h"
#include "kit/kit.h"
#include "media/text_file.h"

StoryShow gStoryShow;

void StoryShowEnter() {
    gStoryShow = StoryShow{};
    // A show that cannot be read must not strand the player on a black screen.
    int file = OpenDataFile("data\\storyShow\\", gPendingStory, ".txt");
    if (file == 0) {
        gStoryShow.requestedScene = kSceneTitle;
        return;
    }
    KitCloseFile(file);
}
void StoryAndTutorialCleanup() { gStoryShow = StoryShow{}; }
void StoryShowUpdate() { ++gStoryShow.frame; }

void StoryShowDraw() {
    SetBlend(0, 255);
    KitDrawRect(0, 0, 1024, 768, KitColour(12, 10, 20), 1);
}

void TraceStoryShow(std::string& out) {
    out += ",\"story\":{\"frame\":" + std::to_string(gStoryShow.frame) + "}";
}
