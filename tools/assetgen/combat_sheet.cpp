// The combat sheet: the shots, food and weapon items read back from the data tree and drawn as
// play draws them, at 1x and 2x, over a sample of every layer a fight happens on: the hill's
// grass, its cream path, its hedges and the dark pantry floor. A glance tells whether anything
// is lost against the ground under it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "draw_kit.h"
#include "play_sheet.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMargin = 24;
constexpr int kLabelWidth = 200;
constexpr int kTileGap = 10;
constexpr int kTilePad = 8;
constexpr int kItemGap = 5;
constexpr double kHeroOpacity = 170.0 / 255;

// ---- pictures read back -----------------------------------------------------------------------

struct Picture {
    SheetLayout layout;
    cairo_surface_t* image = nullptr;
};

struct Pictures {
    fs::path dataDir;
    std::map<std::string, Picture> cache;
    std::string error;

    ~Pictures() {
        for (auto& entry : cache) cairo_surface_destroy(entry.second.image);
    }

    // `kind` is "animation" or "div".
    const Picture* Get(const std::string& kind, const std::string& name) {
        const std::string key = kind + "/" + name;
        auto found = cache.find(key);
        if (found != cache.end()) return &found->second;
        const fs::path base = dataDir / "graphic" / kind / name;
        Picture picture;
        picture.image = cairo_image_surface_create_from_png((base.string() + ".png").c_str());
        if (!ReadSheetLayout(base.string() + ".txt", picture.layout) ||
            cairo_surface_status(picture.image) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture.image);
            if (error.empty()) error = "the combat sheet cannot read " + key;
            return nullptr;
        }
        return &cache.emplace(key, picture).first->second;
    }
};

enum class Blend { Normal, SeeThrough, Add };

// One cell centred on (cx, cy) at `scale`, blended as play blends it.
void DrawCell(cairo_t* cr, const Picture& p, int cell, double cx, double cy, double scale, Blend blend) {
    const SheetLayout& l = p.layout;
    cell = std::clamp(cell, 0, l.cells - 1);
    const int sx = (cell % l.columns) * l.width, sy = (cell / l.columns) * l.height;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, -l.width / 2.0, -l.height / 2.0, l.width, l.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, p.image, -l.width / 2.0 - sx, -l.height / 2.0 - sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (blend == Blend::Add) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint_with_alpha(cr, blend == Blend::SeeThrough ? kHeroOpacity : 1.0);
    cairo_restore(cr);
}

// ---- the field layers -------------------------------------------------------------------------

struct Layer {
    const char* name;
    cairo_surface_t* sample = nullptr;  // repeated (mirrored) to fill a tile; none: a plain floor
};

