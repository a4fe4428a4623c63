// The two heroes as the menus show them: `tavin`, a young cook in cap and apron with a wooden
// ladle, and `viruz`, a round winged steam-sprite. Both are drawn in a frame of their own
// units, so one drawing serves every size.
#include <algorithm>
#include <cmath>

#include "menu_art.h"

namespace {

// Skin and hair come from the palette's creams, tomato and wood.
const Tones kSkin{Mix(palette::creamLight, palette::tomatoLight, 0.1),
                  Mix(palette::cream, palette::tomatoLight, 0.28),
                  Mix(palette::creamShade, palette::tomatoLight, 0.35)};
const Tones kHair{palette::woodLight, Mix(palette::wood, palette::woodShade, 0.4), palette::woodShade};
const Tones kShirt = tones::tomato;
const Tones kApron{palette::white, palette::creamLight, palette::creamShade};
const Tones kTrousers = tones::night;
const Tones kShoes{palette::woodLight, palette::wood, palette::woodShade};
const Tones kSprite{palette::white, Mix(palette::creamLight, palette::glowMint, 0.45),
                    Mix(palette::skyLight, palette::glowMint, 0.3)};

constexpr double kLine = 1.6;  // outline width in body units

void Shape(cairo_t* cr, const PathFn& path, const Tones& tones, double angle = kPi * 0.62) {
    OutlinedShape(cr, path, tones, kLine, angle);
}

void Eye(cairo_t* cr, double x, double y, double w, double h, double lookX) {
    cairo_new_path(cr);
    EllipsePath(cr, x, y, w, h);
    SetColour(cr, palette::outline);
    cairo_fill(cr);
    cairo_new_path(cr);
    EllipsePath(cr, x + lookX - w * 0.25, y - h * 0.38, w * 0.42, h * 0.3);
    SetColour(cr, palette::white);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x + lookX + w * 0.35, y + h * 0.45, w * 0.18, 0, 2 * kPi);
    SetColour(cr, WithAlpha(palette::white, 0.8));
    cairo_fill(cr);
}

void Blush(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    EllipsePath(cr, x, y, r, r * 0.6);
    SetColour(cr, WithAlpha(palette::tomatoLight, 0.55));
    cairo_fill(cr);
}

void Smile(cairo_t* cr, double x, double y, double w, bool open) {
    cairo_new_path(cr);
    if (open) {
        cairo_move_to(cr, x - w, y - w * 0.15);
        cairo_curve_to(cr, x - w * 0.6, y + w * 1.1, x + w * 0.6, y + w * 1.1, x + w, y - w * 0.15);
        cairo_close_path(cr);
        SetColour(cr, palette::tomatoShade);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, kLine * 0.8);
        cairo_new_path(cr);
        EllipsePath(cr, x, y + w * 0.55, w * 0.45, w * 0.22);
        SetColour(cr, palette::tomatoLight);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w * 0.5, y + w * 0.7, x + w * 0.5, y + w * 0.7, x + w, y);
        StrokeOutline(cr, kLine * 0.9);
    }
}

// ---- tavin, feet at the origin, 100 units to the top of the cap ----------------------------

