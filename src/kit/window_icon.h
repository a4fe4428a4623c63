// The window's icon: the game's own picture when the data has one, else a spoon drawn here.
#pragma once

struct SDL_Window;

// resourceId 1001 is the game's icon (its picture at most 512 pixels a side); other
// numbers leave the system's default.
void ApplyWindowIcon(SDL_Window* window, int resourceId);
