// The graphic effects of play: hits, muzzle flashes, appearances, deaths, pick-ups, level-ups,
// the heroes' auras and trails, and the light a hero carries on a dark stage.
//
// An effect is drawn centred on its place and turned by its heading, so anything that must stay
// upright (hearts, lettering) belongs to an effect whose file fixes the angle, and pieces that
// fly apart point along +x, the way they travel. Effects are alpha-blended over the field: the
// glows are painted additively into the picture so that they read as light on the grass, with a
// white core and a warm or cool rim that the green never matches.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters.h"
#include "light_art.h"
#include "menu_art.h"
#include "pictures.h"

namespace {

// One frame of an effect: its place in the play and the cell's size.
struct Frame {
    int index = 0;
    int count = 1;
    double t = 0;     // 0 on the first frame, 1 on the last
    double size = 0;  // the cell's width and height
};

using DrawEffectFn = void (*)(cairo_t*, const Frame&);

struct EffectArt {
    const char* name;
    int size;
    int frames;
    int hold;
    int endMode;
    DrawEffectFn draw;
};

double EaseOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

double Clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

// 0 → 1 over [from, to].
double Span(double t, double from, double to) {
    return Clamp01((t - from) / (to - from));
}

// Grows quickly past full size and settles back: the pop of something appearing.
double Pop(double t) {
    double a = Span(t, 0, 0.35);
    return a < 1 ? 0.5 + 0.7 * EaseOut(a) : 1.2 - 0.2 * Span(t, 0.35, 0.6);
}

void Dot(cairo_t* cr, double x, double y, double r, Colour c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Light here: a ring is a wide faint band under a thin line, a flash's glow reaches far.
constexpr RingLook kRing{0.35, 2.2, 0.6, 0.7};
constexpr FlashLook kFlash{1.6, 0.38, 0.9};

// Tapered rays from r0 to r1, additive.
void Rays(cairo_t* cr, int count, double r0, double r1, double width, Colour colour, double strength,
          double turn) {
    if (strength <= 0 || r1 <= r0) return;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < count; ++i) {
        double a = turn + i * 2 * kPi / count;
        double c = std::cos(a), s = std::sin(a);
        double w = width * ((i % 2) ? 0.6 : 1.0);
        double reach = (i % 2) ? r0 + (r1 - r0) * 0.7 : r1;
        cairo_new_path(cr);
        cairo_move_to(cr, c * r0 - s * w, s * r0 + c * w);
        cairo_line_to(cr, c * reach, s * reach);
        cairo_line_to(cr, c * r0 + s * w, s * r0 - c * w);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(c * r0, s * r0, c * reach, s * reach);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
        cairo_pattern_add_color_stop_rgba(g, 0.4, colour.r, colour.g, colour.b, strength * 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

// A cloud: lumps merged into one shape with a soft dark rim, so pale dust shows on the cream path
// too. The rim is stroked under the fill, so only the cloud's outer edge shows.
struct Lump {
    double x, y, r;
};

void Cloud(cairo_t* cr, const std::vector<Lump>& lumps, const Tones& tones, double alpha) {
    if (alpha <= 0 || lumps.empty()) return;
    double biggest = 0;
    for (const Lump& l : lumps) biggest = std::max(biggest, l.r);
    if (biggest <= 0.5) return;
    auto path = [&] {
        cairo_new_path(cr);
        for (const Lump& l : lumps) {
            if (l.r <= 0) continue;
            cairo_new_sub_path(cr);
            cairo_arc(cr, l.x, l.y, l.r, 0, 2 * kPi);
        }
    };
    cairo_push_group(cr);
    path();
    StrokeOutline(cr, std::clamp(biggest * 0.2, 1.6, 3.0), WithAlpha(palette::outlineSoft, 0.75));
    path();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillTwoTone(cr, tones, kPi * 0.6, 0.3);
    cairo_new_path(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Three lumps of a puff around (x, y), turned by `turn`.
void AddPuff(std::vector<Lump>& lumps, double x, double y, double r, double turn) {
    for (int i = 0; i < 3; ++i) {
        double a = turn + i * 2 * kPi / 3;
        lumps.push_back({x + std::cos(a) * r * 0.42, y + std::sin(a) * r * 0.42, r * 0.68});
    }
}

void Puff(cairo_t* cr, double x, double y, double r, const Tones& tones, double alpha, double turn) {
    std::vector<Lump> lumps;
    AddPuff(lumps, x, y, r, turn);
    Cloud(cr, lumps, tones, alpha);
}

const Tones kDust{palette::white, palette::creamLight, palette::creamShade};
const Tones kSteam{palette::white, palette::creamLight, Mix(palette::skyLight, palette::creamLight, 0.4)};
const Tones kHeart{palette::glowPink, palette::tomatoLight, palette::tomato};
const Tones kGold{palette::butterLight, palette::butter, palette::butterShade};
const Tones kEarth{palette::woodLight, palette::wood, palette::woodShade};
const Tones kLeaf{palette::herbLight, palette::herb, palette::herbShade};
const Tones kApricot{Hex(0xffd9a0), Hex(0xffa94d), Hex(0xd9702a)};
const Tones kGrape{palette::berryLight, palette::berry, palette::berryShade};
const Tones kRedShell{palette::tomatoLight, palette::tomato, palette::tomatoShade};
const Tones kArmour{palette::berryLight, Mix(palette::berry, palette::night, 0.3), palette::berryShade};
const Tones kWicker{palette::butterLight, palette::woodLight, palette::wood};

// ---- the heroes' love, charge, trail and big moments ----------------------------------

// A heart floating up and away from a hero. `level` 0..2 grows its size, glow and sparkle.
void LoveHeart(cairo_t* cr, const Frame& f, int level) {
    double rise = EaseOut(f.t) * (10 + 4 * level);
    double size = (12 + 5 * level) * Pop(f.t);
    double y = 4 - rise;
    Glow(cr, 0, y, size * 1.3, palette::glowPink, 0.45 + 0.15 * level);
    if (level == 2) LightRing(cr, 6 + 22 * EaseOut(f.t), 3, palette::glowPink, 1 - f.t, kRing);
    double sway = std::sin(f.t * 2 * kPi) * 2;
    DrawHeart(cr, sway, y, size, kHeart);
    for (int i = 0; i < level; ++i) {
        double a = -kPi / 2 + (i ? 1 : -1) * (0.9 + 0.3 * level);
        double d = size * (0.75 + 0.5 * f.t);
        double twinkle = std::fabs(std::sin((f.t * 2 + i * 0.5) * kPi));
        Sparkle(cr, sway + std::cos(a) * d, y + std::sin(a) * d, 4 + 2 * level * twinkle, palette::glowWarm,
                0.9);
    }
}

void DrawLoveAura0(cairo_t* cr, const Frame& f) {
    LoveHeart(cr, f, 0);
}
void DrawLoveAura1(cairo_t* cr, const Frame& f) {
    LoveHeart(cr, f, 1);
}
void DrawLoveAura2(cairo_t* cr, const Frame& f) {
    LoveHeart(cr, f, 2);
}

// Charge flowing into a weapon: a golden twinkle that shrinks to a point as it is drawn in.
void DrawWeaponExpCharge(cairo_t* cr, const Frame& f) {
    double size = 11 * (1 - 0.7 * f.t);
    LightRing(cr, 12 * (1 - f.t), 1.6, palette::butter, 0.8 * (1 - f.t), kRing);
    Sparkle(cr, 0, 0, size, palette::butter, 1);
    Sparkle(cr, 0, 0, size * 0.6, palette::glowWarm, 0.8);
}

// A puff of steam left behind by viruz; it swells and thins out.
void DrawViruzFlyingTail(cairo_t* cr, const Frame& f) {
    double r = 5 + 6 * EaseOut(f.t);
    Glow(cr, 0, 0, r * 1.5, palette::glowMint, 0.35 * (1 - f.t));
    Puff(cr, 0, 0, r, kSteam, 0.9 - 0.45 * f.t, f.t * 1.2);
}

LetterStyle BigNews(double size, const Tones& fill, Colour glow) {
    LetterStyle style;
    style.size = size;
    style.fill = fill;
    style.outline = size * 0.12;
    style.glow = size * 0.35;
    style.glowColour = glow;
    style.sticker = size * 0.05;
    return style;
}

// A burst of golden light and "LEVEL UP!" rising over the hero.
void DrawPlayerLevelUp(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(Span(f.t, 0, 0.7));
    double fade = 1 - Span(f.t, 0.6, 1);
    Glow(cr, 0, 6, 60 * (0.5 + burst * 0.5), palette::glowWarm, 0.55 * fade);
    Rays(cr, 12, 14, 30 + 50 * burst, 5, palette::butter, 0.8 * fade, f.t * 0.8);
    LightRing(cr, 14 + 62 * burst, 4, palette::butter, 1 - Span(f.t, 0.2, 0.8), kRing);
    for (int i = 0; i < 10; ++i) {
        double a = Hash(11, i) * 2 * kPi, d = 20 + 55 * burst * (0.6 + 0.4 * Hash(12, i));
        double twinkle = 0.5 + 0.5 * std::sin((f.t * 3 + Hash(13, i)) * 2 * kPi);
        Sparkle(cr, std::cos(a) * d, std::sin(a) * d * 0.8, (5 + 3 * twinkle) * fade, palette::glowWarm,
                0.95);
    }
    double s = Pop(Span(f.t, 0.05, 1));
    cairo_save(cr);
    cairo_translate(cr, 0, -38 - 14 * EaseOut(f.t));
    cairo_scale(cr, s, s);
    cairo_push_group(cr);
    Lettering(cr, "LEVEL UP!", 0, 0, BigNews(25, kGold, palette::glowWarm));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - Span(f.t, 0.85, 1));
    cairo_restore(cr);
}

// A weapon grew stronger: a cool starburst and "POWER UP!".
void DrawWeaponLevelUp(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(Span(f.t, 0, 0.7));
    double fade = 1 - Span(f.t, 0.6, 1);
    Flash(cr, 16 * (1 - 0.6 * f.t), palette::sky, fade, 4, f.t, kFlash);
    Rays(cr, 8, 10, 20 + 30 * burst, 4, palette::skyLight, 0.9 * fade, kPi / 8);
    LightRing(cr, 10 + 38 * burst, 3, palette::skyLight, 1 - Span(f.t, 0.3, 0.9), kRing);
    const Tones cool{palette::white, palette::skyLight, palette::sky};
    double s = Pop(f.t);
    cairo_save(cr);
    cairo_translate(cr, 0, -30 - 10 * EaseOut(f.t));
    cairo_scale(cr, s, s);
    cairo_push_group(cr);
    Lettering(cr, "POWER UP!", 0, 0, BigNews(17, cool, palette::skyLight));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - Span(f.t, 0.85, 1));
    cairo_restore(cr);
}

// viruz runs out of steam: it dims, shuts its eyes and thins into a wisp that drifts up.
void DrawViruzDeath(cairo_t* cr, const Frame& f) {
    double body = 1 - Span(f.t, 0.25, 0.8);
    double rise = EaseOut(f.t) * 16;
    if (body > 0) {
        hero::ViruzPose pose;
        pose.beat = f.t * 1.5;
        pose.blink = 1;
        pose.glow = 0.3 * body;
        pose.trail = 0;
        double d = 26 * (0.55 + 0.45 * body);
        cairo_push_group(cr);
        hero::DrawViruzAt(cr, 0, 8 - rise, d, pose);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, body);
    }
    // The wisp: a curl of steam rising out of it, curling as it goes.
    double wisp = Span(f.t, 0.05, 0.5) * (1 - Span(f.t, 0.75, 1));
    for (int i = 0; i < 6; ++i) {
        double k = i / 5.0;
        double y = 6 - rise - k * 30 * (0.4 + 0.6 * Span(f.t, 0, 0.6));
        double x = std::sin(k * 5 + f.t * 6) * 6 * k;
        Puff(cr, x, y, (7 - 4 * k) * (0.6 + 0.6 * f.t), kSteam, wisp * (0.9 - 0.5 * k), k * 2 + f.t);
    }
    Glow(cr, 0, -rise, 24, palette::glowMint, 0.35 * wisp);
}

// viruz bursts back into the field: a mint flash, a ring and sparks.
void DrawViruzComeBack(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.5, 1);
    Flash(cr, 22 * (1 - 0.5 * f.t), palette::glowMint, fade, 6, 0, kFlash);
    Rays(cr, 10, 12, 22 + 38 * burst, 4, palette::sky, fade, 0.2);
    LightRing(cr, 10 + 44 * burst, 4, palette::sky, 1 - Span(f.t, 0.3, 1), kRing);
    LightRing(cr, 6 + 30 * burst, 2.5, palette::glowMint, 1 - Span(f.t, 0.2, 0.8), kRing);
    for (int i = 0; i < 8; ++i) {
        double a = i * 2 * kPi / 8 + 0.4, d = 18 + 38 * burst;
        Sparkle(cr, std::cos(a) * d, std::sin(a) * d, 6 * fade, palette::white, 0.9);
    }
}

// Food eaten: crumbs pop away, a sparkle, a little heart for the charge it gave.
void DrawEatFood(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.5, 1);
    Sparkle(cr, 0, 0, 13 * (1 - f.t) + 2, palette::glowWarm, 1);
    for (int i = 0; i < 7; ++i) {
        double a = Hash(21, i) * 2 * kPi, d = 5 + 11 * burst * (0.6 + 0.4 * Hash(22, i));
        double x = std::cos(a) * d, y = std::sin(a) * d + 5 * f.t * f.t;
        Dot(cr, x, y, 2.2 * fade + 0.3, WithAlpha(palette::outlineSoft, fade));
        Dot(cr, x, y, 1.5 * fade, WithAlpha(palette::butter, fade));
    }
    double heart = Span(f.t, 0.15, 1);
    if (heart > 0) {
        cairo_push_group(cr);
        DrawHeart(cr, 0, -3 - 9 * EaseOut(heart), 9 * Pop(heart), kHeart);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - Span(f.t, 0.75, 1));
    }
}

