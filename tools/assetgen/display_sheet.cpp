// The display sheet: the heads-up display and the result screen composed from the saved pictures
// at the places the game draws them, over moments of play on Picnic Hill, to judge the whole as a
// player will see it. The numbers are drawn digit by digit and the meters stretched as the game
// does; what the game draws centred is drawn centred here.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "display_art.h"
#include "draw_kit.h"

namespace {

namespace fs = std::filesystem;

// Each screen panel is 1024 by 768, the size that the fixed coordinates in DrawDisplay and
// DrawResult assume; the result screen, for example, centres its logo on x 512 and works from y
// 384.
constexpr int kScreenW = 1024, kScreenH = 768;
// kMargin is the gap around and between the screens. kLabelH is the strip above each screen that
// holds its Label, whose baseline sits 26 pixels below the strip's top.
constexpr int kMargin = 24, kLabelH = 40;

// A loaded sheet of equal cells laid out in a grid. With the defaults, a plain picture is one cell
// the size of the whole image. directions stays -1 when no #DIR_DATA is read, and Portrait and
// Unit then treat the cells as a single group.
struct Picture {
    cairo_surface_t* image = nullptr;
    int cells = 1, columns = 1, cellW = 0, cellH = 0;
    int directions = -1;
};

// The number after the last "=" (or the whole line), as the game reads a value line.
int ValueOf(const std::string& line) {
    // Because the last '=' is used, "a=b=7" reads 7, and a line without '=' is read whole. atoi
    // gives 0 for text that is not a number, so a malformed line becomes 0 rather than an error.
    std::size_t equals = line.rfind('=');
    return std::atoi(line.c_str() + (equals == std::string::npos ? 0 : equals + 1));
}

// Reads the whole file and splits it only at "\r\n". It collects the values of up to `count` lines
// that follow the first line equal to `tag`. A file that cannot be opened reads as empty text, so
// the result is an empty vector.
std::vector<int> SectionValues(const fs::path& file, const std::string& tag, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> values;
    bool inside = false;
    for (std::size_t at = 0; at < text.size() && values.size() < count;) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // The value is taken before the tag is tested, so the tag line itself is never read as a
        // value. After it, every line counts, including blank lines (which read 0) and other tags.
        if (inside) values.push_back(ValueOf(line));
        if (line == tag) inside = true;
        // This skips the two-byte line end. On the last line `end` equals the text size, so `at`
        // passes the end and the loop stops.
        at = end + 2;
    }
    return values;
}

// Caches pictures by "kind/name" and owns every loaded surface, destroying them all in the
// destructor; copying is deleted so no surface is destroyed twice. Pointers returned by Get point
// into the std::map, whose nodes stay put when later entries are inserted.
class Pictures {
public:
    explicit Pictures(fs::path dataDir) : dataDir_(std::move(dataDir)) {}
    ~Pictures() {
        for (auto& entry : cache_) cairo_surface_destroy(entry.second.image);
    }
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // "plain", "div" or "animation"; a picture that is not there is null and draws nothing.
    const Picture* Get(const std::string& kind, const std::string& name) {
        const std::string key = kind + "/" + name;
        auto found = cache_.find(key);
        // A failed load is cached with a null image. A missing picture is therefore tried once,
        // listed once in missing_, and answered with null from then on.
        if (found != cache_.end()) return found->second.image ? &found->second : nullptr;
        Picture picture;
        const fs::path base = dataDir_ / "graphic" / kind / name;
        // On failure cairo hands back a surface in an error state rather than null, so the status
        // decides the outcome; that error surface is still destroyed below.
        cairo_surface_t* image = cairo_image_surface_create_from_png((base.string() + ".png").c_str());
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            picture.image = image;
            picture.cellW = cairo_image_surface_get_width(image);
            picture.cellH = cairo_image_surface_get_height(image);
            if (kind != "plain") {
                // Of the five #DATA values, index 0 is the cell count, 1 the columns, and 3 and 4
                // the cell width and height; index 2 is not read. The grid is taken only when all
                // five are present and the columns and cell sizes are positive; otherwise the
                // picture stays a single cell.
                std::vector<int> grid = SectionValues(base.string() + ".txt", "#DATA", 5);
                if (grid.size() == 5 && grid[1] > 0 && grid[3] > 0 && grid[4] > 0) {
                    picture.cells = grid[0];
                    picture.columns = grid[1];
                    picture.cellW = grid[3];
                    picture.cellH = grid[4];
                }
                // The first #DIR_DATA value is the number of facing groups that the cells divide
                // into.
                std::vector<int> dir = SectionValues(base.string() + ".txt", "#DIR_DATA", 1);
                if (!dir.empty()) picture.directions = dir[0];
            }
        } else {
            cairo_surface_destroy(image);
            missing_.push_back(key);
        }
        auto placed = cache_.emplace(key, picture).first;
        return placed->second.image ? &placed->second : nullptr;
    }

    const std::vector<std::string>& Missing() const { return missing_; }

