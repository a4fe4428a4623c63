// The contact sheets: every generated picture on one labelled page, read back from the files the
// game will load, with cell grids marked and small pictures enlarged, plus the palette; and every
// world drawing at each facing through its cycle.
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "facing_grid.h"
#include "world/world.h"

namespace {

constexpr int kPageWidth = 1400;
constexpr int kMargin = 32;
constexpr int kGap = 24;
constexpr int kLabelHeight = 40;
constexpr int kPad = 12;

const char* KindName(PictureKind kind) {
    switch (kind) {
        case PictureKind::Plain:
            return "plain";
        case PictureKind::Divided:
            return "divided";
        case PictureKind::Animation:
            return "animation";
    }
    return "";
}

std::string Describe(const PictureRecord& p) {
    std::string text = std::string(KindName(p.kind)) + "  ";
    if (p.kind == PictureKind::Plain) {
        text += std::to_string(p.grid.cellWidth) + " x " + std::to_string(p.grid.cellHeight);
    } else {
        text += std::to_string(p.grid.cells) + " cells of " + std::to_string(p.grid.cellWidth) + " x " +
                std::to_string(p.grid.cellHeight);
    }
    if (p.kind == PictureKind::Animation) {
        text += ", hold " + std::to_string(p.timing.hold) +
                (p.timing.endMode == kEndLoop ? ", loops" : ", stops");
    }
    return text;
}

// Small pictures are shown larger so their pixels can be judged; wide ones shrink to the page.
double ScaleFor(int width, int height) {
    double scale = height <= 24 ? 3 : height <= 40 ? 2 : 1;
    // Full-screen pictures at under a third: four to a row keeps the sheet well within cairo's
    // page limit as the set grows.
    if (width > 640 && height > 300) scale = 0.3;
    // The shows' big animation grids at half size, for the same reason.
    else if (static_cast<long>(width) * height > 150000) scale = std::min(scale, 0.5);
    double room = kPageWidth - 2 * kMargin - 2 * kPad;
    return std::min(scale, room / std::max(1, width));
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    const double size = 8;
    SetColour(cr, Hex(0x8a8f9e));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    SetColour(cr, Hex(0x767b8a));
    for (int row = 0; row * size < h; ++row) {
        for (int col = (row % 2); col * size < w; col += 2) {
            cairo_rectangle(cr, x + col * size, y + row * size, std::min(size, w - col * size),
                            std::min(size, h - row * size));
        }
    }
    cairo_fill(cr);
}

// A card's caption in `kind` at `size`, made smaller to fit `width` (down to 0.6 of it), and
// cut with an ellipsis if even that is too wide: a caption never runs off its card.
void FittedText(cairo_t* cr, const std::string& text, double x, double y, double width, FontKind kind,
                double size, Colour colour) {
    // How far the ink reaches right of the pen's start.
    auto reach = [cr](const std::string& t) {
        InkBox ink = TextInk(cr, t.c_str());
        return ink.x + ink.w;
    };
    SelectFont(cr, kind, size);
    double inkWidth = reach(text);
    if (inkWidth > width) {
        // A little under the exact ratio: hinted glyphs do not shrink quite in proportion.
        size = std::max(size * 0.6, size * 0.97 * width / inkWidth);
        SelectFont(cr, kind, size);
    }
    std::string shown = text;
    if (reach(text) > width) {
        // Whole characters come off the end until the rest and an ellipsis fit.
        std::string kept = text;
        do {
            while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80) kept.pop_back();
            if (!kept.empty()) kept.pop_back();
            shown = kept + "\u2026";
        } while (!kept.empty() && reach(shown) > width);
    }
    DrawText(cr, shown.c_str(), x, y, colour);
}

struct Card {
    const PictureRecord* picture;
    cairo_surface_t* image;
    double scale;
    int width, height;  // whole card
};

void DrawCard(cairo_t* cr, const Card& card, double x, double y) {
    Panel(cr, x, y, card.width, card.height, 10, {palette::creamLight, palette::cream, palette::creamShade},
          2);
    const PictureRecord& p = *card.picture;
    const double room = card.width - 2 * kPad;
    FittedText(cr, p.name, x + kPad, y + kPad + 13, room, FontKind::UiBold, 15, palette::outline);
    std::string about = Describe(p);
    if (card.scale != 1) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "   (shown x%g)", std::round(card.scale * 100) / 100);
        about += shown;
    }
    FittedText(cr, about, x + kPad, y + kPad + 30, room, FontKind::Ui, 12, palette::outlineSoft);

    double ix = x + kPad, iy = y + kPad + kLabelHeight;
    int w = cairo_image_surface_get_width(card.image), h = cairo_image_surface_get_height(card.image);
    Checker(cr, ix, iy, w * card.scale, h * card.scale);
    cairo_save(cr);
    cairo_translate(cr, ix, iy);
    cairo_scale(cr, card.scale, card.scale);
    cairo_set_source_surface(cr, card.image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), card.scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // The cell grid the game cuts along.
    if (p.kind != PictureKind::Plain) {
        SetColour(cr, WithAlpha(palette::butter, 0.7));
        cairo_set_line_width(cr, 1);
        for (int c = 1; c < p.grid.columns; ++c) {
            double gx = std::floor(ix + c * p.grid.cellWidth * card.scale) + 0.5;
            cairo_move_to(cr, gx, iy);
            cairo_line_to(cr, gx, iy + h * card.scale);
        }
        for (int r = 1; r < p.grid.rows; ++r) {
            double gy = std::floor(iy + r * p.grid.cellHeight * card.scale) + 0.5;
            cairo_move_to(cr, ix, gy);
            cairo_line_to(cr, ix + w * card.scale, gy);
        }
        cairo_stroke(cr);
    }
}

