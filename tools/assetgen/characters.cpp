// The two heroes drawn from their parts. Each part sits on a little turntable: its place on the
// ground plane around the body is turned with the facing and then seen by a camera that looks
// down at a slant, so the same parts give the front, the back, the sides and the diagonals.
#include "characters.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace hero {
namespace {

// Skin and hair mixed from the palette's creams, tomato and wood; a tomato shirt under a white
// apron; night-blue trousers.
const Tones kSkin{Hex(0xfff0e0), Mix(palette::cream, palette::tomatoLight, 0.28),
                  Mix(palette::creamShade, palette::tomatoLight, 0.35)};
const Tones kHair{palette::woodLight, Mix(palette::wood, palette::woodShade, 0.4), palette::woodShade};
const Tones kTunic{palette::tomatoLight, palette::tomato, palette::tomatoShade};
const Tones kApron{palette::white, palette::creamLight, palette::creamShade};
const Tones kLegs{palette::nightLight, palette::night, palette::nightShade};
const Tones kBoots{palette::woodLight, palette::wood, palette::woodShade};
const Tones kCap{palette::white, palette::creamLight, palette::cream};
const Tones kScarf{palette::butterLight, palette::butter, palette::butterShade};
const Tones kLadleWood{palette::woodLight, palette::wood, palette::woodShade};
const Tones kSprite{palette::white, Mix(palette::creamLight, palette::glowMint, 0.45),
                    Mix(palette::skyLight, palette::glowMint, 0.3)};

constexpr double kOutline = 2.2;
// The middle of tavin's head standing still, and the head's width with its ears and outline.
constexpr double kHeadY = -26;
constexpr double kHeadWidth = 47;
// How much the camera's slant squashes depth into screen height.
constexpr double kSlant = 0.5;

struct Point {
    double x = 0, y = 0;
};

// A place on the turntable: `yaw` is a screen angle around the body, `radius` the distance.
// Screen x comes straight from it; depth > 0 means nearer the viewer.
struct Place {
    double x = 0, depth = 0;
};
Place Around(double yaw, double radius) {
    return Place{std::cos(yaw) * radius, std::sin(yaw) * radius};
}

// A step of `amount` along the facing, as seen on screen.
Point Along(double facing, double amount) {
    return Point{std::cos(facing) * amount, std::sin(facing) * amount * kSlant};
}

void CapsulePath(cairo_t* cr, Point a, Point b, double width) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double angle = std::atan2(dy, dx);
    double r = width / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, r, angle - kPi / 2, angle + kPi / 2);
    cairo_arc(cr, a.x, a.y, r, angle + kPi / 2, angle + 3 * kPi / 2);
    cairo_close_path(cr);
}

void Shape(cairo_t* cr, const PathFn& path, const Tones& tones, double outline = kOutline,
           double light = 1.0) {
    OutlinedShape(cr, path, tones, outline, light);
}

// ---- tavin -----------------------------------------------------------------------------

struct TavinRig {
    TavinPose pose;
    double bob = 0;  // the body's rise in this frame (negative is up)
    double swing = 0;
    Point hipL, hipR, footL, footR;
    double depthL = 0, depthR = 0;
    Point shoulderL, shoulderR, handL, handR;
    double handDepthL = 0, handDepthR = 0;
};

// 1 when the ladle hand is well out to one side of the body on screen, 0 when it is in line
// with it (seen side on): decides whether the ladle leans outward or forward.
double OutwardWeight(Point shoulder) {
    return std::clamp((std::fabs(shoulder.x) / 16 - 0.2) / 0.4, 0.0, 1.0);
}

