// The routines a unit file chooses by number: how a unit moves by itself each frame.
#pragma once

#include "actors/units.h"

// The AI routine numbered `code`, or none (the unit then moves only by pushes).
UnitRoutine ChooseUnitRoutine(int code);
// Drops a unit that has come onto the screen and left it again.
void RemoveWhenOffScreen(Unit& unit);
