// Fx motions along a Catmull-Rom spline: type 3 follows offsets from the start point and then
// heads on to the end point, type 4 bends through one random point.
#pragma once

#include "vorn_fx_motion.h"

#include <vector>

namespace vorn_engine {

// 0.5 × (2p1 + (p2 - p0)t + (2p0 - 5p1 + 4p2 - p3)t² + (3p1 - p0 - 3p2 + p3)t³): passes
// through p1 at t 0 and p2 at t 1.
float CatmullRom(float p0, float p1, float p2, float p3, float t);

// Walks a spline through its points, at least the asked distance (straight line) per update.
class SplineMotion : public FxMotion {
public:
    void Update(float dt, float speed) override;
    bool IsMoving() const override { return !done_; }
    float GetX() const override { return Position().x; }
    float GetY() const override { return Position().y; }
    float GetProgress() const override;
    // The points of the current run.
    const std::vector<LuaVector>& GetPoints() const { return points_; }

protected:
    // At least two points; the walk starts over at the first.
    void SetPoints(std::vector<LuaVector> points);

private:
    LuaVector Position() const;
    // The parameter step for a walk of step pixels along the current segment.
    float ParamStep(float step) const;

    std::vector<LuaVector> points_;
    // Per segment, the straight lengths of the segments so far, itself included.
    std::vector<float> cumulative_;
    size_t segment_ = 0;
    float total_ = 0;
    float t_ = 0;
    // No path until the first start.
    bool done_ = true;
};

// Type 3: through the start point plus each offset, then in straight filler points towards
// the end point, spaced like the last two path points (at least 10 pixels apart).
class PathMotion : public SplineMotion {
public:
    std::unique_ptr<FxMotion> Clone() const override { return std::make_unique<PathMotion>(*this); }
    int TypeId() const override { return 3; }
    // data.start_path: a flat list dx1, dy1, dx2, dy2, ...; an odd last number is ignored.
    void LoadFields(const StackValue& data) override;
    void Start(float x0, float y0, float x1, float y1) override;

private:
    std::vector<LuaVector> start_path_;
};

// Type 4: from the start point through a bend point to the end point. The bend point lies at
// a drawn fraction of the distance from the start, in the direction from the end to the start
// turned by a drawn angle; both are drawn anew at every start.
class ArcMotion : public SplineMotion {
public:
    std::unique_ptr<FxMotion> Clone() const override { return std::make_unique<ArcMotion>(*this); }
    int TypeId() const override { return 4; }
    // data: rmin, rmax (bend factor), angle_dir, angle_spread (degrees); missing: 0.
    void LoadFields(const StackValue& data) override;
    void Start(float x0, float y0, float x1, float y1) override;

private:
    void Draw();

    float r_ = 0;
    float bend_angle_ = 0;  // radians
    float angle_dir_ = 0, angle_spread_ = 0;
    float rmax_ = 0, rmin_ = 0;
};

}  // namespace vorn_engine
