// The Midnight Pantry in play: the critters' shots (cheese crumbs, embers, moth scales, hot
// wax and its sparks), the effects of its critters arriving, being hit and falling, and the
// cookie jar that can be shot open. On the night floor everything that can hurt glows: every
// shot has a bright core, a warm glow and the dark warm rim, and no shot shares the heroes' cool
// colours. Shots are drawn flying along +x; effects are centred on their place.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "light_art.h"
#include "pictures.h"
#include "tones.h"
#include "world/world.h"

namespace {

// ---- small pieces --------------------------------------------------------------------------

void Dot(cairo_t* cr, double x, double y, double r, Colour c) {
    if (r <= 0) return;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, c);
    cairo_fill(cr);
}

double Wave(double phase, double offset = 0) {
    return std::sin(2 * kPi * (phase + offset));
}

double EaseOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

// 0 → 1 over [from, to].
double Span(double t, double from, double to) {
    return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

// Light on the night floor: a ring's line is thinner and less white, a flash's glow tighter.
constexpr RingLook kRing{0.4, 2, 0.5, 0.6};
constexpr FlashLook kFlash{1.5, 0.4, 0.85};

// A soft cloud of round puffs with a thin dark rim, faded by `alpha`.
void Smoke(cairo_t* cr, const std::vector<std::array<double, 3>>& puffs, const Tones& tones, double alpha) {
    if (alpha <= 0) return;
    cairo_push_group(cr);
    cairo_new_path(cr);
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
    }
    SetColour(cr, WithAlpha(palette::outlineSoft, 0.8));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, tones, kPi * 0.6, 0.3);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A piece of something flying out: drawn with the house outline, faded by `alpha`.
void Bit(cairo_t* cr, const PathFn& path, const Tones& tones, double outline, double alpha) {
    if (alpha <= 0) return;
    cairo_push_group(cr);
    OutlinedShape(cr, path, tones, outline, kPi * 0.6);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

const Tones kCheese{palette::butterLight, palette::butter, palette::butterShade};
const Tones kHotWax{Mix(palette::tomatoLight, palette::butterLight, 0.3), palette::tomato,
                    palette::tomatoShade};
const Tones kRose{Mix(palette::glowPink, palette::white, 0.4), palette::glowPink,
                  Mix(palette::berry, palette::tomato, 0.3)};
const Tones kFur{palette::steelLight, palette::steel, palette::steelShade};
const Tones kPea{palette::herbLight, palette::herb, palette::herbShade};
const Tones kWax{palette::white, palette::creamLight, palette::creamShade};
const Tones kSmoke{palette::white, Mix(palette::steel, palette::creamLight, 0.5), palette::steelShade};
const Tones kFlour{palette::white, palette::creamLight, palette::creamShade};
const Tones kCookie{Mix(palette::woodLight, palette::butterLight, 0.4), palette::woodLight, palette::wood};
const Tones kGlass{Mix(palette::skyLight, palette::white, 0.6), palette::skyLight, palette::sky};

// ---- the critters' shots -------------------------------------------------------------------

using DrawShotFn = void (*)(cairo_t*, double phase);

struct ShotArt {
    const char* name;
    int size;
    int frames;
    int hold;
    DrawShotFn draw;
};

// A wedge of hard cheese a thieving mouse flicks, tumbling end over end.
void CheeseCrumb(cairo_t* cr, double phase) {
    Glow(cr, 0, 0, 9, palette::butter, 0.55);
    cairo_save(cr);
    cairo_rotate(cr, 2 * kPi * phase / 3);
    PathFn wedge = [](cairo_t* c) {
        cairo_new_sub_path(c);
        for (int k = 0; k < 3; ++k) {
            const double a = -kPi / 2 + k * 2 * kPi / 3;
            cairo_line_to(c, std::cos(a) * 5.2, std::sin(a) * 5.2);
        }
        cairo_close_path(c);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    OutlinedShape(cr, wedge, kCheese, 1.5, kPi * 0.6);
    Dot(cr, -0.8, 0.6, 1.1, palette::butterShade);
    Dot(cr, 1.4, -1.2, 0.8, palette::butterShade);
    cairo_restore(cr);
    Dot(cr, -0.6, -0.8, 0.9, palette::white);
}

// A spark of candle flame, its tail licking back and forth.
void Ember(cairo_t* cr, double phase) {
    world::Pose pose;
    pose.facing = 0;
    pose.phase = phase;
    pose.shadow = false;
    pose.seeThrough = false;
    world::DrawAt(cr, world::Thing::Ember, 0, 0, 24, pose);
}

// A pinch of glowing scales shaken from a luna moth's wings: a rose-white heart in a pink
// glow, specks twinkling round it.
void MothScale(cairo_t* cr, double phase) {
    const double pulse = Wave(phase);
    Glow(cr, 0, 0, 10 + pulse, palette::glowPink, 0.6);
    PathFn dust = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 0, 0, 4.3 + 0.3 * pulse, 0, 2 * kPi);
    };
    OutlinedShape(cr, dust, kRose, 1.3, kPi * 0.6);
    Dot(cr, -0.6, -0.6, 2, palette::white);
    for (int k = 0; k < 3; ++k) {
        const double a = 2 * kPi * (phase / 3 + k / 3.0);
        Sparkle(cr, std::cos(a) * 6.3, std::sin(a) * 6.3, 3.2, palette::glowWarm, 0.9);
    }
}

