// The pictures of "picnicFeast", the show after Picnic Hill is won: the hill at dusk in layers
// (sky, far hills, the meadow with its blanket, tree and string of paper lanterns, nightfall,
// the lanterns' light, the hedges in front), and what glides over it, each lit by the low sun:
// tavin with the basket, viruz, the dishes of the won-back feast, the lanterns as they light,
// the critters peeking from the hedges, the captions and the closing call.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters.h"
#include "field_art.h"
#include "menu_art.h"
#include "pictures.h"
#include "story_art.h"
#include "story_feast_layout.h"
#include "world/world.h"

namespace {

using namespace scenery;
using namespace feast;

// ---- the light of the scene ------------------------------------------------------------------

// The sun is low on the right, behind the far hills; everything in the meadow sinks a little
// toward berry dusk and catches warm light on its right-hand side.
const SceneLight kDusk{Mix(palette::berryShade, palette::nightShade, 0.4), 0.2, palette::glowWarm, 0.32, -0.25};
// Lit lanterns overhead: the figures under the string catch them from above.
const SceneLight kLanternLit{Mix(palette::berryShade, palette::nightShade, 0.4), 0.16, palette::glowWarm, 0.38,
                             -1.2};

// The dusk hues of the land, darkest nearest the viewer, where the light is behind everything.
const Colour kFarHill = Mix(Mix(palette::berry, palette::skyLight, 0.3), palette::tomatoLight, 0.18);
const Colour kNearHill = Mix(Mix(palette::herbShade, palette::berry, 0.55), palette::nightShade, 0.25);
const Colour kDuskLeaves = Mix(Mix(palette::herbShade, palette::berryShade, 0.45), palette::nightShade, 0.15);
const Colour kDuskLeavesShade = Mix(palette::berryShade, palette::nightShade, 0.55);
const Colour kRim = Mix(palette::glowWarm, palette::tomatoLight, 0.35);

void FillRect(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<std::pair<double, Colour>> stops) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, stops);
}

// A warm line along the top of a silhouette, brightest toward the sun.
void RimLight(cairo_t* cr, const PathFn& edge, double width, double strength) {
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(kSunX, kSunY, 40, kSunX, kSunY, 900);
    AddStop(p, 0, WithAlpha(kRim, strength));
    AddStop(p, 1, WithAlpha(kRim, strength * 0.15));
    cairo_new_path(cr);
    edge(cr);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// ---- the field's layers -----------------------------------------------------------------------

void DuskCloud(cairo_t* cr, double cx, double cy, double width, double height, std::uint32_t seed) {
    // A long bank of cloud lit pink and gold from below by a sun it can still see: a few soft
    // lumps of different sizes, the biggest in the middle, on a flat underside.
    Seeds s(seed);
    PathFn shape = [&](cairo_t* c) {
        Seeds lumps(seed);
        const int count = 4;
        for (int i = 0; i < count; ++i) {
            double t = (i + 0.5) / count;
            double r = height * (0.55 + 0.6 * std::sin(t * kPi)) * lumps.Range(0.75, 1.25);
            double x = cx - width / 2 + t * width + lumps.Range(-0.06, 0.06) * width;
            cairo_new_sub_path(c);
            EllipsePath(c, x, cy - r * 0.45, r * 1.9, r);
        }
        cairo_new_sub_path(c);
        RoundedRectPath(c, cx - width * 0.55, cy - height * 0.35, width * 1.1, height * 0.7, height * 0.35);
    };
    (void)s;
    Glow(cr, cx, cy + height * 0.3, width * 0.5, palette::glowPink, 0.12);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillTwoTone(cr,
                {Mix(palette::berry, palette::nightLight, 0.3), Mix(palette::glowPink, palette::berryLight, 0.35),
                 Mix(palette::butterLight, palette::glowPink, 0.3)},
                kPi / 2, 0.45);
    cairo_new_path(cr);
}

void MakeFeastSky(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    FillRect(cr, 0, 0, kWidth, kHeight,
             {{0, Mix(palette::nightShade, palette::berryShade, 0.45)},
              {0.2, Mix(palette::berryShade, palette::nightLight, 0.35)},
              {0.38, Mix(palette::berry, palette::glowPink, 0.45)},
              {0.5, Mix(palette::glowPink, palette::tomatoLight, 0.45)},
              {0.58, Mix(palette::tomatoLight, palette::butter, 0.55)},
              {0.7, palette::butterLight},
              {1, palette::butterLight}});
    // The first stars, only where the sky has darkened.
    Seeds s(301);
    for (int i = 0; i < 70; ++i) {
        double x = s.Range(0, kWidth), y = s.Range(0, 200);
        double a = (1 - y / 200) * s.Range(0.3, 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, s.Range(0.7, 1.6), 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, a));
        cairo_fill(cr);
    }
    // A pale moon rising opposite the sun.
    Glow(cr, 480, 92, 90, palette::glowPink, 0.25);
    OutlinedShape(
        cr, [](cairo_t* c) { cairo_arc(c, 480, 92, 28, 0, 2 * kPi); },
        {palette::creamLight, Mix(palette::creamLight, palette::glowPink, 0.3), Mix(palette::berryLight, palette::glowPink, 0.4)},
        0, 1.0);
    // The sun, sinking behind the hills, and the warmth it spills over the sky.
    Glow(cr, kSunX, kSunY, 520, palette::glowWarm, 0.6);
    Glow(cr, kSunX, kSunY, 220, palette::butterLight, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, kSunX, kSunY, 66, 0, 2 * kPi);
    FillVertical(cr, kSunY - 66, kSunY + 66, {{0, palette::white}, {1, palette::butterLight}});
    DuskCloud(cr, 470, 215, 300, 26, 7);
    DuskCloud(cr, 820, 140, 260, 22, 11);
    DuskCloud(cr, 930, 285, 150, 14, 17);
    SavePlain(log, "feast_sky", canvas);
}

