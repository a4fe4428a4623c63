// The command line: window mode, seed, a stage or a story show to start in, the headless harness
// options, and the data check.
#include <cstdlib>
#include <cstring>

#include "app/session.h"

namespace {
// Reads a base-10 whole number and accepts it only if the whole text was consumed and it lies in
// [low, high] inclusive. "12x" fails because end stops at 'x'. A null or empty text fails before
// strtoll is called.
bool ParseNumber(const char* text, long long low, long long high, long long& value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *end == '\0' && value >= low && value <= high;
}

// The text is split at the first colon, so "5:C:\shots\a.png" gives pass 5 and file
// "C:\shots\a.png". "5:" fails because the file part is empty, and "a:b" fails because the pass is
// not a number in 1..1000000000.
bool ParseShot(const char* text, std::pair<int, std::string>& shot) {
    const char* colon = text ? std::strchr(text, ':') : nullptr;
    if (!colon || colon[1] == '\0') return false;
    long long pass = 0;
    if (!ParseNumber(std::string(text, colon).c_str(), 1, 1000000000, pass)) return false;
    shot = {static_cast<int>(pass), colon + 1};
    return true;
}
// A replay brings its own stage, seed and input.
bool CheckReplayOptions(const SessionOptions& options, std::string& error) {
    // These cross-checks run only after every argument has been read, so --verify may come before
    // or after --replay.
    if (options.verify && options.replayPath.empty()) return error = "--verify needs --replay FILE", false;
    // Any one of these conflicts with a replay, because the replay file supplies its own stage,
    // seed and input.
    const bool ownChoices = !options.stage.empty() || !options.story.empty() || options.haveSeed ||
                            !options.inputPath.empty() || options.autoplay;
    if (!options.replayPath.empty() && ownChoices)
        return error = "--replay brings its own stage, seed and input: no --stage, --story, --seed, --input or --autoplay",
               false;
    return true;
}
}  // namespace

const char* CommandLineUsage() {
    return "usage: quorvane [--windowed | --fullscreen] [--seed N] [--stage NAME | --story NAME]\n"
           "                [--autoplay] [--headless] [--frames N] [--input FILE] [--shot PASS:FILE.png]...\n"
           "                [--trace FILE] [--replay FILE [--verify]] [--check-data] [--help]\n";
}

const char* CommandLineHelp() {
    return "  --windowed, --fullscreen  play in a window or full screen this run (config.ini keeps its own)\n"
           "  --seed N                  seed the random generator: the same seed and input replay a game\n"
           "  --stage NAME              start straight in the game with data/gameDetail/stage/NAME.txt\n"
           "  --story NAME              play the story show data/storyShow/NAME.txt instead of the opening\n"
           "  --autoplay                the built-in player plays the games\n"
           "  --headless                no window and no sound device, a clock that never waits\n"
           "  --frames N                end after N passes, as if the window had been closed\n"
           "  --input FILE              scripted input, one event per line\n"
           "  --shot PASS:FILE.png      save what that pass drew (repeatable)\n"
           "  --trace FILE              write one JSON object per pass\n"
           "  --replay FILE             play a replay, in place of a game of this run's own\n"
           "  --verify                  with --replay: check that it ends as recorded (status 1 if not)\n"
           "  --check-data              list the problems of the data tree in this folder, for modders\n"
           "  --help, -h                print this, and where this run keeps the player's files\n";
}

// The loop starts at index 0, so argv must hold only the options; a program name left in it would
// be rejected as an unknown option.
bool ParseCommandLine(int argc, const char* const* argv, SessionOptions& options, std::string& error) {
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options that take a value read the next argument from here and step i past it. A flag
        // that needs a value but comes last sees null and reports an error.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long number = 0;
        if (arg == "--windowed") {
            options.forceWindowed = true;
            // Each of the two modes clears the other, so the last one given wins.
            options.forceFullScreen = false;
        } else if (arg == "--fullscreen") {
            options.forceFullScreen = true;
            options.forceWindowed = false;
        } else if (arg == "--check-data") {
            options.checkData = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--seed") {
            // The range 0..4294967295 is exactly the range of uint32_t, so the cast keeps the
            // value.
            if (!ParseNumber(value, 0, 4294967295LL, number)) return error = "--seed needs a number", false;
            options.haveSeed = true;
            options.seed = static_cast<std::uint32_t>(number);
            ++i;
        } else if (arg == "--frames") {
            // The upper bound of 2000000000 fits in an int, so the cast keeps the value.
            if (!ParseNumber(value, 1, 2000000000, number)) return error = "--frames needs a positive number", false;
            options.frames = static_cast<int>(number);
            ++i;
        } else if (arg == "--input" || arg == "--trace") {
            // Only a missing next argument is an error here, while --replay also refuses an empty
            // one.
            if (!value) return error = arg + " needs a file name", false;
            (arg == "--input" ? options.inputPath : options.tracePath) = value;
            ++i;
        } else if (arg == "--replay") {
            if (!value || !*value) return error = "--replay needs a file name", false;
            options.replayPath = value;
            ++i;
        } else if (arg == "--verify") {
            options.verify = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--stage" || arg == "--story") {
            // Names are kept in 95 characters; a longer one could only name a missing file.
            if (!value || !*value || std::strlen(value) > 95)
                return error = arg + " needs a name of at most 95 characters", false;
            (arg == "--stage" ? options.stage : options.story) = value;
            (arg == "--stage" ? options.story : options.stage).clear();  // the last one given wins
            ++i;
        } else if (arg == "--shot") {
            std::pair<int, std::string> shot;
            if (!ParseShot(value, shot)) return error = "--shot needs PASS:FILE.png", false;
            // Each --shot adds one entry, kept in the order given.
            options.shots.push_back(shot);
            ++i;
        } else {
            // This also catches a stray value, such as a second word after --frames N.
            error = "unknown option " + arg;
            return false;
        }
    }
    // A parse that failed earlier returns before reaching this point, so these checks see only
    // fully read options.
    return CheckReplayOptions(options, error);
}
