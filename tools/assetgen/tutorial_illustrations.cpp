// The pictures on the tutorial's pages: each shows its lesson with the game's own figures,
// in a 396 x 330 box.
#include "tutorial_illustrations.h"

#include <cmath>
#include <string>

#include "characters.h"
#include "menu_art.h"
#include "world/world.h"

namespace {

using world::DrawFitted;
using world::Thing;

// The illustration box is 396 by 330, with the origin at its top-left corner. Every fixed
// coordinate in the Illustrate functions assumes this size, so changing the box means moving those
// numbers too.
constexpr double W = kIllustrationW, H = kIllustrationH;

// A pose facing `facing`, at `phase` of its cycle.
world::Pose Facing(double facing, double phase = 0) {
    // Starts from a default world::Pose and sets only facing and phase. Every other field keeps
    // its default, and callers change it where needed, for example by turning the shadow off.
    world::Pose pose;
    pose.facing = facing;
    pose.phase = phase;
    return pose;
}

// Food on show, without a shadow.
void Food(cairo_t* cr, Thing thing, double x, double y, double width, double facing = kPi / 2) {
    world::Pose pose = Facing(facing);
    // Food never casts a shadow. Callers that want the shadow call DrawFitted directly, with a
    // pose from Facing.
    pose.shadow = false;
    DrawFitted(cr, thing, x, y, width, pose);
}

void Backdrop(cairo_t* cr, Colour top, Colour bottom) {
    // The gradient runs vertically from y = 0 to y = H, so `top` fills the upper edge and `bottom`
    // the lower. cairo_paint covers the whole current clip, so under a clip only the clipped area
    // is painted.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // Destroying the pattern here is fine, because cairo_set_source holds its own reference for as
    // long as the pattern is the source.
    cairo_pattern_destroy(p);
}

// Grass seen from above, the way the stages are: a soft green with tufts and flowers.
void Meadow(cairo_t* cr, unsigned seed) {
    Backdrop(cr, Mix(palette::herbLight, palette::butterLight, 0.35),
             Mix(palette::herbLight, palette::herb, 0.55));
    // Each picture passes its own seed, so the tufts and flowers land in different places from one
    // meadow to the next.
    Scatter rnd(seed);
    for (int i = 0; i < 40; ++i) {
        // Each tuft gets a random base point in the box and a half-width `s` between 3 and 5.
        // Tufts near an edge may spill past it, and cairo clips them.
        double x = rnd.Range(0, W), y = rnd.Range(0, H), s = rnd.Range(3, 5);
        cairo_new_path(cr);
        // The zigzag outlines two blades on a base running from x - s to x + s. The peaks sit at
        // (x - 0.3s, y - 2s) and (x + 0.6s, y - 1.7s), so a tuft with s = 4 is 8 px wide and 8 px
        // tall.
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x - s * 0.3, y - s * 2);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + s * 0.6, y - s * 1.7);
        cairo_line_to(cr, x + s, y);
        SetColour(cr, WithAlpha(palette::herbShade, 0.45));
        cairo_fill(cr);
        // Flowers sit on every sixth tuft, which is 7 of the 40. Tufts 0, 12, 24 and 36 get a pink
        // flower, because i % 12 is zero there. Tufts 6, 18 and 30 get a cream one.
        if (i % 6 == 0) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y - s * 2.6, s * 0.7, 0, 2 * kPi);
            SetColour(cr, i % 12 ? palette::creamLight : palette::glowPink);
            cairo_fill(cr);
        }
    }
    // The warm glow is drawn last, so it lies over the grass and tufts near the top-right corner.
    Glow(cr, W * 0.7, 0, W * 0.8, palette::glowWarm, 0.25);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size, const Tones& fill,
           double angle = 0) {
    LetterStyle style;
    style.size = size;
    style.fill = fill;
    // The outline and sticker widths grow with the text size but have floors. Size 30 gives an
    // outline of 2.7 and a sticker of 2.4. Size 22 gives 1.98 and 1.76, so its outline is raised
    // to 2.0.
    style.outline = std::max(2.0, size * 0.09);
    style.sticker = std::max(1.5, size * 0.08);
    style.shadow = 2;
    // The text is translated before it is rotated, so it turns about (x, y) rather than the box
    // origin. Restoring the context drops both transforms before the next drawing.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Lettering(cr, text, 0, 0, style);
    cairo_restore(cr);
}

