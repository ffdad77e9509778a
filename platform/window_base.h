// What both window backends share: the states and callbacks, the log file, snapshot names and
// the steps of one loop iteration.
#pragma once

#include "window.h"

#include <array>

namespace platform {

class WindowBase : public Window {
public:
    void System_SetState(BoolState state, bool value) override;
    void System_SetState(FuncState state, StateCallback value) override;
    void System_SetState(IntState state, int value) override;
    void System_SetState(StringState state, const std::string& value) override;
    bool System_GetState(BoolState state) const override;
    int System_GetState(IntState state) const override;
    std::string System_GetState(StringState state) const override;
    std::string System_GetErrorMessage() const override { return error_; }
    void System_Log(const std::string& text) override;

    // Where a snapshot of that name goes: resolved against the user path; an empty name takes
    // the next free numbered one.
    std::string SnapshotPath(const std::string& filename) const;

protected:
    // Called when HGE_WINDOWED or HGE_HIDEMOUSE changes while running.
    virtual void OnWindowedChanged() {}
    virtual void OnHideMouseChanged() {}
    // Called when HGE_CURSOR changes while running.
    virtual void OnCursorChanged() {}

    // One iteration: frame function, then render function. True ends the loop.
    bool RunFrame();
    // A close request: true when the exit function allows it (or none is set).
    bool AskExit();
    void NotifyFocus(bool gained);
    // Whether a switch to a window is allowed by the program.
    bool MayRunWindowed() const;
    // A file name resolved against the user path (absolute names kept).
    std::string UserPath(const std::string& name) const;

    bool running_ = false;
    std::string error_;

private:
    std::array<bool, HGE_SHOWSPLASH + 1> bools_{};
    StateCallback frame_ = nullptr, render_ = nullptr, focus_lost_ = nullptr,
                  focus_gain_ = nullptr, gfx_restore_ = nullptr, exit_ = nullptr,
                  windowed_query_ = nullptr;
    int screen_width_ = 800, screen_height_ = 600, screen_bpp_ = 32, icon_ = 0;
    int fullscreen_width_ = -1, fullscreen_height_ = -1, fps_ = 0;
    int cursor_ = IDC_ARROW;
    std::string title_ = "HGE", log_file_, user_path_;
};

}  // namespace platform
