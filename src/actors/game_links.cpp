// The record of the actors' links up into the game.
#include "actors/game_links.h"

GameLinks gGameLinks;