void DashedCircle(cairo_t* cr, double cx, double cy, double r, Colour colour, double width = 2.5) {
    const double dash[] = {9, 7};
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_dash(cr, dash, 2, 0);
    StrokeOutline(cr, width, colour);
    // Clears the dash after stroking. Otherwise every later outline on this context would also be
    // dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A volley of `shot` from one point toward another, a few along the way.
void Volley(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Thing shot, double size) {
    // Every shot faces along the line from the start point to the end point.
    const double heading = std::atan2(y1 - y0, x1 - x0);
    for (int i = 0; i < count; ++i) {
        // Spaces the shots evenly between the two ends, leaving both ends empty. With count 4, t
        // is 0.2, 0.4, 0.6 and 0.8. The phase step of i * 0.3 staggers each shot's animation.
        double t = (i + 1.0) / (count + 1);
        DrawFitted(cr, shot, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, size, Facing(heading, i * 0.3));
    }
}

// The spoon pointer the player steers with.
void SpoonPointer(cairo_t* cr, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.6);
    // The spoon is designed in a 50-unit space and scaled to `size`, so 62 gives a scale of 1.24.
    // The -0.6 rad rotation tilts it.
    double s = size / 50;
    cairo_scale(cr, s, s);
    OutlinedShape(
        cr, [](cairo_t* c) { RoundedRectPath(c, -3, 16, 6, 32, 3); }, tones::steel, 1.8, 0);
    PathFn bowl = [](cairo_t* c) { EllipsePath(c, 0, 9, 8, 10); };
    // The bowl is drawn after the handle. It covers the handle's top, where the two overlap
    // between y = 16 and y = 19. Gloss reuses the same bowl path.
    OutlinedShape(cr, bowl, tones::steel, 1.8);
    Gloss(cr, bowl, -2, 5, 2.5, 4, 0.9);
    cairo_restore(cr);
}

// tavin turned `turn` eighths of a turn from the viewer (see hero::FacingFromFront), standing.
hero::TavinPose Tavin(double turn) {
    hero::TavinPose pose;
    // Only the facing is set, through hero::FacingFromFront. The rest of the pose keeps its
    // defaults.
    pose.facing = hero::FacingFromFront(turn);
    return pose;
}

// viruz turned like tavin, cheerful, its wings at `beat` of their stroke, hovering in place.
hero::ViruzPose Viruz(double turn, double beat) {
    hero::ViruzPose pose;
    pose.facing = hero::FacingFromFront(turn);
    pose.beat = beat;
    // With no trail and cheer on, this pose is the hovering one. FlyingViruz builds on it.
    pose.trail = 0;
    pose.cheer = true;
    return pose;
}

// The same, flying along the screen angle `heading` with steam trailing behind.
hero::ViruzPose FlyingViruz(double turn, double beat, double heading) {
    hero::ViruzPose pose = Viruz(turn, beat);
    // Starts from the hovering pose and adds the steam trail and a screen heading.
    pose.trail = 1;
    pose.heading = heading;
    return pose;
}

void Impact(cairo_t* cr, double x, double y, double size) {
    // The warm glow goes down first, with the star outlined over it. The star's radii are 0.55 and
    // 0.25 of `size`, so size 34 gives 18.7 and 8.5.
    Glow(cr, x, y, size, palette::glowWarm, 0.9);
    OutlinedShape(
        cr, [=](cairo_t* c) { StarPath(c, x, y, size * 0.55, size * 0.25, 7, 0.2); }, tones::butter, 2);
}

}  // namespace