// A drop of red-hot tallow, wobbling as it flies, a white-hot heart inside.
void WaxBlob(cairo_t* cr, double phase) {
    const double wob = Wave(phase);
    Glow(cr, 0, 0, 12, palette::tomatoLight, 0.55);
    PathFn drop = [=](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, 1 + 0.08 * wob, 1 - 0.08 * wob);
        cairo_new_sub_path(c);
        cairo_move_to(c, -8, 0);
        cairo_curve_to(c, -5, -2.5, -2.5, -5.2, 1.5, -5.2);
        cairo_arc(c, 1.5, 0, 5.2, -kPi / 2, kPi / 2);
        cairo_curve_to(c, -2.5, 5.2, -5, 2.5, -8, 0);
        cairo_close_path(c);
        cairo_restore(c);
    };
    OutlinedShape(cr, drop, kHotWax, 1.4, kPi * 0.6);
    Glow(cr, 1.5, 0, 5, palette::butter, 0.8);
    Dot(cr, 1.8, 0, 2.3 + 0.3 * wob, palette::butterLight);
    // A glint runs round the white-hot heart as the drop turns.
    const double turn = 2 * kPi * phase;
    Dot(cr, 1.8 + std::cos(turn) * 1.3, std::sin(turn) * 1.3, 1, palette::white);
}

// A spark thrown off when hot wax bursts: a spinning four-point star, white in a butter glow.
void Spark(cairo_t* cr, double phase) {
    Glow(cr, 0, 0, 7, palette::butter, 0.7);
    cairo_new_path(cr);
    StarPath(cr, 0, 0, 5.2, 1.9, 4, kPi / 2 * phase);
    SetColour(cr, palette::tomatoShade);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, palette::butterLight);
    cairo_fill(cr);
    Dot(cr, 0, 0, 1.3, palette::white);
}

const ShotArt kShots[] = {
    {"bl_cheeseCrumb", 18, 4, 3, CheeseCrumb},
    {"bl_candleEmber", 24, 4, 2, Ember},
    {"bl_mothScale", 20, 4, 3, MothScale},
    {"bl_waxBlob", 24, 4, 3, WaxBlob},
    {"bl_spark", 16, 4, 2, Spark},
};

// ---- effects -------------------------------------------------------------------------------

struct EffectFrame {
    double t = 0;  // 0 on the first frame, 1 on the last
};

