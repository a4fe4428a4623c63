// Naming, saving and thinning out the replays folder.
#include "shared/replay_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "kit/folders.h"
#include "shared/safe_write.h"
#include "shared/save_folders.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".rpl";
constexpr int kMostCopies = 999;

// Where a game-named file stands among the others: the time in its name, then its copy.
struct ReplayAge {
    std::string stamp;  // "YYYY-MM-DD_HHMM", which sorts as time does
    int copy = 1;
    std::string name;
    bool operator<(const ReplayAge& other) const {
        return std::tie(stamp, copy, name) < std::tie(other.stamp, other.copy, other.name);
    }
};

bool AllDigits(const std::string& text, std::size_t from, std::size_t count) {
    if (from + count > text.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Reads "<stage>_YYYY-MM-DD_HHMM[-N].rpl"; false for any other name.
bool ReadAge(const std::string& name, ReplayAge& age) {
    const std::size_t extension = std::strlen(kExtension);
    if (name.size() <= extension || name.compare(name.size() - extension, extension, kExtension) != 0)
        return false;
    std::string stem = name.substr(0, name.size() - extension);
    age = ReplayAge{};
    age.name = name;
    const std::size_t dash = stem.rfind('-');
    // A copy suffix is digits after the last '-' that follows the minute.
    if (dash != std::string::npos && dash + 1 < stem.size() && dash > 16 && stem[dash - 5] == '_' &&
        AllDigits(stem, dash + 1, stem.size() - dash - 1) && stem.size() - dash - 1 <= 3) {
        age.copy = std::atoi(stem.c_str() + dash + 1);
        if (age.copy < 2) return false;
        stem.resize(dash);
    }
    // "_YYYY-MM-DD_HHMM" is 16 characters, after a stage name of at least one.
    if (stem.size() < 17) return false;
    const std::size_t at = stem.size() - 16;
    const bool shaped = stem[at] == '_' && AllDigits(stem, at + 1, 4) && stem[at + 5] == '-' &&
                        AllDigits(stem, at + 6, 2) && stem[at + 8] == '-' && AllDigits(stem, at + 9, 2) &&
                        stem[at + 11] == '_' && AllDigits(stem, at + 12, 4);
    if (!shaped) return false;
    age.stamp = stem.substr(at + 1);
    return true;
}

// A name nothing stands at yet, not even a dangling link.
bool Free(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

void RemoveOldest(const std::string& folder, const std::string& keep, int kept) {
    std::vector<std::string> names = GameNamedReplays(folder);
    std::size_t left = names.size();
    const std::size_t most = static_cast<std::size_t>(std::max(kept, 1));
    // The game just saved stays even when a clock set back makes it look the oldest.
    for (std::size_t i = 0; i < names.size() && left > most; ++i) {
        if (names[i] == keep) continue;
        std::error_code ignored;
        if (fs::remove(fs::path(folder) / names[i], ignored)) --left;
    }
}

}  // namespace

std::string ReplayFileName(const char* stage, const std::tm& when, int copy) {
    std::string name;
    for (const char* c = stage; c && *c && name.size() < 95; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) || *c == '_' || *c == '-' ? *c : '_';
    if (name.empty()) name = "stage";
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "_%04d-%02d-%02d_%02d%02d", when.tm_year + 1900, when.tm_mon + 1,
                  when.tm_mday, when.tm_hour, when.tm_min);
    name += stamp;
    if (copy > 1) name += "-" + std::to_string(copy);
    return name + kExtension;
}

bool IsGameNamedReplay(const std::string& name) {
    ReplayAge age;
    return ReadAge(name, age);
}

std::vector<std::string> GameNamedReplays(const std::string& folder) {
    std::vector<ReplayAge> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        ReplayAge age;
        std::error_code kind;
        // Only plain files: a link or a folder under such a name is the player's own doing.
        if (it->symlink_status(kind).type() == fs::file_type::regular &&
            ReadAge(it->path().filename().string(), age))
            found.push_back(age);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (const ReplayAge& age : found) names.push_back(age.name);
    return names;
}

std::string SaveReplayFile(const std::string& folder, const char* stage, std::time_t when,
                           const std::string& text, int kept) {
    if (!KitMakeFolders(folder, NewSaveFolderMode())) {
        std::fprintf(stderr, "quorvane: the replay was not saved (%s: %s)\n", folder.c_str(),
                     std::strerror(errno));
        return "";
    }
    std::tm local{};
    localtime_r(&when, &local);
    std::string path;
    for (int copy = 1; copy <= kMostCopies && path.empty(); ++copy) {
        const std::string name = ReplayFileName(stage, local, copy);
        if (Free(folder + "/" + name)) path = folder + "/" + name;
    }
    if (path.empty()) {
        std::fprintf(stderr, "quorvane: the replay was not saved (no free name in %s)\n", folder.c_str());
        return "";
    }
    if (WriteFileSafely(path.c_str(), text.data(), text.size(), NewSaveFileMode()) != 0) return "";
    RemoveOldest(folder, fs::path(path).filename().string(), kept);
    return path;
}
