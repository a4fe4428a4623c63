// The pause menu: opened over a scene when Escape is released, with its own nested loop.
#pragma once

// Opens the menu, runs its loop until it closes, then closes it.
void RunPauseMenu();
