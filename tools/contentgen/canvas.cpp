/*
 * Draws anti-aliased art into an ARGB pixel buffer by measuring, at each pixel centre, the signed
 * distance to a shape's edge and turning it into coverage. The shape functions build distance
 * closures together with a bounding box, and combining them combines both. A fill takes a shape
 * and a paint, limits the pixel loop to the box when there is one, and sends each covered pixel
 * through Blend. Drawing order matters, since later shapes composite over earlier ones, while Set,
 * Fill, FillRect and Blit replace pixels outright.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace contentgen {

namespace {

// Clamps before rounding, so a mix or shade that overshoots ends at 0 or 255 and cannot spill into
// a neighbouring channel when packed.
int ToByte(double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); }

// Projects the point onto the segment and limits the position t to 0..1, so beyond an end the
// distance is to that end point. A segment of no length takes t = 0 and avoids dividing by zero.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

// Only the resulting channels are clamped, not t. Alpha is mixed like the colours, without
// weighting: black to white at t = 0.25 gives 63.75, stored as 64.
Argb Mix(Argb a, Argb b, double t) {
    auto ch = [t](int x, int y) { return ToByte(x + (y - x) * t); };
    return Rgba(ch(Red(a), Red(b)), ch(Green(a), Green(b)), ch(Blue(a), Blue(b)), ch(Alpha(a), Alpha(b)));
}

Argb Shade(Argb c, double factor) {
    return Rgba(ToByte(Red(c) * factor), ToByte(Green(c) * factor), ToByte(Blue(c) * factor), Alpha(c));
}

Argb Fade(Argb c, double factor) { return (c & 0x00FFFFFFu) | (Argb(ToByte(Alpha(c) * factor)) << 24); }

namespace shape {

// The box uses the absolute radius so that its corners stay in order even for a negative r.
Shape Circle(double cx, double cy, double r) {
    const double reach = std::abs(r);
    return {[=](double x, double y) { return std::hypot(x - cx, y - cy) - r; },
            {cx - reach, cy - reach, cx + reach, cy + reach}};
}

// The corner radius is cut to half the shorter side. With no rounding, a 10 by 10 box at the
// origin measured at (13, 14) has qx = 3 and qy = 4, so the distance is 5; at its centre both are
// -5 and the result is -5.
Shape Box(double x, double y, double w, double h, double corner_radius) {
    const double hx = w / 2, hy = h / 2, cx = x + hx, cy = y + hy;
    const double r = std::min({corner_radius, hx, hy});
    return {[=](double px, double py) {
                const double qx = std::abs(px - cx) - (hx - r), qy = std::abs(py - cy) - (hy - r);
                return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
            },
            {std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)}};
}

Shape Capsule(double x0, double y0, double x1, double y1, double r) {
    const double reach = std::abs(r);
    return {[=](double x, double y) { return SegmentDistance(x, y, x0, y0, x1, y1) - r; },
            {std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach, std::max(y0, y1) + reach}};
}

Shape Polygon(std::vector<Point> points) {
    // Copies the points instead of moving them, because the bounds below still read the original
    // list.
    auto distance = [pts = points](double x, double y) {
        double best = 1e30;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point& a = pts[i];
            const Point& b = pts[j];
            best = std::min(best, SegmentDistance(x, y, a.x, a.y, b.x, b.y));
            // Even-odd test: each edge crossed by a ray to the right flips the side. An edge
            // counts only when its ends lie on different sides of y, so horizontal edges are
            // skipped and the division never meets a zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -best : best;
    };
    // With no points the loop does not run and the distance stays 1e30, so nothing is covered;
    // there is also no first point to start a box from.
    if (points.empty()) return distance;
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return {std::move(distance), b};
}

// The nearer shape decides. If either box is unknown the result has none either, as a box around
// one part could cut off the other.
Shape Union(Shape a, Shape b) {
    std::optional<Bounds> both;
    if (a.bounds() && b.bounds()) {
        const Bounds &p = *a.bounds(), &q = *b.bounds();
        both = Bounds{std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
    }
    auto distance = [a = std::move(a), b = std::move(b)](double x, double y) { return std::min(a(x, y), b(x, y)); };
    if (!both) return distance;
    return {std::move(distance), *both};
}

// The larger distance decides, so a point must be inside both. One known box is enough here,
// because the result cannot reach beyond either shape.
Shape Intersection(Shape a, Shape b) {
    // Within the bounds of either; within the overlap of both when they overlap.
    std::optional<Bounds> within = a.bounds() ? a.bounds() : b.bounds();
    if (a.bounds() && b.bounds()) {
        const Bounds &p = *a.bounds(), &q = *b.bounds();
        const Bounds overlap{std::max(p.x0, q.x0), std::max(p.y0, q.y0), std::min(p.x1, q.x1), std::min(p.y1, q.y1)};
        if (overlap.x0 <= overlap.x1 && overlap.y0 <= overlap.y1) within = overlap;
    }
    auto distance = [a = std::move(a), b = std::move(b)](double x, double y) { return std::max(a(x, y), b(x, y)); };
    if (!within) return distance;
    return {std::move(distance), *within};
}

Shape Translate(Shape s, double dx, double dy) {
    // Copied before s is moved into the closure, which would leave the reference unusable. Moving
    // the shape right means sampling it to the left, hence the minus signs.
    const std::optional<Bounds> b = s.bounds();
    auto distance = [s = std::move(s), dx, dy](double x, double y) { return s(x - dx, y - dy); };
    if (!b) return distance;
    return {std::move(distance), {b->x0 + dx, b->y0 + dy, b->x1 + dx, b->y1 + dy}};
}

Shape Ring(Shape s, double width) {
    const std::optional<Bounds> b = s.bounds();
    const double m = std::abs(width) / 2;
    // Folding the sign away makes both sides of the edge count: with width 4, points within 2
    // pixels of the edge become negative.
    auto distance = [s = std::move(s), width](double x, double y) { return std::abs(s(x, y)) - width / 2; };
    if (!b) return distance;
    return {std::move(distance), {b->x0 - m, b->y0 - m, b->x1 + m, b->y1 + m}};
}

}  // namespace shape

Paint Solid(Argb c) {
    return [c](double, double) { return c; };
}

// Above y0 and below y1 the end colours continue. The two heights must differ, since their
// difference is the divisor.
Paint VerticalGradient(double y0, Argb top, double y1, Argb bottom) {
    return [=](double, double y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0, 1.0)); };
}

Canvas::Canvas(int width, int height, Argb fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {}

void Canvas::Set(int x, int y, Argb c) {
    if (Inside(x, y)) pixels_[Index(x, y)] = c;
}

// Source-over for straight alpha, so colours are weighted by alpha and divided by the result's
// alpha again. Opaque white at half coverage over a transparent pixel stays white with alpha 128.
// The early return for sa <= 0 keeps oa above zero.
void Canvas::Blend(int x, int y, Argb c, double coverage) {
    if (!Inside(x, y)) return;
    const double sa = Alpha(c) / 255.0 * std::clamp(coverage, 0.0, 1.0);
    if (sa <= 0) return;
    Argb& d = pixels_[Index(x, y)];
    const double da = Alpha(d) / 255.0;
    const double oa = sa + da * (1 - sa);
    auto ch = [&](int s, int t) { return ToByte((s * sa + t * da * (1 - sa)) / oa); };
    d = Rgba(ch(Red(c), Red(d)), ch(Green(c), Green(d)), ch(Blue(c), Blue(d)), ToByte(oa * 255));
}

void Canvas::Fill(Argb c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Canvas::FillRect(Rect r, Argb c) { FillRect(r, Solid(c)); }

// Overwrites the clipped rectangle, transparent paint included, sampling at pixel centres as the
// shape fills do.
void Canvas::FillRect(Rect r, const Paint& paint) {
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, height_); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, width_); ++x)
            pixels_[Index(x, y)] = paint(x + 0.5, y + 0.5);
}

void Canvas::FillShape(const Shape& s, const Paint& paint, double softness) {
    // Past its bounds a shape covers nothing farther than the edge ramp, which the fill adds.
    // A negative softness fills the outside.
    if (const std::optional<Bounds>& b = s.bounds(); b && softness > 0)
        FillShapeWithin(b->x0, b->y0, b->x1, b->y1, s, paint, softness);
    else
        FillShapeWithin(0, 0, width_, height_, s, paint, softness);
}

void Canvas::FillShapeWithin(double x0, double y0, double x1, double y1, const Shape& s, const Paint& paint,
                             double softness) {
    // Coverage needs a distance under half the ramp; a pixel more on each side for rounding.
    const double reach = std::abs(softness) / 2 + 1;
    const int left = std::max(0, int(std::floor(x0 - reach))), right = std::min(width_, int(std::ceil(x1 + reach)));
    const int top = std::max(0, int(std::floor(y0 - reach))), bottom = std::min(height_, int(std::ceil(y1 + reach)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Half coverage falls on the edge itself. With softness 1 it runs from full at
            // distance -0.5 to none at 0.5; with softness 5 the ramp reaches 2.5 pixels to each
            // side.
            const double coverage = 0.5 - s(px, py) / softness;
            if (coverage > 0) Blend(x, y, paint(px, py), coverage);
        }
}

void Canvas::OutlineShape(const Shape& s, const Paint& fill, Argb outline, double width) {
    // Border and interior are one paint in one fill, so the outer edge is blended once and no fill
    // colour fringes it. For width 3, a depth of 2.5 is still pure outline and 3.5 is pure fill.
    FillShape(s, [&](double x, double y) {
        // Past the outline band the fill shows, with a one-pixel blend between.
        const double inner = std::clamp(-s(x, y) - width + 0.5, 0.0, 1.0);
        return Mix(outline, fill(x, y), inner);
    });
}

// Passes its own box, the segment widened by half the width. Equal end points give a round dot.
void Canvas::Line(double x0, double y0, double x1, double y1, double width, Argb c) {
    const double r = std::abs(width) / 2;
    FillShapeWithin(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
                    shape::Capsule(x0, y0, x1, y1, width / 2), Solid(c));
}

void Canvas::Circle(double cx, double cy, double r, Argb c) {
    const double reach = std::abs(r);
    FillShapeWithin(cx - reach, cy - reach, cx + reach, cy + reach, shape::Circle(cx, cy, r), Solid(c));
}

// Transparent source pixels overwrite too. Source pixels outside src leave the target as it was,
// and Set drops those that land outside this canvas.
void Canvas::Blit(const Canvas& src, Rect from, int x, int y) {
    for (int j = 0; j < from.h; ++j)
        for (int i = 0; i < from.w; ++i)
            if (src.Inside(from.x + i, from.y + j)) Set(x + i, y + j, src.At(from.x + i, from.y + j));
}

}  // namespace contentgen
