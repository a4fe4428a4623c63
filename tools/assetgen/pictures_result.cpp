// The result screen's own pictures: the two ending logos and the new-record sticker. The game
// draws each logo centred, first bouncing (cleared) or tumbling (game over) in the middle of the
// screen, then risen 206 pixels to sit over the counts; the sticker is slapped on at a slant
// beside the count it praises, its sparkles playing round it.
#include <cmath>
#include <string>

#include "display_art.h"
#include "menu_art.h"
#include "pictures.h"
#include "world/world.h"

namespace {

// ---- the logos ------------------------------------------------------------------------------

// Rays from behind the letters, alternating light and clear, fading out at the edge of an
// ellipse `rx` by `ry` so they end inside the picture.
void Sunburst(cairo_t* cr, double cx, double cy, double rx, double ry, int rays, Colour colour,
              double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, rx * 0.15, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(fade, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 0.6, colour.r, colour.g, colour.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
    cairo_new_path(cr);
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * kPi * i / rays, a1 = a0 + kPi / rays;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a0) * rx, std::sin(a0) * rx);
        cairo_line_to(cr, std::cos(a1) * rx, std::sin(a1) * rx);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

// An additive glow squashed into an ellipse, for light behind a wide logo.
void WideGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour, double strength) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    Glow(cr, 0, 0, rx, colour, strength);
    cairo_restore(cr);
}

void DrawClearLogo(cairo_t* cr) {
    const double cx = kResultLogoW / 2.0;
    Sunburst(cr, cx, 100, 300, 94, 22, palette::glowWarm, 0.8);
    WideGlow(cr, cx, 100, 290, 92, palette::glowWarm, 0.35);
    Confetti(cr, 40, 18, 560, 36, 16, 31, 10);
    Confetti(cr, 50, 150, 540, 46, 12, 32, 9);
    // The food won back, tumbling in at either side.
    world::Pose cookie, cake;
    cookie.shadow = cake.shadow = false;
    cookie.facing = kPi / 2 - 0.4;
    cake.facing = kPi / 2 + 0.6;
    world::DrawFitted(cr, world::Thing::Cookie, 58, 66, 62, cookie);
    world::DrawFitted(cr, world::Thing::CakeSlice, kResultLogoW - 60, 62, 64, cake);
    DrawRibbon(cr, cx, 174, 330, 38, tones::herb, 3, true);
    LetterStyle ribbon;
    ribbon.size = 21;
    ribbon.fill = tones::paper;
    ribbon.outline = 2.5;
    ribbon.maxWidth = 300;
    Lettering(cr, "All the food is back!", cx, 172, ribbon);
    LetterStyle title;
    title.size = 96;
    title.fill = {palette::butterLight, palette::butter, Mix(palette::butterShade, palette::tomato, 0.35)};
    title.outline = 5;
    title.sticker = 3.5;
    title.shadow = 6;
    title.maxWidth = 470;
    title.rim = 0.55;
    Lettering(cr, "Cleared!", cx, 88, title);
    Sparkle(cr, cx + 226, 40, 22, palette::white, 1);
    Sparkle(cr, cx - 214, 128, 16, palette::glowWarm, 1);
    Sparkle(cr, cx + 150, 136, 12, palette::white, 0.9);
}

// An empty plate licked clean, a few crumbs and the fork dropped beside it: the food is gone.
void EmptyPlate(cairo_t* cr, double cx, double cy, double width) {
    const double rx = width / 2, ry = width * 0.2;
    PathFn plate = [=](cairo_t* c) { EllipsePath(c, cx, cy, rx, ry); };
    DropShadow(cr, plate, 1, 4, 2, WithAlpha(palette::outline, 0.35));
    OutlinedShape(cr, plate, tones::paper, 2.5);
    PathFn well = [=](cairo_t* c) { EllipsePath(c, cx, cy + ry * 0.08, rx * 0.66, ry * 0.62); };
    OutlinedShape(cr, well, {palette::cream, palette::creamShade, palette::creamDeep}, 1.2);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx - 3, ry - 2);
    SetColour(cr, WithAlpha(palette::herb, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    world::Pose crumb;
    crumb.shadow = false;
    const double spots[][2] = {{-0.3, 0.1}, {0.2, -0.15}, {0.36, 0.25}};
    for (const auto& spot : spots) {
        world::DrawFitted(cr, world::Thing::Crumb, cx + spot[0] * rx, cy + spot[1] * ry * 2, width * 0.1,
                          crumb);
    }
    world::Pose fork;
    fork.shadow = false;
    fork.facing = -0.35;
    world::DrawFitted(cr, world::Thing::Fork, cx + rx * 0.35, cy + ry * 1.25, width * 0.6, fork);
}

void DrawGameOverLogo(cairo_t* cr) {
    const double cx = kResultLogoW / 2.0;
    WideGlow(cr, cx, 96, 280, 90, palette::glowPink, 0.18);
    DrawRibbon(cr, cx + 20, 176, 320, 36, tones::night, 3, true);
    LetterStyle ribbon;
    ribbon.size = 19;
    ribbon.fill = tones::paper;
    ribbon.outline = 2.5;
    ribbon.maxWidth = 290;
    Lettering(cr, "The critters got away...", cx + 20, 174, ribbon);
    EmptyPlate(cr, 84, 160, 112);
    LetterStyle title;
    title.size = 86;
    title.fill = {palette::berryLight, palette::berry, palette::berryShade};
    title.outline = 5;
    title.sticker = 3.5;
    title.stickerColour = palette::cream;
    title.shadow = 6;
    title.rim = 0.5;
    // The two words hang a little askew, like a sign on one nail.
    cairo_save(cr);
    cairo_translate(cr, cx - 142, 76);
    cairo_rotate(cr, -0.07);
    Lettering(cr, "Game", 0, 0, title);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + 150, 92);
    cairo_rotate(cr, 0.09);
    Lettering(cr, "Over", 0, 0, title);
    cairo_restore(cr);
}