TavinRig Rig(const TavinPose& pose) {
    TavinRig rig;
    rig.pose = pose;
    const double f = pose.facing;
    const double phase = 2 * kPi * pose.walk;
    rig.swing = std::sin(phase) * 8 * pose.stride;
    rig.bob = -std::fabs(std::cos(phase)) * 2.5 * pose.stride + 2.5 * pose.stride - pose.hop;

    // The figure's left is a quarter turn anticlockwise of its facing on the ground plane.
    Place left = Around(f - kPi / 2, 8), right = Around(f + kPi / 2, 8);
    rig.depthL = left.depth;
    rig.depthR = right.depth;
    rig.hipL = {left.x, 24 + left.depth * kSlant * 0.4 + rig.bob};
    rig.hipR = {right.x, 24 + right.depth * kSlant * 0.4 + rig.bob};
    double liftL = std::max(0.0, std::cos(phase)) * 5 * pose.stride;
    double liftR = std::max(0.0, -std::cos(phase)) * 5 * pose.stride;
    Point stepL = Along(f, rig.swing), stepR = Along(f, -rig.swing);
    // The feet stay on the ground when the body rises; a hop lifts them with it.
    rig.footL = {left.x + stepL.x, 41 + left.depth * kSlant * 0.6 + stepL.y - liftL - pose.hop};
    rig.footR = {right.x + stepR.x, 41 + right.depth * kSlant * 0.6 + stepR.y - liftR - pose.hop};

    Place sl = Around(f - kPi / 2, 16), sr = Around(f + kPi / 2, 16);
    rig.shoulderL = {sl.x, 2 + sl.depth * kSlant * 0.3 + rig.bob};
    rig.shoulderR = {sr.x, 2 + sr.depth * kSlant * 0.3 + rig.bob};
    rig.handDepthL = sl.depth;
    rig.handDepthR = sr.depth;
    Point swingL = Along(f, -rig.swing * 0.8);
    rig.handL = {rig.shoulderL.x + swingL.x +
                     (sl.x > 0   ? 2
                      : sl.x < 0 ? -2
                                 : 0),
                 rig.shoulderL.y + 15 + swingL.y};
    // The right hand carries the ladle: held a little forward (further when seen side on, so
    // the bowl clears the face), lifted over the head when cheering.
    Point carry = Along(f, 6 + 6 * (1 - OutwardWeight(rig.shoulderR)));
    Point low = {rig.shoulderR.x + carry.x, rig.shoulderR.y + 12 + carry.y};
    Point high = {rig.shoulderR.x * 1.45, rig.shoulderR.y - 26};
    double t = pose.ladleRaise;
    rig.handR = {low.x + (high.x - low.x) * t, low.y + (high.y - low.y) * t};
    return rig;
}

void DrawShadow(cairo_t* cr, double hop) {
    double shrink = 1 - std::clamp(hop / 40, 0.0, 0.4);
    cairo_new_path(cr);
    EllipsePath(cr, 0, 45, 21 * shrink, 6.5 * shrink);
    SetColour(cr, WithAlpha(palette::outline, 0.28));
    cairo_fill(cr);
}

void DrawLeg(cairo_t* cr, Point hip, Point foot, double facing) {
    Shape(
        cr,
        [&](cairo_t* c) {
            CapsulePath(c, hip, {foot.x, foot.y - 3}, 10);
        },
        kLegs);
    double along = std::fabs(std::cos(facing));
    Point toe = Along(facing, 2.5);
    Shape(
        cr, [&](cairo_t* c) { EllipsePath(c, foot.x + toe.x, foot.y + toe.y, 5.5 + 2.5 * along, 4.4); },
        kBoots);
}

void ArmPath(cairo_t* cr, Point shoulder, Point hand) {
    CapsulePath(cr, shoulder, hand, 9.5);
}

void DrawArm(cairo_t* cr, Point shoulder, Point hand) {
    Shape(
        cr, [&](cairo_t* c) { ArmPath(c, shoulder, hand); }, kTunic);
    Shape(
        cr, [&](cairo_t* c) { cairo_arc(c, hand.x, hand.y, 5.2, 0, 2 * kPi); }, kSkin, 1.8);
}

// The direction the ladle's handle points from the hand toward the bowl.
Point LadleAxis(const TavinRig& rig) {
    const double f = rig.pose.facing;
    // Carried upright, leaning out past the shoulder (or forward, seen side on) so the bowl never
    // hides the face; raised, it points almost straight up.
    double w = OutwardWeight(rig.shoulderR);
    double outward = rig.shoulderR.x < 0 ? -1 : 1;
    double carried = w * outward * 0.45 + (1 - w) * std::cos(f) * 1.1;
    double raised = outward * 0.3;
    double tilt = carried + (raised - carried) * rig.pose.ladleRaise;
    return Point{std::sin(tilt), -std::cos(tilt)};
}

