// The title menu's pictures: the morning picnic behind it, the game's name, the prompt that
// waits under the name, and the small copyright line in the corner.
#include <cmath>

#include "characters.h"
#include "menu_art.h"
#include "pictures.h"
#include "world/world.h"

namespace {

// Every coordinate in this file is laid out for a 1024 by 768 picture.
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

void Sky(cairo_t* cr) {
    // The gradient spans only the top 470 px. cairo's default padding carries the last stop down
    // to the bottom, where the hills cover it anyway.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 470);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.72, 0.93);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, palette::skyLight.r, palette::skyLight.g,
                                     palette::skyLight.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, palette::creamLight.r, palette::creamLight.g,
                                     palette::creamLight.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The morning sun over the right shoulder of the hill.
    Glow(cr, 880, 120, 420, palette::glowWarm, 0.55);
    Glow(cr, 880, 120, 90, palette::white, 0.9);
    const Colour cloud = palette::white, cloudShade = Mix(palette::skyLight, palette::creamLight, 0.4);
    DrawCloud(cr, 130, 110, 230, cloud, cloudShade);
    DrawCloud(cr, 360, 60, 150, WithAlpha(cloud, 0.85), cloudShade);
    DrawCloud(cr, 700, 150, 190, WithAlpha(cloud, 0.9), cloudShade);
    DrawCloud(cr, 960, 300, 200, WithAlpha(cloud, 0.8), cloudShade);
    DrawCloud(cr, 560, 330, 150, WithAlpha(cloud, 0.7), cloudShade);
}

// A hill line from the left edge to the right edge, filled down to the bottom.
void HillBand(cairo_t* cr, const double* ys, int count, Colour top, Colour bottom, double outlineAlpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, ys[0]);
    // count points are spread evenly from x -10 to kScreenW + 10; with 7 points the step is 1044 /
    // 6 = 174. count must be at least 2, or the step divides by zero.
    double step = (kScreenW + 20.0) / (count - 1);
    for (int i = 1; i < count; ++i) {
        double x0 = -10 + (i - 1) * step, x1 = -10 + i * step;
        // Each control point sits half a step away at the height of its own end point, so every
        // listed point is a level crest or trough. This joins the segments smoothly.
        cairo_curve_to(cr, x0 + step / 2, ys[i - 1], x1 - step / 2, ys[i], x1, ys[i]);
    }
    cairo_line_to(cr, kScreenW + 10, kScreenH + 10);
    cairo_line_to(cr, -10, kScreenH + 10);
    cairo_close_path(cr);
    double minY = ys[0];
    for (int i = 0; i < count; ++i) minY = std::min(minY, ys[i]);
    // The gradient starts at the band's highest point (its smallest y), so the top colour begins
    // at the crest. For the far band that is y 350.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, minY, 0, kScreenH);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // fill_preserve keeps the band's path for the outline stroke.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeOutline(cr, 3, WithAlpha(palette::outline, outlineAlpha));
}

