// The window icon: the game's icon (game_icon.h), at the size the window shows it from.
#include "game_icon.h"
#include "pictures.h"

void MakeIconPicture(PictureLog& log) {
    constexpr int kSize = 128;
    Canvas canvas = MakeCanvas(kSize, kSize);
    DrawGameIcon(canvas.cr, kSize);
    SavePlain(log, "gameIcon", canvas);
}
