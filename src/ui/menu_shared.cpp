// Pieces the title, the stage select, the tutorial and the pause menu share.
#include "ui/menu_shared.h"

#include "kit/kit.h"

void FreeOwnSound(SoundEffectEntry& entry) {
    if (entry.loaded) KitFreeSound(entry.handle, 0);
    entry = SoundEffectEntry{};
}

void DrawPlainAt(const PlainGraphic& picture, int x, int y) {
    if (picture.loaded) KitDrawImage(x, y, picture.handle, 1);
}

void DrawFanLogo(const DividedGraphic& logo, float spread) {
    for (int i = logo.cellCount - 1; i >= 0; --i)
        DrawCellRotated(i, logo, static_cast<float>(TruncateToInt(56.0f + 49.0f * i * spread)), 56.0f, 0.0f,
                        1.0);
}
