// Picnic Hill's obstacles. The hedges, the gate, the pond and the picnic baskets are drawn once,
// alone, onto the layer "hill_walls"; the wall map is then measured from that very picture, so
// a wall is exactly where the player sees something solid and nowhere else. The meadow layer
// borrows the same layout for what lies flat on the ground around them (blanket, shore).
//
// The layout keeps the lanes the stage's critters come in by clear: a long band across the
// middle of the meadow (y 330-530), a strip along the bottom (y 680-768) and the path up from
// the bottom edge. The hedge along the top keeps walkers out of the sky.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hill_walls.h"
#include "menu_art.h"
#include "wall_map.h"
#include "world/world.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct Hedge {
    double x0, x1;  // ends
    double baseY;   // where it meets the ground
    double height;  // from the ground to the top of its leafy puffs
    unsigned seed;  // the lie of its puffs and leaves
};

struct Basket {
    double cx, by, width;  // bottom centre and width
};

struct Pond {
    double cx, cy, rx, ry;  // the water's ellipse
};

// The hedge along the top of the meadow runs off both edges; the path ends at its gate.
constexpr Hedge kTopHedge{-40, 1064, 180, 44, 5};
constexpr Hedge kMeadowHedges[] = {{96, 318, 318, 50, 9}, {700, 930, 300, 50, 13}};
constexpr double kGateLeft = 584, kGateRight = 640;
constexpr Pond kPond{196, 600, 124, 58};
constexpr double kPondRimX = 12, kPondRimY = 9;
// Listed far to near, so the nearer one is drawn over the further.
constexpr Basket kBaskets[] = {{858, 612, 60}, {744, 652, 72}};
// The blanket the baskets stand on: near edge centre, width, depth.
constexpr double kBlanketX = 800, kBlanketY = 690, kBlanketWidth = 250, kBlanketDepth = 118;

// ---- hedges ----------------------------------------------------------------------------

struct Puff {
    double x, y, r;
};

// A hedge is a long rounded body with a row of leafy puffs along its top.
std::vector<Puff> HedgePuffs(const Hedge& h) {
    Scatter s(h.seed);
    const double inner = h.x1 - h.x0 - h.height * 0.5;
    const int count = std::max(2, static_cast<int>(std::lround(inner / (h.height * 0.55))));
    std::vector<Puff> puffs;
    for (int i = 0; i <= count; ++i) {
        Puff p;
        p.r = h.height * s.Range(0.36, 0.44);
        p.x = h.x0 + h.height * 0.25 + inner * i / count + s.Range(-3, 3);
        p.y = h.baseY - h.height + p.r + s.Range(0, h.height * 0.06);
        puffs.push_back(p);
    }
    return puffs;
}

double HedgeBodyTop(const Hedge& h) {
    return h.baseY - h.height * 0.62;
}

void HedgePath(cairo_t* cr, const Hedge& h) {
    RoundedRectPath(cr, h.x0, HedgeBodyTop(h), h.x1 - h.x0, h.baseY - HedgeBodyTop(h), h.height * 0.28);
    for (const Puff& p : HedgePuffs(h)) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, p.r, 0, 2 * kPi);
    }
}

// A soft-edged shadow cast down and to the right (the sun stands high on the left). It stays
// faint enough never to count as part of the wall.
void CastShadow(cairo_t* cr, const PathFn& path, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, WithAlpha(palette::nightShade, 0.2));
    cairo_fill(cr);
    cairo_restore(cr);
}