void Hills(cairo_t* cr) {
    // Far hills, hazy with distance.
    const double far[] = {400, 372, 392, 360, 384, 350, 378};
    HillBand(cr, far, 7, Mix(palette::herbLight, palette::skyLight, 0.55),
             Mix(palette::herb, palette::skyLight, 0.5), 0.15);
    // Distant trees on the far ridge: a trunk and a round crown each, hazy blue-green.
    const Colour hazeTrunk = Mix(palette::woodShade, palette::skyLight, 0.55);
    const Colour hazeLeaf = Mix(palette::herbShade, palette::skyLight, 0.45);
    for (int i = 0; i < 9; ++i) {
        // Sine terms give each tree a fixed jitter of up to ±20 px sideways and ±10 px in height.
        // The row looks irregular but is the same on every run.
        double x = 40 + i * 118 + std::sin(i * 2.3) * 20, y = 392 + std::sin(i * 1.7) * 10;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 1.5, y - 8, 3, 10);
        SetColour(cr, hazeTrunk);
        cairo_fill(cr);
        cairo_new_path(cr);
        EllipsePath(cr, x, y - 14, 8, 9);
        SetColour(cr, hazeLeaf);
        cairo_fill(cr);
    }
    // Picnic Hill itself, its crown on the right.
    const double mid[] = {470, 455, 462, 440, 418, 402, 410};
    HillBand(cr, mid, 7, palette::herbLight, palette::herb, 0.55);
    DrawTree(cr, 930, 430, 260);
    DrawBush(cr, 760, 445, 110, tones::herb);
    DrawBush(cr, 40, 478, 120, tones::herb);
    // The meadow in front.
    const double near[] = {575, 560, 548, 552, 540, 548, 560};
    HillBand(cr, near, 7, Mix(palette::herbLight, palette::butterLight, 0.3), palette::herbShade, 0.6);
    // Grass tufts and flowers across the meadow.
    Scatter rnd(7);
    for (int i = 0; i < 70; ++i) {
        double x = rnd.Range(0, kScreenW), y = rnd.Range(585, kScreenH);
        // Tufts grow with depth: 4 px at the meadow's top (y 585) up to about 13 px at y 768.
        double s = 4 + (y - 585) * 0.05;
        cairo_new_path(cr);
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x - s * 0.3, y - s * 2.2);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + s * 0.6, y - s * 1.8);
        cairo_line_to(cr, x + s, y);
        SetColour(cr, WithAlpha(palette::herbShade, 0.7));
        cairo_fill(cr);
        // Every fifth tuft gets a flower. i divisible by 10 gives a cream flower and the others
        // (5, 15, ...) a pink one.
        if (i % 5 == 0) {
            Colour petal = (i % 10 == 0) ? palette::creamLight : palette::glowPink;
            for (int k = 0; k < 5; ++k) {
                // Five petals at 72° steps, set in a ring s * 0.6 around a centre s * 2.4 above
                // the tuft's base.
                double a = k * 2 * kPi / 5;
                cairo_new_path(cr);
                cairo_arc(cr, x + std::cos(a) * s * 0.6, y - s * 2.4 + std::sin(a) * s * 0.6, s * 0.45, 0,
                          2 * kPi);
                SetColour(cr, petal);
                cairo_fill(cr);
            }
            cairo_new_path(cr);
            cairo_arc(cr, x, y - s * 2.4, s * 0.35, 0, 2 * kPi);
            SetColour(cr, palette::butter);
            cairo_fill(cr);
        }
    }
}

void Picnic(cairo_t* cr) {
    DrawBlanket(cr, 700, 760, 720, 170, tones::tomato);
    using world::DrawFitted;
    using world::Thing;
    world::Pose pose;
    pose.facing = 2.8;
    DrawFitted(cr, Thing::PicnicBasket, 980, 585, 150, pose);
    // The pose is reused, so shadow stays off for every item after the basket until it is turned
    // on again for the bee.
    pose.shadow = false;
    pose.facing = 2.4;
    DrawFitted(cr, Thing::CakeSlice, 430, 700, 70, pose);
    pose.facing = kPi / 2;
    DrawFitted(cr, Thing::Cookie, 492, 728, 41, pose);
    pose.facing = 0.6;
    DrawFitted(cr, Thing::Cookie, 372, 742, 34, pose);
    pose.facing = kPi / 2;
    DrawFitted(cr, Thing::GoldenFeast, 880, 700, 86, pose);
    // Raiders already at work: a line of ants carrying crumbs off the blanket.
    for (int i = 0; i < 4; ++i) {
        // Four ants, 46 px apart, with every other one 4 px higher so the line wavers.
        double x = 560 + i * 46, y = 750 - (i % 2) * 4;
        world::Pose ant;
        ant.facing = 0.2;
        ant.phase = i * 0.3;
        DrawFitted(cr, Thing::Ant, x, y, 36, ant);
        // This only affects the crumb, since ant is declared fresh inside the loop. The next ant
        // still has Pose's default shadow.
        ant.shadow = false;
        // Using i as the angle turns each crumb differently.
        ant.facing = i;
        DrawFitted(cr, Thing::Crumb, x + 6, y - 16, 16, ant);
    }
    pose.facing = kPi - 0.35;
    pose.phase = 0.2;
    pose.shadow = true;
    DrawFitted(cr, Thing::Bee, 980, 520, 46, pose);
}

// The name rests over the middle of the picture (x 182..842, y 234..534) before it rises to
// the top (y 80..380) and the buttons come up on the right, so the heroes keep to the left:
// tavin on the meadow, viruz in the open sky above his ladle, clear of the name in both places.
void Heroes(cairo_t* cr) {
    // Light behind the pair so they stand out from the meadow and the sky.
    Glow(cr, 200, 560, 240, palette::glowWarm, 0.35);
    Glow(cr, 112, 232, 110, palette::glowMint, 0.45);
    hero::TavinPose tavin;
    tavin.facing = hero::FacingFromFront(0.55);
    tavin.stride = 0;
    tavin.ladleRaise = 1;
    tavin.cheer = true;
    hero::DrawTavinAt(cr, 176, 735, 360, tavin);
    hero::ViruzPose viruz;
    viruz.facing = hero::FacingFromFront(0.5);
    viruz.beat = 0.4;
    viruz.heading = 0.3;
    viruz.cheer = true;
    hero::DrawViruzAt(cr, 112, 238, 100, viruz);
    Sparkle(cr, 176, 170, 14, palette::glowWarm, 0.9);
    Sparkle(cr, 48, 292, 10, palette::glowMint, 0.9);
}

