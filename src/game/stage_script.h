// The stage script: timed lines that switch and tune the generators, place the characters,
// start and fade the music, flash and pulse the field, and set how the stage is cleared.
#pragma once

#include "game/stage.h"

// Chooses the line's routine by its command number (none for a number without one) and runs
// its load step. Called for every line in file order while the stage loads.
void PrepareScriptLine(ScriptLine& line);
// True for a command number the script has a routine for (the data checker asks).
bool IsScriptCommand(int command);
// The run list becomes the loaded lines sorted by time (lines of equal time keep their file
// order); the script time goes back to 0.
void StartScript();
// One frame: the frame counter and script time go up by one, and every line whose time has
// come runs, in order. Lines of time 0 and 1 therefore run in the first frame.
void ScriptStep();
