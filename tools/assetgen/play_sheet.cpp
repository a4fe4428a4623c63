// The play sheet: each animation cut into its cells as the game cuts it, drawn at 1:1 over strips of
// the hill's grass and its cream path, one row per direction, one column per frame, so a glance
// tells whether a critter, a hero or an effect reads at play size on the field it will be seen on.
#include "play_sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "draw_kit.h"

namespace {

// The page has a fixed width. Its height is summed from the entries below.
constexpr int kPageWidth = 1400;
constexpr int kMargin = 24;
// A column for each entry's name and details, to the left of its strip.
constexpr int kLabelWidth = 210;
constexpr int kGap = 14;

using Layout = SheetLayout;

// The number after the last "=" (or the whole line), as the game reads a value line.
int ValueOf(const std::string& line) {
    std::size_t equals = line.rfind('=');
    return std::atoi(line.c_str() + (equals == std::string::npos ? 0 : equals + 1));
}

}  // namespace

bool ReadSheetLayout(const std::filesystem::path& file, SheetLayout& layout) {
    // Lines are split only at CRLF. A bare LF stays inside a line, and the tag lines must then
    // match exactly to be found.
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        // Past the final line, `end` is the text size, so `at` runs beyond it and the loop ends.
        at = end + 2;
    }
    // Finds the first line equal to `tag` and reads up to `count` following lines as numbers. It
    // does not stop at another tag, and it returns empty if the tag is absent.
    auto section = [&](const char* tag, std::size_t count) {
        auto found = std::find(lines.begin(), lines.end(), tag);
        std::vector<int> values;
        if (found == lines.end()) return values;
        for (auto it = found + 1; it != lines.end() && values.size() < count; ++it)
            values.push_back(ValueOf(*it));
        return values;
    };
    // At least five #DATA values are required. A missing sixth or seventh becomes 0.
    std::vector<int> data = section("#DATA", 7);
    if (data.size() < 5) return false;
    data.resize(7, 0);
    // The seven values, in file order, go into SheetLayout's first seven fields.
    layout = SheetLayout{data[0], data[1], data[2], data[3], data[4], data[5], data[6]};
    std::vector<int> dir = section("#DIR_DATA", 2);
    // The first #DIR_DATA value, if present, sets the direction count.
    if (!dir.empty()) layout.directions = dir[0];
    // The layout is rejected unless cells, columns, width and height are all positive. Later cell
    // arithmetic divides by `columns`.
    return layout.cells > 0 && layout.columns > 0 && layout.width > 0 && layout.height > 0;
}

namespace {

// An animation's layout: a divided graphic's has no end mode.
bool ReadLayout(const std::filesystem::path& file, Layout& layout) {
    // A zero end mode marks a divided graphic, which is rejected here as not being an animation.
    return ReadSheetLayout(file, layout) && layout.endMode != 0;
}

struct Entry {
    std::string name;
    Layout layout;
    cairo_surface_t* image = nullptr;
    // One row per direction, or a single row when the animation has none.
    int groups = 1;    // rows shown
    int perGroup = 1;  // frames in each row
    // The row height for this entry, never below 40 so the two label lines fit.
    int height = 0;
};

// Strips of the field under a row of frames: grass on the left, the cream path on the right.
void FieldStrip(cairo_t* cr, cairo_surface_t* field, double x, double y, double w, double h,
                double pathFrom) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (field) {
        // A slice of the meadow well below the horizon: grass, flowers and the light and shade
        // the critters walk over.
        cairo_set_source_surface(cr, field, x - 40, y - 420);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REFLECT);
        cairo_paint(cr);
    } else {
        // If the hill picture could not be read, a flat fill stands in for the grass.
        SetColour(cr, Hex(0x8fd068));
        cairo_paint(cr);
    }
    // Everything from `pathFrom` to the strip's right edge is covered with the path colour.
    cairo_rectangle(cr, pathFrom, y, x + w - pathFrom, h);
    SetColour(cr, Hex(0xe8cf9b));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

