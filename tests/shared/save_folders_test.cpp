// Where the player's files go: beside a game's own writable data, or in the player's folders
// for an installed game or data that may not be written; private there, and made on first save.
#include "shared/save_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "shared/config.h"
#include "shared/replay_folder.h"
#include "shared/score_note.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Unlike lstat, stat follows links, so a linked path reports its target's mode; -1 means nothing
// is there.
int ModeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// Sets the run's save folders for one test and puts them back as the other tests expect.
struct UsingSaveFolders {
    explicit UsingSaveFolders(const SaveFolders& folders) { gSaveFolders = folders; }
    ~UsingSaveFolders() { gSaveFolders = SaveFolders{}; }
};

// Sets (or unsets, for nullptr) an environment variable for one test.
struct UsingVariable {
    std::string name;
    // Holds the earlier value only when had is true, so an unset variable is unset again rather
    // than set to an empty string.
    std::string old;
    bool had;
    UsingVariable(const char* variable, const char* value) : name(variable) {
        const char* was = std::getenv(variable);
        had = was != nullptr;
        if (had) old = was;
        // A null value unsets the variable instead of setting it to an empty string.
        value ? setenv(variable, value, 1) : unsetenv(variable);
    }
    ~UsingVariable() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

}  // namespace

// Each case gives the data folder, whether it is writable, the config base, the data base and
// home, in that order. A folder ending in share/games and then the game's folder name, with or
// without a trailing slash, moves saves to the player's folders. So does a folder that may not be
// written. Config goes under the config base or home/.config, and data under the data base or
// home/.local/share, each with the game's folder name added. A relative base counts as unset, and
// a trailing slash on a base is not doubled. With neither base nor home the path stays empty.
TEST(SaveFolders, InstalledOrUnwritableDataSavesInThePlayersFolders) {
    struct Case {
        const char* what;
        SavePlaceFacts facts;
        bool playerFolders;
        const char *config, *data;
    } cases[] = {
        {"a folder of its own", {"/home/ada/quorvane", true, "", "", "/home/ada"}, false, "", ""},
        {"an unpacked archive named like the install's folder",
         {"/home/ada/games/quorvane", true, "", "", "/home/ada"},
         false,
         "",
         ""},
        {"installed",
         {"/usr/share/games/quorvane", true, "", "", "/home/ada"},
         true,
         "/home/ada/.config/quorvane",
         "/home/ada/.local/share/quorvane"},
        {"installed in a moved prefix, named with a slash",
         {"/opt/q/share/games/quorvane/", true, "", "", "/home/ada"},
         true,
         "/home/ada/.config/quorvane",
         "/home/ada/.local/share/quorvane"},
        {"a folder that may not be written",
         {"/srv/quorvane", false, "", "", "/home/ada"},
         true,
         "/home/ada/.config/quorvane",
         "/home/ada/.local/share/quorvane"},
        {"the player's own base folders",
         {"/usr/share/games/quorvane", true, "/cfg", "/var/ada/", "/home/ada"},
         true,
         "/cfg/quorvane",
         "/var/ada/quorvane"},
        {"relative base folders are not used",
         {"/usr/share/games/quorvane", true, "cfg", "data", "/home/ada"},
         true,
         "/home/ada/.config/quorvane",
         "/home/ada/.local/share/quorvane"},
        {"no home folder", {"/usr/share/games/quorvane", true, "", "", ""}, true, "", ""},
        {"no home folder, one base folder set",
         {"/usr/share/games/quorvane", true, "", "/d", ""},
         true,
         "",
         "/d/quorvane"},
        {"a share/games folder of another name",
         {"/usr/share/games/quorvane-demo", true, "", "", "/home/ada"},
         false,
         "",
         ""},
    };
    for (const Case& c : cases) {
        const SaveFolders folders = ChooseSaveFolders(c.facts);
        EXPECT_EQ(folders.playerFolders, c.playerFolders) << c.what;
        EXPECT_EQ(folders.config, c.config) << c.what;
        EXPECT_EQ(folders.data, c.data) << c.what;
    }
}

