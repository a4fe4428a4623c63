// The story show's command table: what each numbered script line prepares when the show is
// read and what it does when its frame comes.
#include "actors/dust.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "media/text_file.h"
#include "shared/routine_table.h"
#include "shared/scene_ids.h"
#include "ui/story_show.h"

namespace {

// 1: a picture that glides from pose A to pose B over `value` frames.
void ShowPicture(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load) {
        line.animation = FindOrLoadStoryAnimation(line.texts[0].text);
        line.value = WholeIntValue(line.texts[1]);
        line.poseA = ParseMotionValue(line.texts[2]);
        line.poseB = ParseMotionValue(line.texts[3]);
        return;
    }
    if (line.animation == nullptr) return;
    StoryActor actor;
    actor.player.animation = line.animation;
    actor.startPose = line.poseA;
    actor.currentPose = line.poseA;
    actor.endPose = line.poseB;
    // A negative lifetime wraps to one the show never reaches: the picture stays until cleared.
    actor.lifetime = static_cast<std::uint32_t>(line.value);
    gStoryShow.actors.push_back(actor);
}

// 10: every picture leaves at once.
void ClearPictures(StoryLine&, StoryPhase phase) {
    if (phase == StoryPhase::Run) gStoryShow.actors.clear();
}

// 300: the music of a slot starts from the beginning at full volume.
void StartMusic(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        PlayMusic(line.value);
}

// 310: the music fades out over `value` frames.
void FadeMusicOut(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        StartMusicFadeOut(line.value);
}

// 400: fires the field's flash.
void Flash(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        SetFlashOpacity(line.value);
}

void FindLayer(StoryLine& line) {
    line.layer = FindFieldLayer(line.texts[0].text, WholeIntValue(line.texts[1]));
    line.decimal = WholeDecimalValue(line.texts[2]);
}

// 410: sets a field layer's pulse phase.
void SetLayerPhase(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load)
        FindLayer(line);
    else if (line.layer != nullptr)
        line.layer->phase = line.decimal;
}

// 411: sets a field layer's pulse speed.
void SetLayerPulseSpeed(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load)
        FindLayer(line);
    else if (line.layer != nullptr)
        line.layer->pulseSpeed = line.decimal;
}

// 450: a cloud of dust at a point.
void DustBurst(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load) {
        line.poseA = ParseMotionValue(line.texts[0]);
        line.decimal = WholeDecimalValue(line.texts[1]);
    } else {
        ReleaseDust(line.poseA.x, line.poseA.y, line.decimal, 1.0f, 1.0f);
    }
}

// 460: a sound, once.
void PlaySound(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load)
        line.sound = FindOrLoadSoundEffect(line.texts[0].text);
    else
        PlaySoundEffect(line.sound);
}

// 461: keeps a sound going for `count` frames, starting it again whenever it has ended; a
// sound still playing when the time is up is not cut off.
void KeepSoundPlaying(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load) {
        line.sound = FindOrLoadSoundEffect(line.texts[0].text);
        line.count = WholeIntValue(line.texts[1]);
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
    if (line.framesDone >= line.count) line.done = 1;
}

// 500: the show ends in scene `value`; Escape skips to the same scene. A scene the program
// does not have would leave the player on a blank screen, so it means the title.
void EndShow(StoryLine& line, StoryPhase phase) {
    if (phase == StoryPhase::Load) {
        line.value = WholeIntValue(line.texts[0]);
        if (line.value != 0 && !IsSceneId(line.value)) line.value = kSceneTitle;
        gStoryShow.skipTarget = line.value;
    } else {
        gStoryShow.requestedScene = line.value;
    }
}

const RoutineRow<StoryCommand> kStoryCommands[] = {
    {1, ShowPicture},           // show picture
    {10, ClearPictures},        // clear pictures
    {300, StartMusic},          // play music
    {310, FadeMusicOut},        // fade music out
    {400, Flash},               // flash
    {410, SetLayerPhase},       // set layer phase
    {411, SetLayerPulseSpeed},  // set layer pulse speed
    {450, DustBurst},           // dust burst
    {460, PlaySound},           // play sound
    {461, KeepSoundPlaying},    // keep sound playing
    {500, EndShow},             // end show
};

}  // namespace

void ChooseStoryCommand(StoryLine& line) {
    line.routine = FindRoutine(kStoryCommands, line.commandNumber);
    if (line.routine != nullptr) line.routine(line, StoryPhase::Load);
}

bool IsStoryCommand(int command) {
    return FindRoutine(kStoryCommands, command) != nullptr;
}
