// The step every timed script shares.
#include "script/script_run.h"

#include <algorithm>

namespace {

// A line due again later goes after every line due by then: the place a stable sort by time
// gives it, found without sorting the whole list again.
void QueueRepeat(std::vector<ScriptLine>& lines, const ScriptLine& line, std::uint32_t now) {
    const std::uint64_t due = std::uint64_t{now} + line.repeatPeriod;
    if (due > UINT32_MAX) return;  // a time no frame reaches
    ScriptLine copy = line;
    copy.time = static_cast<std::uint32_t>(due);
    copy.done = 0;
    const auto at = std::upper_bound(lines.begin(), lines.end(), copy.time,
                                     [](std::uint32_t time, const ScriptLine& l) { return time < l.time; });
    lines.insert(at, copy);
}

}  // namespace

void LoadScriptLine(ScriptLine& line, ScriptRoutine routine) {
    line.routine = routine;
    if (routine) routine(line, ScriptPhase::Load);
}

void SortScriptLines(std::vector<ScriptLine>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ScriptLine& a, const ScriptLine& b) { return a.time < b.time; });
}

void RunDueLines(std::vector<ScriptLine>& lines, std::uint32_t now) {
    // By index: a repeating line inserts its copy behind every line due now, so the lines up
    // to this one keep their places.
    for (std::size_t i = 0; i < lines.size() && lines[i].time <= now; ++i) {
        if (lines[i].routine) lines[i].routine(lines[i], ScriptPhase::Run);
        if (lines[i].repeatPeriod > 0) QueueRepeat(lines, lines[i], now);
        if (!lines[i].keepsRunning) lines[i].done = 1;
    }
    std::erase_if(lines, [](const ScriptLine& line) { return line.done != 0; });
}