void IllustrateWelcome(cairo_t* cr) {
    // Each picture is drawn back to front. The backdrop paints the whole box, and each later call
    // covers what came before.
    Meadow(cr, 1);
    DrawBlanket(cr, 250, 360, 420, 150, tones::tomato);
    Food(cr, Thing::CakeSlice, 250, 260, 56, 2.4);
    Food(cr, Thing::Cookie, 300, 292, 34);
    Food(cr, Thing::GoldenFeast, 340, 240, 60);
    // Raiders making off with the crumbs.
    for (int i = 0; i < 3; ++i) {
        // The three ants march right and a little up, at x = 250, 294 and 338 and y = 316, 312 and
        // 308. Each carries a crumb 17 px above and 6 px right of its own centre.
        double x = 250 + i * 44, y = 316 - i * 4;
        DrawFitted(cr, Thing::Ant, x, y, 38, Facing(0.2, i * 0.35));
        Food(cr, Thing::Crumb, x + 6, y - 17, 16, i);
    }
    DrawFitted(cr, Thing::Bee, 350, 60, 44, Facing(kPi - 0.35, 0.2));
    DrawFitted(cr, Thing::JellySlime, 362, 174, 40, Facing(kPi - 0.4));
    Glow(cr, 110, 200, 160, palette::glowWarm, 0.4);
    hero::TavinPose tavin = Tavin(0.5);
    tavin.ladleRaise = 1;
    tavin.cheer = true;
    hero::DrawTavinAt(cr, 100, 318, 200, tavin);
    // Because y grows downward, the heading of -0.3 aims viruz up and to the right.
    hero::DrawViruzAt(cr, 236, 96, 84, FlyingViruz(0.4, 0.25, -0.3));
    DrawHeart(cr, 196, 170, 26);
}

void IllustrateWalking(cairo_t* cr) {
    Meadow(cr, 2);
    DrawBush(cr, 52, 96, 110, tones::herb);
    DrawBush(cr, 346, 318, 120, tones::herb);
    DrawFitted(cr, Thing::PicnicBasket, 350, 78, 90, Facing(2.8));
    // The compass centre is (198, 175).
    const double cx = W / 2, cy = H / 2 + 10;
    // Eight ways to walk, one arrow each.
    for (int i = 0; i < 8; ++i) {
        // The arrows step by a quarter of pi. i = 0 points right, and i = 2 points down, because y
        // grows downward.
        double a = i * kPi / 4;
        // Diagonal arrows (odd i) sit at radius 112 and straight ones at 122. The colour
        // alternates between butter and tomato in step with that.
        double r = i % 2 ? 112 : 122;
        // The lambda captures by value, so each arrow keeps its own `a` and `r` when OutlinedShape
        // calls it.
        PathFn arrow = [=](cairo_t* c) {
            ArrowPath(c, cx + std::cos(a) * r, cy + std::sin(a) * r, 44, 34, a);
        };
        OutlinedShape(cr, arrow, i % 2 ? tones::butter : tones::tomato, 2.5, kPi / 2);
    }
    cairo_new_path(cr);
    // A faint ground shadow is drawn first. tavin is placed 4 px lower, at cy + 66, and drawn over
    // it so it stands on the shadow.
    EllipsePath(cr, cx, cy + 62, 60, 14);
    SetColour(cr, WithAlpha(palette::outline, 0.12));
    cairo_fill(cr);
    hero::TavinPose tavin = Tavin(0.7);
    tavin.walk = 0.15;
    hero::DrawTavinAt(cr, cx, cy + 66, 150, tavin);
}

