// The shots of play, one small looping animation each, drawn flying along +x: the game turns
// them along their flight. The heroes' shots are cool (herb, sky, white) with a soft glow and a
// thin darker cool rim, drawn whole because play lays them on half see-through; the critters'
// shots are warm (tomato, butter, berry) with a bright core and the dark warm rim, and play puts
// a warm halo under each ("bl_dangerHalo") so danger reads whatever the shot's colour. Every
// shot carries an outline or a glow, so it shows on the grass, the cream path, the hedges and
// the dark pantry floor alike.
//
// Sizes are in pixels, around the middle of the cell.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "pictures.h"
#include "tones.h"
#include "world/world.h"

namespace {

using DrawBulletFn = void (*)(cairo_t*, double phase);

struct BulletArt {
    const char* name;
    int size;  // the cell, square
    int frames;
    int hold;
    DrawBulletFn draw;
    ShotSide side = ShotSide::Heroes;
    double smallest = 1, largest = 1;  // the scales play draws it at
};

const Tones kSoup{palette::white, palette::skyLight, palette::sky};
const Tones kSwirl{palette::white, palette::skyLight, palette::sky};
const Tones kHardCrumb{palette::butterLight, palette::butter, Mix(palette::tomatoShade, palette::wood, 0.5)};
const Tones kShard{palette::tomatoLight, Mix(palette::tomato, palette::berry, 0.45), palette::berryShade};
// The cool rim is night blue: play lays the heroes' shots on at two thirds strength, and a paler
// rim melts into the grass.
const Colour kCoolRim = palette::night;
const Tones kPepper{palette::white, palette::creamLight, Mix(palette::skyLight, palette::creamLight, 0.4)};
const Tones kSteamBall{palette::white, Mix(palette::white, palette::skyLight, 0.35), palette::skyLight};

struct Point {
    double x = 0, y = 0;
};

void Dot(cairo_t* cr, double x, double y, double r, Colour colour) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, colour);
    cairo_fill(cr);
}

double Wave(double phase, double offset = 0) {
    return std::sin(2 * kPi * (phase + offset));
}

// A world drawing flying right, whole, in a square `size` pixels across.
void World(cairo_t* cr, world::Thing thing, double size, double phase, std::optional<Tones> tint = {}) {
    world::Pose pose;
    pose.facing = 0;
    pose.phase = phase;
    pose.shadow = false;
    pose.seeThrough = false;
    pose.tint = tint;
    world::DrawAt(cr, thing, 0, 0, size, pose);
}

// A cool shot's body: shaded, over a thin rim of a darker cool colour.
void CoolBody(cairo_t* cr, const PathFn& path, const Tones& tones, double rim = 1.0) {
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, kCoolRim);
    cairo_set_line_width(cr, rim * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, tones, kPi * 0.6);
    cairo_new_path(cr);
}

