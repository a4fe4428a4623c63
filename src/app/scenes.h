// The scene table and the one routine that switches between scenes.
#pragma once

#include <string>

#include "media/name_record.h"

enum SceneId : int {
    kSceneNone = 0,
    kSceneTitle = 1,
    kSceneStageSelect = 10,
    kSceneMainGame = 20,
    kSceneStoryShow = 30,
    kSceneTutorial = 40,
};

// One row per scene: how it is entered, left, stepped, and how it asks to leave.
struct SceneEntry {
    SceneId id;
    void (*enter)();
    void (*leave)();
    void (*update)();
    void (*draw)();
    bool menuCursor;        // the spoon cursor is stepped and drawn over the scene
    int* requestedScene;    // nonzero asks the frame loop to fade out and switch; null: not asked this way
    SceneId (*switchNow)(); // a scene to switch to at once, with no fade (kSceneNone: stay)
    bool (*canPause)();     // null: the pause menu never opens over this scene
    void (*trace)(std::string& out);  // appends ,"name":{...} to the pass's trace line
};

// The scene whose update and draw run; 0 until start-up switches to the story show.
extern SceneId gCurrentScene;
// Set by the title's exit button and the pause menu's quit button; ends the frame loop.
extern bool gQuitRequested;
// The story file the story show loads when scene 30 is entered.
extern NameRecord gPendingStory;

const SceneEntry* FindScene(int id);
void SwitchScene(SceneId target);