void IllustrateFlying(cairo_t* cr) {
    Meadow(cr, 3);
    // A hedge wall viruz floats straight over.
    for (int i = 0; i < 5; ++i) DrawBush(cr, 40 + i * 80, 226, 96, tones::herb);
    // The path of the pointer, and viruz following it.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 300);
    // The curve ends at (330, 90). This is the same point where SpoonPointer is drawn, so the
    // dotted path leads to the spoon.
    cairo_curve_to(cr, 120, 120, 240, 320, 330, 90);
    // Short 2 px dashes with round caps on a 5 px stroke come out as a row of dots.
    const double dash[] = {2, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeOutline(cr, 5, WithAlpha(palette::white, 0.9));
    cairo_set_dash(cr, nullptr, 0, 0);
    hero::DrawViruzAt(cr, 262, 150, 92, FlyingViruz(0.6, 0.2, -0.95));
    SpoonPointer(cr, 330, 90, 62);
    Sparkle(cr, 330, 80, 12, palette::glowWarm, 1);
    hero::DrawTavinAt(cr, 74, 316, 90, Tavin(0.5));
}

void IllustrateWeapons(cairo_t* cr) {
    Meadow(cr, 4);
    // tavin's reach, and shots flying at the nearest ant.
    DashedCircle(cr, 100, 230, 130, WithAlpha(palette::white, 0.85));
    hero::TavinPose tavin = Tavin(0.8);
    tavin.ladleRaise = 0.6;
    hero::DrawTavinAt(cr, 96, 292, 130, tavin);
    // The soup volley ends at (300, 236). That is where Impact is drawn, beside the first ant at
    // (320, 244).
    Volley(cr, 140, 200, 300, 236, 4, Thing::SoupDrop, 30);
    DrawFitted(cr, Thing::Ant, 320, 244, 58, Facing(kPi - 0.3));
    Impact(cr, 300, 236, 34);
    DrawFitted(cr, Thing::Ant, 360, 298, 44, Facing(kPi - 0.5, 0.5));
    // viruz with the pepper shaker, peppering a bee.
    hero::DrawViruzAt(cr, 120, 74, 70, Viruz(0.5, 0.6));
    world::Pose shaker = Facing(-0.3, 0.2);
    shaker.shadow = false;
    DrawFitted(cr, Thing::PepperShaker, 166, 96, 36, shaker);
    // The pepper puffs run from near the shaker to the bee at (340, 70).
    Volley(cr, 170, 80, 320, 70, 4, Thing::PepperPuff, 30);
    DrawFitted(cr, Thing::Bee, 340, 70, 54, Facing(kPi - 0.2, 0.4));
    Label(cr, "auto!", 250, 150, 30, tones::butter, -0.12);
}

void IllustrateFood(cairo_t* cr) {
    Backdrop(cr, palette::creamLight, palette::cream);
    Glow(cr, W / 2, 150, 220, palette::glowWarm, 0.35);
    // A beaten critter dropping a cookie.
    world::Pose beaten = Facing(kPi / 2 + 0.15);
    beaten.dazed = true;
    DrawFitted(cr, Thing::JellySlime, 96, 72, 60, beaten);
    Food(cr, Thing::Cookie, 170, 62, 34);
    OutlinedShape(
        cr, [](cairo_t* c) { ArrowPath(c, 240, 66, 60, 28, 0); }, tones::tomato, 2.5);
    hero::TavinPose tavin = Tavin(-0.6);
    tavin.cheer = true;
    hero::DrawTavinAt(cr, 320, 116, 100, tavin);
    // What each food is worth.
    const char* worth[] = {"+1", "+5", "+10", "+60"};
    for (int kind = 0; kind < 4; ++kind) {
        // The four pedestals sit at x = 58, 152, 246 and 340.
        double x = 58 + kind * 94, y = 190;
        OutlinedShape(
            cr, [=](cairo_t* c) { EllipsePath(c, x, y + 18, 38, 12); }, tones::steel, 2);
        const Thing foods[] = {Thing::Crumb, Thing::Cookie, Thing::CakeSlice, Thing::GoldenFeast};
        const double widths[] = {42, 42, 48, 66};
        // Only the cake slice (kind 2) is lifted 4 px and turned to 2.4, as in the welcome
        // picture. The other foods keep Food's default facing.
        Food(cr, foods[kind], x, y - (kind == 2 ? 4 : 0), widths[kind], kind == 2 ? 2.4 : kPi / 2);
        Label(cr, worth[kind], x, y + 52, 24, tones::tomato);
    }
    // The love charges at the bottom of the screen.
    Panel(cr, 70, 276, 256, 40, 18, tones::paper, 2.5);
    DrawHeart(cr, 100, 296, 28);
    Label(cr, "72", 150, 296, 26, tones::butter);
    SelectFont(cr, FontKind::UiBold, 15);
    DrawText(cr, "love charges", 184, 302, palette::outlineSoft);
}

void IllustrateHealing(cairo_t* cr) {
    Backdrop(cr, Mix(palette::glowPink, palette::creamLight, 0.55),
             Mix(palette::herbLight, palette::glowPink, 0.3));
    // The ring centre is (198, 186).
    const double cx = W / 2, cy = 186;
    // Three rings: the closer the pair, the faster they heal.
    const double rings[] = {140, 100, 56};
    const char* words[] = {"slow", "faster", "fastest"};
    // The rings are drawn largest first, with alpha 0.18, 0.30 and 0.42. The overlapping fills
    // stack up, so the centre reads densest.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, rings[i], 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::glowPink, 0.18 + i * 0.12));
        cairo_fill(cr);
        DashedCircle(cr, cx, cy, rings[i], WithAlpha(palette::tomatoShade, 0.6), 2);
    }
    Glow(cr, cx, cy, 90, palette::glowPink, 0.6);
    hero::TavinPose tavin = Tavin(0.6);
    tavin.cheer = true;
    hero::DrawTavinAt(cr, cx - 22, cy + 58, 110, tavin);
    hero::DrawViruzAt(cr, cx + 36, cy - 6, 56, Viruz(-0.6, 0.3));
    // Hearts rising off the pair.
    const double hearts[][3] = {
        {cx - 78, cy - 46, 22}, {cx - 40, cy - 92, 18}, {cx - 112, cy + 20, 16}, {cx - 60, cy + 96, 18}};
    for (const auto& h : hearts) DrawHeart(cr, h[0], h[1], h[2], tones::jam);
    // Each ring's word on a little tag at its lower right, over the pair.
    for (int i = 0; i < 3; ++i) {
        // 0.5 rad lies below the horizontal on the right, because y grows downward. For the 56 px
        // ring, the tag centre comes to about (247, 213).
        double a = 0.5;
        double tx = cx + std::cos(a) * rings[i], ty = cy + std::sin(a) * rings[i];
        SelectFont(cr, FontKind::UiBold, 14);
        // TextInk measures the word's inked extent. The tag is the ink width plus 7 px on each
        // side. Shifting the text by ink.x centres the visible glyphs rather than the text origin.
        InkBox ink = TextInk(cr, words[i]);
        cairo_new_path(cr);
        RoundedRectPath(cr, tx - ink.w / 2 - 7, ty - 11, ink.w + 14, 22, 11);
        SetColour(cr, palette::creamLight);
        // fill_preserve keeps the rounded rectangle's path, so StrokeOutline can outline the same
        // shape.
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 2, WithAlpha(palette::tomatoShade, 0.8));
        DrawText(cr, words[i], tx - ink.w / 2 - ink.x, ty + 5, palette::tomatoShade);
    }
    Panel(cr, 10, 286, 160, 34, 14, tones::paper, 2.5);
    DrawHeart(cr, 32, 303, 22);
    SelectFont(cr, FontKind::UiBold, 15);
    DrawText(cr, "uses charges", 50, 308, palette::outlineSoft);
}

