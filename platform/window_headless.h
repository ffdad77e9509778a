// A loop without a window: fixed frame delta and input scripted by frame. Tests drive the
// whole program through it frame by frame.
#pragma once

#include "frame_timer.h"
#include "graphics_headless.h"
#include "input_state.h"
#include "window_base.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class HeadlessWindow : public WindowBase {
public:
    // The input it feeds, the timer it advances and the graphics whose quads it numbers.
    HeadlessWindow(std::shared_ptr<InputState> input, std::shared_ptr<FrameTimer> timer,
                   std::shared_ptr<HeadlessGraphics> graphics);

    bool System_OpenDisplay() override {
        display_opened_ = true;
        return true;
    }
    bool System_Initiate() override;
    bool System_Start() override;
    void System_Shutdown() override;
    void System_Snapshot(const std::string& filename) override;
    void System_RaiseWindow() override { ++raise_count_; }
    // Kept in memory too, whether or not a log file is named.
    void System_Log(const std::string& text) override;

    // Script; frames count from 0, each action happens before that frame's callbacks.
    void SetFrameDelta(float seconds) { frame_delta_ = seconds; }
    void SetFrameLimit(int frames) { frame_limit_ = frames; }
    void KeyDown(int frame, int key);
    void KeyUp(int frame, int key);
    void MouseMove(int frame, float x, float y);
    void TypeChar(int frame, char32_t chr);
    void FocusLost(int frame);
    void FocusGained(int frame);
    void CloseRequest(int frame);
    // Runs any code before the frame's callbacks.
    void At(int frame, std::function<void()> action);
    // Makes System_Initiate fail with this text.
    void FailInitiate(const std::string& message) { fail_initiate_ = message; }

    // What happened.
    int FramesRun() const { return frame_; }
    int RaiseCount() const { return raise_count_; }
    const std::vector<std::string>& Snapshots() const { return snapshots_; }
    const std::vector<std::string>& LogLines() const { return log_lines_; }
    bool Initiated() const { return initiated_; }
    bool DisplayOpened() const { return display_opened_; }
    bool ShutDown() const { return shut_down_; }

private:
    std::shared_ptr<InputState> input_;
    std::shared_ptr<FrameTimer> timer_;
    std::shared_ptr<HeadlessGraphics> graphics_;
    std::multimap<int, std::function<void()>> script_;
    float frame_delta_ = 1.0f / 60.0f;
    int frame_limit_ = 100000;
    int frame_ = 0;
    std::vector<std::string> snapshots_;
    std::vector<std::string> log_lines_;
    int raise_count_ = 0;
    bool initiated_ = false, shut_down_ = false, close_requested_ = false, display_opened_ = false;
    std::string fail_initiate_;
};

}  // namespace platform
