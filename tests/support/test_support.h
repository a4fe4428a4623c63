// Shared test helpers: scratch working folders, small files, and running the game binary.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A fresh folder under /tmp that becomes the working directory until the object dies.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    // Links build/game/data into this folder, as the game expects to find it.
    void LinkGameData() const;

private:
    std::string path_;
    std::string previous_;
};

// An ordinary user's id (nobody): root may write any file, a player may not.
constexpr unsigned kPlayer = 65534;
// Runs `body` in a child process as that user when the tests run as root (as themselves
// otherwise); its exit status (-1 when it did not exit).
int AsPlayer(const std::function<int()>& body);

// Writes `bytes` to `path` (parent folders made as needed).
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);

// Runs build/game/quorvane with `args` in the current directory; returns its exit status
// (or -1000 when it did not exit normally). stderr is kept in `errors` when given; `prefix`
// goes before the binary (an `env ...` to change its environment).
int RunGameBinary(const std::string& args, std::string* errors = nullptr, const std::string& prefix = "");

// A value of a flat JSON field such as "scene" or "left" in one trace line ("" when absent).
std::string JsonField(const std::string& line, const std::string& key);
// The same field as a whole number (0 when absent).
int JsonInt(const std::string& line, const std::string& key);
// The first pass (from 1, looking from pass `from` on) whose trace line has `key` at `value`;
// 0 when none has.
int FirstPass(const std::vector<std::string>& trace, const std::string& key, int value, int from = 1);

// The shipped game in the current folder, its stage folder holding only the test's
// stage1_normal: on the hill, the heroes armed (tavin a ladle, viruz a whisk), `ants` marching
// ants put down at frame 10, cleared once none is left. Called again, it rewrites the stage.
// Without the story shows the program opens on the title, so the menus come at a fixed pass.
enum class StoryShows { Shipped, LeftOut };
void WriteGameWithWave(int ants, StoryShows shows = StoryShows::Shipped);

// One stage's record as scoreNote.dat in the current directory holds it (found false when the
// stage has none).
struct SavedRecord {
    bool found = false;
    std::uint32_t bestScore = 0, bestDefeats = 0;
    int cleared = 0;
};
SavedRecord ReadSavedRecord(const std::string& stage);