void LeafTexture(cairo_t* cr, const Hedge& h) {
    Scatter s(h.seed * 7 + 3);
    const int leaves = static_cast<int>((h.x1 - h.x0) * h.height / 70);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < leaves; ++i) {
        const double x = s.Range(h.x0, h.x1), y = s.Range(h.baseY - h.height, h.baseY);
        const double a = s.Range(0, 2 * kPi), r = s.Range(2.5, 4.5);
        const bool lit = y < h.baseY - h.height * 0.55 && s.Next() < 0.6;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, a, a + 2.0);
        SetColour(cr, lit ? WithAlpha(palette::herbLight, 0.75) : WithAlpha(palette::herbShade, 0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void DrawHedge(cairo_t* cr, const Hedge& h) {
    const PathFn path = [&](cairo_t* c) { HedgePath(c, h); };
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillTwoTone(cr, tones::herb, kPi * 0.6, 0.25);
    cairo_new_path(cr);

    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    // The front face, turned away from the sky, darkens toward the ground.
    cairo_pattern_t* face = cairo_pattern_create_linear(0, h.baseY - h.height * 0.5, 0, h.baseY);
    cairo_pattern_add_color_stop_rgba(face, 0, palette::herbShade.r, palette::herbShade.g,
                                      palette::herbShade.b, 0);
    cairo_pattern_add_color_stop_rgba(face, 1, palette::herbShade.r, palette::herbShade.g,
                                      palette::herbShade.b, 0.6);
    cairo_new_path(cr);
    cairo_rectangle(cr, h.x0 - 8, h.baseY - h.height, h.x1 - h.x0 + 16, h.height + 8);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    LeafTexture(cr, h);
    cairo_restore(cr);

    for (const Puff& p : HedgePuffs(h))
        Gloss(cr, path, p.x - p.r * 0.3, p.y - p.r * 0.5, p.r * 0.5, p.r * 0.28, 0.3);
    // Berries and little white blossoms, a few per puff.
    Scatter s(h.seed * 13 + 1);
    for (const Puff& p : HedgePuffs(h)) {
        if (s.Next() < 0.45) continue;
        const double x = p.x + s.Range(-p.r * 0.5, p.r * 0.5), y = p.y + s.Range(-p.r * 0.3, p.r * 0.4);
        cairo_new_path(cr);
        if (s.Next() < 0.5) {
            for (int k = 0; k < 3; ++k) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + (k - 1) * 4.0, y + (k == 1 ? -3.0 : 0.0), 2.6, 0, 2 * kPi);
            }
            SetColour(cr, palette::tomato);
            cairo_fill_preserve(cr);
            StrokeOutline(cr, 1.2, palette::tomatoShade);
        } else {
            for (int k = 0; k < 5; ++k) {
                const double a = k * 2 * kPi / 5;
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + std::cos(a) * 2.4, y + std::sin(a) * 2.4, 1.9, 0, 2 * kPi);
            }
            SetColour(cr, palette::creamLight);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.4, 0, 2 * kPi);
            SetColour(cr, palette::butter);
            cairo_fill(cr);
        }
    }
}

// ---- the gate at the end of the path -------------------------------------------------------

// A closed picket gate set into the top hedge, where the path leaves the meadow. The hedge runs
// on behind it, so the gate never opens a gap in the wall.
void DrawGate(cairo_t* cr, double left, double right, double baseY) {
    const double height = 38, postW = 9;
    const double innerLeft = left + postW, innerRight = right - postW;
    cairo_new_path(cr);
    for (double railY : {baseY - height * 0.28, baseY - height * 0.68}) {
        RoundedRectPath(cr, innerLeft - 2, railY - 3, innerRight - innerLeft + 4, 6, 2);
    }
    SetColour(cr, palette::woodShade);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2);
    const int pickets = 4;
    const double gap = 3, w = (innerRight - innerLeft - gap * (pickets + 1)) / pickets;
    for (int i = 0; i < pickets; ++i) {
        const double x = innerLeft + gap + i * (w + gap), top = baseY - height + 4 + (i % 2) * 2;
        OutlinedShape(
            cr,
            [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, x, baseY - 2);
                cairo_line_to(c, x, top + w * 0.5);
                cairo_line_to(c, x + w / 2, top);
                cairo_line_to(c, x + w, top + w * 0.5);
                cairo_line_to(c, x + w, baseY - 2);
                cairo_close_path(c);
            },
            tones::cream, 1.6, 0);
    }
    for (double x : {left, right - postW}) {
        OutlinedShape(
            cr, [=](cairo_t* c) { RoundedRectPath(c, x, baseY - height - 6, postW, height + 6, 2.5); },
            tones::wood, 2, 0);
        OutlinedShape(
            cr, [=](cairo_t* c) { EllipsePath(c, x + postW / 2, baseY - height - 7, postW * 0.62, 3.5); },
            tones::wood, 1.6);
    }
}

