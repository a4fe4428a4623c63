// The pictures of "pantryLights", the show after the Midnight Pantry is won: the pantry itself as
// the lamps will light it (shelves of jars, the moonlit window, the rug, the cracked kettle), the
// dark that lies over it at first with the critters' eyes glinting in it, the lamps' glow and the
// dust dancing in it; and what glides over it: the heroes, the lamps as viruz lights them, the
// critters running for the mousehole, the window and the edges, the captions and the closing call.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters.h"
#include "field_art.h"
#include "menu_art.h"
#include "pictures.h"
#include "story_art.h"
#include "world/world.h"

namespace {

using namespace scenery;

// Where things stand; data/storyShow/pantryLights.txt places its pictures on the same spots.
constexpr double kFloorY = 540;                                  // where the back wall meets the floor
constexpr double kWindowX = 412, kWindowY = 120, kWindowW = 200, kWindowH = 220;
constexpr double kMoonX = 566, kMoonY = 178;
constexpr double kHangingLampX = 512, kHangingLampY = 82;  // the middle of its glass
constexpr double kSconceY = 262, kSconceLeftX = 330, kSconceRightX = 694;
constexpr double kMouseholeX = 362;
constexpr double kPoolX = 500, kPoolY = 610;  // the heroes' own little light, in the dark
constexpr double kKettleX = 800, kKettleY = 636;

// The lamps light everything warm and from above.
const SceneLight kLamplight{palette::woodShade, 0.06, palette::glowWarm, 0.3, -kPi / 2};

// Starts a fresh path so that no path left over from earlier drawing is filled along with the
// rectangle, then lets FillVertical shade it from the stop at y down to the stop at y + h.
void FillRect(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<std::pair<double, Colour>> stops) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, stops);
}

// ---- the room ---------------------------------------------------------------------------------

void BackWall(cairo_t* cr) {
    FillRect(cr, 0, 0, kWidth, kFloorY,
             {{0, Mix(palette::woodShade, palette::wood, 0.5)},
              {0.3, Mix(palette::wood, palette::woodLight, 0.6)},
              {1, Mix(palette::woodLight, palette::creamShade, 0.5)}});
    // Upright boards, each a little different.
    Seeds s(401);
    // One board every 64 px: a 60-wide tint starting 2 px in, then a seam line on the board's left
    // edge. Seeds(401) makes the boards come out the same on every run, but only while the order
    // and number of draws stay as they are. Adding a draw here shifts every later board and knot.
    for (int x = 0; x < kWidth; x += 64) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x + 2, 0, 60, kFloorY);
        // A coin flip picks a dark or a light tint, and a second draw sets how strong it is (alpha
        // 0.04 to 0.12).
        SetColour(cr, WithAlpha(s.Next() < 0.5 ? palette::woodShade : palette::woodLight, s.Range(0.04, 0.12)));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kFloorY);
        StrokeOutline(cr, 2, WithAlpha(palette::woodShade, 0.55));
        // Knots in the wood.
        if (s.Next() < 0.5) {
            cairo_new_path(cr);
            // The knot's height is kept 60 px clear of the top and of the floor line (60 to 480).
            EllipsePath(cr, x + s.Range(14, 50), s.Range(60, kFloorY - 60), 4, 7);
            SetColour(cr, WithAlpha(palette::woodShade, 0.4));
            cairo_fill(cr);
        }
    }
    // The ceiling beam.
    OutlinedShape(
        cr, [](cairo_t* c) { cairo_rectangle(c, -4, -4, kWidth + 8, 40); }, tones::wood, 3, kPi / 2);
    // The skirting board, with the mousehole in it.
    OutlinedShape(
        cr, [](cairo_t* c) { cairo_rectangle(c, -4, kFloorY - 18, kWidth + 8, 22); }, tones::wood, 2.5, kPi / 2);
    // A doorway shape: straight sides from 3 px below the floor line up to kFloorY - 16, then a
    // half circle of radius 24 around (362, 524). In cairo's y-down space, the arc from kPi to 2 *
    // kPi runs over the top. The 3 px below kFloorY are later covered by Floor.
    PathFn hole = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kMouseholeX - 24, kFloorY + 3);
        cairo_line_to(c, kMouseholeX - 24, kFloorY - 16);
        cairo_arc(c, kMouseholeX, kFloorY - 16, 24, kPi, 2 * kPi);
        cairo_line_to(c, kMouseholeX + 24, kFloorY + 3);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    hole(cr);
    SetColour(cr, Mix(palette::outline, palette::nightShade, 0.4));
    // fill_preserve keeps the hole's path, so the outline is stroked on exactly the filled shape.
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2.5);
}