using DrawEffectFn = void (*)(cairo_t*, const EffectFrame&);

struct EffectArt {
    const char* name;
    int size;
    int frames;
    int hold;
    DrawEffectFn draw;
};

// A mouse pops out of the dark: a skid of dust and three quick streaks.
void AppearScurry(cairo_t* cr, const EffectFrame& f) {
    const double fade = 1 - Span(f.t, 0.5, 1);
    std::vector<std::array<double, 3>> puffs;
    for (int i = 0; i < 5; ++i) {
        const double a = kPi + (i - 2) * 0.5, d = 4 + 14 * EaseOut(f.t);
        puffs.push_back({std::cos(a) * d, 6 + std::sin(a) * d * 0.4, 5 + 2 * Hash(3, i) - 2 * f.t});
    }
    Smoke(cr, puffs, kFlour, 0.8 * fade);
    // Two speed lines trailing behind, fading toward their tails.
    for (int k = 0; k < 2; ++k) {
        const double y = k ? 4.0 : -4.0, x0 = -6 - 14 * f.t - k * 3, len = (k ? 8 : 12) * (1 - f.t) + 2;
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x0 - len, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.85 * fade);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x0 - len, y);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 1.6);
        cairo_set_source(cr, g);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    Sparkle(cr, 6, -8, 8 * (1 - f.t), palette::glowWarm, fade);
}

// A moth flutters in on a swirl of glittering scales.
void AppearFlutter(cairo_t* cr, const EffectFrame& f) {
    const double fade = 1 - Span(f.t, 0.55, 1);
    for (int i = 0; i < 10; ++i) {
        const double k = i / 10.0;
        const double a = k * 4 * kPi - f.t * 4, r = 4 + 20 * k * (1 - 0.5 * f.t);
        const double x = std::cos(a) * r, y = std::sin(a) * r * 0.8;
        Dot(cr, x, y, 2.4, WithAlpha(palette::outlineSoft, 0.8 * fade));
        Dot(cr, x, y, 1.9, WithAlpha(i % 2 ? palette::glowPink : palette::creamLight, fade));
    }
    Sparkle(cr, 0, 0, 12 * (1 - f.t) + 3, palette::glowPink, fade);
}

// A candle wisp kindles: a match-strike flash, then its flame blooms out of a warm ring.
void AppearKindle(cairo_t* cr, const EffectFrame& f) {
    const double strike = 1 - Span(f.t, 0, 0.35);
    Flash(cr, 14 * (0.6 + 0.4 * strike), palette::butter, strike, 6, f.t, kFlash);
    LightRing(cr, 6 + 20 * EaseOut(f.t), 2.2, palette::butter, 1 - f.t, kRing);
    for (int i = 0; i < 6; ++i) {
        const double a = -kPi / 2 + (Hash(11, i) - 0.5) * 2.4, d = 6 + 20 * EaseOut(f.t);
        Dot(cr, std::cos(a) * d, std::sin(a) * d - 6 * f.t, 1.8 * (1 - f.t) + 0.3,
            WithAlpha(palette::butterLight, 1 - f.t));
    }
}

// A pea drops in and bounces: a ring on the floor and a flick of dust.
void AppearPlop(cairo_t* cr, const EffectFrame& f) {
    const double fade = 1 - Span(f.t, 0.4, 1);
    cairo_save(cr);
    cairo_translate(cr, 0, 8);
    cairo_scale(cr, 1, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 5 + 18 * EaseOut(f.t), 0, 2 * kPi);
    SetColour(cr, WithAlpha(palette::herbLight, 0.9 * fade));
    cairo_set_line_width(cr, 3.5 * (1 - f.t) + 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi + (i + 0.5) * kPi / 5, d = 5 + 14 * EaseOut(f.t);
        Dot(cr, std::cos(a) * d, 8 + std::sin(a) * d * 0.8 + 14 * f.t * f.t, 2 * (1 - f.t) + 0.4,
            WithAlpha(palette::creamLight, fade));
    }
    Sparkle(cr, 0, -4, 7 * (1 - f.t), palette::glowWarm, fade);
}

