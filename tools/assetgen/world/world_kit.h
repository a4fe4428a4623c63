// What the world's drawings are built from: a thing's own frame on the ground, seen by the same
// slanted camera as the heroes, and solid parts (ellipsoids, cylinders, flat pieces) that look
// right from any side once placed in it.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "tones.h"
#include "world/world.h"

namespace world {

// The camera looks down at 30 degrees: ground depth shows at half its length (as for the heroes)
// and heights at cos 30, so round things stay round.
inline constexpr double kSlant = 0.5;
inline constexpr double kRise = 0.866;
// Light falls from the upper left: the direction from the lit side to the shaded side.
inline constexpr double kLight = 1.0;

// A place or a direction in a thing's own frame: `forward` along its facing, `side` to its
// right, `up` off the ground.
struct Vec {
    double forward = 0, side = 0, up = 0;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.forward + b.forward, a.side + b.side, a.up + b.up};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.forward - b.forward, a.side - b.side, a.up - b.up};
}
inline Vec operator*(Vec a, double k) {
    return {a.forward * k, a.side * k, a.up * k};
}
// Turned by `angle` about the side axis: positive lifts the front.
Vec Pitch(Vec v, double angle);
// Turned by `angle` about the forward axis: positive lifts the right side.
Vec Roll(Vec v, double angle);
// Turned by `angle` about the up axis: positive turns the front to the right.
Vec Yaw(Vec v, double angle);

struct Point {
    double x = 0, y = 0;
};

// A thing standing on the ground: where it faces and where the ground lies under its middle.
// The facing is a screen angle; the frame turns so that the thing's forward axis, seen through
// the slant, points along it.
class Frame {
public:
    Frame(double screenFacing, double groundY);
    Point Screen(Vec v) const;
    // How near a place is to the viewer: larger is nearer, for the order parts are drawn in.
    double Depth(Vec v) const;
    // 1 when facing the viewer, -1 when facing away, 0 side on.
    double Toward() const;
    // 1 when facing right, -1 left.
    double Rightward() const;
    double Ground() const { return ground_; }
    // The unit direction toward the camera, in the frame.
    Vec ToCamera() const;
    // A unit direction of the thing's frame as the camera sees it: (x, y) on screen, and how
    // much it points at the viewer (positive: toward).
    void See(Vec direction, double& x, double& y, double& toward) const;

private:
    double cos_, sin_, ground_;
};

// The frame of a drawing on its own ground (see Drawing::ground).
Frame GroundFrame(Thing thing, const Pose& pose);

// The direction across `axis` that, with it, spans the flat piece most squarely facing the
// camera: a fork or a blade turned so its broad side always shows.
Vec Broadside(const Frame& f, Vec axis);

// Parts drawn nearest last: each adds itself with its depth.
struct Layers {
    struct Layer {
        double depth;
        std::function<void()> draw;
    };
    std::vector<Layer> list;
    void Add(double depth, std::function<void()> draw) { list.push_back({depth, std::move(draw)}); }
    void Draw();
};

// Paths of solid parts, added to the current path as a new sub-path.
// An ellipsoid with the three half-axes given as vectors of the frame (they need not line up
// with the frame's own axes).
void EllipsoidPath(cairo_t* cr, const Frame& f, Vec centre, Vec a, Vec b, Vec c);
// An ellipsoid lined up with the frame: half-lengths along, across and up.
void EllipsoidPath(cairo_t* cr, const Frame& f, Vec centre, double along, double across, double height);
// A flat circle (a disc, a rim) around `centre` spanned by the half-axes `a` and `b`.
void DiscPath(cairo_t* cr, const Frame& f, Vec centre, Vec a, Vec b);
// A cylinder from `base` along `axis` (to the far end), `radius` thick: its outline as seen.
void CylinderPath(cairo_t* cr, const Frame& f, Vec base, Vec axis, double radius);
// A shape drawn flat in a plane: `local` draws in (u, v) units, mapped onto origin + u U + v V.
void PlanePath(cairo_t* cr, const Frame& f, Vec origin, Vec u, Vec v, const PathFn& local);
// A rod with round ends between two screen points.
void CapsulePath(cairo_t* cr, Point a, Point b, double width);
// A smooth line through points, as an open sub-path.
void CurvePath(cairo_t* cr, const std::vector<Point>& points);

// A band round an ellipsoid lined up with the frame, `at` along its length from the middle:
// only the stretches whose surface faces the viewer are drawn, so stripes wrap round a body.
void BandAround(cairo_t* cr, const Frame& f, Vec centre, double along, double across, double height,
                double at, double width, Colour colour);

// Little puffs of dust (or flour) kicked up behind something rolling along the ground at
// `at`: each rises, swells and thins over one cycle.
void DustPuffs(cairo_t* cr, const Frame& f, Vec at, double phase, double size,
               Colour colour = palette::creamLight);

// The house style: two-tone fill over a dark warm outline, and a soft gloss at the upper left
// of the shape's box (`gloss` its strength; 0 for none).
void Solid(cairo_t* cr, const PathFn& path, const Tones& tones, double outline, double gloss = 0);
void Dot(cairo_t* cr, double x, double y, double r, Colour colour);
void Line(cairo_t* cr, Point a, Point b, double width, Colour colour = palette::outline);
void Shadow(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.25);

// How far a face on a round head turns from the facing toward the viewer: up to half a radian,
// most when seen side on.
double FaceTurn(const Frame& f);

// How a face looks: calm, frowning, knocked silly with crosses for eyes, or wincing with the
// eyes squeezed shut.
enum class Mood { Calm, Angry, Dazed, Wince };
inline Mood MoodOf(const Pose& pose) {
    if (pose.dazed) return Mood::Dazed;
    if (pose.act == Act::Hurt) return Mood::Wince;
    return pose.angry ? Mood::Angry : Mood::Calm;
}

// A pair of eyes on a round head of `radius` around `head`: each sits `spread` radians either
// side of the facing and `lift` radians above the middle, and hides when turned away. Seen side
// on, the face is turned a little toward the viewer, as cartoon faces are, so both eyes can
// show. `size` is an eye's radius.
void HeadEyes(cairo_t* cr, const Frame& f, Vec head, double radius, double spread, double lift, double size,
              Mood mood);
// A small smile or frown on the front of the head, `lift` radians above its middle (negative:
// below); hidden from behind.
void HeadMouth(cairo_t* cr, const Frame& f, Vec head, double radius, double lift, double width, bool frown);

// A tone set lightened or darkened toward white or the outline, for night glows and shadows.
Tones Toward(const Tones& tones, Colour target, double amount);

// The pose's tint, or the thing's own colours.
inline const Tones& TintOr(const Pose& pose, const Tones& own) {
    return pose.tint ? *pose.tint : own;
}

// Cycles: a wave that returns to its start when the phase does.
inline double Wave(double phase, double offset = 0) {
    return std::sin(2 * kPi * (phase + offset));
}

}  // namespace world
