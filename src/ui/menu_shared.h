// Small pieces the menu scenes share: their own sound entries, plain pictures at a corner,
// and the logo whose letters fan out.
#pragma once

#include "media/graphics.h"
#include "media/sound_catalogue.h"

// Frees a sound a scene loaded into an entry of its own, and empties the entry.
void FreeOwnSound(SoundEffectEntry& entry);
// Top-left corner at (x, y), the picture's alpha honoured; nothing when not loaded.
void DrawPlainAt(const PlainGraphic& picture, int x, int y);
// The letters of `logo` from the last to the first, centred at x = 56 + 49 x i x spread, y = 56.
void DrawFanLogo(const DividedGraphic& logo, float spread);
