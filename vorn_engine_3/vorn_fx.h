// Fx: the animation of one scene node, loaded by name from the FX table. Nine value channels
// (velocity, angle, scales, colour, pause) and an optional motion give the node its position,
// angle, scales and colour every frame. A run ends by time, by the end of its motion or by
// Stop, and may run again a set number of times or endlessly.
#pragma once

#include "vorn_fx_motion.h"
#include "vorn_fx_value.h"
#include "vorn_lua.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace vorn_engine {

// Stands for "the fx entry's own point" in fx start and end coordinates.
constexpr float kFxUnsetCoord = -1000.0f;

class Fx;
using FxPtr = std::shared_ptr<Fx>;

class Fx {
public:
    // In the order of the descriptor's keys velocity, angle, hscale, vscale, color_a, color_r,
    // color_g, color_b, pause.
    enum Channel {
        CHANNEL_VELOCITY,  // pixels per second, handed to the motion
        CHANNEL_ANGLE,     // degrees
        CHANNEL_HSCALE,
        CHANNEL_VSCALE,
        CHANNEL_COLOR_A,   // 0..255
        CHANNEL_COLOR_R,
        CHANNEL_COLOR_G,
        CHANNEL_COLOR_B,
        CHANNEL_PAUSE,     // rate of fx time against real time
        CHANNEL_COUNT
    };
    // Stopflags bits: the run ends when its time reaches the lifetime, or when the motion stops.
    static constexpr int kStopAtLifetime = 1;
    static constexpr int kStopWithMotion = 2;
    // What StartMode does after setting the points.
    enum StartModes { START_POINTS_ONLY = 0, START_RESTART_ALL = 1, START_RESTART_TIMING = 2 };
    // The dt of Update that stands for the frame delta.
    static constexpr float kFrameDelta = -1.0f;

    // Empty and finished until loaded or started.
    Fx() = default;
    // Loads FX[name] and starts its first run between the points (kFxUnsetCoord: the entry's).
    Fx(const std::string& name, float x0, float y0, float x1, float y1);
    // Continues the same run independently, with a motion of its own.
    Fx(const Fx& other);
    Fx& operator=(const Fx&) = delete;

    // A name FX lacks is logged and leaves the fx as it was; either way the timing restarts
    // between the points.
    void LoadByName(const std::string& name, float x0, float y0, float x1, float y1);
    void LoadFields(const StackValue& descriptor);

    // kFxUnsetCoord in any coordinate stands for the descriptor's own pos value.
    void SetTarget(float x0, float y0, float x1, float y1);
    void Start(float x0, float y0, float x1, float y1);
    // From (x, y) to the descriptor's end point, restarting everything.
    void StartAt(float x, float y);
    void StartMode(float x0, float y0, float x1, float y1, int mode);
    // New random draws for every channel, then RestartTiming.
    void RestartAll();
    // Time 0, the restart count refilled, the motion started between the current points.
    void RestartTiming();
    // Finished for good until started again.
    void Stop();
    // dt in seconds; kFrameDelta takes the frame delta. Any other value, negative ones
    // included, is used as it is.
    void Update(float dt);
    // The first time_ms milliseconds of real time after each start run at speed, then normal.
    void SetPause(float time_ms, float speed);

    // The last run has ended, or Stop was called. Stopflags 0 never end a run by themselves.
    bool IsFinished() const;
    // The motion's point, or the start point without a motion.
    float GetX() const;
    float GetY() const;
    LuaVector GetPosition() const { return LuaVector{GetX(), GetY()}; }
    // The channel's value now; 0 when it is unset.
    float ChannelValue(int index) const;
    // The channel values with their defaults when unset: 0, 0, 1, and opaque white.
    float GetVelocity() const;
    float GetAngle() const;  // radians
    float GetHScale() const;
    // The hscale channel stands in for an unset vscale.
    float GetVScale() const;
    // The colour channels the fx animates; the others are unset's (a node keeps its own).
    ColorRGBA GetColor(const ColorRGBA& unset = ColorRGBA()) const;

    // The FX entry last loaded by name (empty when none was): what a scene started on a node.
    const std::string& GetName() const { return name_; }
    float GetTime() const { return time_; }
    float GetRawTime() const { return raw_time_; }
    int GetRestartsLeft() const { return restarts_left_; }
    const FxMotionPtr& GetMotion() const { return motion_; }
    // Named generators that are loaded and copied with the fx; nothing evaluates them.
    const std::map<std::string, ValueGenerator>& GetModules() const { return modules_; }

private:
    struct Points {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    float Progress() const;
    float ChannelOr(int index, float unset) const;
    void StartMotion();

    FxMotionPtr motion_;
    std::array<ValueGenerator, CHANNEL_COUNT> channels_;
    std::map<std::string, ValueGenerator> modules_;
    Points pos_;     // the descriptor's default points
    Points points_;  // the current run's
    float time_ = 0;
    float raw_time_ = 0;
    float lifetime_ = 0;  // seconds
    int restarts_ = 0;    // negative: endless
    int restarts_left_ = 0;
    int stopflags_ = 0;
    bool stopped_ = true;
    std::string name_;
};

}  // namespace vorn_engine