void MakeFeastHills(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    const double farBase = kHorizon - 30, nearBase = kHorizon + 12;
    // The far range, hazed to lavender by the evening air.
    HillPath(cr, farBase, 52, 0.9, 1.6);
    FillVertical(cr, farBase - 80, farBase + 60, {{0, kFarHill}, {1, Mix(kFarHill, palette::berry, 0.35)}});
    RimLight(cr, [&](cairo_t* c) { HillPath(c, farBase, 52, 0.9, 1.6); }, 3, 0.7);
    for (int i = 0; i < 8; ++i) {
        double x = 40 + i * 135 + (i % 2) * 25;
        if (std::fabs(x - 250) < 60) continue;
        Tree(cr, x, HillTop(x, farBase, 52, 0.9, 1.6) + 8, 42, Mix(kFarHill, palette::berryShade, 0.35),
             Mix(kFarHill, palette::berryShade, 0.55), Mix(kFarHill, palette::woodShade, 0.5), 0);
    }
    // The village kitchen on the ridge, its windows lit for supper, smoke curling from the chimney.
    const double cottageX = 220, cottageGround = HillTop(cottageX + 36, farBase, 52, 0.9, 1.6) + 10;
    Cottage(cr, cottageX, cottageGround, 72, 0.0);
    DrawTinted(
        cr, [&](cairo_t* c) { Cottage(c, cottageX, cottageGround, 72, 0.0); },
        [](cairo_t* c) { SetColour(c, WithAlpha(Mix(palette::berryShade, palette::nightShade, 0.3), 0.45)); });
    LitWindows(cr, cottageX, cottageGround, 72, 18, 0.8);
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        cairo_new_path(cr);
        cairo_arc(cr, cottageX + 72 * 0.58 + std::sin(t * 3) * 10 + t * 26, cottageGround - 100 - t * 70,
                  5 + t * 9, 0, 2 * kPi);
        SetColour(cr, WithAlpha(Mix(palette::creamLight, palette::glowPink, 0.4), 0.35 * (1 - t * 0.7)));
        cairo_fill(cr);
    }
    // The near range, darker, with a hedgerow of round trees.
    HillPath(cr, nearBase, 34, 2.6, 1.2);
    FillVertical(cr, nearBase - 50, nearBase + 80, {{0, kNearHill}, {1, Mix(kNearHill, palette::nightShade, 0.3)}});
    RimLight(cr, [&](cairo_t* c) { HillPath(c, nearBase, 34, 2.6, 1.2); }, 2.5, 0.55);
    for (int i = 0; i < 6; ++i) {
        double x = 90 + i * 180;
        double ground = HillTop(x, nearBase, 34, 2.6, 1.2) + 10;
        Tree(cr, x, ground, 64, kDuskLeaves, kDuskLeavesShade, Mix(palette::woodShade, palette::nightShade, 0.4), 2);
    }
    SavePlain(log, "feast_hills", canvas);
}

