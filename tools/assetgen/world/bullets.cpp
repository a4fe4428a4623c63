// Bullets, drawn flying along their facing. The critters' shots are warm (tomato, butter, berry)
// with a bright core and a dark rim, so danger stands out; the heroes' shots are cool (mint, sky,
// white) and half transparent. Shapes turn with the facing; their light stays where it is.
#include <algorithm>
#include <cmath>

#include "world/drawings.h"
#include "world/world_kit.h"

namespace world {
namespace {

const Tones kEmber{palette::butterLight, palette::butter, palette::tomato};
const Tones kMint{palette::white, Mix(palette::glowMint, palette::white, 0.35), palette::glowMint};
const Tones kSoup{palette::white, palette::skyLight, palette::sky};
const Tones kSteam{palette::white, palette::creamLight, palette::skyLight};

// A point of a bullet drawn flying along +x, turned to fly along the facing.
Point Aim(const Pose& pose, double x, double y) {
    const double c = std::cos(pose.facing), s = std::sin(pose.facing);
    return {x * c - y * s, x * s + y * c};
}

// A path drawn flying along +x, turned to fly along the facing.
PathFn Aimed(const Pose& pose, PathFn path) {
    return [facing = pose.facing, path = std::move(path)](cairo_t* c) {
        cairo_save(c);
        cairo_rotate(c, facing);
        path(c);
        cairo_restore(c);
    };
}

// A teardrop with its round head at +x of `radius` and its point `tail` behind.
void DropPath(cairo_t* cr, double radius, double tail) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -tail, 0);
    cairo_curve_to(cr, -tail * 0.45, -radius * 0.55, -radius * 0.6, -radius, 0, -radius);
    cairo_arc(cr, 0, 0, radius, -kPi / 2, kPi / 2);
    cairo_curve_to(cr, -radius * 0.6, radius, -tail * 0.45, radius * 0.55, -tail, 0);
    cairo_close_path(cr);
}

// The heroes' shots are drawn whole and then laid on at part strength, over their own square
// only: an unbounded paint would have no size to fit a picture to.
template <typename Fn>
void SeeThrough(cairo_t* cr, double alpha, Fn draw) {
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -kReach, -kReach, 2 * kReach, 2 * kReach);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A cool shot's body: shaded, with a rim in a cool colour rather than the dark outline.
void CoolShape(cairo_t* cr, const PathFn& path, const Tones& tones, Colour rim) {
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, rim);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, tones, kLight);
    cairo_new_path(cr);
}

// A bright core whose glint goes once round it each cycle.
void Core(cairo_t* cr, Point at, double radius, double phase) {
    Dot(cr, at.x, at.y, radius, palette::white);
    const double a = 2 * kPi * phase;
    Dot(cr, at.x + std::cos(a) * radius * 0.45, at.y + std::sin(a) * radius * 0.45, radius * 0.35,
        palette::butterLight);
}

}  // namespace

void DrawPellet(cairo_t* cr, const Pose& pose) {
    const Tones& tint = TintOr(pose, tones::tomato);
    const double r = 21 * (1 + 0.06 * Wave(pose.phase));
    Glow(cr, 0, 0, 46, tint.light, 0.45);
    // A short streak behind shows where it is going.
    for (int i = 3; i >= 1; --i) {
        Point p = Aim(pose, -6 - i * 10.0, 0);
        Dot(cr, p.x, p.y, 17 - i * 3.5, WithAlpha(tint.base, 0.62 - i * 0.14));
    }
    Solid(
        cr, [=](cairo_t* c) { cairo_arc(c, 0, 0, r, 0, 2 * kPi); }, tint, 4);
    Core(cr, {}, r * 0.5, pose.phase);
}

