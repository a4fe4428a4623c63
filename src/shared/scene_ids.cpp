// The scene being run and the requests the scenes leave for the frame loop.
#include "shared/scene_ids.h"

SceneId gCurrentScene = kSceneNone;
bool gQuitRequested = false;
NameRecord gPendingStory;

bool IsSceneId(int id) {
    switch (id) {
        case kSceneTitle:
        case kSceneStageSelect:
        case kSceneMainGame:
        case kSceneStoryShow:
        case kSceneTutorial:
            return true;
        default:
            return false;
    }
}