// A weapon taken up: a column of cool light rising with a ring and sparkles.
void DrawGetWeaponItem(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.55, 1);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_new_path(cr);
    double w = 12 * (1 - 0.5 * f.t), top = -16 - 26 * burst;
    cairo_move_to(cr, -w, 14);
    cairo_line_to(cr, -w * 0.4, top);
    cairo_line_to(cr, w * 0.4, top);
    cairo_line_to(cr, w, 14);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 14, 0, top);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95 * fade);
    cairo_pattern_add_color_stop_rgba(g, 0.5, palette::sky.r, palette::sky.g, palette::sky.b, 0.8 * fade);
    cairo_pattern_add_color_stop_rgba(g, 1, palette::sky.r, palette::sky.g, palette::sky.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.45);
    LightRing(cr, 8 + 30 * burst, 3.5, palette::sky, 1 - Span(f.t, 0.3, 1), kRing);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
        double x = (Hash(31, i) - 0.5) * 40, y = 10 - (10 + 40 * Hash(32, i)) * burst;
        Sparkle(cr, x, y, (6 + 4 * Hash(33, i)) * fade, palette::sky, 1);
    }
    Flash(cr, 12 * (1 - f.t), palette::sky, fade, 4, kPi / 4, kFlash);
}

// A weapon thrown away: a puff of dust with a whoosh of speed lines.
void DrawDumpWeaponItem(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.4, 1);
    std::vector<Lump> dust;
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * kPi / 5 + 0.3, d = 6 + 16 * burst;
        AddPuff(dust, std::cos(a) * d, std::sin(a) * d * 0.7, (7 + 4 * burst) * (1 - 0.3 * f.t), a);
    }
    Cloud(cr, dust, kDust, 0.85 * fade);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        double y = i * 7.0, x0 = -8 - 16 * burst, x1 = x0 + 14;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    SetColour(cr, WithAlpha(palette::outlineSoft, 0.8 * fade));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// tavin knocked flat: an impact flash, a ring of dust and stars flung out.