void IllustrateFeeding(cairo_t* cr) {
    Backdrop(cr, palette::butterLight, Mix(palette::butter, palette::creamLight, 0.5));
    Glow(cr, 250, 120, 150, palette::glowWarm, 0.8);
    // Hearts pouring from the pool into the ladle.
    for (int i = 0; i < 6; ++i) {
        // t runs from 0 to 1 in fifths. The hearts move from (60, 280) to (230, 130), lifted by a
        // sine arch of up to 40 px, and grow from 18 to 26. At t = 0.4 a heart sits near (128,
        // 182).
        double t = i / 5.0;
        double x = 60 + t * 170, y = 280 - t * 150 - std::sin(t * kPi) * 40;
        DrawHeart(cr, x, y, 18 + t * 8, tones::tomato);
    }
    hero::TavinPose tavin = Tavin(-0.4);
    tavin.ladleRaise = 1;
    tavin.cheer = true;
    hero::DrawTavinAt(cr, 300, 314, 190, tavin);
    Sparkle(cr, 262, 92, 22, palette::glowWarm, 1);
    Sparkle(cr, 320, 60, 14, palette::glowWarm, 1);
    // The level-up burst.
    OutlinedShape(
        cr, [](cairo_t* c) { StarPath(c, 112, 80, 66, 44, 12, 0.1); }, tones::tomato, 3);
    Label(cr, "Level", 112, 66, 26, tones::butter, -0.1);
    Label(cr, "up!", 112, 96, 30, tones::butter, -0.1);
    Panel(cr, 14, 268, 96, 44, 16, tones::paper, 2.5);
    DrawHeart(cr, 40, 290, 26);
    Label(cr, "-1", 76, 290, 22, tones::tomato);
}

