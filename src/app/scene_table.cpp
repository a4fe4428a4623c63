// The five scenes, chosen by number.
#include "app/scenes.h"
#include "game/main_game.h"
#include "ui/stage_select.h"
#include "ui/story_show.h"
#include "ui/title.h"
#include "ui/tutorial.h"

namespace {
bool AlwaysPause() { return true; }

const SceneEntry kScenes[] = {
    // 1: title
    {kSceneTitle, TitleSetup, TitleCleanup, TitleUpdate, TitleDraw, true, &gTitle.requestedScene, nullptr,
     AlwaysPause, TraceTitle},
    // 10: stage select (switches by itself once the screen is covered)
    {kSceneStageSelect, StageSelectEnter, StageSelectCleanup, StageSelectUpdate, StageSelectDraw, true, nullptr,
     StageSelectSwitchRequest, AlwaysPause, TraceStageSelect},
    // 20: main game (leaves through its two flags, at once)
    {kSceneMainGame, MainGameEnter, MainGameCleanup, MainGameUpdate, MainGameDraw, false, nullptr,
     MainGameSwitchRequest, MainGameCanPause, TraceMainGame},
    // 30: story show (never paused)
    {kSceneStoryShow, StoryShowEnter, StoryAndTutorialCleanup, StoryShowUpdate, StoryShowDraw, false,
     &gStoryShow.requestedScene, nullptr, nullptr, TraceStoryShow},
    // 40: tutorial (its own clean-up runs the one it shares with the story show)
    {kSceneTutorial, TutorialSetup, TutorialLeave, TutorialUpdate, TutorialDraw, true,
     &gTutorial.requestedScene, nullptr, AlwaysPause, TraceTutorial},
};
}  // namespace

const SceneEntry* FindScene(int id) {
    for (const auto& scene : kScenes)
        if (scene.id == id) return &scene;
    return nullptr;
}