// A piece of the hill's picture, `w` by `h` at (x, y), with the walls drawn over it.
cairo_surface_t* Sample(cairo_surface_t* near, cairo_surface_t* walls, int x, int y, int w, int h) {
    cairo_surface_t* sample = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(sample);
    SetColour(cr, Hex(0x86c860));
    cairo_paint(cr);
    for (cairo_surface_t* layer : {near, walls}) {
        if (!layer) continue;
        cairo_set_source_surface(cr, layer, -x, -y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return sample;
}

// The pantry is a dark stage: its floor is night-blue boards, darker than the stage select's
// view of it, as play shows it away from the heroes' light.
void PantryFloor(cairo_t* cr, double x, double y, double w, double h) {
    SetColour(cr, Mix(palette::night, palette::nightShade, 0.45));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double by = y + 18; by < y + h; by += 22) {
        cairo_move_to(cr, x, by);
        cairo_line_to(cr, x + w, by);
    }
    SetColour(cr, WithAlpha(palette::nightShade, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void FillLayer(cairo_t* cr, const Layer& layer, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (layer.sample) {
        cairo_set_source_surface(cr, layer.sample, x, y);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REFLECT);
        cairo_paint(cr);
    } else {
        PantryFloor(cr, x, y, w, h);
    }
    cairo_restore(cr);
}

// ---- rows -------------------------------------------------------------------------------------

// One thing drawn in a tile: its box and how to draw it centred on a point.
struct Item {
    double width = 0, height = 0;
    std::function<void(cairo_t*, double cx, double cy)> draw;
};

struct Row {
    std::string label, about;
    std::vector<Item> items;  // drawn left to right in each layer's tile
    bool heading = false;     // a section title instead of a row of tiles
};

double TileWidth(const Row& row) {
    double w = 2 * kTilePad - kItemGap;
    for (const Item& item : row.items) w += item.width + kItemGap;
    return w;
}

double TileHeight(const Row& row) {
    double h = 0;
    for (const Item& item : row.items) h = std::max(h, item.height);
    return std::max(44.0, h + 2 * kTilePad);
}

// The first `count` cells of an animation (all of them: 0) at `scale`, each over `under`'s
// first cell added.
void AddFrames(Row& row, const Picture& p, double scale, Blend blend, const Picture* under = nullptr,
               int count = 0) {
    const int cells = count > 0 ? std::min(count, p.layout.cells) : p.layout.cells;
    for (int i = 0; i < cells; ++i) {
        Item item;
        item.width = p.layout.width * scale;
        item.height = p.layout.height * scale;
        item.draw = [&p, i, scale, blend, under](cairo_t* cr, double cx, double cy) {
            if (under) DrawCell(cr, *under, 0, cx, cy, scale, Blend::Add);
            DrawCell(cr, p, i, cx, cy, scale, blend);
        };
        row.items.push_back(item);
    }
}

std::string About(const Picture& p, const char* how) {
    char text[160];
    std::snprintf(text, sizeof text, "%d x %d, %d frames, %s", p.layout.width, p.layout.height,
                  p.layout.cells, how);
    return text;
}

void ShotRows(Pictures& art, const std::vector<CombatShot>& shots, std::vector<Row>& rows) {
    const Picture* halo = nullptr;
    for (const CombatShot& shot : shots)
        if (shot.side == ShotSide::Halo) halo = art.Get("animation", shot.name);
    rows.push_back({"Shots", "critters' over the warm halo (added); heroes' at 170/255", {}, true});
    for (const CombatShot& shot : shots) {
        const Picture* p = art.Get("animation", shot.name);
        if (!p) return;
        Row row;
        row.label = shot.name;
        if (shot.side == ShotSide::Critters) {
            row.about = About(*p, "critters'");
            AddFrames(row, *p, 1, Blend::Normal, halo);
            AddFrames(row, *p, 2, Blend::Normal, halo);
        } else if (shot.side == ShotSide::Halo) {
            row.about = About(*p, "added under critters' shots");
            AddFrames(row, *p, 1, Blend::Add);
            AddFrames(row, *p, 2, Blend::Add);
        } else {
            row.about = About(*p, "heroes'");
            if (shot.smallest == 1 && shot.largest == 1) {
                AddFrames(row, *p, 1, Blend::SeeThrough);
                AddFrames(row, *p, 2, Blend::SeeThrough);
            } else {
                // A shot that grows: every frame at its smallest, then a few at 1x, its largest
                // and 2x.
                char grows[64];
                std::snprintf(grows, sizeof grows, "heroes', %.1fx to %.1fx", shot.smallest, shot.largest);
                row.about = About(*p, grows);
                AddFrames(row, *p, shot.smallest, Blend::SeeThrough);
                AddFrames(row, *p, 1, Blend::SeeThrough, nullptr, 2);
                AddFrames(row, *p, shot.largest, Blend::SeeThrough, nullptr, 1);
                AddFrames(row, *p, 2, Blend::SeeThrough, nullptr, 1);
            }
        }
        rows.push_back(row);
    }
}

void FoodRows(Pictures& art, std::vector<Row>& rows) {
    rows.push_back({"Food", "kinds 0 to 3, bobbing where they fell", {}, true});
    for (const char* name : {"food0", "food1", "food2", "food3"}) {
        const Picture* p = art.Get("animation", name);
        if (!p) return;
        Row row{name, About(*p, "loops"), {}};
        AddFrames(row, *p, 1, Blend::Normal);
        AddFrames(row, *p, 2, Blend::Normal, nullptr, 2);
        rows.push_back(row);
    }
}

// The plate with a mark on it, as a dropped weapon lies on the field.
Item PlateWithMark(const Picture& plate, const Picture& marks, int frame, int mark, double markScale,
                   double scale) {
    Item item;
    item.width = plate.layout.width * scale;
    item.height = plate.layout.height * scale;
    item.draw = [&plate, &marks, frame, mark, markScale, scale](cairo_t* cr, double cx, double cy) {
        DrawCell(cr, plate, frame, cx, cy, scale, Blend::Normal);
        DrawCell(cr, marks, mark, cx, cy, markScale * scale, Blend::Normal);
    };
    return item;
}

void ItemRows(Pictures& art, std::vector<Row>& rows) {
    const Picture* plate = art.Get("animation", "weaponItemFrame");
    const Picture* marks = art.Get("div", "itemMarks");
    const Picture* slot = art.Get("div", "mainGame_inventoryWeaponItemFrame");
    if (!plate || !marks || !slot) return;
    rows.push_back({"Weapon items",
                    "the plate with a mark at 0.8-1.0; the display's slot, then with its glow",
                    {},
                    true});
    Row pulse{"weaponItemFrame", About(*plate, "marks at 0.9"), {}};
    for (int i = 0; i < plate->layout.cells; ++i)
        pulse.items.push_back(PlateWithMark(*plate, *marks, i, i, 0.9, 1));
    pulse.items.push_back(PlateWithMark(*plate, *marks, 0, 0, 0.9, 2));
    rows.push_back(pulse);
    // Each mark on the plate, five to a row.
    for (int first = 0; first < marks->layout.cells; first += 5) {
        Row all{first ? "" : "itemMarks", first ? "" : "each mark on the plate, at 0.8 and 1.0", {}};
        for (int i = first; i < std::min(first + 5, marks->layout.cells); ++i)
            all.items.push_back(
                PlateWithMark(*plate, *marks, i % plate->layout.cells, i, i % 2 ? 1.0 : 0.8, 1));
        rows.push_back(all);
    }
    Row slots{"inventory slot", "cell 0 with a mark; with cell 1 added; 2x", {}};
    for (int glow = 0; glow < 2; ++glow) {
        for (double scale : {1.0, 2.0}) {
            Item item;
            item.width = slot->layout.width * scale;
            item.height = slot->layout.height * scale;
            item.draw = [slot, marks, glow, scale](cairo_t* cr, double cx, double cy) {
                DrawCell(cr, *slot, 0, cx, cy, scale, Blend::Normal);
                DrawCell(cr, *marks, 3, cx, cy, scale, Blend::Normal);
                if (glow) DrawCell(cr, *slot, 1, cx, cy, scale, Blend::Add);
            };
            slots.items.push_back(item);
        }
    }
    rows.push_back(slots);
}

}  // namespace

bool MakeCombatSheet(const fs::path& dataDir, const std::vector<CombatShot>& shots, const fs::path& file,
                     std::string& error) {
    Pictures art;
    art.dataDir = dataDir;
    std::vector<Row> rows;
    ShotRows(art, shots, rows);
    FoodRows(art, rows);
    ItemRows(art, rows);
    if (!art.error.empty()) {
        error = art.error;
        return false;
    }

    auto load = [&](const char* name) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(
            (dataDir / "graphic" / "plain" / (std::string(name) + ".png")).c_str());
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
        cairo_surface_destroy(s);
        return static_cast<cairo_surface_t*>(nullptr);
    };
    cairo_surface_t* near = load("hill_near");
    cairo_surface_t* walls = load("hill_walls");
    // Samples from the play field: open grass with flowers, the path's packed earth and pebbles,
    // the body of a meadow hedge; then the pantry's dark boards.
    Layer layers[] = {
        {"grass", Sample(near, walls, 250, 410, 280, 130)},
        {"path", Sample(near, walls, 470, 700, 118, 68)},
        {"hedge", Sample(near, walls, 104, 272, 206, 46)},
        {"pantry floor", nullptr},
    };
    if (near) cairo_surface_destroy(near);
    if (walls) cairo_surface_destroy(walls);

    double tileWidth = 0, height = kMargin + 60;
    for (const Row& row : rows) {
        if (!row.heading) tileWidth = std::max(tileWidth, TileWidth(row));
        height += (row.heading ? 40 : TileHeight(row)) + kTileGap;
    }
    height += kMargin;
    const int width = static_cast<int>(kMargin * 2 + kLabelWidth + 4 * (tileWidth + kTileGap));
    Canvas canvas = MakeCanvas(width, static_cast<int>(height));
    cairo_t* cr = canvas.cr;
    SetColour(cr, palette::creamShade);
    cairo_paint(cr);
    SelectFont(cr, FontKind::Display, 26);
    DrawText(cr, "Quorvane combat sheet: shots, food and weapon items over every field layer", kMargin,
             kMargin + 24, palette::outline);
    SelectFont(cr, FontKind::UiBold, 14);
    for (int i = 0; i < 4; ++i)
        DrawText(cr, layers[i].name, kMargin + kLabelWidth + i * (tileWidth + kTileGap), kMargin + 52,
                 palette::outlineSoft);

    double y = kMargin + 60;
    for (const Row& row : rows) {
        if (row.heading) {
            SelectFont(cr, FontKind::Display, 20);
            DrawText(cr, row.label.c_str(), kMargin, y + 28, palette::outline);
            SelectFont(cr, FontKind::Ui, 12);
            DrawText(cr, row.about.c_str(), kMargin + 170, y + 28, palette::outlineSoft);
            y += 40 + kTileGap;
            continue;
        }
        const double h = TileHeight(row);
        SelectFont(cr, FontKind::UiBold, 14);
        DrawText(cr, row.label.c_str(), kMargin, y + 18, palette::outline);
        SelectFont(cr, FontKind::Ui, 11);
        DrawText(cr, row.about.c_str(), kMargin, y + 34, palette::outlineSoft);
        for (int i = 0; i < 4; ++i) {
            const double tx = kMargin + kLabelWidth + i * (tileWidth + kTileGap);
            FillLayer(cr, layers[i], tx, y, tileWidth, h);
            double x = tx + kTilePad;
            for (const Item& item : row.items) {
                // Whole pixels, as play places its pictures.
                item.draw(cr, std::round(x + item.width / 2), std::round(y + h / 2));
                x += item.width + kItemGap;
            }
        }
        y += h + kTileGap;
    }

    for (Layer& layer : layers)
        if (layer.sample) cairo_surface_destroy(layer.sample);
    cairo_surface_flush(canvas.surface);
    const bool ok = cairo_surface_write_to_png(canvas.surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    FreeCanvas(canvas);
    if (!ok) error = "cannot write " + file.string();
    return ok;
}
