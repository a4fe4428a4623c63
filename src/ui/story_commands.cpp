// The story show's own commands: what each numbered script line prepares when the show is read
// and what it does when its frame comes.
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "media/text_file.h"
#include "script/presentation_commands.h"
#include "script/script_run.h"
#include "shared/scene_ids.h"
#include "ui/story_show.h"

namespace {

// 1: a picture that glides from its pose to its end pose over `value` frames.
void ShowPicture(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.animation = FindOrLoadStoryAnimation(line.texts[0].text);
        line.value = WholeIntValue(line.texts[1]);
        line.pose = ParseMotionValue(line.texts[2]);
        line.endPose = ParseMotionValue(line.texts[3]);
        return;
    }
    if (line.animation == nullptr) return;
    StoryActor actor;
    actor.player.animation = line.animation;
    actor.startPose = line.pose;
    actor.currentPose = line.pose;
    actor.endPose = line.endPose;
    // A negative lifetime wraps to one the show never reaches: the picture stays until cleared.
    actor.lifetime = static_cast<std::uint32_t>(line.value);
    gStoryShow.actors.push_back(actor);
}

// 10: every picture leaves at once.
void ClearPictures(ScriptLine&, ScriptPhase phase) {
    if (phase == ScriptPhase::Run) gStoryShow.actors.clear();
}

// 461: keeps a sound going for `secondValue` frames, starting it again whenever it has ended;
// a sound still playing when the time is up is not cut off.
void KeepSoundPlaying(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.sound = FindOrLoadSoundEffect(line.texts[0].text);
        line.secondValue = WholeIntValue(line.texts[1]);
        line.framesDone = 0;
        line.keepsRunning = 1;
        return;
    }
    if (line.sound == nullptr) {
        line.done = 1;
        return;
    }
    if (KitSoundPlaying(line.sound->handle) != 1) PlaySoundEffect(line.sound);
    line.framesDone += 1;
    if (line.framesDone >= line.secondValue) line.done = 1;
}

// 500: the show ends in scene `value`; Escape skips to the same scene. A scene the program
// does not have would leave the player on a blank screen, and the show itself would start
// again for ever with Escape leading back into it, so both mean the title.
void EndShow(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.value = WholeIntValue(line.texts[0]);
        if (line.value == kSceneStoryShow || (line.value != 0 && !IsSceneId(line.value)))
            line.value = kSceneTitle;
        gStoryShow.skipTarget = line.value;
    } else {
        gStoryShow.requestedScene = line.value;
    }
}

// The show's own commands; other numbers are looked up among the presentation commands every
// script has (script/presentation_commands.cpp).
const RoutineRow<ScriptRoutine> kStoryCommands[] = {
    {1, ShowPicture},         // show picture
    {10, ClearPictures},      // clear pictures
    {461, KeepSoundPlaying},  // keep sound playing
    {500, EndShow},           // end show
};

ScriptRoutine StoryCommand(int command) {
    return FindScriptCommand(kStoryCommands, command);
}

}  // namespace

void ChooseStoryCommand(ScriptLine& line) {
    LoadScriptLine(line, StoryCommand(line.command));
}

bool IsStoryCommand(int command) {
    return StoryCommand(command) != nullptr;
}
