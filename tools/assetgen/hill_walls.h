// Picnic Hill's obstacles: the hedges, picnic baskets and pond that hold ground critters and
// tavin back, the walkable marks the meadow shows around them, and the wall map measured from
// the obstacles as drawn.
#pragma once

#include "png_out.h"

// The picnic blanket under the baskets and the trodden shore round the pond, onto the meadow
// layer: ground anything may walk over.
void DrawHillGroundMarks(cairo_t* cr);

// The layer "hill_walls" (the obstacles alone on a clear picture) and the wall map
// gameDetail/field/hill.matData: a cell is a wall when at least half of its pixels are drawn.
void MakeHillWalls(PictureLog& log);
