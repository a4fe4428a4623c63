// Which scene runs, and what the scenes ask of the frame loop: the record every scene reads.
#pragma once

#include "media/name_record.h"

enum SceneId : int {
    kSceneNone = 0,
    kSceneTitle = 1,
    kSceneStageSelect = 10,
    kSceneMainGame = 20,
    kSceneStoryShow = 30,
    kSceneTutorial = 40,
};

// The scene whose update and draw run; 0 until start-up switches to the story show. Written
// only by the scene switch.
extern SceneId gCurrentScene;
// Set by the title's exit button and the pause menu's quit button; ends the frame loop.
extern bool gQuitRequested;
// The story file the story show loads when scene 30 is entered.
extern NameRecord gPendingStory;

// True for the five scene numbers above.
bool IsSceneId(int id);