private:
    fs::path dataDir_;
    std::map<std::string, Picture> cache_;
    std::vector<std::string> missing_;
};

// One cell, its top-left corner at (x, y) on the screen, at `opacity` 0..255.
void CellAt(cairo_t* cr, const Picture* p, int cell, double x, double y, double opacity = 255) {
    // A null picture or an out-of-range cell draws nothing. The cell index becomes a grid
    // position: cell 7 in a sheet of 4 columns of 32 by 32 cells is column 3, row 1, so its source
    // corner is (96, 32).
    if (!p || cell < 0 || cell >= p->cells) return;
    const int sx = (cell % p->columns) * p->cellW, sy = (cell / p->columns) * p->cellH;
    cairo_save(cr);
    // Positions are truncated to whole pixels, so x 959.4 draws at 959. The clip confines the
    // paint to one cell, and the source is shifted back by the cell's corner so that this cell is
    // the part that lands at (x, y).
    cairo_rectangle(cr, std::trunc(x), std::trunc(y), p->cellW, p->cellH);
    cairo_clip(cr);
    cairo_set_source_surface(cr, p->image, std::trunc(x) - sx, std::trunc(y) - sy);
    // Opacity is given on a 0..255 scale and converted to cairo's 0..1 alpha.
    cairo_paint_with_alpha(cr, std::clamp(opacity, 0.0, 255.0) / 255);
    cairo_restore(cr);
}

// One cell centred on (x, y), scaled and turned.
void CellCentred(cairo_t* cr, const Picture* p, int cell, double x, double y, double scale = 1,
                 double angle = 0, double opacity = 255) {
    if (!p || cell < 0 || cell >= p->cells) return;
    const int sx = (cell % p->columns) * p->cellW, sy = (cell / p->columns) * p->cellH;
    cairo_save(cr);
    // The steps run translate, rotate, scale, then a clip centred on the origin. Turning and
    // scaling therefore happen about the cell's centre, and the clip turns and scales with the
    // cell.
    cairo_translate(cr, std::trunc(x), std::trunc(y));
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, -p->cellW / 2.0, -p->cellH / 2.0, p->cellW, p->cellH);
    cairo_clip(cr);
    cairo_set_source_surface(cr, p->image, -p->cellW / 2.0 - sx, -p->cellH / 2.0 - sy);
    cairo_paint_with_alpha(cr, std::clamp(opacity, 0.0, 255.0) / 255);
    cairo_restore(cr);
}

// Digits from the last to the first, each `spacing` left of the one after it.
void Number(cairo_t* cr, const Picture* digits, long long value, double x, double y, int spacing,
            bool fromLeft, double opacity = 255) {
    // Counts the digits of the value; any value below 10 counts as one digit.
    int count = 1;
    for (long long v = value; v >= 10; v /= 10) ++count;
    // Without fromLeft, x is the left edge of the last digit; with fromLeft, drawing starts
    // count-1 spacings to the right so that the first digit lands at x. For example, 47 with
    // spacing 34 and fromLeft false draws 7 at 960 and 4 at 926.
    double at = std::trunc(x) + (fromLeft ? spacing * (count - 1) : 0);
    for (int i = 0; i < count; ++i) {
        CellAt(cr, digits, static_cast<int>(value % 10), at, y, opacity);
        at -= spacing;
        value /= 10;
    }
}

// Always draws exactly ten digits, leading zeros included, with x as the rightmost digit. A value
// longer than ten digits shows only its lowest ten. For example, 12340 at 350 with spacing 18
// covers 350 down to 188.
void Padded(cairo_t* cr, const Picture* digits, long long value, double x, double y, int spacing,
            double opacity = 255) {
    double at = std::trunc(x);
    for (int i = 0; i < 10; ++i) {
        CellAt(cr, digits, static_cast<int>(value % 10), at, y, opacity);
        at -= spacing;
        value /= 10;
    }
}