bool MakePlaySheet(const std::filesystem::path& dataDir, const std::vector<std::string>& animations,
                   const std::filesystem::path& file, std::string& error) {
    cairo_surface_t* field =
        cairo_image_surface_create_from_png((dataDir / "graphic" / "plain" / "hill_near.png").c_str());
    // A failed hill picture is dropped, and FieldStrip falls back to a plain fill.
    if (cairo_surface_status(field) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(field);
        field = nullptr;
    }
    std::vector<Entry> entries;
    for (const std::string& name : animations) {
        Entry e;
        e.name = name;
        std::filesystem::path base = dataDir / "graphic" / "animation" / name;
        // Reading stops at the first animation that fails. Entries read so far are freed below
        // before returning false.
        if (!ReadLayout(base.string() + ".txt", e.layout)) {
            error = "the play sheet cannot read the layout of " + name;
            break;
        }
        e.image = cairo_image_surface_create_from_png((base.string() + ".png").c_str());
        if (cairo_surface_status(e.image) != CAIRO_STATUS_SUCCESS) {
            // The failed image is freed here and never pushed, so the cleanup below frees only
            // images that loaded.
            cairo_surface_destroy(e.image);
            error = "the play sheet cannot read back " + name;
            break;
        }
        e.groups = e.layout.directions > 0 ? e.layout.directions : 1;
        // For example, 32 cells with 8 directions make 8 rows of 4 frames. With no directions, all
        // cells form one row.
        e.perGroup = std::max(1, e.layout.cells / e.groups);
        e.height = std::max(40, e.groups * e.layout.height);
        entries.push_back(e);
    }
    if (!error.empty()) {
        for (Entry& e : entries) cairo_surface_destroy(e.image);
        if (field) cairo_surface_destroy(field);
        return false;
    }

    // 50 px of title band, then each entry's height plus the gap, then the bottom margin.
    int height = kMargin + 50;
    for (const Entry& e : entries) height += e.height + kGap;
    height += kMargin;
    Canvas canvas = MakeCanvas(kPageWidth, height);
    cairo_t* cr = canvas.cr;
    SetColour(cr, palette::creamShade);
    cairo_paint(cr);
    SelectFont(cr, FontKind::Display, 26);
    DrawText(cr, "Quorvane play sheet: sprites and effects at play size", kMargin, kMargin + 24,
             palette::outline);

    double y = kMargin + 50;
    const double stripX = kMargin + kLabelWidth;
    const double stripW = kPageWidth - kMargin - stripX;
    for (const Entry& e : entries) {
        const Layout& l = e.layout;
        SelectFont(cr, FontKind::UiBold, 14);
        DrawText(cr, e.name.c_str(), kMargin, y + 16, palette::outline);
        SelectFont(cr, FontKind::Ui, 11);
        char about[160];
        std::snprintf(about, sizeof about, "%d x %d, %d frames%s, hold %d, %s", l.width, l.height, e.perGroup,
                      l.directions > 0 ? " x 8 directions" : "", l.hold, l.endMode == 1 ? "loops" : "stops");
        DrawText(cr, about, kMargin, y + 32, palette::outlineSoft);
        // Frames on the grass, then the same frames again on the path.
        const double frameRun = e.perGroup * (l.width + 4.0);
        // The path begins 16 px past the grass run. The second copy of the frames starts at
        // frameRun + 24, which is 8 px into the path.
        FieldStrip(cr, field, stripX, y, stripW, e.height, stripX + frameRun + 16);
        for (int g = 0; g < e.groups; ++g) {
            for (int k = 0; k < e.perGroup; ++k) {
                int cell = g * e.perGroup + k;
                // Cells are read row by row across the sheet's columns. With 4 columns and 32-wide
                // cells, cell 6 comes from x 64, one cell height down.
                int sx = (cell % l.columns) * l.width, sy = (cell / l.columns) * l.height;
                for (int copy = 0; copy < 2; ++copy) {
                    double dx = stripX + copy * (frameRun + 24) + k * (l.width + 4.0);
                    double dy = y + g * l.height;
                    // A copy that would cross the strip's right edge is skipped whole rather than
                    // cut.
                    if (dx + l.width > stripX + stripW) continue;
                    cairo_save(cr);
                    cairo_rectangle(cr, dx, dy, l.width, l.height);
                    cairo_clip(cr);
                    // The offset lands the chosen cell's corner on (dx, dy), and the clip hides
                    // its neighbours.
                    cairo_set_source_surface(cr, e.image, dx - sx, dy - sy);
                    cairo_paint(cr);
                    cairo_restore(cr);
                }
            }
        }
        y += e.height + kGap;
    }

    for (Entry& e : entries) cairo_surface_destroy(e.image);
    if (field) cairo_surface_destroy(field);
    // Drawing is flushed before the surface's pixels are written out.
    cairo_surface_flush(canvas.surface);
    bool ok = cairo_surface_write_to_png(canvas.surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    FreeCanvas(canvas);
    if (!ok) error = "cannot write " + file.string();
    return ok;
}

namespace {

// The pictures of a scene, read back once each.
struct SceneArt {
    std::filesystem::path dataDir;
    // Cached by name, with each surface owned by the cache until the destructor runs. Failed loads
    // are not cached, so a missing picture is tried again on every Draw.
    std::map<std::string, std::pair<Layout, cairo_surface_t*>> cache;
    std::string error;

    ~SceneArt() {
        for (auto& entry : cache) cairo_surface_destroy(entry.second.second);
    }

    const std::pair<Layout, cairo_surface_t*>* Get(const std::string& name) {
        auto found = cache.find(name);
        if (found != cache.end()) return &found->second;
        std::filesystem::path base = dataDir / "graphic" / "animation" / name;
        Layout layout;
        cairo_surface_t* image = cairo_image_surface_create_from_png((base.string() + ".png").c_str());
        if (!ReadLayout(base.string() + ".txt", layout) ||
            cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(image);
            // Only the first failure is kept as the error message.
            if (error.empty()) error = "the play scene cannot read " + name;
            return nullptr;
        }
        // std::map nodes do not move, so the returned pointer stays valid as more pictures are
        // added.
        return &cache.emplace(name, std::make_pair(layout, image)).first->second;
    }

    // Draws one cell centred on (x, y) and turned by `angle`, as the game draws units and effects.
    void Draw(cairo_t* cr, const std::string& name, int direction, int frame, double x, double y,
              double angle = 0, double opacity = 1) {
        const auto* art = Get(name);
        if (!art) return;
        const Layout& l = art->first;
        const int groups = l.directions > 0 ? l.directions : 1;
        const int perGroup = std::max(1, l.cells / groups);
        // An out-of-range direction or frame is clamped to the nearest cell in range. Frame 5 of a
        // 4-frame row draws frame 3.
        const int cell = std::clamp(direction, 0, groups - 1) * perGroup + std::clamp(frame, 0, perGroup - 1);
        const int sx = (cell % l.columns) * l.width, sy = (cell / l.columns) * l.height;
        cairo_save(cr);
        // Whole pixels first, then the turn, so the cell pivots about its own centre.
        cairo_translate(cr, std::trunc(x), std::trunc(y));
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, -l.width / 2.0, -l.height / 2.0, l.width, l.height);
        cairo_clip(cr);
        // The offset places the chosen cell's centre on the origin. The clip shows only that cell,
        // rotated with it.
        cairo_set_source_surface(cr, art->second, -l.width / 2.0 - sx, -l.height / 2.0 - sy);
        cairo_paint_with_alpha(cr, opacity);
        cairo_restore(cr);
    }
};

void PaintPlain(cairo_t* cr, const std::filesystem::path& dataDir, const char* name) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(
        (dataDir / "graphic" / "plain" / (std::string(name) + ".png")).c_str());
    // A layer that fails to load is skipped without any error.
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
    }
    cairo_surface_destroy(image);
}

}  // namespace

