// The fields' full-screen layers: Picnic Hill as play sees it (sky, far hills, the meadow, sun
// light and passing cloud shade) and the story shows' hillside at dawn and by night.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "field_art.h"
#include "hill_walls.h"
#include "pictures.h"

namespace {

using namespace scenery;

// ---- Picnic Hill, as play sees it ------------------------------------------------------------

constexpr double kHillHorizon = 150;

void MakeHillSky(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    FillVertical(cr, 0, kHillHorizon + 40,
                 {{0, Mix(palette::sky, palette::skyLight, 0.35)},
                  {0.7, palette::skyLight},
                  {1, palette::creamLight}});
    // The sun stands high to the upper left; its warmth spills over the sky.
    Glow(cr, 120, -40, 380, palette::glowWarm, 0.35);
    Cloud(cr, 250, 70, 200, WithAlpha(palette::creamLight, 0.95), Mix(palette::skyLight, palette::white, 0.4),
          3);
    Cloud(cr, 640, 46, 150, WithAlpha(palette::creamLight, 0.9), Mix(palette::skyLight, palette::white, 0.4),
          7);
    Cloud(cr, 900, 96, 230, WithAlpha(palette::creamLight, 0.95), Mix(palette::skyLight, palette::white, 0.4),
          11);
    SavePlain(log, "hill_sky", canvas);
}

void MakeHillFar(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // Two ranges of hills, the further one bluer; hedgerows and trees along their ridges.
    HillPath(cr, kHillHorizon - 30, 36, 0.6, 2.2);
    SetColour(cr, Mix(palette::herb, palette::skyLight, 0.55));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        double x = 40 + i * 118;
        Tree(cr, x, HillTop(x, kHillHorizon - 30, 36, 0.6, 2.2) + 6, 34,
             Mix(palette::herbShade, palette::skyLight, 0.5), Mix(palette::herbShade, palette::skyLight, 0.3),
             Mix(palette::woodShade, palette::skyLight, 0.5), 0);
    }
    Cottage(cr, 700, HillTop(730, kHillHorizon - 30, 36, 0.6, 2.2) + 8, 46, 0.35);
    HillPath(cr, kHillHorizon + 4, 26, 2.1, 1.6);
    SetColour(cr, Mix(palette::herb, palette::skyLight, 0.28));
    cairo_fill(cr);
    // A hedge line marks where the meadow begins.
    Seeds s(41);
    for (int x = -20; x < kWidth + 40; x += 26) {
        double y = kHillHorizon + 6 + s.Range(-3, 3);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, s.Range(15, 20), kPi, 2 * kPi);
        cairo_close_path(cr);
        SetColour(cr, Mix(palette::herbShade, palette::skyLight, 0.18));
        cairo_fill(cr);
    }
    SavePlain(log, "hill_far", canvas);
}

void MakeHillNear(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, 0, kHillHorizon, kWidth, kHeight - kHillHorizon);
    FillVertical(cr, kHillHorizon, kHeight,
                 {{0, Mix(palette::herbLight, palette::herb, 0.35)},
                  {0.5, Mix(palette::herbLight, palette::herb, 0.62)},
                  {1, Mix(palette::herb, palette::herbShade, 0.18)}});
    MeadowDetail(cr, kHillHorizon, 17, 1.0);
    // The path winding up the slope to the cottage, trodden clear of grass.
    PathFn path = [](cairo_t* c) {
        cairo_move_to(c, 430, kHeight + 10);
        cairo_curve_to(c, 470, 560, 640, 430, 560, 320);
        cairo_curve_to(c, 500, 240, 560, 190, 600, kHillHorizon + 8);
        cairo_line_to(c, 616, kHillHorizon + 8);
        cairo_curve_to(c, 590, 200, 540, 250, 600, 320);
        cairo_curve_to(c, 690, 440, 560, 560, 610, kHeight + 10);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    path(cr);
    FillVertical(cr, kHillHorizon, kHeight,
                 {{0, Mix(palette::creamShade, palette::herbLight, 0.4)}, {1, palette::creamShade}});
    Pebbles(cr, path, 220, 41);
    DrawHillGroundMarks(cr);
    SavePlain(log, "hill_near", canvas);
}

