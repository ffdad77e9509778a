// A small ARGB drawing surface for generated art, with anti-aliased shapes
// described by signed distance functions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace contentgen {

// 0xAARRGGBB, straight (not premultiplied) alpha: the engine's texel format.
using Argb = uint32_t;

constexpr Argb Rgba(int r, int g, int b, int a = 255) {
    return (Argb(a) << 24) | (Argb(r) << 16) | (Argb(g) << 8) | Argb(b);
}
constexpr int Alpha(Argb c) { return int(c >> 24); }
constexpr int Red(Argb c) { return int((c >> 16) & 0xFF); }
constexpr int Green(Argb c) { return int((c >> 8) & 0xFF); }
constexpr int Blue(Argb c) { return int(c & 0xFF); }

// Channel-wise mix, t = 0 gives a, t = 1 gives b.
Argb Mix(Argb a, Argb b, double t);
// Scales red, green and blue by factor (clamped); alpha stays.
Argb Shade(Argb c, double factor);
// Scales alpha by factor (clamped).
Argb Fade(Argb c, double factor);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The box a shape lies in: at any point outside it the shape's value is at least how far the
// point lies outside along x or along y, whichever is more.
struct Bounds {
    double x0, y0, x1, y1;
};

// Distance in pixels from a point to a shape's edge; negative inside. The shapes below know
// their bounds, and a fill looks at the pixels near them only; any other function is a shape
// whose bounds are unknown, filled by looking at every pixel.
class Shape {
public:
    Shape() = default;
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Shape> &&
                                                      std::is_invocable_r_v<double, F&, double, double>>>
    Shape(F distance) : distance_(std::move(distance)) {}
    Shape(std::function<double(double x, double y)> distance, Bounds bounds)
        : distance_(std::move(distance)), bounds_(bounds) {}

    double operator()(double x, double y) const { return distance_(x, y); }
    const std::optional<Bounds>& bounds() const { return bounds_; }

private:
    std::function<double(double x, double y)> distance_;
    std::optional<Bounds> bounds_;
};
// Colour of a shape's interior at a point: gradients and shading.
using Paint = std::function<Argb(double x, double y)>;

namespace shape {
Shape Circle(double cx, double cy, double r);
Shape Box(double x, double y, double w, double h, double corner_radius = 0);
// A thick line with round ends.
Shape Capsule(double x0, double y0, double x1, double y1, double r);
struct Point {
    double x, y;
};
Shape Polygon(std::vector<Point> points);
Shape Union(Shape a, Shape b);
// Where both shapes are.
Shape Intersection(Shape a, Shape b);
Shape Translate(Shape s, double dx, double dy);
// A band of the given width centred on the shape's edge.
Shape Ring(Shape s, double width);
}  // namespace shape

Paint Solid(Argb c);
// Top to bottom gradient between y0 and y1.
Paint VerticalGradient(double y0, Argb top, double y1, Argb bottom);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Argb fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Argb>& Pixels() const { return pixels_; }
    Argb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Argb c);
    // Source-over compositing of c, its alpha scaled by coverage.
    void Blend(int x, int y, Argb c, double coverage = 1.0);

    void Fill(Argb c);
    void FillRect(Rect r, Argb c);
    void FillRect(Rect r, const Paint& paint);
    // Anti-aliased shape blended over the canvas; softness widens the edge
    // ramp (1 is a crisp one-pixel edge, larger values blur, for shadows).
    void FillShape(const Shape& s, const Paint& paint, double softness = 1.0);
    // Shape filled with paint and bordered inside by an outline of given width.
    void OutlineShape(const Shape& s, const Paint& fill, Argb outline, double width);
    void Line(double x0, double y0, double x1, double y1, double width, Argb c);
    void Circle(double cx, double cy, double r, Argb c);
    // Copies a rectangle of src to (x, y), replacing pixels: sheet assembly.
    void Blit(const Canvas& src, Rect from, int x, int y);

private:
    // FillShape on the pixels whose centres lie in [x0, x1] x [y0, y1] widened by the edge
    // ramp: those are all a shape that keeps within that box can cover.
    void FillShapeWithin(double x0, double y0, double x1, double y1, const Shape& s, const Paint& paint,
                         double softness = 1.0);
    size_t Index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Argb> pixels_;
};

}  // namespace contentgen