// A critter pops: a warm star, a puff and bits of it flying apart. `bit` draws one bit at a
// place, its size shrinking with `s`.
template <typename BitFn>
void PopBurst(cairo_t* cr, const EffectFrame& f, int seed, const Tones& puff, BitFn bit) {
    const double burst = EaseOut(f.t), fade = 1 - Span(f.t, 0.45, 1);
    Flash(cr, 15 * (1 - 0.6 * Span(f.t, 0, 0.5)), palette::butter, 1 - Span(f.t, 0.15, 0.6), 5, 0, kFlash);
    std::vector<std::array<double, 3>> cloud;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 + 0.4, d = 4 + 10 * burst;
        cloud.push_back({std::cos(a) * d, std::sin(a) * d * 0.8, 6 + 3 * burst - 3 * f.t});
    }
    Smoke(cr, cloud, puff, 0.7 * fade);
    for (int i = 0; i < 6; ++i) {
        const double a = Hash(seed, i) * 2 * kPi, d = 8 + 17 * burst * (0.6 + 0.4 * Hash(seed + 1, i));
        bit(std::cos(a) * d, std::sin(a) * d + 9 * f.t * f.t, 1 - 0.4 * f.t, a + f.t * 4, fade);
    }
}

void DeathMouse(cairo_t* cr, const EffectFrame& f) {
    PopBurst(cr, f, 81, kFlour, [&](double x, double y, double s, double turn, double alpha) {
        // Tufts of grey fur.
        Bit(
            cr,
            [=](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, x, y);
                cairo_rotate(c, turn);
                cairo_new_sub_path(c);
                cairo_move_to(c, -3.5 * s, 0);
                cairo_curve_to(c, -1 * s, -3 * s, 2 * s, -2.4 * s, 3.5 * s, 0);
                cairo_curve_to(c, 2 * s, 2.4 * s, -1 * s, 3 * s, -3.5 * s, 0);
                cairo_close_path(c);
                cairo_restore(c);
            },
            kFur, 1, alpha);
    });
}

void DeathPea(cairo_t* cr, const EffectFrame& f) {
    const double fade = 1 - Span(f.t, 0.5, 1), burst = EaseOut(f.t);
    Flash(cr, 13 * (1 - 0.5 * f.t), palette::butter, 1 - Span(f.t, 0.1, 0.55), 5, 0.3, kFlash);
    // A green splat ring on the floor.
    cairo_save(cr);
    cairo_translate(cr, 0, 6);
    cairo_scale(cr, 1, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 6 + 16 * burst, 0, 2 * kPi);
    SetColour(cr, WithAlpha(palette::herb, 0.8 * fade));
    cairo_set_line_width(cr, 4 * (1 - f.t) + 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The two halves of the pea rolling apart.
    for (int side = -1; side <= 1; side += 2) {
        const double x = side * (3 + 15 * burst), y = -4 - 8 * f.t + 16 * f.t * f.t;
        Bit(
            cr,
            [=](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, x, y);
                cairo_rotate(c, side * f.t * 3);
                cairo_new_sub_path(c);
                cairo_arc(c, 0, 0, 5.5, side > 0 ? -kPi / 2 : kPi / 2, side > 0 ? kPi / 2 : 3 * kPi / 2);
                cairo_close_path(c);
                cairo_restore(c);
            },
            kPea, 1.3, fade);
    }
}

