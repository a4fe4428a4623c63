// Choosing where the player's files go, and the paths and permissions that follow.
#include "shared/save_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "kit/folders.h"
#include "shared/config.h"
#include "shared/replay_folder.h"
#include "shared/score_note.h"

// Decides where config, the score note and replays are written. FactsOfThisRun gathers whether the
// data folder is writable, the XDG variables and the home folder. ChooseSaveFolders keeps files in
// the working folder when the data folder is writable and is not an installed
// share/games/quorvane; otherwise it picks quorvane folders below the XDG config and data bases.
// The path, preparation and mode functions all read gSaveFolders, so it must hold the chosen
// folders before they are called.
SaveFolders gSaveFolders;

namespace {

namespace fs = std::filesystem;

// Where an installed game's data lies below its prefix.
constexpr const char* kInstalledDataParts[] = {"share", "games", "quorvane"};
constexpr const char* kFolderName = "quorvane";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string AccountHome() {
    // A buffer too small for the account's entry makes getpwuid_r fail, and the home then comes
    // out empty.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return "";
    return found->pw_dir;
}

bool InstalledData(const std::string& folder) {
    fs::path path = fs::path(folder).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();  // a trailing slash
    // Matches the parts from last to first: "/usr/share/games/quorvane/" loses its trailing slash
    // and matches quorvane, games, share; "/opt/quorvane" fails at "opt".
    for (int i = static_cast<int>(std::size(kInstalledDataParts)) - 1; i >= 0; --i) {
        if (path.filename() != kInstalledDataParts[i]) return false;
        path = path.parent_path();
    }
    return true;
}

// The base folder the variable names, else `fallback` below the home folder ("" without one).
std::string BaseFolder(const std::string& variable, const std::string& home, const char* fallback) {
    // Only an absolute variable counts: with XDG_CONFIG_HOME unset and HOME "/home/p", Below gives
    // "/home/p/.config/quorvane".
    if (!variable.empty() && variable[0] == '/') return variable;
    if (home.empty() || home[0] != '/') return "";
    return home + fallback;
}

std::string Below(const std::string& base) {
    return base.empty() ? "" : (fs::path(base) / kFolderName).lexically_normal().string();
}

std::string PathIn(const std::string& folder, const char* name) {
    // Without player folders an empty folder means the working folder, so the bare name is used;
    // with them it means no home, and "" stands for no path.
    if (folder.empty()) return gSaveFolders.playerFolders ? "" : name;
    return folder + "/" + name;
}

std::string Itself(const std::string& folder) {
    if (folder.empty()) return gSaveFolders.playerFolders ? "" : ".";
    return folder;
}

}  // namespace

SavePlaceFacts FactsOfThisRun(const std::string& dataFolder) {
    SavePlaceFacts facts;
    facts.dataFolder = dataFolder;
    facts.dataFolderWritable = access(dataFolder.c_str(), W_OK) == 0;
    facts.configHome = Environment("XDG_CONFIG_HOME");
    facts.dataHome = Environment("XDG_DATA_HOME");
    facts.home = Environment("HOME");
    if (facts.home.empty()) facts.home = AccountHome();
    return facts;
}

SaveFolders ChooseSaveFolders(const SavePlaceFacts& facts) {
    SaveFolders folders;
    // Writable, uninstalled data keeps its files beside the game, so the folders are returned as
    // constructed.
    if (facts.dataFolderWritable && !InstalledData(facts.dataFolder)) return folders;
    folders.playerFolders = true;
    folders.config = Below(BaseFolder(facts.configHome, facts.home, "/.config"));
    folders.data = Below(BaseFolder(facts.dataHome, facts.home, "/.local/share"));
    return folders;
}

std::string ConfigFilePath() {
    return PathIn(gSaveFolders.config, kConfigFile);
}

std::string ScoreNoteFilePath() {
    return PathIn(gSaveFolders.data, kScoreNoteFile);
}

std::string ReplayFolderPath() {
    return PathIn(gSaveFolders.data, kReplayFolder);
}

std::string ConfigFolderPath() {
    return Itself(gSaveFolders.config);
}

std::string DataFolderPath() {
    return Itself(gSaveFolders.data);
}

bool PrepareSaveFolder(const std::string& folder, const char* what) {
    // The working folder already exists, so there is nothing to make.
    if (!gSaveFolders.playerFolders && folder.empty()) return true;
    if (folder.empty()) {
        std::fprintf(
            stderr, "quorvane: %s was not saved (HOME is not set: there is no folder to keep it in)\n", what);
        return false;
    }
    if (KitMakeFolders(folder, NewSaveFolderMode())) return true;
    std::fprintf(stderr, "quorvane: %s was not saved (%s: %s)\n", what, folder.c_str(), std::strerror(errno));
    return false;
}

unsigned NewSaveFileMode() {
    // Player folders get private files and folders; the wider modes beside the data are left to
    // the umask.
    return gSaveFolders.playerFolders ? 0600 : 0666;
}

unsigned NewSaveFolderMode() {
    return gSaveFolders.playerFolders ? 0700 : 0777;
}