void DrawLadle(cairo_t* cr, const TavinRig& rig) {
    Point hand = rig.handR, axis = LadleAxis(rig);
    Point bottom{hand.x - axis.x * 9, hand.y - axis.y * 9};
    Point top{hand.x + axis.x * 30, hand.y + axis.y * 30};
    Shape(
        cr, [&](cairo_t* c) { CapsulePath(c, bottom, top, 4.2); }, kLadleWood, 1.8);
    Point cup{top.x + axis.x * 6, top.y + axis.y * 6};
    PathFn bowl = [&](cairo_t* c) { EllipsePath(c, cup.x, cup.y, 8.5, 7.2); };
    Shape(cr, bowl, kLadleWood, 2);
    // The hollow of the bowl faces the viewer a little, which is what makes it read as a ladle.
    cairo_new_path(cr);
    EllipsePath(cr, cup.x - axis.x * 1.5, cup.y - axis.y * 1.5 - 1, 5.8, 3.4);
    SetColour(cr, palette::woodShade);
    cairo_fill(cr);
    Gloss(cr, bowl, cup.x - 3, cup.y + 2.5, 2.5, 1.6, 0.6);
    // The hand wraps over the handle.
    Shape(
        cr, [&](cairo_t* c) { cairo_arc(c, hand.x, hand.y, 5.2, 0, 2 * kPi); }, kSkin, 1.8);
}

void TorsoPath(cairo_t* cr, double bob) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -13, -5 + bob);
    cairo_curve_to(cr, -17, 4 + bob, -20, 18 + bob, -20, 27 + bob);
    cairo_curve_to(cr, -14, 33 + bob, 14, 33 + bob, 20, 27 + bob);
    cairo_curve_to(cr, 20, 18 + bob, 17, 4 + bob, 13, -5 + bob);
    cairo_curve_to(cr, 8, -9 + bob, -8, -9 + bob, -13, -5 + bob);
    cairo_close_path(cr);
}

void DrawTorso(cairo_t* cr, const TavinRig& rig) {
    const double f = rig.pose.facing, b = rig.bob;
    const double front = std::sin(f);
    Shape(
        cr, [&](cairo_t* c) { TorsoPath(c, b); }, kTunic);
    cairo_save(cr);
    cairo_new_path(cr);
    TorsoPath(cr, b);
    cairo_clip(cr);
    if (front > -0.25) {
        // The apron: a bib and a skirt on the front of the body, narrowing as it turns away.
        double cx = std::cos(f) * 11;
        double half = 5 + 9 * std::max(0.0, front);
        PathFn apron = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - half * 0.62, -4 + b);
            cairo_line_to(c, cx + half * 0.62, -4 + b);
            cairo_line_to(c, cx + half * 0.7, 9 + b);
            cairo_curve_to(c, cx + half * 1.25, 12 + b, cx + half * 1.25, 26 + b, cx + half * 1.15, 33 + b);
            cairo_line_to(c, cx - half * 1.15, 33 + b);
            cairo_curve_to(c, cx - half * 1.25, 26 + b, cx - half * 1.25, 12 + b, cx - half * 0.7, 9 + b);
            cairo_close_path(c);
        };
        Shape(cr, apron, kApron, 1.6);
        // A pocket with a little tomato heart: the cook's own mark.
        double pw = half * 0.9;
        if (pw > 6) {
            cairo_new_path(cr);
            RoundedRectPath(cr, cx - pw / 2, 17 + b, pw, 8, 2.5);
            SetColour(cr, palette::creamShade);
            cairo_fill_preserve(cr);
            StrokeOutline(cr, 1.1, palette::outlineSoft);
        }
        cairo_new_path(cr);
        HeartPath(cr, cx, 3 + b, 5.2 * std::max(0.5, front));
        SetColour(cr, palette::tomato);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, 0.9, palette::tomatoShade);
    } else {
        // From behind: the apron strings tied in a bow at the small of the back.
        double bx = -std::cos(f) * 11;
        cairo_new_path(cr);
        cairo_move_to(cr, -21, 12 + b);
        cairo_line_to(cr, 21, 12 + b);
        StrokeOutline(cr, 2.4, palette::creamLight);
        for (double side : {-1.0, 1.0}) {
            PathFn loop = [&](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, bx, 12 + b);
                cairo_curve_to(c, bx + side * 4, 4 + b, bx + side * 10, 5 + b, bx + side * 9, 11 + b);
                cairo_curve_to(c, bx + side * 8.5, 15 + b, bx + side * 4, 14 + b, bx, 12 + b);
                cairo_close_path(c);
            };
            Shape(cr, loop, kApron, 1.2);
            PathFn tail = [&](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, bx - side * 0.5, 12 + b);
                cairo_line_to(c, bx + side * 5.5, 22 + b);
                cairo_line_to(c, bx + side * 2.5, 23 + b);
                cairo_close_path(c);
            };
            Shape(cr, tail, kApron, 1.0);
        }
        Shape(
            cr, [&](cairo_t* c) { EllipsePath(c, bx, 12 + b, 2.4, 2.4); }, kApron, 1.1);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    TorsoPath(cr, b);
    StrokeOutline(cr, kOutline);
    if (front > -0.25) {
        // A butter-yellow neckerchief knotted under the chin.
        double nx = std::cos(f) * 8, w = 9 * (0.45 + 0.55 * std::max(0.0, front));
        Shape(
            cr,
            [&](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, nx - w, -6 + b);
                cairo_curve_to(c, nx - w / 2, -2 + b, nx + w / 2, -2 + b, nx + w, -6 + b);
                cairo_line_to(c, nx + 1.5, 4 + b);
                cairo_line_to(c, nx - 1.5, 4 + b);
                cairo_close_path(c);
            },
            kScarf, 1.5);
    }
}

