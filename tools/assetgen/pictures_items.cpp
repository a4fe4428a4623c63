// What lies on the field to be picked up, and the display's weapon slot: the four foods bobbing
// and twinkling ("food0" to "food3"), the little plate of light a dropped weapon lies on
// ("weaponItemFrame"), the slot that shows the weapon a hero holds and its glow
// ("mainGame_inventoryWeaponItemFrame"), and one mark per weapon ("itemMarks"), drawn on the
// plate and in the slot.
#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "tones.h"
#include "world/world.h"

namespace {

// ---- food -------------------------------------------------------------------------------------

struct FoodArt {
    const char* name;
    world::Thing thing;
    int cell;
    double size;  // the drawing's square, so what shows is about the size play wants
    double lift;  // how far the square's middle sits above the cell's, for the bob and twinkle
};

// 24, 28, 30 and 32 pixels across: a crumb is a bite, the golden feast a banquet.
constexpr FoodArt kFoods[] = {
    {"food0", world::Thing::Crumb, 40, 46, 1},
    {"food1", world::Thing::Cookie, 44, 38, 1},
    {"food2", world::Thing::CakeSlice, 48, 47, 1},
    {"food3", world::Thing::GoldenFeast, 48, 36, 2},
};

constexpr int kFoodFrames = 4, kFoodHold = 10;
// Turned a little from straight on, so the cake's wedge and the pie's lattice show.
constexpr double kFoodFacing = 2.0;

void MakeFood(PictureLog& log, const FoodArt& art) {
    GridLayout grid{kFoodFrames, kFoodFrames, 1, art.cell, art.cell};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        world::Pose pose;
        pose.facing = kFoodFacing;
        pose.phase = static_cast<double>(i) / kFoodFrames;
        world::DrawAt(cr, art.thing, art.cell / 2.0, art.cell / 2.0 + art.lift, art.size, pose);
    });
    SaveAnimation(log, art.name, canvas, grid, AnimationTiming{kFoodHold, kEndLoop});
}

// ---- the weapon item's plate ------------------------------------------------------------------

constexpr int kItemFrameCell = 64, kItemFrameFrames = 4;
constexpr double kPlateRadius = 21;

// A ring of butter-gold round a pale plate of light, sparkles going round it as it breathes.
void DrawItemPlate(cairo_t* cr, double phase) {
    const double c = kItemFrameCell / 2.0;
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * phase);
    Glow(cr, c, c, 31, palette::glowWarm, 0.3 + 0.2 * pulse);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, kPlateRadius, 0, 2 * kPi);
    cairo_pattern_t* plate = cairo_pattern_create_radial(c - 5, c - 6, 2, c, c, kPlateRadius);
    // Nearly solid warm light: a paler plate would grey over the dark pantry floor, and the mark
    // on it reads the same on every field.
    cairo_pattern_add_color_stop_rgba(plate, 0, 1, 1, 1, 0.8 + 0.12 * pulse);
    cairo_pattern_add_color_stop_rgba(plate, 1, palette::glowWarm.r, palette::glowWarm.g, palette::glowWarm.b,
                                      0.72);
    cairo_set_source(cr, plate);
    cairo_fill(cr);
    cairo_pattern_destroy(plate);
    PathFn ring = [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, c, c, kPlateRadius + 2.2, 0, 2 * kPi);
        cairo_close_path(p);
        cairo_new_sub_path(p);
        cairo_arc_negative(p, c, c, kPlateRadius - 1.6, 2 * kPi, 0);
        cairo_close_path(p);
    };
    cairo_new_path(cr);
    ring(cr);
    StrokeOutline(cr, 2.2);
    cairo_new_path(cr);
    ring(cr);
    FillTwoTone(cr, tones::butter, kPi * 0.6);
    cairo_new_path(cr);
    // A thin light line round the ring's top, as on the menus' panels.
    cairo_arc(cr, c, c, kPlateRadius + 0.8, kPi * 0.95, kPi * 1.75);
    StrokeOutline(cr, 1, WithAlpha(palette::white, 0.75));
    // Four sparkles, a quarter turn apart, go a quarter of the way round each cycle.
    for (int k = 0; k < 4; ++k) {
        const double a = kPi / 2 * (phase + k) - kPi / 4;
        Sparkle(cr, c + std::cos(a) * (kPlateRadius + 0.3), c + std::sin(a) * (kPlateRadius + 0.3),
                3.5 + 2.5 * pulse, palette::white, 0.9);
    }
}

void MakeItemPlate(PictureLog& log) {
    GridLayout grid{kItemFrameFrames, kItemFrameFrames, 1, kItemFrameCell, kItemFrameCell};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid,
              [](cairo_t* cr, int i) { DrawItemPlate(cr, static_cast<double>(i) / kItemFrameFrames); });
    SaveAnimation(log, "weaponItemFrame", canvas, grid, AnimationTiming{8, kEndLoop});
}

// ---- the display's weapon slot ----------------------------------------------------------------

constexpr int kSlotCell = 64;
constexpr double kSlotX = 5, kSlotSize = 54, kSlotRadius = 13;
constexpr double kWellInset = 7, kWellRadius = 8;

void SlotPath(cairo_t* cr) {
    RoundedRectPath(cr, kSlotX, kSlotX, kSlotSize, kSlotSize, kSlotRadius);
}

