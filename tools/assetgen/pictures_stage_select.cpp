// The stage select's pictures: the two stage cards, their title ribbons, the difficulty names,
// the record badges and captions, and the two heroes' heads that pop up by the start button.
#include <string>

#include "characters.h"
#include "menu_art.h"
#include "pictures.h"

namespace {

// ---- stage cards -------------------------------------------------------------------------

constexpr int kCardCellW = 400, kCardCellH = 250;

// A postcard: a cream mat with a dark edge around the view, a number tab in the corner.
void DrawStageCard(cairo_t* cr, int stage) {
    const double x = 10, y = 8, w = kCardCellW - 20, h = kCardCellH - 20;
    PathFn card = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, 14); };
    DropShadow(cr, card, 3, 5, 3, WithAlpha(palette::outline, 0.35));
    Panel(cr, x, y, w, h, 14, tones::paper, 3);
    const double vx = x + 11, vy = y + 11, vw = w - 22, vh = h - 22;
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, vx, vy, vw, vh, 8);
    cairo_clip(cr);
    cairo_translate(cr, vx, vy);
    if (stage == 1) {
        PicnicHillView(cr, vw, vh);
    } else {
        MidnightPantryView(cr, vw, vh);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, vx, vy, vw, vh, 8);
    StrokeOutline(cr, 2.5);
    // The stage number on a round tab.
    const Tones tab = stage == 1 ? tones::herb : tones::night;
    OutlinedShape(
        cr, [=](cairo_t* c) { EllipsePath(c, x + 22, y + 22, 20, 20); }, tab, 2.5);
    LetterStyle number;
    number.size = 26;
    number.fill = tones::paper;
    number.outline = 2.5;
    Lettering(cr, std::to_string(stage), x + 22, y + 22, number);
}

void MakeStageCards(PictureLog& log) {
    GridLayout grid{2, 2, 1, kCardCellW, kCardCellH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) { DrawStageCard(cr, i + 1); });
    SaveDivided(log, "stageImage", canvas, grid);
}

// ---- stage titles: a ribbon under the card ----------------------------------------------

constexpr int kTitleW = 480, kTitleH = 80;

void DrawTitleRibbon(cairo_t* cr, const std::string& text, const Tones& body, const Tones& letters,
                     bool moon) {
    const double cx = kTitleW / 2.0, cy = kTitleH / 2.0, w = 380, h = 50;
    DrawRibbon(cr, cx, cy, w, h, body, 3, true);
    LetterStyle title;
    title.size = 36;
    title.fill = letters;
    title.outline = 3;
    title.shadow = 3;
    title.maxWidth = w - 70;
    Lettering(cr, text, cx, cy - 1, title);
    if (moon) {
        Glow(cr, cx + w / 2 - 22, cy - 2, 18, palette::glowWarm, 0.6);
        OutlinedShape(
            cr,
            [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_arc(c, cx + w / 2 - 22, cy - 2, 11, 0.9, 0.9 + 4.6);
                cairo_arc_negative(c, cx + w / 2 - 17, cy - 6, 9, 0.9 + 4.1, 1.2);
                cairo_close_path(c);
            },
            tones::butter, 2);
    } else {
        Sparkle(cr, cx + w / 2 - 22, cy - 6, 12, palette::glowWarm, 1);
    }
}

void MakeStageTitles(PictureLog& log) {
    GridLayout grid{2, 1, 2, kTitleW, kTitleH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) {
        if (i == 0) {
            DrawTitleRibbon(cr, "Picnic Hill", tones::herb, tones::butter, false);
        } else {
            DrawTitleRibbon(cr, "Midnight Pantry", tones::night, tones::paper, true);
        }
    });
    SaveDivided(log, "stageSelect_stageTitle", canvas, grid);
}

// ---- difficulty names ----------------------------------------------------------------

constexpr int kDifficultyW = 200, kDifficultyH = 48;

