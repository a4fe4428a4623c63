// Replays: every finished game is kept as its seed and its input, and a kept one can be played
// back in place of the devices and checked against the result it came to.
//
// A game begins when the main game is entered: its generator is seeded afresh (with the run's
// seed for the run's first game, with one drawn from the generator after that), so the game
// does not depend on how long the menus ran before it. From then on the input each pass ends
// up with is recorded; when the game is left after its result has been saved, or the program
// shuts down once the game has ended, the recording goes to the replays folder. Playing, the
// main game is entered at once with the replay's stage and seed, and each pass's input comes
// from the file.
#pragma once

#include <cstdint>
#include <string>

#include "shared/key_bindings.h"

// Before start-up. `playPath` empty: this run records its games. Otherwise the replay to play;
// false with `error` set when it cannot be read.
bool ReplayStartRun(const std::string& playPath, bool verify, std::uint32_t runSeed, std::string& error);
bool ReplayIsPlaying();
// The stage the played replay starts in, and whether its game had the dust effect on.
const char* ReplayStage();
bool ReplayDust();
// The volumes its player had set when the game began.
void ReplayVolumes(int& soundEffects, int& music);
// The keys its player had chosen.
const KeyBindings& ReplayKeys();

// Entering the main game (before its set-up): seeds the generator, begins the recording.
void ReplayGameBegins();
// At the input step, where the pass's input is final: recorded, or replaced by the replay's.
void ReplayInputStep();
// Leaving the main game: a finished game is saved, or, playing, checked against the replay.
void ReplayGameEnds();
// The program shuts down in the main game: a recorded game that has ended, its result saved,
// is kept as closed in its result screen. Nothing while a replay plays.
void ReplayProgramCloses();
// At shut-down. Returns the run's exit status as far as the replay goes: 1 when a replay being
// verified went differently or was stopped (said on stderr), else 0.
int ReplayEndRun();
