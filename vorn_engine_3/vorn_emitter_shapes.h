// The nine emitter shapes: where each puts a new particle. Points, lines, triangles and
// polygons are in the system's own coordinates; rectangles and ellipses are placed around
// the emitter's position, its width and height being half sides or semi-axes.
#pragma once

#include "vorn_emitter.h"

#include <array>
#include <string>
#include <vector>

namespace vorn_engine {

// At the emitter's position.
class PointEmitter : public Emitter {
public:
    const char* TypeName() const override { return "point"; }
    EmitterPtr Clone() const override;

protected:
    ParticleVector Place() const override { return fields_.position; }
};

// A shape given by its corner points p1 .. pN, edited as x1, y1 ... xN, yN.
template <int N>
class CornerEmitter : public Emitter {
protected:
    void LoadShape(const StackValue& table) override;
    std::string ShapeToLua() const override;
    std::vector<ParamSlot> ParamSlots() override;

    std::array<ParticleVector, N> points_;
};

// Anywhere on the segment from p1 to p2.
class LineEmitter : public CornerEmitter<2> {
public:
    const char* TypeName() const override { return "line"; }
    EmitterPtr Clone() const override;

protected:
    ParticleVector Place() const override;
};

// Anywhere inside the box of half sides width and height.
class RectEmitter : public Emitter {
public:
    const char* TypeName() const override { return "rect"; }
    EmitterPtr Clone() const override;

protected:
    ParticleVector Place() const override;
};

// On the box's outline, every side equally often whatever its length.
class RectBorderEmitter : public Emitter {
public:
    const char* TypeName() const override { return "rect_border"; }
    EmitterPtr Clone() const override;

protected:
    ParticleVector Place() const override;
};

// Anywhere inside the ellipse of semi-axes width and height.
class EllipseEmitter : public Emitter {
public:
    const char* TypeName() const override { return "ellipse"; }
    EmitterPtr Clone() const override;

protected:
    ParticleVector Place() const override;
};

// On the ellipse's outline.
class EllipseBorderEmitter : public Emitter {
public:
    const char* TypeName() const override { return "ellipse_border"; }
    EmitterPtr Clone() const override;

protected:
    ParticleVector Place() const override;
};

// Anywhere inside the triangle p1, p2, p3.
class TriangleEmitter : public CornerEmitter<3> {
public:
    const char* TypeName() const override { return "triangle"; }
    EmitterPtr Clone() const override;

protected:
    ParticleVector Place() const override;
};

// The vertices of a polygon, written back alike by both polygon shapes.
class VertexEmitter : public Emitter {
protected:
    void LoadShape(const StackValue& table) override;
    std::string ShapeToLua() const override;

    std::vector<ParticleVector> vertices_;
};

// Anywhere inside the polygon (even-odd rule); with fewer than three vertices anywhere in
// their bounding box.
class PolyEmitter : public VertexEmitter {
public:
    const char* TypeName() const override { return "poly"; }
    EmitterPtr Clone() const override;

protected:
    void LoadShape(const StackValue& table) override;
    ParticleVector Place() const override;
    bool Inside(float x, float y) const;

    float min_x_ = 0, min_y_ = 0, max_x_ = 1, max_y_ = 1;
};

// On the polygon's outline, closed from the last vertex back to the first, evenly by length.
class PolyBorderEmitter : public VertexEmitter {
public:
    const char* TypeName() const override { return "poly_border"; }
    EmitterPtr Clone() const override;

protected:
    void LoadShape(const StackValue& table) override;
    ParticleVector Place() const override;

    std::vector<float> edge_lengths_;
    float perimeter_ = 0;
};

}  // namespace vorn_engine
