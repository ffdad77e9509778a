// Counts the frames a step stands and the program's frame rate from its state file.
#include "step_pacer.h"

namespace {
// Frames a step stands before the player acts on it, the board at rest before a chain, and
// after an action before the state is looked at again.
const int settle_frames = 45;
const int board_settle_frames = 5;
const int action_frames = 10;
}  // namespace

bool StepPacer::Ready(const std::string& step, const GameState& s) {
    if (s.frame < busy_until_) return false;
    NoteFrameRate(s.frame);
    if (step.empty() || step != seen_step_) {
        seen_step_ = step;
        seen_since_ = s.frame;
        return false;
    }
    return s.frame - seen_since_ >= (step == "chain" ? board_settle_frames : settle_frames);
}

void StepPacer::Acted(int frame) {
    seen_step_.clear();
    busy_until_ = frame + action_frames;
}

void StepPacer::NoteFrameRate(int frame) {
    const auto now = std::chrono::steady_clock::now();
    if (rate_frame_ >= 0 && frame > rate_frame_ + 20)
        frame_seconds_ = std::chrono::duration<double>(now - rate_time_).count() / (frame - rate_frame_);
    if (rate_frame_ < 0 || frame > rate_frame_ + 20) {
        rate_frame_ = frame;
        rate_time_ = now;
    }
}
