// Fuzzes replay files: any bytes read as a replay; one that reads names a bare stage, plays
// pass by pass, and written out again reads back to the same input.
#include "shared/replay_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
bool Same(const RawInput& a, const RawInput& b) {
    if (a.mouseX != b.mouseX || a.mouseY != b.mouseY || a.buttons != b.buttons || a.wheel != b.wheel)
        return false;
    for (int code = 0; code < 256; ++code)
        if ((a.keys[code] != 0) != (b.keys[code] != 0)) return false;
    for (int axis = 0; axis < kPadAxisCount; ++axis)
        if (a.padAxes[axis] != b.padAxes[axis]) return false;
    return a.padButtons == b.padButtons;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Replay replay;
    std::string error;
    if (!ReadReplay(reinterpret_cast<const char*>(data), size, replay, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (!IsBareName(replay.header.stage) || replay.header.passes < 1) std::abort();
    // Long games are walked only in part: the round trip below is the point.
    const int passes = replay.header.passes < 4000 ? replay.header.passes : 4000;
    ReplayRecorder again;
    again.header = replay.header;
    again.header.passes = 0;
    ReplayCursor cursor;
    RawInput raw;
    for (int pass = 1; pass <= passes; ++pass) {
        ReplayInputOf(replay, cursor, pass, raw);
        if (raw.buttons < 0 || raw.buttons > 7) std::abort();
        RecordReplayPass(again, raw);
    }
    const std::string text = ReplayText(again);
    Replay back;
    if (!ReadReplay(text.data(), text.size(), back, error)) std::abort();
    if (back.header.seed != replay.header.seed || back.header.score != replay.header.score ||
        back.header.start.direction != replay.header.start.direction ||
        back.header.start.fade.level != replay.header.start.fade.level ||
        !SameKeyBindings(back.header.keys, replay.header.keys))
        std::abort();
    ReplayCursor first, second;
    RawInput a, b;
    for (int pass = 1; pass <= passes; ++pass) {
        ReplayInputOf(replay, first, pass, a);
        ReplayInputOf(back, second, pass, b);
        if (!Same(a, b)) std::abort();
    }
    return 0;
}
