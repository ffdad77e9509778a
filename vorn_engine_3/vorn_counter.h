// A frame sequencer for sprite-sheet animations, described by the table COUNTER: walks a
// range of frames with a duration each, wraps or turns back at the ends, repeats inner
// sections a random number of times and can stop after passing a frame.
#pragma once

#include <string>

namespace vorn_engine {

class Counter {
public:
    static constexpr int kFrames = 100;
    static constexpr int kMaxSubcycles = 100;
    static constexpr int kNoStopFrame = -10000;

    struct Subcycle {
        int frame1 = 0, frame2 = 0;
        int repeat_min = 0, repeat_max = 0;
    };

    Counter();

    // COUNTER[name]; a missing entry is logged and leaves the counter as it was.
    void Load(const std::string& name);
    // Back to the start frame; with a start delay the start frame is held that many
    // milliseconds longer before the frames move on (a wave of blinks started at once).
    void Reset(int start_delay_ms = 0);
    // Advances by the engine's frame time in whole milliseconds.
    void Update();
    // The same step with a given time; Update passes the frame time.
    void Advance(int delta_ms);

    // 0 while inactive.
    int GetFrame() const { return active_ ? current_ : 0; }
    int GetPreviousFrame() const { return active_ ? previous_ : 0; }
    float GetFrameTime() const;
    // 0 while a start delay runs.
    float GetElapsed() const { return active_ && elapsed_ > 0 ? static_cast<float>(elapsed_) : 0.0f; }
    bool IsFinished() const { return finished_; }
    bool IsActive() const { return active_; }
    int GetDirection() const { return direction_; }

private:
    void RandomizeTimes();
    void EnterSubcycle();
    // Steps one frame; false when the stop frame finished the counter.
    bool Step();
    int Duration(int frame) const;

    Subcycle subcycles_[kMaxSubcycles];
    int subcycle_count_ = 0;
    bool active_ = false;
    int min_time_[kFrames];
    int max_time_[kFrames];
    int time_[kFrames];
    int default_min_ = 0, default_max_ = 0;
    int mode_ = 0;
    int direction_ = 0;
    int first_ = 0, last_ = 0;
    int start_ = 0;
    int current_ = 0;
    int previous_ = 0;
    int stop_frame_ = kNoStopFrame;
    int stop_count_ = 0;
    int step_ = 1;
    int speed_ = 100;
    // Every frame's time is its one value, and time_ holds it scaled for the backward pass or
    // not: drawing the times again would change nothing.
    bool times_fixed_ = false, times_scaled_ = false;
    int running_subcycle_ = -1;  // index into subcycles_, -1 for none
    int repeats_left_ = 0;
    int elapsed_ = 0;
    int stop_hits_ = 0;
    bool finished_ = false;
};

}  // namespace vorn_engine