// A paper lantern hanging from its cord: its middle at (x, y). Unlit it is dim paper; lit, it
// glows from within.
void Lantern(cairo_t* cr, double x, double y, const Tones& paper, bool lit) {
    const double w = kLanternWidth, h = kLanternHeight;
    Tones body = paper;
    if (!lit) {
        const Colour dim = Mix(palette::berryShade, palette::nightShade, 0.3);
        body = {Mix(paper.light, dim, 0.35), Mix(paper.base, dim, 0.45), Mix(paper.shade, dim, 0.5)};
    }
    if (lit) Glow(cr, x, y, w * 1.3, palette::glowWarm, 0.55);
    PathFn shape = [&](cairo_t* c) { EllipsePath(c, x, y, w / 2, h / 2); };
    OutlinedShape(cr, shape, body, 2, kPi / 2);
    if (lit) {
        // The candle inside shines through the paper.
        cairo_save(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_clip(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y + h * 0.1, 0, x, y + h * 0.1, w * 0.6);
        AddStop(p, 0, WithAlpha(palette::white, 0.8));
        AddStop(p, 0.45, WithAlpha(palette::butterLight, 0.38));
        AddStop(p, 1, WithAlpha(palette::butterLight, 0));
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    // The paper's ribs.
    cairo_new_path(cr);
    for (double k : {-0.28, 0.0, 0.28}) {
        cairo_move_to(cr, x + k * w, y - h / 2 + 3);
        cairo_curve_to(cr, x + k * w * 1.5, y - h * 0.2, x + k * w * 1.5, y + h * 0.2, x + k * w, y + h / 2 - 3);
    }
    StrokeOutline(cr, 1.2, WithAlpha(lit ? paper.shade : palette::outline, lit ? 0.6 : 0.35));
    // Wooden caps top and bottom.
    const Tones cap = lit ? tones::wood : Tones{Mix(palette::woodLight, palette::berryShade, 0.3),
                                                Mix(palette::wood, palette::berryShade, 0.4),
                                                Mix(palette::woodShade, palette::nightShade, 0.4)};
    OutlinedShape(cr, [&](cairo_t* c) { RoundedRectPath(c, x - w * 0.28, y - h / 2 - 4, w * 0.56, 7, 2); }, cap, 1.5);
    OutlinedShape(cr, [&](cairo_t* c) { RoundedRectPath(c, x - w * 0.22, y + h / 2 - 3, w * 0.44, 6, 2); }, cap, 1.5);
    // A little tassel.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h / 2 + 3);
    cairo_line_to(cr, x, y + h / 2 + 12);
    StrokeOutline(cr, 2, lit ? palette::tomato : Mix(palette::tomatoShade, palette::nightShade, 0.4));
}

void LanternString(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kStringFrom[0], kStringFrom[1]);
    cairo_curve_to(cr, kStringMid[0], kStringMid[1], kStringMid[0], kStringMid[1], kStringTo[0], kStringTo[1]);
    StrokeOutline(cr, 2.2, Mix(palette::outline, palette::berryShade, 0.3));
    for (int i = 0; i < kLanternCount; ++i) {
        const LanternSpot spot = LanternAt(i);
        cairo_new_path(cr);
        cairo_move_to(cr, spot.hookX, spot.hookY);
        cairo_line_to(cr, spot.x, spot.y - kLanternHeight / 2 - 4);
        StrokeOutline(cr, 1.5, Mix(palette::outline, palette::berryShade, 0.3));
        Lantern(cr, spot.x, spot.y, LanternPaper(i), false);
    }
}

// The big tree at the left that the lantern string is tied to.
void BigTree(cairo_t* cr) {
    const double x = 70, ground = 600, size = 560;
    Tree(cr, x, ground, size, kDuskLeaves, kDuskLeavesShade, Mix(palette::woodShade, palette::berryShade, 0.3), 5);
    // The crown's right side catches the last of the sun.
    PathFn crown = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, x, ground - size * 0.78, size * 0.36, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc(c, x - size * 0.24, ground - size * 0.55, size * 0.27, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc(c, x + size * 0.25, ground - size * 0.57, size * 0.28, 0, 2 * kPi);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    crown(cr);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x + size * 0.55, 0, x + size * 0.1, 0);
    AddStop(p, 0, WithAlpha(kRim, 0.45));
    AddStop(p, 1, WithAlpha(kRim, 0));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // The twig the string is tied to, poking out of the leaves.
    cairo_new_path(cr);
    cairo_move_to(cr, kStringFrom[0] - 30, kStringFrom[1] + 14);
    cairo_line_to(cr, kStringFrom[0] + 4, kStringFrom[1]);
    StrokeOutline(cr, 7, palette::outline);
    cairo_new_path(cr);
    cairo_move_to(cr, kStringFrom[0] - 30, kStringFrom[1] + 14);
    cairo_line_to(cr, kStringFrom[0] + 4, kStringFrom[1]);
    StrokeOutline(cr, 3.5, Mix(palette::woodShade, palette::berryShade, 0.3));
}

void Post(cairo_t* cr) {
    const double x = kStringTo[0], top = kStringTo[1] - 14, ground = 610;
    OutlinedShape(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x - 9, top, 18, ground - top, 4); },
        {Mix(palette::woodLight, kRim, 0.3), Mix(palette::wood, palette::berryShade, 0.35),
         Mix(palette::woodShade, palette::nightShade, 0.4)},
        2.5, kPi);
    OutlinedShape(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x - 13, top - 8, 26, 12, 4); },
        {Mix(palette::woodLight, kRim, 0.3), Mix(palette::wood, palette::berryShade, 0.35),
         Mix(palette::woodShade, palette::nightShade, 0.4)},
        2.5, kPi);
}