void DrawBreakTavin(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.5, 1);
    Flash(cr, 30 * (1 - 0.7 * Span(f.t, 0, 0.4)), palette::butter, 1 - Span(f.t, 0.2, 0.6), 8, 0.2, kFlash);
    // The dust kicked up where tavin lands, spreading along the ground.
    std::vector<Lump> dust;
    for (int i = 0; i < 8; ++i) {
        double a = i * 2 * kPi / 8 + 0.2, d = 16 + 34 * burst;
        AddPuff(dust, std::cos(a) * d, 14 + std::sin(a) * d * 0.4, (8 + 4 * burst) * (1 - 0.4 * f.t), a);
    }
    Cloud(cr, dust, kDust, 0.8 * fade);
    for (int i = 0; i < 5; ++i) {
        double a = -kPi / 2 + (i - 2) * 0.55, d = 12 + 44 * burst;
        double x = std::cos(a) * d, y = std::sin(a) * d + 30 * f.t * f.t;
        cairo_push_group(cr);
        OutlinedShape(
            cr, [&](cairo_t* c) { StarPath(c, x, y, 7, 3.2, 5, f.t * 5 + i); }, kGold, 1.5);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - Span(f.t, 0.7, 1));
    }
}

// One shard of a broken weapon item, spinning as it flies.
void DrawShard(cairo_t* cr, const Frame& f) {
    cairo_rotate(cr, f.t * 2 * kPi);
    double s = 1 - 0.4 * f.t;
    PathFn shard = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -6 * s, -3 * s);
        cairo_line_to(c, 7 * s, -1 * s);
        cairo_line_to(c, -2 * s, 5 * s);
        cairo_close_path(c);
    };
    OutlinedShape(cr, shard, {palette::steelLight, palette::steel, palette::steelShade}, 1.3);
    Sparkle(cr, 2, -1, 5 * (1 - f.t), palette::skyLight, 0.9);
}

