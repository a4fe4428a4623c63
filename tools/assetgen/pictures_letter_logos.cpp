// The fanning letter logos of the stage select and the tutorial: one iced biscuit per letter,
// which the screens deal out 49 pixels apart as they open.
#include <cmath>
#include <string>

#include "menu_art.h"
#include "pictures.h"

namespace {

constexpr int kCellW = 64;
constexpr int kCellH = 88;

// Each letter is iced onto a round biscuit, so the row keeps an even beat whatever the
// letter's width when the screen spreads the biscuits 49 pixels apart.
void Biscuit(cairo_t* cr, const Tones& dough, int index) {
    const double cx = kCellW / 2.0, cy = kCellH / 2.0, r = 27;
    PathFn disc = [=](cairo_t* c) { EllipsePath(c, cx, cy, r, r - 1); };
    DropShadow(cr, disc, 1.5, 4, 2, WithAlpha(palette::outline, 0.35));
    OutlinedShape(cr, disc, dough, 3, kPi * 0.6);
    // Docking holes around the rim, turned a little differently on every biscuit.
    for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4 + index * 0.37;
        cairo_new_path(cr);
        cairo_arc(cr, cx + std::cos(a) * (r - 6), cy + std::sin(a) * (r - 6), 1.5, 0, 2 * kPi);
        SetColour(cr, WithAlpha(dough.shade, 0.9));
        cairo_fill(cr);
    }
    Gloss(cr, disc, cx - 8, cy - 12, 10, 5, 0.45);
}

void SaveLetterLogo(PictureLog& log, const std::string& name, const std::string& text, const Tones& dough,
                    const Tones& icing) {
    GridLayout grid{static_cast<int>(text.size()), static_cast<int>(text.size()), 1, kCellW, kCellH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        if (text[i] == ' ') return;  // a space is a cell with nothing in it
        Biscuit(cr, dough, i);
        LetterStyle letter;
        letter.size = 40;
        letter.fill = icing;
        letter.outline = 3;
        letter.shadow = 2;
        letter.maxWidth = 40;
        letter.rim = 0.5;
        // Alternate letters tip a little, like icing piped by hand.
        cairo_translate(cr, kCellW / 2.0, kCellH / 2.0 - 1);
        cairo_rotate(cr, (i % 2 ? 0.07 : -0.06));
        Lettering(cr, std::string(1, text[i]), 0, 0, letter);
    });
    SaveDivided(log, name, canvas, grid);
}

}  // namespace

void MakeLetterLogoPictures(PictureLog& log) {
    const Tones shortbread{palette::butterLight, Mix(palette::butter, palette::woodLight, 0.45), palette::butterShade};
    SaveLetterLogo(log, "divLogo_StageSelect", "STAGE SELECT", shortbread, tones::paper);
    const Tones matcha{palette::herbLight, Mix(palette::herbLight, palette::herb, 0.55), palette::herbShade};
    SaveLetterLogo(log, "divLogo_Tutorial", "TUTORIAL", matcha, tones::paper);
}