void MakeFeastMeadow(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    const double top = kMeadowTop;
    PathFn ground = [&](cairo_t* c) {
        cairo_move_to(c, 0, top + 20);
        cairo_curve_to(c, 300, top - 12, 700, top - 16, kWidth, top + 14);
        cairo_line_to(c, kWidth, kHeight);
        cairo_line_to(c, 0, kHeight);
        cairo_close_path(c);
    };
    // The meadow is painted as by day, then graded: gold where the low sun still reaches the far
    // grass, berry shadow nearer the viewer.
    auto meadow = [&](cairo_t* c) {
        cairo_new_path(c);
        ground(c);
        FillVertical(c, top - 20, kHeight,
                     {{0, Mix(palette::herbLight, palette::herb, 0.35)},
                      {0.6, Mix(palette::herbLight, palette::herb, 0.75)},
                      {1, Mix(palette::herb, palette::herbShade, 0.4)}});
        cairo_save(c);
        cairo_new_path(c);
        ground(c);
        cairo_clip(c);
        MeadowDetail(c, top - 20, 29, 0.7);
        cairo_restore(c);
    };
    DrawTinted(cr, meadow, [&](cairo_t* c) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top - 20, 0, kHeight);
        AddStop(p, 0, WithAlpha(Mix(palette::tomatoLight, palette::butter, 0.4), 0.42));
        AddStop(p, 0.3, WithAlpha(Mix(palette::berry, palette::tomato, 0.3), 0.38));
        AddStop(p, 1, WithAlpha(Mix(palette::berryShade, palette::nightShade, 0.5), 0.55));
        cairo_set_source(c, p);
        cairo_pattern_destroy(p);
    });
    // Sunlight skims the far edge of the grass.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top + 20);
    cairo_curve_to(cr, 300, top - 12, 700, top - 16, kWidth, top + 14);
    RimLight(cr, [&](cairo_t* c) {
        cairo_move_to(c, 0, top + 20);
        cairo_curve_to(c, 300, top - 12, 700, top - 16, kWidth, top + 14);
    }, 4, 0.5);
    // Hedges along the meadow's far edge, with a gap where the sun goes down.
    const double hedges[][2] = {{250, 84}, {340, 70}, {430, 92}, {880, 86}, {975, 74}};
    for (const auto& hedge : hedges) {
        const double x = hedge[0], w = hedge[1];
        DrawTinted(
            cr, [&](cairo_t* c) { DrawBush(c, x, top + 12 + w * 0.08, w, tones::herb); },
            [](cairo_t* c) { SetColour(c, WithAlpha(Mix(palette::berryShade, palette::nightShade, 0.3), 0.5)); });
    }
    BigTree(cr);
    Post(cr);
    // The blanket, spread for the feast, in the evening's colours.
    DrawTinted(
        cr, [](cairo_t* c) { DrawBlanket(c, kBlanketX, kBlanketNear, kBlanketWidth, kBlanketDepth, tones::tomato); },
        [](cairo_t* c) {
            cairo_pattern_t* p = cairo_pattern_create_linear(kBlanketX + 300, 0, kBlanketX - 300, 0);
            AddStop(p, 0, WithAlpha(Mix(palette::tomatoLight, palette::butter, 0.5), 0.22));
            AddStop(p, 1, WithAlpha(Mix(palette::berryShade, palette::nightShade, 0.4), 0.3));
            cairo_set_source(c, p);
            cairo_pattern_destroy(p);
        });
    LanternString(cr);
    SavePlain(log, "feast_meadow", canvas);
}

