// Running a timed script: each line given its command's routine once, as its file is read; the
// lines put in order of time; and, frame by frame, every line whose time has come run.
#pragma once

#include <cstdint>
#include <vector>

#include "script/script_line.h"

// Keeps `routine` (null: the line does nothing) as the line's and runs its load step.
void LoadScriptLine(ScriptLine& line, ScriptRoutine routine);
// By time; lines of equal time keep their file order.
void SortScriptLines(std::vector<ScriptLine>& lines);
// Runs, in order, every line whose time is `now` or earlier, then removes those that are done:
// all but the lines that keep running; a repeating line leaves a copy due again.
void RunDueLines(std::vector<ScriptLine>& lines, std::uint32_t now);