void DeathMoth(cairo_t* cr, const EffectFrame& f) {
    const double fade = 1 - Span(f.t, 0.5, 1);
    Flash(cr, 13 * (1 - 0.6 * f.t), palette::glowPink, 1 - Span(f.t, 0.1, 0.55), 4, 0.4, kFlash);
    // Its wings drift apart and flutter down.
    for (int side = -1; side <= 1; side += 2) {
        const double x = side * (4 + 13 * EaseOut(f.t)), y = -4 - 6 * f.t + 18 * f.t * f.t;
        Bit(
            cr,
            [=](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, x, y);
                cairo_rotate(c, side * (0.4 + f.t * 3));
                cairo_scale(c, 1, 0.45 + 0.55 * std::fabs(std::cos(f.t * 9)));
                cairo_new_sub_path(c);
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, 3, -6, 10, -6, 10, 0);
                cairo_curve_to(c, 9, 5, 3, 5, 0, 0);
                cairo_close_path(c);
                cairo_restore(c);
            },
            {palette::creamLight, palette::creamShade, palette::creamDeep}, 1.1, fade);
    }
    for (int i = 0; i < 7; ++i) {
        const double a = Hash(91, i) * 2 * kPi, d = 6 + 16 * EaseOut(f.t) * (0.5 + 0.5 * Hash(92, i));
        Sparkle(cr, std::cos(a) * d, std::sin(a) * d + 6 * f.t, 4 * (1 - f.t) + 1, palette::glowPink, fade);
    }
}

// A candle wisp snuffed out: the flame shrinks to a wisp of smoke that curls up, drops of wax
// falling.
void DeathWisp(cairo_t* cr, const EffectFrame& f) {
    const double flame = 1 - Span(f.t, 0, 0.3);
    Flash(cr, 14 * flame, palette::butter, flame, 6, 0.2, kFlash);
    std::vector<std::array<double, 3>> smoke;
    for (int i = 0; i < 4; ++i) {
        const double k = i / 3.0, rise = Span(f.t, 0.1 + k * 0.15, 1);
        if (rise <= 0) continue;
        smoke.push_back({std::sin(rise * 5 + i) * 5, -4 - 16 * rise - i * 4, 4 + 5 * rise});
    }
    Smoke(cr, smoke, kSmoke, 0.8 * (1 - Span(f.t, 0.6, 1)));
    // Drops of wax running off and falling, one after another.
    for (int i = 0; i < 4; ++i) {
        const double fall = Span(f.t, i * 0.12, 1);
        if (fall <= 0) continue;
        const double x = (Hash(31, i) - 0.5) * 20, y = 2 + 24 * fall * fall;
        const double r = 2.6 * (1 - 0.35 * fall);
        Bit(
            cr, [=](cairo_t* c) { EllipsePath(c, x, y, r * 0.8, r); }, kWax, 1, 1 - Span(fall, 0.6, 1));
    }
}

// A hot shot lands on a hero: a sizzle of sparks out of a tomato-rimmed flash.
void HitEmber(cairo_t* cr, const EffectFrame& f) {
    const double fade = 1 - Span(f.t, 0.3, 1);
    Flash(cr, 15 * (1 - 0.4 * f.t), palette::tomato, fade, 6, 0.3, kFlash);
    Flash(cr, 8 * (1 - 0.4 * f.t), palette::butter, fade, 6, 0, kFlash);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.2, d = 5 + 13 * EaseOut(f.t);
        Dot(cr, std::cos(a) * d, std::sin(a) * d, 1.9 * fade + 0.2, WithAlpha(palette::butterLight, fade));
    }
}

// Hot wax bursting into sparks: a ring of red drops round a white flash.
void BurstWax(cairo_t* cr, const EffectFrame& f) {
    const double burst = EaseOut(f.t), fade = 1 - Span(f.t, 0.4, 1);
    Flash(cr, 16 * (1 - 0.5 * f.t), palette::tomatoLight, 1 - Span(f.t, 0.1, 0.6), 8, 0, kFlash);
    LightRing(cr, 5 + 18 * burst, 2.5, palette::tomatoLight, 1 - f.t, kRing);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4, d = 6 + 17 * burst;
        Bit(
            cr, [=](cairo_t* c) { EllipsePath(c, std::cos(a) * d, std::sin(a) * d, 2.6, 2.6); }, kHotWax, 0.9,
            fade);
    }
}