void Window(cairo_t* cr) {
    // The window's rectangle: glass from (412, 120), 200 by 220. The frame, sill and curtains are
    // all offsets from it.
    const double x = kWindowX, y = kWindowY, w = kWindowW, h = kWindowH;
    OutlinedShape(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x - 14, y - 14, w + 28, h + 28, 10); }, tones::wood, 3, kPi / 2);
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, 4);
    // Clipping to the glass keeps the sky, stars, moon glow and hills inside the pane.
    // cairo_restore below lifts the clip before the glazing bars and frame parts are drawn over
    // the edge.
    cairo_clip(cr);
    FillRect(cr, x, y, w, h, {{0, palette::nightShade}, {0.7, palette::night}, {1, Mix(palette::night, palette::berry, 0.4)}});
    // Stars fill only the top 70% of the pane; the hills cover the rest.
    Stars(cr, x, y, w, h * 0.7, 26, 9);
    Glow(cr, kMoonX, kMoonY, 70, palette::skyLight, 0.35);
    OutlinedShape(
        cr, [](cairo_t* c) { cairo_arc(c, kMoonX, kMoonY, 26, 0, 2 * kPi); },
        {palette::creamLight, palette::butterLight, Mix(palette::butterLight, palette::creamDeep, 0.5)}, 0, 1.0);
    // The hills outside, asleep.
    cairo_new_path(cr);
    // The hill line runs from 82% of the pane's height on the left to 76% on the right (y 300.4 to
    // 287.2). It is then closed along the pane's bottom.
    cairo_move_to(cr, x, y + h * 0.82);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.7, x + w * 0.6, y + h * 0.9, x + w, y + h * 0.76);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    SetColour(cr, Mix(palette::nightShade, palette::herbShade, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    // The glazing bars.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    // The bars are stroked twice on the same two lines: 9 px in outline colour, then 5 px of wood.
    // This leaves a 2 px dark edge on each side of every bar.
    StrokeOutline(cr, 9, palette::outline);
    cairo_new_path(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    StrokeOutline(cr, 5, palette::wood);
    // The sill, and checked curtains tied back.
    OutlinedShape(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x - 26, y + h + 8, w + 52, 14, 4); }, tones::wood, 2.5, kPi / 2);
    for (int side = 0; side < 2; ++side) {
        // side 0 is the left curtain at x - 10 = 402, and side 1 the right one at x + w + 10 =
        // 622. dir flips every x offset, so the right curtain is the left one mirrored.
        const double cx = side == 0 ? x - 10 : x + w + 10, dir = side == 0 ? 1 : -1;
        OutlinedShape(
            cr,
            [&](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, cx - 22 * dir, y - 18);
                cairo_line_to(c, cx + 26 * dir, y - 18);
                cairo_curve_to(c, cx + 30 * dir, y + 60, cx + 4 * dir, y + 100, cx + 8 * dir, y + 140);
                cairo_curve_to(c, cx + 20 * dir, y + 180, cx + 10 * dir, y + 220, cx + 14 * dir, y + h + 4);
                cairo_line_to(c, cx - 22 * dir, y + h + 4);
                cairo_close_path(c);
            },
            tones::tomato, 2.5, side == 0 ? 0.0 : kPi);
        // The tie-back band sits at y + 132 = 252, across the curtain where its outline narrows.
        OutlinedShape(
            cr, [&](cairo_t* c) { RoundedRectPath(c, cx - 14, y + 132, 30, 12, 5); }, tones::butter, 2, kPi / 2);
    }
}

