// The banner that greets a stage: a cloth-label panel (one look for playing together, one for
// playing alone), the stage's name on its ribbon, and the difficulty as a sticker on the panel's
// corner. The three pieces slide in from opposite sides and settle into one picture, so each is
// drawn to sit exactly where the others leave room for it.
//
// Where the game puts them once they have settled (screen pixels): the panel's top-left corner
// at (180, 212), the stage name at (260, 276), the difficulty at (600, 320). The difficulty
// starts 256 pixels off the left edge, so its cells are 256 wide.
#include <string>

#include "menu_art.h"
#include "world/world.h"
#include "pictures.h"

namespace {

constexpr int kPanelW = 680, kPanelH = 200;
constexpr int kStageW = 440, kStageH = 96;
constexpr int kDifficultyW = 256, kDifficultyH = 100;
// The stage name and difficulty cells, measured from the panel's corner.
constexpr double kStageAtX = 80, kStageAtY = 64;
constexpr double kDifficultyAtX = 420, kDifficultyAtY = 108;

// The stage's ribbon and the difficulty sticker within their cells: the sticker's top stays
// below the ribbon once both have settled.
constexpr double kRibbonCentreY = 52, kRibbonH = 50, kStickerTop = 52, kStickerH = 44;
// The ribbon's folded tails hang 12 pixels below its band, and both outlines reach 3 further.
static_assert(kStageAtY + kRibbonCentreY + kRibbonH / 2 + 12 + 3 < kDifficultyAtY + kStickerTop - 3,
              "the difficulty sticker settles clear of the stage's ribbon");
static_assert(kStageAtX + kStageW <= kPanelW && kDifficultyAtX + kDifficultyW <= kPanelW,
              "the stage's name and the difficulty settle on the panel");

// The panel's body within its cell; the mode tab rises above its top edge.
constexpr double kBodyX = 6, kBodyY = 22, kBodyW = 664, kBodyH = 162;

// ---- the panel -----------------------------------------------------------------------------

// Running stitches just inside the edge: the panel reads as a sewn cloth label.
void Stitches(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double dash[] = {7, 6};
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, WithAlpha(palette::creamDeep, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Gingham along the top of the panel, the picnic cloth both heroes carry.
void GinghamBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, palette::creamLight);
    cairo_paint(cr);
    const double square = h / 2;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col * square < w; ++col) {
            const bool rowOn = row % 2 == 0, colOn = col % 2 == 0;
            if (!rowOn && !colOn) continue;
            cairo_new_path(cr);
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
            SetColour(cr, WithAlpha(palette::tomato, rowOn && colOn ? 0.85 : 0.45));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// The tab on the panel's top edge: who is playing.
void ModeTab(cairo_t* cr, bool alone) {
    const double x = 30, y = 2, w = 214, h = 42;
    const Tones body = alone ? tones::night : tones::herb;
    PathFn tab = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x, y + h);
        cairo_line_to(c, x, y + 12);
        cairo_arc(c, x + 12, y + 12, 12, kPi, kPi * 1.5);
        cairo_line_to(c, x + w - 12, y);
        cairo_arc(c, x + w - 12, y + 12, 12, kPi * 1.5, 2 * kPi);
        cairo_line_to(c, x + w, y + h);
        cairo_close_path(c);
    };
    OutlinedShape(cr, tab, body, 3, kPi / 2);
    Gloss(cr, tab, x + w * 0.35, y + 8, w * 0.3, 6, 0.45);
    const double iconX = x + 30, iconY = y + 22;
    if (alone) {
        DrawHeart(cr, iconX, iconY, 24, tones::tomato);
    } else {
        // Two hearts leaning together: the charges the pair share.
        DrawHeart(cr, iconX - 7, iconY + 1, 22, tones::tomato);
        DrawHeart(cr, iconX + 9, iconY - 1, 22, {palette::white, palette::glowMint, palette::herb});
    }
    LetterStyle label;
    label.size = 24;
    label.fill = tones::paper;
    label.outline = 2.5;
    label.shadow = 2;
    label.maxWidth = w - 80;
    Lettering(cr, alone ? "Alone" : "Together", x + 58, iconY, label, Anchor::Left);
}

