// The world's things: the critters of both stages, the bosses, the heroes' weapons, bullets and
// food. Each is drawn from a pose that carries the way it faces and a moment of its cycle, so the
// game's eight-way sprites, the story shows and the menu pictures all come from one drawing.
#pragma once

#include <optional>
#include <span>

#include "draw_kit.h"
#include "layout_files.h"

namespace world {

enum class Thing {
    // Picnic Hill: its critters and the basket that can be shot open.
    Ant,
    JellySlime,
    Bee,
    Beetle,
    PicnicBasket,
    // The Midnight Pantry's critters.
    Mouse,
    Moth,
    RollingPea,
    CandleWisp,
    // The bosses, and what the kettle leaves behind when it falls.
    QueenJam,
    KettleTyrant,
    CrackedKettle,
    // The heroes' weapons.
    Ladle,
    PepperShaker,
    Fork,
    TeaKettle,
    RollingPin,
    Whisk,
    // The critters' weapons, as they lie on the field when a critter drops one.
    SeedSling,
    BeeStinger,
    CrumbSling,
    JamSpoon,
    // Food: the four kinds the heroes eat, and two dishes of the story's feast.
    Crumb,
    Cookie,
    CakeSlice,
    GoldenFeast,
    BerryPie,
    Loaf,
    // Bullets: the critters' warm shots, then the heroes' cool ones.
    Pellet,
    Stinger,
    JamBlob,
    Ember,
    SoupDrop,
    PepperPuff,
    ForkTine,
    SteamPuff,
};

// A boss's moves beyond its idle cycle, played once by its extra animations: the phase then runs
// through the move instead of the cycle. Drawings without such a move draw their idle cycle.
enum class Act {
    Idle,
    Hurt,    // struck: a flinch with the eyes squeezed shut, strongest at the start
    Wobble,  // Queen Jam's great jiggle that shakes the swarm loose
    Summon,  // Kettle Tyrant's whistle that calls its minions
};

struct Pose {
    // The screen angle it faces or flies along, in radians: 0 right, then clockwise on screen
    // (y grows down), so pi/2 is toward the viewer and -pi/2 away.
    double facing = kPi / 2;
    // How far through its cycle, 0..1 (1 is 0 again): steps, wing beats, a jelly's wobble, a
    // pea's roll, a flame's flicker, a weapon's swing, a bullet's spin.
    double phase = 0;
    bool shadow = true;  // its soft shadow on the ground
    bool angry = true;   // frowning brows; the story's thieves look merely mischievous
    bool dazed = false;  // eyes screwed shut in crosses: beaten
    bool loot = false;   // the ant, the slime and the bee make off with a cookie, cake and honey
    // Its body in other colours: the story's berry-jelly slime, a butter pellet.
    std::optional<Tones> tint;
    // The heroes' shots are drawn half see-through, as the story and the menus show them; play
    // lays its shots on at its own strength, so it asks for them whole.
    bool seeThrough = true;
    Act act = Act::Idle;
};

// Every drawing is centred on the origin and stays inside the square of +-kReach units around it
// at any facing and phase, so a cell 2 kReach units across always holds it whole.
inline constexpr double kReach = 50;

enum class Family { PicnicCritter, PantryCritter, Boss, Weapon, Food, Bullet };

struct Drawing {
    Thing thing;
    const char* name;
    Family family;
    int playSize;  // the cell it is shown in during play, in pixels
    int frames;    // cells that make one smooth cycle (at most 8: 8 facings x 8 frames fill an animation)
    // Its parts are measured in their own units, `scale` of the square's; its shadow lies
    // `ground` of those units below its middle.
    double scale;
    double ground;
    void (*draw)(cairo_t*, const Pose&);
};

// Every drawing, in the order of Thing.
std::span<const Drawing> Drawings();
const Drawing& DrawingOf(Thing thing);

// Draws `thing` in units, around the origin.
void Draw(cairo_t* cr, Thing thing, const Pose& pose);
// Draws it with its middle at (x, y), its square `size` pixels across.
void DrawAt(cairo_t* cr, Thing thing, double x, double y, double size, const Pose& pose = {});
// The same, placed by the middle of its shadow: the feet of a walker, the spot under a flyer.
void DrawOnGround(cairo_t* cr, Thing thing, double x, double groundY, double size, const Pose& pose = {});
// For pictures: scaled so what it draws in this pose (shadow and glow included) is `width`
// pixels wide, and centred on (x, y). It is measured at the start of its cycle, so the frames
// of one animation keep one size and place.
void DrawFitted(cairo_t* cr, Thing thing, double x, double y, double width, const Pose& pose = {});

// A sprite sheet in the order the game's eight-way animations read it: row d faces d eighths of
// a turn clockwise from right, column f is phase f / frames. `base` gives everything else. A
// unit's or an effect's sheet is made as
//     const Drawing& d = DrawingOf(Thing::Ant);
//     GridLayout grid;
//     Canvas canvas = FacingSheet(d.thing, d.playSize, d.frames, {}, grid);
//     SaveDirectionalAnimation(log, "ant", canvas, grid, AnimationTiming{5, kEndLoop}, kFacings);
// (png_out.h, facing_grid.h), which also writes the layout file's direction section.
Canvas FacingSheet(Thing thing, int cellSize, int frames, const Pose& base, GridLayout& grid);

// A glass jar of jam or preserves with a lid and a label, its bottom middle at (cx, by): the
// bee's loot, the feast's jam and the pantry's shelves.
void DrawJar(cairo_t* cr, double cx, double by, double width, double height, const Tones& contents);

}  // namespace world