// A wall lamp: a brass bracket holding a glass chimney over a candle. Unlit here; the show lays
// its lit twin over it.
void Sconce(cairo_t* cr, double x, double y, bool lit) {
    const Tones brass{palette::butterLight, palette::butter, palette::butterShade};
    OutlinedShape(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x - 8, y + 22, 16, 34, 4); }, brass, 2, 0);
    OutlinedShape(
        cr, [&](cairo_t* c) { EllipsePath(c, x, y + 26, 22, 7); }, brass, 2, kPi / 2);
    // When lit, the glow is painted before the glass so that the chimney and candle sit over it.
    if (lit) Glow(cr, x, y, 60, palette::glowWarm, 0.7);
    // A chimney from y + 22 up to y - 24, widest around y + 4. It is kept as a PathFn so that
    // Gloss can reuse the same outline.
    PathFn glass = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 12, y + 22);
        cairo_curve_to(c, x - 24, y + 4, x - 16, y - 16, x - 9, y - 24);
        cairo_line_to(c, x + 9, y - 24);
        cairo_curve_to(c, x + 16, y - 16, x + 24, y + 4, x + 12, y + 22);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    glass(cr);
    // Lit glass is a near-opaque butter tone. Unlit glass is a faint, see-through sky tint, so the
    // wall shows through.
    SetColour(cr, lit ? WithAlpha(palette::butterLight, 0.85) : WithAlpha(palette::skyLight, 0.35));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2, WithAlpha(palette::outline, 0.8));
    DrawCandle(cr, x, y + 20, 8, 18, lit);
    Gloss(cr, glass, x - 7, y - 6, 4, 10, lit ? 0.9 : 0.6);
}

// The big lamp hanging from the beam on a chain.
void HangingLamp(cairo_t* cr, bool lit, bool chain) {
    // The lamp's glass is centred 4 px below kHangingLampY. Callers translate by (-kHangingLampX,
    // -kHangingLampY) to centre the lamp on their own origin.
    const double x = kHangingLampX, y = kHangingLampY;
    const Tones brass{palette::butterLight, palette::butter, palette::butterShade};
    // Three links at y 40, 46 and 52, just under the beam, whose bottom edge is at y 36. The lit
    // copy skips them because the room picture already has them.
    if (chain) {
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            EllipsePath(cr, x, 40 + i * 6, 3, 4);
            StrokeOutline(cr, 2, palette::outline);
        }
    }
    if (lit) {
        Glow(cr, x, y + 4, 90, palette::glowWarm, 0.8);
        Glow(cr, x, y + 4, 30, palette::white, 0.5);
    }
    PathFn globe = [&](cairo_t* c) { cairo_arc(c, x, y + 4, 26, 0, 2 * kPi); };
    // The globe's path is built twice because filling consumes it; the second build is for the
    // outline stroke.
    cairo_new_path(cr);
    globe(cr);
    if (lit) {
        FillTwoTone(cr, {palette::white, palette::butterLight, palette::butter}, kPi / 2, 0.4);
    } else {
        SetColour(cr, WithAlpha(Mix(palette::skyLight, palette::creamLight, 0.5), 0.55));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    globe(cr);
    StrokeOutline(cr, 2.5);
    Gloss(cr, globe, x - 9, y - 8, 8, 6, 0.8);
    OutlinedShape(
        cr,
        [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x - 34, y - 14);
            cairo_curve_to(c, x - 20, y - 34, x + 20, y - 34, x + 34, y - 14);
            cairo_close_path(c);
        },
        brass, 2.5, kPi / 2);
    OutlinedShape(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x - 6, y - 40, 12, 12, 3); }, brass, 2, kPi / 2);
}