// ---- hits and muzzle flashes -----------------------------------------------------------

// A character's shot landing: a white star in a sky-blue ring.
void DrawHitSpark(cairo_t* cr, const Frame& f) {
    double fade = 1 - Span(f.t, 0.3, 1);
    Flash(cr, 14 * (1 - 0.5 * f.t), palette::sky, fade, 4, 0, kFlash);
    LightRing(cr, 5 + 12 * EaseOut(f.t), 2, palette::skyLight, 1 - f.t, kRing);
}

// A critter's shot landing on a hero: a hot butter star with a tomato rim.
void DrawHitStar(cairo_t* cr, const Frame& f) {
    double fade = 1 - Span(f.t, 0.3, 1);
    Flash(cr, 18 * (1 - 0.4 * f.t), palette::tomato, fade, 6, 0.3, kFlash);
    Flash(cr, 10 * (1 - 0.4 * f.t), palette::butter, fade, 6, 0, kFlash);
    LightRing(cr, 6 + 14 * EaseOut(f.t), 2.5, palette::tomatoLight, 1 - f.t, kRing);
}

// A drop of jam flying along its heading, stretched by its speed.
void DrawJamDrop(cairo_t* cr, const Frame& f) {
    double s = 1 - 0.55 * f.t;
    PathFn drop = [=](cairo_t* c) { EllipsePath(c, 0, 0, 6 * s, 3.6 * s); };
    OutlinedShape(cr, drop, tones::jam, 1.2);
    Gloss(cr, drop, -1, -1.2, 2.2 * s, 1 * s, 0.8);
}

// A hard hit on a shell or on metal: a glinting cross and sparks.
void DrawHitClink(cairo_t* cr, const Frame& f) {
    double fade = 1 - Span(f.t, 0.3, 1);
    Sparkle(cr, 0, 0, 15 * (1 - 0.5 * f.t), palette::white, fade);
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * kPi / 5, d = 4 + 12 * EaseOut(f.t);
        Dot(cr, std::cos(a) * d, std::sin(a) * d, 1.8 * fade + 0.2, WithAlpha(palette::butterLight, fade));
    }
}

// A flash at the muzzle, pointing along +x, the way the shot leaves.
void Muzzle(cairo_t* cr, const Frame& f, Colour colour) {
    double fade = 1 - f.t;
    cairo_save(cr);
    cairo_scale(cr, 1.5, 0.8);
    Flash(cr, 8 * (1 - 0.3 * f.t), colour, fade, 4, kPi / 2, kFlash);
    cairo_restore(cr);
    Rays(cr, 3, 2, 14 * (0.6 + 0.4 * EaseOut(f.t)), 2.5, colour, fade, -0.5);
}

void DrawMuzzleWarm(cairo_t* cr, const Frame& f) {
    Muzzle(cr, f, palette::butter);
}
void DrawMuzzleCool(cairo_t* cr, const Frame& f) {
    Muzzle(cr, f, palette::skyLight);
}

