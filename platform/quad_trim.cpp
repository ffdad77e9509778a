#include "quad_trim.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The texels a quad spans along one axis and those its pixels may sample: linear filtering
// reads up to a texel beyond. Along an axis that repeats, samples near an edge wrap to the
// other side, so such a quad is not cut along it and its samples may be anywhere.
struct Axis {
    double from = 0, to = 0;      // texel coordinates of the quad's first and last corner
    int first = 0, end = 0;       // texels sampled, [first, end)
    bool trims = true;
};

Axis AxisOf(float start, float stop, int size, bool clear_beyond) {
    Axis axis;
    axis.from = static_cast<double>(start) * size;
    axis.to = static_cast<double>(stop) * size;
    axis.first = static_cast<int>(std::floor(std::min(axis.from, axis.to))) - 1;
    axis.end = static_cast<int>(std::ceil(std::max(axis.from, axis.to))) + 1;
    if (clear_beyond) {
        axis.first = std::max(axis.first, 0);
        axis.end = std::min(axis.end, size);
    } else if (axis.first < 0 || axis.end > size) {
        axis.first = 0;
        axis.end = size;
        axis.trims = false;
    }
    return axis;
}

// The share (0..1) of the way from the quad's first corner to its last at texel coordinate c.
double Share(const Axis& axis, double c) {
    return std::clamp((c - axis.from) / (axis.to - axis.from), 0.0, 1.0);
}

bool Parallelogram(const Quad& quad) {
    const Vertex* v = quad.v;
    const float tolerance = 1e-3f;
    return std::abs(v[0].x + v[2].x - v[1].x - v[3].x) < tolerance &&
           std::abs(v[0].y + v[2].y - v[1].y - v[3].y) < tolerance;
}

bool TextureUpright(const Quad& quad) {
    const Vertex* v = quad.v;
    return v[0].ty == v[1].ty && v[2].ty == v[3].ty && v[0].tx == v[3].tx && v[1].tx == v[2].tx &&
           v[0].tx != v[1].tx && v[0].ty != v[3].ty;
}

bool OneColour(const Quad& quad) {
    const Vertex* v = quad.v;
    return v[0].col == v[1].col && v[0].col == v[2].col && v[0].col == v[3].col;
}

// The quad's point at shares s (along its top edge) and t (down its left edge); exact at the
// corners.
Vertex At(const Quad& quad, double s, double t) {
    const Vertex* v = quad.v;
    const auto mix = [s, t, v](float Vertex::*field) {
        return static_cast<float>((1 - s) * (1 - t) * v[0].*field + s * (1 - t) * v[1].*field +
                                  s * t * v[2].*field + (1 - s) * t * v[3].*field);
    };
    Vertex corner = v[0];
    corner.x = mix(&Vertex::x);
    corner.y = mix(&Vertex::y);
    corner.z = mix(&Vertex::z);
    corner.tx = static_cast<float>((1 - s) * v[0].tx + s * v[1].tx);
    corner.ty = static_cast<float>((1 - t) * v[0].ty + t * v[3].ty);
    return corner;
}

struct Part {
    double left, right, top, bottom;  // texel coordinates
};

}  // namespace

bool TrimQuad(const Quad& quad, const AlphaMap& map, const TextureLook& look, std::vector<Quad>& parts) {
    parts.clear();
    if (!quad.tex || !Parallelogram(quad) || !TextureUpright(quad) || !OneColour(quad)) return false;
    const Axis x = AxisOf(quad.v[0].tx, quad.v[1].tx, look.width, look.clear_beyond_x);
    const Axis y = AxisOf(quad.v[0].ty, quad.v[3].ty, look.height, look.clear_beyond_y);
    const TexelRect shown = map.Bounds(TexelRect{x.first, y.first, x.end, y.end});
    if (shown.Empty()) return true;
    const double x_low = std::min(x.from, x.to), x_high = std::max(x.from, x.to);
    const double y_low = std::min(y.from, y.to), y_high = std::max(y.from, y.to);

    // Pixels within a texel of a showing one may blend it in; the kept rows go a texel beyond.
    std::vector<Part> kept;
    const int top = y.trims ? shown.top - 1 : y.first, bottom = y.trims ? shown.bottom + 1 : y.end;
    for (int row = top; row < bottom; row += kTrimBand) {
        const int next = std::min(row + kTrimBand, bottom);
        const TexelRect band = map.Bounds(TexelRect{x.first, row - 1, x.end, next + 1});
        if (band.Empty()) continue;
        const double left = x.trims ? band.left - 1 : x_low, right = x.trims ? band.right + 1 : x_high;
        if (!kept.empty() && kept.back().bottom == row && kept.back().left == left && kept.back().right == right)
            kept.back().bottom = next;
        else
            kept.push_back(Part{left, right, static_cast<double>(row), static_cast<double>(next)});
    }
    for (Part& part : kept) {
        part.left = std::max(part.left, x_low);
        part.right = std::min(part.right, x_high);
        part.top = std::max(part.top, y_low);
        part.bottom = std::min(part.bottom, y_high);
    }
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [](const Part& p) { return p.left >= p.right || p.top >= p.bottom; }),
               kept.end());
    if (kept.size() == 1 && kept[0].left == x_low && kept[0].right == x_high && kept[0].top == y_low &&
        kept[0].bottom == y_high)
        return false;
    for (const Part& part : kept) {
        const double s0 = Share(x, part.left), s1 = Share(x, part.right);
        const double t0 = Share(y, part.top), t1 = Share(y, part.bottom);
        const double s_low = std::min(s0, s1), s_high = std::max(s0, s1);
        const double t_low = std::min(t0, t1), t_high = std::max(t0, t1);
        Quad cut = quad;
        cut.v[0] = At(quad, s_low, t_low);
        cut.v[1] = At(quad, s_high, t_low);
        cut.v[2] = At(quad, s_high, t_high);
        cut.v[3] = At(quad, s_low, t_high);
        parts.push_back(cut);
    }
    return true;
}

}  // namespace platform