// A tall shelf unit packed with the larder's good things.
void ShelfUnit(cairo_t* cr, double x, double w, std::uint32_t seed) {
    // The unit runs from y 70 down to 30 px past the floor line. Floor is drawn after it in
    // MakeRoom and covers everything below kFloorY.
    const double top = 70, bottom = kFloorY + 30;
    OutlinedShape(
        cr, [&](cairo_t* c) { cairo_rectangle(c, x, top, w, bottom - top); },
        {Mix(palette::woodShade, palette::wood, 0.6), Mix(palette::woodShade, palette::outline, 0.2),
         Mix(palette::woodShade, palette::outline, 0.45)},
        3, kPi / 2);
    Seeds s(seed);
    const Tones contents[] = {tones::berry, tones::butter, tones::tomato, tones::herb, tones::jam, tones::cream};
    // Shelf heights. Every item is drawn standing on y, and the plank drawn after the row covers
    // the items' bases.
    const double shelves[] = {180, 290, 400, 510};
    for (double y : shelves) {
        double jx = x + 24;
        // Items are packed left to right until the next start would be 24 px from the right side.
        // The check comes before drawing, so the last item may start just short of that mark.
        while (jx < x + w - 24) {
            const double pick = s.Next();
            // Cumulative thresholds on one draw: jar 55%, crock 20%, loaf 13%, cheese wheel 12%.
            if (pick < 0.55) {
                const double jw = s.Range(30, 42), jh = s.Range(44, 74);
                // s.Next() * 6 is truncated to 0..5. The % 6 keeps the index inside the six tones
                // even at the top of the range.
                world::DrawJar(cr, jx + jw / 2, y, jw, jh, contents[static_cast<int>(s.Next() * 6) % 6]);
                jx += jw + s.Range(6, 12);
            } else if (pick < 0.75) {
                // A round crock with a cloth tied over it.
                const double cw = s.Range(44, 56);
                OutlinedShape(
                    cr, [&](cairo_t* c) { RoundedRectPath(c, jx, y - cw * 0.9, cw, cw * 0.9, cw * 0.3); },
                    {palette::creamLight, palette::creamShade, palette::creamDeep}, 2, 1.0);
                OutlinedShape(
                    cr, [&](cairo_t* c) { EllipsePath(c, jx + cw / 2, y - cw * 0.9, cw * 0.56, cw * 0.16); },
                    tones::tomato, 2, kPi / 2);
                jx += cw + s.Range(6, 12);
            } else if (pick < 0.88) {
                world::Pose loaf;
                loaf.shadow = false;
                loaf.facing = 0.2;
                // The loaf uses a fixed 64 px slot, and the cheese wheel a fixed 66 px slot, with
                // no random gap.
                world::DrawFitted(cr, world::Thing::Loaf, jx + 30, y - 20, 64, loaf);
                jx += 64;
            } else {
                // A wheel of cheese.
                OutlinedShape(
                    cr, [&](cairo_t* c) { RoundedRectPath(c, jx, y - 32, 62, 32, 12); }, tones::butter, 2, kPi / 2);
                OutlinedShape(
                    cr, [&](cairo_t* c) { EllipsePath(c, jx + 31, y - 30, 29, 7); },
                    {palette::butterLight, palette::butterLight, palette::butter}, 1.5, kPi / 2);
                jx += 66;
            }
        }
        OutlinedShape(
            cr, [&](cairo_t* c) { cairo_rectangle(c, x - 8, y, w + 16, 12); }, tones::wood, 2.5, kPi / 2);
    }
    // The sides.
    for (double sx : {x - 10, x + w - 4}) {
        OutlinedShape(
            cr, [&](cairo_t* c) { cairo_rectangle(c, sx, top - 10, 14, bottom - top + 10); }, tones::wood, 2.5, 0);
    }
}

void Floor(cairo_t* cr) {
    FillRect(cr, 0, kFloorY, kWidth, kHeight - kFloorY,
             {{0, Mix(palette::wood, palette::woodShade, 0.35)}, {1, Mix(palette::woodShade, palette::outline, 0.3)}});
    // Boards running away from the viewer toward the back wall.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kFloorY, kWidth, kHeight - kFloorY);
    // The clip keeps the line ends and stroke caps off the wall.
    cairo_clip(cr);
    // Vanishing point for the board lines, centred over the room at y 150.
    const double vx = 512, vy = 150;
    cairo_new_path(cr);
    // 25 lines spaced 110 px apart at the bottom edge, from x -808 to 1832. This reaches well past
    // both sides, so the slanted outer lines still cross the visible floor.
    for (int i = -12; i <= 12; ++i) {
        const double bx = 512 + i * 110;
        // The fraction of the way from the vanishing point's height down to the canvas bottom at
        // which the floor line lies. Each board line starts there, on the straight line from (vx,
        // vy) to (bx, kHeight). For example, neighbouring boards 110 px apart at the bottom are
        // 110 * t apart at the back wall.
        const double t = (kFloorY - vy) / (kHeight - vy);
        cairo_move_to(cr, vx + (bx - vx) * t, kFloorY);
        cairo_line_to(cr, bx, kHeight);
    }
    StrokeOutline(cr, 2, WithAlpha(palette::outline, 0.45));
    cairo_restore(cr);
}