// A streak of cool light trailing behind a shot, from `from` (faint) to `to` (bright).
void Streak(cairo_t* cr, double from, double to, double half, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(from, 0, to, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, palette::skyLight.r, palette::skyLight.g, palette::skyLight.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, palette::skyLight.r, palette::skyLight.g, palette::skyLight.b,
                                      alpha);
    cairo_new_path(cr);
    cairo_move_to(cr, from, 0);
    cairo_line_to(cr, to, -half);
    cairo_line_to(cr, to, half);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// ---- the heroes' shots ----------------------------------------------------------------------

void SoupDrop(cairo_t* cr, double phase) {
    World(cr, world::Thing::SoupDrop, 22, phase);
}

// A droplet thrown off when the ladle's broth splashes: round, with a stub of a tail.
void SoupSplash(cairo_t* cr, double phase) {
    const double wob = Wave(phase, 0.25);
    Glow(cr, 0, 0, 7, palette::skyLight, 0.55);
    CoolBody(
        cr,
        [=](cairo_t* c) {
            cairo_save(c);
            cairo_scale(c, 1 + 0.12 * wob, 1 - 0.12 * wob);
            cairo_new_sub_path(c);
            cairo_move_to(c, -4.2, 0);
            cairo_curve_to(c, -2.6, -1.6, -1.2, -3, 0.8, -3);
            cairo_arc(c, 0.8, 0, 3, -kPi / 2, kPi / 2);
            cairo_curve_to(c, -1.2, 3, -2.6, 1.6, -4.2, 0);
            cairo_close_path(c);
            cairo_restore(c);
        },
        kSoup, 0.8);
    Dot(cr, 1.6 + 0.4 * wob, -1.1, 0.9, palette::white);
}

// Lumps merged into one cloud over the cool rim.
struct Lump {
    double x, y, r;
};

PathFn LumpsPath(std::vector<Lump> lumps) {
    return [lumps = std::move(lumps)](cairo_t* c) {
        for (const Lump& l : lumps) {
            cairo_new_sub_path(c);
            cairo_arc(c, l.x, l.y, l.r, 0, 2 * kPi);
        }
    };
}

// A pale puff of pepper: a cream cloud breathing as it goes, dark grains tumbling in it.
void PepperPuff(cairo_t* cr, double phase) {
    Glow(cr, 0, 0, 8, palette::skyLight, 0.45);
    std::vector<Lump> lumps = {{1.5, 0, 3.6}, {-1.6, -1.8, 2.8}, {-1.6, 1.9, 2.8}, {-4.6, 0.3, 2}};
    for (std::size_t i = 0; i < lumps.size(); ++i) lumps[i].r *= 1 + 0.1 * Wave(phase, i / 4.0);
    CoolBody(cr, LumpsPath(lumps), kPepper, 0.7);
    for (int k = 0; k < 4; ++k) {
        const double a = 2 * kPi * phase + k * kPi / 2 + 0.3;
        const double d = 1.2 + 0.8 * (k % 2);
        Dot(cr, std::cos(a) * d, std::sin(a) * d, 0.6, palette::outline);
    }
}

// A small silver fork flying tines first, rolling about its length, a glint running along it.
void ForkShot(cairo_t* cr, double phase) {
    const double w = 0.72 + 0.28 * std::fabs(std::cos(kPi * phase));
    Streak(cr, -13, 4, 3.5, 0.75);
    Glow(cr, 2, 0, 9, palette::skyLight, 0.35);
    CoolBody(
        cr,
        [w](cairo_t* c) {
            cairo_save(c);
            cairo_scale(c, 1, w);
            RoundedRectPath(c, -10.5, -1.3, 10, 2.6, 1.3);
            cairo_new_sub_path(c);
            cairo_move_to(c, -1.5, -1.3);
            cairo_curve_to(c, 0.5, -1.3, 1, -4, 3, -4);
            cairo_line_to(c, 3, 4);
            cairo_curve_to(c, 1, 4, 0.5, 1.3, -1.5, 1.3);
            cairo_close_path(c);
            for (double y : {-3.25, 0.0, 3.25}) RoundedRectPath(c, 2, y - 0.75, 8.5, 1.5, 0.75);
            cairo_restore(c);
        },
        tones::steel, 0.7);
    const double s = std::sin(kPi * phase);
    Sparkle(cr, -8 + 17 * phase, -0.5, 4 * s * s + 1, palette::white, 0.9);
}

// A ball of steam rolling over itself, two wisps trailing: three lumps a third of a turn apart,
// so a third of a turn is a cycle.
void SteamPuff(cairo_t* cr, double phase) {
    Glow(cr, 0, 0, 11, palette::skyLight, 0.5);
    const double spin = 2 * kPi * phase / 3;
    for (int i = 1; i <= 2; ++i)
        Dot(cr, -5.5 - i * 2.4, Wave(phase, i * 0.3), 2.1 - i * 0.5,
            WithAlpha(palette::white, 0.9 - i * 0.2));
    std::vector<Lump> lumps = {{0, 0, 4.2}};
    for (int i = 0; i < 3; ++i) {
        const double a = spin + i * 2 * kPi / 3;
        lumps.push_back({std::cos(a) * 2.8, std::sin(a) * 2.8, 3.6});
    }
    CoolBody(cr, LumpsPath(lumps), kSteamBall, 0.75);
    // A curl inside the ball turns with it.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 2.4, spin + 0.4, spin + 2.6);
    StrokeOutline(cr, 0.9, palette::sky);
}

// The kettle's shock ring, seen from above and never turned: a crisp white line with a cyan
// glow either side and a thin blue rim outside, wisps of steam running round it. The game grows
// it from about 0.4 to 1.6 times this size, so the line is thick enough to stay whole small and
// the rim sharp enough to stay clean large.
void SteamRing(cairo_t* cr, double phase) {
    const double r = 20;
    auto ring = [&](double radius, double width, Colour colour, bool add) {
        cairo_save(cr);
        if (add) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, radius, 0, 2 * kPi);
        SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    ring(r, 13, WithAlpha(palette::glowMint, 0.16), true);
    ring(r, 9, WithAlpha(palette::skyLight, 0.3), true);
    ring(r, 6.6, WithAlpha(kCoolRim, 0.85), false);
    ring(r, 5, palette::sky, false);
    ring(r, 3.4, palette::skyLight, false);
    ring(r, 1.8, palette::white, false);
    // Three wisps a third of a turn apart: the cycle turns them a third of a turn.
    for (int k = 0; k < 3; ++k) {
        const double a = 2 * kPi * (phase + k) / 3;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r, a, a + 0.75);
        SetColour(cr, palette::white);
        cairo_set_line_width(cr, 3.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        const double b = a + 0.95;
        Sparkle(cr, std::cos(b) * r, std::sin(b) * r, 3.5, palette::white, 0.8);
    }
}

// A rolling pin thrown end over end along the ground: it lies across its flight and rolls,
// its grain turning over the top.
void RollingPinShot(cairo_t* cr, double phase) {
    Streak(cr, -14, 0, 9, 0.55);
    Glow(cr, 0, 0, 14, palette::skyLight, 0.35);
    const double half = 6.5, thick = 4;
    PathFn handles = [=](cairo_t* c) {
        for (int s = -1; s <= 1; s += 2) {
            RoundedRectPath(c, -1.5, s > 0 ? half - 0.5 : -half - 3.8, 3, 4.3, 1.5);
            cairo_new_sub_path(c);
            cairo_arc(c, 0, s * (half + 3.8), 1.9, 0, 2 * kPi);
        }
    };
    // One handle painted tomato red, the other bare wood, as the heroes carry it.
    CoolBody(cr, handles, tones::wood, 0.8);
    cairo_save(cr);
    cairo_rectangle(cr, -4, half - 0.5, 8, 8);
    cairo_clip(cr);
    CoolBody(cr, handles, tones::tomato, 0.8);
    cairo_restore(cr);
    PathFn body = [=](cairo_t* c) { RoundedRectPath(c, -thick, -half, 2 * thick, 2 * half, 2.6); };
    CoolBody(cr, body, tones::wood, 0.9);
    // Three grain lines a third of a turn apart, so a third of a turn is a whole cycle.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (int k = 0; k < 3; ++k) {
        const double a = 2 * kPi * (phase + k) / 3;
        if (std::cos(a) < 0.1) continue;
        const double x = -std::sin(a) * thick * 0.9;
        cairo_new_path(cr);
        cairo_move_to(cr, x, -half + 1.4);
        cairo_line_to(cr, x, half - 1.4);
        StrokeOutline(cr, 0.9, WithAlpha(palette::woodShade, 0.9));
    }
    cairo_restore(cr);
    Gloss(cr, body, -1.5, -half * 0.4, 1.6, half * 0.45, 0.6);
}

