// What the world's drawings are built from: a thing's frame on the ground and solid parts.
#include "world/world_kit.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

// The camera looks down at 30 degrees: a direction's share toward it.
constexpr double kTowardGround = 0.866;
// These are cos 30 and sin 30: Depth and ToCamera weigh a direction's ground part toward the
// viewer and its upward part by them.
constexpr double kTowardUp = 0.5;

// A screen offset in pixels, such as a three-dimensional half-axis after projection.
struct Axis2 {
    double x = 0, y = 0;
};

// The outline of the ellipse (or ellipsoid) whose half-axes project to `axes`: the one with the
// same spread, A A^T, drawn as a circle through its lower-triangular square root, so a part seen
// edge-on still makes a valid (thin) path.
void EllipseOfAxes(cairo_t* cr, Point centre, const Axis2* axes, int count) {
    // The small starting diagonal keeps l11 above zero when every axis projects to nothing, so the
    // division below never divides by zero.
    double sxx = 1e-4, sxy = 0, syy = 1e-4;
    for (int i = 0; i < count; ++i) {
        sxx += axes[i].x * axes[i].x;
        sxy += axes[i].x * axes[i].y;
        syy += axes[i].y * axes[i].y;
    }
    // A Cholesky factor L = [[l11, 0], [l21, l22]] with L L^T equal to the spread; l22 is clamped
    // so rounding cannot put a negative number under the root.
    const double l11 = std::sqrt(sxx);
    const double l21 = sxy / l11;
    const double l22 = std::sqrt(std::max(1e-4, syy - l21 * l21));
    cairo_save(cr);
    cairo_matrix_t m;
    // cairo's (xx, yx, xy, yy) order makes this matrix L itself, so the unit circle becomes the
    // ellipse: axes (10, 0) and (0, 5) give l11 = 10, l21 = 0, l22 = 5, radii 10 and 5.
    cairo_matrix_init(&m, l11, l21, 0, l22, centre.x, centre.y);
    cairo_transform(cr, &m);
    // The sub-path keeps the arc from joining earlier points; cairo stores the path in device
    // space, so it keeps its shape after the restore.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A direction's screen offset, taken as the difference from the origin's projection so the ground
// offset cancels.
Axis2 Project(const Frame& f, Vec v) {
    Point origin = f.Screen({}), p = f.Screen(v);
    return {p.x - origin.x, p.y - origin.y};
}

// Components in the order forward, side, up.
Vec Cross(Vec a, Vec b) {
    return {a.side * b.up - a.up * b.side, a.up * b.forward - a.forward * b.up,
            a.forward * b.side - a.side * b.forward};
}

double Length(Vec v) {
    return std::sqrt(v.forward * v.forward + v.side * v.side + v.up * v.up);
}

}  // namespace

// Turns within the forward and up plane: an angle of pi/2 turns forward into up, and side is
// unchanged.
Vec Pitch(Vec v, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    return {v.forward * c - v.up * s, v.side, v.forward * s + v.up * c};
}

// Turns within the side and up plane: pi/2 turns side into up.
Vec Roll(Vec v, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    return {v.forward, v.side * c - v.up * s, v.side * s + v.up * c};
}

// Turns within the ground plane: pi/2 turns forward into side, and up is unchanged.
Vec Yaw(Vec v, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    return {v.forward * c - v.side * s, v.forward * s + v.side * c, v.up};
}

Frame::Frame(double screenFacing, double groundY) : ground_(groundY) {
    // The ground angle whose slanted view points along the screen angle.
    double yaw = std::atan2(std::sin(screenFacing) / kSlant, std::cos(screenFacing));
    cos_ = std::cos(yaw);
    sin_ = std::sin(yaw);
}

// Turns forward and side by the yaw onto the ground (gx rightward, gy toward the viewer), squashes
// the ground depth by kSlant and subtracts the height times kRise, because screen y grows
// downward.
Point Frame::Screen(Vec v) const {
    double gx = v.forward * cos_ - v.side * sin_;
    double gy = v.forward * sin_ + v.side * cos_;
    return {gx, ground_ + gy * kSlant - v.up * kRise};
}

