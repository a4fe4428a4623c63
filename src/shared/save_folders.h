// Where a run keeps the player's files: config.ini, and scoreNote.dat, replays/ and the F12
// screenshots. A game that plays from a folder of its own (the build folder, an unpacked
// archive) keeps them beside its data, as it always has; an installed game keeps them in the
// player's own folders (the XDG base directories) and never writes into its installation.
#pragma once

#include <string>

struct SaveFolders {
    bool playerFolders = false;  // false: beside the data, in the folder the game plays from
    // In the player's folders, absolute; beside the data, "" (the folder the game plays from).
    // In the player's folders with no home folder to find them in, "" too: nothing is saved.
    std::string config;  // config.ini
    std::string data;    // scoreNote.dat, replays/, screenshots
};
// Chosen at start-up once the data is found; lives for the whole run. Left alone (tests, the
// tools), the files are kept in the working folder.
extern SaveFolders gSaveFolders;

// What the choice rests on, gathered by FactsOfThisRun, apart from the choice so that it can
// be tested with any facts.
struct SavePlaceFacts {
    std::string dataFolder;  // the folder the game plays from, absolute
    bool dataFolderWritable = true;
    std::string configHome;  // $XDG_CONFIG_HOME ("" when unset)
    std::string dataHome;    // $XDG_DATA_HOME
    std::string home;        // $HOME, else the account's home folder ("" when there is none)
};
SavePlaceFacts FactsOfThisRun(const std::string& dataFolder);

// The player's folders when the data is installed (it lies in share/games/quorvane) or its
// folder may not be written; beside the data otherwise. In the player's folders: config.ini in
// $XDG_CONFIG_HOME/quorvane, the rest in $XDG_DATA_HOME/quorvane; an unset, empty or relative
// variable counts as unset and gives ~/.config and ~/.local/share.
SaveFolders ChooseSaveFolders(const SavePlaceFacts& facts);

// The paths of the files in the folders chosen ("" when there is nowhere to keep them).
std::string ConfigFilePath();
std::string ScoreNoteFilePath();
std::string ReplayFolderPath();
// The two folders themselves, to look into ("." beside the data, "" when there are none).
std::string ConfigFolderPath();
std::string DataFolderPath();

// Called before a save is written into one of gSaveFolders' folders: makes it (and the folders
// above it) when missing. False with one line on stderr saying `what` was not saved when it
// cannot be made or there is nowhere to keep it.
bool PrepareSaveFolder(const std::string& folder, const char* what);
// The permissions (less the umask) of a new save and of a new folder for saves: the player's
// alone in the player's folders.
unsigned NewSaveFileMode();
unsigned NewSaveFolderMode();
