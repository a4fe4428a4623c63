// The table of the world's drawings, and placing them by pixels or in sprite sheets.
#include "world/world.h"

#include "facing_grid.h"
#include "world/drawings.h"
#include "world/world_kit.h"

namespace world {
namespace {

using F = Family;

// Cells in play: critters 52-72 pixels, bosses 250-320, weapons about 48, food 36-40, bullets
// 24-28. Each drawing fills half to three quarters of its square, so what is seen is 32-64
// pixels for a critter, 160-256 for a boss, 24-32 for food and 10-24 for a bullet. The kettles
// share one size, so the cracked one is the very kettle the tyrant was.
const Drawing kDrawings[] = {
    {Thing::Ant, "ant", F::PicnicCritter, 52, 8, 1, 15, DrawAnt},
    {Thing::JellySlime, "jellySlime", F::PicnicCritter, 60, 8, 1, 22, DrawJellySlime},
    {Thing::Bee, "bee", F::PicnicCritter, 60, 6, 1.15, 34, DrawBee},
    {Thing::Beetle, "beetle", F::PicnicCritter, 72, 8, 1, 16, DrawBeetle},
    {Thing::PicnicBasket, "picnicBasket", F::PicnicCritter, 72, 6, 1.15, 20, DrawPicnicBasket},
    {Thing::Mouse, "mouse", F::PantryCritter, 60, 6, 1.25, 12, DrawMouse},
    {Thing::Moth, "moth", F::PantryCritter, 60, 6, 1.1, 34, DrawMoth},
    {Thing::RollingPea, "rollingPea", F::PantryCritter, 52, 8, 1, 26, DrawRollingPea},
    {Thing::CandleWisp, "candleWisp", F::PantryCritter, 60, 6, 1.2, 30, DrawCandleWisp},
    {Thing::QueenJam, "queenJam", F::Boss, 250, 8, 1, 24, DrawQueenJam},
    {Thing::KettleTyrant, "kettleTyrant", F::Boss, 320, 8, 1, 36, DrawKettleTyrant},
    {Thing::CrackedKettle, "crackedKettle", F::Boss, 320, 6, 1, 20, DrawCrackedKettle},
    {Thing::Ladle, "ladle", F::Weapon, 48, 6, 1.25, 26, DrawLadle},
    {Thing::PepperShaker, "pepperShaker", F::Weapon, 44, 6, 1.2, 26, DrawPepperShaker},
    {Thing::Fork, "fork", F::Weapon, 48, 6, 1.2, 26, DrawFork},
    {Thing::TeaKettle, "teaKettle", F::Weapon, 48, 6, 1.35, 26, DrawTeaKettle},
    {Thing::RollingPin, "rollingPin", F::Weapon, 48, 6, 1.35, 22, DrawRollingPin},
    {Thing::Whisk, "whisk", F::Weapon, 48, 6, 1.25, 26, DrawWhisk},
    {Thing::SeedSling, "seedSling", F::Weapon, 48, 6, 1.3, 26, DrawSeedSling},
    {Thing::BeeStinger, "beeStinger", F::Weapon, 48, 6, 1.2, 26, DrawBeeStinger},
    {Thing::CrumbSling, "crumbSling", F::Weapon, 48, 6, 1.3, 26, DrawCrumbSling},
    {Thing::JamSpoon, "jamSpoon", F::Weapon, 48, 6, 1.25, 26, DrawJamSpoon},
    {Thing::Crumb, "crumb", F::Food, 36, 6, 1.2, 18, DrawCrumb},
    {Thing::Cookie, "cookie", F::Food, 40, 6, 1, 30, DrawCookie},
    {Thing::CakeSlice, "cakeSlice", F::Food, 40, 6, 1.1, 22, DrawCakeSlice},
    {Thing::GoldenFeast, "goldenFeast", F::Food, 40, 6, 1, 17, DrawGoldenFeast},
    {Thing::BerryPie, "berryPie", F::Food, 40, 6, 1, 20, DrawBerryPie},
    {Thing::Loaf, "loaf", F::Food, 36, 6, 1, 22, DrawLoaf},
    {Thing::Pellet, "pellet", F::Bullet, 24, 4, 1, 0, DrawPellet},
    {Thing::Stinger, "stinger", F::Bullet, 24, 4, 1, 0, DrawStinger},
    {Thing::JamBlob, "jamBlob", F::Bullet, 28, 6, 1, 0, DrawJamBlob},
    {Thing::Ember, "ember", F::Bullet, 24, 4, 1, 0, DrawEmber},
    {Thing::SoupDrop, "soupDrop", F::Bullet, 24, 4, 1, 0, DrawSoupDrop},
    {Thing::PepperPuff, "pepperPuff", F::Bullet, 24, 6, 1, 0, DrawPepperPuff},
    {Thing::ForkTine, "forkTine", F::Bullet, 24, 4, 1, 0, DrawForkTine},
    {Thing::SteamPuff, "steamPuff", F::Bullet, 24, 6, 1, 0, DrawSteamPuff},
};

}  // namespace

// Returns the whole table as a span; its entries are listed in the same order as Thing, which is
// what lets DrawingOf find an entry by position.
std::span<const Drawing> Drawings() {
    return kDrawings;
}

// Looks up by the enum's integer value with no check, so kDrawings must keep exactly one entry per
// Thing in the enum's order; adding a Thing without adding its row at the same place makes every
// later lookup return the wrong drawing.
const Drawing& DrawingOf(Thing thing) {
    return kDrawings[static_cast<int>(thing)];
}

// Applies the drawing's own scale inside save/restore, so the draw function works in its own units
// and the caller's transform is unchanged afterwards; the bee's 1.15, for example, draws its parts
// 15% larger within the same square.
void Draw(cairo_t* cr, Thing thing, const Pose& pose) {
    const Drawing& drawing = DrawingOf(thing);
    cairo_save(cr);
    cairo_scale(cr, drawing.scale, drawing.scale);
    drawing.draw(cr, pose);
    cairo_restore(cr);
}

// The frame for this facing with its ground line `ground` units below the middle, in the drawing's
// own units, matching the space that Draw hands to the draw function.
Frame GroundFrame(Thing thing, const Pose& pose) {
    return Frame(pose.facing, DrawingOf(thing).ground);
}

// Maps the 2 kReach unit square onto `size` pixels centred at (x, y): a 52 pixel cell gives 52 /
// 100 = 0.52 pixels per unit, and Draw then multiplies by the drawing's own scale.
void DrawAt(cairo_t* cr, Thing thing, double x, double y, double size, const Pose& pose) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / (2 * kReach), size / (2 * kReach));
    Draw(cr, thing, pose);
    cairo_restore(cr);
}