// A linear search of DisplayMeters by name, giving null when the name is absent. MeterWidth turns
// that into 0, so positions built from a missing meter's width reduce to their fixed offsets.
const MeterArt* MeterOf(const std::string& name) {
    for (const MeterArt& m : DisplayMeters())
        if (name == m.name) return &m;
    return nullptr;
}

int MeterWidth(const std::string& name) {
    const MeterArt* m = MeterOf(name);
    return m ? m->width : 0;
}

// The frame at the layer's opacity, then the bar stretched over its share at three times that.
void Meter(cairo_t* cr, Pictures& art, const std::string& name, int x, int y, int value, int maximum,
           double opacity = 255) {
    const MeterArt* m = MeterOf(name);
    // An unknown meter or a maximum of 0 or less draws nothing, which also keeps the share below
    // from dividing by zero. The frame is still drawn when only the bar picture is missing.
    if (!m || maximum <= 0) return;
    const Picture* frame = art.Get("plain", name + "_frame");
    const Picture* bar = art.Get("plain", name + "_bar");
    CellAt(cr, frame, 0, x, y, opacity);
    if (!bar) return;
    // The share is clamped, so an overfull value fills completely and a negative value fills
    // nothing.
    const double share = std::clamp(static_cast<double>(value) / maximum, 0.0, 1.0);
    // iw and ih are the area inside the margins, and the filled part is truncated. For example, a
    // 200-wide meter with margins of 4 and 4 has iw 192; a value of 82 of 100 gives across 157.
    const int iw = m->width - m->left - m->right, ih = m->height - m->top - m->bottom;
    const int across = static_cast<int>(share * iw), down = static_cast<int>(share * ih);
    double left = x + m->left, top = y + m->top, w = iw, h = ih;
    bool mirrored = false;
    // Direction 0 grows rightward from the left inner edge, and 1 grows downward from the top.
    // Direction 2 is anchored at the right inner edge, grows leftward and flips the bar. Any other
    // value grows upward from the bottom. The axis that is not filling always keeps its full inner
    // size.
    switch (m->direction) {
        case 0:
            w = across;
            break;
        case 1:
            h = down;
            break;
        case 2:
            left = x + m->width - m->right - across;
            w = across;
            mirrored = true;
            break;
        default:
            top = y + m->height - m->bottom - down;
            h = down;
            break;
    }
    // An empty share draws no bar at all.
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, left, top, w, h);
    cairo_clip(cr);
    // The bar picture is stretched, not cropped, to fill exactly the filled rectangle. When
    // mirrored, the origin moves to the right edge and the x scale is negative, which flips the
    // picture horizontally.
    cairo_translate(cr, mirrored ? left + w : left, top);
    cairo_scale(cr, (mirrored ? -w : w) / bar->cellW, h / bar->cellH);
    cairo_set_source_surface(cr, bar->image, 0, 0);
    // The bar's alpha is three times the frame's, capped at full. At the default 255 both are
    // opaque, and a frame at 85 already has a fully opaque bar.
    cairo_paint_with_alpha(cr, std::min(255.0, opacity * 3) / 255);
    cairo_restore(cr);
}

// A hero's picture as the portrait: its animation's first frame facing the viewer, at 1.4.
void Portrait(cairo_t* cr, Pictures& art, const std::string& name, double x, double y) {
    const Picture* p = art.Get("animation", name);
    if (!p) return;
    // The cells are split into direction groups of perGroup each, and the first frame of group 2
    // is taken, or of the last group when there are fewer than three. For example, 24 cells in 8
    // directions give perGroup 3, so cell 6 is used.
    const int groups = p->directions > 0 ? p->directions : 1;
    const int perGroup = std::max(1, p->cells / groups);
    CellCentred(cr, p, std::min(2, groups - 1) * perGroup, x, y, 1.4);
}

// Paints the whole file at the origin, unscaled. An unreadable file paints nothing, and its
// surface is destroyed either way.
void PaintFile(cairo_t* cr, const fs::path& file) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
    }
    cairo_surface_destroy(image);
}