void DrawEye(cairo_t* cr, double x, double y, double squash, const TavinPose& pose) {
    if (pose.dazed) {
        // Spirals instead of eyes.
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            double t = i / 40.0, a = t * 4 * kPi, r = 0.5 + t * 3.6;
            double px = x + std::cos(a) * r * squash, py = y + std::sin(a) * r;
            if (i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        StrokeOutline(cr, 1.2);
        return;
    }
    double open = 1 - pose.blink;
    if (open < 0.25) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 2.8 * squash, y);
        cairo_curve_to(cr, x - 1 * squash, y + 1.8, x + 1 * squash, y + 1.8, x + 2.8 * squash, y);
        StrokeOutline(cr, 1.5);
        return;
    }
    cairo_new_path(cr);
    EllipsePath(cr, x, y, 2.9 * squash, 4.1 * open);
    SetColour(cr, palette::outline);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x + 0.9 * squash, y - 1.4 * open, 1.15, 0, 2 * kPi);
    SetColour(cr, palette::white);
    cairo_fill(cr);
}

void HeadPath(cairo_t* cr, double y) {
    cairo_arc(cr, 0, y, 22, 0, 2 * kPi);
}

void DrawHead(cairo_t* cr, const TavinRig& rig) {
    const TavinPose& pose = rig.pose;
    const double f = pose.facing;
    const double front = std::sin(f), side = std::cos(f);
    const double hy = kHeadY + rig.bob * 0.8;
    // The head is hair all round; the face is a patch of skin turned with the facing.
    Shape(
        cr, [&](cairo_t* c) { HeadPath(c, hy); }, kHair);
    cairo_save(cr);
    cairo_new_path(cr);
    HeadPath(cr, hy);
    cairo_clip(cr);
    if (front > -0.45) {
        double open = std::max(0.0, front);
        PathFn face = [&](cairo_t* c) {
            EllipsePath(c, side * 9 * (1 - 0.4 * open), hy + 4, 12 + 7 * open, 17);
        };
        cairo_new_path(cr);
        face(cr);
        FillTwoTone(cr, kSkin, 1.0);
        cairo_new_path(cr);
        // The fringe: three soft locks over the top of the face.
        for (int i = -1; i <= 1; ++i) {
            double yaw = f + i * 0.55;
            if (std::sin(yaw) < -0.2) continue;
            Place p = Around(yaw, 15);
            cairo_new_path(cr);
            EllipsePath(cr, p.x, hy - 13 + std::abs(i) * 1.5, 7.5, 6.5);
            FillTwoTone(cr, kHair, 1.0);
        }
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    HeadPath(cr, hy);
    StrokeOutline(cr, kOutline);
    // Ears sit a little behind the middle of each side, so in profile one shows behind the cheek.
    for (double yaw : {f - 1.75, f + 1.75}) {
        Place ear = Around(yaw, 20.5);
        if (ear.depth < -6) continue;
        Shape(
            cr, [&](cairo_t* c) { EllipsePath(c, ear.x, hy + 4, 3, 4.3); }, kSkin, 1.4);
    }

    // The face: features sit on the head's own turntable and hide when turned away.
    if (front > -0.35) {
        for (double offset : {-0.48, 0.48}) {
            double yaw = f + offset;
            double toward = std::sin(yaw);
            if (toward < -0.05) continue;
            double squash = 0.45 + 0.55 * std::sqrt(std::max(0.0, toward));
            DrawEye(cr, std::cos(yaw) * 12.5, hy + 1, squash, pose);
            // Rosy cheeks below and outside each eye.
            Place cheek = Around(f + offset * 1.75, 15);
            if (cheek.depth > 0) {
                cairo_new_path(cr);
                EllipsePath(cr, cheek.x, hy + 7, 3.6 * squash, 2.2);
                SetColour(cr, WithAlpha(palette::tomatoLight, 0.55));
                cairo_fill(cr);
            }
        }
        if (front > -0.1) {
            double mx = side * 13.5;
            double w = 2.4 + 1.6 * std::max(0.0, front);
            cairo_new_path(cr);
            if (pose.dazed) {
                cairo_move_to(cr, mx - w, hy + 9);
                cairo_curve_to(cr, mx - w / 2, hy + 7.5, mx + w / 2, hy + 10.5, mx + w, hy + 9);
            } else if (pose.cheer) {
                cairo_move_to(cr, mx - w * 1.2, hy + 7.5);
                cairo_curve_to(cr, mx - w * 0.7, hy + 14.5, mx + w * 0.7, hy + 14.5, mx + w * 1.2, hy + 7.5);
                cairo_close_path(cr);
                SetColour(cr, palette::tomatoShade);
                cairo_fill_preserve(cr);
            } else {
                cairo_move_to(cr, mx - w, hy + 8);
                cairo_curve_to(cr, mx - w / 2, hy + 11.5, mx + w / 2, hy + 11.5, mx + w, hy + 8);
            }
            StrokeOutline(cr, 1.5);
        }
    }

    // The cook's cap: a puffy crown over a white band with a tomato stripe and a heart on its front.
    const double cy = hy - 16;
    PathFn crown = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, -11, cy - 10, 11, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc(c, 11, cy - 10, 11, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc(c, 0, cy - 17, 13.5, 0, 2 * kPi);
        cairo_new_sub_path(c);
        RoundedRectPath(c, -16, cy - 12, 32, 12, 4);
    };
    Shape(cr, crown, kCap);
    Gloss(cr, crown, -6, cy - 22, 7, 4.5, 0.7);
    PathFn band = [&](cairo_t* c) { RoundedRectPath(c, -19, cy - 3, 38, 9, 4.5); };
    Shape(cr, band, kCap, 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, -18, cy + 2.6, 36, 2.2);
    SetColour(cr, palette::tomato);
    cairo_fill(cr);
    Place badge = Around(f, 15);
    if (badge.depth > -2) {
        cairo_new_path(cr);
        HeartPath(cr, badge.x, cy + 1.5, 4.8 * (0.55 + 0.45 * std::max(0.0, front)));
        SetColour(cr, palette::tomato);
        cairo_fill(cr);
    }
}

}  // namespace

