/*
 * Moves an fx's point along a straight line or a time-varying heading, and builds motions by type
 * number. The registry creates a motion and loads its data; Start must then set the origin before
 * updates move it. The line derives its position from the distance done, the heading sums its
 * steps.
 */
#include "vorn_fx_motion.h"

#include "vorn_fx_spline.h"
#include "vorn_random.h"

#include <algorithm>
#include <cmath>

namespace vorn_engine {

void LineMotion::Start(float x0, float y0, float x1, float y1) {
    x0_ = x0;
    y0_ = y0;
    done_ = 0;
    const float dx = x1 - x0, dy = y1 - y0;
    length_ = std::sqrt(dx * dx + dy * dy);
    ux_ = uy_ = 0;
    if (length_ == 0) return;
    ux_ = dx * (1 / length_);
    uy_ = dy * (1 / length_);
}

// Capping at length_ makes IsMoving turn false: 95 done of 100 plus a step of 10 gives 100.
void LineMotion::Update(float dt, float speed) { done_ = std::min(done_ + dt * speed, length_); }

void HeadingMotion::LoadFields(const StackValue& data) {
    LoadValueGenerator(data, heading_);
    // Update passes a constant 0 as progress, so a curve read by progress would never advance.
    heading_.SetParam(ValueGenerator::PARAM_TIME);
}

void HeadingMotion::Start(float x0, float y0, float, float) {
    x_ = x0;
    y_ = y0;
    time_ = 0;
    heading_.Reset();
}

void HeadingMotion::Update(float dt, float speed) {
    time_ += dt;
    const float heading = DegToRad(heading_.Value(time_, 0));
    const float step = dt * speed;
    x_ += std::cos(heading) * step;
    y_ += std::sin(heading) * step;
}

namespace {

template <typename Motion>
std::unique_ptr<FxMotion> Make() {
    return std::make_unique<Motion>();
}

}  // namespace

FxMotionRegistry& FxMotionRegistry::Instance() {
    static FxMotionRegistry registry;
    return registry;
}

FxMotionRegistry::FxMotionRegistry() {
    creators_[1] = &Make<LineMotion>;
    creators_[2] = &Make<HeadingMotion>;
    creators_[3] = &Make<PathMotion>;
    creators_[4] = &Make<ArcMotion>;
}

FxMotionPtr FxMotionRegistry::Create(const StackValue& motion_table) const {
    const auto creator = creators_.find(motion_table.GetField("type").ToInt());
    // An unknown type leaves the fx without a motion, resting at its start point.
    if (creator == creators_.end()) return FxMotionPtr();
    FxMotionPtr motion = creator->second();
    motion->LoadFields(motion_table.GetField("data"));
    return motion;
}

}  // namespace vorn_engine
