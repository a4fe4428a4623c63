// Temporaries a save left behind when the program was killed between writing and renaming.
#pragma once

#include <string>

// Removes the temporaries of the game's own saves where each is kept: config.ini's in
// `configFolder`, scoreNote.dat's in `noteFolder` and those of game-named replays in
// `replayFolder` (shared/save_folders.h says where). Only plain files named exactly as a save's
// temporary go; links, folders and every other name stay. An empty folder name sweeps nothing.
void RemoveStaleTemporaries(const std::string& configFolder, const std::string& noteFolder,
                            const std::string& replayFolder);
