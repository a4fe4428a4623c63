// The opening show's pictures besides the heroes: the feast and its empty blanket, the critters
// that carry it off, single foods that tumble through the air, a puff of steam, hearts and the
// captions that tell the story.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "menu_art.h"
#include "pictures.h"
#include "story_art.h"
#include "world/world.h"

namespace {

constexpr double kLight = 1.0;  // lit from the upper left

void Shape(cairo_t* cr, const PathFn& path, const Tones& tones, double outline = 2.2) {
    OutlinedShape(cr, path, tones, outline, kLight);
}

// The story's slime is a see-through berry jelly, like the queen it serves.
const Tones kBerryJelly{WithAlpha(palette::berryLight, 0.95), WithAlpha(palette::berry, 0.9),
                        WithAlpha(palette::berryShade, 0.95)};

// The thieves: mischievous rather than cross, each making off to the right with its loot.
world::Pose Thief(double phase) {
    world::Pose pose;
    pose.facing = 0.15;
    pose.phase = phase;
    pose.loot = true;
    pose.angry = false;
    return pose;
}

// A dish of the feast, without a shadow of its own: the blanket is under it.
void Dish(cairo_t* cr, world::Thing thing, double x, double y, double width, double facing = kPi / 2,
          double phase = 0) {
    world::Pose pose;
    pose.facing = facing;
    pose.phase = phase;
    pose.shadow = false;
    world::DrawFitted(cr, thing, x, y, width, pose);
}

// ---- the pictures ----------------------------------------------------------------------------

void FeastOnBlanket(cairo_t* cr, bool eaten, int twinkle) {
    DrawBlanket(cr, 0, 70, 440, 120, tones::tomato);
    if (eaten) {
        // Only crumbs, an upturned cup and a licked-clean dish.
        const double crumbs[][2] = {{-120, 20}, {-60, 40}, {20, 10},  {80, 45},
                                    {140, 15},  {-10, 52}, {60, -10}, {-150, 50}};
        for (const auto& c : crumbs) {
            cairo_new_path(cr);
            cairo_arc(cr, c[0], c[1], 3.5, 0, 2 * kPi);
            SetColour(cr, palette::butterShade);
            cairo_fill(cr);
        }
        Shape(
            cr, [](cairo_t* c) { EllipsePath(c, 40, 20, 60, 20); }, tones::steel, 2.2);
        cairo_save(cr);
        cairo_translate(cr, -110, 10);
        cairo_rotate(cr, 1.4);
        Shape(
            cr, [](cairo_t* c) { RoundedRectPath(c, -14, -16, 28, 30, 6); }, tones::cream, 2.2);
        cairo_restore(cr);
        return;
    }
    // The pie and the loaf are fresh from the oven: their steam rises through the loop.
    Dish(cr, world::Thing::BerryPie, 40, 4, 150, kPi / 2, twinkle / 4.0);
    Dish(cr, world::Thing::Loaf, -130, 6, 92, 0.25, twinkle / 4.0 + 0.5);
    world::DrawJar(cr, 150, 40, 40, 54, tones::berry);
    Dish(cr, world::Thing::CakeSlice, -40, 32, 66, 2.4);
    const double cookies[][3] = {{-150, 52, 40}, {-110, 58, 36}, {100, 58, 38}};
    for (const auto& c : cookies) Dish(cr, world::Thing::Cookie, c[0], c[1], c[2], c[0]);
    // A glint that travels over the feast.
    const double glints[][2] = {{-120, -20}, {60, -30}, {160, 0}, {-30, 0}};
    Sparkle(cr, glints[twinkle % 4][0], glints[twinkle % 4][1], 14, palette::glowWarm, 1.0);
}

void MakeFeast(PictureLog& log) {
    StoryAnimation(log, "story_feast", 4, 4, 480, 240, 10, kEndLoop, [](cairo_t* cr, int i) {
        cairo_translate(cr, 0, 20);
        FeastOnBlanket(cr, false, i);
    });
    StoryStill(log, "story_feastEaten", 480, 240, [](cairo_t* cr) {
        cairo_translate(cr, 0, 20);
        FeastOnBlanket(cr, true, 0);
    });
}

void MakeFoods(PictureLog& log) {
    StoryStill(log, "story_cookie", 64, 64, [](cairo_t* cr) { Dish(cr, world::Thing::Cookie, 0, 0, 52); });
    StoryStill(log, "story_cake", 96, 96, [](cairo_t* cr) { Dish(cr, world::Thing::CakeSlice, 0, 2, 68, 2.4); });
    StoryStill(log, "story_pie", 128, 80, [](cairo_t* cr) { Dish(cr, world::Thing::BerryPie, 0, 0, 100); });
    StoryStill(log, "story_jam", 64, 80, [](cairo_t* cr) { world::DrawJar(cr, 0, 32, 40, 54, tones::berry); });
}

void MakeCritters(PictureLog& log) {
    // Walk cycles of 8 cells so a crossing lasts a whole number of steps.
    // Each thief is placed so its feet (or its hop's landing) stay where the cells expect them.
    StoryAnimation(log, "story_antThief", 8, 4, 120, 120, 4, kEndLoop, [](cairo_t* cr, int i) {
        world::DrawOnGround(cr, world::Thing::Ant, 0, 45.5, 106, Thief(i / 8.0));
    });
    StoryAnimation(log, "story_slimeThief", 8, 4, 120, 140, 5, kEndLoop, [](cairo_t* cr, int i) {
        world::Pose pose = Thief(i / 8.0 + 0.25);  // the first cell lands
        pose.tint = kBerryJelly;
        world::DrawOnGround(cr, world::Thing::JellySlime, 0, 52.4, 118, pose);
    });
    StoryAnimation(log, "story_beeThief", 6, 6, 120, 140, 2, kEndLoop,
             [](cairo_t* cr, int i) { world::DrawAt(cr, world::Thing::Bee, 0, -10, 124, Thief(i / 6.0)); });
}

// A round burst of steam: puffs rush out, sparkles flash, and everything thins to nothing.
void MakeSteamPuff(PictureLog& log) {
    const int frames = 10;
    StoryAnimation(log, "story_steamPuff", frames, 5, 220, 220, 3, kEndStop, [](cairo_t* cr, int i) {
        double t = i / (frames - 1.0);
        double fade = 1 - t;
        Glow(cr, 0, 0, 100 * (0.4 + t), palette::glowMint, 0.7 * fade);
        for (int k = 0; k < 9; ++k) {
            double a = k * 2 * kPi / 9 + 0.3;
            double r = 20 + 70 * std::sqrt(t);
            double size = (18 + (k % 3) * 5) * (1 - 0.6 * t);
            cairo_new_path(cr);
            cairo_arc(cr, std::cos(a) * r, std::sin(a) * r * 0.85, size, 0, 2 * kPi);
            SetColour(cr, WithAlpha(palette::creamLight, 0.9 * fade));
            cairo_fill_preserve(cr);
            SetColour(cr, WithAlpha(palette::skyLight, 0.6 * fade));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        if (i < frames - 1) {
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * kPi / 5 + t * 2;
                double r = 30 + 80 * t;
                Sparkle(cr, std::cos(a) * r, std::sin(a) * r, 16 * fade + 4, palette::glowWarm, fade);
            }
        }
    });
}

// Little hearts rising and swaying: the love the two share.
void MakeHearts(PictureLog& log) {
    const int frames = 12;
    StoryAnimation(log, "story_hearts", frames, 6, 160, 200, 4, kEndLoop, [](cairo_t* cr, int i) {
        for (int k = 0; k < 3; ++k) {
            double t = std::fmod(i / static_cast<double>(frames) + k / 3.0, 1.0);
            double x = (k - 1) * 40 + std::sin(t * 2 * kPi + k) * 12;
            double y = 80 - t * 170;
            double size = 14 * std::sin(t * kPi) + 2;
            Shape(
                cr, [&](cairo_t* c) { HeartPath(c, x, y, 2 * size); }, tones::tomato, 2);
            Gloss(
                cr, [&](cairo_t* c) { HeartPath(c, x, y, 2 * size); }, x - size * 0.4, y - size * 0.3,
                size * 0.3, size * 0.2, 0.7);
        }
    });
}

// ---- captions ------------------------------------------------------------------------------

void MakeCaptions(PictureLog& log) {
    StoryCaption(log, "story_caption1",
                {"In the sunny hills of Quorvane,", "every larder was full of good things."}, 30);
    StoryCaption(log, "story_caption2", {"But one night... the critters came!"}, 32);
    StoryCaption(log, "story_caption3", {"By morning, not a crumb was left."}, 32);
    StoryCaption(log, "story_caption4", {"tavin, the young cook, picked up a trusty ladle..."}, 30);
    StoryCaption(log, "story_caption5", {"...and viruz, a sprite of kitchen steam,", "flew along!"}, 30);
    StoryCall(log, "story_rallyCall", "Let's win back the feast!", 64);
}

}  // namespace

void MakeStoryPictures(PictureLog& log) {
    MakeFeast(log);
    MakeFoods(log);
    MakeCritters(log);
    MakeSteamPuff(log);
    MakeHearts(log);
    MakeCaptions(log);
}