void DrawStinger(cairo_t* cr, const Pose& pose) {
    // A striped dart that spins as it flies: its width breathes with the turn.
    const double w = 9 * (0.55 + 0.45 * std::fabs(std::cos(kPi * pose.phase)));
    Point glow = Aim(pose, 6, 0);
    Glow(cr, glow.x, glow.y, 40, palette::butter, 0.4);
    PathFn dart = Aimed(pose, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 40, 0);
        cairo_curve_to(c, 20, -w, 0, -w * 1.4, -26, -w * 0.6);
        cairo_line_to(c, -36, 0);
        cairo_line_to(c, -26, w * 0.6);
        cairo_curve_to(c, 0, w * 1.4, 20, w, 40, 0);
        cairo_close_path(c);
    });
    Solid(cr, dart, TintOr(pose, tones::butter), 3.4);
    cairo_save(cr);
    cairo_new_path(cr);
    dart(cr);
    cairo_clip(cr);
    const double shift = 12 * pose.phase;
    cairo_new_path(cr);
    for (int i = -4; i <= 3; ++i) {
        Point a = Aim(pose, i * 12 + shift - 3, -12), b = Aim(pose, i * 12 + shift + 3, 12);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    StrokeOutline(cr, 4.5, palette::woodShade);
    cairo_restore(cr);
    Point shine = Aim(pose, 26, -w * 0.2);
    Dot(cr, shine.x, shine.y, 3, WithAlpha(palette::white, 0.9));
}

void DrawJamBlob(cairo_t* cr, const Pose& pose) {
    const Tones& jam = TintOr(pose, tones::jam);
    // It wobbles as it flies: the head swells and shrinks while the tail stretches a quarter
    // cycle behind.
    const double wob = Wave(pose.phase);
    const double r = 22 * (1 + 0.08 * wob), tail = 36 * (1 - 0.12 * Wave(pose.phase, 0.25));
    Glow(cr, 0, 0, 42, palette::glowPink, 0.5);
    Solid(cr,
          Aimed(pose,
                [=](cairo_t* c) {
                    cairo_translate(c, 4, 0);
                    DropPath(c, r, tail);
                }),
          jam, 4);
    Core(cr, Aim(pose, 4, 0), r * 0.45, pose.phase);
}

void DrawEmber(cairo_t* cr, const Pose& pose) {
    // A spark of flame: its tail licks back and forth.
    const double lick = Wave(pose.phase);
    Glow(cr, 0, 0, 46, palette::glowWarm, 0.7);
    PathFn flame = Aimed(pose, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -42, lick * 8);
        cairo_curve_to(c, -24, -6 + lick * 4, -10, -22, 8, -20);
        cairo_arc(c, 8, 0, 20, -kPi / 2, kPi / 2);
        cairo_curve_to(c, -10, 22, -24, 6 + lick * 4, -42, lick * 8);
        cairo_close_path(c);
    });
    Solid(cr, flame, TintOr(pose, kEmber), 3.6);
    Core(cr, Aim(pose, 8, 0), 10 + 1.5 * Wave(pose.phase, 0.25), pose.phase);
}

void DrawSoupDrop(cairo_t* cr, const Pose& pose) {
    const double wob = Wave(pose.phase);
    SeeThrough(cr, pose.seeThrough ? 0.82 : 1.0, [&] {
        Glow(cr, 0, 0, 44, palette::skyLight, 0.45);
        CoolShape(cr,
                  Aimed(pose,
                        [=](cairo_t* c) {
                            cairo_scale(c, 1 + 0.07 * wob, 1 - 0.07 * wob);
                            DropPath(c, 20, 40);
                        }),
                  TintOr(pose, kSoup), palette::nightLight);
        // A glint that slides over the drop's head.
        const double a = 2 * kPi * pose.phase;
        Point glint = Aim(pose, 4 + std::cos(a) * 7, -6 + std::sin(a) * 4);
        Dot(cr, glint.x, glint.y, 4.5, palette::white);
    });
}