void MakeBackground(PictureLog& log) {
    Canvas canvas = MakeCanvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr;
    Sky(cr);
    Hills(cr);
    Picnic(cr);
    Heroes(cr);
    // Warm light from the sun's side, then a gentle vignette to frame the menu.
    cairo_pattern_t* light = cairo_pattern_create_linear(kScreenW, 0, 300, kScreenH);
    cairo_pattern_add_color_stop_rgba(light, 0, palette::glowWarm.r, palette::glowWarm.g, palette::glowWarm.b,
                                      0.22);
    cairo_pattern_add_color_stop_rgba(light, 1, palette::glowWarm.r, palette::glowWarm.g, palette::glowWarm.b,
                                      0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    Vignette(cr, kScreenW, kScreenH, 0.35);
    SavePlain(log, "titleMenu_background", canvas);
}

// ---- the game's name -------------------------------------------------------------------

constexpr int kLogoW = 660;
constexpr int kLogoH = 300;

// Steam rising from the name: soft and white, thinning as it rises.
void SteamCurl(cairo_t* cr, double x, double y, double size, double lean) {
    // The lambda starts its own new path, so it can rebuild the curve after the first stroke
    // consumes it.
    auto path = [=](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, x, y);
        cairo_curve_to(c, x - size * 0.5 + lean, y - size * 0.4, x + size * 0.5 + lean, y - size * 0.6,
                       x + lean, y - size);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two strokes of the same curve: a wider pale-blue edge, then a narrower white one fading from
    // 0.95 at the base to 0.2 at the tip. With size 44 the widths are 11.44 and 7.04.
    path(cr);
    SetColour(cr, WithAlpha(palette::skyLight, 0.7));
    cairo_set_line_width(cr, size * 0.26);
    cairo_stroke(cr);
    path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, y, 0, y - size);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0.2);
    cairo_set_source(cr, fade);
    cairo_set_line_width(cr, size * 0.16);
    cairo_stroke(cr);
    cairo_pattern_destroy(fade);
    // Restoring undoes the round cap and line width set above, so they do not leak into later
    // drawing.
    cairo_restore(cr);
}

void MakeLogo(PictureLog& log) {
    Canvas canvas = MakeCanvas(kLogoW, kLogoH);
    cairo_t* cr = canvas.cr;
    const double cx = kLogoW / 2.0;
    // A crossed spoon and ladle behind the name.
    world::Pose ladle;
    ladle.facing = kPi + 0.6;
    ladle.shadow = false;
    world::DrawFitted(cr, world::Thing::Ladle, cx - 200, 70, 100, ladle);
    cairo_save(cr);
    // The spoon is drawn around its own origin, then turned 0.55 rad about (cx + 220, 64). The
    // handle runs down from the bowl, centred 22 px above that point.
    cairo_translate(cr, cx + 220, 64);
    cairo_rotate(cr, 0.55);
    OutlinedShape(
        cr, [](cairo_t* c) { RoundedRectPath(c, -5, -4, 10, 64, 5); }, tones::steel, 2.5, 0);
    PathFn bowl = [](cairo_t* c) { EllipsePath(c, 0, -22, 17, 22); };
    OutlinedShape(cr, bowl, tones::steel, 2.5);
    Gloss(cr, bowl, -5, -28, 5, 9, 0.9);
    cairo_restore(cr);
    SteamCurl(cr, cx - 60, 70, 44, -6);
    SteamCurl(cr, cx - 20, 62, 56, 8);
    SteamCurl(cr, cx + 24, 70, 44, -4);

    LetterStyle name;
    name.font = FontKind::Display;
    name.size = 150;
    name.fill = {palette::butterLight, palette::butter, Mix(palette::butterShade, palette::tomato, 0.55)};
    name.outline = 6;
    name.sticker = 9;
    name.shadow = 10;
    // This leaves 35 px of margin on each side of the 660 px picture.
    name.maxWidth = kLogoW - 70;
    name.rim = 0.6;
    Lettering(cr, "Quorvane", cx, 150, name);
    DrawRibbon(cr, cx + 10, 246, 330, 50, tones::tomato);
    LetterStyle tag;
    tag.font = FontKind::Display;
    tag.size = 30;
    tag.fill = tones::paper;
    tag.outline = 2.5;
    tag.rim = 0.2;
    // The tag is drawn over the ribbon just drawn, 2 px above the ribbon's given y.
    Lettering(cr, "tavin & viruz", cx + 10, 244, tag);
    DrawHeart(cr, cx + 152, 230, 24, tones::butter);
    Sparkle(cr, cx - 250, 118, 20, palette::glowWarm, 1);
    Sparkle(cr, cx + 268, 176, 16, palette::glowWarm, 1);
    Sparkle(cr, cx + 150, 96, 12, palette::glowMint, 0.9);
    SavePlain(log, "tavinTitleLogo", canvas);
}