int PaletteHeight() {
    return 130;
}

void DrawPalette(cairo_t* cr, double x, double y) {
    SelectFont(cr, FontKind::Display, 20);
    DrawText(cr, "Palette", x, y + 20, palette::outline);
    const int count = static_cast<int>(std::size(palette::swatches));
    const double size = (kPageWidth - 2 * kMargin) / static_cast<double>(count);
    SelectFont(cr, FontKind::Ui, 9);
    for (int i = 0; i < count; ++i) {
        double sx = x + i * size;
        cairo_rectangle(cr, sx + 1, y + 32, size - 2, 48);
        SetColour(cr, palette::swatches[i].colour);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 1, palette::outline);
        cairo_save(cr);
        cairo_translate(cr, sx + size / 2 + 3, y + 88);
        cairo_rotate(cr, kPi / 2.6);
        DrawText(cr, palette::swatches[i].name, 0, 0, palette::outline);
        cairo_restore(cr);
    }
}

// ---- the world sheet -------------------------------------------------------------------------

// The grass of Picnic Hill and the floor of the Midnight Pantry, to judge each drawing on.
constexpr Colour kMeadow = Hex(0x86c860);
constexpr Colour kPantryFloor = Hex(0x2a3560);

const char* FamilyName(world::Family family) {
    switch (family) {
        case world::Family::PicnicCritter:
            return "Picnic Hill";
        case world::Family::PantryCritter:
            return "Midnight Pantry";
        case world::Family::Boss:
            return "boss";
        case world::Family::Weapon:
            return "weapon";
        case world::Family::Food:
            return "food";
        case world::Family::Bullet:
            return "bullet";
    }
    return "";
}

// Critters and bosses over their own stage's field; weapons, food and bullets go everywhere, so
// their top four rows lie on the grass and the bottom four on the pantry floor.
Colour RowField(const world::Drawing& d, int row) {
    switch (d.family) {
        case world::Family::PicnicCritter:
            return kMeadow;
        case world::Family::PantryCritter:
            return kPantryFloor;
        case world::Family::Boss:
            return d.thing == world::Thing::QueenJam ? kMeadow : kPantryFloor;
        default:
            return row < kFacings / 2 ? kMeadow : kPantryFloor;
    }
}

struct WorldCard {
    const world::Drawing* drawing;
    Canvas sprites;
    GridLayout grid;
    double scale;
    int width, height;
};