// Larger values lie nearer the camera; Layers paints in ascending depth, so nearer parts go on
// last.
double Frame::Depth(Vec v) const {
    double gy = v.forward * sin_ + v.side * cos_;
    return gy * kTowardGround + v.up * kTowardUp;
}

// Depth(v) is the dot product of v with this vector, so it is the direction toward the camera in
// the thing's own axes.
Vec Frame::ToCamera() const {
    return {sin_ * kTowardGround, cos_ * kTowardGround, kTowardUp};
}

Vec Broadside(const Frame& f, Vec axis) {
    // Perpendicular to both the axis and the camera direction, so it lies across the axis in the
    // picture; an axis pointing straight at the camera gives almost no cross product and falls
    // back to the side axis.
    Vec across = Cross(axis, f.ToCamera());
    const double length = Length(across);
    return length > 1e-6 ? across * (1 / length) : Vec{0, 1, 0};
}

double Frame::Toward() const {
    // 1 when facing the viewer, -1 when facing away.
    return sin_;
}

double Frame::Rightward() const {
    // 1 when facing right, -1 when facing left.
    return cos_;
}

// Screen and Depth for a direction rather than a point, without the ground offset; a positive
// `toward` means the direction faces the camera.
void Frame::See(Vec direction, double& x, double& y, double& toward) const {
    double gx = direction.forward * cos_ - direction.side * sin_;
    double gy = direction.forward * sin_ + direction.side * cos_;
    x = gx;
    y = gy * kSlant - direction.up * kRise;
    toward = gy * kTowardGround + direction.up * kTowardUp;
}

void Layers::Draw() {
    // A stable sort keeps parts with equal depth in the order they were added, so ties paint the
    // same way on every frame.
    std::stable_sort(list.begin(), list.end(),
                     [](const Layer& a, const Layer& b) { return a.depth < b.depth; });
    for (const Layer& layer : list) layer.draw();
}

void EllipsoidPath(cairo_t* cr, const Frame& f, Vec centre, Vec a, Vec b, Vec c) {
    Axis2 axes[3] = {Project(f, a), Project(f, b), Project(f, c)};
    // Under this projection the outline of an ellipsoid has the spread of its three projected
    // half-axes, so one ellipse covers it from any view.
    EllipseOfAxes(cr, f.Screen(centre), axes, 3);
}

void EllipsoidPath(cairo_t* cr, const Frame& f, Vec centre, double along, double across, double height) {
    // The same with half-axes along forward, side and up.
    EllipsoidPath(cr, f, centre, {along, 0, 0}, {0, across, 0}, {0, 0, height});
}

void DiscPath(cairo_t* cr, const Frame& f, Vec centre, Vec a, Vec b) {
    Axis2 axes[2] = {Project(f, a), Project(f, b)};
    // A flat ellipse from two half-axes; seen edge-on, the small diagonal in EllipseOfAxes still
    // leaves a thin, valid path.
    EllipseOfAxes(cr, f.Screen(centre), axes, 2);
}

