// The lightning node: building the bolt, its waves and fades, and drawing its ribbon.

#include "vorn_lightning_node.h"

#include "vorn_node_factory.h"
#include "vorn_random.h"
#include "vorn_timer.h"

#include <algorithm>
#include <cmath>

namespace vorn_engine {

namespace {

// Steps that stray further than this from the line to the start, seen from the end, are
// pulled back to it.
constexpr float kCone = kPi / 6;
// Highest step index in Build, so at most 1001 steps come before the closing segment, even when
// the steps are too short to reach the end.
constexpr int kMaxStep = 1000;

LuaVector operator+(LuaVector a, LuaVector b) { return {a.x + b.x, a.y + b.y}; }
LuaVector operator-(LuaVector a, LuaVector b) { return {a.x - b.x, a.y - b.y}; }
LuaVector operator*(float k, LuaVector a) { return {k * a.x, k * a.y}; }

// Rotates by t radians: {0, y} turned by a quarter turn becomes {-y, 0}.
LuaVector Turned(LuaVector v, float t) {
    const float c = std::cos(t), s = std::sin(t);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float VectorLength(LuaVector v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Channels truncated toward zero, as the bolt's alphas only ever lie in 0..1.
uint32_t PackTruncated(const ColorRGBA& c) {
    // An alpha of 0.5 gives 127.5 and is stored as 127.
    const auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

LightningNode::LightningNode() : sprite_(std::make_shared<Sprite>(ResourcePtr(), 1, 1, 1, 1)) {}

NodePtr LightningNode::CloneSelf() const { return NodePtr(new LightningNode(*this)); }

void LightningNode::LoadFields(const StackValue& descriptor) {
    // The two arrays are matched by index, so a field added to one needs its name at the same
    // place in the other.
    float* const keys[] = {&start_x_, &start_y_, &end_x_, &end_y_, &stay_time_, &segment_length_,
                           &segment_width_, &delta_angle_, &shape_amplitude_, &shape_freq_, &shape_phase_,
                           &alfa1_, &alfa2_, &amplitude_, &frequency_, &velocity_, &amplitude2_,
                           &frequency2_, &velocity2_};
    const char* const names[] = {"start_x", "start_y", "end_x", "end_y", "stay_time", "segment_length",
                                 "segment_width", "delta_angle", "shape_amplitude", "shape_freq", "shape_phase",
                                 "alfa1", "alfa2", "amplitude", "frequency", "velocity", "amplitude2",
                                 "frequency2", "velocity2"};
    for (size_t i = 0; i < sizeof(keys) / sizeof(keys[0]); ++i)
        *keys[i] = static_cast<float>(descriptor.GetField(names[i]).ToNumber());
    const StackValue image = descriptor.GetField("image");
    if (image.Type() == Lua::TYPE_STRING) sprite_ = GetSpriteByName(image.ToString(), false);
    // The entry gives these two angles in degrees. They are converted once, after the loop has
    // read them and before Build uses them as radians.
    delta_angle_ = DegToRad(delta_angle_);
    shape_amplitude_ = DegToRad(shape_amplitude_);
    time_ = 0;
    fade_time_ = 0;
    state_ = kFadingIn;
    Build();
}

// Walks from the start towards the end in steps of random direction, sweeping the edge a-b along
// to make one parallelogram a step, and closes with a triangle that ends in the end point.
void LightningNode::Build() {
    segments_.clear();
    joint_offsets_.clear();
    const LuaVector start{start_x_, start_y_}, end{end_x_, end_y_};
    const LuaVector d = end - start;
    const float length = VectorLength(d);
    const float theta0 = std::atan2(d.y, d.x);
    // A bolt without a direction is its closing segment alone: a triangle of no area.
    const bool directed = length > 0;
    // Unit normal of the start-to-end line. The edge a-b keeps this direction for the whole bolt,
    // whichever way a step goes, and is twice segment_width_ long.
    const LuaVector e = directed ? LuaVector{-d.y / length, d.x / length} : LuaVector{};
    const LuaVector to_start = start - end;
    LuaVector m = start;
    LuaVector a = m - segment_width_ * e, b = m + segment_width_ * e;
    // Stopping short of the end keeps the closing segment from being a stub: with a segment length
    // of 20, steps go on while at least 35 remains.
    for (int i = 0; directed && VectorLength(end - m) >= 1.75f * segment_length_ && i <= kMaxStep; ++i) {
        // The bend is a cosine over the share of the length covered so far, so a shape_freq_ of 2
        // * pi makes about one full wave along the bolt.
        const float bend = shape_amplitude_ * std::cos(shape_freq_ * static_cast<float>(i) * segment_length_ / length);
        const float phi = theta0 + RandomFloat(-delta_angle_, delta_angle_) + bend;
        LuaVector p = m + segment_length_ * LuaVector{std::cos(phi), std::sin(phi)};
        LuaVector q = p - end;
        float delta = std::atan2(to_start.y, to_start.x) - std::atan2(q.y, q.x);
        // Wraps the difference into -pi to pi, so the cone test sees the short way round: 170
        // degrees minus -170 gives 340, which becomes -20.
        if (delta > kPi) delta -= 2 * kPi;
        if (delta <= -kPi) delta += 2 * kPi;
        const float rho = RandomFloat(-kPi / 32, kPi / 32);
        // Turning about the end point keeps the distance to it. A point 40 degrees off is turned
        // by 10 to the cone's edge at 30; rho, up to about 5.6 degrees either way, keeps
        // pulled-back points from lining up along that edge.
        if (delta > kCone) q = Turned(q, delta - kCone + rho);
        else if (delta < -kCone) q = Turned(q, delta + kCone + rho);
        p = end + q;
        const LuaVector v = p - m;
        // Corners 0 and 1 are the near edge, 2 and 3 the far one. The far edge becomes the next
        // segment's near edge, so the ribbon has no gaps.
        segments_.push_back(LightningSegment{{b, a, a + v, b + v}, {}});
        a = a + v;
        b = b + v;
        m = p;
    }
    segments_.push_back(LightningSegment{{b, a, end, end}, {}});
    joint_offsets_.assign(segments_.size(), LuaVector{});
}

void LightningNode::UpdateSelf() { Advance(GetTimerDelta()); }

// Moves the joints, then takes the bolt through fading in, shining, fading out and finished. The
// state checks follow one another without else, so one long step can pass through several states.
void LightningNode::Advance(float dt) {
    if (state_ == kFinished) return;
    time_ += dt;
    fade_time_ += dt;
    const float theta = std::atan2(end_y_ - start_y_, end_x_ - start_x_);
    // Joint k is the far edge of segment k. The last one keeps a zero offset, which holds the
    // bolt's tip on the end point.
    for (size_t k = 0; k + 1 < joint_offsets_.size(); ++k) {
        const float kf = static_cast<float>(k);
        // The velocities act as a delay for each joint: with velocity_ at 0.1, joint 3 repeats in
        // the first wave what joint 0 did 0.3 seconds before.
        const float y = amplitude_ * std::cos(frequency_ * (time_ - kf * velocity_)) +
                        amplitude2_ * std::cos(frequency2_ * (time_ - kf * velocity2_) + shape_phase_);
        // The wave is turned to stand across the start-to-end line.
        joint_offsets_[k] = Turned(LuaVector{0, y}, theta);
    }
    if (state_ == kFadingIn && Fade(time_, false)) state_ = kShining;
    // time_ counts from the load, so the stay time includes the fade-in. The fade-out has its own
    // clock, set to zero here.
    if (state_ == kShining && time_ > stay_time_) {
        state_ = kFadingOut;
        fade_time_ = 0;
    }
    if (state_ == kFadingOut && Fade(fade_time_, true)) state_ = kFinished;
}

// Runs a front of alpha along the bolt: edge k starts after k * alfa2_ seconds and takes 1 /
// alfa1_ seconds. With alfa1_ at 4 and alfa2_ at 0.1, edge 3 starts at 0.3 and is done at 0.55. A
// segment's far alpha equals the next one's near alpha, so no seam shows. The result is read from
// the last segment's far edge.
bool LightningNode::Fade(float elapsed, bool out) {
    float far = 0;
    for (size_t k = 0; k < segments_.size(); ++k) {
        const float kf = static_cast<float>(k);
        float near = Clamp01((elapsed - kf * alfa2_) * alfa1_);
        far = Clamp01((elapsed - (kf + 1) * alfa2_) * alfa1_);
        if (out) near = 1 - near, far = 1 - far;
        LightningSegment& segment = segments_[k];
        segment.color[0] = segment.color[1] = ColorRGBA{1, 1, 1, near};
        segment.color[2] = segment.color[3] = ColorRGBA{1, 1, 1, far};
    }
    return out ? far <= 0 : far >= 1;
}

void LightningNode::Render() {
    if (!sprite_) return;
    LuaVector p{};
    for (size_t i = 0; i < segments_.size(); ++i) {
        const LightningSegment& s = segments_[i];
        const LuaVector c = joint_offsets_[i];
        // The near edge moves with the previous joint and the far edge with this one, so
        // neighbours still meet after the wave. p begins at zero, which keeps the bolt's root on
        // the start point.
        const LuaVector v[4] = {s.corner[1] + p, s.corner[2] + c, s.corner[3] + c, s.corner[0] + p};
        const int corner_of[4] = {1, 2, 3, 0};
        // corner_of repeats the corner order of v, so each colour stays with its own corner.
        for (int k = 0; k < 4; ++k) sprite_->SetColor(PackTruncated(s.color[corner_of[k]]), k);
        sprite_->Render4V(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, v[3].x, v[3].y);
        p = c;
    }
}

NodePtr CreateLightningNode() { return std::make_shared<LightningNode>(); }

void RegisterLightningNodeType() { RegisterNodeCreator(LightningNode::kTypeId, &CreateLightningNode); }

}  // namespace vorn_engine