// XDG_CONFIG_HOME is set, XDG_DATA_HOME unset and HOME set. An unset variable gives an empty base
// rather than a default; ChooseSaveFolders fills that in from home.
TEST(SaveFolders, FactsComeFromTheEnvironmentAndTheFolder) {
    ScratchDir dir;
    UsingVariable config("XDG_CONFIG_HOME", "/c");
    UsingVariable data("XDG_DATA_HOME", nullptr);
    UsingVariable home("HOME", "/home/ada");
    SavePlaceFacts facts = FactsOfThisRun(dir.path());
    EXPECT_EQ(facts.dataFolder, dir.path());
    EXPECT_TRUE(facts.dataFolderWritable);
    EXPECT_EQ(facts.configHome, "/c");
    EXPECT_EQ(facts.dataHome, "");
    EXPECT_EQ(facts.home, "/home/ada");
    {
        UsingVariable noHome("HOME", nullptr);
        EXPECT_FALSE(FactsOfThisRun(dir.path()).home.empty()) << "the account's home folder stands in";
    }
    // A copy a player may not write, such as one unpacked by root into a shared folder.
    fs::create_directory("locked");
    // The folder is 0555 and its parent 0755, so the player can reach it but not write it. The
    // check runs as the player, since the test's own rights might write it regardless.
    chmod("locked", 0555);
    const std::string locked = dir.path() + "/locked";
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(AsPlayer([&] { return FactsOfThisRun(locked).dataFolderWritable ? 1 : 0; }), 0);
}

// The player folders are set under a home/ that does not exist yet, and loading makes nothing. The
// first saves make each missing level with mode 0700 and each file with 0600, and the replay goes
// to a replays folder under the data folder. A saved config then reads back.
TEST(SaveFolders, PlayersFoldersAreMadeOnFirstSaveAndKeptPrivate) {
    ScratchDir dir;
    const std::string base = dir.path() + "/home";
    // Fields in order: player folders, config folder, data folder.
    UsingSaveFolders folders({true, base + "/.config/quorvane", base + "/.local/share/quorvane"});
    GameConfig config;
    LoadConfig(config);
    LoadScoreNote();
    EXPECT_FALSE(fs::exists(base)) << "reading makes nothing";

    config.musicVolume = 12;
    ASSERT_EQ(SaveConfig(config), 0);
    ASSERT_EQ(SaveScoreNote(), 0);
    const std::string replay =
        SaveReplayFile(ReplayFolderPath(), "stage1_normal", std::time(nullptr), "text");
    ASSERT_FALSE(replay.empty());
    // Every level made on the way, not only the last one, must be 0700.
    for (const char* folder :
         {"/home", "/home/.config", "/home/.config/quorvane", "/home/.local", "/home/.local/share",
          "/home/.local/share/quorvane", "/home/.local/share/quorvane/replays"})
        EXPECT_EQ(ModeOf(dir.path() + folder), 0700) << folder;
    for (const std::string& file :
         {base + "/.config/quorvane/config.ini", base + "/.local/share/quorvane/scoreNote.dat", replay})
        EXPECT_EQ(ModeOf(file), 0600) << file;
    EXPECT_EQ(fs::path(replay).parent_path(), fs::path(base + "/.local/share/quorvane/replays"));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "only home/";

    GameConfig again;
    LoadConfig(again);
    EXPECT_EQ(again.musicVolume, 12);
    // Folders the player made keep the permissions they were given.
    chmod((base + "/.config/quorvane").c_str(), 0750);
    ASSERT_EQ(SaveConfig(config), 0);
    EXPECT_EQ(ModeOf(base + "/.config/quorvane"), 0750);
}

// With the default SaveFolders, files go into the current folder with the umask's mode, 0644 under
// 022 rather than the player folders' 0600. Replays go to the relative replays folder.
TEST(SaveFolders, BesideTheDataFilesAreSavedAsTheyAlwaysWere) {
    ScratchDir dir;
    const mode_t mask = umask(022);
    GameConfig config;
    ASSERT_EQ(SaveConfig(config), 0);
    ASSERT_EQ(SaveScoreNote(), 0);
    umask(mask);
    EXPECT_EQ(ModeOf("config.ini"), 0644);
    EXPECT_EQ(ModeOf("scoreNote.dat"), 0644);
    EXPECT_EQ(ReplayFolderPath(), "replays");
}

TEST(SaveFolders, WithNowhereToKeepThemNothingIsWritten) {
    ScratchDir dir;
    // The player folders have empty paths, so both saves return -1 and the current folder stays
    // empty.
    UsingSaveFolders folders({true, "", ""});
    GameConfig config;
    EXPECT_EQ(SaveConfig(config), -1);
    EXPECT_EQ(SaveScoreNote(), -1);
    // An iterator over the folder that equals the end iterator means the folder has no entries.
    EXPECT_EQ(fs::directory_iterator("."), fs::directory_iterator());
    // A file in the way of a folder.
    UsingSaveFolders blocked({true, "file/quorvane", "file/quorvane"});
    WriteFile("file", "mine");
    EXPECT_EQ(SaveConfig(config), -1);
    EXPECT_EQ(ReadFile("file"), "mine");
}