// ---- the pond ------------------------------------------------------------------------------

void EllipseAt(cairo_t* cr, const Pond& p, double growX, double growY, double dy = 0) {
    EllipsePath(cr, p.cx, p.cy + dy, p.rx + growX, p.ry + growY);
}

void PondStones(cairo_t* cr, const Pond& p) {
    const PathFn rim = [&](cairo_t* c) { EllipseAt(c, p, kPondRimX, kPondRimY); };
    cairo_new_path(cr);
    rim(cr);
    SetColour(cr, palette::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(palette::steelShade, palette::creamDeep, 0.5));
    cairo_fill(cr);
    Scatter s(61);
    const Tones stone{palette::steelLight, palette::steel, palette::steelShade};
    const Tones warmStone{palette::creamLight, palette::creamShade, palette::creamDeep};
    const int count = 40;
    for (int i = 0; i < count; ++i) {
        const double a = (i + s.Range(-0.2, 0.2)) * 2 * kPi / count;
        const double x = p.cx + std::cos(a) * (p.rx + kPondRimX * 0.5),
                     y = p.cy + std::sin(a) * (p.ry + kPondRimY * 0.5);
        const double w = s.Range(8, 12), hgt = s.Range(5.5, 8);
        OutlinedShape(
            cr, [=](cairo_t* c) { EllipsePath(c, x, y, w, hgt); }, i % 3 == 0 ? warmStone : stone, 1.4,
            kPi * 0.6);
    }
}

void LilyPad(cairo_t* cr, double x, double y, double r, double turn, bool flower) {
    OutlinedShape(
        cr,
        [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, x, y);
            cairo_scale(c, 1, 0.55);
            cairo_new_sub_path(c);
            cairo_move_to(c, 0, 0);
            cairo_arc(c, 0, 0, r, turn + 0.35, turn + 2 * kPi - 0.35);
            cairo_close_path(c);
            cairo_restore(c);
        },
        tones::herb, 1.6);
    if (!flower) return;
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        OutlinedShape(
            cr, [=](cairo_t* c) { EllipsePath(c, x + std::cos(a) * 4, y - 3 + std::sin(a) * 2.2, 4.2, 2.6); },
            {palette::white, palette::glowPink, Mix(palette::glowPink, palette::berry, 0.3)}, 1);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 3, 2.2, 0, 2 * kPi);
    SetColour(cr, palette::butter);
    cairo_fill(cr);
}

void Reeds(cairo_t* cr, double x, double y) {
    Scatter s(29);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        const double bx = x + i * 6 + s.Range(-2, 2), lean = s.Range(-10, 10), tall = s.Range(30, 50);
        const double tx = bx + lean, ty = y - tall;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, bx, y);
            cairo_curve_to(cr, bx, y - tall * 0.5, tx, ty + tall * 0.3, tx, ty);
            SetColour(cr, pass == 0 ? palette::outline : palette::herb);
            cairo_set_line_width(cr, pass == 0 ? 5 : 2.6);
            cairo_stroke(cr);
        }
        if (i % 3 == 1) {
            OutlinedShape(
                cr, [=](cairo_t* c) { RoundedRectPath(c, tx - 3.2, ty - 2, 6.4, 13, 3.2); }, tones::wood, 1.4,
                0);
        }
    }
}

