// Start-up and shut-down of the whole program.
#pragma once

#include "app/session.h"

// Runs the game with these options: start-up, the frame loop, shut-down. Returns the exit
// status (0, or -1 when start-up failed).
int RunGame(const SessionOptions& options);

int StartUp(const SessionOptions& options);
void ShutDown();