void CylinderPath(cairo_t* cr, const Frame& f, Vec base, Vec axis, double radius) {
    const double length = Length(axis);
    // A zero-length axis adds no path at all.
    if (length <= 0) return;
    Vec along = axis * (1 / length);
    // The helper must not be nearly parallel to the axis, or the cross product would shrink toward
    // zero; up is used unless the axis is mostly upright.
    Vec helper = std::fabs(along.up) < 0.9 ? Vec{0, 0, 1} : Vec{1, 0, 0};
    // u and w are perpendicular to the axis and to each other, each `radius` long, and span the
    // end circles.
    Vec u = Cross(along, helper);
    u = u * (radius / Length(u));
    Vec w = Cross(along, u);
    w = w * (radius / Length(w));
    DiscPath(cr, f, base, u, w);
    DiscPath(cr, f, base + axis, u, w);
    // The sides: the band between the points where each end's outline runs along the axis.
    Axis2 d = Project(f, axis), pu = Project(f, u), pw = Project(f, w);
    const double nx = -d.y, ny = d.x;
    // An end's outline point at angle t is pu cos t + pw sin t; this t pushes it furthest along
    // the normal to the projected axis, the point where the outline runs parallel to the axis.
    const double t = std::atan2(nx * pw.x + ny * pw.y, nx * pu.x + ny * pu.y);
    const double ex = pu.x * std::cos(t) + pw.x * std::sin(t), ey = pu.y * std::cos(t) + pw.y * std::sin(t);
    Point b = f.Screen(base), e = f.Screen(base + axis);
    Point quad[4] = {{b.x + ex, b.y + ey}, {e.x + ex, e.y + ey}, {e.x - ex, e.y - ey}, {b.x - ex, b.y - ey}};
    // Twice the signed area by the shoelace formula; its sign gives the quad's winding.
    double area = 0;
    for (int i = 0; i < 4; ++i) area += quad[i].x * quad[(i + 1) % 4].y - quad[(i + 1) % 4].x * quad[i].y;
    // Wound the same way as the ends' arcs, so the three fill as one.
    if (area < 0) std::swap(quad[1], quad[3]);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, quad[0].x, quad[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, quad[i].x, quad[i].y);
    cairo_close_path(cr);
}

void PlanePath(cairo_t* cr, const Frame& f, Vec origin, Vec u, Vec v, const PathFn& local) {
    // `local` draws in plane coordinates where (1, 0) is u and (0, 1) is v, both projected, with
    // the origin at `origin`'s screen point.
    Axis2 pu = Project(f, u), pv = Project(f, v);
    const double det = pu.x * pv.y - pu.y * pv.x;
    const double scale = std::hypot(pu.x, pu.y) * std::hypot(pv.x, pv.y);
    // Seen exactly edge-on a flat piece has no area to draw.
    if (std::fabs(det) <= 1e-6 * (scale + 1e-9)) return;
    Point o = f.Screen(origin);
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_matrix_init(&m, pu.x, pu.y, pv.x, pv.y, o.x, o.y);
    cairo_transform(cr, &m);
    local(cr);
    cairo_restore(cr);
}

void CapsulePath(cairo_t* cr, Point a, Point b, double width) {
    // Half-circles around b, then around a; cairo joins their ends with the two straight sides.
    // Equal points give angle 0 and two halves of one full circle.
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    const double r = width / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, r, angle - kPi / 2, angle + kPi / 2);
    cairo_arc(cr, a.x, a.y, r, angle + kPi / 2, angle + 3 * kPi / 2);
    cairo_close_path(cr);
}

void CurvePath(cairo_t* cr, const std::vector<Point>& points) {
    // With three points p0, p1, p2 this moves to p0 and curves to the midpoint of p1 and p2 with
    // p1 as its handle, then runs straight to p2; two points make a single line. The path is left
    // open.
    if (points.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    // Through the midpoints, with the points themselves as handles: smooth and local.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Point m{(points[i].x + points[i + 1].x) / 2, (points[i].y + points[i + 1].y) / 2};
        cairo_curve_to(cr, points[i].x, points[i].y, points[i].x, points[i].y, m.x, m.y);
    }
    if (points.size() > 1) cairo_line_to(cr, points.back().x, points.back().y);
}