void MakeHillLight(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    Glow(cr, 60, -60, 700, palette::glowWarm, 0.22);
    // Broad rays slanting down from the sun, fading along their length.
    const double rays[][3] = {{0.52, 90, 0.14}, {0.72, 70, 0.11}, {0.93, 110, 0.13}, {1.12, 60, 0.09}};
    for (const auto& ray : rays) {
        double a = ray[0], half = ray[1] / 1000.0;
        cairo_new_path(cr);
        cairo_move_to(cr, 60, -60);
        cairo_line_to(cr, 60 + std::cos(a - half) * 1400, -60 + std::sin(a - half) * 1400);
        cairo_line_to(cr, 60 + std::cos(a + half) * 1400, -60 + std::sin(a + half) * 1400);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(60, -60, 0, 60, -60, 1100);
        AddStop(p, 0, WithAlpha(palette::glowWarm, ray[2]));
        AddStop(p, 1, WithAlpha(palette::glowWarm, 0));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    SavePlain(log, "hill_light", canvas);
}

void MakeHillCloudShade(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // The shadows of passing clouds: broad, soft and faint, so play stays readable under them.
    SoftSpot(cr, 230, 520, 330, 150, WithAlpha(palette::nightShade, 0.16));
    SoftSpot(cr, 820, 300, 280, 120, WithAlpha(palette::nightShade, 0.14));
    SoftSpot(cr, 700, 700, 220, 90, WithAlpha(palette::nightShade, 0.12));
    SavePlain(log, "hill_cloudShade", canvas);
}

// ---- the story's hillside ------------------------------------------------------------------

constexpr double kStoryHorizon = 430;

void MakeStorySkyDay(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    FillVertical(cr, 0, kStoryHorizon + 60,
                 {{0, Mix(palette::sky, palette::nightLight, 0.25)},
                  {0.55, palette::skyLight},
                  {0.85, palette::butterLight},
                  {1, palette::creamLight}});
    // The morning sun's warm bloom, low on the right; the sun itself is in story_sunRays, so that
    // it sets with its rays instead of greying under the night sky as the two skies cross.
    Glow(cr, 790, 300, 420, palette::glowWarm, 0.45);
    Cloud(cr, 180, 150, 260, WithAlpha(palette::creamLight, 0.96),
          Mix(palette::glowPink, palette::skyLight, 0.4), 5);
    Cloud(cr, 520, 90, 180, WithAlpha(palette::creamLight, 0.9),
          Mix(palette::glowPink, palette::skyLight, 0.5), 9);
    Cloud(cr, 930, 190, 200, WithAlpha(palette::creamLight, 0.92),
          Mix(palette::glowPink, palette::skyLight, 0.4), 13);
    Cloud(cr, 380, 300, 150, WithAlpha(palette::creamLight, 0.8),
          Mix(palette::glowPink, palette::butterLight, 0.4), 21);
    SavePlain(log, "story_skyDay", canvas);
}

void Stars(cairo_t* cr, double bottom, std::uint32_t seed, int count, double strength) {
    Seeds s(seed);
    for (int i = 0; i < count; ++i) {
        double x = s.Range(0, kWidth), y = s.Range(0, bottom);
        double size = s.Range(0.8, 2.2);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, size, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, strength * s.Range(0.4, 1.0)));
        cairo_fill(cr);
        if (size > 1.9) Sparkle(cr, x, y, size * 5, palette::glowWarm, 0.6 * strength);
    }
}

void MakeStorySkyNight(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    FillVertical(cr, 0, kStoryHorizon + 60,
                 {{0, palette::nightShade},
                  {0.6, palette::night},
                  {0.92, Mix(palette::night, palette::berry, 0.45)},
                  {1, Mix(palette::nightLight, palette::berry, 0.4)}});
    Stars(cr, kStoryHorizon, 77, 160, 1.0);
    // A round, friendly moon high on the left.
    Glow(cr, 210, 140, 190, palette::skyLight, 0.35);
    PathFn moon = [](cairo_t* c) { cairo_arc(c, 210, 140, 52, 0, 2 * kPi); };
    OutlinedShape(
        cr, moon,
        {palette::creamLight, palette::butterLight, Mix(palette::butterLight, palette::creamDeep, 0.5)}, 0,
        1.0);
    for (auto [x, y, r] : {std::tuple{192.0, 128.0, 10.0}, {228.0, 160.0, 7.0}, {224.0, 118.0, 5.0}}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamDeep, 0.35));
        cairo_fill(cr);
    }
    Cloud(cr, 640, 210, 220, WithAlpha(palette::nightLight, 0.75),
          Mix(palette::night, palette::berryShade, 0.4), 31);
    Cloud(cr, 930, 120, 160, WithAlpha(palette::nightLight, 0.6),
          Mix(palette::night, palette::berryShade, 0.4), 37);
    SavePlain(log, "story_skyNight", canvas);
}