// ---- shots bursting ----------------------------------------------------------------------

// A cool drop with a thin blue rim, for broth and steam (the dark warm outline is for the warm
// things).
void CoolDrop(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    if (alpha <= 0 || rx <= 0.2) return;
    cairo_push_group(cr);
    cairo_new_path(cr);
    EllipsePath(cr, x, y, rx, ry);
    SetColour(cr, palette::nightLight);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, {palette::white, palette::skyLight, palette::sky}, kPi * 0.6);
    cairo_new_path(cr);
    Dot(cr, x - rx * 0.3, y - ry * 0.35, std::min(rx, ry) * 0.35, palette::white);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A beetle's seed pod bursts: a hot flash, the husk split in two and seeds flung out.
void DrawBurstSeed(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.5, 1);
    Flash(cr, 14 * (1 - 0.6 * Span(f.t, 0, 0.5)), palette::tomato, 1 - Span(f.t, 0.1, 0.55), 6, 0.3, kFlash);
    Flash(cr, 8 * (1 - 0.6 * Span(f.t, 0, 0.5)), palette::butter, 1 - Span(f.t, 0.05, 0.45), 6, 0, kFlash);
    LightRing(cr, 4 + 16 * burst, 2, palette::tomatoLight, 1 - f.t, kRing);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, -2 * burst, side * (3.5 + 12 * burst));
        cairo_rotate(cr, side * 1.6 * f.t);
        cairo_scale(cr, 1, -side);
        cairo_push_group(cr);
        // Half a husk, its round back away from where the pod was.
        PathFn husk = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, -7, 0);
            cairo_curve_to(c, -5, -5.5, 5, -5.5, 7, 0);
            cairo_curve_to(c, 4, -2, -4, -2, -7, 0);
            cairo_close_path(c);
        };
        OutlinedShape(cr, husk, kGrape, 1.2);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fade);
        cairo_restore(cr);
    }
    // The seeds fly out fore and aft, clear of the husk's halves.
    for (int i = 0; i < 7; ++i) {
        double a = (i % 2 ? 0 : kPi) + (Hash(81, i) - 0.5) * 1.5,
               d = 3 + 17 * burst * (0.55 + 0.45 * Hash(82, i));
        double x = std::cos(a) * d, y = std::sin(a) * d;
        double r = 2.1 * (1 - 0.4 * f.t);
        cairo_push_group(cr);
        OutlinedShape(
            cr, [&](cairo_t* c) { EllipsePath(c, x, y, r * 1.2, r * 0.8); }, kGold, 0.9);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fade);
    }
}

// A kettle's steam puff bursts into its shock ring: a cool flash, a ring of cloud and light
// rushing outward.
void DrawBurstSteam(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.4, 1);
    Flash(cr, 16 * (1 - 0.6 * f.t), palette::skyLight, 1 - Span(f.t, 0.1, 0.6), 4, kPi / 4, kFlash);
    LightRing(cr, 6 + 24 * burst, 3, palette::skyLight, 1 - Span(f.t, 0.2, 1), kRing);
    std::vector<Lump> cloud;
    for (int i = 0; i < 8; ++i) {
        double a = i * 2 * kPi / 8 + 0.2, d = 6 + 20 * burst;
        AddPuff(cloud, std::cos(a) * d, std::sin(a) * d, (5 + 2 * burst) * (1 - 0.35 * f.t), a + f.t);
    }
    Cloud(cr, cloud, kSteam, 0.85 * fade);
}

// The ladle's broth splashes: a flat ring of broth spreading and drops thrown on along the
// way the shot was going.
void DrawSplashSoup(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.5, 1);
    // The splat where it landed, thinning as it spreads.
    cairo_push_group(cr);
    cairo_new_path(cr);
    EllipsePath(cr, -1, 0, 3 + 6 * burst, 3 + 7 * burst);
    SetColour(cr, palette::nightLight);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, {palette::white, palette::skyLight, palette::sky}, kPi * 0.6);
    cairo_new_path(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.75 * (1 - Span(f.t, 0.2, 0.9)));
    Glow(cr, 0, 0, 12 * (1 - 0.5 * f.t), palette::skyLight, 0.6 * (1 - f.t));
    for (int i = 0; i < 8; ++i) {
        double a = (Hash(91, i) - 0.5) * 2.6, d = 3 + 15 * burst * (0.4 + 0.6 * Hash(92, i));
        double x = std::cos(a) * d, y = std::sin(a) * d;
        double r = (1.2 + 1.3 * Hash(93, i)) * (1 - 0.45 * f.t);
        CoolDrop(cr, x, y, r * 1.25, r, fade);
    }
}

// A puff from the kettle's spout as it fires, billowing out along +x.
void DrawMuzzleSteam(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    Flash(cr, 6 * (1 - f.t), palette::skyLight, 1 - Span(f.t, 0, 0.5), 4, kPi / 4, kFlash);
    std::vector<Lump> puff;
    AddPuff(puff, 2 + 7 * burst, 0, 4 + 4 * burst, f.t * 2);
    AddPuff(puff, 4 + 12 * burst, -2 - 3 * burst, 3 + 3 * burst, 1 + f.t);
    AddPuff(puff, 4 + 11 * burst, 2 + 3 * burst, 3 + 3 * burst, 2 - f.t);
    Cloud(cr, puff, kSteam, 0.9 * (1 - Span(f.t, 0.3, 1)));
}