void LadleBowl(const TavinPose& pose, double& x, double& y) {
    TavinRig rig = Rig(pose);
    Point axis = LadleAxis(rig);
    x = rig.handR.x + axis.x * 36;
    y = rig.handR.y + axis.y * 36;
}

void DrawTavin(cairo_t* cr, const TavinPose& pose) {
    TavinRig rig = Rig(pose);
    if (pose.shadow) DrawShadow(cr, pose.hop);
    const bool farLadle = rig.handDepthR < -4;
    if (farLadle && pose.ladle) DrawLadle(cr, rig);
    if (rig.handDepthL < -4) DrawArm(cr, rig.shoulderL, rig.handL);
    if (farLadle) DrawArm(cr, rig.shoulderR, rig.handR);
    // Far leg first.
    if (rig.depthL <= rig.depthR) {
        DrawLeg(cr, rig.hipL, rig.footL, pose.facing);
        DrawLeg(cr, rig.hipR, rig.footR, pose.facing);
    } else {
        DrawLeg(cr, rig.hipR, rig.footR, pose.facing);
        DrawLeg(cr, rig.hipL, rig.footL, pose.facing);
    }
    DrawTorso(cr, rig);
    DrawHead(cr, rig);
    if (rig.handDepthL >= -4) DrawArm(cr, rig.shoulderL, rig.handL);
    if (!farLadle) {
        DrawArm(cr, rig.shoulderR, rig.handR);
        if (pose.ladle) DrawLadle(cr, rig);
    }
}