// The cookie jar shot open: glass shards and cookie crumbs fly, a flash of candle light.
void JarBreak(cairo_t* cr, const EffectFrame& f) {
    const double burst = EaseOut(f.t), fade = 1 - Span(f.t, 0.5, 1);
    Flash(cr, 20 * (1 - 0.5 * f.t), palette::butter, 1 - Span(f.t, 0.1, 0.6), 6, 0, kFlash);
    for (int i = 0; i < 9; ++i) {
        const double a = Hash(51, i) * 2 * kPi, d = 8 + 24 * burst * (0.6 + 0.4 * Hash(52, i));
        const double x = std::cos(a) * d, y = std::sin(a) * d + 14 * f.t * f.t, turn = a + f.t * 5;
        if (i % 3 == 0) {
            Bit(
                cr, [=](cairo_t* c) { EllipsePath(c, x, y, 3.4, 3.4); }, kCookie, 1.1, fade);
            Dot(cr, x + 0.8, y - 0.6, 0.9, WithAlpha(palette::woodShade, fade));
        } else {
            Bit(
                cr,
                [=](cairo_t* c) {
                    cairo_save(c);
                    cairo_translate(c, x, y);
                    cairo_rotate(c, turn);
                    cairo_new_sub_path(c);
                    cairo_move_to(c, -4, -1.5);
                    cairo_line_to(c, 4, -2.5);
                    cairo_line_to(c, 1, 2.5);
                    cairo_close_path(c);
                    cairo_restore(c);
                },
                kGlass, 0.9, fade);
        }
    }
}

const EffectArt kEffects[] = {
    {"fx_appearScurry", 56, 8, 3, AppearScurry}, {"fx_appearFlutter", 56, 8, 3, AppearFlutter},
    {"fx_appearKindle", 64, 8, 3, AppearKindle}, {"fx_appearPlop", 48, 8, 3, AppearPlop},
    {"fx_deathMouse", 64, 8, 3, DeathMouse},     {"fx_deathPea", 56, 8, 3, DeathPea},
    {"fx_deathMoth", 64, 8, 3, DeathMoth},       {"fx_deathWisp", 80, 10, 3, DeathWisp},
    {"fx_hitEmber", 44, 6, 2, HitEmber},         {"fx_burstWax", 56, 8, 2, BurstWax},
    {"fx_jarBreak", 80, 10, 3, JarBreak},
};

// ---- the cookie jar ------------------------------------------------------------------------