// ---- appearances -----------------------------------------------------------------------

// Ants come up out of the ground: a mound swells, then bursts in clods.
void DrawAppearDirt(cairo_t* cr, const Frame& f) {
    double swell = Span(f.t, 0, 0.35);
    double burst = Span(f.t, 0.3, 1);
    double mound = (1 - burst) * (0.5 + 0.5 * swell);
    if (mound > 0.02) {
        const double rx = 16 * (0.6 + 0.4 * swell), ry = 8 * mound + 1;
        OutlinedShape(
            cr, [&](cairo_t* c) { EllipsePath(c, 0, 10, rx, ry); }, kEarth, 1.6);
        // The hole the ant comes up through opens in the top of the mound.
        cairo_new_path(cr);
        EllipsePath(cr, 0, 10 - ry * 0.25, rx * 0.45 * swell, ry * 0.35 * swell);
        SetColour(cr, palette::outline);
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        double a = -kPi / 2 + (Hash(41, i) - 0.5) * 2.6, d = 26 * EaseOut(burst);
        double x = std::cos(a) * d, y = 6 + std::sin(a) * d + 30 * burst * burst;
        double r = (2.5 + 1.5 * Hash(42, i)) * (1 - 0.5 * burst);
        if (burst <= 0) continue;
        OutlinedShape(
            cr, [&](cairo_t* c) { EllipsePath(c, x, y, r, r * 0.8); }, kEarth, 1.1);
    }
    if (burst > 0) Puff(cr, 0, 6, 10 + 8 * burst, kDust, 0.8 * (1 - burst), burst);
}

// Bees buzz in on a swirl of pollen.
void DrawAppearBuzz(cairo_t* cr, const Frame& f) {
    double fade = 1 - Span(f.t, 0.6, 1);
    for (int i = 0; i < 9; ++i) {
        double k = i / 9.0;
        double a = k * 4 * kPi + f.t * 5, r = 4 + 20 * k * (1 - 0.4 * f.t);
        double x = std::cos(a) * r, y = std::sin(a) * r * 0.8;
        Dot(cr, x, y, 2.4 + 0.3, WithAlpha(palette::outlineSoft, fade));
        Dot(cr, x, y, 2.0, WithAlpha(palette::butter, fade));
    }
    Sparkle(cr, 0, 0, 10 * (1 - f.t) + 2, palette::glowWarm, fade);
}

// A jelly slime drops in: a blob falls, splats and ripples.
void DrawAppearJelly(cairo_t* cr, const Frame& f) {
    double fall = Span(f.t, 0, 0.3);
    if (fall < 1) {
        double y = -16 + 24 * fall * fall;
        OutlinedShape(
            cr, [&](cairo_t* c) { EllipsePath(c, 0, y, 6, 8); }, kApricot, 1.4);
    } else {
        double splash = Span(f.t, 0.3, 1);
        cairo_save(cr);
        cairo_translate(cr, 0, 8);
        cairo_scale(cr, 1, 0.45);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 6 + 20 * EaseOut(splash), 0, 2 * kPi);
        SetColour(cr, WithAlpha(kApricot.base, 0.9 * (1 - splash)));
        cairo_set_line_width(cr, 4 * (1 - splash) + 0.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        for (int i = 0; i < 5; ++i) {
            double a = -kPi + (i + 0.5) * kPi / 5, d = 6 + 16 * EaseOut(splash);
            double x = std::cos(a) * d, y = 8 + std::sin(a) * d * 0.9 + 18 * splash * splash;
            cairo_push_group(cr);
            OutlinedShape(
                cr, [&](cairo_t* c) { EllipsePath(c, x, y, 3, 3); }, kApricot, 1.1);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 1 - Span(splash, 0.6, 1));
        }
    }
}

// One leaf, turning over as it flutters.
void DrawLeaf(cairo_t* cr, const Frame& f) {
    double flip = std::cos(f.t * 2 * kPi);
    cairo_rotate(cr, f.t * kPi);
    cairo_scale(cr, 1, 0.35 + 0.65 * std::fabs(flip));
    PathFn leaf = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -7, 0);
        cairo_curve_to(c, -3, -5, 3, -5, 7, 0);
        cairo_curve_to(c, 3, 5, -3, 5, -7, 0);
        cairo_close_path(c);
    };
    // The underside is paler, so the turning shows.
    Tones tones = flip > 0 ? kLeaf : Tones{palette::creamLight, palette::herbLight, palette::herb};
    OutlinedShape(cr, leaf, tones, 1.3);
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 0);
    cairo_line_to(cr, 6, 0);
    StrokeOutline(cr, 0.8, palette::herbShade);
}