void Rug(cairo_t* cr) {
    const double cx = 512, cy = 662, rx = 250, ry = 62;
    cairo_new_path(cr);
    // A soft shadow first: 6 px lower and slightly larger than the rug.
    EllipsePath(cr, cx, cy + 6, rx + 6, ry + 4);
    SetColour(cr, WithAlpha(palette::outline, 0.3));
    cairo_fill(cr);
    const Colour rings[] = {palette::tomato, palette::butter, palette::tomatoLight, palette::cream, palette::butter};
    for (int i = 0; i < 5; ++i) {
        // Each ring is 18% smaller than the last: k = 1, 0.82, 0.64, 0.46, 0.28, or rx 250, 205,
        // 160, 115, 70. Each one is painted over the one before.
        const double k = 1 - i * 0.18;
        cairo_new_path(cr);
        EllipsePath(cr, cx, cy, rx * k, ry * k);
        SetColour(cr, rings[i]);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    StrokeOutline(cr, 2.5);
}

void MakeRoom(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // Later drawing covers earlier, so the back wall, window and lamps come first, then the
    // shelves, then the floor over the shelves' feet, and then the rug and props.
    BackWall(cr);
    Window(cr);
    // The lamps are drawn unlit; the show lays the lit pictures from MakeLamps over these same
    // spots.
    Sconce(cr, kSconceLeftX, kSconceY, false);
    Sconce(cr, kSconceRightX, kSconceY, false);
    HangingLamp(cr, false, true);
    ShelfUnit(cr, 24, 250, 3);
    ShelfUnit(cr, 750, 250, 8);
    Floor(cr);
    Rug(cr);
    // Sacks of flour by the left shelf and a crate by the right one.
    for (int i = 0; i < 2; ++i) {
        // Sack 0 stands at (60, 700). Sack 1 stands at (150, 670), 30 px higher, and is drawn
        // second, so it overlaps the first.
        const double x = 60 + i * 90, y = 700 - i * 30;
        OutlinedShape(
            cr,
            [&](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, x - 40, y);
                cairo_curve_to(c, x - 50, y - 50, x - 30, y - 90, x - 12, y - 100);
                cairo_line_to(c, x + 12, y - 100);
                cairo_curve_to(c, x + 30, y - 90, x + 50, y - 50, x + 40, y);
                cairo_close_path(c);
            },
            {palette::creamLight, palette::cream, palette::creamDeep}, 2.5, 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 14, y - 96);
        cairo_line_to(cr, x + 14, y - 96);
        StrokeOutline(cr, 4, palette::woodShade);
        // The mill's stamp: a wheat-ear in a ring, and the cloth's folds.
        cairo_new_path(cr);
        cairo_arc(cr, x, y - 42, 17, 0, 2 * kPi);
        StrokeOutline(cr, 3, WithAlpha(palette::tomatoShade, 0.75));
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 30);
        cairo_line_to(cr, x, y - 56);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, x, y - 36 - k * 7);
            cairo_line_to(cr, x - 7, y - 42 - k * 7);
            cairo_move_to(cr, x, y - 36 - k * 7);
            cairo_line_to(cr, x + 7, y - 42 - k * 7);
        }
        StrokeOutline(cr, 2.2, WithAlpha(palette::tomatoShade, 0.75));
        cairo_new_path(cr);
        cairo_move_to(cr, x - 26, y - 80);
        cairo_curve_to(cr, x - 32, y - 50, x - 30, y - 24, x - 34, y - 6);
        cairo_move_to(cr, x + 24, y - 84);
        cairo_curve_to(cr, x + 34, y - 60, x + 28, y - 30, x + 33, y - 8);
        StrokeOutline(cr, 1.6, WithAlpha(palette::creamDeep, 0.8));
    }
    DrawCrate(cr, 960, 720, 110, 90);
    // What is left of the Kettle Tyrant.
    world::Pose kettle;
    kettle.facing = kPi / 2 + 0.4;
    // The cracked kettle stands at (800, 636) on the floor, right of the rug.
    world::DrawFitted(cr, world::Thing::CrackedKettle, kKettleX, kKettleY, 170, kettle);
    SavePlain(log, "lights_room", canvas);
}