// The whisk's whirl: three tapering arms spinning round a white eye.
void WhiskSwirl(cairo_t* cr, double phase) {
    Streak(cr, -10, 0, 4, 0.45);
    Glow(cr, 0, 0, 10, palette::skyLight, 0.55);
    const double turn = -2 * kPi * phase / 3;
    PathFn arms = [=](cairo_t* c) {
        for (int k = 0; k < 3; ++k) {
            const int steps = 10;
            std::vector<Point> outer, inner;
            for (int i = 0; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                const double a = turn + k * 2 * kPi / 3 + 2.3 * t, r = 1.6 + 6 * t;
                const double w = 1.5 * (1 - t) + 0.25;
                outer.push_back({std::cos(a) * (r + w), std::sin(a) * (r + w)});
                inner.push_back({std::cos(a) * (r - w), std::sin(a) * (r - w)});
            }
            cairo_new_sub_path(c);
            cairo_move_to(c, outer[0].x, outer[0].y);
            for (const Point& p : outer) cairo_line_to(c, p.x, p.y);
            for (auto it = inner.rbegin(); it != inner.rend(); ++it) cairo_line_to(c, it->x, it->y);
            cairo_close_path(c);
        }
    };
    CoolBody(cr, arms, kSwirl, 0.8);
    Dot(cr, 0, 0, 2.4, kCoolRim);
    Dot(cr, 0, 0, 1.7, palette::white);
}