void MakeStoryHills(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    HillPath(cr, kStoryHorizon - 40, 60, 1.4, 1.8);
    SetColour(cr, Mix(palette::herb, palette::skyLight, 0.55));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        double x = 70 + i * 150 + (i % 2) * 30;
        if (x > 560 && x < 700) continue;
        Tree(cr, x, HillTop(x, kStoryHorizon - 40, 60, 1.4, 1.8) + 8, 48,
             Mix(palette::herbShade, palette::skyLight, 0.45),
             Mix(palette::herbShade, palette::skyLight, 0.25),
             Mix(palette::woodShade, palette::skyLight, 0.4), 0);
    }
    // The village kitchen on the ridge, where every larder used to be full.
    double cx = 600;
    Cottage(cr, cx, HillTop(cx + 40, kStoryHorizon - 40, 60, 1.4, 1.8) + 12, 84, 0.25);
    HillPath(cr, kStoryHorizon + 20, 36, 3.2, 1.3);
    SetColour(cr, Mix(palette::herb, palette::skyLight, 0.3));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        double x = 120 + i * 210;
        Tree(cr, x, HillTop(x, kStoryHorizon + 20, 36, 3.2, 1.3) + 10, 70,
             Mix(palette::herbShade, palette::skyLight, 0.2), palette::herbShade,
             Mix(palette::woodShade, palette::skyLight, 0.2), 2);
    }
    SavePlain(log, "story_hills", canvas);
}