// What one moment of the display shows.
struct DisplayState {
    // score and best are drawn as ten padded digits. rate picks the badge cell, so only 0..16 have
    // a badge, and rateTimer over rateWindow fills the rate meter. The pulses and lovePop nudge
    // the size and position of the badge, the defeat count and the love figures.
    long long score, best;
    int rate, rateTimer, rateWindow;
    double ratePulse, defeatPulse;
    int defeats;
    int tavinLevel, tavinHp, tavinHpMax, tavinExp, tavinExpNeeded;
    int tavinWeaponLevel, tavinWeaponExp, tavinWeaponExpNeeded, tavinMark;
    bool viruzDown;
    int viruzLevel, viruzHp, viruzHpMax, viruzExp, viruzExpNeeded;
    int viruzWeaponLevel, viruzWeaponExp, viruzWeaponExpNeeded, viruzMark;
    int revival, revivalTime;
    int love;
    double lovePop;
};

// A weapon panel, left style for tavin and right style for viruz.
void WeaponPanel(cairo_t* cr, Pictures& art, int x, bool left, int level, int exp, int expNeeded, int mark) {
    const Picture* captions = art.Get("div", "mainGame_indicatorCaption");
    const Picture* levelDigits = art.Get("div", "num24_02");
    const Picture* expDigits = art.Get("div", "num16_03");
    const std::string meter = left ? "weaponExpMeter_tavin" : "weaponExpMeter_viruz";
    const int w = MeterWidth(meter);
    if (left) {
        if (level < 100) CellAt(cr, captions, 5, x, 684);
        Number(cr, levelDigits, level, x + 64, 688, 12, true);
        Number(cr, expDigits, exp, x + w + 32, 711, 8, true);
        Meter(cr, art, meter, x + 32, 713, exp, expNeeded);
    } else {
        if (level < 100) CellAt(cr, captions, 5, x - 128, 684);
        Number(cr, levelDigits, level, x - 58, 688, 12, false);
        Number(cr, expDigits, exp, x - w - 48, 711, 8, false);
        Meter(cr, art, meter, x - w - 32, 713, exp, expNeeded);
    }
    const Picture* frame = art.Get("div", "mainGame_inventoryWeaponItemFrame");
    CellCentred(cr, frame, 0, x, 704);
    CellCentred(cr, art.Get("div", "itemMarks"), mark, x, 704);
    if (frame) {
        cairo_save(cr);
        // With ADD, frame cell 1 adds its light to the mark beneath instead of covering it. save
        // and restore put the operator back to its previous setting afterwards.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        CellCentred(cr, frame, 1, x, 704);
        cairo_restore(cr);
    }
}

