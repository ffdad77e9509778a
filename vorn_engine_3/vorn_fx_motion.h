// Motions of an fx: each run starts one between a start and an end point, and each update
// moves its point at the speed of the fx's velocity channel. Types 1 (line) and 2 (heading)
// live here; the splines (3 path, 4 arc) in vorn_fx_spline.h.
#pragma once

#include "vorn_fx_value.h"
#include "vorn_lua.h"

#include <map>
#include <memory>

namespace vorn_engine {

class FxMotion;
using FxMotionPtr = std::shared_ptr<FxMotion>;

class FxMotion {
public:
    virtual ~FxMotion() = default;
    // A new motion of the same type and state, the drawn values and the walk included.
    virtual std::unique_ptr<FxMotion> Clone() const = 0;
    virtual int TypeId() const = 0;
    // Reads the motion table's data (any Lua value; a wrong kind reads as empty).
    virtual void LoadFields(const StackValue& data) = 0;
    // Begins a run from (x0, y0) towards (x1, y1).
    virtual void Start(float x0, float y0, float x1, float y1) = 0;
    // dt in seconds, speed in pixels per second.
    virtual void Update(float dt, float speed) = 0;
    virtual bool IsMoving() const = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    // 0..1 along the way.
    virtual float GetProgress() const = 0;
};

// Type 1: a straight line, ending at its end point.
class LineMotion : public FxMotion {
public:
    std::unique_ptr<FxMotion> Clone() const override { return std::make_unique<LineMotion>(*this); }
    int TypeId() const override { return 1; }
    void LoadFields(const StackValue&) override {}
    void Start(float x0, float y0, float x1, float y1) override;
    // No lower limit: a negative speed moves back past the start.
    void Update(float dt, float speed) override;
    bool IsMoving() const override { return done_ < length_; }
    float GetX() const override { return done_ * ux_ + x0_; }
    float GetY() const override { return done_ * uy_ + y0_; }
    float GetProgress() const override { return length_ == 0 ? 0.0f : done_ / length_; }

private:
    float x0_ = 0, y0_ = 0;
    float ux_ = 0, uy_ = 0;
    float length_ = 0;
    float done_ = 0;
};

// Type 2: free movement along a heading in degrees that a generator gives over time. It
// never ends by itself and ignores the end point.
class HeadingMotion : public FxMotion {
public:
    std::unique_ptr<FxMotion> Clone() const override { return std::make_unique<HeadingMotion>(*this); }
    int TypeId() const override { return 2; }
    // The data is a generator table; its x column is always milliseconds of time.
    void LoadFields(const StackValue& data) override;
    void Start(float x0, float y0, float x1, float y1) override;
    void Update(float dt, float speed) override;
    bool IsMoving() const override { return false; }
    float GetX() const override { return x_; }
    float GetY() const override { return y_; }
    float GetProgress() const override { return 0; }

private:
    float x_ = 0, y_ = 0;
    float time_ = 0;
    ValueGenerator heading_;
};

// Builds motions from the FX descriptor's motion table by its type number.
class FxMotionRegistry {
public:
    static FxMotionRegistry& Instance();
    // Empty for a type number nobody registered.
    FxMotionPtr Create(const StackValue& motion_table) const;

private:
    FxMotionRegistry();
    std::map<int, std::unique_ptr<FxMotion> (*)()> creators_;
};

}  // namespace vorn_engine