void TavinHead(cairo_t* cr, double facing, bool cheer) {
    const double hx = facing * 2.0, hy = -57;
    const double fx = hx + facing * 4.5;  // the face turns further than the skull
    // Hair at the back and the ears.
    Shape(
        cr, [=](cairo_t* c) { EllipsePath(c, hx - facing * 1.5, hy + 1, 21.5, 19.5); }, kHair);
    for (int side = -1; side <= 1; side += 2) {
        if (side * facing < -0.5) continue;  // the far ear hides behind the head
        Shape(
            cr, [=](cairo_t* c) { EllipsePath(c, hx + side * (19.5 - facing * side * 3), hy + 3, 4, 5); },
            kSkin);
    }
    PathFn face = [=](cairo_t* c) { EllipsePath(c, hx, hy + 1.5, 19.5, 18.5); };
    Shape(cr, face, kSkin, kPi * 0.58);
    // The fringe under the cap, in three soft locks.
    Shape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, hx - 20, hy - 2);
            cairo_curve_to(c, hx - 20, hy - 16, hx - 10, hy - 20, hx, hy - 20);
            cairo_curve_to(c, hx + 10, hy - 20, hx + 20, hy - 16, hx + 20, hy - 2);
            cairo_curve_to(c, hx + 16, hy - 8, hx + 13, hy - 9, hx + 10 + facing * 2, hy - 9);
            cairo_curve_to(c, hx + 8, hy - 5, hx + 5, hy - 4, hx + 3 + facing * 3, hy - 6);
            cairo_curve_to(c, hx, hy - 9, hx - 4, hy - 10, hx - 7 + facing * 2, hy - 8);
            cairo_curve_to(c, hx - 10, hy - 4, hx - 14, hy - 5, hx - 20, hy - 2);
            cairo_close_path(c);
        },
        kHair, kPi * 0.4);
    Eye(cr, fx - 7.2, hy + 1, 3.1, 4.4, facing * 0.8);
    Eye(cr, fx + 7.2, hy + 1, 3.1, 4.4, facing * 0.8);
    Blush(cr, fx - 12.5, hy + 8, 3.6);
    Blush(cr, fx + 12.5, hy + 8, 3.6);
    Smile(cr, fx, hy + 9.5, cheer ? 4.2 : 3.4, cheer);
    Gloss(cr, face, hx - 9, hy - 6, 6, 3.5, 0.35);
}

void TavinCap(cairo_t* cr, double facing) {
    const double cx = facing * 2.0;
    // The puffed top of a cook's cap: three round puffs over a band.
    PathFn puffs = [=](cairo_t* c) {
        EllipsePath(c, cx - 11, -85, 11, 10);
        EllipsePath(c, cx + 11, -85, 11, 10);
        EllipsePath(c, cx, -90, 13, 11);
    };
    Shape(cr, puffs, tones::paper, kPi * 0.65);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, -84);
    cairo_curve_to(cr, cx - 3, -80, cx - 3, -78, cx - 4, -76);
    cairo_move_to(cr, cx + 6, -85);
    cairo_curve_to(cr, cx + 7, -81, cx + 7, -79, cx + 6, -76);
    StrokeOutline(cr, 0.9, WithAlpha(palette::creamDeep, 0.8));
    PathFn band = [=](cairo_t* c) { RoundedRectPath(c, cx - 20, -80, 40, 10, 3); };
    Shape(cr, band, tones::paper, kPi / 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 19, -73.5, 38, 2.4);
    SetColour(cr, palette::tomato);
    cairo_fill(cr);
    // The little heart sewn on the band: tavin's mark, as on the cap in play.
    cairo_new_path(cr);
    HeartPath(cr, cx + facing * 3, -76.5, 5.5);
    SetColour(cr, palette::tomato);
    cairo_fill(cr);
    Gloss(cr, puffs, cx - 6, -92, 6, 3, 0.6);
}

void TavinLadle(cairo_t* cr, double hx, double hy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    // Handle along -y from the hand, bowl at the far end.
    Shape(
        cr, [](cairo_t* c) { RoundedRectPath(c, -2.1, -40, 4.2, 50, 2.1); }, tones::wood, 0);
    PathFn bowl = [](cairo_t* c) { EllipsePath(c, 0, -45, 8.5, 7); };
    Shape(cr, bowl, tones::wood, kPi * 0.7);
    cairo_new_path(cr);
    EllipsePath(cr, 0, -46.5, 6, 3.2);
    SetColour(cr, palette::woodShade);
    cairo_fill(cr);
    Gloss(cr, bowl, -3, -47, 2.5, 2, 0.6);
    cairo_restore(cr);
}

void TavinArm(cairo_t* cr, double sx, double sy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, angle);
    Shape(
        cr, [](cairo_t* c) { RoundedRectPath(c, -4.3, -2, 8.6, 17, 4.3); }, kShirt, 0);
    Shape(
        cr, [](cairo_t* c) { EllipsePath(c, 0, 17, 4.6, 4.6); }, kSkin);
    cairo_restore(cr);
}