// Later calls draw over earlier ones, so the order of the blocks below decides what overlaps what;
// every coordinate is in screen space.
void DrawDisplay(cairo_t* cr, Pictures& art, const DisplayState& s) {
    const Picture* captions = art.Get("div", "mainGame_indicatorCaption");
    const Picture* num32 = art.Get("div", "num32_02");
    const Picture* num24 = art.Get("div", "num24_02");
    // The rate, its timer and the defeat count in the upper corners.
    if (s.rate >= 2) Meter(cr, art, "increaseRateMeter", 12, 64, s.rateTimer, s.rateWindow);
    CellCentred(cr, art.Get("div", "mainGame_IncreaseRate"), s.rate, 48, 32, 1 + s.ratePulse);
    // The defeat count ends at x 960. A pulse moves it left and spreads it: 1.5 gives x 958.5,
    // truncated to 958, with spacing 37.
    Number(cr, art.Get("div", "num96_01"), s.defeats, 960 - s.defeatPulse, 0,
           34 + static_cast<int>(2 * s.defeatPulse), false);
    CellAt(cr, captions, 9, 926, 80);
    // The top bar.
    CellAt(cr, captions, 2, 110, 0);
    Padded(cr, num32, s.score, 350, 0, 18);
    CellAt(cr, captions, 3, 520, 0);
    Padded(cr, num32, s.best, 782, 0, 18);
    // tavin's corner.
    CellAt(cr, art.Get("plain", "playerIndicatorSymbolBack"), 0, -128, 672);
    Portrait(cr, art, "tavin", 48, 716);
    if (s.tavinLevel < 100) CellAt(cr, captions, 4, -16, 738);
    Number(cr, num32, s.tavinLevel, 56, 736, 16, false);
    // Yellow is used while hp is at least half the maximum, by integer division: with a maximum of
    // 100 the line is 50, so 82 shows yellow and 31 shows red.
    Meter(cr, art, s.tavinHp >= s.tavinHpMax / 2 ? "lifeMeter_yellow" : "lifeMeter_red", 20, 300, s.tavinHp,
          s.tavinHpMax);
    // With fromLeft, the number's first digit starts at the meter's right end, since the meter
    // begins at 96.
    Number(cr, num24, s.tavinExp, MeterWidth("expMeter_tavin") + 96, 736, 12, true);
    Meter(cr, art, "expMeter_tavin", 96, 736, s.tavinExp, s.tavinExpNeeded);
    WeaponPanel(cr, art, 108, true, s.tavinWeaponLevel, s.tavinWeaponExp, s.tavinWeaponExpNeeded,
                s.tavinMark);
    // viruz's corner, or its revival meter while it is down.
    const int lifeW = MeterWidth("lifeMeter_yellow");
    if (!s.viruzDown) {
        CellAt(cr, art.Get("plain", "playerIndicatorSymbolBack"), 0, 896, 672);
        Portrait(cr, art, "viruz", 976, 716);
        if (s.viruzLevel < 100) CellAt(cr, captions, 4, 912, 738);
        Number(cr, num32, s.viruzLevel, 984, 736, 16, false);
        Meter(cr, art, s.viruzHp >= s.viruzHpMax / 2 ? "lifeMeter_yellow" : "lifeMeter_red", 1004 - lifeW,
              300, s.viruzHp, s.viruzHpMax);
        const int expW = MeterWidth("expMeter_viruz");
        // viruz's experience number ends at 904 - expW, left of its meter, which starts at 928 -
        // expW and so ends at 928.
        Number(cr, num24, s.viruzExp, 904 - expW, 736, 12, false);
        Meter(cr, art, "expMeter_viruz", 928 - expW, 736, s.viruzExp, s.viruzExpNeeded);
        WeaponPanel(cr, art, 916, false, s.viruzWeaponLevel, s.viruzWeaponExp, s.viruzWeaponExpNeeded,
                    s.viruzMark);
    } else {
        Meter(cr, art, "revivalMeter", 1004 - MeterWidth("revivalMeter"), 300, s.revival, s.revivalTime);
    }
    // The love charges.
    const double loveX = 512 - s.lovePop * 32;
    Number(cr, art.Get("div", "num64_01col"), s.love, loveX, 672, 32, false);
    CellAt(cr, captions, 8, 504 + std::trunc(s.lovePop * 32), 712);
}

// The result screen in its count-up's closing pause (state 16), the game's last frame under it.
struct ResultState {
    // piece picks the resultLogo cell (0 cleared, 1 game over). stickerFrame drives both record
    // stickers.
    int piece;
    long long score, bestScore;
    int defeats, bestDefeats;
    bool newScore, newDefeats;
    int stickerFrame;
};

void DrawResult(cairo_t* cr, Pictures& art, const ResultState& s) {
    // A half-transparent dark red-brown wash dims the scene before the result pictures are drawn
    // over it.
    cairo_set_source_rgba(cr, 32 / 255.0, 16 / 255.0, 16 / 255.0, 128 / 255.0);
    cairo_paint(cr);
    // The logo is centred 206 pixels above the screen's centre, at y 178.
    CellCentred(cr, art.Get("div", "resultLogo"), s.piece, 512, 384 - 206);
    const Picture* captions = art.Get("div", "scoreCaption");
    Padded(cr, art.Get("div", "num64_02"), s.score, 676, 384, 32);
    CellCentred(cr, captions, 0, 344, 418);
    Padded(cr, art.Get("div", "num32_02"), s.bestScore, 696, 448, 18);
    CellCentred(cr, captions, 1, 470, 464, 0.62);
    Number(cr, art.Get("div", "num96_01"), s.defeats, 364, 495, 42, false);
    CellCentred(cr, captions, 2, 348, 594);
    Number(cr, art.Get("div", "num96_01g_vPress"), s.bestDefeats, 658, 512, 36, false);
    CellCentred(cr, captions, 3, 642, 596, 0.8);
    const Picture* sticker = art.Get("animation", "newRecordLogo");
    const Picture* gain = art.Get("div", "num32to24_03");
    if (s.newScore) {
        // The two stickers are turned 0.4 radians in opposite directions. The second runs three
        // frames ahead, wrapping at kRecordFrames, so frame 2 pairs with frame 5.
        CellCentred(cr, sticker, s.stickerFrame, 736, 384, 1, 0.4);
        // Shows the margin over the old best, here 104220 - 88140 = 16080, ending at x 612,
        // followed by cell 11 of the same digit sheet.
        Number(cr, gain, s.score - s.bestScore, 612, 368, 16, false);
        CellAt(cr, gain, 11, 636, 368);
    }
    if (s.newDefeats) {
        CellCentred(cr, sticker, (s.stickerFrame + 3) % kRecordFrames, 244, 495, 1, -0.4);
        Number(cr, gain, s.defeats - s.bestDefeats, 364, 605, 16, false);
        CellAt(cr, gain, 11, 388, 605);
    }
}