void MakeFeastNightfall(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // Blue evening over everything, thinnest low in the west where the sky still glows.
    FillRect(cr, 0, 0, kWidth, kHeight,
             {{0, WithAlpha(palette::nightShade, 0.62)},
              {0.45, WithAlpha(Mix(palette::night, palette::berryShade, 0.4), 0.42)},
              {0.6, WithAlpha(Mix(palette::night, palette::berryShade, 0.4), 0.3)},
              {1, WithAlpha(palette::nightShade, 0.5)}});
    // More stars come out.
    Seeds s(303);
    for (int i = 0; i < 90; ++i) {
        double x = s.Range(0, kWidth), y = s.Range(0, 300);
        if (std::hypot(x - 480, y - 92) < 45) continue;
        double size = s.Range(0.8, 2.0);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, size, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, (1 - y / 330) * s.Range(0.5, 1.0)));
        cairo_fill(cr);
        if (size > 1.8) Sparkle(cr, x, y, size * 5, palette::glowWarm, 0.5);
    }
    SavePlain(log, "feast_nightfall", canvas);
}

void MakeFeastLanternPools(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // The lanterns' light on the grass and the blanket under the string.
    for (int i = 0; i < kLanternCount; ++i) {
        const LanternSpot spot = LanternAt(i);
        cairo_save(cr);
        cairo_translate(cr, spot.x, kBlanketNear - 70 + (spot.x - kBlanketX) * 0.05);
        cairo_scale(cr, 1.9, 0.6);
        Glow(cr, 0, 0, 130, palette::glowWarm, 0.33);
        cairo_restore(cr);
        // And on the leaves and the post nearby.
        Glow(cr, spot.x, spot.y, 120, palette::glowWarm, 0.16);
    }
    SavePlain(log, "feast_lanternPools", canvas);
}

// A hedge in front of the scene, dark against the sunset, its top edge caught by the lanterns.
void ForegroundHedge(cairo_t* cr, double cx, double by, double width, std::uint32_t seed) {
    DrawTinted(
        cr, [&](cairo_t* c) { DrawBush(c, cx, by, width, tones::herb); },
        [&](cairo_t* c) {
            cairo_pattern_t* p = cairo_pattern_create_linear(0, by - width * 0.7, 0, by);
            AddStop(p, 0, WithAlpha(Mix(palette::berryShade, palette::nightShade, 0.2), 0.45));
            AddStop(p, 1, WithAlpha(palette::nightShade, 0.72));
            cairo_set_source(c, p);
            cairo_pattern_destroy(p);
        });
    Seeds s(seed);
    for (int i = 0; i < 60; ++i) {
        double x = cx + s.Range(-0.5, 0.5) * width, y = by - s.Range(0, 0.2) * width;
        Tuft(cr, x, y + 6, s.Range(10, 22), Mix(palette::herbShade, palette::nightShade, s.Range(0.3, 0.6)));
    }
}

void MakeFeastForeground(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    ForegroundHedge(cr, kLeftHedgeX, 800, 270, 61);
    ForegroundHedge(cr, kRightHedgeX, 805, 280, 67);
    // Tall grass along the bottom edge, darkest at the very front.
    Seeds s(71);
    for (int i = 0; i < 140; ++i) {
        double x = s.Range(-10, kWidth + 10), y = kHeight + 6 - s.Range(0, 16);
        Tuft(cr, x, y, s.Range(16, 34), Mix(Mix(palette::herbShade, palette::berryShade, 0.4), palette::nightShade,
                                           s.Range(0.35, 0.6)));
    }
    SavePlain(log, "feast_foreground", canvas);
}