void MakeStoryMeadow(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    const double top = kStoryHorizon + 40;
    // The meadow's near edge rises in a gentle swell.
    PathFn ground = [&](cairo_t* c) {
        cairo_move_to(c, 0, top + 30);
        cairo_curve_to(c, 260, top - 10, 700, top - 20, kWidth, top + 20);
        cairo_line_to(c, kWidth, kHeight);
        cairo_line_to(c, 0, kHeight);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    ground(cr);
    FillVertical(cr, top - 20, kHeight,
                 {{0, Mix(palette::herbLight, palette::herb, 0.3)},
                  {0.6, Mix(palette::herbLight, palette::herb, 0.7)},
                  {1, Mix(palette::herb, palette::herbShade, 0.3)}});
    cairo_save(cr);
    cairo_new_path(cr);
    ground(cr);
    cairo_clip(cr);
    MeadowDetail(cr, top - 20, 23, 0.8);
    // The path the heroes walk, running across the meadow.
    PathFn path = [](cairo_t* c) {
        cairo_move_to(c, -20, 600);
        cairo_curve_to(c, 300, 570, 620, 640, kWidth + 20, 590);
        cairo_line_to(c, kWidth + 20, 650);
        cairo_curve_to(c, 620, 700, 300, 630, -20, 660);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    path(cr);
    FillVertical(cr, 560, 700,
                 {{0, Mix(palette::creamShade, palette::herbLight, 0.3)}, {1, palette::creamShade}});
    Pebbles(cr, path, 160, 43);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top + 30);
    cairo_curve_to(cr, 260, top - 10, 700, top - 20, kWidth, top + 20);
    StrokeOutline(cr, 2.5, WithAlpha(palette::herbShade, 0.6));
    SavePlain(log, "story_meadow", canvas);
}

// Night falls in two veils of the same blue: one over the land under the actors, one over the
// actors themselves, so the feast and the critters stand in the same moonlight as the meadow
// (the two together darken the land as deeply as the land alone should be). Both start below the
// sky, where the moon, the stars and the captions are.
constexpr double kNightTop = kStoryHorizon - 140, kNightFull = kStoryHorizon - 92;

// The land's darkness at height y, and the share of it the veil over the actors lays.
double NightDepth(double y) {
    return y <= kNightTop ? 0 : y < kNightFull ? 0.58 * (y - kNightTop) / (kNightFull - kNightTop)
                                               : 0.58 + 0.08 * (y - kNightFull) / (kHeight - kNightFull);
}
double NightVeil(double y) {
    return y <= kNightTop ? 0 : y < kNightFull ? 0.5 * (y - kNightTop) / (kNightFull - kNightTop) : 0.5;
}

// Fills the screen from kNightTop down with night blue at the opacity `alpha` gives each height.
void NightGradient(cairo_t* cr, const std::function<double(double)>& alpha) {
    cairo_rectangle(cr, 0, kNightTop, kWidth, kHeight - kNightTop);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kNightTop, 0, kHeight);
    for (int i = 0; i <= 24; ++i) {
        double y = kNightTop + (kHeight - kNightTop) * i / 24.0;
        AddStop(p, i / 24.0, WithAlpha(palette::nightShade, alpha(y)));
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The kitchen's windows still lit, and fireflies over the grass.
void NightLights(cairo_t* cr) {
    double groundY = HillTop(640, kStoryHorizon - 40, 60, 1.4, 1.8) + 12;
    LitWindows(cr, 600, groundY, 84, 22, 0.7);
    Seeds s(91);
    for (int i = 0; i < 26; ++i) {
        double x = s.Range(20, kWidth - 20), y = s.Range(kStoryHorizon + 30, kHeight - 30);
        Glow(cr, x, y, s.Range(6, 12), palette::butterLight, 0.8);
    }
}

void MakeStoryNightShade(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // What the veil over the actors leaves for the land: together they make NightDepth.
    NightGradient(cr, [](double y) { return 1 - (1 - NightDepth(y)) / (1 - NightVeil(y)); });
    NightLights(cr);
    SavePlain(log, "story_nightShade", canvas);
}

void MakeStoryNightVeil(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    NightGradient(cr, NightVeil);
    // The lights again, so the veil does not dim them.
    NightLights(cr);
    SavePlain(log, "story_nightVeil", canvas);
}

void MakeStorySunRays(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    const double sx = 790, sy = 300;
    SunRays(cr, sx, sy, {9, kPi * 0.62, 0.27, 0.045, 0.02, 1300, 40, 900, 0.12});
    Glow(cr, sx, sy, 260, palette::glowWarm, 0.24);
    // The sun: added to the sky, it shines white on any sky it stands in.
    cairo_new_path(cr);
    cairo_arc(cr, sx, sy, 58, 0, 2 * kPi);
    FillVertical(cr, sy - 58, sy + 58, {{0, palette::white}, {1, palette::butterLight}});
    SavePlain(log, "story_sunRays", canvas);
}

void MakeStoryMagicGlow(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // The light viruz brings: mint at the heart, warm at the rim, rising from the meadow.
    Glow(cr, 512, 480, 420, palette::glowMint, 0.3);
    Glow(cr, 512, 480, 260, palette::glowWarm, 0.22);
    Seeds s(55);
    for (int i = 0; i < 40; ++i) {
        double a = s.Range(0, 2 * kPi), r = s.Range(80, 380);
        Sparkle(cr, 512 + std::cos(a) * r, 480 + std::sin(a) * r * 0.7, s.Range(4, 11), palette::glowMint,
                0.8);
    }
    SavePlain(log, "story_magicGlow", canvas);
}

// The twinkles are drawn over the actors, so they keep off the captions' band (the widest caption,
// centred at 512, 100, and its margin) and well clear of the moon: stars lie behind both.
bool TwinkleHidden(double x, double y, double size) {
    const bool onCaption = y - size < 190 && x + size > 70 && x - size < kWidth - 70;
    const bool onMoon = std::hypot(x - 210, y - 140) < 52 + 190 * 0.5 + size;
    return onCaption || onMoon;
}

void MakeStoryTwinkle(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    Seeds s(63);
    for (int i = 0; i < 40; ++i) {
        double x = s.Range(20, kWidth - 20), y = s.Range(20, kStoryHorizon - 100), size = s.Range(6, 14);
        if (TwinkleHidden(x, y, size)) continue;
        Sparkle(cr, x, y, size, palette::glowWarm, 0.9);
    }
    SavePlain(log, "story_twinkle", canvas);
}

void MakeStoryVignette(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2.0, kHeight / 2.0);
    cairo_scale(cr, kWidth * 0.72, kHeight * 0.78);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.0);
    AddStop(p, 0, WithAlpha(palette::outline, 0));
    AddStop(p, 1, WithAlpha(palette::outline, 0.55));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
    SavePlain(log, "story_vignette", canvas);
}

