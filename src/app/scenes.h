// The scene table and the one routine that switches between scenes.
#pragma once

#include <string>

#include "shared/scene_ids.h"

// One row per scene: how it is entered, left, stepped, and how it asks to leave.
struct SceneEntry {
    SceneId id;
    void (*enter)();
    void (*leave)();
    void (*update)();
    void (*draw)();
    bool menuCursor;         // the spoon cursor is stepped and drawn over the scene
    int* requestedScene;     // nonzero asks the frame loop to fade out and switch; null: not asked this way
    SceneId (*switchNow)();  // a scene to switch to at once, with no fade (kSceneNone: stay)
    bool (*canPause)();      // null: the pause menu never opens over this scene
    void (*trace)(std::string& out);  // appends ,"name":{...} to the pass's trace line
};

const SceneEntry* FindScene(int id);
void SwitchScene(SceneId target);