void IllustrateThrowing(cairo_t* cr) {
    Meadow(cr, 8);
    // tavin throws the ladle away behind...
    hero::TavinPose tavin = Tavin(0.8);
    tavin.walk = 0.07;
    // The ladle is left out of tavin's hands because it is drawn separately in flight.
    tavin.ladle = false;
    hero::DrawTavinAt(cr, 200, 300, 130, tavin);
    cairo_new_path(cr);
    // The arc runs counter to the clock on screen, from about (83, 228) up to about (149, 151)
    // around (140, 210).
    cairo_arc(cr, 140, 210, 60, kPi * 0.9, kPi * 1.45);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    StrokeOutline(cr, 4, WithAlpha(palette::white, 0.9));
    cairo_set_dash(cr, nullptr, 0, 0);
    world::Pose ladle = Facing(kPi + 0.6, 0.25);
    ladle.shadow = false;
    DrawFitted(cr, Thing::Ladle, 80, 190, 58, ladle);
    Sparkle(cr, 80, 170, 12, palette::glowWarm, 0.9);
    // ...and will take the fork lying ahead.
    Glow(cr, 320, 280, 50, palette::glowWarm, 0.6);
    DrawFitted(cr, Thing::Fork, 320, 274, 64, Facing(-0.4));
    OutlinedShape(
        cr, [](cairo_t* c) { ArrowPath(c, 268, 282, 46, 26, 0); }, tones::butter, 2.5);
    Label(cr, "take!", 326, 228, 24, tones::butter, 0.1);
    // viruz drops its shaker for a rolling pin.
    hero::DrawViruzAt(cr, 220, 80, 72, Viruz(0.6, 0.7));
    world::Pose dropped = Facing(kPi + 0.5, 0.5);
    dropped.shadow = false;
    DrawFitted(cr, Thing::PepperShaker, 140, 56, 40, dropped);
    cairo_new_path(cr);
    // A short streak from viruz toward the dropped shaker.
    cairo_move_to(cr, 180, 72);
    cairo_line_to(cr, 156, 62);
    StrokeOutline(cr, 3, WithAlpha(palette::white, 0.9));
    DrawFitted(cr, Thing::RollingPin, 330, 108, 60, Facing(kPi / 2 - 0.3));
    Sparkle(cr, 352, 92, 10, palette::glowWarm, 0.9);
}

void IllustrateBosses(cairo_t* cr) {
    // Picnic Hill's queen on the left, the pantry's tyrant on the right.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, W * 0.58, 0);
    cairo_line_to(cr, W * 0.42, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Meadow paints the whole box, but the clip limits it to the left half.
    Meadow(cr, 9);
    for (int i = 0; i < 12; ++i) {
        // Twelve jam blobs, 30 degrees apart, ring the queen at radius 96 around (104, 170).
        double a = i * kPi / 6;
        DrawFitted(cr, Thing::JamBlob, 104 + std::cos(a) * 96, 170 + std::sin(a) * 96, 20,
                   Facing(a, i / 12.0));
    }
    DrawFitted(cr, Thing::QueenJam, 104, 172, 150, Facing(kPi / 2 + 0.15));
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, W * 0.58, 0);
    cairo_line_to(cr, W, 0);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, W * 0.42, H);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(p, 0, palette::night.r, palette::night.g, palette::night.b);
    cairo_pattern_add_color_stop_rgb(p, 1, palette::nightShade.r, palette::nightShade.g,
                                     palette::nightShade.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    Stars(cr, W * 0.45, 0, W * 0.55, H, 30, 9);
    for (int i = 0; i < 10; ++i) {
        // The angles run from -0.3 to 1.68 and are then turned by pi. The embers curve from the
        // kettle's left round to above it. Their distance grows from 90 to 144 across and 70 to
        // 115 down, which makes a loose spiral.
        double a = -0.3 + i * 0.22;
        DrawFitted(cr, Thing::Ember, 276 + std::cos(a + kPi) * (90 + i * 6),
                   190 + std::sin(a + kPi) * (70 + i * 5), 17, Facing(a + kPi, i / 10.0));
    }
    DrawFitted(cr, Thing::KettleTyrant, 276, 190, 150, Facing(kPi / 2 + 0.4, 0.2));
    cairo_restore(cr);
    // The seam is stroked twice, first a wide outline and then a thin cream line over it. Both
    // strokes come after the last restore, so neither is clipped.
    cairo_new_path(cr);
    cairo_move_to(cr, W * 0.58, 0);
    cairo_line_to(cr, W * 0.42, H);
    StrokeOutline(cr, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, W * 0.58, 0);
    cairo_line_to(cr, W * 0.42, H);
    StrokeOutline(cr, 2, palette::creamLight);
    Label(cr, "Queen Jam", 104, 300, 22, tones::jam);
    Label(cr, "Kettle Tyrant", 296, 300, 22, tones::night);
}