// The direction is clamped to the groups the animation has, and the frame wraps within its group.
// For example, 32 cells in 8 groups give 4 per group, so direction 4, frame 1 is cell 17.
void Unit(cairo_t* cr, Pictures& art, const char* name, int direction, int frame, double x, double y) {
    const Picture* p = art.Get("animation", name);
    if (!p) return;
    const int groups = p->directions > 0 ? p->directions : 1;
    const int perGroup = std::max(1, p->cells / groups);
    CellCentred(cr, p, std::clamp(direction, 0, groups - 1) * perGroup + frame % perGroup, x, y);
}

// The three hill layers are painted back to front at the origin; a missing layer is simply
// skipped.
void Hill(cairo_t* cr, const fs::path& dataDir) {
    for (const char* layer : {"hill_sky", "hill_far", "hill_near"})
        PaintFile(cr, dataDir / "graphic" / "plain" / (std::string(layer) + ".png"));
}

// Picnic Hill with Queen Jam holding court at the right, her swarm about her.
void BossMoment(cairo_t* cr, Pictures& art, const fs::path& dataDir) {
    Hill(cr, dataDir);
    // Units are drawn in the order listed, so each later one overlaps those before it.
    auto unit = [&](const char* name, int direction, int frame, double x, double y) {
        Unit(cr, art, name, direction, frame, x, y);
    };
    unit("queenJam", 0, 2, 780, 330);
    unit("bee_small", 4, 1, 640, 260);
    unit("bee_small", 3, 3, 660, 420);
    unit("slime_grape", 4, 2, 620, 360);
    unit("slime", 3, 5, 560, 470);
    unit("ant_raider", 4, 4, 700, 520);
    unit("tavin", 0, 1, 330, 560);
    unit("fx_viruzDeath", 0, 3, 420, 600);
    unit("fx_hitSpark", 0, 1, 760, 300);
}

void Label(cairo_t* cr, const char* text, double x, double y) {
    SelectFont(cr, FontKind::UiBold, 18);
    DrawText(cr, text, x, y, palette::outline);
}

// The translation lets `draw` work in screen coordinates from the panel's corner, and the clip
// keeps anything drawn past the screen inside it, such as the symbol back at -128. The screen is
// filled with the outline colour first, so anything left unpainted shows that colour.
void Screen(cairo_t* cr, double x, double y, const std::function<void(cairo_t*)>& draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_clip(cr);
    SetColour(cr, palette::outline);
    cairo_paint(cr);
    draw(cr);
    cairo_restore(cr);
    // After restore the transform and clip are gone. Any path left by `draw` is discarded, and the
    // 2-wide border is stroked on a rectangle one pixel outside the screen, so it straddles the
    // edge.
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 1, y - 1, kScreenW + 2, kScreenH + 2);
    StrokeOutline(cr, 2);
}

}  // namespace