void MakeFeastLanternHalos(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    for (int i = 0; i < kLanternCount; ++i) {
        const LanternSpot spot = LanternAt(i);
        Glow(cr, spot.x, spot.y, 95, palette::glowWarm, 0.42);
        Glow(cr, spot.x, spot.y, 34, palette::butterLight, 0.5);
    }
    SavePlain(log, "feast_lanternHalos", canvas);
}

void MakeFeastFireflies(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    Seeds s(97);
    for (int i = 0; i < 34; ++i) {
        double x = s.Range(20, kWidth - 20), y = s.Range(kMeadowTop - 40, kHeight - 30);
        if (std::fabs(x - kBlanketX) < 230 && y > kBlanketNear - kBlanketDepth - 10 && y < kBlanketNear + 10)
            continue;
        Glow(cr, x, y, s.Range(8, 15), Mix(palette::butterLight, palette::glowMint, 0.35), 0.85);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 1.6, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::white, 0.8));
        cairo_fill(cr);
    }
    SavePlain(log, "feast_fireflies", canvas);
}

void MakeFeastSunGlare(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    // Long rays of the setting sun reaching across the meadow.
    SunRays(cr, kSunX, kSunY, {8, kPi * 0.55, 0.13, 0.03, 0.015, 1200, 60, 700, 0.07});
    Glow(cr, kSunX, kSunY, 300, palette::glowWarm, 0.22);
    SavePlain(log, "feast_sunGlare", canvas);
}

void MakeFeastVignette(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    Vignette(canvas.cr, kWidth, kHeight, 0.5, Mix(palette::outline, palette::berryShade, 0.4));
    SavePlain(log, "feast_vignette", canvas);
}

// ---- the figures --------------------------------------------------------------------------------

constexpr double kTavinScale = 1.5;  // as in the opening show

void PlaceTavin(cairo_t* cr) {
    cairo_translate(cr, 0, -(hero::kTavinTop + hero::kTavinBottom) / 2 * kTavinScale);
    cairo_scale(cr, kTavinScale, kTavinScale);
}

// tavin walks in carrying the basket of won-back food in both arms.
void MakeTavinCarry(PictureLog& log) {
    StoryAnimation(log, "feast_tavinCarry", 8, 4, 220, 220, 4, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kDusk, 110, [&](cairo_t* c) {
            PlaceTavin(c);
            hero::TavinPose pose;
            pose.facing = 0.2;
            pose.walk = i / 8.0;
            pose.stride = 0.9;
            pose.ladle = false;
            hero::DrawTavin(c, pose);
            world::Pose basket;
            basket.facing = kPi / 2 - 0.3;
            basket.shadow = false;
            const double bob = -std::fabs(std::cos(2 * kPi * i / 8.0)) * 2.2 + 2.2;
            world::DrawFitted(c, world::Thing::PicnicBasket, 16, 16 + bob, 54, basket);
        });
    });
}

void MakeTavinStand(PictureLog& log, const std::string& name, double facing, const SceneLight& light) {
    StoryAnimation(log, name, 8, 4, 220, 220, 8, kEndLoop, [&](cairo_t* cr, int i) {
        DrawLit(cr, light, 110, [&](cairo_t* c) {
            PlaceTavin(c);
            hero::TavinPose pose;
            pose.facing = facing;
            pose.stride = 0;
            pose.hop = (1 + std::sin(2 * kPi * i / 8)) * 0.6;
            pose.blink = i == 6 ? 1 : 0;
            hero::DrawTavin(c, pose);
        });
    });
}

void MakeTavinCheer(PictureLog& log) {
    StoryAnimation(log, "feast_tavinCheer", 8, 4, 240, 240, 5, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLanternLit, 120, [&](cairo_t* c) {
            double t = i / 8.0;
            cairo_translate(c, 0, -8);
            PlaceTavin(c);
            hero::TavinPose pose;
            pose.facing = kPi / 2 - 0.25;
            pose.stride = 0;
            pose.ladleRaise = 1;
            pose.cheer = true;
            pose.hop = std::max(0.0, std::sin(2 * kPi * t)) * 12;
            hero::DrawTavin(c, pose);
        });
    });
}