void IllustratePause(cairo_t* cr) {
    // A frozen game under the veil, the pause menu over it.
    Meadow(cr, 10);
    hero::DrawTavinAt(cr, 70, 150, 80, Tavin(0));
    DrawFitted(cr, Thing::Beetle, 300, 58, 54, Facing(kPi - 0.3));
    cairo_new_path(cr);
    // The veil covers the whole box at alpha 0.62. It dims the meadow, tavin and the beetle
    // beneath the menu panels drawn next.
    cairo_rectangle(cr, 0, 0, W, H);
    SetColour(cr, WithAlpha(palette::outline, 0.62));
    cairo_fill(cr);
    Panel(cr, 40, 22, 316, 138, 18, tones::paper, 3);
    Label(cr, "Sound volume", W / 2, 46, 20, tones::butter);
    const double values[] = {0.75, 0.45};
    const char* labels[] = {"Music", "Sounds"};
    for (int i = 0; i < 2; ++i) {
        double y = 84 + i * 44;
        SelectFont(cr, FontKind::UiBold, 15);
        DrawText(cr, labels[i], 58, y + 5, palette::tomatoShade);
        cairo_new_path(cr);
        RoundedRectPath(cr, 130, y - 5, 180, 10, 5);
        // The gradient's ends match the track's x range, 130 to 310. It is filled with the path
        // preserved, so the outline follows the same track.
        cairo_pattern_t* ramp = cairo_pattern_create_linear(130, 0, 310, 0);
        cairo_pattern_add_color_stop_rgb(ramp, 0, palette::herbLight.r, palette::herbLight.g,
                                         palette::herbLight.b);
        cairo_pattern_add_color_stop_rgb(ramp, 1, palette::tomato.r, palette::tomato.g, palette::tomato.b);
        cairo_set_source(cr, ramp);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(ramp);
        StrokeOutline(cr, 2);
        // The knob sits at 130 + 180 × value, which is x = 265 for music and x = 211 for sounds.
        double kx = 130 + 180 * values[i];
        OutlinedShape(
            cr, [=](cairo_t* c) { RoundedRectPath(c, kx - 8, y - 13, 16, 26, 7); }, tones::tomato, 2);
    }
    // More stages to come: Picnic Hill opens the pantry, Hard opens the carnival.
    Panel(cr, 16, 182, 364, 132, 18, tones::cream, 3);
    for (int i = 0; i < 2; ++i) {
        double x = 34 + i * 118, y = 198;
        // Each thumbnail is clipped to its rounded 96 × 60 rectangle and translated, so the view
        // draws from its own origin. The border is stroked after the restore, in untranslated
        // coordinates and without the clip.
        cairo_save(cr);
        cairo_new_path(cr);
        RoundedRectPath(cr, x, y, 96, 60, 8);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        if (i == 0) {
            PicnicHillView(cr, 96, 60);
        } else {
            MidnightPantryView(cr, 96, 60);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        RoundedRectPath(cr, x, y, 96, 60, 8);
        StrokeOutline(cr, 2.5);
    }
    OutlinedShape(
        cr, [](cairo_t* c) { ArrowPath(c, 141, 228, 22, 20, 0); }, tones::butter, 2);
    SelectFont(cr, FontKind::UiBold, 13);
    DrawText(cr, "clear it", 40, 278, palette::outlineSoft);
    DrawText(cr, "to open this", 150, 278, palette::outlineSoft);
    Label(cr, "Hard", 300, 210, 22, tones::tomato);
    OutlinedShape(
        cr, [](cairo_t* c) { ArrowPath(c, 300, 240, 22, 20, kPi / 2); }, tones::butter, 2);
    Confetti(cr, 256, 254, 90, 40, 10, 5, 6);
    Label(cr, "Carnival", 300, 276, 22, tones::berry);
}
