/*
 * Picks the start point of new particles for each emitter shape and moves shape data between Lua
 * tables, editor slots and members. LoadShape fills the corner points or vertices, and Place then
 * turns random draws into one point from them. Both polygon shapes also derive data while loading,
 * a bounding box or the edge lengths, and their Place relies on it. Changing the vertices without
 * loading again would leave that derived data stale.
 */
#include "vorn_emitter_shapes.h"

#include "vorn_random.h"

#include <algorithm>
#include <cmath>

namespace vorn_engine {

namespace {

// Draws after which a polygon without area gives up looking for its inside.
const int kPolyTries = 1000;
const float kFullTurn = 6.2831855f;

// Keys and parameter names of the corner points.
const char* const kCornerKeys[] = {"p1", "p2", "p3"};
// Both corner tables have three rows, so CornerEmitter works for N up to 3.
const char* const kCornerParams[][2] = {{"x1", "y1"}, {"x2", "y2"}, {"x3", "y3"}};

// ta x a + tb x b.
ParticleVector Blend(const ParticleVector& a, float ta, const ParticleVector& b, float tb) {
    return ParticleVector{ta * a.x + tb * b.x, ta * a.y + tb * b.y};
}

}  // namespace

// Each class copies itself under its own type; an inherited Clone would return an object with the
// base's Place and without the derived members.
EmitterPtr PointEmitter::Clone() const { return std::make_shared<PointEmitter>(*this); }
EmitterPtr LineEmitter::Clone() const { return std::make_shared<LineEmitter>(*this); }
EmitterPtr RectEmitter::Clone() const { return std::make_shared<RectEmitter>(*this); }
EmitterPtr RectBorderEmitter::Clone() const { return std::make_shared<RectBorderEmitter>(*this); }
EmitterPtr EllipseEmitter::Clone() const { return std::make_shared<EllipseEmitter>(*this); }
EmitterPtr EllipseBorderEmitter::Clone() const { return std::make_shared<EllipseBorderEmitter>(*this); }
EmitterPtr TriangleEmitter::Clone() const { return std::make_shared<TriangleEmitter>(*this); }
EmitterPtr PolyEmitter::Clone() const { return std::make_shared<PolyEmitter>(*this); }
EmitterPtr PolyBorderEmitter::Clone() const { return std::make_shared<PolyBorderEmitter>(*this); }

template <int N>
void CornerEmitter<N>::LoadShape(const StackValue& table) {
    for (int i = 0; i < N; ++i) {
        const LuaVector v = ReadLuaVector(table.GetField(kCornerKeys[i]));
        points_[i] = ParticleVector{v.x, v.y};
    }
}

// Writes the same keys that LoadShape reads, so a saved shape loads back with its corners in the
// same order.
template <int N>
std::string CornerEmitter<N>::ShapeToLua() const {
    std::string text;
    for (int i = 0; i < N; ++i) text += WriteLuaPairField(kCornerKeys[i], points_[i].x, points_[i].y);
    return text;
}

template <int N>
std::vector<ParamSlot> CornerEmitter<N>::ParamSlots() {
    std::vector<ParamSlot> slots;
    for (int i = 0; i < N; ++i) {
        // The slots point straight into points_, so an edit through them moves the corner at once.
        // They are valid only while this emitter lives, and a clone needs slots of its own.
        slots.push_back(ParamSlot{kCornerParams[i][0], &points_[i].x, nullptr});
        slots.push_back(ParamSlot{kCornerParams[i][1], &points_[i].y, nullptr});
    }
    return slots;
}

// The member templates are defined in this source file, so the sizes in use must be instantiated
// here; a shape with another N would fail to link without its own line.
template class CornerEmitter<2>;
template class CornerEmitter<3>;

ParticleVector LineEmitter::Place() const {
    const float t = RandomFloat(0, 1);
    // t is the weight of the first corner: t = 1 gives p1, t = 0 gives p2 and t = 0.25 a point
    // three quarters of the way to p2.
    return Blend(points_[0], t, points_[1], 1 - t);
}

ParticleVector RectEmitter::Place() const {
    const float w = fields_.width, h = fields_.height;
    const float y = fields_.position.y + RandomFloat(-h, h);
    const float x = fields_.position.x + RandomFloat(-w, w);
    return ParticleVector{x, y};
}

ParticleVector RectBorderEmitter::Place() const {
    const float w = fields_.width, h = fields_.height;
    const ParticleVector& p = fields_.position;
    // Both offsets are drawn before the side is picked, so each placement uses the same number of
    // draws although one offset is dropped.
    const float r1 = RandomFloat(-w, w);
    const float r2 = RandomFloat(-h, h);
    switch (RandomInt(0, 3)) {
    case 0: return ParticleVector{p.x - w, p.y + r2};
    case 1: return ParticleVector{p.x + w, p.y + r2};
    case 2: return ParticleVector{p.x + r1, p.y - h};
    default: return ParticleVector{p.x + r1, p.y + h};
    }
}

ParticleVector EllipseEmitter::Place() const {
    float u = 0, v = 0;
    // About four draws in five land inside the unit disc.
    do {
        u = RandomFloat(-1, 1);
        v = RandomFloat(-1, 1);
    } while (u * u + v * v > 1);
    // Stretching the disc by the semi-axes keeps the points evenly spread over the area.
    return ParticleVector{fields_.position.x + u * fields_.width, fields_.position.y + v * fields_.height};
}

ParticleVector EllipseBorderEmitter::Place() const {
    // The angle is even, not the arc length: with width 100 and height 10 the points crowd near
    // the left and right ends.
    const float a = RandomFloat(0, kFullTurn);
    return ParticleVector{fields_.position.x + fields_.width * std::cos(a),
                          fields_.position.y + fields_.height * std::sin(a)};
}

ParticleVector TriangleEmitter::Place() const {
    float a = RandomFloat(0, 1), b = RandomFloat(0, 1);
    // The far half of the parallelogram folds back onto the triangle.
    if (a + b > 1) {
        // For example a = 0.75, b = 0.5 lies outside with sum 1.25 and becomes 0.25, 0.5. The fold
        // keeps the spread even, with no second draw.
        a = 1 - a;
        b = 1 - b;
    }
    const ParticleVector &p1 = points_[0], &p2 = points_[1], &p3 = points_[2];
    return ParticleVector{p1.x + a * (p2.x - p1.x) + b * (p3.x - p1.x), p1.y + a * (p2.y - p1.y) + b * (p3.y - p1.y)};
}

void VertexEmitter::LoadShape(const StackValue& table) {
    // Loading again replaces the old vertices instead of adding to them.
    vertices_.clear();
    const StackValue list = table.GetField("vertices");
    const int count = list.Length();
    // Lua arrays count from 1, so the last element is at count itself.
    for (int i = 1; i <= count; ++i) {
        const LuaVector v = ReadLuaVector(list.GetAt(i));
        vertices_.push_back(ParticleVector{v.x, v.y});
    }
}

std::string VertexEmitter::ShapeToLua() const {
    std::string text = " vertices = { ";
    // The comma after the last pair is valid in a Lua table.
    for (const ParticleVector& v : vertices_) text += WriteLuaPair(v.x, v.y) + ", ";
    return text + "};";
}

void PolyEmitter::LoadShape(const StackValue& table) {
    // The base must fill vertices_ first, since the box is measured from them.
    VertexEmitter::LoadShape(table);
    min_x_ = min_y_ = 100000;
    max_x_ = max_y_ = -100000;
    for (const ParticleVector& v : vertices_) {
        min_x_ = std::min(min_x_, v.x);
        min_y_ = std::min(min_y_, v.y);
        max_x_ = std::max(max_x_, v.x);
        max_y_ = std::max(max_y_, v.y);
    }
}

// Counts the edges crossed to the left of the point; an odd count means inside. In a square from 0
// to 10 the point (5, 5) has only the edge at x = 0 on its left, so one flip leaves it inside.
bool PolyEmitter::Inside(float x, float y) const {
    bool inside = false;
    const size_t n = vertices_.size();
    // j trails i by one and starts at the last vertex, which brings in the closing edge.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const ParticleVector& a = vertices_[i];
        const ParticleVector& b = vertices_[j];
        // Skips edges with both ends on the same side of y. That includes level edges, so the
        // division below never meets b.y == a.y, and a vertex exactly at y counts as above for
        // both its edges.
        if ((a.y < y) == (b.y < y)) continue;
        const float cross_x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (cross_x < x) inside = !inside;
    }
    return inside;
}