void DrawPond(cairo_t* cr, const Pond& p) {
    PondStones(cr, p);
    const PathFn water = [&](cairo_t* c) { EllipseAt(c, p, 0, 0); };
    cairo_new_path(cr);
    water(cr);
    cairo_pattern_t* depth = cairo_pattern_create_linear(0, p.cy - p.ry, 0, p.cy + p.ry);
    const Colour deep = Mix(palette::sky, palette::night, 0.35),
                 shallow = Mix(palette::skyLight, palette::sky, 0.3);
    cairo_pattern_add_color_stop_rgb(depth, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(depth, 0.55, palette::sky.r, palette::sky.g, palette::sky.b);
    cairo_pattern_add_color_stop_rgb(depth, 1, shallow.r, shallow.g, shallow.b);
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);

    cairo_save(cr);
    cairo_new_path(cr);
    water(cr);
    cairo_clip(cr);
    // The far bank's shadow on the water, and the sky's light on it.
    cairo_new_path(cr);
    EllipsePath(cr, p.cx + 8, p.cy - p.ry, p.rx * 1.05, 16);
    SetColour(cr, WithAlpha(palette::nightShade, 0.3));
    cairo_fill(cr);
    Gloss(cr, water, p.cx - p.rx * 0.3, p.cy + p.ry * 0.15, p.rx * 0.45, p.ry * 0.22, 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double ripples[][3] = {{0.35, 0.1, 22}, {0.5, 0.42, 16}, {-0.55, 0.35, 14}, {0.1, -0.25, 18}};
    for (const auto& r : ripples) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, p.cx + r[0] * p.rx, p.cy + r[1] * p.ry);
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, 0, 0, r[2], kPi * 1.15, kPi * 1.85);
        cairo_restore(cr);
        SetColour(cr, WithAlpha(palette::white, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    water(cr);
    StrokeOutline(cr, 2, WithAlpha(palette::outline, 0.7));

    LilyPad(cr, p.cx + p.rx * 0.45, p.cy - p.ry * 0.25, 15, 0.4, true);
    LilyPad(cr, p.cx + p.rx * 0.66, p.cy + p.ry * 0.2, 11, 2.2, false);
    LilyPad(cr, p.cx - p.rx * 0.5, p.cy + p.ry * 0.42, 12, 4.0, false);
    Reeds(cr, p.cx - p.rx * 0.78, p.cy - p.ry * 0.62);
}

}  // namespace

void DrawHillGroundMarks(cairo_t* cr) {
    // The pond's shore, trodden bare and a little muddy, fading into the grass.
    for (int ring = 3; ring >= 0; --ring) {
        cairo_new_path(cr);
        EllipseAt(cr, kPond, kPondRimX + 14 + ring * 7, kPondRimY + 10 + ring * 5, 4);
        SetColour(cr, WithAlpha(Mix(palette::creamShade, palette::herb, 0.3), ring == 0 ? 0.75 : 0.22));
        cairo_fill(cr);
    }
    DrawBlanket(cr, kBlanketX, kBlanketY, kBlanketWidth, kBlanketDepth, tones::tomato);
}

void MakeHillWalls(PictureLog& log) {
    Canvas canvas = MakeCanvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr;
    CastShadow(
        cr, [](cairo_t* c) { HedgePath(c, kTopHedge); }, 7, 6);
    for (const Hedge& h : kMeadowHedges)
        CastShadow(
            cr, [&](cairo_t* c) { HedgePath(c, h); }, 7, 6);
    CastShadow(
        cr, [](cairo_t* c) { EllipseAt(c, kPond, kPondRimX, kPondRimY); }, 5, 5);
    DrawHedge(cr, kTopHedge);
    DrawGate(cr, kGateLeft, kGateRight, kTopHedge.baseY + 2);
    for (const Hedge& h : kMeadowHedges) DrawHedge(cr, h);
    DrawPond(cr, kPond);
    // Baskets sit a little turned, as if set down in a hurry; their ground spot is their foot.
    world::Pose basketPose;
    basketPose.facing = 2.8;
    for (const Basket& b : kBaskets)
        world::DrawOnGround(cr, world::Thing::PicnicBasket, b.cx, b.by, b.width * 1.4, basketPose);

    const std::filesystem::path mapFile = log.dataDir / "gameDetail" / "field" / "hill.matData";
    if (!WriteWallMap(mapFile, MeasureWalls(canvas)))
        log.errors.push_back("cannot write " + mapFile.string());
    SavePlain(log, "hill_walls", canvas);
}
