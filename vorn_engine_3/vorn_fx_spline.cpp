#include "vorn_fx_spline.h"

#include "vorn_random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vorn_engine {

namespace {

// Below this, t + h == t in float near the end of a segment and the walk would never end.
constexpr float kMinParamStep = 1e-6f;
// Filler points towards the end are never closer than this.
constexpr float kMinFillerSpacing = 10.0f;

float Distance(const LuaVector& a, const LuaVector& b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// The approximate 1 / sqrt(x) of HGE's vector helpers; the filler points lie where it puts
// them, within a fraction of a percent of the exact direction.
float ApproxInvSqrt(float x) {
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits = 1597463007u - (bits >> 1);
    float g;
    std::memcpy(&g, &bits, sizeof g);
    return g * (1.5f - 0.4999f * x * g * g);
}

}  // namespace

float CatmullRom(float p0, float p1, float p2, float p3, float t) {
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                   (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

void SplineMotion::SetPoints(std::vector<LuaVector> points) {
    points_ = std::move(points);
    segment_ = 0;
    t_ = 0;
    done_ = points_.size() < 2;
    total_ = 0;
    cumulative_.clear();
    for (size_t k = 1; k < points_.size(); ++k) {
        total_ += Distance(points_[k - 1], points_[k]);
        cumulative_.push_back(total_);
    }
}

LuaVector SplineMotion::Position() const {
    if (points_.empty()) return LuaVector();
    if (done_) return points_.back();
    const size_t i = segment_;
    const size_t last = points_.size() - 1;
    const LuaVector& p0 = points_[i == 0 ? 0 : i - 1];
    const LuaVector& p1 = points_[i];
    const LuaVector& p2 = points_[i + 1];
    const LuaVector& p3 = points_[std::min(i + 2, last)];
    return LuaVector{CatmullRom(p0.x, p1.x, p2.x, p3.x, t_), CatmullRom(p0.y, p1.y, p2.y, p3.y, t_)};
}

float SplineMotion::ParamStep(float step) const {
    const float length = cumulative_[segment_] - (segment_ == 0 ? 0.0f : cumulative_[segment_ - 1]);
    // A segment of no length is passed at once.
    if (!(length > 0)) return 2;
    return std::max(step / (length * 10), kMinParamStep);
}

void SplineMotion::Update(float dt, float speed) {
    if (done_) return;
    const LuaVector from = Position();
    const float step = dt * speed;
    if (!(step > 0)) return;
    // About a tenth of the step at a time, until the point is step pixels away; a new segment
    // starts at its beginning without the excess.
    float h = ParamStep(step);
    for (;;) {
        t_ += h;
        if (t_ > 1) {
            ++segment_;
            t_ = 0;
            if (segment_ >= cumulative_.size()) {
                done_ = true;
                return;
            }
            h = ParamStep(step);
        }
        if (!(Distance(from, Position()) < step)) return;
    }
}

float SplineMotion::GetProgress() const {
    if (done_) return 1;
    if (!(total_ > 0)) return 0;
    const float before = segment_ == 0 ? 0.0f : cumulative_[segment_ - 1];
    return (before + (cumulative_[segment_] - before) * t_) / total_;
}

void PathMotion::LoadFields(const StackValue& data) {
    start_path_.clear();
    if (!data.IsTable()) return;
    const std::vector<float> flat = ReadFloatList(data.GetField("start_path"));
    for (size_t k = 0; k + 1 < flat.size(); k += 2) start_path_.push_back(LuaVector{flat[k], flat[k + 1]});
}

void PathMotion::Start(float x0, float y0, float x1, float y1) {
    std::vector<LuaVector> points;
    points.push_back(LuaVector{x0, y0});
    for (const LuaVector& offset : start_path_) points.push_back(LuaVector{x0 + offset.x, y0 + offset.y});
    const LuaVector end{x1, y1};
    if (points.size() >= 2) {
        // Straight on from the path's last point, so that the curve does not swing wide.
        const LuaVector a = points[points.size() - 2];
        const LuaVector b = points.back();
        const float spacing = std::max(Distance(a, b), kMinFillerSpacing);
        const float dx = end.x - b.x, dy = end.y - b.y;
        const float squared = dx * dx + dy * dy;
        const float distance = std::sqrt(squared);
        const float ux = dx * ApproxInvSqrt(squared), uy = dy * ApproxInvSqrt(squared);
        for (int k = 3; static_cast<float>(k) * spacing < distance; ++k) {
            const float along = static_cast<float>(k) * spacing;
            points.push_back(LuaVector{b.x + along * ux, b.y + along * uy});
        }
    }
    points.push_back(end);
    SetPoints(std::move(points));
}

void ArcMotion::Draw() {
    r_ = RandomFloat(rmin_, rmax_);
    bend_angle_ = DegToRad(RandomFloat(angle_dir_ - angle_spread_ * 0.5f, angle_dir_ + angle_spread_ * 0.5f));
}

void ArcMotion::LoadFields(const StackValue& data) {
    rmin_ = rmax_ = angle_dir_ = angle_spread_ = 0;
    if (data.IsTable()) {
        rmin_ = static_cast<float>(data.GetField("rmin").ToNumber());
        rmax_ = static_cast<float>(data.GetField("rmax").ToNumber());
        angle_dir_ = static_cast<float>(data.GetField("angle_dir").ToNumber());
        angle_spread_ = static_cast<float>(data.GetField("angle_spread").ToNumber());
    }
    Draw();
}

void ArcMotion::Start(float x0, float y0, float x1, float y1) {
    Draw();
    const LuaVector start{x0, y0}, end{x1, y1};
    const float reach = r_ * Distance(start, end);
    const float a = std::atan2(y0 - y1, x0 - x1) + bend_angle_;
    const LuaVector bend{x0 + std::cos(a) * reach, y0 + std::sin(a) * reach};
    SetPoints({start, bend, end});
}

}  // namespace vorn_engine
