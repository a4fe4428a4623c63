// The units' eight-way sprites: tavin knocked down where it fell, and the critters of Picnic
// Hill and of the Midnight Pantry. Each row of a sheet is one direction (right first, then clockwise in
// eighths of a turn, as the game picks them from a heading) and each column one frame of the cycle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "characters.h"
#include "facing_grid.h"
#include "pictures.h"
#include "tones.h"
#include "world/world.h"

namespace {

// ---- tavin knocked down ---------------------------------------------------------------------

// Where the feet of the fallen figure point on the screen for a heading: toward the side it was
// going, tilted by how much it was going down or up the screen. A body lying straight up or down
// the screen reads as standing, so the tilt stops well short of that.
double FeetAngle(double facing) {
    const double c = std::cos(facing), s = std::sin(facing);
    const double tilt = s * 0.55;
    return c >= -1e-9 ? tilt : kPi - tilt;
}

// tavin flat on its back, feet toward the way it was going and head behind, with three stars
// circling over the head. `spin` 0..1 turns the stars a third of a turn (they look the same
// again after that, so the loop is seamless).
void DrawKnockedDown(cairo_t* cr, double facing, double spin) {
    const double scale = 0.43, across = 0.82;
    const double beta = FeetAngle(facing);
    const double c = std::cos(beta), s = std::sin(beta);
    // The figure's own y axis (head to feet) lies along beta; its x axis across the body, a little
    // flattened, so it lies on the grass face up.
    cairo_matrix_t lying;
    cairo_matrix_init(&lying, s * across * scale, -c * across * scale, c * scale, s * scale, 0, 0);
    const double mid = (hero::kTavinTop + hero::kTavinBottom) / 2;
    cairo_save(cr);
    cairo_rotate(cr, beta);
    cairo_new_path(cr);
    EllipsePath(cr, 1, 4, 27, 9);
    SetColour(cr, WithAlpha(palette::outline, 0.22));
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_transform(cr, &lying);
    cairo_translate(cr, 0, -mid);
    hero::TavinPose pose;
    pose.facing = kPi / 2;
    pose.dazed = true;
    pose.shadow = false;
    pose.stride = 0;
    hero::DrawTavin(cr, pose);
    cairo_restore(cr);

    // Stars circle over the head, which lies behind the body.
    const double headReach = (mid - (-30.0)) * scale;
    const double hx = -c * headReach, hy = -s * headReach;
    for (int k = 0; k < 3; ++k) {
        double a = 2 * kPi * (spin / 3 + k / 3.0);
        double x = hx + std::cos(a) * 9, y = hy - 13 + std::sin(a) * 3;
        OutlinedShape(
            cr, [&](cairo_t* c2) { StarPath(c2, x, y, 4.2, 1.9, 5, a); },
            {palette::butterLight, palette::butter, palette::butterShade}, 1.1);
    }
}

void MakeTavinKnockedDown(PictureLog& log) {
    GridLayout grid = FacingGrid(6, 64, 64);
    Canvas canvas = DrawFacingGrid(grid, [](cairo_t* cr, double facing, double phase) {
        cairo_translate(cr, 0, 6);
        DrawKnockedDown(cr, facing, phase);
    });
    SaveDirectionalAnimation(log, "tavin_knockedDown", canvas, grid, AnimationTiming{6, kEndLoop}, kFacings);
}

// ---- the critters -----------------------------------------------------------------------

// A variant's colours: every clearly coloured pixel of the sheet takes the hue `hue` (degrees)
// and has its saturation and brightness scaled; outlines, whites and greys keep theirs, so the
// eyes, the shading and the line work stay as drawn.
struct Recolour {
    double hue = -1;  // -1: keep the drawing's own colours
    double saturation = 1;
    double value = 1;
};

void ApplyRecolour(Canvas& canvas, const Recolour& recolour) {
    if (recolour.hue < 0) return;
    cairo_surface_flush(canvas.surface);
    unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    const int stride = cairo_image_surface_get_stride(canvas.surface);
    for (int y = 0; y < canvas.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width; ++x) {
            const std::uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            if (a <= 0) continue;
            double r = ((p >> 16) & 255) / 255.0 / a, g = ((p >> 8) & 255) / 255.0 / a,
                   b = (p & 255) / 255.0 / a;
            const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
            const double sat = hi > 0 ? (hi - lo) / hi : 0;
            // How much of the change a pixel takes: none for greys and the dark outline.
            const double weight =
                std::clamp((sat - 0.12) / 0.2, 0.0, 1.0) * std::clamp((hi - 0.3) / 0.2, 0.0, 1.0);
            if (weight <= 0) continue;
            const double v = std::min(1.0, hi * recolour.value);
            const double s2 = std::min(1.0, sat * recolour.saturation);
            const double h = recolour.hue / 60.0;
            const double c = v * s2, xx = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = v - c;
            double nr = 0, ng = 0, nb = 0;
            switch (static_cast<int>(h) % 6) {
                case 0:
                    nr = c, ng = xx;
                    break;
                case 1:
                    nr = xx, ng = c;
                    break;
                case 2:
                    ng = c, nb = xx;
                    break;
                case 3:
                    ng = xx, nb = c;
                    break;
                case 4:
                    nr = xx, nb = c;
                    break;
                default:
                    nr = c, nb = xx;
                    break;
            }
            r += (nr + m - r) * weight;
            g += (ng + m - g) * weight;
            b += (nb + m - b) * weight;
            auto channel = [&](double v2) {
                return static_cast<std::uint32_t>(std::clamp(v2 * a, 0.0, 1.0) * 255 + 0.5);
            };
            row[x] = (p & 0xff000000u) | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface);
}

// One unit animation: `thing` drawn in a `cell`-pixel square (its drawing fills a half to three
// quarters of it) for every facing and `frames` moments of its cycle.
struct CritterArt {
    const char* name;
    world::Thing thing;
    int cell;
    int frames;
    int hold;
    std::optional<Tones> tint;
    Recolour recolour;
    // A soft warm light laid behind the figure, so an armed critter shows on the dark pantry
    // floor: its strength (0: none).
    double glow = 0;
};

// The warm light behind each cell's figure: painted under what is already drawn, fading out
// well inside the cell.
void AddGlowBehind(Canvas& canvas, const GridLayout& grid, double strength) {
    cairo_t* cr = canvas.cr;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    const Colour warm = Mix(palette::butter, palette::tomatoLight, 0.3);
    for (int i = 0; i < grid.cells; ++i) {
        const double cx = (i % grid.columns + 0.5) * grid.cellWidth,
                     cy = (i / grid.columns + 0.5) * grid.cellHeight;
        const double r = std::min(grid.cellWidth, grid.cellHeight) * 0.44;
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, warm.r, warm.g, warm.b, strength);
        cairo_pattern_add_color_stop_rgba(p, 0.5, warm.r, warm.g, warm.b, strength * 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, warm.r, warm.g, warm.b, 0);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

const Tones kApricot{Hex(0xffd9a0), Hex(0xffa94d), Hex(0xd9702a)};
// The pantry's variants: a brown house mouse, a luna moth in warm rose, a golden pea and a
// candle of red tallow.
const Tones kBrownFur{Mix(palette::woodLight, palette::creamShade, 0.3), palette::wood, palette::woodShade};
const Tones kRoseWing{Mix(palette::glowPink, palette::white, 0.35), palette::glowPink,
                      Mix(palette::berry, palette::tomato, 0.35)};
const Tones kGoldenPea{palette::butterLight, palette::butter, palette::butterShade};
const Tones kTallow{palette::tomatoLight, palette::tomato, palette::tomatoShade};

const CritterArt kCritters[] = {
    // Workers march in red-brown; the raiders are bigger and dark as plums.
    {"ant", world::Thing::Ant, 52, 8, 2, {}, {}},
    {"ant_raider", world::Thing::Ant, 62, 8, 2, {}, {285, 0.55, 0.62}},
    // Honey bees dash; the swarm's are small; the guards are fat and orange.
    {"bee", world::Thing::Bee, 60, 6, 1, {}, {}},
    {"bee_small", world::Thing::Bee, 52, 6, 1, {}, {}},
    {"bee_bumble", world::Thing::Bee, 70, 6, 2, {}, {28, 1.15, 1.0}},
    // Jelly slimes in apricot (wanderers) and grape (chasers): never the grass's green.
    {"slime", world::Thing::JellySlime, 56, 8, 3, kApricot, {}},
    {"slime_grape", world::Thing::JellySlime, 62, 8, 3, tones::berry, {}},
    // The small seed-spitting beetle in tomato red, and the armoured stag beetle in its own
    // berry and night blue.
    {"beetle", world::Thing::Beetle, 62, 8, 3, {}, {4, 1.35, 1.3}},
    {"beetle_armour", world::Thing::Beetle, 76, 8, 4, {}, {}},
    {"picnic_basket", world::Thing::PicnicBasket, 70, 6, 8, {}, {}},
    // The Midnight Pantry: grey mice scurry and brown ones steal; pale moths and rose luna
    // moths; green peas roll and a golden one is worth chasing; candle wisps in white wax and
    // red tallow. Every one is pale or bright enough to show on the dark floor, and every one
    // that shoots glows (the moths and wisps carry their own light; the thief gets one).
    {"mouse", world::Thing::Mouse, 58, 6, 2, {}, {}},
    {"mouse_brown", world::Thing::Mouse, 64, 6, 2, kBrownFur, {}, 0.4},
    {"moth", world::Thing::Moth, 56, 6, 1, {}, {}},
    {"moth_luna", world::Thing::Moth, 70, 6, 2, kRoseWing, {}},
    {"pea", world::Thing::RollingPea, 52, 8, 2, {}, {}},
    {"pea_golden", world::Thing::RollingPea, 52, 8, 2, kGoldenPea, {}},
    {"candleWisp", world::Thing::CandleWisp, 60, 6, 3, {}, {}},
    {"candleWisp_tallow", world::Thing::CandleWisp, 68, 6, 3, kTallow, {}},
};

void MakeCritter(PictureLog& log, const CritterArt& art) {
    world::Pose base;
    base.tint = art.tint;
    GridLayout grid;
    Canvas canvas = world::FacingSheet(art.thing, art.cell, art.frames, base, grid);
    ApplyRecolour(canvas, art.recolour);
    if (art.glow > 0) AddGlowBehind(canvas, grid, art.glow);
    SaveDirectionalAnimation(log, art.name, canvas, grid, AnimationTiming{art.hold, kEndLoop}, kFacings);
}

}  // namespace

void MakeUnitPictures(PictureLog& log) {
    MakeTavinKnockedDown(log);
    for (const CritterArt& art : kCritters) MakeCritter(log, art);
}

std::vector<std::string> PlaySheetAnimations() {
    std::vector<std::string> names = {"tavin", "viruz", "tavin_knockedDown"};
    for (const CritterArt& art : kCritters) names.push_back(art.name);
    for (const std::string& name : EffectAnimationNames()) names.push_back(name);
    for (const std::string& name : PantryPlayAnimationNames()) names.push_back(name);
    for (const std::string& name : BossAnimationNames()) names.push_back(name);
    return names;
}
