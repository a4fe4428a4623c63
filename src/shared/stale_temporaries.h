// Temporaries a save left behind when the program was killed between writing and renaming.
#pragma once

#include <string>

// Removes the temporaries of the game's own saves: those of scoreNote.dat and config.ini in
// `saveFolder`, and those of game-named replays in `replayFolder`. Only plain files named
// exactly as a save's temporary go; links, folders and every other name stay.
void RemoveStaleTemporaries(const std::string& saveFolder, const std::string& replayFolder);
