// Playing one game: a scratch folder that links the game's data (each game keeps its own
// config.ini and scoreNote.dat), the game started there headless with its trace on a pipe,
// and the trace read line by line until the game ends or the frame limit is reached.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "playtest.h"

namespace fs = std::filesystem;

namespace {

// The trace arrives on this descriptor of the game.
constexpr int kTraceDescriptor = 3;

struct Scratch {
    fs::path path;
    ~Scratch() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

bool MakeScratch(const PlayOptions& options, Scratch& scratch, std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "quorvane-playtest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return error = "cannot make a scratch folder", false;
    scratch.path = pattern;
    std::error_code failed;
    fs::create_directory_symlink(fs::absolute(fs::path(options.gameDir) / "data"), scratch.path / "data",
                                 failed);
    if (failed) return error = "cannot link the game's data: " + failed.message(), false;
    return true;
}

std::vector<std::string> GameArguments(const PlayOptions& options, const GameRun& run) {
    std::vector<std::string> args = {(fs::absolute(fs::path(options.gameDir) / "quorvane")).string(),
                                     "--headless",
                                     "--stage",
                                     run.stage,
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--frames",
                                     std::to_string(options.frames),
                                     "--trace",
                                     "/dev/fd/" + std::to_string(kTraceDescriptor)};
    if (!options.idle) args.push_back("--autoplay");
    return args;
}

// Starts the game in `folder` with its trace written into the pipe's far end; its own output
// goes nowhere. Only calls that are safe between fork and exec run in the child.
pid_t StartGame(const std::vector<std::string>& args, const fs::path& folder, int traceEnd) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string where = folder.string();
    const pid_t child = fork();
    if (child != 0) return child;
    const int nowhere = open("/dev/null", O_RDWR);
    // dup2 onto itself would keep the close-on-exec flag the pipe was made with.
    const bool traced = traceEnd == kTraceDescriptor ? fcntl(traceEnd, F_SETFD, 0) == 0
                                                     : dup2(traceEnd, kTraceDescriptor) >= 0;
    if (chdir(where.c_str()) != 0 || nowhere < 0 || !traced || dup2(nowhere, 1) < 0 || dup2(nowhere, 2) < 0)
        _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
}

void ReadTrace(int readEnd, GameRun& run, bool& ended) {
    std::FILE* in = fdopen(readEnd, "r");
    if (in == nullptr) {
        close(readEnd);
        return;
    }
    char* line = nullptr;
    std::size_t capacity = 0;
    GameSnapshot snapshot;
    while (!ended && getline(&line, &capacity, in) > 0)
        if (ReadSnapshot(line, snapshot)) ended = FoldSnapshot(snapshot, run);
    std::free(line);
    std::fclose(in);
}

}  // namespace

void PlayGame(const PlayOptions& options, GameRun& run) {
    Scratch scratch;
    if (!MakeScratch(options, scratch, run.failure)) {
        run.end = RunEnd::Failed;
        return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        run.end = RunEnd::Failed;
        run.failure = "cannot make a pipe";
        return;
    }
    const pid_t child = StartGame(GameArguments(options, run), scratch.path, ends[1]);
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        run.end = RunEnd::Failed;
        run.failure = "cannot start the game";
        return;
    }
    bool ended = false;
    ReadTrace(ends[0], run, ended);
    // Once the game has ended the rest (the result screen, the menus) is of no interest.
    if (ended) kill(child, SIGTERM);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ended && !clean) {
        run.end = RunEnd::Failed;
        run.failure = WIFSIGNALED(status)
                          ? "the game died of signal " + std::to_string(WTERMSIG(status))
                          : "the game exited with status " + std::to_string(WEXITSTATUS(status));
    }
}
