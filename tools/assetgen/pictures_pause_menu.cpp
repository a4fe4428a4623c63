// The pause menu's pictures: the framed panel everything sits on, with its "Paused" ribbon,
// and the captions: the heading over the two volume rows and the rows' labels. The game draws
// each caption cell with its top-left corner at a fixed point: the heading is centred in its
// cell, which is centred on the panel; the labels start at the cell's left edge, in the
// slider rows left of the knob's travel.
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

// The panel: the game centres it on the screen (512, 384). Its body runs from x 232 to 792
// and y 123 to 663 on the screen; the ribbon with the heading straddles the top edge; the
// buttons stack from y 206, the volume rows fill y 430 to 616.
constexpr int kPanelW = 600, kPanelH = 590;
constexpr double kBodyX = 20, kBodyY = 34, kBodyW = 560, kBodyH = 540;

void MakePanel(PictureLog& log) {
    Canvas canvas = MakeCanvas(kPanelW, kPanelH);
    cairo_t* cr = canvas.cr;
    PathFn body = [](cairo_t* c) { RoundedRectPath(c, kBodyX, kBodyY, kBodyW, kBodyH, 28); };
    DropShadow(cr, body, 0, 10, 8, WithAlpha(palette::outline, 0.45));
    Panel(cr, kBodyX, kBodyY, kBodyW, kBodyH, 28, tones::paper, 4);
    // Stitching inside the edge, as on the stage select's panel.
    cairo_new_path(cr);
    RoundedRectPath(cr, kBodyX + 13, kBodyY + 13, kBodyW - 26, kBodyH - 26, 18);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    StrokeOutline(cr, 2, WithAlpha(palette::tomatoLight, 0.7));
    cairo_set_dash(cr, nullptr, 0, 0);
    // A soft rule between the ways out and the volumes (screen y 420).
    const double ruleY = 420 - 384 + kPanelH / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, kPanelW / 2.0 - 200, ruleY);
    cairo_line_to(cr, kPanelW / 2.0 + 200, ruleY);
    const double dots[] = {2, 7};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeOutline(cr, 2.5, WithAlpha(palette::creamDeep, 0.9));
    cairo_set_dash(cr, nullptr, 0, 0);
    // The heading on a ribbon over the top edge, a pot lid for a badge either side.
    DrawRibbon(cr, kPanelW / 2.0, kBodyY, 300, 58, tones::tomato, 3, true);
    LetterStyle heading;
    heading.size = 40;
    heading.fill = tones::butter;
    heading.outline = 3.5;
    heading.shadow = 3;
    heading.maxWidth = 220;
    Lettering(cr, "Paused", kPanelW / 2.0, kBodyY - 1, heading);
    Sparkle(cr, kPanelW / 2.0 + 128, kBodyY - 18, 12, palette::glowWarm, 1);
    Sparkle(cr, kPanelW / 2.0 - 132, kBodyY + 16, 9, palette::glowWarm, 1);
    SavePlain(log, "escMenu_panel", canvas);
}

}  // namespace

void MakePauseMenuPictures(PictureLog& log) {
    MakePanel(log);
    GridLayout grid{3, 1, 3, kCellW, kCellH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) {
        LetterStyle style;
        style.outline = 2.5;
        style.shadow = 2;
        if (i == 0) {
            style.size = 24;
            style.fill = tones::butter;
            style.sticker = 2;
            const double noteW = 28, textW = LetteringWidth(cr, "Sound volume", style);
            const double left = (kCellW - noteW - 6 - textW) / 2;
            MusicNote(cr, left, 6, 24);
            Lettering(cr, "Sound volume", left + noteW + 6, kCellH / 2.0, style, Anchor::Left);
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
