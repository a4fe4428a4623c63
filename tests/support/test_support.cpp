// Shared test helpers.
#include "support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// mkdtemp fills in the X's with a unique name and creates the folder. If it fails, the object
// falls back to /tmp itself. The old working directory is remembered so the destructor can return
// to it.
ScratchDir::ScratchDir() {
    char pattern[] = "/tmp/quorvane-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made ? made : "/tmp";
    previous_ = fs::current_path().string();
    fs::current_path(path_);
}

// Leaves the folder before removing it, and swallows errors so the destructor never throws. /tmp
// is never removed, so the fallback leaves it standing.
ScratchDir::~ScratchDir() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    if (path_ != "/tmp") fs::remove_all(path_, ignored);
}

// The link is named data inside the scratch folder and points at the built game's data; if it
// already exists or cannot be made, the error is ignored.
void ScratchDir::LinkGameData() const {
    std::error_code ignored;
    fs::create_directory_symlink(fs::path(QUORVANE_GAME_DIR) / "data", fs::path(path_) / "data", ignored);
}

// The child drops to kPlayer only when its effective user is root. It sets the group before the
// user, since once the user is dropped the group can no longer be changed. It exits 99 when either
// step fails. The parent returns -1 when fork or waitpid fails or the child ends on a signal.
int AsPlayer(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kPlayer) != 0 || setuid(kPlayer) != 0)) _exit(99);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Parent folders are made first, since ofstream does not create them; an existing file is
// truncated.
void WriteFile(const std::string& path, const std::string& bytes) {
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on '\n' only, so a CRLF file keeps a trailing '\r' on each line.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The command goes through the shell, with args and prefix pasted in unquoted. stderr is
// redirected to run-errors.txt in the current folder and read back even when the run failed. -1000
// covers both a failed system call and a run that did not exit normally.
int RunGameBinary(const std::string& args, std::string* errors, const std::string& prefix) {
    const std::string errorFile = "run-errors.txt";
    const std::string command = prefix + " " + std::string(QUORVANE_GAME_DIR) + "/quorvane " + args + " 2>" + errorFile;
    const int status = std::system(command.c_str());
    if (errors) *errors = ReadFile(errorFile);
    if (status == -1 || !WIFEXITED(status)) return -1000;
    return WEXITSTATUS(status);
}

// Takes the raw text after the first "key": up to the next comma or closing brace: in
// {"left":12,"x":1} the key left gives 12. A value holding a comma is cut there, and with neither
// mark after it the value runs to the end of the line.
std::string JsonField(const std::string& line, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    const auto at = line.find(quoted);
    if (at == std::string::npos) return "";
    const auto start = at + quoted.size();
    const auto end = line.find_first_of(",}", start);
    return line.substr(start, end - start);
}

// atoi gives 0 for empty or non-numeric text, so an absent key and a 0 look alike here; FirstPass
// checks for emptiness first for that reason.
int JsonInt(const std::string& line, const std::string& key) {
    return std::atoi(JsonField(line, key).c_str());
}

// Passes count from 1 but the vector from 0: from 3 starts at index 2, and a match at index 4
// returns 5. Any from of 1 or less starts at the first line.
int FirstPass(const std::vector<std::string>& trace, const std::string& key, int value, int from) {
    for (std::size_t i = from > 1 ? static_cast<std::size_t>(from - 1) : 0; i < trace.size(); ++i)
        if (!JsonField(trace[i], key).empty() && JsonInt(trace[i], key) == value) return static_cast<int>(i) + 1;
    return 0;
}

// Every shipped data entry is linked into ./data except gameDetail (and storyShow when left out),
// keeping entries already there. gameDetail is then rebuilt the same way without stage, which gets
// only the written stage file.
void WriteGameWithWave(int ants, StoryShows shows) {
    fs::create_directories("data/gameDetail/stage");
    const fs::path shipped = fs::path(QUORVANE_GAME_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const fs::path name = entry.path().filename();
        const bool leftOut = name == "gameDetail" || (shows == StoryShows::LeftOut && name == "storyShow");
        if (!leftOut && !fs::exists(fs::path("data") / name)) fs::create_symlink(entry.path(), fs::path("data") / name);
    }
    for (const auto& entry : fs::directory_iterator(shipped / "gameDetail")) {
        const fs::path link = fs::path("data/gameDetail") / entry.path().filename();
        if (entry.path().filename() != "stage" && !fs::exists(link)) fs::create_symlink(entry.path(), link);
    }
    // The generator's ant count is the last number before its unit list.
    std::vector<std::string> lines = {"#USE_FIELD",
                                      "hill",
                                      "#UNIT_LIST_DATA_START",
                                      "ant_march",
                                      "#UNIT_LIST_DATA_END",
                                      "#NEW_UNIT_GENERATOR_POSITON",
                                      "wave",
                                      "512",
                                      "420",
                                      "200",
                                      "40",
                                      "0",
                                      "1000",
                                      "100000",
                                      std::to_string(ants),
                                      "#THIS_GENERATOR_UNIT_LIST_START",
                                      "ant_march",
                                      "#THIS_GENERATOR_UNIT_LIST_END"};
    // Each script entry is six lines: the marker, time, command number, two arguments and a
    // closing "-".
    auto script = [&lines](int time, int command, const std::string& a, const std::string& b) {
        for (const std::string& line : {std::string("#NEW_STAGESCRIPT"), std::to_string(time),
                                        std::to_string(command), a, b, std::string("-")})
            lines.push_back(line);
    };
    script(0, 110, "tavin", "ladle");
    script(0, 110, "viruz", "whisk");
    script(10, 9, "wave", "ant_march");
    script(20, 500, "1", "-");
    std::string text;
    // Every line ends in CRLF, the last one too.
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile("data/gameDetail/stage/stage1_normal.txt", text);
}

// A record is 116 bytes: the name from byte 4, the best score at 104, the best defeat count at
// 108 and the cleared flag at 112.
SavedRecord ReadSavedRecord(const std::string& stage) {
    const std::string note = ReadFile("scoreNote.dat");
    SavedRecord record;
    // Only whole 116-byte records are read, so a short tail is skipped, and the first record with
    // a matching name wins. strcmp compares from byte 4 up to the first zero byte. The counts are
    // copied as four raw bytes in host byte order.
    for (std::size_t at = 0; at + 116 <= note.size(); at += 116) {
        if (std::strcmp(note.c_str() + at + 4, stage.c_str()) != 0) continue;
        record.found = true;
        std::memcpy(&record.bestScore, note.data() + at + 104, 4);
        std::memcpy(&record.bestDefeats, note.data() + at + 108, 4);
        record.cleared = note[at + 112];
        return record;
    }
    return record;
}