void DrawOnGround(cairo_t* cr, Thing thing, double x, double groundY, double size, const Pose& pose) {
    const Drawing& drawing = DrawingOf(thing);
    // Converts the shadow offset to pixels through both scales and lifts the middle by it: for the
    // ant (ground 15, scale 1) in a 52 pixel cell that is 15 * 0.52 = 7.8 pixels above groundY;
    // bullets have ground 0, so their middle sits on groundY.
    DrawAt(cr, thing, x, groundY - drawing.ground * drawing.scale * size / (2 * kReach), size, pose);
}

void DrawFitted(cairo_t* cr, Thing thing, double x, double y, double width, const Pose& pose) {
    // Draws once onto an unbounded recording surface only to measure the ink, then draws again
    // onto `cr` with a scale that makes the ink `width` pixels wide.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(recording);
    Pose start = pose;
    // Measuring at phase 0 gives every frame of one animation the same scale and offset, whatever
    // its own phase.
    start.phase = 0;
    Draw(rc, thing, start);
    cairo_destroy(rc);
    double inkX = 0, inkY = 0, inkW = 0, inkH = 0;
    cairo_recording_surface_ink_extents(recording, &inkX, &inkY, &inkW, &inkH);
    cairo_surface_destroy(recording);
    // Nothing was inked, so there is no width to scale by; returning here avoids dividing by zero.
    if (inkW <= 0) return;
    const double scale = width / inkW;
    cairo_save(cr);
    // Puts the centre of the measured ink on (x, y) after scaling: ink from 10 to 50 units (inkW
    // 40) fitted to 80 pixels gives scale 2, so its middle at 30 units is shifted by x - 60.
    cairo_translate(cr, x - (inkX + inkW / 2) * scale, y - (inkY + inkH / 2) * scale);
    cairo_scale(cr, scale, scale);
    Draw(cr, thing, pose);
    cairo_restore(cr);
}

Canvas FacingSheet(Thing thing, int cellSize, int frames, const Pose& base, GridLayout& grid) {
    // The grid is filled before drawing, and the caller receives it for saving the sheet; each
    // cell keeps `base` but takes the facing and phase the grid supplies, and is drawn centred on
    // the origin the callback is given.
    grid = FacingGrid(frames, cellSize, cellSize);
    return DrawFacingGrid(grid, [&](cairo_t* cr, double facing, double phase) {
        Pose pose = base;
        pose.facing = facing;
        pose.phase = phase;
        DrawAt(cr, thing, 0, 0, cellSize, pose);
    });
}

}  // namespace world