void BandAround(cairo_t* cr, const Frame& f, Vec centre, double along, double across, double height,
                double at, double width, Colour colour) {
    // The slice's position as a share of the half-length; a slice at or beyond the tip draws
    // nothing.
    const double x = at / along;
    if (std::fabs(x) >= 1) return;
    // The slice's radius, as a share of the half-axes.
    const double k = std::sqrt(1 - x * x);
    const int steps = 48;
    cairo_new_path(cr);
    bool drawing = false;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * kPi * i / steps;
        const double s = std::cos(a) * k, u = std::sin(a) * k;
        double nx, ny, toward;
        // The ellipsoid's normal at this point; where it faces away, the ring breaks, so only the
        // visible front of the band is stroked.
        f.See({x / along, s / across, u / height}, nx, ny, toward);
        Point p = f.Screen(centre + Vec{at, s * across, u * height});
        if (toward <= 0) {
            drawing = false;
        } else if (!drawing) {
            cairo_move_to(cr, p.x, p.y);
            drawing = true;
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    StrokeOutline(cr, width, colour);
}

void DustPuffs(cairo_t* cr, const Frame& f, Vec at, double phase, double size, Colour colour) {
    for (int k = 0; k < 3; ++k) {
        // Three puffs a third of a cycle apart: at phase 0.5 their ages are 0.5, 0.83 and 0.17.
        // Each drifts 16 units back and 7 up, grows from 2 to 6 times `size` and fades from 0.6
        // alpha to none.
        const double age = std::fmod(phase + k / 3.0, 1.0);
        Point p = f.Screen(at + Vec{-age * 16, (k - 1) * 4.0, age * 7});
        const double r = (2 + age * 4) * size;
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, r, 0, 2 * kPi);
        SetColour(cr, WithAlpha(colour, 0.6 * (1 - age)));
        cairo_fill(cr);
    }
}

void Solid(cairo_t* cr, const PathFn& path, const Tones& tones, double outline, double gloss) {
    // The gloss spot is placed from the path's bounding box: 34% across, 30% down, 20% by 13% of
    // its size. The path is built only to measure it and is cleared before Gloss.
    OutlinedShape(cr, path, tones, outline, kLight);
    if (gloss <= 0) return;
    double x1, y1, x2, y2;
    cairo_new_path(cr);
    path(cr);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    const double w = x2 - x1, h = y2 - y1;
    Gloss(cr, path, x1 + w * 0.34, y1 + h * 0.3, w * 0.2, h * 0.13, gloss);
}

void Dot(cairo_t* cr, double x, double y, double r, Colour colour) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Line(cairo_t* cr, Point a, Point b, double width, Colour colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    StrokeOutline(cr, width, colour);
}

// The shadow is filled in the outline colour at the given alpha.
void Shadow(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    cairo_new_path(cr);
    EllipsePath(cr, x, y, rx, ry);
    SetColour(cr, WithAlpha(palette::outline, alpha));
    cairo_fill(cr);
}

double FaceTurn(const Frame& f) {
    // Zero facing the viewer and ±pi/2 facing sideways; it is clamped to ±0.5 and scaled by how
    // sideways the frame faces, so facing right gives 0.5 while facing straight toward or away
    // gives 0.
    const double toViewer = std::atan2(f.Rightward(), f.Toward());
    return std::clamp(toViewer, -0.5, 0.5) * std::min(1.0, std::fabs(f.Rightward()) * 1.5);
}

