// Replay files: one finished game as its stage, seed and every pass's raw input, with the
// result it came to, in a small text format a person can read.
//
//   QUORVANE REPLAY
//   version 1
//   stage stage1_normal
//   seed 2718281828
//   dust 1
//   volumes 223 200           (sound effects, music)
//   result cleared            (or lost)
//   score 60
//   defeats 3
//   passes 1394
//   closed                    (only for a game the program was closed in after it ended)
//   keys 11,c8 1f 1e 20 36 1d 19  (only for a game played with keys of the player's choosing)
//   start-input 0 0 0 0 0 0 0 0
//   start-fade 2 1 0.0460000001 0
//   input
//   1 m 512 384 +11
//   40 b 1
//   41 b 0 -11 w -1
//   90 a 0 32767 a 1 -1200 p 64
//   end
//
// The game's passes count from 1 at the first input step after the game began. An input line
// names a pass and what changed at it: `m X Y` the mouse, `b BITS` the buttons held, `w N` the
// wheel's notches in that pass only, `+HH` / `-HH` a key (hex scan code) going down / up,
// `a AXIS VALUE` a pad axis (KitPadAxis) and `p BITS` the pad buttons held (1 << KitPadButton).
// Passes with no change have no line. `keys` lists the scan codes (hex) of each key role, in the
// order of KeyRole, when they are not the default ones. start-input is what the input step counts on from
// (left, right, middle, escape, action A and B hold counters, whether a direction key is
// down, the direction); start-fade the screen fade the game began under (state, level, speed,
// colour).
//
// A game that had ended when the program was closed during its result screen is kept too, and
// says `closed`: its last pass is the one the program was closed in, which the game never
// stepped, so a replay holds the game against its result at that pass's input step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "media/name_record.h"
#include "shared/input.h"
#include "shared/key_bindings.h"
#include "shared/screen_fade.h"

constexpr int kReplayVersion = 1;
// Four hours of play: a longer game is not kept, and a file claiming more is refused.
constexpr int kReplayMostPasses = 4 * 60 * 60 * 60;
constexpr std::size_t kReplayMostBytes = 32u << 20;

// The input state a game began from.
struct ReplayStart {
    HoldCounter left = 0, right = 0, middle = 0, escape = 0, actionA = 0, actionB = 0;
    unsigned char hasDirection = 0;
    float direction = 0;
    ScreenFade fade;
};

struct ReplayHeader {
    int version = kReplayVersion;
    NameRecord stage;  // a bare name, at most 95 characters
    std::uint32_t seed = 0;
    int dust = 1;
    int soundEffectVolume = 223, musicVolume = 223;  // as config.ini had them, in range or not
    int result = 0;                                  // 1 cleared, 2 lost
    std::uint32_t score = 0;
    std::uint32_t defeats = 0;
    int passes = 0;
    bool closed = false;  // the program was closed in the game's result screen at the last pass
    KeyBindings keys = DefaultKeyBindings();
    ReplayStart start;
};

// The start record of the input state and fade as they are now.
ReplayStart CaptureReplayStart(const InputState& input, const ScreenFade& fade);
// Puts that state back: gInput's counters and direction, and the fade.
void RestoreReplayStart(const ReplayStart& start, InputState& input, ScreenFade& fade);

// A game being recorded: the input lines so far and the raw input they lead to.
struct ReplayRecorder {
    ReplayHeader header;
    std::string lines;
    RawInput last;
    bool tooLong = false;  // more passes than a replay keeps
};
// Adds the next pass's raw input.
void RecordReplayPass(ReplayRecorder& recorder, const RawInput& raw);
// The whole file for the recorder's header (result, score, defeats and passes filled in).
std::string ReplayText(const ReplayRecorder& recorder);

// A replay read from a file and checked through: header, and the input lines kept as text.
struct Replay {
    ReplayHeader header;
    std::string text;
    std::size_t inputStart = 0;  // offset of the first input line
};
// False with `error` (one line) for a file that is damaged, cut short, too big, of an unknown
// version, or names a stage that is not a bare name.
bool ReadReplay(const char* data, std::size_t size, Replay& replay, std::string& error);

// Walks the input lines pass by pass.
struct ReplayCursor {
    std::size_t offset = 0;  // 0: not started
    RawInput raw;
};
// The raw input of `pass` (passes asked for in increasing order, from 1).
void ReplayInputOf(const Replay& replay, ReplayCursor& cursor, int pass, RawInput& raw);
