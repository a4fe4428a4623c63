// The presentation commands: what each prepares when its script is read and what it does when
// its frame comes.
#include "script/presentation_commands.h"

#include "actors/dust.h"
#include "ground/field.h"
#include "media/sound_catalogue.h"
#include "media/text_file.h"

void StartMusic(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        PlayMusic(line.value);
}

void FadeMusicOut(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        StartMusicFadeOut(line.value);  // below 1 frame fades at the speed of 1
}

namespace {

void Flash(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        SetFlashOpacity(line.value);
}

// "bottom" or "top", the layer's index, and the decimal to set; a layer not in use is none.
void FindLayer(ScriptLine& line) {
    line.layer = FindFieldLayer(line.texts[0].text, WholeIntValue(line.texts[1]));
    line.decimal = WholeDecimalValue(line.texts[2]);
}
void SetLayerPhase(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        FindLayer(line);
    else if (line.layer)
        line.layer->phase = line.decimal;
}
void SetLayerPulseSpeed(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        FindLayer(line);
    else if (line.layer)
        line.layer->pulseSpeed = line.decimal;
}

void DustBurst(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.pose = ParseMotionValue(line.texts[0]);
        line.decimal = WholeDecimalValue(line.texts[1]);
    } else {
        ReleaseDust(line.pose.x, line.pose.y, line.decimal, 1.0f, 1.0f);
    }
}

// A sound that does not load plays nothing.
void PlaySound(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.sound = FindOrLoadSoundEffect(line.texts[0].text);
    else
        PlaySoundEffect(line.sound);
}

const RoutineRow<ScriptRoutine> kPresentationCommands[] = {
    {300, StartMusic},          // music slot plays from the start at full volume
    {310, FadeMusicOut},        // music fades out over the given frames
    {400, Flash},               // field flash at the given opacity
    {410, SetLayerPhase},       // field layer pulse phase
    {411, SetLayerPulseSpeed},  // field layer pulse speed
    {450, DustBurst},           // dust at a point
    {460, PlaySound},           // sound effect, once
};

}  // namespace

ScriptRoutine FindPresentationCommand(int command) {
    return FindRoutine(kPresentationCommands, command);
}
