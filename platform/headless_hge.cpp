/*
 * Runs the program's callbacks without a display by replaying scripted actions stored under their
 * frame number. System_Initiate must succeed before System_Start, which on each frame plays the
 * script, handles a close request, advances the clock by a fixed step and calls the callbacks.
 * Quads, log lines and snapshot names collect in vectors for later inspection.
 */
#include "headless_hge.h"

namespace platform {

bool HeadlessHge::System_Initiate() {
    if (!fail_initiate_.empty()) {
        error_ = fail_initiate_;
        return false;
    }
    initiated_ = true;
    return true;
}

bool HeadlessHge::System_Start() {
    if (!initiated_) return false;
    running_ = true;
    for (;; ++frame_) {
        // Cleared each frame, so a close that the exit function refuses is not asked again on the
        // next one.
        close_requested_ = false;
        auto range = script_.equal_range(frame_);
        // Actions of the same frame run in the order they were added, as a multimap keeps equal
        // keys in insertion order.
        for (auto it = range.first; it != range.second; ++it) it->second();
        // Past the limit the loop is closed as if the window were, and always ends.
        if (frame_ >= frame_limit_) {
            AskExit();
            break;
        }
        if (close_requested_ && AskExit()) break;
        AdvanceTimer(frame_delta_);
        if (RunFrame()) {
            // The break skips the loop's own increment, so the ending frame is counted here:
            // ending in frame 4 gives FramesRun() 5.
            ++frame_;
            break;
        }
    }
    running_ = false;
    return true;
}

void HeadlessHge::System_Shutdown() {
    shut_down_ = true;
    initiated_ = false;
}

void HeadlessHge::System_Snapshot(const std::string& filename) {
    // Only the resolved name is recorded; no image is written.
    snapshots_.push_back(filename.empty() ? NextSnapshotName() : UserPath(filename));
}

bool HeadlessHge::Gfx_BeginScene() {
    if (in_scene_) return false;
    in_scene_ = true;
    ++scenes_begun_;
    return true;
}

void HeadlessHge::Gfx_EndScene() {
    if (!in_scene_) return;
    in_scene_ = false;
    ++scenes_ended_;
}

void HeadlessHge::Gfx_RenderQuad(const hgeQuad& quad) {
    if (in_scene_) quads_.push_back(RecordedQuad{frame_, quad});
}

void HeadlessHge::KeyDown(int frame, int key) {
    At(frame, [this, key] { SetKey(key, true); });
}

void HeadlessHge::KeyUp(int frame, int key) {
    At(frame, [this, key] { SetKey(key, false); });
}

void HeadlessHge::MouseMove(int frame, float x, float y) {
    At(frame, [this, x, y] { SetMouse(x, y); });
}

void HeadlessHge::TypeChar(int frame, char32_t chr) {
    At(frame, [this, chr] { QueueChar(chr); });
}

void HeadlessHge::FocusLost(int frame) {
    At(frame, [this] { NotifyFocus(false); });
}

void HeadlessHge::FocusGained(int frame) {
    At(frame, [this] { NotifyFocus(true); });
}

void HeadlessHge::CloseRequest(int frame) {
    At(frame, [this] { close_requested_ = true; });
}

void HeadlessHge::At(int frame, std::function<void()> action) {
    script_.emplace(frame, std::move(action));
}

void HeadlessHge::System_Log(const std::string& text) {
    log_lines_.push_back(text);
    HgeBase::System_Log(text);
}

}  // namespace platform