// A paper panel framed in the menus' style, with a sunken well the weapon's mark sits in.
void DrawSlot(cairo_t* cr) {
    DropShadow(cr, SlotPath, 0, 2, 2, WithAlpha(palette::outline, 0.35));
    Panel(cr, kSlotX, kSlotX, kSlotSize, kSlotSize, kSlotRadius, tones::paper, 3);
    const double x = kSlotX + kWellInset, w = kSlotSize - 2 * kWellInset;
    PathFn well = [=](cairo_t* c) { RoundedRectPath(c, x, x, w, w, kWellRadius); };
    cairo_new_path(cr);
    well(cr);
    FillTwoTone(cr, {palette::creamShade, palette::cream, palette::creamLight}, kPi / 2);
    cairo_new_path(cr);
    // The well's shadowed upper lip and lit lower lip.
    cairo_save(cr);
    well(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, x + 0.5, x + 1.5, w - 1, w - 1, kWellRadius);
    StrokeOutline(cr, 2.2, WithAlpha(palette::outlineSoft, 0.45));
    cairo_restore(cr);
    cairo_new_path(cr);
    well(cr);
    StrokeOutline(cr, 1.4, palette::outlineSoft);
    // Stitching round the panel between its edge and the well, as on the stage banner.
    const double s = kSlotX + 3.6, sw = kSlotSize - 7.2;
    cairo_new_path(cr);
    RoundedRectPath(cr, s, s, sw, sw, kSlotRadius - 3.6);
    const double dash[] = {2.6, 2.2};
    cairo_set_dash(cr, dash, 2, 0);
    StrokeOutline(cr, 1, WithAlpha(palette::tomato, 0.7));
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The slot's glow, added over it: a soft warm halo outside the frame and its dark edge lit
// gold. Inside, the cream is bright already, so only a faint warmth reaches the well.
void DrawSlotGlow(cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kSlotCell, kSlotCell);
    RoundedRectPath(cr, kSlotX + 1.5, kSlotX + 1.5, kSlotSize - 3, kSlotSize - 3, kSlotRadius - 1.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    Halo(cr, SlotPath, 3.6, palette::butter, 0.8, true);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_new_path(cr);
    SlotPath(cr);
    SetColour(cr, WithAlpha(palette::butter, 0.9));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    const double x = kSlotX + kWellInset, w = kSlotSize - 2 * kWellInset;
    cairo_new_path(cr);
    RoundedRectPath(cr, x, x, w, w, kWellRadius);
    SetColour(cr, WithAlpha(palette::butter, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void MakeSlot(PictureLog& log) {
    GridLayout grid{2, 2, 1, kSlotCell, kSlotCell};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) { i == 0 ? DrawSlot(cr) : DrawSlotGlow(cr); });
    SaveDivided(log, "mainGame_inventoryWeaponItemFrame", canvas, grid);
}

// ---- the weapons' marks -----------------------------------------------------------------------

struct Mark {
    world::Thing thing;
    double facing;  // chosen so each shows its whole shape on the diagonal of its square
    double phase;
};

// In the order the weapon files number them.
constexpr Mark kMarks[] = {
    {world::Thing::Ladle, -0.75, 0},        {world::Thing::PepperShaker, -0.5, 0.75},
    {world::Thing::Fork, -0.75, 0.25},      {world::Thing::TeaKettle, kPi - 0.5, 0},
    {world::Thing::RollingPin, 0.8, 0},     {world::Thing::Whisk, -0.75, 0},
    {world::Thing::SeedSling, -0.75, 0.6},  {world::Thing::BeeStinger, -0.35, 0},
    {world::Thing::CrumbSling, -0.75, 0.1}, {world::Thing::JamSpoon, -0.75, 0},
};

constexpr int kMarkCell = 40;
constexpr double kMarkFill = 34;  // the longer side of what is drawn

// The drawing scaled so its longer side fills `kMarkFill` and centred in the cell.
void DrawMark(cairo_t* cr, const Mark& mark) {
    world::Pose pose;
    pose.facing = mark.facing;
    pose.phase = mark.phase;
    pose.shadow = false;
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(recording);
    world::Draw(rc, mark.thing, pose);
    cairo_destroy(rc);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    cairo_surface_destroy(recording);
    if (w <= 0 || h <= 0) return;
    const double scale = kMarkFill / std::max(w, h);
    cairo_save(cr);
    cairo_translate(cr, kMarkCell / 2.0 - (x + w / 2) * scale, kMarkCell / 2.0 - (y + h / 2) * scale);
    cairo_scale(cr, scale, scale);
    world::Draw(cr, mark.thing, pose);
    cairo_restore(cr);
}

void MakeMarks(PictureLog& log) {
    constexpr int count = static_cast<int>(std::size(kMarks));
    GridLayout grid{count, count, 1, kMarkCell, kMarkCell};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int i) { DrawMark(cr, kMarks[i]); });
    SaveDivided(log, "itemMarks", canvas, grid);
}

}  // namespace

void MakeItemPictures(PictureLog& log) {
    for (const FoodArt& art : kFoods) MakeFood(log, art);
    MakeItemPlate(log);
    MakeSlot(log);
    MakeMarks(log);
}