void MakeDifficultyCaptions(PictureLog& log) {
    GridLayout grid{5, 1, 5, kDifficultyW, kDifficultyH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) {
        const double cx = kDifficultyW / 2.0, cy = kDifficultyH / 2.0;
        LetterStyle style;
        style.outline = 3;
        style.shadow = 3;
        style.maxWidth = 176;
        if (i == 0) {
            // The heading over the arrows, in the same hand as the panel's "Who plays".
            style.size = 17;
            style.font = FontKind::UiBold;
            style.fill = {palette::outlineSoft, palette::outlineSoft, palette::outlineSoft};
            style.outline = 0;
            style.shadow = 0;
            style.rim = 0;
            Lettering(cr, "Difficulty", cx, cy, style);
            const double half = LetteringWidth(cr, "Difficulty", style) / 2;
            cairo_new_path(cr);
            cairo_move_to(cr, cx - half - 50, cy);
            cairo_line_to(cr, cx - half - 10, cy);
            cairo_move_to(cr, cx + half + 10, cy);
            cairo_line_to(cr, cx + half + 50, cy);
            StrokeOutline(cr, 1.5, WithAlpha(palette::creamDeep, 0.9));
            return;
        }
        static const char* names[] = {"", "Easy", "Normal", "Hard", "Carnival"};
        static const Tones fills[] = {tones::paper, tones::herb, tones::butter, tones::tomato, tones::berry};
        style.size = 34;
        style.fill = fills[i];
        if (i == 1) style.fill = {palette::herbLight, palette::herbLight, palette::herb};
        if (i == 4) {
            // A festival: confetti behind the name and a warm glow.
            Confetti(cr, 10, 4, 180, 40, 16, 41, 7);
            style.glow = 6;
            style.glowColour = palette::glowPink;
            style.fill = {palette::berryLight, Mix(palette::berryLight, palette::berry, 0.4), palette::berry};
        }
        Lettering(cr, names[i], cx, cy, style);
    });
    SaveDivided(log, "stageSelect_difficultyCaption", canvas, grid);
}

// ---- record badges: never played, cleared, carnival --------------------------------------

// The game draws the badge with its top-left corner 64 pixels right of the record panel's
// anchor; the rosette sits at the right of the cell, beside the best score.
constexpr int kBadgeW = 300, kBadgeH = 180;
constexpr double kRosetteX = 241, kRosetteY = 52;

void Rosette(cairo_t* cr, const Tones& petals, const Tones& centre, const Tones& ribbon,
             const std::string& text, const Tones& letters) {
    const double cx = kRosetteX, cy = kRosetteY;
    // Ribbons hanging below.
    for (int side = -1; side <= 1; side += 2) {
        PathFn tail = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx + side * 6, cy + 20);
            cairo_line_to(c, cx + side * 30, cy + 92);
            cairo_line_to(c, cx + side * 18, cy + 84);
            cairo_line_to(c, cx + side * 12, cy + 98);
            cairo_line_to(c, cx - side * 8, cy + 26);
            cairo_close_path(c);
        };
        OutlinedShape(cr, tail, ribbon, 2.5);
    }
    PathFn petal = [=](cairo_t* c) { StarPath(c, cx, cy, 48, 40, 16); };
    DropShadow(cr, petal, 2, 4, 3, WithAlpha(palette::outline, 0.3));
    OutlinedShape(cr, petal, petals, 3, kPi * 0.6);
    PathFn middle = [=](cairo_t* c) { EllipsePath(c, cx, cy, 34, 34); };
    OutlinedShape(cr, middle, centre, 2.5, kPi * 0.6);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, 29, 29);
    cairo_set_dash(cr, nullptr, 0, 0);
    SetColour(cr, WithAlpha(palette::white, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Gloss(cr, middle, cx - 10, cy - 14, 12, 6, 0.6);
    LetterStyle label;
    label.size = 20;
    label.fill = letters;
    label.outline = 2.5;
    label.shadow = 2;
    label.maxWidth = 58;
    Lettering(cr, text, cx, cy + 1, label);
}

void MakeBadges(PictureLog& log) {
    GridLayout grid{3, 1, 3, kBadgeW, kBadgeH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) {
        if (i == 0) {
            // Never played: a fresh starburst.
            OutlinedShape(
                cr, [](cairo_t* c) { StarPath(c, kRosetteX, kRosetteY, 50, 36, 12, 0.1); }, tones::butter, 3);
            Gloss(
                cr, [](cairo_t* c) { StarPath(c, kRosetteX, kRosetteY, 50, 36, 12, 0.1); }, kRosetteX - 12,
                kRosetteY - 18, 16, 8, 0.6);
            LetterStyle label;
            label.size = 26;
            label.fill = tones::tomato;
            label.outline = 2.5;
            label.sticker = 2;
            label.shadow = 2;
            label.maxWidth = 66;
            cairo_save(cr);
            cairo_translate(cr, kRosetteX, kRosetteY);
            cairo_rotate(cr, -0.18);
            Lettering(cr, "New!", 0, 0, label);
            cairo_restore(cr);
        } else if (i == 1) {
            Rosette(cr, tones::herb, tones::paper, tones::herb, "Clear", tones::herb);
            // A check mark stamped over the corner.
            cairo_new_path(cr);
            cairo_move_to(cr, kRosetteX + 18, kRosetteY - 30);
            cairo_line_to(cr, kRosetteX + 28, kRosetteY - 18);
            cairo_line_to(cr, kRosetteX + 50, kRosetteY - 46);
            StrokeOutline(cr, 10);
            cairo_new_path(cr);
            cairo_move_to(cr, kRosetteX + 18, kRosetteY - 30);
            cairo_line_to(cr, kRosetteX + 28, kRosetteY - 18);
            cairo_line_to(cr, kRosetteX + 50, kRosetteY - 46);
            StrokeOutline(cr, 5, palette::butter);
        } else {
            Confetti(cr, kRosetteX - 70, kRosetteY - 50, 130, 130, 22, 77, 9);
            Rosette(cr, tones::berry, tones::butter, tones::tomato, "Festa", tones::tomato);
            Sparkle(cr, kRosetteX - 40, kRosetteY - 38, 14, palette::glowPink, 1);
            Sparkle(cr, kRosetteX + 44, kRosetteY + 30, 10, palette::glowWarm, 1);
        }
    });
    SaveDivided(log, "stageSelect_StageType", canvas, grid);
}