void HeadEyes(cairo_t* cr, const Frame& f, Vec head, double radius, double spread, double lift, double size,
              Mood mood) {
    // The face is turned by FaceTurn toward the viewer; `face` marks its front middle, and `look`
    // is the screen length of the forward direction, used to aim the pupils.
    const double cheat = FaceTurn(f);
    Vec front = Yaw({std::cos(lift), 0, std::sin(lift)}, cheat);
    Point face = f.Screen(head + front * radius);
    double lookX, lookY, unused;
    f.See({1, 0, 0}, lookX, lookY, unused);
    const double look = std::hypot(lookX, lookY);
    for (int s = -1; s <= 1; s += 2) {
        Vec dir =
            Yaw({std::cos(spread) * std::cos(lift), s * std::sin(spread) * std::cos(lift), std::sin(lift)},
                cheat);
        double sx, sy, toward;
        f.See(dir, sx, sy, toward);
        // An eye turned too far from the camera is not drawn.
        if (toward < 0.08) continue;
        Point at = f.Screen(head + dir * radius);
        // Narrows an eye seen at a slant: a sideways screen component of 0.6 gives sqrt(0.64) =
        // 0.8, and the width never drops below sqrt(0.2).
        const double squash = std::sqrt(std::clamp(1 - sx * sx, 0.2, 1.0));
        const double rx = size * squash, ry = size * 1.2;
        if (mood == Mood::Wince) {
            // Squeezed shut: each eye a chevron pointing in toward the middle of the face.
            const double inner = face.x > at.x + 0.5 ? 1 : face.x < at.x - 0.5 ? -1 : -s;
            cairo_new_path(cr);
            cairo_move_to(cr, at.x - inner * rx, at.y - ry * 0.75);
            cairo_line_to(cr, at.x + inner * rx * 0.8, at.y);
            cairo_line_to(cr, at.x - inner * rx, at.y + ry * 0.75);
            StrokeOutline(cr, size * 0.55);
            continue;
        }
        if (mood == Mood::Dazed) {
            cairo_new_path(cr);
            cairo_move_to(cr, at.x - rx, at.y - ry * 0.8);
            cairo_line_to(cr, at.x + rx, at.y + ry * 0.8);
            cairo_move_to(cr, at.x + rx, at.y - ry * 0.8);
            cairo_line_to(cr, at.x - rx, at.y + ry * 0.8);
            StrokeOutline(cr, size * 0.55);
            continue;
        }
        cairo_new_path(cr);
        EllipsePath(cr, at.x, at.y, rx, ry);
        SetColour(cr, palette::white);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, size * 0.32);
        // The pupils look where the thing is going.
        const double px = at.x + lookX / (look + 1e-9) * rx * 0.35;
        const double py = at.y + lookY / (look + 1e-9) * ry * 0.3;
        cairo_new_path(cr);
        EllipsePath(cr, px, py, size * 0.62 * squash, size * 0.72);
        SetColour(cr, palette::outline);
        cairo_fill(cr);
        Dot(cr, px + size * 0.22 * squash, py - size * 0.28, size * 0.24, palette::white);
        if (mood != Mood::Angry) continue;
        // The brow slopes down toward the face's middle, or toward where the thing looks when the
        // eye sits in front of it.
        double inner = face.x > at.x + 0.5 ? 1 : face.x < at.x - 0.5 ? -1 : (lookX >= 0 ? 1 : -1);
        Line(cr, {at.x - inner * rx * 1.1, at.y - ry * 1.55}, {at.x + inner * rx * 1.2, at.y - ry * 0.95},
             size * 0.5);
    }
}

void HeadMouth(cairo_t* cr, const Frame& f, Vec head, double radius, double lift, double width, bool frown) {
    Vec dir = Yaw({std::cos(lift), 0, std::sin(lift)}, FaceTurn(f));
    double sx, sy, toward;
    f.See(dir, sx, sy, toward);
    // Hidden once it turns nearly edge-on, at a stricter limit than the eyes.
    if (toward < 0.15) return;
    Point at = f.Screen(head + dir * radius);
    const double w = width * std::sqrt(std::clamp(1 - sx * sx, 0.25, 1.0));
    // With y growing downward, a positive bend curves the middle down into a smile; a frown bends
    // it up.
    const double bend = width * 0.45 * (frown ? -1 : 1);
    cairo_new_path(cr);
    cairo_move_to(cr, at.x - w / 2, at.y);
    cairo_curve_to(cr, at.x - w / 4, at.y + bend, at.x + w / 4, at.y + bend, at.x + w / 2, at.y);
    StrokeOutline(cr, std::max(0.8, width * 0.2));
}

Tones Toward(const Tones& tones, Colour target, double amount) {
    // All three tones move toward the target by the same amount, keeping their light, base and
    // shade roles.
    return {Mix(tones.light, target, amount), Mix(tones.base, target, amount),
            Mix(tones.shade, target, amount)};
}

}  // namespace world
