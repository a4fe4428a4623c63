// The story show (scene 30): a scripted show of gliding pictures, music, sounds, field pulses,
// flashes and dust, and the clean-up it shares with the tutorial.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/geometry.h"
#include "media/graphics.h"
#include "media/name_record.h"
#include "media/sound_catalogue.h"
#include "script/script_line.h"

constexpr char kStoryDirectory[] = "data\\storyShow\\";
constexpr int kStoryLineCapacity = 1024;
constexpr int kStoryAnimationCapacity = 256;
constexpr int kStoryTextCount = kScriptTextCount;

// A picture on screen, gliding from its start pose to its end pose over its lifetime. Of each
// pose the show uses x, y, heading (the angle) and speed (the drawing scale).
struct StoryActor {
    std::uint8_t alive = 1;
    std::uint8_t done = 0;  // removed at the start of the next update
    AnimationPlayer player;
    Motion startPose, endPose, currentPose;
    std::uint32_t frameCount = 0;
    std::uint32_t lifetime = 0;
};

struct StoryShowState {
    std::vector<ScriptLine> lines;                  // sorted by time once loaded
    std::vector<StoryActor> actors;                 // later ones are drawn over earlier ones
    Animation animations[kStoryAnimationCapacity];  // every animation the script names, loaded once
    std::uint32_t frame = 0;
    int requestedScene = 0;  // read by the frame loop: nonzero fades out to that scene
    int skipTarget = 0;      // the scene a release of Escape requests; 0: Escape does nothing
};
// Filled when scene 30 is entered; emptied by the story show's and the tutorial's clean-up.
extern StoryShowState gStoryShow;

// Loads "data\storyShow\<name>.txt": its music, its field and its script. A show that cannot
// be read requests the title at once, so that the player is never left on a black screen.
void LoadStoryShow(const NameRecord& name);
// Scene 30's set-up: loads the show named by the pending story and puts its script in order.
void StoryShowEnter();
// Clean-up of scenes 30 and 40: field and map cleared, dust reset, the show emptied.
void StoryAndTutorialCleanup();
void StoryShowUpdate();
void StoryShowDraw();
void TraceStoryShow(std::string& out);

// For the commands: the cached animation of that name, loading it into a free record; null
// when it cannot be loaded or the show already names 256 others.
const Animation* FindOrLoadStoryAnimation(const char* name);

// The show's own commands (story_commands.cpp) over the presentation commands every script
// has: stores the routine for the line's command number (none when unknown) and runs its load
// step.
void ChooseStoryCommand(ScriptLine& line);
// True for a command number the show has a routine for (the data checker asks).
bool IsStoryCommand(int command);
