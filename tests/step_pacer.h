// When a test that plays the program from its state file acts: once a step has stood a moment
// (its window's animations take no input yet), and again if it stays; and how long the
// program now takes per frame, for holding keys and buttons.
#pragma once

#include "game_state_file.h"

#include <chrono>
#include <string>

class StepPacer {
public:
    // True when `step` (the test's name for what `s` shows) has stood its frames.
    bool Ready(const std::string& step, const GameState& s);
    // After an action, once the program drew `frame`: the step must stand afresh.
    void Acted(int frame);
    // Seconds per frame, as the program draws now.
    double FrameSeconds() const { return frame_seconds_; }

private:
    void NoteFrameRate(int frame);

    std::string seen_step_;
    int seen_since_ = 0, busy_until_ = 0;
    double frame_seconds_ = 1.0 / 60;
    int rate_frame_ = -1;
    std::chrono::steady_clock::time_point rate_time_;
};