// ---- viruz -------------------------------------------------------------------------------

namespace {

// A wing on the body's turntable. Seen from the front it spreads out to its side; seen side on
// it sweeps back, away from the facing, so it never covers the face.
void DrawWing(cairo_t* cr, double facing, double yaw, double flap, double y) {
    Place base = Around(yaw, 10);
    double out = std::cos(yaw);
    double spread = out - std::cos(facing) * 0.9 * (1 - std::fabs(out));
    double side = spread >= 0 ? 1 : -1;
    double reach = 0.45 + 0.55 * std::min(1.0, std::fabs(spread));
    cairo_save(cr);
    cairo_translate(cr, base.x - std::cos(facing) * 4 * (1 - std::fabs(out)),
                    y - 5 + base.depth * kSlant * 0.3);
    cairo_scale(cr, side * reach, 1);
    cairo_rotate(cr, -0.35 - flap * 0.75);
    cairo_scale(cr, 0.36, 0.36);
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
    SetColour(cr, WithAlpha(palette::skyLight, 0.78));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 5.5, palette::nightLight);
    cairo_new_path(cr);
    cairo_move_to(cr, 2, -1);
    cairo_curve_to(cr, 16, -18, 30, -28, 46, -30);
    cairo_move_to(cr, 3, 1);
    cairo_curve_to(cr, 16, 6, 26, 10, 34, 14);
    StrokeOutline(cr, 3.2, WithAlpha(palette::white, 0.85));
    cairo_restore(cr);
}

}  // namespace