void DrawPepperPuff(cairo_t* cr, const Pose& pose) {
    // A swirling puff of minty spice trailing a wisp, specks of pepper turning in it.
    const double spin = 2 * kPi * pose.phase;
    SeeThrough(cr, pose.seeThrough ? 0.82 : 1.0, [&] {
        Glow(cr, 0, 0, 44, palette::glowMint, 0.45);
        PathFn puff = Aimed(pose, [=](cairo_t* c) {
            for (int i = 0; i < 5; ++i) {
                double a = spin + i * 2 * kPi / 5;
                cairo_new_sub_path(c);
                cairo_arc(c, 6 + std::cos(a) * 12, std::sin(a) * 10, 13 + 3 * (i % 2), 0, 2 * kPi);
            }
            cairo_new_sub_path(c);
            cairo_arc(c, -24, std::sin(spin) * 3, 9, 0, 2 * kPi);
            cairo_new_sub_path(c);
            cairo_arc(c, -37, -std::sin(spin) * 3, 5, 0, 2 * kPi);
        });
        CoolShape(cr, puff, TintOr(pose, kMint), palette::sky);
        for (int i = 0; i < 4; ++i) {
            double a = -spin * 1.5 + i * kPi / 2;
            Point speck = Aim(pose, 6 + std::cos(a) * 8, std::sin(a) * 7);
            Dot(cr, speck.x, speck.y, 2.4, palette::outline);
        }
    });
}

void DrawForkTine(cairo_t* cr, const Pose& pose) {
    SeeThrough(cr, pose.seeThrough ? 0.85 : 1.0, [&] {
        // A cool streak behind a steel needle.
        Point from = Aim(pose, -44, 0), to = Aim(pose, 18, 0);
        cairo_pattern_t* streak = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
        cairo_pattern_add_color_stop_rgba(streak, 0, palette::skyLight.r, palette::skyLight.g,
                                          palette::skyLight.b, 0);
        cairo_pattern_add_color_stop_rgba(streak, 1, palette::skyLight.r, palette::skyLight.g,
                                          palette::skyLight.b, 0.9);
        cairo_new_path(cr);
        Aimed(pose, [](cairo_t* c) {
            cairo_move_to(c, -44, 0);
            cairo_line_to(c, 18, -10);
            cairo_line_to(c, 18, 10);
            cairo_close_path(c);
        })(cr);
        cairo_set_source(cr, streak);
        cairo_fill(cr);
        cairo_pattern_destroy(streak);
        // A flat tine spinning end over end about its length: its width breathes with the turn.
        const double w = 0.55 + 0.45 * std::fabs(std::cos(kPi * pose.phase));
        PathFn tine = Aimed(pose, [w](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 42, 0);
            cairo_line_to(c, 24, -6.5 * w);
            cairo_line_to(c, -22, -5.5 * w);
            cairo_curve_to(c, -27, -5.5 * w, -27, 5.5 * w, -22, 5.5 * w);
            cairo_line_to(c, 24, 6.5 * w);
            cairo_close_path(c);
        });
        CoolShape(cr, tine, tones::steel, palette::nightLight);
        // A glint runs along it once a cycle.
        const double s = std::sin(kPi * pose.phase);
        Point glint = Aim(pose, -18 + 50 * pose.phase, -1);
        Sparkle(cr, glint.x, glint.y, 12 * s * s, palette::white, 0.9);
    });
}

void DrawSteamPuff(cairo_t* cr, const Pose& pose) {
    // A ball of steam rolling over itself, wisps trailing behind.
    const double spin = 2 * kPi * pose.phase;
    SeeThrough(cr, pose.seeThrough ? 0.8 : 1.0, [&] {
        Glow(cr, 0, 0, 42, palette::skyLight, 0.4);
        for (int i = 1; i <= 2; ++i) {
            Point wisp = Aim(pose, -20 - i * 12.0, std::sin(spin + i) * 4);
            Dot(cr, wisp.x, wisp.y, 9 - i * 2.5, WithAlpha(palette::white, 0.8 - i * 0.2));
        }
        PathFn cloud = Aimed(pose, [=](cairo_t* c) {
            for (int i = 0; i < 3; ++i) {
                double a = spin + i * 2 * kPi / 3;
                cairo_new_sub_path(c);
                cairo_arc(c, std::cos(a) * 9, std::sin(a) * 9, 15, 0, 2 * kPi);
            }
        });
        CoolShape(cr, cloud, TintOr(pose, kSteam), palette::sky);
    });
}

}  // namespace world