void MakeDarkness(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // Night fills the pantry; only the heroes' own little light and the moon through the window
    // thin it. Painted as one veil whose strength is a mask: strong everywhere, weak in the pools.
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.86);
    cairo_paint(cr);
    // DEST_OUT scales the group's alpha by (1 - source alpha). The pool's centre becomes 0.86 * (1
    // - 0.75) = 0.215 and the window's centre 0.86 * 0.4 = 0.344. Where holes overlap, the factors
    // multiply.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    auto hole = [&](double cx, double cy, double rx, double ry, double strength) {
        cairo_save(cr);
        // Translating and scaling turn the unit circle and a unit-radius radial gradient into an
        // ellipse rx by ry. The stops fall at its centre, half-way out and its rim. save and
        // restore undo the scale for the next hole.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, strength);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 0, 0, 0, strength * 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_set_source(cr, p);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    };
    // The main pool is centred 40 px above kPoolY, at (500, 570).
    hole(kPoolX, kPoolY - 40, 260, 200, 0.75);
    hole(kWindowX + kWindowW / 2, kWindowY + kWindowH / 2, 150, 150, 0.6);
    // The moonbeam slanting down to the floor.
    cairo_new_path(cr);
    cairo_move_to(cr, kWindowX, kWindowY + 30);
    cairo_line_to(cr, kWindowX + kWindowW, kWindowY + 30);
    cairo_line_to(cr, 560, 740);
    cairo_line_to(cr, 240, 740);
    cairo_close_path(cr);
    // The beam thins the dark by 35% at the window's top and by only 10% near the floor. For
    // example, just under the window the veil falls to 0.86 * 0.65 = 0.559.
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, kWindowY, 0, 760);
    cairo_pattern_add_color_stop_rgba(beam, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(beam, 1, 0, 0, 0, 0.1);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    // Popping the group also ends the push's saved state, so the operator is back to the default
    // before cairo_mask paints nightShade through the group's alpha.
    cairo_pattern_t* strength = cairo_pop_group(cr);
    cairo_set_source_rgba(cr, palette::nightShade.r, palette::nightShade.g, palette::nightShade.b, 1);
    cairo_mask(cr, strength);
    cairo_pattern_destroy(strength);
    // The moonbeam's blue, faint.
    cairo_new_path(cr);
    cairo_move_to(cr, kWindowX, kWindowY + 30);
    cairo_line_to(cr, kWindowX + kWindowW, kWindowY + 30);
    cairo_line_to(cr, 560, 740);
    cairo_line_to(cr, 240, 740);
    cairo_close_path(cr);
    FillVertical(cr, kWindowY, 760, {{0, WithAlpha(palette::skyLight, 0.12)}, {1, WithAlpha(palette::skyLight, 0.02)}});
    SavePlain(log, "lights_darkness", canvas);
}

// Where the critters hide in the dark; the show sends each one running from its spot.
struct Hideout {
    double x, y;
    Colour eyes;
};
// Eight hideouts. Their eye colours are drawn from three glow tones, so neighbouring pairs differ.
const Hideout kHideouts[] = {
    {150, 590, palette::butterLight}, {205, 468, palette::glowMint}, {850, 356, palette::butterLight},
    {880, 590, palette::glowMint},    {672, 610, palette::butterLight}, {930, 140, palette::glowWarm},
    {60, 250, palette::glowMint},     {330, 610, palette::butterLight},
};

void MakeEyes(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    for (const Hideout& h : kHideouts) {
        for (int side = -1; side <= 1; side += 2) {
            // side takes only -1 and +1, putting the two eyes 16 px apart, at h.x - 8 and h.x + 8.
            const double ex = h.x + side * 8;
            // The glow comes first, so the solid pupil is painted over it.
            Glow(cr, ex, h.y, 14, h.eyes, 0.7);
            cairo_new_path(cr);
            EllipsePath(cr, ex, h.y, 3.6, 4.6);
            SetColour(cr, h.eyes);
            cairo_fill(cr);
        }
    }
    SavePlain(log, "lights_eyes", canvas);
}

void MakeLampGlow(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // Each lamp gets a wide faint glow and a small stronger one, both at the same spots used in
    // the room picture so they line up.
    Glow(cr, kHangingLampX, kHangingLampY, 520, palette::glowWarm, 0.2);
    Glow(cr, kHangingLampX, kHangingLampY, 160, palette::glowWarm, 0.28);
    for (double x : {kSconceLeftX, kSconceRightX}) {
        Glow(cr, x, kSconceY, 230, palette::glowWarm, 0.22);
        Glow(cr, x, kSconceY, 60, palette::butterLight, 0.3);
    }
    // The light pooled on the rug and the floor under the lamp.
    cairo_save(cr);
    cairo_translate(cr, 512, 650);
    // Under the scale, the round glow of radius 200 becomes an ellipse 480 px across by 140 px
    // tall, centred at (512, 650) on the rug.
    cairo_scale(cr, 2.4, 0.7);
    Glow(cr, 0, 0, 200, palette::glowWarm, 0.2);
    cairo_restore(cr);
    SavePlain(log, "lights_lampGlow", canvas);
}