// A soft cream cloud that puffs out with a few twinkles: something arrives by magic.
void DrawAppearPoof(cairo_t* cr, const Frame& f) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.45, 1);
    std::vector<Lump> cloud;
    AddPuff(cloud, 0, 0, (10 + 6 * burst) * (1 - 0.3 * f.t), 0.3);
    for (int i = 0; i < 6; ++i) {
        double a = i * 2 * kPi / 6, d = 10 + 16 * burst;
        AddPuff(cloud, std::cos(a) * d, std::sin(a) * d * 0.75, (6 + 3 * burst) * (1 - 0.3 * f.t), a);
    }
    Cloud(cr, cloud, kDust, 0.85 * fade);
    for (int i = 0; i < 3; ++i) {
        double a = i * 2 * kPi / 3 - 0.6, d = 14 + 12 * burst;
        Sparkle(cr, std::cos(a) * d, std::sin(a) * d, 6 * (1 - f.t), palette::glowWarm, 0.9);
    }
}

// ---- deaths ----------------------------------------------------------------------------

// A critter pops: a bright star, a dusty puff and bits of shell.
void PopBurst(cairo_t* cr, const Frame& f, const Tones& bits, int seed) {
    double burst = EaseOut(f.t);
    double fade = 1 - Span(f.t, 0.45, 1);
    Flash(cr, 16 * (1 - 0.6 * Span(f.t, 0, 0.5)), palette::butter, 1 - Span(f.t, 0.15, 0.6), 5, 0, kFlash);
    Puff(cr, 0, 0, 8 + 10 * burst, kDust, 0.75 * fade, 0.5);
    for (int i = 0; i < 6; ++i) {
        double a = Hash(seed, i) * 2 * kPi, d = 8 + 18 * burst * (0.6 + 0.4 * Hash(seed + 1, i));
        double x = std::cos(a) * d, y = std::sin(a) * d + 10 * f.t * f.t;
        double r = 2.6 * (1 - 0.4 * f.t);
        cairo_push_group(cr);
        OutlinedShape(
            cr, [&](cairo_t* c) { EllipsePath(c, x, y, r, r * 0.75); }, bits, 1.0);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fade);
    }
}

const Tones kAntShell{Mix(palette::tomatoShade, palette::woodLight, 0.35),
                      Mix(palette::tomatoShade, palette::woodShade, 0.45),
                      Mix(palette::woodShade, palette::outline, 0.5)};

void DrawDeathAnt(cairo_t* cr, const Frame& f) {
    PopBurst(cr, f, kAntShell, 51);
}

// A bee pops in a puff of pollen; a loose wing flutters off.
void DrawDeathBee(cairo_t* cr, const Frame& f) {
    PopBurst(cr, f, kGold, 61);
    double fade = 1 - Span(f.t, 0.5, 1);
    for (int side : {-1, 1}) {
        double x = side * (6 + 12 * EaseOut(f.t)), y = -6 - 10 * f.t + 14 * f.t * f.t;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, side * (0.5 + f.t * 4));
        cairo_new_path(cr);
        EllipsePath(cr, 0, 0, 6, 3.5);
        SetColour(cr, WithAlpha(palette::skyLight, 0.8 * fade));
        cairo_fill_preserve(cr);
        SetColour(cr, WithAlpha(palette::nightLight, fade));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// A blob of jelly thrown out of a burst slime, stretched along its flight.
void JellyBlob(cairo_t* cr, const Frame& f, const Tones& jelly) {
    double s = 1 - 0.5 * f.t;
    double stretch = 1.4 - 0.4 * f.t;
    PathFn blob = [=](cairo_t* c) { EllipsePath(c, 0, 0, 6 * s * stretch, 5 * s / stretch); };
    OutlinedShape(cr, blob, jelly, 1.3);
    Gloss(cr, blob, -1.5 * s, -1.5 * s, 2.5 * s, 1.3 * s, 0.85);
}

void DrawJellyBlobApricot(cairo_t* cr, const Frame& f) {
    JellyBlob(cr, f, kApricot);
}
void DrawJellyBlobGrape(cairo_t* cr, const Frame& f) {
    JellyBlob(cr, f, kGrape);
}

// A piece of a cracked beetle shell, spinning away.
void ShellShard(cairo_t* cr, const Frame& f, const Tones& shell) {
    cairo_rotate(cr, f.t * 3 * kPi);
    double s = 1 - 0.35 * f.t;
    PathFn piece = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 0, 2 * s, 8 * s, kPi * 1.05, kPi * 1.95);
        cairo_line_to(c, 3 * s, 1 * s);
        cairo_line_to(c, -1 * s, 3 * s);
        cairo_close_path(c);
    };
    OutlinedShape(cr, piece, shell, 1.4);
    Gloss(cr, piece, 2 * s, -3.5 * s, 2.5 * s, 1.2 * s, 0.7);
}

void DrawShellShardRed(cairo_t* cr, const Frame& f) {
    ShellShard(cr, f, kRedShell);
}
void DrawShellShardBerry(cairo_t* cr, const Frame& f) {
    ShellShard(cr, f, kArmour);
}

// A strip of wicker or a scrap of the checked cloth from a broken basket.
void DrawWicker(cairo_t* cr, const Frame& f) {
    cairo_rotate(cr, f.t * 2.5 * kPi);
    double s = 1 - 0.3 * f.t;
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, -7 * s, -2 * s, 14 * s, 4 * s, 1.5 * s); }, kWicker, 1.2);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 4 * s, -2 * s);
        cairo_line_to(cr, i * 4 * s + 1, 2 * s);
    }
    StrokeOutline(cr, 0.8, palette::woodShade);
}

// ---- the light a hero carries on a dark stage ------------------------------------------