void DrawWorldCard(cairo_t* cr, const WorldCard& card, double x, double y) {
    const world::Drawing& d = *card.drawing;
    Panel(cr, x, y, card.width, card.height, 10, {palette::creamLight, palette::cream, palette::creamShade},
          2);
    const double room = card.width - 2 * kPad;
    FittedText(cr, d.name, x + kPad, y + kPad + 13, room, FontKind::UiBold, 15, palette::outline);
    char about[96];
    std::snprintf(about, sizeof about, "%s, %d px, %d frames%s", FamilyName(d.family), d.playSize, d.frames,
                  card.scale != 1 ? "  (shown smaller)" : "");
    FittedText(cr, about, x + kPad, y + kPad + 30, room, FontKind::Ui, 12, palette::outlineSoft);
    const double ix = x + kPad, iy = y + kPad + kLabelHeight;
    const double cellW = card.grid.cellWidth * card.scale, cellH = card.grid.cellHeight * card.scale;
    for (int row = 0; row < card.grid.rows; ++row) {
        cairo_rectangle(cr, ix, iy + row * cellH, cellW * card.grid.columns, cellH);
        SetColour(cr, RowField(d, row));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, ix, iy);
    cairo_scale(cr, card.scale, card.scale);
    cairo_set_source_surface(cr, card.sprites.surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

struct Placed {
    double x, y;
};

// Shelves: cards left to right below the page's heading, a new row when the page is full.
// Returns where each card goes and sets `bottom` to the foot of the last row.
template <class CardT>
std::vector<Placed> PlaceOnShelves(const std::vector<CardT>& cards, double& bottom) {
    std::vector<Placed> places;
    double x = kMargin, y = kMargin + 70, rowHeight = 0;
    for (const CardT& card : cards) {
        if (x + card.width > kPageWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += card.width + kGap;
        rowHeight = std::max(rowHeight, static_cast<double>(card.height));
    }
    bottom = y + rowHeight;
    return places;
}

}  // namespace

bool MakeWorldSheet(const std::filesystem::path& file, std::string& error) {
    std::vector<WorldCard> cards;
    const double room = kPageWidth - 2 * kMargin - 2 * kPad;
    for (const world::Drawing& d : world::Drawings()) {
        WorldCard card{&d, {}, {}, 1, 0, 0};
        card.sprites = world::FacingSheet(d.thing, d.playSize, d.frames, {}, card.grid);
        card.scale = std::min(1.0, room / card.sprites.width);
        card.width = std::max(200, static_cast<int>(std::ceil(card.sprites.width * card.scale)) + 2 * kPad);
        card.height = static_cast<int>(std::ceil(card.sprites.height * card.scale)) + 2 * kPad + kLabelHeight;
        cards.push_back(card);
    }
    double bottom = 0;
    const std::vector<Placed> places = PlaceOnShelves(cards, bottom);
    const int height = static_cast<int>(bottom + kMargin);
    Canvas canvas = MakeCanvas(kPageWidth, height);
    cairo_t* cr = canvas.cr;
    SetColour(cr, palette::creamShade);
    cairo_paint(cr);
    SelectFont(cr, FontKind::Display, 34);
    DrawText(cr, "Quorvane world sheet", kMargin, kMargin + 30, palette::outline);
    SelectFont(cr, FontKind::Ui, 14);
    DrawText(cr,
             "each drawing as its sprite sheet: a row per facing (right, then clockwise), a column per frame",
             kMargin, kMargin + 54, palette::outlineSoft);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        DrawWorldCard(cr, cards[i], places[i].x, places[i].y);
        FreeCanvas(cards[i].sprites);
    }
    cairo_surface_flush(canvas.surface);
    bool ok = cairo_surface_write_to_png(canvas.surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    FreeCanvas(canvas);
    if (!ok) error = "cannot write " + file.string();
    return ok;
}

bool MakeContactSheet(const PictureLog& log, const std::filesystem::path& file, std::string& error) {
    std::vector<Card> cards;
    for (const PictureRecord& p : log.pictures) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(p.file.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(image);
            error = "the contact sheet cannot read back " + p.file.string();
            return false;
        }
        int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        cards.push_back({&p, image, ScaleFor(w, h), 0, 0});
    }
    // cairo cannot make a page taller than 32767 pixels: as the set grows, every picture is
    // shown a little smaller until the sheet fits.
    double bottom = 0, shrink = 1;
    std::vector<Placed> places;
    int height = 0;
    do {
        for (Card& card : cards) {
            const int w = cairo_image_surface_get_width(card.image), h = cairo_image_surface_get_height(card.image);
            const double scale = ScaleFor(w, h) * shrink;
            card.scale = scale;
            card.width = std::max(250, static_cast<int>(std::ceil(w * scale)) + 2 * kPad);
            card.height = static_cast<int>(std::ceil(h * scale)) + 2 * kPad + kLabelHeight;
        }
        places = PlaceOnShelves(cards, bottom);
        height = static_cast<int>(bottom + kGap + PaletteHeight() + kMargin);
        shrink *= 0.85;
    } while (height > 32000 && shrink > 0.05);

    Canvas canvas = MakeCanvas(kPageWidth, height);
    cairo_t* cr = canvas.cr;
    cairo_pattern_t* background = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(background, 0, palette::cream.r, palette::cream.g, palette::cream.b);
    cairo_pattern_add_color_stop_rgb(background, 1, palette::creamShade.r, palette::creamShade.g,
                                     palette::creamShade.b);
    cairo_set_source(cr, background);
    cairo_paint(cr);
    cairo_pattern_destroy(background);
    SelectFont(cr, FontKind::Display, 34);
    DrawText(cr, "Quorvane media sheet", kMargin, kMargin + 30, palette::outline);
    SelectFont(cr, FontKind::Ui, 14);
    std::string subtitle = std::to_string(cards.size()) + " pictures made by tools/assetgen";
    DrawText(cr, subtitle.c_str(), kMargin, kMargin + 54, palette::outlineSoft);
    for (std::size_t i = 0; i < cards.size(); ++i) DrawCard(cr, cards[i], places[i].x, places[i].y);
    DrawPalette(cr, kMargin, bottom + kGap);

    for (Card& card : cards) cairo_surface_destroy(card.image);
    cairo_surface_flush(canvas.surface);
    bool ok = cairo_surface_write_to_png(canvas.surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    FreeCanvas(canvas);
    if (!ok) error = "cannot write " + file.string();
    return ok;
}