void MakeViruz(PictureLog& log, const std::string& name, double facing, std::optional<double> heading) {
    StoryAnimation(log, name, 6, 6, 160, 160, 3, kEndLoop, [&](cairo_t* cr, int i) {
        // viruz shines by itself: the dusk only touches it lightly.
        SceneLight light = kDusk;
        light.shadeAmount = 0.08;
        light.lightAmount = 0.18;
        DrawLit(cr, light, 80, [&](cairo_t* c) {
            cairo_scale(c, 2.2, 2.2);
            hero::ViruzPose pose;
            pose.facing = facing;
            pose.beat = i / 6.0;
            pose.heading = heading;
            pose.cheer = true;
            hero::DrawViruz(c, pose);
        });
    });
}

// A dish of the feast standing on the blanket, with the little shadow it casts there.
void Dish(cairo_t* cr, world::Thing thing, double width, double facing) {
    cairo_new_path(cr);
    EllipsePath(cr, 0, width * 0.22, width * 0.42, width * 0.1);
    SetColour(cr, WithAlpha(palette::outline, 0.22));
    cairo_fill(cr);
    world::Pose pose;
    pose.facing = facing;
    pose.shadow = false;
    world::DrawFitted(cr, thing, 0, 0, width, pose);
}

void MakeDishes(PictureLog& log) {
    for (const DishSpot& dish : Dishes()) {
        const int cell = static_cast<int>(std::ceil(dish.width * 1.3 / 2)) * 2;
        StoryStill(log, dish.picture, cell, cell, [&](cairo_t* cr) {
            DrawLit(cr, kLanternLit, cell / 2.0, [&](cairo_t* c) { Dish(c, dish.thing, dish.width, dish.facing); });
        });
    }
    // The jam jar is drawn by the jar helper rather than as a dish.
    StoryStill(log, "feast_jam", 64, 80, [](cairo_t* cr) {
        DrawLit(cr, kLanternLit, 40, [](cairo_t* c) {
            cairo_new_path(c);
            EllipsePath(c, 0, 30, 22, 5);
            SetColour(c, WithAlpha(palette::outline, 0.22));
            cairo_fill(c);
            world::DrawJar(c, 0, 30, 36, 48, tones::berry);
        });
    });
    // As wide as the one tavin carries in, so putting it down does not change its size.
    StoryStill(log, "feast_basket", 130, 130, [](cairo_t* cr) {
        DrawLit(cr, kDusk, 65, [](cairo_t* c) {
            world::Pose basket;
            basket.facing = kPi / 2 - 0.3;
            world::DrawFitted(c, world::Thing::PicnicBasket, 0, 0, 82, basket);
        });
    });
}

// A lantern coming alight: a bright bloom that settles into a gentle flicker.
void MakeLitLanterns(PictureLog& log) {
    for (int colour = 0; colour < 3; ++colour) {
        const std::string name = std::string("feast_lanternLit") + std::to_string(colour);
        const int w = 96, h = 112;
        StoryAnimation(log, name, 4, 4, w, h, 6, kEndLoop, [&](cairo_t* cr, int i) {
            Lantern(cr, 0, 0, LanternPaper(colour), true);
            Glow(cr, 0, 2, 18 + (i % 2) * 4, palette::white, 0.25 + 0.1 * (i == 2));
        });
    }
    // The spark viruz leaves on each wick.
    StoryAnimation(log, "feast_spark", 8, 4, 160, 160, 3, kEndStop, [](cairo_t* cr, int i) {
        double t = i / 7.0, fade = 1 - t;
        Glow(cr, 0, 0, 30 + 50 * t, palette::glowWarm, 0.8 * fade);
        for (int k = 0; k < 6; ++k) {
            double a = k * kPi / 3 + t;
            double r = 10 + 55 * std::sqrt(t);
            Sparkle(cr, std::cos(a) * r, std::sin(a) * r, (16 - 8 * t), k % 2 ? palette::glowWarm : palette::glowMint,
                    fade);
        }
    });
}

// The critters that come for a share: wide-eyed and hopeful now, not thieves.
world::Pose Peeking(double facing, double phase) {
    world::Pose pose;
    pose.facing = facing;
    pose.phase = phase;
    pose.angry = false;
    pose.shadow = false;
    return pose;
}

