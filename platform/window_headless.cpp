/*
 * Runs the frame loop without a window, on a fixed time step and a script of actions keyed by
 * frame number. The scripting methods store closures through At; System_Start runs those due, then
 * handles a close request, advances the timer and calls the frame and render functions. Snapshots
 * are recorded by name and no picture is written.
 */
#include "window_headless.h"

#include <utility>

namespace platform {

HeadlessWindow::HeadlessWindow(std::shared_ptr<InputState> input, std::shared_ptr<FrameTimer> timer,
                               std::shared_ptr<HeadlessGraphics> graphics)
    : input_(std::move(input)), timer_(std::move(timer)), graphics_(std::move(graphics)) {}

bool HeadlessWindow::System_Initiate() {
    if (!fail_initiate_.empty()) {
        error_ = fail_initiate_;
        return false;
    }
    initiated_ = true;
    return true;
}

bool HeadlessWindow::System_Start() {
    if (!initiated_) return false;
    running_ = true;
    for (;; ++frame_) {
        // Cleared before the script runs, so a close that the exit function refuses is not asked
        // about again on the next frame.
        close_requested_ = false;
        graphics_->SetFrame(frame_);
        // The key is tested at each step: an action may script later frames, and those must
        // wait for their own.
        for (auto it = script_.lower_bound(frame_); it != script_.end() && it->first == frame_; ++it) it->second();
        // Past the limit the loop is closed as if the window were, and always ends.
        if (frame_ >= frame_limit_) {
            AskExit();
            break;
        }
        if (close_requested_ && AskExit()) break;
        timer_->Advance(frame_delta_);
        // This frame has run, so it is counted here, as the break skips the loop's own increment:
        // ending in frame 4 leaves frame_ at 5. The breaks above come before the frame runs and
        // leave the count alone.
        if (RunFrame()) {
            ++frame_;
            break;
        }
        input_->EndFrame();
    }
    running_ = false;
    graphics_->SetFrame(frame_);
    return true;
}

void HeadlessWindow::System_Shutdown() {
    shut_down_ = true;
    initiated_ = false;
}

void HeadlessWindow::System_Snapshot(const std::string& filename) {
    snapshots_.push_back(SnapshotPath(filename));
}

void HeadlessWindow::KeyDown(int frame, int key) {
    At(frame, [this, key] { input_->SetKey(key, true); });
}

void HeadlessWindow::KeyUp(int frame, int key) {
    At(frame, [this, key] { input_->SetKey(key, false); });
}

void HeadlessWindow::MouseMove(int frame, float x, float y) {
    At(frame, [this, x, y] { input_->SetMouse(x, y); });
}

void HeadlessWindow::TypeChar(int frame, char32_t chr) {
    At(frame, [this, chr] { input_->QueueChar(chr); });
}

void HeadlessWindow::FocusLost(int frame) {
    At(frame, [this] { NotifyFocus(false); });
}

void HeadlessWindow::FocusGained(int frame) {
    At(frame, [this] { NotifyFocus(true); });
}

void HeadlessWindow::CloseRequest(int frame) {
    At(frame, [this] { close_requested_ = true; });
}

void HeadlessWindow::At(int frame, std::function<void()> action) {
    // A multimap keeps equal keys in insertion order, so actions for one frame run in the order
    // they were added.
    script_.emplace(frame, std::move(action));
}

void HeadlessWindow::System_Log(const std::string& text) {
    log_lines_.push_back(text);
    WindowBase::System_Log(text);
}

}  // namespace platform