// ---- dust particles ----------------------------------------------------------------------

// One particle per cell, drawn around the cell's middle. They are drawn faded and unscaled, so
// each is a soft, simple shape that reads at a glance.
void DustCells(PictureLog& log, const std::string& name, int size,
               const std::function<void(cairo_t*, int)>& draw) {
    GridLayout grid{8, 8, 1, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        cairo_translate(cr, size / 2.0, size / 2.0);
        draw(cr, i);
    });
    SaveDivided(log, name, canvas, grid);
}

void Petal(cairo_t* cr, double angle, double length, Colour colour) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, -length / 2, 0);
    cairo_curve_to(cr, -length / 4, -length * 0.38, length / 4, -length * 0.38, length / 2, 0);
    cairo_curve_to(cr, length / 4, length * 0.3, -length / 4, length * 0.3, -length / 2, 0);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 1.0, WithAlpha(palette::outlineSoft, 0.6));
    cairo_restore(cr);
}

void DustPuff(cairo_t* cr, double r, Colour colour) {
    SoftSpot(cr, 0, 0, r, r * 0.85, colour);
    SoftSpot(cr, -r * 0.3, -r * 0.25, r * 0.5, r * 0.45, WithAlpha(palette::white, colour.a * 0.5));
}

// Picnic Hill: trampled dust, bits of grass and a few petals.
void MakeMeadowDust(PictureLog& log) {
    DustCells(log, "dust_meadow", 24, [](cairo_t* cr, int i) {
        switch (i) {
            case 0:
                DustPuff(cr, 10, WithAlpha(palette::creamShade, 0.85));
                break;
            case 1:
                DustPuff(cr, 8, WithAlpha(palette::cream, 0.9));
                break;
            case 2:
                Petal(cr, 0.5, 14, palette::herbLight);
                break;
            case 3:
                Petal(cr, -0.9, 12, palette::herb);
                break;
            case 4:
                Petal(cr, 1.2, 11, palette::glowPink);
                break;
            case 5:
                Petal(cr, -0.3, 11, palette::white);
                break;
            case 6:
                DustPuff(cr, 6, WithAlpha(palette::woodLight, 0.8));
                break;
            default:
                Petal(cr, 2.0, 10, palette::butterLight);
                break;
        }
    });
}

// The story's dust: sugar sparkles, steam puffs, petals and little hearts.
void MakeStorySparkleDust(PictureLog& log) {
    DustCells(log, "dust_sparkle", 28, [](cairo_t* cr, int i) {
        switch (i) {
            case 0:
                Sparkle(cr, 0, 0, 11, palette::glowWarm, 1.0);
                break;
            case 1:
                Sparkle(cr, 0, 0, 8, palette::glowMint, 1.0);
                break;
            case 2:
                DustPuff(cr, 11, WithAlpha(palette::creamLight, 0.9));
                break;
            case 3:
                DustPuff(cr, 8, WithAlpha(palette::white, 0.9));
                break;
            case 4:
                Petal(cr, 0.6, 13, palette::glowPink);
                break;
            case 5:
                Petal(cr, -1.0, 12, palette::butterLight);
                break;
            case 6: {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 6);
                cairo_curve_to(cr, -9, 0, -5, -7, 0, -3);
                cairo_curve_to(cr, 5, -7, 9, 0, 0, 6);
                cairo_close_path(cr);
                SetColour(cr, palette::tomatoLight);
                cairo_fill_preserve(cr);
                StrokeOutline(cr, 1.2, palette::tomatoShade);
                break;
            }
            default:
                Sparkle(cr, 0, 0, 6, palette::white, 1.0);
                break;
        }
    });
}

}  // namespace

void MakeFieldPictures(PictureLog& log) {
    MakeMeadowDust(log);
    MakeStorySparkleDust(log);
    MakeHillSky(log);
    MakeHillFar(log);
    MakeHillNear(log);
    MakeHillLight(log);
    MakeHillCloudShade(log);
    MakeHillWalls(log);
    MakeStorySkyDay(log);
    MakeStorySkyNight(log);
    MakeStoryHills(log);
    MakeStoryMeadow(log);
    MakeStoryNightShade(log);
    MakeStoryNightVeil(log);
    MakeStorySunRays(log);
    MakeStoryMagicGlow(log);
    MakeStoryTwinkle(log);
    MakeStoryVignette(log);
}
