/*
 * Runs one animation: a descriptor fills the channels, the motion and the restart settings, then
 * Update advances two clocks. Real time drives only the pause channel, whose value scales the step
 * given to fx time and to the motion; the other channels are read at fx time and motion progress.
 * The getters compute their results on demand from that state. Points must be set before a
 * restart, because the motion is started between them.
 */
#include "vorn_fx.h"

#include "vorn_log.h"
#include "vorn_random.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <cstdint>

namespace vorn_engine {

namespace {

// LoadFields uses one index for both key and channel, so this order must match the Channel enum; a
// swapped key would load into another channel's slot.
const char* const kChannelKeys[Fx::CHANNEL_COUNT] = {
    "velocity", "angle", "hscale", "vscale", "color_a", "color_r", "color_g", "color_b", "pause",
};

float Number(const StackValue& value) { return static_cast<float>(value.ToNumber()); }

float OrOwn(float coord, float own) { return coord == kFxUnsetCoord ? own : coord; }

// A channel value as a colour byte. Out-of-range values would spill into the neighbouring
// bytes of the packed colour (a curve extended below its first point goes negative), so
// they are held at the ends.
uint32_t ColorByte(float value) {
    // The negated test also sends NaN to 0; casting it below would be undefined.
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<uint32_t>(value);
}

}  // namespace

Fx::Fx(const std::string& name, float x0, float y0, float x1, float y1) { LoadByName(name, x0, y0, x1, y1); }

// Cloning the motion keeps two copies from advancing the same one. A field added to the class must
// be added here too, or copies get its default.
Fx::Fx(const Fx& other)
    : motion_(other.motion_ ? FxMotionPtr(other.motion_->Clone()) : FxMotionPtr()),
      channels_(other.channels_),
      modules_(other.modules_),
      pos_(other.pos_),
      points_(other.points_),
      time_(other.time_),
      raw_time_(other.raw_time_),
      lifetime_(other.lifetime_),
      restarts_(other.restarts_),
      restarts_left_(other.restarts_left_),
      stopflags_(other.stopflags_),
      stopped_(other.stopped_),
      name_(other.name_) {}

void Fx::LoadByName(const std::string& name, float x0, float y0, float x1, float y1) {
    const StackValue table = LuaState::Instance().GetGlobal("FX");
    const StackValue descriptor = table.IsTable() ? table.GetField(name) : table;
    if (descriptor.IsTable()) {
        LoadFields(descriptor);
        name_ = name;
    } else {
        VORN_LOGF(LOG_ERROR, boost::format("fx descriptor [%1%] not found") % name);
    }
    // Comes after LoadFields because unset coordinates fall back on the pos it read. The restart
    // then starts the motion again, as LoadFields started it between the previous points.
    SetTarget(x0, y0, x1, y1);
    RestartTiming();
}

void Fx::LoadFields(const StackValue& d) {
    stopflags_ = d.GetField("stopflags").ToInt();
    restarts_ = d.GetField("restarts").ToInt();
    lifetime_ = Number(d.GetField("lifetime")) * 0.001f;

    // Descriptors are expected to carry pos; without one the points are zeros.
    pos_ = Points();
    const StackValue pos = d.GetField("pos");
    if (pos.IsTable()) {
        pos_.x0 = Number(pos.GetAt(1));
        pos_.y0 = Number(pos.GetAt(2));
        pos_.x1 = Number(pos.GetAt(3));
        pos_.y1 = Number(pos.GetAt(4));
    }

    const StackValue motion = d.GetField("motion");
    if (motion.IsTable()) {
        motion_ = FxMotionRegistry::Instance().Create(motion);
        StartMotion();
    }

    for (int i = 0; i < CHANNEL_COUNT; ++i) LoadValueGenerator(d.GetField(kChannelKeys[i]), channels_[i]);

    const StackValue modules = d.GetField("additional_modules");
    if (modules.IsTable()) {
        const int count = modules.Length();
        for (int i = 1; i <= count; ++i) {
            const StackValue entry = modules.GetAt(i);
            if (!entry.IsTable()) continue;
            // A later entry of the same name loads into the same module.
            LoadValueGenerator(entry.GetField("func"), modules_[entry.GetField("name").ToString()]);
        }
    }
    RestartTiming();
}

void Fx::SetTarget(float x0, float y0, float x1, float y1) {
    points_.x0 = OrOwn(x0, pos_.x0);
    points_.y0 = OrOwn(y0, pos_.y0);
    points_.x1 = OrOwn(x1, pos_.x1);
    points_.y1 = OrOwn(y1, pos_.y1);
}

void Fx::Start(float x0, float y0, float x1, float y1) { StartMode(x0, y0, x1, y1, START_RESTART_ALL); }

void Fx::StartAt(float x, float y) { Start(x, y, kFxUnsetCoord, kFxUnsetCoord); }

// With points only, a running motion keeps its old path until the next restart, while an fx
// without a motion jumps to the new start point at once.
void Fx::StartMode(float x0, float y0, float x1, float y1, int mode) {
    SetTarget(x0, y0, x1, y1);
    if (mode == START_RESTART_ALL)
        RestartAll();
    else if (mode == START_RESTART_TIMING)
        RestartTiming();
}

void Fx::RestartAll() {
    for (ValueGenerator& channel : channels_)
        if (channel.IsSet()) channel.Reset();
    RestartTiming();
}

// Channels keep their random draws, yet an arc motion bends anew, since its Start draws again.
void Fx::RestartTiming() {
    time_ = raw_time_ = 0;
    restarts_left_ = restarts_;
    StartMotion();
    stopped_ = false;
}

void Fx::Stop() {
    stopped_ = true;
    // Without this, Update would see a finished run with restarts left and begin another.
    restarts_left_ = 0;
}

void Fx::Update(float dt) {
    if (dt == kFrameDelta) dt = GetTimerDelta();
    if (IsFinished() && restarts_left_ == 0) return;
    raw_time_ += dt;
    const ValueGenerator& pause = channels_[CHANNEL_PAUSE];
    // Read at real time: at speed 0 fx time stands still, so a pause measured by it would never
    // end.
    if (pause.IsSet()) dt *= pause.Value(raw_time_, Progress());
    time_ += dt;
    if (motion_) motion_->Update(dt, ChannelValue(CHANNEL_VELOCITY));
    if (IsFinished() && restarts_left_ != 0) {
        // RestartAll refills the count, so the value from before is put back less one. With
        // restarts 2 the count goes 2, 1, 0: three runs in all.
        const int left = restarts_left_;
        RestartAll();
        // Negative counts run forever.
        restarts_left_ = left > 0 ? left - 1 : left;
    }
}

void Fx::SetPause(float time_ms, float speed) {
    ValueGenerator& pause = channels_[CHANNEL_PAUSE];
    pause.SetSet(true);
    pause.SetType(1);
    pause.SetParam(ValueGenerator::PARAM_TIME);
    pause.SetPeriod(-1);
    // SetPause(500, 0) holds the rate at 0 for 500 ms, then returns it to 1 within 0.01 ms. This
    // replaces the pause curve loaded from the descriptor.
    pause.SetData({0, speed, speed, time_ms, speed, speed, time_ms + 0.01f, 1, 1});
    pause.Reset();
}

bool Fx::IsFinished() const {
    if (stopped_) return true;
    // Fx time counts here, so a pause lengthens the run: a lifetime of 1 s with 500 ms at rate 0
    // takes about 1.5 s of real time.
    if ((stopflags_ & kStopAtLifetime) && time_ >= lifetime_) return true;
    return (stopflags_ & kStopWithMotion) && motion_ && !motion_->IsMoving();
}

float Fx::GetX() const { return motion_ ? motion_->GetX() : points_.x0; }

float Fx::GetY() const { return motion_ ? motion_->GetY() : points_.y0; }

float Fx::ChannelValue(int index) const {
    if (index < 0 || index >= CHANNEL_COUNT || !channels_[index].IsSet()) return 0;
    return channels_[index].Value(time_, Progress());
}

float Fx::GetVelocity() const { return ChannelOr(CHANNEL_VELOCITY, 0); }

float Fx::GetAngle() const { return DegToRad(ChannelOr(CHANNEL_ANGLE, 0)); }

float Fx::GetHScale() const { return ChannelOr(CHANNEL_HSCALE, 1); }

float Fx::GetVScale() const {
    return channels_[CHANNEL_VSCALE].IsSet() ? ChannelValue(CHANNEL_VSCALE) : GetHScale();
}

ColorRGBA Fx::GetColor(const ColorRGBA& unset) const {
    const auto channel = [this](int index, float own) {
        // Fractions are cut before scaling: 127.9 becomes 127, then about 0.498.
        return channels_[index].IsSet() ? ColorByte(ChannelValue(index)) * (1.0f / 255.0f) : own;
    };
    ColorRGBA color;
    color.r = channel(CHANNEL_COLOR_R, unset.r);
    color.g = channel(CHANNEL_COLOR_G, unset.g);
    color.b = channel(CHANNEL_COLOR_B, unset.b);
    color.a = channel(CHANNEL_COLOR_A, unset.a);
    return color;
}

float Fx::Progress() const { return motion_ ? motion_->GetProgress() : 0.0f; }

float Fx::ChannelOr(int index, float unset) const {
    return channels_[index].IsSet() ? ChannelValue(index) : unset;
}

void Fx::StartMotion() {
    if (motion_) motion_->Start(points_.x0, points_.y0, points_.x1, points_.y1);
}

}  // namespace vorn_engine
