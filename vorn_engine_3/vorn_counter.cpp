/*
 * Walks a current frame through a range, holding each frame for its drawn time. Load fills the
 * state from a Lua table and must succeed once before Advance does anything; Reset rewinds without
 * reading the table again. Advance turns elapsed milliseconds into calls of Step, which moves the
 * frame, repeats subcycles, handles the range ends and tests the stop frame. At a range end Step
 * calls RandomizeTimes, so the durations Advance spends next can differ from pass to pass.
 */
#include "vorn_counter.h"

#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_random.h"
#include "vorn_timer.h"

#include <algorithm>

namespace vorn_engine {

namespace {

const int kEndOfFrameList = 1000;

bool InFrameTable(int frame) { return frame >= 0 && frame < Counter::kFrames; }

}  // namespace

Counter::Counter() {
    std::fill(std::begin(min_time_), std::end(min_time_), 0);
    std::fill(std::begin(max_time_), std::end(max_time_), 0);
    std::fill(std::begin(time_), std::end(time_), 0);
}

void Counter::Load(const std::string& name) {
    const StackValue table = LuaState::Instance().GetGlobal("COUNTER");
    const StackValue entry = table.IsTable() ? table.GetField(name) : table;
    if (!entry.IsTable()) {
        VORN_LOGF(LOG_ERROR, boost::format("counter descriptor [%1%] not found") % name);
        return;
    }
    auto at = [&entry](int index) { return entry.GetAt(index).ToInt(); };
    mode_ = at(1);
    direction_ = at(2);
    first_ = at(3);
    last_ = at(4);
    start_ = at(5);
    stop_frame_ = at(6);
    stop_count_ = at(7);
    step_ = at(8);
    const bool random = entry.GetAt(9).ToBool();
    default_min_ = at(10);
    default_max_ = random ? at(11) : default_min_;

    // The update loop only ends on positive durations.
    bool bad_duration = default_min_ < 1 || default_max_ < 1;
    default_min_ = std::max(default_min_, 1);
    default_max_ = std::max(default_max_, 1);
    std::fill(std::begin(min_time_), std::end(min_time_), default_min_);
    std::fill(std::begin(max_time_), std::end(max_time_), default_max_);

    // From here positions are not fixed: groups of frame and time (two times with the random
    // flag), an end mark of 1000 or more, then the speed. Without the flag, 3, 200, 1000, 80 gives
    // frame 3 a time of 200 ms and sets speed_ to 80.
    int index = random ? 12 : 11;
    int skipped_frames = 0;
    for (int n = 0; n < kFrames; ++n) {
        const StackValue frame_value = entry.GetAt(index);
        if (frame_value.Type() != Lua::TYPE_NUMBER) break;
        const int frame = frame_value.ToInt();
        ++index;
        if (frame >= kEndOfFrameList) break;
        const int min_time = at(index++);
        const int max_time = random ? at(index++) : min_time;
        // Tested after the times are read, so a skipped frame still moves the index past its own
        // values.
        if (!InFrameTable(frame)) {
            ++skipped_frames;
            continue;
        }
        bad_duration = bad_duration || min_time < 1 || max_time < 1;
        min_time_[frame] = std::max(min_time, 1);
        max_time_[frame] = std::max(max_time, 1);
    }
    const StackValue speed_value = entry.GetAt(index);
    speed_ = speed_value.Type() == Lua::TYPE_NUMBER ? speed_value.ToInt() : 100;
    if (speed_ != 100)
        for (int frame = 0; frame < kFrames; ++frame)
            bad_duration = bad_duration || min_time_[frame] * speed_ / 100 < 1;
    if (bad_duration)
        VORN_LOGF(LOG_WARNING,
                  boost::format("counter [%1%] has durations below 1 ms; they are read as 1 ms") %
                      name);
    if (skipped_frames > 0)
        VORN_LOGF(LOG_WARNING,
                  boost::format("counter [%1%] names %2% frames outside 0..99; they are skipped") %
                      name % skipped_frames);

    current_ = previous_ = start_;
    active_ = true;
    elapsed_ = 0;
    stop_hits_ = 0;
    running_subcycle_ = -1;
    finished_ = false;

    const StackValue subcycles = entry.GetField("subcycles");
    subcycle_count_ = subcycles.IsTable() ? subcycles.Length() : 0;
    if (subcycle_count_ > kMaxSubcycles) {
        VORN_LOGF(LOG_WARNING, boost::format("counter [%1%] has %2% subcycles; the first %3% are used") %
                                   name % subcycle_count_ % kMaxSubcycles);
        subcycle_count_ = kMaxSubcycles;
    }
    for (int i = 0; i < subcycle_count_; ++i) {
        Subcycle& sub = subcycles_[i];
        sub = Subcycle();
        const StackValue record = subcycles.GetAt(i + 1);
        if (record.IsTable()) {
            sub.frame1 = record.GetField("frame1").ToInt();
            sub.frame2 = record.GetField("frame2").ToInt();
            sub.repeat_min = record.GetField("repeat_min").ToInt();
            sub.repeat_max = record.GetField("repeat_max").ToInt();
        }
        if (sub.frame2 < sub.frame1) std::swap(sub.frame1, sub.frame2);
        if (sub.repeat_max < sub.repeat_min) std::swap(sub.repeat_min, sub.repeat_max);
        // A section that runs past the range is cut to it: 2..12 in a range of 0..9 becomes 2..9.
        sub.frame1 = std::max(sub.frame1, first_);
        sub.frame2 = std::min(sub.frame2, last_);
    }
    // The flag still describes the times held before this load; clearing it forces a fresh draw.
    times_fixed_ = false;
    RandomizeTimes();
}

void Counter::Reset(int start_delay_ms) {
    current_ = previous_ = start_;
    // Starting below zero delays the first move: after Reset(300), a 50 ms frame is left once more
    // than 350 ms have been added.
    elapsed_ = -std::max(start_delay_ms, 0);
    stop_hits_ = 0;
    running_subcycle_ = -1;
    finished_ = false;
}

// Each pass draws the times again; counters without ranges, most of them, skip it.
void Counter::RandomizeTimes() {
    const bool scaled = direction_ == 1 && speed_ != 100;
    if (times_fixed_ && times_scaled_ == scaled) return;
    bool fixed = true;
    for (int frame = 0; frame < kFrames; ++frame) {
        const bool ranged = min_time_[frame] < max_time_[frame];
        int time = ranged ? RandomInt(min_time_[frame], max_time_[frame] + 1) : min_time_[frame];
        if (scaled) time = time * speed_ / 100;
        // Keeps the loop in Advance finite: 1 ms at speed 50 divides to 0 and is raised to 1.
        time_[frame] = std::max(time, 1);
        fixed = fixed && !ranged;
    }
    times_fixed_ = fixed;
    times_scaled_ = scaled;
}

void Counter::EnterSubcycle() {
    if (running_subcycle_ >= 0) return;
    for (int i = 0; i < subcycle_count_; ++i) {
        const Subcycle& sub = subcycles_[i];
        // A section starts at its far end, because its first pass is ordinary walking. Going
        // forward through 3..5 with two repeats drawn shows 3 4 5 3 4 5 3 4 5 6.
        if ((direction_ == 0 ? sub.frame2 : sub.frame1) != current_) continue;
        repeats_left_ = RandomInt(sub.repeat_min, sub.repeat_max);
        if (repeats_left_ >= 1) running_subcycle_ = i;
        return;
    }
}

// A frame outside the table borrows the time of frame 0 instead of reading past the array.
int Counter::Duration(int frame) const { return time_[InFrameTable(frame) ? frame : 0]; }

float Counter::GetFrameTime() const {
    return active_ ? static_cast<float>(Duration(current_)) : 0.0f;
}

void Counter::Update() { Advance(GetTimerDeltaMs()); }

void Counter::Advance(int delta_ms) {
    if (!active_ || finished_) return;
    elapsed_ += delta_ms;
    // One long delta can pass several frames: with 50 ms frames, 120 ms leaves two of them and
    // keeps 20 ms for the next call.
    while (elapsed_ > Duration(current_)) {
        previous_ = current_;
        elapsed_ -= Duration(current_);
        for (int i = 0; i < step_; ++i)
            if (!Step()) return;
    }
}

bool Counter::Step() {
    const bool forward = direction_ == 0;
    current_ += forward ? 1 : -1;
    // Comes before the range-end test, so a section that ends on the last frame jumps back for its
    // repeats before the counter wraps or turns.
    if (running_subcycle_ >= 0) {
        const Subcycle& sub = subcycles_[running_subcycle_];
        if (forward ? current_ > sub.frame2 : current_ < sub.frame1) {
            if (--repeats_left_ >= 0)
                current_ = forward ? sub.frame1 : sub.frame2;
            else
                running_subcycle_ = -1;
        }
    }
    EnterSubcycle();
    if (forward ? current_ > last_ : current_ < first_) {
        if (mode_ == 0) {
            current_ = forward ? first_ : last_;
        } else if (mode_ == 1) {
            direction_ = forward ? 1 : 0;
            // The end frame is not shown twice: a range of 0..3 runs 0 1 2 3 2 1 0 1.
            current_ = forward ? last_ - 1 : first_ + 1;
        }
        RandomizeTimes();
    }
    EnterSubcycle();
    // Counts arrivals, so starting on the stop frame is not a hit. A stop_count_ of 0 ends at the
    // first arrival, 2 at the third.
    if (stop_frame_ != kNoStopFrame && current_ == stop_frame_ && ++stop_hits_ > stop_count_) {
        finished_ = true;
        return false;
    }
    return true;
}

}  // namespace vorn_engine
