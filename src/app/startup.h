// Start-up and shut-down of the whole program.
#pragma once

#include "app/session.h"

// Runs the game with these options: start-up, the frame loop, shut-down. The data is looked for
// in the working folder, then beside the program (which then becomes the working folder).
// Returns the exit status (0, or -1 when no data was found or start-up failed).
int RunGame(const SessionOptions& options);

int StartUp(const SessionOptions& options);
void ShutDown();
