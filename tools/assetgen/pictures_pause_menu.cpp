// The pause menu's captions: the heading over the two volume rows and the rows' labels. The
// game draws each cell with its top-left corner at a fixed point, so the letters start at
// the cell's left edge: the labels sit in the slider rows left of the knob's travel.
#include "menu_art.h"
#include "pictures.h"

namespace {

constexpr int kCellW = 320, kCellH = 34;

void MusicNote(cairo_t* cr, double x, double y, double size) {
    const double s = size / 24;
    PathFn note = [=](cairo_t* c) {
        EllipsePath(c, x + 5 * s, y + 17 * s, 5 * s, 4 * s);
        EllipsePath(c, x + 17 * s, y + 14 * s, 5 * s, 4 * s);
        cairo_new_sub_path(c);
        cairo_move_to(c, x + 8.5 * s, y + 17 * s);
        cairo_line_to(c, x + 8.5 * s, y + 2 * s);
        cairo_line_to(c, x + 21.5 * s, y - 1 * s);
        cairo_line_to(c, x + 21.5 * s, y + 14 * s);
        cairo_line_to(c, x + 19 * s, y + 14 * s);
        cairo_line_to(c, x + 19 * s, y + 3.5 * s);
        cairo_line_to(c, x + 11 * s, y + 5.5 * s);
        cairo_line_to(c, x + 11 * s, y + 17 * s);
        cairo_close_path(c);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    OutlinedShape(cr, note, tones::butter, 2.2, kPi * 0.6);
    cairo_restore(cr);
}

}  // namespace

void MakePauseMenuPictures(PictureLog& log) {
    GridLayout grid{3, 1, 3, kCellW, kCellH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) {
        LetterStyle style;
        style.outline = 2.5;
        style.shadow = 2;
        if (i == 0) {
            MusicNote(cr, 6, 6, 24);
            style.size = 24;
            style.fill = tones::butter;
            style.sticker = 2;
            Lettering(cr, "Sound volume", 40, kCellH / 2.0, style, Anchor::Left);
            return;
        }
        style.size = 21;
        style.maxWidth = i == 1 ? 64 : 58;
        style.fill =
            i == 1 ? tones::tomato
                   : Tones{palette::herb, palette::herbShade, Mix(palette::herbShade, palette::outline, 0.3)};
        Lettering(cr, i == 1 ? "Music" : "Sounds", 3, kCellH / 2.0, style, Anchor::Left);
    });
    SaveDivided(log, "escMenu_soundConfigCaption", canvas, grid);
}