// ---- the critters' shots --------------------------------------------------------------------

// A warm shot's body: shaded, over the dark warm rim.
void WarmBody(cairo_t* cr, const PathFn& path, const Tones& tones, double rim = 0.9) {
    OutlinedShape(cr, path, tones, rim, kPi * 0.6);
}

// A hard crumb, tumbling: a butter heart baked brown-red at its edges.
void HardCrumb(cairo_t* cr, double phase) {
    Glow(cr, 0, 0, 7, palette::butter, 0.4);
    const double turn = 2 * kPi * phase;
    const double lumps[][2] = {{0.0, 4.5}, {1.0, 3.5}, {1.9, 4.3}, {2.9, 3.6},
                               {3.9, 4.5}, {4.9, 3.5}, {5.6, 4.2}};
    PathFn crumb = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        for (const auto& l : lumps) {
            const double a = l[0] + turn;
            cairo_line_to(c, std::cos(a) * l[1], std::sin(a) * l[1]);
        }
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    crumb(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.6, -0.6, 0, 0, 0, 4.6);
    const Colour stops[] = {palette::white, kHardCrumb.light, kHardCrumb.base, kHardCrumb.shade};
    const double at[] = {0, 0.25, 0.55, 0.95};
    for (int i = 0; i < 4; ++i)
        cairo_pattern_add_color_stop_rgb(g, at[i], stops[i].r, stops[i].g, stops[i].b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The bee's stinger: a slim tomato dart with a butter core, spinning as it flies.
void StingerShot(cairo_t* cr, double phase) {
    const double w = 0.72 + 0.28 * std::fabs(std::cos(kPi * phase));
    Glow(cr, 1, 0, 10, palette::butter, 0.45);
    PathFn dart = [w](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, 1, w);
        cairo_new_sub_path(c);
        cairo_move_to(c, 8.5, 0);
        cairo_curve_to(c, 4, -1.4, 0, -3.2, -4.5, -2.8);
        cairo_curve_to(c, -7, -2.5, -8, -1.2, -8, 0);
        cairo_curve_to(c, -8, 1.2, -7, 2.5, -4.5, 2.8);
        cairo_curve_to(c, 0, 3.2, 4, 1.4, 8.5, 0);
        cairo_close_path(c);
        cairo_restore(c);
    };
    WarmBody(cr, dart, tones::tomato);
    // Dark bands turn with the spin; the core glows through them.
    cairo_save(cr);
    cairo_new_path(cr);
    dart(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        const double x = -6.5 + i * 2.6 + 2.6 * phase;
        cairo_move_to(cr, x - 0.5, -4);
        cairo_line_to(cr, x + 0.5, 4);
    }
    StrokeOutline(cr, 1.1, WithAlpha(palette::tomatoShade, 0.95));
    cairo_restore(cr);
    cairo_new_path(cr);
    EllipsePath(cr, 0.5, 0, 4.5, 1.1 * w);
    SetColour(cr, palette::butterLight);
    cairo_fill(cr);
    Dot(cr, 2, 0, 0.9, palette::white);
}

// The beetle's seed pod: a berry-purple pod whose heart glows and swells, a glint going round
// it.
void SeedPod(cairo_t* cr, double phase) {
    const double pulse = Wave(phase, 0.25);
    Glow(cr, 0, 0, 11, palette::glowPink, 0.35 + 0.12 * pulse);
    const double s = 1 + 0.06 * pulse;
    PathFn pod = [s](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, s, s);
        cairo_new_sub_path(c);
        cairo_move_to(c, 8, 0);
        cairo_curve_to(c, 5, -5.4, -3, -5.8, -6.4, -3);
        cairo_curve_to(c, -8.4, -1.2, -8.4, 1.2, -6.4, 3);
        cairo_curve_to(c, -3, 5.8, 5, 5.4, 8, 0);
        cairo_close_path(c);
        cairo_restore(c);
    };
    WarmBody(cr, pod, tones::berry, 1.0);
    // Its seam, and the seed glowing inside.
    cairo_new_path(cr);
    cairo_move_to(cr, -6 * s, -1.6 * s);
    cairo_curve_to(cr, -2 * s, -3 * s, 3 * s, -2.6 * s, 6.5 * s, -0.6 * s);
    StrokeOutline(cr, 0.8, WithAlpha(palette::berryLight, 0.9));
    const double core = 2.6 + 0.5 * pulse;
    Glow(cr, 0.5, 0.4, core * 2.2, palette::butter, 0.55 + 0.2 * pulse);
    Dot(cr, 0.5, 0.4, core, palette::butterLight);
    Dot(cr, 0.2, 0.1, core * 0.5, palette::white);
    const double a = 2 * kPi * phase;
    Dot(cr, 0.5 + std::cos(a) * core * 0.6, 0.4 + std::sin(a) * core * 0.6, 0.7, palette::white);
}