// A big glass jar of cookies left on the floor, standing still: a glint sweeps across its
// glass and it rocks a little, as if something inside were nibbling.
void CookieJar(cairo_t* cr, double phase) {
    const double rock = 0.05 * Wave(phase);
    cairo_save(cr);
    cairo_translate(cr, 0, 22);
    // Its shadow on the floor, then the jar rocking about its foot.
    cairo_new_path(cr);
    EllipsePath(cr, 2, 1, 20, 5);
    SetColour(cr, WithAlpha(palette::nightShade, 0.45));
    cairo_fill(cr);
    cairo_rotate(cr, rock);
    const double w = 38, h = 46;
    PathFn glass = [=](cairo_t* c) { RoundedRectPath(c, -w / 2, -h * 0.86, w, h * 0.86, w * 0.24); };
    // A warm glow behind it, so it reads on the dark floor as something worth shooting.
    Glow(cr, 0, -h * 0.45, 30, palette::glowWarm, 0.35);
    cairo_new_path(cr);
    glass(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    glass(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -w, -h, 2 * w, 2 * h);
    SetColour(cr, Mix(palette::night, palette::skyLight, 0.35));
    cairo_fill(cr);
    // Cookies stacked inside, chocolate chips on each.
    const double cookies[][3] = {{-9, -6, 8.5}, {8, -5, 8.5}, {-1, -13, 9},
                                 {-10, -22, 8}, {9, -22, 8},  {0, -30, 8}};
    for (int i = 0; i < 6; ++i) {
        const double x = cookies[i][0], y = cookies[i][1], r = cookies[i][2];
        OutlinedShape(
            cr, [=](cairo_t* c) { EllipsePath(c, x, y, r, r * 0.62); }, kCookie, 1.3, kPi * 0.6);
        for (int k = 0; k < 3; ++k)
            Dot(cr, x + std::cos(k * 2.1 + i) * r * 0.5, y + std::sin(k * 2.1 + i) * r * 0.3, 1.3,
                palette::woodShade);
    }
    // The glint sweeping across.
    const double gx = -w * 0.7 + w * 1.4 * phase;
    cairo_new_path(cr);
    cairo_move_to(cr, gx - 4, -h);
    cairo_line_to(cr, gx + 3, -h);
    cairo_line_to(cr, gx - 5, 0);
    cairo_line_to(cr, gx - 12, 0);
    cairo_close_path(cr);
    SetColour(cr, WithAlpha(palette::white, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    glass(cr);
    SetColour(cr, WithAlpha(palette::skyLight, 0.18));
    cairo_fill(cr);
    Gloss(cr, glass, -w * 0.26, -h * 0.5, w * 0.08, h * 0.24, 0.7);
    // The lid: a tin cap with a knob.
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, -w * 0.44, -h, w * 0.88, h * 0.16, 3); }, tones::tomato, 1.8,
        kPi / 2);
    OutlinedShape(
        cr, [=](cairo_t* c) { EllipsePath(c, 0, -h - 2, 5, 3.5); }, tones::tomato, 1.6, kPi / 2);
    // A label with a cookie drawn on it.
    OutlinedShape(
        cr, [=](cairo_t* c) { RoundedRectPath(c, -w * 0.3, -h * 0.56, w * 0.6, h * 0.24, 2.5); },
        tones::paper, 1.3, kPi / 2);
    Dot(cr, 0, -h * 0.44, 3.6, palette::woodLight);
    Dot(cr, 0.8, -h * 0.46, 0.8, palette::woodShade);
    cairo_restore(cr);
}

}  // namespace

void MakePantryPlayPictures(PictureLog& log) {
    for (const ShotArt& art : kShots)
        SaveCentredAnimation(log, art.name, art.frames, art.size, AnimationTiming{art.hold, kEndLoop},
                             [&](cairo_t* cr, int i) { art.draw(cr, static_cast<double>(i) / art.frames); });
    for (const EffectArt& art : kEffects)
        SaveCentredAnimation(log, art.name, art.frames, art.size, AnimationTiming{art.hold, kEndStop},
                             [&](cairo_t* cr, int i) {
                                 EffectFrame f;
                                 f.t = art.frames > 1 ? static_cast<double>(i) / (art.frames - 1) : 0;
                                 art.draw(cr, f);
                             });
    const int jarCell = 64, jarFrames = 8;
    GridLayout grid{jarFrames, jarFrames, 1, jarCell, jarCell};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        cairo_translate(cr, jarCell / 2.0, jarCell / 2.0);
        CookieJar(cr, static_cast<double>(i) / jarFrames);
    });
    SaveDirectionalAnimation(log, "cookieJar", canvas, grid, AnimationTiming{5, kEndLoop}, 0);
}

std::vector<std::string> PantryPlayAnimationNames() {
    std::vector<std::string> names;
    for (const EffectArt& art : kEffects) names.push_back(art.name);
    names.push_back("cookieJar");
    return names;
}

std::vector<CombatShot> PantryShots() {
    std::vector<CombatShot> shots;
    for (const ShotArt& art : kShots) shots.push_back({art.name, ShotSide::Critters, 1, 1});
    return shots;
}