void TavinBody(cairo_t* cr, const TavinPose& pose) {
    const double f = pose.facing;
    const double stride = pose.walk;
    // Legs and shoes.
    for (int side = -1; side <= 1; side += 2) {
        double lift = std::max(0.0, side * stride) * 3.5;
        double x = side * 6.5 + side * stride * 3 + f * 1.5;
        Shape(
            cr, [=](cairo_t* c) { RoundedRectPath(c, x - 4.5, -17 - lift, 9, 14, 3); }, kTrousers, 0);
        Shape(
            cr, [=](cairo_t* c) { EllipsePath(c, x + f * 2, -3 - lift, 6.2, 3.6); }, kShoes);
    }
    // The far arm first, behind the body.
    const double shoulderY = -37;
    const double swing = stride * 0.35;
    TavinArm(cr, -13 + f * 2, shoulderY, 0.25 + swing);
    // Torso in the shirt.
    PathFn torso = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -12 + f, -41);
        cairo_curve_to(c, -15 + f, -30, -17 + f, -22, -16 + f, -14);
        cairo_curve_to(c, -8, -11, 8, -11, 16 + f, -14);
        cairo_curve_to(c, 17 + f, -22, 15 + f, -30, 12 + f, -41);
        cairo_curve_to(c, 6, -43.5, -6, -43.5, -12 + f, -41);
        cairo_close_path(c);
    };
    Shape(cr, torso, kShirt);
    // The apron: bib, waist band and skirt, with a heart on the pocket.
    PathFn apron = [=](cairo_t* c) {
        double ax = f * 3;
        cairo_new_sub_path(c);
        cairo_move_to(c, ax - 8, -38);
        cairo_line_to(c, ax + 8, -38);
        cairo_line_to(c, ax + 9, -27);
        cairo_curve_to(c, ax + 14, -22, ax + 15, -14, ax + 14, -9);
        cairo_curve_to(c, ax + 5, -7, ax - 5, -7, ax - 14, -9);
        cairo_curve_to(c, ax - 15, -14, ax - 14, -22, ax - 9, -27);
        cairo_close_path(c);
    };
    Shape(cr, apron, kApron);
    cairo_new_path(cr);
    cairo_move_to(cr, f * 3 - 13, -26);
    cairo_line_to(cr, f * 3 + 13, -26);
    StrokeOutline(cr, 2.2, palette::creamDeep);
    DrawHeart(cr, f * 3 + 0.5, -18.5, 7, tones::tomato);
    // Neckerchief in butter yellow.
    Shape(
        cr,
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, f * 2.5 - 9, -41);
            cairo_curve_to(c, f * 2.5 - 4, -37, f * 2.5 + 4, -37, f * 2.5 + 9, -41);
            cairo_line_to(c, f * 2.5 + 2, -33);
            cairo_line_to(c, f * 2.5 - 2, -33);
            cairo_close_path(c);
        },
        tones::butter);
}

// The near arm: down at the side, or raising the ladle over the cap.
void TavinNearArm(cairo_t* cr, const TavinPose& pose) {
    const double f = pose.facing;
    const double raise = pose.ladleRaise;
    const double armAngle = -0.25 - pose.walk * 0.35 - raise * 1.95;
    const double sx = 13 + f * 2, sy = -37;
    const double handX = sx - std::sin(armAngle) * 17, handY = sy + std::cos(armAngle) * 17;
    if (pose.ladle) TavinLadle(cr, handX, handY, 0.35 - raise * 0.15 + f * 0.1);
    TavinArm(cr, sx, sy, armAngle);
}

// ---- viruz, centred, 100 units across the body --------------------------------------------

void ViruzWing(cairo_t* cr, int side, double beat) {
    cairo_save(cr);
    cairo_translate(cr, side * 34, -18);
    cairo_scale(cr, side, 1);
    cairo_rotate(cr, -0.35 - beat * 0.75);
    PathFn wing = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, 10, -34, 42, -48, 52, -30);
        cairo_curve_to(c, 58, -18, 44, -8, 30, -4);
        cairo_curve_to(c, 42, 0, 46, 14, 34, 18);
        cairo_curve_to(c, 22, 22, 8, 12, 0, 0);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    wing(cr);
    SetColour(cr, WithAlpha(palette::skyLight, 0.72));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 2.4, palette::nightLight);
    // Veins and a light edge so the wing reads as thin and shining.
    cairo_new_path(cr);
    cairo_move_to(cr, 2, -1);
    cairo_curve_to(cr, 16, -18, 30, -28, 46, -30);
    cairo_move_to(cr, 3, 1);
    cairo_curve_to(cr, 16, 6, 26, 10, 34, 14);
    StrokeOutline(cr, 1.4, WithAlpha(palette::white, 0.85));
    Gloss(cr, wing, 30, -30, 14, 8, 0.55);
    cairo_restore(cr);
}

}  // namespace