bool MakePlayScene(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                   std::string& error) {
    Canvas canvas = MakeCanvas(1024, 768);
    cairo_t* cr = canvas.cr;
    // Sky, far hill and near hill are painted back to front, each one from the top-left corner.
    for (const char* layer : {"hill_sky", "hill_far", "hill_near"}) PaintPlain(cr, dataDir, layer);
    SceneArt art;
    art.dataDir = dataDir;
    // A moment of the first wave: a line of ants, wandering slimes, bees after viruz, a beetle
    // keeping its distance, a basket on the grass, and the effects of a few hits and falls.
    for (int i = 0; i < 5; ++i) art.Draw(cr, "ant", 0, (i * 3) % 8, 90 + i * 52, 404 + (i % 2) * 10);
    art.Draw(cr, "fx_appearDirt", 0, 3, 40, 404);
    art.Draw(cr, "ant_raider", 4, 2, 700, 560);
    art.Draw(cr, "slime", 3, 1, 300, 610);
    art.Draw(cr, "slime", 1, 5, 236, 660);
    art.Draw(cr, "slime_grape", 2, 0, 820, 430);
    art.Draw(cr, "fx_hitSpark", 0, 1, 808, 420, 0.7);
    // The five blobs lie on a 36 × 28 ellipse at angles i × 1.3 rad, each one turned by its own
    // angle, with frames 2, 2, 3, 3 and 4.
    for (int i = 0; i < 5; ++i)
        art.Draw(cr, "fx_jellyBlobApricot", 0, 2 + i / 2, 400 + 18 * std::cos(i * 1.3),
                 540 + 14 * std::sin(i * 1.3), i * 1.3);
    art.Draw(cr, "fx_deathAnt", 0, 2, 470, 470);
    art.Draw(cr, "bee", 1, 2, 420, 290);
    art.Draw(cr, "bee_small", 0, 1, 600, 400);
    art.Draw(cr, "bee_small", 1, 4, 640, 380);
    art.Draw(cr, "bee_small", 7, 3, 620, 440);
    art.Draw(cr, "bee_bumble", 4, 1, 880, 300);
    art.Draw(cr, "beetle", 0, 2, 180, 520);
    art.Draw(cr, "beetle_armour", 3, 4, 760, 660);
    art.Draw(cr, "fx_hitClink", 0, 1, 748, 650);
    art.Draw(cr, "picnic_basket", 2, 0, 640, 250);
    // Drawing order is stacking order. The tails go before viruz so viruz sits on top.
    art.Draw(cr, "fx_viruzFlyingTail", 0, 3, 700, 470);
    art.Draw(cr, "fx_viruzFlyingTail", 0, 1, 680, 480);
    art.Draw(cr, "viruz", 4, 2, 660, 470);
    art.Draw(cr, "tavin", 2, 1, 540, 540);
    art.Draw(cr, "fx_loveAura1", 0, 3, 560, 500);
    art.Draw(cr, "fx_hitStar", 0, 1, 548, 560, 0.4);
    art.Draw(cr, "fx_eatFood", 0, 2, 520, 600);
    art.Draw(cr, "tavin_knockedDown", 1, 2, 360, 720);
    art.Draw(cr, "fx_playerLevelUp", 0, 5, 120, 300);
    cairo_surface_flush(canvas.surface);
    // Any picture that failed to load makes the whole scene fail, and the file is then not
    // written.
    bool ok =
        art.error.empty() && cairo_surface_write_to_png(canvas.surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    FreeCanvas(canvas);
    // A read failure is reported in preference to a write failure.
    if (!ok) error = art.error.empty() ? "cannot write " + file.string() : art.error;
    return ok;
}
