// The gamepad through SDL's game controller layer: the first pad found plays, and when it is
// unplugged the next one still connected takes over.
#pragma once

union SDL_Event;

// Opens the game controller layer (a machine without one plays on with mouse and keyboard).
void StartPads();
void EndPads();
// Feeds the kit's pad state from one of SDL's events; other events are left alone.
void HandlePadEvent(const SDL_Event& event);
// Reads the playing pad as it stands, for when its events could not reach the window.
void ReadPadNow();
