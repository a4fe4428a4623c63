// The command line's outside controls over a run: scripted input, saved frames, the per-pass
// trace and the pass limit. Without them a run is an ordinary game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SessionOptions {
    bool headless = false;
    bool forceWindowed = false;
    bool forceFullScreen = false;
    bool haveSeed = false;
    std::uint32_t seed = 0;
    int frames = 0;  // 0: until the window is closed
    std::string inputPath;
    std::string tracePath;
    std::vector<std::pair<int, std::string>> shots;  // pass, PNG path
    std::string stage;  // start straight in the main game with this stage (empty: the opening show)
    std::string story;  // start straight in this story show instead of the opening one
    bool checkData = false;  // check the data tree and list its problems instead of playing
    bool autoplay = false;  // the built-in player gives the input while a game is being played
    std::string replayPath;  // play this replay (empty: record the run's games)
    bool verify = false;     // check the replay's result and say so in the exit status
    bool help = false;       // print the command line and where the player's files go, and end
};

// Parses the arguments after the program name. False with `error` set on a bad command line.
bool ParseCommandLine(int argc, const char* const* argv, SessionOptions& options, std::string& error);
const char* CommandLineUsage();
// What each option does, one line each (the README says it in full).
const char* CommandLineHelp();

// Reads the input script and opens the trace. False with `error` set when either fails.
bool SessionStart(const SessionOptions& options, std::string& error);
void SessionEnd();

// At the input step of `pass`: applies the script's events for it.
void SessionApplyInput(int pass);
// Before the next present: writes the pass's trace line, saves its shots, ends the run after
// the last pass.
void SessionClosePass(int pass);