void DrawViruz(cairo_t* cr, const ViruzPose& pose) {
    const double f = pose.facing;
    const double phase = 2 * kPi * pose.beat;
    const double flap = std::sin(phase);
    const double y = flap * 1.8;  // the body rises as the wings beat down
    const double front = std::sin(f);

    if (pose.glow > 0) Glow(cr, 0, y, 30, palette::glowMint, 0.45 * pose.glow);
    // Steam trailing away behind it, curling with the beat.
    const double heading = pose.heading.value_or(f);
    for (int k = 2; k >= 0; --k) {
        double reach = 14 + 7 * k;
        Point p = pose.heading ? Point{-std::cos(heading) * reach, -std::sin(heading) * reach}
                               : Along(f + kPi, reach);
        double wob = std::sin(phase + k * 1.7) * 2.2;
        double r = (6.8 - 1.7 * k) * pose.trail;
        if (r <= 0.5) continue;
        double alpha = (0.85 - 0.22 * k) * std::min(1.0, pose.trail);
        double px = p.x - std::sin(heading) * wob, py = p.y + y + 3 + std::cos(heading) * wob;
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r + 1.4, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::outlineSoft, alpha * 0.5));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        SetColour(cr, WithAlpha(palette::creamLight, alpha));
        cairo_fill(cr);
    }
    // Wings: the one turned away goes behind the body.
    double yawA = f - kPi / 2, yawB = f + kPi / 2;
    if (std::sin(yawA) > std::sin(yawB)) std::swap(yawA, yawB);
    DrawWing(cr, f, yawA, flap, y);
    // The steam curl on top, like a kettle's breath.
    PathFn curl = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -2.5, y - 12.5);
        cairo_curve_to(c, -5.5, y - 18, 1.2, y - 21, 2.4, y - 18);
        cairo_curve_to(c, 3.3, y - 16, 0.6, y - 15, 0, y - 16.5);
        cairo_curve_to(c, 1.8, y - 16.2, 1.2, y - 18.6, -0.6, y - 18);
        cairo_curve_to(c, -3, y - 16.8, -0.6, y - 14, 1.8, y - 12.5);
        cairo_close_path(c);
    };
    OutlinedShape(cr, curl, kSprite, 1.3, 1.0);
    PathFn body = [&](cairo_t* c) { EllipsePath(c, 0, y, kViruzRadius, kViruzRadius - 0.8); };
    Halo(cr, body, 4, palette::glowMint, 0.4 * pose.glow, true);
    OutlinedShape(cr, body, kSprite, 2.0, 1.0);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    Glow(cr, 2, y + 5, 11, palette::glowMint, 0.3);
    cairo_restore(cr);
    Gloss(cr, body, -5, y - 7, 4.5, 2.6, 0.85);
    // Little stub arms on the turntable.
    for (double yaw : {f - kPi / 2 + 0.2, f + kPi / 2 - 0.2}) {
        Place arm = Around(yaw, 13);
        // Only at the sides of the silhouette: seen side on, a stub in the middle reads as a mouth.
        if (arm.depth < -6 || std::fabs(arm.x) < 8) continue;
        OutlinedShape(
            cr, [&](cairo_t* c) { EllipsePath(c, arm.x, y + 4 + arm.depth * 0.1, 2.3, 2.8); }, kSprite, 1.2,
            1.0);
    }
    if (std::sin(yawB) > -0.6) DrawWing(cr, f, yawB, flap, y);

    // The face.
    if (front > -0.45) {
        for (double offset : {-0.5, 0.5}) {
            double yaw = f + offset, toward = std::sin(yaw);
            if (toward < -0.05) continue;
            double squash = 0.45 + 0.55 * std::sqrt(std::max(0.0, toward));
            double ex = std::cos(yaw) * 8, ey = y - 0.5;
            double open = 1 - pose.blink;
            cairo_new_path(cr);
            if (open < 0.3) {
                cairo_move_to(cr, ex - 2.2 * squash, ey);
                cairo_curve_to(cr, ex - 1 * squash, ey + 1.5, ex + 1 * squash, ey + 1.5, ex + 2.2 * squash,
                               ey);
                StrokeOutline(cr, 1.3);
                continue;
            }
            EllipsePath(cr, ex, ey, 2.1 * squash, 3.0 * open);
            SetColour(cr, palette::outline);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, ex + 0.6 * squash, ey - 1.1, 0.85, 0, 2 * kPi);
            SetColour(cr, palette::white);
            cairo_fill(cr);
            Place cheek = Around(f + offset * 1.8, 11);
            if (cheek.depth > 0) {
                cairo_new_path(cr);
                EllipsePath(cr, cheek.x, ey + 4.5, 2.4 * squash, 1.5);
                SetColour(cr, WithAlpha(palette::tomatoLight, 0.55));
                cairo_fill(cr);
            }
        }
        if (front > -0.1) {
            double mx = std::cos(f) * 10;
            cairo_new_path(cr);
            if (pose.cheer) {
                double w = 1.8 + 0.9 * std::max(0.0, front);
                cairo_move_to(cr, mx - w, y + 2.6);
                cairo_curve_to(cr, mx - w * 0.6, y + 2.6 + w * 1.5, mx + w * 0.6, y + 2.6 + w * 1.5, mx + w,
                               y + 2.6);
                cairo_close_path(cr);
                SetColour(cr, palette::tomatoShade);
                cairo_fill_preserve(cr);
            } else {
                cairo_arc(cr, mx, y + 3.5, 1.9, 0.15 * kPi, 0.85 * kPi);
            }
            StrokeOutline(cr, 1.2);
        }
    }
}

double FacingFromFront(double turn) {
    return kPi / 2 - turn * kPi / 4;
}

void DrawTavinAt(cairo_t* cr, double x, double y, double height, const TavinPose& pose) {
    const double scale = height / (kTavinGround - kTavinTop);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, -kTavinGround);
    DrawTavin(cr, pose);
    cairo_restore(cr);
}

void DrawTavinBust(cairo_t* cr, double x, double y, double width, const TavinPose& pose) {
    const double scale = width / kHeadWidth;
    TavinPose bust = pose;
    bust.shadow = false;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, -kHeadY);
    // Cut at the waist, where the apron's pocket begins.
    cairo_new_path(cr);
    cairo_rectangle(cr, -100, kTavinTop - 100, 200, 100 - kTavinTop + 17);
    cairo_clip(cr);
    DrawTavin(cr, bust);
    cairo_restore(cr);
}

void DrawViruzAt(cairo_t* cr, double x, double y, double diameter, const ViruzPose& pose) {
    const double scale = diameter / (2 * kViruzRadius);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    DrawViruz(cr, pose);
    cairo_restore(cr);
}

}  // namespace hero