void MakeMotes(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // Flour dust dancing in the lamplight.
    Seeds s(409);
    for (int i = 0; i < 70; ++i) {
        // Raising the draw to 0.7 pushes radii outward: a draw of 0.5 gives 0.5^0.7 ≈ 0.616, or
        // 234 px rather than 190. The cloud of motes is therefore less crowded at the centre.
        const double a = s.Range(0, 2 * kPi), r = std::pow(s.Next(), 0.7) * 380;
        // The circle is stretched 1.2 wide and 0.7 tall around (512, 300), below the hanging lamp.
        const double x = kHangingLampX + std::cos(a) * r * 1.2, y = 300 + std::sin(a) * r * 0.7;
        Glow(cr, x, y, s.Range(3, 7), palette::glowWarm, 0.7);
        // Every seventh mote (i = 0, 7, ... 63, ten in all) also sparkles. Its extra Range draw
        // happens only then, which shifts later motes.
        if (i % 7 == 0) Sparkle(cr, x, y, s.Range(6, 10), palette::glowWarm, 0.6);
    }
    SavePlain(log, "lights_motes", canvas);
}

void MakeVignette(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    Vignette(canvas.cr, kWidth, kHeight, 0.55, Mix(palette::outline, palette::woodShade, 0.3));
    SavePlain(log, "lights_vignette", canvas);
}

// ---- the figures ---------------------------------------------------------------------------------

constexpr double kTavinScale = 1.5;

void PlaceTavin(cairo_t* cr) {
    // Translating before scaling puts the midpoint of the figure's top and bottom at the origin. A
    // figure y becomes y * kTavinScale - (top + bottom) / 2 * kTavinScale, which is 0 at the
    // midpoint.
    cairo_translate(cr, 0, -(hero::kTavinTop + hero::kTavinBottom) / 2 * kTavinScale);
    cairo_scale(cr, kTavinScale, kTavinScale);
}

void MakeTavin(PictureLog& log) {
    const struct {
        const char* name;
        double facing;
    } stands[] = {{"lights_tavinLook", kPi / 2 - 0.3}, {"lights_tavinLookLeft", kPi / 2 + 0.8}};
    for (const auto& stand : stands) {
        StoryAnimation(log, stand.name, 8, 4, 220, 220, 8, kEndLoop, [&](cairo_t* cr, int i) {
            DrawLit(cr, kLamplight, 110, [&](cairo_t* c) {
                PlaceTavin(c);
                hero::TavinPose pose;
                pose.facing = stand.facing;
                pose.stride = 0;
                // hop swings between 0 and 1.2 over the eight steps: 1.2 at i = 2 and 0 at i = 6.
                pose.hop = (1 + std::sin(2 * kPi * i / 8)) * 0.6;
                // He blinks on one frame only, i = 6.
                pose.blink = i == 6 ? 1 : 0;
                hero::DrawTavin(c, pose);
            });
        });
    }
    StoryAnimation(log, "lights_tavinCheer", 8, 4, 240, 240, 5, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLamplight, 120, [&](cairo_t* c) {
            // The cheer is lifted 8 px further, on top of PlaceTavin's centring.
            cairo_translate(c, 0, -8);
            PlaceTavin(c);
            hero::TavinPose pose;
            pose.facing = kPi / 2 - 0.2;
            pose.stride = 0;
            pose.ladleRaise = 1;
            pose.cheer = true;
            // Negative halves of the sine are clamped to 0. He jumps over i = 1..3, peaking at 12
            // when i = 2, and stands still for i = 4..7.
            pose.hop = std::max(0.0, std::sin(2 * kPi * i / 8.0)) * 12;
            hero::DrawTavin(c, pose);
        });
    });
}

void MakeViruz(PictureLog& log) {
    const struct {
        const char* name;
        double facing;
        // A nullopt heading is passed through unchanged for the plain flight. The other three give
        // an explicit heading.
        std::optional<double> heading;
    } flights[] = {{"lights_viruzFly", kPi / 2, std::nullopt},
                   {"lights_viruzFlyUp", -kPi / 2 + 0.5, -kPi / 2 + 0.4},
                   {"lights_viruzFlyRight", 0.3, 0.0},
                   {"lights_viruzFlyLeft", kPi - 0.3, kPi}};
    for (const auto& flight : flights) {
        StoryAnimation(log, flight.name, 6, 6, 160, 160, 3, kEndLoop, [&](cairo_t* cr, int i) {
            // Each frame scales the whole drawing 2.2 times before Viruz is drawn at the origin.
            cairo_scale(cr, 2.2, 2.2);
            hero::ViruzPose pose;
            pose.facing = flight.facing;
            pose.beat = i / 6.0;
            pose.heading = flight.heading;
            pose.cheer = true;
            hero::DrawViruz(cr, pose);
        });
    }
}