// ---- record captions, shared with the result screen -------------------------------------

// Each caption's letters sit where its screens need them around the numbers: "Best score"
// above its digits, the count captions below theirs.
constexpr int kCaptionW = 240, kCaptionH = 56;

void MakeScoreCaptions(PictureLog& log) {
    GridLayout grid{4, 1, 4, kCaptionW, kCaptionH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) {
        static const char* texts[] = {"Score", "Best score", "Defeats", "Best defeats"};
        static const double centres[] = {28, 16, 34, 42};
        LetterStyle style;
        style.size = i % 2 == 0 ? 28 : 24;
        style.fill = i < 2 ? tones::butter : Tones{palette::herbLight, palette::herbLight, palette::herb};
        style.outline = 3;
        style.shadow = 2;
        style.maxWidth = kCaptionW - 24;
        Lettering(cr, texts[i], kCaptionW / 2.0, centres[i], style);
    });
    SaveDivided(log, "scoreCaption", canvas, grid);
}

// ---- the heroes' heads ---------------------------------------------------------------

// The heads peek up over the bottom edge of the screen, beside the start button: the game
// raises each picture's top from the screen's edge to 116 pixels above it, so the face and
// cap fill that top band and the shoulders below it stay out of sight.
constexpr int kHeadW = 180, kHeadH = 200;
constexpr double kPeek = 116;

// A warm disc behind the face, like a spotlight, kept within the band that shows.
void HeadBackdrop(cairo_t* cr, Colour glow) {
    Glow(cr, kHeadW / 2.0, kPeek * 0.62, kHeadW * 0.5, glow, 0.55);
}

void MakeHeads(PictureLog& log) {
    Canvas tavin = MakeCanvas(kHeadW, kHeadH);
    HeadBackdrop(tavin.cr, palette::glowWarm);
    hero::TavinPose bust;
    bust.facing = hero::FacingFromFront(-0.35);
    bust.stride = 0;
    bust.cheer = true;
    bust.ladle = false;
    hero::DrawTavinBust(tavin.cr, kHeadW / 2.0 - 4, 74, 88, bust);
    Sparkle(tavin.cr, 156, 26, 12, palette::glowWarm, 1);
    SavePlain(log, "head_tavin", tavin);

    Canvas viruz = MakeCanvas(kHeadW, kHeadH);
    HeadBackdrop(viruz.cr, palette::glowMint);
    DrawCloud(viruz.cr, kHeadW / 2.0, kPeek + 16, 176, palette::creamLight,
              Mix(palette::skyLight, palette::creamLight, 0.5));
    hero::ViruzPose sprite;
    sprite.facing = hero::FacingFromFront(-0.3);
    sprite.beat = 0.4;
    sprite.trail = 0;
    sprite.cheer = true;
    hero::DrawViruzAt(viruz.cr, kHeadW / 2.0, 78, 80, sprite);
    Sparkle(viruz.cr, 28, 30, 11, palette::glowMint, 1);
    SavePlain(log, "head_viruz", viruz);
}

}  // namespace

void MakeStageSelectPictures(PictureLog& log) {
    MakeStageCards(log);
    MakeStageTitles(log);
    MakeDifficultyCaptions(log);
    MakeBadges(log);
    MakeScoreCaptions(log);
    MakeHeads(log);
}