ParticleVector PolyEmitter::Place() const {
    float x = RandomFloat(min_x_, max_x_), y = RandomFloat(min_y_, max_y_);
    // Fewer than three vertices enclose nothing, so the point of the box is taken without a test.
    if (vertices_.size() < 3) return ParticleVector{x, y};
    // A polygon without area has no inside: after enough draws the last point of the box does.
    for (int tries = 1; tries < kPolyTries && !Inside(x, y); ++tries) {
        x = RandomFloat(min_x_, max_x_);
        y = RandomFloat(min_y_, max_y_);
    }
    return ParticleVector{x, y};
}

void PolyBorderEmitter::LoadShape(const StackValue& table) {
    VertexEmitter::LoadShape(table);
    edge_lengths_.clear();
    perimeter_ = 0;
    const size_t n = vertices_.size();
    for (size_t i = 0; i < n; ++i) {
        const ParticleVector& a = vertices_[i];
        // The modulo joins the last vertex to the first, so edge i runs from vertex i to its
        // successor and there are as many lengths as vertices.
        const ParticleVector& b = vertices_[(i + 1) % n];
        edge_lengths_.push_back(std::hypot(b.x - a.x, b.y - a.y));
        perimeter_ += edge_lengths_.back();
    }
}

ParticleVector PolyBorderEmitter::Place() const {
    float d = RandomFloat(0, perimeter_);
    const size_t n = vertices_.size();
    if (n == 0) return ParticleVector{0, 0};
    size_t i = 0;
    // Walks d along the outline: with lengths 3, 4, 5 and d = 5 the first edge leaves 2, which
    // falls halfway along the second. The test on i + 1 stops at the last edge even if rounding
    // leaves d too large.
    while (i + 1 < n && d > edge_lengths_[i]) {
        d -= edge_lengths_[i];
        ++i;
    }
    // An edge without length would divide by zero; its two ends coincide, so the weight makes no
    // difference there.
    const float t = edge_lengths_[i] > 0 ? d / edge_lengths_[i] : d;
    return Blend(vertices_[i], t, vertices_[(i + 1) % n], 1 - t);
}

}  // namespace vorn_engine