// A shard of a burst pod, flipping as it flies.
void SeedShard(cairo_t* cr, double phase) {
    const double w = 0.62 + 0.38 * std::fabs(std::cos(kPi * phase));
    Glow(cr, 0, 0, 7, palette::tomatoLight, 0.4);
    PathFn shard = [w](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, 1, w);
        cairo_new_sub_path(c);
        cairo_move_to(c, 5.2, 0);
        cairo_line_to(c, -2, -3.2);
        cairo_curve_to(c, -4.4, -2, -4.4, 2, -2, 3.2);
        cairo_close_path(c);
        cairo_restore(c);
    };
    WarmBody(cr, shard, kShard, 0.9);
    Dot(cr, -0.6, 1.1 * Wave(phase) * w, 1.2, palette::butterLight);
}

// The carnival's paper lantern, drawn upright (round, never turned), lit from inside. A candle
// gutters rather than pulses, so the light steps unevenly through the loop.
const double kLanternFlicker[] = {1.0, 0.72, 0.9, 0.64};
const double kLanternRx = 8.6, kLanternRy = 7.8;

PathFn LanternPaper() {
    return [](cairo_t* c) { EllipsePath(c, 0, 0, kLanternRx, kLanternRy); };
}

// Paper lit from behind: brightest where the flame is, the light sinking to tomato at the
// curve; a flat two-tone fill would read as a painted ball, not a lamp.
void LanternLight(cairo_t* cr, double flicker) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 1, 0, 0, 0.5, kLanternRx + 0.5);
    const Colour stops[] = {Mix(palette::butterLight, palette::white, 0.5 * flicker), palette::butter,
                            Mix(palette::butterShade, palette::tomato, 0.4), palette::tomato};
    const double at[] = {0, 0.28 + 0.12 * flicker, 0.7, 1};
    for (int i = 0; i < 4; ++i)
        cairo_pattern_add_color_stop_rgb(g, at[i], stops[i].r, stops[i].g, stops[i].b);
    cairo_new_path(cr);
    LanternPaper()(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The bamboo ribs, seen as curves bowing round the ball; they stay darker than the paper so the
// lantern keeps its roundness even when the glow washes it out.
void LanternRibs(cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    LanternPaper()(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double k : {0.38, 0.78}) {
        cairo_new_sub_path(cr);
        EllipsePath(cr, 0, 0, kLanternRx * k, kLanternRy);
    }
    cairo_move_to(cr, 0, -kLanternRy);
    cairo_line_to(cr, 0, kLanternRy);
    StrokeOutline(cr, 0.8, WithAlpha(palette::tomatoShade, 0.75));
    cairo_restore(cr);
}

// The dark lacquered caps the paper is gathered into, and the loop it hangs from.
void LanternCaps(cairo_t* cr) {
    PathFn caps = [](cairo_t* c) {
        RoundedRectPath(c, -3.2, -kLanternRy - 1.6, 6.4, 2.6, 1);
        RoundedRectPath(c, -3.2, kLanternRy - 1, 6.4, 2.6, 1);
    };
    OutlinedShape(cr, caps, Tones{palette::woodShade, palette::outlineSoft, palette::outline}, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -kLanternRy - 2.6, 1.3, kPi, 2 * kPi);
    StrokeOutline(cr, 0.9);
}

void Lantern(cairo_t* cr, double phase) {
    const double flicker = kLanternFlicker[static_cast<int>(phase * 4 + 0.5) % 4];
    Glow(cr, 0, 0.5, 13, palette::butter, 0.3 + 0.25 * flicker);
    cairo_new_path(cr);
    LanternPaper()(cr);
    StrokeOutline(cr, 2.2);
    LanternLight(cr, flicker);
    LanternRibs(cr);
    Gloss(cr, LanternPaper(), -3.4, -3.6, 2.6, 1.8, 0.45);
    LanternCaps(cr);
    Glow(cr, 0, 1, 3.5 + 1.5 * flicker, palette::glowWarm, 0.5 * flicker);
}

// A flake of carnival confetti tumbling end over end: it narrows as it turns edge-on and shows
// a new colour each time it comes round, so a fan of them flickers like a thrown handful. The
// faces stay warm-rimmed like every critter shot, so even the herb one reads as danger on grass.
// The herb face is the pale end of the green, or it would sink into the grass it flies over.
const Tones kConfettiFaces[] = {tones::butter, tones::slime, tones::berry, tones::tomato};

void Confetti(cairo_t* cr, double phase) {
    const int face = static_cast<int>(phase * 4 + 0.5) % 4;
    const double width = 0.45 + 0.55 * std::fabs(std::cos(2 * kPi * phase));
    Glow(cr, 0, 0, 6.5, palette::butter, 0.45);
    PathFn flake = [=](cairo_t* c) {
        cairo_save(c);
        cairo_rotate(c, 0.5 + kPi * phase);
        cairo_scale(c, width, 1);
        RoundedRectPath(c, -4, -2.4, 8, 4.8, 0.8);
        cairo_restore(c);
    };
    WarmBody(cr, flake, kConfettiFaces[face], 0.8);
    Gloss(cr, flake, -1, -1, 2, 1.2, 0.5 * width);
}

void JamBlob(cairo_t* cr, double phase) {
    World(cr, world::Thing::JamBlob, 30, phase);
}

// Queen Jam's smaller shots: a drop of berry jam, flung in ribbons and spattered from her globs.
void JamDrop(cairo_t* cr, double phase) {
    World(cr, world::Thing::JamBlob, 20, phase, tones::berry);
}

// The Kettle Tyrant's sparks: embers from under it, and scalding drops from its spout, hotter
// and smaller, tomato red.
void Ember(cairo_t* cr, double phase) {
    World(cr, world::Thing::Ember, 24, phase);
}

void ScaldDrop(cairo_t* cr, double phase) {
    World(cr, world::Thing::Ember, 19, phase,
          Tones{palette::butterLight, palette::tomatoLight, palette::tomato});
}

// Laid additively under every critter shot: a soft tomato-orange disc brightest in a ring, so a
// shot of any colour reads as danger at a glance.
void DangerHalo(cairo_t* cr, double) {
    const Colour warm = Mix(palette::tomato, palette::butter, 0.3);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 15.5);
    const double at[] = {0, 0.45, 0.62, 0.82, 1};
    const double alpha[] = {0.32, 0.5, 0.5, 0.2, 0};
    for (int i = 0; i < 5; ++i) cairo_pattern_add_color_stop_rgba(g, at[i], warm.r, warm.g, warm.b, alpha[i]);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 15.5, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

constexpr ShotSide kHeroes = ShotSide::Heroes, kCritters = ShotSide::Critters;

const BulletArt kBullets[] = {
    {"bl_soupDrop", 24, 4, 3, SoupDrop, kHeroes},
    {"bl_soupSplash", 14, 2, 4, SoupSplash, kHeroes},
    {"bl_pepperPuff", 18, 4, 3, PepperPuff, kHeroes},
    {"bl_forkTine", 28, 4, 2, ForkShot, kHeroes},
    {"bl_steamPuff", 26, 4, 3, SteamPuff, kHeroes},
    {"bl_steamRing", 56, 4, 3, SteamRing, kHeroes, 0.4, 1.6},
    {"bl_rollingPin", 32, 4, 2, RollingPinShot, kHeroes},
    {"bl_whiskSwirl", 22, 4, 2, WhiskSwirl, kHeroes},
    {"bl_crumb", 14, 4, 3, HardCrumb, kCritters},
    {"bl_stinger", 22, 4, 2, StingerShot, kCritters},
    {"bl_seedPod", 22, 4, 3, SeedPod, kCritters},
    {"bl_seedShard", 14, 4, 2, SeedShard, kCritters},
    {"bl_jamBlob", 30, 4, 3, JamBlob, kCritters},
    {"bl_jamDrop", 20, 4, 3, JamDrop, kCritters},
    {"bl_ember", 24, 4, 2, Ember, kCritters},
    {"bl_scaldDrop", 20, 4, 2, ScaldDrop, kCritters},
    {"bl_lantern", 28, 4, 4, Lantern, kCritters},
    {"bl_confetti", 14, 4, 2, Confetti, kCritters},
    {"bl_dangerHalo", 32, 1, 1, DangerHalo, ShotSide::Halo},
};

}  // namespace

void MakeBulletPictures(PictureLog& log) {
    for (const BulletArt& art : kBullets)
        SaveCentredAnimation(log, art.name, art.frames, art.size, AnimationTiming{art.hold, kEndLoop},
                             [&](cairo_t* cr, int i) { art.draw(cr, static_cast<double>(i) / art.frames); });
}

std::vector<CombatShot> CombatShots() {
    std::vector<CombatShot> shots;
    for (const BulletArt& art : kBullets) shots.push_back({art.name, art.side, art.smallest, art.largest});
    for (const CombatShot& shot : PantryShots()) shots.push_back(shot);
    return shots;
}