void MakeCritters(PictureLog& log) {
    StoryAnimation(log, "feast_antPeek", 4, 4, 140, 140, 12, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLanternLit, 70, [&](cairo_t* c) {
            world::DrawAt(c, world::Thing::Ant, 0, 0, 120, Peeking(0.35 + (i == 2 ? 0.25 : 0), 0));
        });
    });
    StoryAnimation(log, "feast_slimePeek", 6, 6, 150, 150, 8, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLanternLit, 75, [&](cairo_t* c) {
            world::Pose pose = Peeking(kPi - 0.35, i / 6.0);
            pose.tint = Tones{WithAlpha(palette::berryLight, 0.95), WithAlpha(palette::berry, 0.9),
                              WithAlpha(palette::berryShade, 0.95)};
            world::DrawAt(c, world::Thing::JellySlime, 0, 0, 130, pose);
        });
    });
    StoryAnimation(log, "feast_beeHover", 6, 6, 150, 150, 2, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLanternLit, 75, [&](cairo_t* c) {
            world::DrawAt(c, world::Thing::Bee, 0, 0, 120, Peeking(kPi - 0.4, i / 6.0));
        });
    });
    // Each with its share, scampering off happy.
    StoryAnimation(log, "feast_antShare", 8, 4, 140, 140, 4, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLanternLit, 70, [&](cairo_t* c) {
            world::Pose pose = Peeking(kPi - 0.2, i / 8.0);
            pose.loot = true;
            world::DrawAt(c, world::Thing::Ant, 0, 0, 120, pose);
        });
    });
    StoryAnimation(log, "feast_slimeShare", 8, 4, 150, 150, 5, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLanternLit, 75, [&](cairo_t* c) {
            world::Pose pose = Peeking(0.2, i / 8.0);
            pose.loot = true;
            pose.tint = Tones{WithAlpha(palette::berryLight, 0.95), WithAlpha(palette::berry, 0.9),
                              WithAlpha(palette::berryShade, 0.95)};
            world::DrawAt(c, world::Thing::JellySlime, 0, 0, 130, pose);
        });
    });
    StoryAnimation(log, "feast_beeShare", 6, 6, 170, 170, 2, kEndLoop, [](cairo_t* cr, int i) {
        DrawLit(cr, kLanternLit, 85, [&](cairo_t* c) {
            world::Pose pose = Peeking(-0.3, i / 6.0);
            pose.loot = true;
            world::DrawAt(c, world::Thing::Bee, 0, 0, 120, pose);
        });
    });
}

void MakeWords(PictureLog& log) {
    StoryCaption(log, "feast_caption1", {"The sun was setting over Picnic Hill..."}, 32);
    StoryCaption(log, "feast_caption2", {"...and every crumb of the feast", "was home again!"}, 30);
    StoryCaption(log, "feast_caption3", {"Viruz lit the lanterns, one by one."}, 32);
    StoryCaption(log, "feast_caption4", {"But who was that, peeking from the hedges?"}, 30);
    StoryCaption(log, "feast_caption5", {"There was plenty for everyone:", "a feast is best when it's shared!"}, 30);
    StoryCall(log, "feast_call", "A feast well won!", 72);
}

}  // namespace

void MakeFeastPictures(PictureLog& log) {
    MakeFeastSky(log);
    MakeFeastHills(log);
    MakeFeastMeadow(log);
    MakeFeastNightfall(log);
    MakeFeastLanternPools(log);
    MakeFeastForeground(log);
    MakeFeastLanternHalos(log);
    MakeFeastFireflies(log);
    MakeFeastSunGlare(log);
    MakeFeastVignette(log);
    MakeTavinCarry(log);
    MakeTavinStand(log, "feast_tavinStand", kPi / 2 - 0.5, kDusk);
    MakeTavinStand(log, "feast_tavinLookLeft", kPi / 2 + 0.7, kLanternLit);
    MakeTavinCheer(log);
    MakeViruz(log, "feast_viruzFly", kPi / 2, std::nullopt);
    MakeViruz(log, "feast_viruzFlyRight", 0.3, 0.0);
    MakeDishes(log);
    MakeLitLanterns(log);
    MakeCritters(log);
    MakeWords(log);
}