void MakeResultLogos(PictureLog& log) {
    GridLayout grid{2, 1, 2, kResultLogoW, kResultLogoH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [](cairo_t* cr, int piece) {
        if (piece == 0) {
            DrawClearLogo(cr);
        } else {
            DrawGameOverLogo(cr);
        }
    });
    SaveDivided(log, "resultLogo", canvas, grid);
}

// ---- the new-record sticker ------------------------------------------------------------------

// A burst stretched wide: a star's points round an ellipse.
void WideBurstPath(cairo_t* cr, double cx, double cy, double rx, double ry, double depth, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = kPi * i / points;
        const double k = i % 2 == 0 ? 1 : 1 - depth;
        const double x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void DrawRecordSticker(cairo_t* cr, int frame) {
    const double cx = kRecordW / 2.0, cy = kRecordH / 2.0;
    const double phase = static_cast<double>(frame) / kRecordFrames;
    // The burst breathes a little as the sparkles go round.
    const double breathe = 1 + 0.025 * std::sin(2 * kPi * phase);
    PathFn burst = [=](cairo_t* c) { WideBurstPath(c, cx, cy, 63 * breathe, 32 * breathe, 0.17, 20); };
    WideGlow(cr, cx, cy, 68, 34, palette::glowWarm, 0.45);
    DropShadow(cr, burst, 1, 3, 2, WithAlpha(palette::outline, 0.4));
    OutlinedShape(cr, burst, tones::butter, 2.8, kPi * 0.6);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, 51, 24);
    SetColour(cr, WithAlpha(palette::white, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A shine sweeping across, in the first half of the loop.
    if (phase < 0.5) {
        cairo_save(cr);
        cairo_new_path(cr);
        burst(cr);
        cairo_clip(cr);
        const double x = -20 + phase * 2 * (kRecordW + 40);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 16, 0);
        cairo_line_to(cr, x - 14, kRecordH);
        cairo_line_to(cr, x - 30, kRecordH);
        cairo_close_path(cr);
        SetColour(cr, WithAlpha(palette::white, 0.55));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    LetterStyle top;
    top.size = 14;
    top.fill = tones::herb;
    top.outline = 2.2;
    top.rim = 0.4;
    Lettering(cr, "New", cx, cy - 13, top);
    LetterStyle word;
    word.size = 23;
    word.fill = tones::tomato;
    word.outline = 2.6;
    word.sticker = 2;
    word.shadow = 2;
    word.maxWidth = 102;
    Lettering(cr, "Record!", cx, cy + 8, word);
    // Four sparkles round the rim, each swelling and fading in its own turn.
    const double spots[][2] = {{-52, -21}, {54, -16}, {49, 23}, {-47, 24}};
    for (int i = 0; i < 4; ++i) {
        const double t = std::fmod(phase + i / 4.0, 1.0);
        const double size = 3 + 9 * std::sin(kPi * t);
        Sparkle(cr, cx + spots[i][0], cy + spots[i][1], size, i % 2 ? palette::glowWarm : palette::white, 1);
    }
}

void MakeRecordSticker(PictureLog& log) {
    GridLayout grid{kRecordFrames, kRecordFrames, 1, kRecordW, kRecordH};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, DrawRecordSticker);
    SaveAnimation(log, "newRecordLogo", canvas, grid, AnimationTiming{4, kEndLoop});
}

}  // namespace

void MakeResultPictures(PictureLog& log) {
    MakeResultLogos(log);
    MakeRecordSticker(log);
}
