// The pause menu: its widgets and sliders come with the menus; until then Escape does nothing.
#include "ui/pause_menu.h"

void RunPauseMenu() {}
