// A backend without window or GPU: fixed frame delta, scripted input, every quad recorded.
// Tests drive the whole program through it frame by frame.
#pragma once

#include "hge_base.h"

#include <functional>
#include <map>
#include <vector>

namespace platform {

// One drawn quad with the frame (0-based) it was drawn in.
struct RecordedQuad {
    int frame = 0;
    hgeQuad quad;
};

class HeadlessHge : public HgeBase {
public:
    bool System_Initiate() override;
    bool System_Start() override;
    void System_Shutdown() override;
    void System_Snapshot(const std::string& filename) override;
    void System_RaiseWindow() override { ++raise_count_; }
    // Kept in memory too, whether or not a log file is named.
    void System_Log(const std::string& text) override;

    bool Gfx_BeginScene() override;
    void Gfx_EndScene() override;
    void Gfx_Clear(uint32_t color) override { last_clear_ = color; }
    void Gfx_RenderQuad(const hgeQuad& quad) override;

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
    const std::vector<RecordedQuad>& Quads() const { return quads_; }
    void ClearQuads() { quads_.clear(); }
    int ScenesBegun() const { return scenes_begun_; }
    int ScenesEnded() const { return scenes_ended_; }
    int RaiseCount() const { return raise_count_; }
    uint32_t LastClear() const { return last_clear_; }
    const std::vector<std::string>& Snapshots() const { return snapshots_; }
    const std::vector<std::string>& LogLines() const { return log_lines_; }
    bool Initiated() const { return initiated_; }
    bool ShutDown() const { return shut_down_; }

private:
    std::multimap<int, std::function<void()>> script_;
    float frame_delta_ = 1.0f / 60.0f;
    int frame_limit_ = 100000;
    int frame_ = 0;
    std::vector<RecordedQuad> quads_;
    std::vector<std::string> snapshots_;
    std::vector<std::string> log_lines_;
    int scenes_begun_ = 0, scenes_ended_ = 0, raise_count_ = 0;
    uint32_t last_clear_ = 0;
    bool in_scene_ = false, initiated_ = false, shut_down_ = false, close_requested_ = false;
    std::string fail_initiate_;
};

}  // namespace platform