// Drawn additively at a low strength over the dark field, centred on each hero: a wide, soft
// warm pool whose bright part reaches about as far as critters stay visible (some 180 pixels).
void MakeSightLight(PictureLog& log) {
    const int size = 448;
    Canvas canvas = MakeCanvas(size, size);
    cairo_t* cr = canvas.cr;
    const double c = size / 2.0, r = size / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
    const Colour warm = Mix(palette::glowWarm, palette::white, 0.35);
    // A smooth falloff (no visible edge): stops sampled from a raised-cosine curve.
    for (int i = 0; i <= 16; ++i) {
        double x = i / 16.0;
        double a = 0.5 + 0.5 * std::cos(kPi * std::pow(x, 1.3));
        Colour tint = Mix(palette::white, warm, x);
        cairo_pattern_add_color_stop_rgba(g, x, tint.r, tint.g, tint.b, a);
    }
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    SavePlain(log, "playerDarkStageSightLight", canvas);
}

constexpr EffectArt kEffects[] = {
    {"fx_loveAura0", 40, 8, 4, kEndStop, DrawLoveAura0},
    {"fx_loveAura1", 64, 8, 4, kEndStop, DrawLoveAura1},
    {"fx_loveAura2", 80, 8, 4, kEndStop, DrawLoveAura2},
    {"fx_weaponExpCharge", 32, 6, 2, kEndStop, DrawWeaponExpCharge},
    {"fx_viruzFlyingTail", 32, 6, 3, kEndStop, DrawViruzFlyingTail},
    {"fx_playerLevelUp", 200, 10, 4, kEndStop, DrawPlayerLevelUp},
    {"fx_weaponLevelUp", 144, 10, 3, kEndStop, DrawWeaponLevelUp},
    {"fx_viruzDeath", 96, 12, 4, kEndStop, DrawViruzDeath},
    {"fx_viruzComeBack", 128, 10, 3, kEndStop, DrawViruzComeBack},
    {"fx_eatFood", 48, 8, 3, kEndStop, DrawEatFood},
    {"fx_getWeaponItem", 96, 8, 3, kEndStop, DrawGetWeaponItem},
    {"fx_dumpWeaponItem", 64, 8, 3, kEndStop, DrawDumpWeaponItem},
    {"fx_breakTavin", 128, 10, 4, kEndStop, DrawBreakTavin},
    {"fx_shard", 24, 8, 3, kEndStop, DrawShard},
    {"fx_hitSpark", 40, 6, 2, kEndStop, DrawHitSpark},
    {"fx_hitStar", 48, 6, 2, kEndStop, DrawHitStar},
    {"fx_jamDrop", 20, 6, 3, kEndStop, DrawJamDrop},
    {"fx_hitClink", 40, 6, 2, kEndStop, DrawHitClink},
    {"fx_muzzleWarm", 32, 4, 2, kEndStop, DrawMuzzleWarm},
    {"fx_muzzleCool", 32, 4, 2, kEndStop, DrawMuzzleCool},
    {"fx_burstSeed", 48, 8, 2, kEndStop, DrawBurstSeed},
    {"fx_burstSteam", 72, 8, 2, kEndStop, DrawBurstSteam},
    {"fx_splashSoup", 40, 8, 2, kEndStop, DrawSplashSoup},
    {"fx_muzzleSteam", 48, 6, 2, kEndStop, DrawMuzzleSteam},
    {"fx_appearDirt", 56, 8, 3, kEndStop, DrawAppearDirt},
    {"fx_appearBuzz", 56, 8, 3, kEndStop, DrawAppearBuzz},
    {"fx_appearJelly", 56, 8, 3, kEndStop, DrawAppearJelly},
    {"fx_leaf", 20, 8, 3, kEndStop, DrawLeaf},
    {"fx_appearPoof", 80, 8, 3, kEndStop, DrawAppearPoof},
    {"fx_deathAnt", 56, 8, 3, kEndStop, DrawDeathAnt},
    {"fx_deathBee", 56, 8, 3, kEndStop, DrawDeathBee},
    {"fx_jellyBlobApricot", 24, 8, 3, kEndStop, DrawJellyBlobApricot},
    {"fx_jellyBlobGrape", 24, 8, 3, kEndStop, DrawJellyBlobGrape},
    {"fx_shellShardRed", 24, 8, 3, kEndStop, DrawShellShardRed},
    {"fx_shellShardBerry", 24, 8, 3, kEndStop, DrawShellShardBerry},
    {"fx_wicker", 24, 8, 3, kEndStop, DrawWicker},
};

}  // namespace

void MakeEffectPictures(PictureLog& log) {
    for (const EffectArt& art : kEffects)
        SaveCentredAnimation(log, art.name, art.frames, art.size, AnimationTiming{art.hold, art.endMode},
                             [&](cairo_t* cr, int i) {
                                 Frame f;
                                 f.index = i;
                                 f.count = art.frames;
                                 f.t = art.frames > 1 ? static_cast<double>(i) / (art.frames - 1) : 0;
                                 f.size = art.size;
                                 art.draw(cr, f);
                             });
    MakeSightLight(log);
}

std::vector<std::string> EffectAnimationNames() {
    std::vector<std::string> names;
    for (const EffectArt& art : kEffects) names.push_back(art.name);
    return names;
}