// ---- the prompt under the waiting name ----------------------------------------------

constexpr int kPromptW = 400, kPromptH = 104;

void MakePrompt(PictureLog& log) {
    Canvas canvas = MakeCanvas(kPromptW, kPromptH);
    cairo_t* cr = canvas.cr;
    // The pill is inset 14 px at the sides, 10 px at the top and 14 px at the bottom. A radius of
    // h / 2 = 40 makes its ends full half circles.
    const double x = 14, y = 10, w = kPromptW - 28, h = kPromptH - 24;
    PathFn pill = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, h / 2); };
    DropShadow(cr, pill, 0, 5, 4, WithAlpha(palette::outline, 0.3));
    Panel(cr, x, y, w, h, h / 2, tones::paper, 3);
    MouseIcon(cr, x + 46, y + h / 2, 48, 1);
    LetterStyle call;
    call.size = 34;
    call.fill = tones::tomato;
    call.outline = 3;
    call.shadow = 2;
    call.maxWidth = w - 110;
    // The text column starts 84 px into the pill, right of the mouse icon, and is w - 110 = 262
    // wide. Its centre is at 14 + 84 + 131 = 229.
    const double textX = x + 84 + (w - 110) / 2;
    Lettering(cr, "Click to start", textX, y + 29, call);
    // "or press [Enter] or [Space]", centred under the call.
    LetterStyle words;
    words.font = FontKind::UiBold;
    words.size = 15;
    words.fill = {palette::outlineSoft, palette::outlineSoft, palette::outlineSoft};
    words.outline = 0;
    words.rim = 0;
    const double enterW = 52, spaceW = 58, keyH = 24, gap = 7;
    // Both word widths are measured, so the whole "or press / key / or / key" line can be centred
    // on textX.
    const double orPressW = LetteringWidth(cr, "or press", words), orW = LetteringWidth(cr, "or", words);
    const double lineW = orPressW + gap + enterW + gap + orW + gap + spaceW;
    // The line starts half its total width left of textX. Each piece then moves left along by its
    // own width plus the 7 px gap.
    double left = textX - lineW / 2;
    const double lineY = y + 60;
    Lettering(cr, "or press", left, lineY, words, Anchor::Left);
    left += orPressW + gap;
    // The key's top is half its height above lineY, so its middle sits on lineY.
    KeyCap(cr, "Enter", left, lineY - keyH / 2, enterW, keyH);
    left += enterW + gap;
    Lettering(cr, "or", left, lineY, words, Anchor::Left);
    left += orW + gap;
    KeyCap(cr, "Space", left, lineY - keyH / 2, spaceW, keyH);
    SavePlain(log, "titleMenu_prompt", canvas);
}

void MakeCopyright(PictureLog& log) {
    Canvas canvas = MakeCanvas(300, 22);
    cairo_t* cr = canvas.cr;
    cairo_new_path(cr);
    // A pill 1 px inside the 300 by 22 canvas, with a radius of 10 for round ends.
    RoundedRectPath(cr, 1, 1, 298, 20, 10);
    SetColour(cr, WithAlpha(palette::outline, 0.55));
    cairo_fill(cr);
    SelectFont(cr, FontKind::Ui, 12);
    const char* text = "\xC2\xA9 2025 the Quorvane kitchen crew \xC2\xB7 ver 1.0";
    InkBox ink = TextInk(cr, text);
    // ink.x is where the ink starts relative to the drawing point. Drawing at 150 - (ink.x + ink.w
    // / 2) therefore puts the middle of the visible text at x 150.
    DrawText(cr, text, 150 - (ink.x + ink.w / 2), 15.5, palette::creamLight);
    SavePlain(log, "copyrightLogo", canvas);
}

}  // namespace

void MakeTitlePictures(PictureLog& log) {
    MakeBackground(log);
    MakeLogo(log);
    MakePrompt(log);
    MakeCopyright(log);
}
