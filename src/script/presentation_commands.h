// The commands every timed script has: music, the field's flash and layer pulses, dust and
// sounds. A scene's command table holds only its own rows and is looked up before these.
#pragma once

#include <cstddef>

#include "script/script_line.h"
#include "shared/routine_table.h"

// The shared routine of a command number; null for a number none of them has.
ScriptRoutine FindPresentationCommand(int command);

// The scene's own row for the number, else the shared one: a scene may give a shared number a
// routine of its own.
template <std::size_t N>
ScriptRoutine FindScriptCommand(const RoutineRow<ScriptRoutine> (&ownRows)[N], int command) {
    return FindRoutine(ownRows, command, FindPresentationCommand(command));
}

// For a scene that plays music only at times of its own (300 and 310).
void StartMusic(ScriptLine& line, ScriptPhase phase);
void FadeMusicOut(ScriptLine& line, ScriptPhase phase);