void DrawTavin(cairo_t* cr, double x, double y, double height, const TavinPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, height / 100, height / 100);
    // A soft shadow on the ground.
    cairo_new_path(cr);
    EllipsePath(cr, 0, 0, 20, 4.5);
    SetColour(cr, WithAlpha(palette::outline, 0.25));
    cairo_fill(cr);
    const double bob = std::fabs(pose.walk) * -1.5;
    cairo_translate(cr, 0, bob);
    const bool armUp = pose.ladleRaise > 0.3;
    TavinBody(cr, pose);
    if (!armUp) TavinNearArm(cr, pose);
    TavinHead(cr, pose.facing, pose.cheer);
    TavinCap(cr, pose.facing);
    if (armUp) TavinNearArm(cr, pose);
    cairo_restore(cr);
}

void DrawTavinBust(cairo_t* cr, double x, double y, double size, double facing, bool cheer) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    double s = size / 46;  // the head is about 46 units wide with its ears
    cairo_scale(cr, s, s);
    cairo_translate(cr, 0, 57);  // the head's centre to the origin
    TavinPose pose;
    pose.facing = facing;
    pose.ladle = false;
    TavinBody(cr, pose);
    TavinNearArm(cr, pose);
    TavinHead(cr, facing, cheer);
    TavinCap(cr, facing);
    cairo_restore(cr);
}

void DrawViruz(cairo_t* cr, double x, double y, double size, double wing, bool cheer, double facing) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    double s = size / 100;
    cairo_scale(cr, s, s);
    double beat = std::sin(wing * 2 * kPi);
    // Its own soft light first: viruz always glows a little.
    Glow(cr, 0, 0, 95, palette::glowMint, 0.35);
    ViruzWing(cr, -1, beat);
    ViruzWing(cr, 1, beat);
    // The steam curl on top, like a kettle's breath.
    PathFn curl = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -8, -44);
        cairo_curve_to(c, -18, -62, 4, -72, 8, -62);
        cairo_curve_to(c, 11, -55, 2, -52, 0, -57);
        cairo_curve_to(c, 6, -56, 4, -64, -2, -62);
        cairo_curve_to(c, -10, -58, -2, -48, 6, -44);
        cairo_close_path(c);
    };
    OutlinedShape(cr, curl, kSprite, 2.4, kPi * 0.6);
    PathFn body = [](cairo_t* c) { EllipsePath(c, 0, 0, 50, 47); };
    OutlinedShape(cr, body, kSprite, 3.0, kPi * 0.62);
    // A mint belly glow and a shine at the top left.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    Glow(cr, 6, 18, 40, palette::glowMint, 0.3);
    cairo_restore(cr);
    Gloss(cr, body, -18, -24, 16, 9, 0.85);
    // Little stub arms.
    for (int side = -1; side <= 1; side += 2) {
        OutlinedShape(
            cr, [=](cairo_t* c) { EllipsePath(c, side * 44, 22, 7, 8.5); }, kSprite, 2.4);
    }
    double fx = facing * 8;
    cairo_save(cr);
    cairo_scale(cr, 2.2, 2.2);  // face features in the small units of tavin's face
    Eye(cr, fx / 2.2 - 7.5, -3, 3.6, 5, facing);
    Eye(cr, fx / 2.2 + 7.5, -3, 3.6, 5, facing);
    Blush(cr, fx / 2.2 - 13, 4, 3.6);
    Blush(cr, fx / 2.2 + 13, 4, 3.6);
    Smile(cr, fx / 2.2, 5, cheer ? 3.6 : 2.8, cheer);
    cairo_restore(cr);
    cairo_restore(cr);
}

void DrawSteamTrail(cairo_t* cr, double x, double y, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle + kPi);
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        double px = size * (0.55 + t * 1.6);
        double py = std::sin(t * 5.5) * size * 0.18;
        double r = size * (0.3 - t * 0.2);
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, 0.7 * (1 - t * 0.8)));
        cairo_fill(cr);
        Glow(cr, px, py, r * 1.8, palette::glowMint, 0.25 * (1 - t));
    }
    cairo_restore(cr);
}