void DrawPanel(cairo_t* cr, bool alone) {
    PathFn body = [](cairo_t* c) { RoundedRectPath(c, kBodyX, kBodyY, kBodyW, kBodyH, 20); };
    DropShadow(
        cr, [](cairo_t* c) { RoundedRectPath(c, kBodyX + 2, kBodyY + 6, kBodyW - 4, kBodyH - 4, 20); }, 0, 0,
        4, WithAlpha(palette::outline, 0.4));
    cairo_new_path(cr);
    body(cr);
    FillTwoTone(cr, tones::paper, kPi / 2, 0.3);
    cairo_new_path(cr);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    GinghamBand(cr, kBodyX, kBodyY, kBodyW, 24);
    cairo_new_path(cr);
    cairo_move_to(cr, kBodyX, kBodyY + 24);
    cairo_line_to(cr, kBodyX + kBodyW, kBodyY + 24);
    StrokeOutline(cr, 2, WithAlpha(palette::tomatoShade, 0.8));
    cairo_restore(cr);
    Stitches(cr, kBodyX + 9, kBodyY + 32, kBodyW - 18, kBodyH - 41, 13);
    cairo_new_path(cr);
    body(cr);
    StrokeOutline(cr, 3.5);
    cairo_new_path(cr);
    RoundedRectPath(cr, kBodyX + 3, kBodyY + 3, kBodyW - 6, kBodyH - 6, 17);
    SetColour(cr, WithAlpha(palette::white, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ModeTab(cr, alone);
    // A spoon and a fork crossed in the free corner, above where the difficulty settles.
    const double cx = kBodyX + kBodyW - 70, cy = kBodyY + 62;
    world::Pose fork, ladle;
    fork.facing = -0.75;
    ladle.facing = kPi + 0.75;
    fork.shadow = ladle.shadow = false;
    world::DrawFitted(cr, world::Thing::Fork, cx, cy, 62, fork);
    world::DrawFitted(cr, world::Thing::Ladle, cx, cy, 66, ladle);
    Sparkle(cr, cx + 34, cy - 22, 10, palette::glowWarm, 0.9);
}

void MakePanels(PictureLog& log) {
    GridLayout grid{2, 1, 2, kPanelW, kPanelH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) { DrawPanel(cr, i == 1); });
    SaveDivided(log, "mainGame_stageTitle_background", canvas, grid);
}

// ---- the stage's name ----------------------------------------------------------------------

struct StageLook {
    const char* number;
    const char* name;
    Tones ribbon, letters;
};

void DrawStageName(cairo_t* cr, const StageLook& look) {
    const double cx = kStageW / 2.0, cy = kRibbonCentreY, w = kStageW - 80, h = kRibbonH;
    DrawRibbon(cr, cx, cy, w, h, look.ribbon, 3, true);
    LetterStyle title;
    title.size = 36;
    title.fill = look.letters;
    title.outline = 3;
    title.shadow = 3;
    title.maxWidth = w - 40;
    Lettering(cr, look.name, cx, cy - 1, title);
    // The number rides on the ribbon's left shoulder, in front of it.
    LetterStyle caption;
    caption.size = 22;
    caption.fill = look.ribbon;
    caption.outline = 2.5;
    caption.sticker = 2;
    Lettering(cr, std::string("Stage ") + look.number, cx - w / 2 + 6, 14, caption, Anchor::Left);
}

void MakeStageNames(PictureLog& log) {
    static const StageLook looks[] = {
        {"1", "Picnic Hill", tones::herb, tones::butter},
        {"2", "Midnight Pantry", tones::night, tones::paper},
    };
    GridLayout grid{2, 1, 2, kStageW, kStageH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) { DrawStageName(cr, looks[i]); });
    SaveDivided(log, "mainGame_stageTitle", canvas, grid);
}

// ---- the difficulty sticker ----------------------------------------------------------------

struct DifficultyLook {
    const char* name;
    Tones sticker;
    int stars;
};

// The sticker sits in the lower half of its cell, below the stage's ribbon.
void DrawDifficulty(cairo_t* cr, const DifficultyLook& look, bool carnival) {
    const double x = 8, y = kStickerTop, w = kDifficultyW - 16, h = kStickerH;
    PathFn pill = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, h / 2); };
    DropShadow(cr, pill, 1, 4, 2, WithAlpha(palette::outline, 0.4));
    OutlinedShape(cr, pill, look.sticker, 3, kPi / 2);
    cairo_new_path(cr);
    RoundedRectPath(cr, x + 5, y + 5, w - 10, h - 10, (h - 10) / 2);
    SetColour(cr, WithAlpha(palette::white, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Gloss(cr, pill, x + w * 0.4, y + 9, w * 0.35, 6, 0.4);
    // Confetti on the sticker's far side only, clear of the stage's ribbon.
    if (carnival) Confetti(cr, x + 100, 20, w - 110, 28, 9, 53, 8);
    // Stars for how fierce it gets, then the name.
    const double starsW = look.stars * 15.0;
    for (int i = 0; i < look.stars; ++i) {
        const double sx = x + 24 + i * 15, sy = y + h / 2 + (i % 2 ? 3 : -3);
        OutlinedShape(
            cr, [=](cairo_t* c) { StarPath(c, sx, sy, 9, 4.2, 5); }, tones::paper, 1.5, kPi * 0.6);
    }
    LetterStyle label;
    label.size = 30;
    label.fill = tones::paper;
    label.outline = 3;
    label.shadow = 2;
    const double textLeft = x + 20 + starsW, textRight = x + w - 16;
    label.maxWidth = textRight - textLeft;
    if (carnival) {
        // The festival's name glows, inside its sticker.
        label.glow = 4;
        label.glowColour = palette::glowPink;
    }
    Lettering(cr, look.name, (textLeft + textRight) / 2, y + h / 2, label);
}

void MakeDifficulties(PictureLog& log) {
    static const DifficultyLook looks[] = {
        {"Easy", tones::herb, 1},
        {"Normal", tones::butter, 2},
        {"Hard", tones::tomato, 3},
        {"Carnival", tones::berry, 4},
    };
    GridLayout grid{4, 1, 4, kDifficultyW, kDifficultyH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) { DrawDifficulty(cr, looks[i], i == 3); });
    SaveDivided(log, "mainGame_stageTitle_difficulty", canvas, grid);
}

}  // namespace

void MakeStageBannerPictures(PictureLog& log) {
    MakePanels(log);
    MakeStageNames(log);
    MakeDifficulties(log);
}