bool MakeDisplaySheet(const fs::path& dataDir, const fs::path& playScene, const fs::path& file,
                      std::string& error) {
    Pictures art(dataDir);
    // For two columns and two rows of screens this gives 24*3 + 2048 = 2120 by 48 + 808*2 + 30 +
    // 24 = 1718. The extra 30 holds the title line.
    const int width = kMargin * 3 + kScreenW * 2,
              height = kMargin * 2 + (kLabelH + kScreenH) * 2 + 30 + kMargin;
    Canvas canvas = MakeCanvas(width, height);
    cairo_t* cr = canvas.cr;
    SetColour(cr, palette::creamShade);
    cairo_paint(cr);
    SelectFont(cr, FontKind::Display, 24);
    DrawText(cr, "Quorvane display sheet: the display in play and the result screen, at screen size", kMargin,
             kMargin + 20, palette::outline);
    // top (54) leaves room for the title, whose baseline is at 44. right is 1072, the second
    // column, and row2 is 54 + 40 + 768 + 24 = 886.
    const double top = kMargin + 30, left = kMargin, right = kMargin * 2 + kScreenW;
    const double row2 = top + kLabelH + kScreenH + kMargin;

    // The designated initialisers follow the members' declaration order, as C++20 requires.
    const DisplayState calm{.score = 12340,
                            .best = 56780,
                            .rate = 5,
                            .rateTimer = 60,
                            .rateWindow = 120,
                            .ratePulse = 0.2,
                            .defeatPulse = 1.5,
                            .defeats = 47,
                            .tavinLevel = 7,
                            .tavinHp = 82,
                            .tavinHpMax = 100,
                            .tavinExp = 34,
                            .tavinExpNeeded = 80,
                            .tavinWeaponLevel = 3,
                            .tavinWeaponExp = 18,
                            .tavinWeaponExpNeeded = 40,
                            .tavinMark = 0,
                            .viruzDown = false,
                            .viruzLevel = 5,
                            .viruzHp = 31,
                            .viruzHpMax = 100,
                            .viruzExp = 22,
                            .viruzExpNeeded = 60,
                            .viruzWeaponLevel = 12,
                            .viruzWeaponExp = 5,
                            .viruzWeaponExpNeeded = 30,
                            .viruzMark = 1,
                            .revival = 0,
                            .revivalTime = 1,
                            .love = 23,
                            .lovePop = 0.3};
    Label(cr, "In play: rate 5 and its timer, tavin at 82 of 100 hit points, viruz below half (red meter)",
          left, top + 26);
    Screen(cr, left, top + kLabelH, [&](cairo_t* c) {
        PaintFile(c, playScene);
        DrawDisplay(c, art, calm);
    });
    // The boss state copies calm and changes only these fields. Levels of 100 hide captions 4 and
    // 5, and viruzDown swaps viruz's corner for a revival meter filled 110 of 300.
    DisplayState boss = calm;
    boss.score = 98765;
    boss.rate = 16;
    boss.rateTimer = 12;
    boss.rateWindow = 30;
    boss.ratePulse = 0;
    boss.defeats = 213;
    boss.defeatPulse = 0;
    boss.tavinLevel = 100;
    boss.tavinHp = 31;
    boss.tavinWeaponLevel = 100;
    boss.viruzDown = true;
    boss.revival = 110;
    boss.revivalTime = 300;
    boss.love = 8;
    boss.lovePop = 0;
    Label(cr, "Boss fight: rate 16, tavin low (red) at levels 100, viruz down with its revival meter", right,
          top + 26);
    Screen(cr, right, top + kLabelH, [&](cairo_t* c) {
        BossMoment(c, art, dataDir);
        DrawDisplay(c, art, boss);
    });
    Label(cr, "Result, cleared: both counts beat their bests (state 16)", left, row2 + 26);
    Screen(cr, left, row2 + kLabelH, [&](cairo_t* c) {
        // The boss has fallen and every critter with it: the field is the heroes' again.
        Hill(c, dataDir);
        Unit(c, art, "tavin", 2, 0, 470, 560);
        Unit(c, art, "viruz", 3, 2, 540, 520);
        // In field order these are piece 0, score 104220 over a best of 88140, and 231 defeats
        // over a best of 190; both counts are new records, and the sticker is on frame 2.
        DrawResult(c, art, {0, 104220, 88140, 231, 190, true, true, 2});
    });
    Label(cr, "Result, game over: no new record", right, row2 + 26);
    Screen(cr, right, row2 + kLabelH, [&](cairo_t* c) {
        PaintFile(c, playScene);
        DrawResult(c, art, {1, 20480, 88140, 36, 190, false, false, 0});
    });
    std::string missing;
    // The missing keys are joined with commas in the order they were first requested; the single
    // shared Pictures covers all four screens.
    for (const std::string& name : art.Missing()) missing += (missing.empty() ? "" : ", ") + name;
    SelectFont(cr, FontKind::Ui, 15);
    DrawText(cr, ("Not drawn, no picture yet: " + (missing.empty() ? std::string("none") : missing)).c_str(),
             right, kMargin + 20, palette::outlineSoft);

    cairo_surface_flush(canvas.surface);
    // The canvas is freed whether or not writing succeeded, and `error` is set only on failure.
    bool ok = cairo_surface_write_to_png(canvas.surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    FreeCanvas(canvas);
    if (!ok) error = "cannot write " + file.string();
    return ok;
}
