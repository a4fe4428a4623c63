// Start-up and shut-down of the whole program.
#pragma once

#include "app/session.h"

// Runs the game with these options: start-up, the frame loop, shut-down. The data is looked for
// in the working folder, then beside the program, then where an installed copy keeps it (the
// folder found becomes the working folder); the player's files go where that folder calls for
// (shared/save_folders.h). Returns the exit status (0, or -1 when no data was found or start-up
// failed). With --help, prints the command line and where the files would go instead.
int RunGame(const SessionOptions& options);

int StartUp(const SessionOptions& options);
void ShutDown();