void MakeLamps(PictureLog& log) {
    StoryAnimation(log, "lights_sconceLit", 4, 4, 140, 140, 6, kEndLoop, [](cairo_t* cr, int i) {
        Sconce(cr, 0, 0, true);
        // The flicker radius alternates 20 / 25 on even and odd frames. The comparison i == 2
        // converts to 0 or 1, so only frame 2 is 0.08 brighter.
        Glow(cr, 0, 0, 20 + (i % 2) * 5, palette::white, 0.2 + 0.08 * (i == 2));
    });
    StoryAnimation(log, "lights_hangingLampLit", 4, 4, 220, 200, 6, kEndLoop, [](cairo_t* cr, int i) {
        // Moves the lamp's own spot, (512, 82), to the origin. The chain is left off because the
        // room picture already has it.
        cairo_translate(cr, -kHangingLampX, -kHangingLampY);
        HangingLamp(cr, true, false);
        Glow(cr, kHangingLampX, kHangingLampY + 4, 24 + (i % 2) * 5, palette::white, 0.25);
    });
    // A twinkle on a jar in the light.
    StoryAnimation(log, "lights_twinkle", 8, 4, 64, 64, 3, kEndStop, [](cairo_t* cr, int i) {
        // s rises from 0 to 1 and back over t = 0..1. At i = 0 and i = 7 the sparkle has zero
        // alpha, and at i = 3 or 4 it is near full.
        const double t = i / 7.0, s = std::sin(t * kPi);
        Sparkle(cr, 0, 0, 6 + 20 * s, palette::glowWarm, s);
        Sparkle(cr, 0, 0, 3 + 8 * s, palette::white, s);
    });
}

// The critters, dazzled and running: not angry any more, only in a hurry.
world::Pose Fleeing(double facing, double phase) {
    world::Pose pose;
    pose.facing = facing;
    pose.phase = phase;
    // Every critter this makes is drawn with angry set to false; the rest of the pose keeps Pose's
    // defaults.
    pose.angry = false;
    return pose;
}

void MakeCritters(PictureLog& log) {
    StoryAnimation(log, "lights_mouseRun", 6, 6, 120, 120, 2, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLamplight, 60, [&](cairo_t* c) {
            world::DrawOnGround(c, world::Thing::Mouse, 0, 30, 96, Fleeing(kPi + 0.1, i / 6.0));
        });
    });
    StoryAnimation(log, "lights_mothFlutter", 6, 6, 120, 120, 2, kEndLoop, [](cairo_t* cr, int i) {
        world::Pose pose = Fleeing(-0.7, i / 6.0);
        pose.shadow = false;
        DrawLit(cr, kLamplight, 60, [&](cairo_t* c) { world::DrawAt(c, world::Thing::Moth, 0, 0, 96, pose); });
    });
    StoryAnimation(log, "lights_peaRoll", 8, 4, 80, 80, 2, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLamplight, 40, [&](cairo_t* c) {
            world::DrawOnGround(c, world::Thing::RollingPea, 0, 20, 64, Fleeing(0, i / 8.0));
        });
    });
    StoryAnimation(log, "lights_wispFlee", 6, 6, 120, 140, 3, kEndLoop, [](cairo_t* cr, int i) {
        world::Pose pose = Fleeing(-kPi / 2, i / 6.0);
        pose.shadow = false;
        // The wisp is drawn straight onto the canvas, not through DrawLit, unlike the mouse, moth
        // and pea.
        world::DrawAt(cr, world::Thing::CandleWisp, 0, 0, 104, pose);
    });
}

void MakeWords(PictureLog& log) {
    // The two-line first caption uses size 30; the one-line ones use 32.
    StoryCaption(log, "lights_caption1", {"The Kettle Tyrant lay cracked and cold,", "but the pantry was still dark..."}, 30);
    StoryCaption(log, "lights_caption2", {"So Viruz flew up and lit the lamps!"}, 32);
    StoryCaption(log, "lights_caption3", {"Dazzled, the critters ran for it!"}, 32);
    StoryCaption(log, "lights_caption4", {"The larders of Quorvane", "were full once more."}, 32);
    StoryCall(log, "lights_call", "The feast is saved!", 72);
}

}  // namespace

void MakePantryLightsPictures(PictureLog& log) {
    // Each Make function builds and saves its own canvas, so this order only sets the order in
    // which pictures reach the log.
    MakeRoom(log);
    MakeDarkness(log);
    MakeEyes(log);
    MakeLampGlow(log);
    MakeMotes(log);
    MakeVignette(log);
    MakeTavin(log);
    MakeViruz(log);
    MakeLamps(log);
    MakeCritters(log);
    MakeWords(log);
}
