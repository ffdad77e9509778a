/*
 * Keeps the program's states and callbacks and supplies the pieces a backend builds its loop from.
 * Boolean and cursor changes reach the backend through virtual hooks, but only when the value
 * differs and running_ is set; the other states are just stored for the backend to read. The loop
 * calls RunFrame for one iteration, AskExit on a close request and NotifyFocus on a focus change.
 * Log and snapshot names both go through UserPath, so a later change of the user path moves them.
 */
#include "window_base.h"

#include "user_files.h"

#include <boost/format.hpp>

#include <filesystem>

namespace platform {

namespace {

// The log a player can send stays small: past this its older half goes.
const size_t kLogSizeLimit = 1u << 20;

}  // namespace

void WindowBase::System_SetState(BoolState state, bool value) {
    if (state < 0 || state > HGE_SHOWSPLASH) return;
    const bool changed = bools_[state] != value;
    bools_[state] = value;
    // The value is stored before the hooks run, since a hook reads it back through
    // System_GetState.
    if (!changed || !running_) return;
    if (state == HGE_WINDOWED) OnWindowedChanged();
    if (state == HGE_HIDEMOUSE) OnHideMouseChanged();
}

// A null value removes a callback: RunFrame, AskExit, NotifyFocus and MayRunWindowed test for null
// before they call.
void WindowBase::System_SetState(FuncState state, StateCallback value) {
    switch (state) {
        case HGE_FRAMEFUNC: frame_ = value; break;
        case HGE_RENDERFUNC: render_ = value; break;
        case HGE_FOCUSLOSTFUNC: focus_lost_ = value; break;
        case HGE_FOCUSGAINFUNC: focus_gain_ = value; break;
        case HGE_GFXRESTOREFUNC: gfx_restore_ = value; break;
        case HGE_EXITFUNC: exit_ = value; break;
        case HGE_WINDOWEDQUERYFUNC: windowed_query_ = value; break;
    }
}

void WindowBase::System_SetState(IntState state, int value) {
    switch (state) {
        case HGE_SCREENWIDTH: screen_width_ = value; break;
        case HGE_SCREENHEIGHT: screen_height_ = value; break;
        case HGE_SCREENBPP: screen_bpp_ = value; break;
        case HGE_ICON: icon_ = value; break;
        case HGE_FULLSCREENWIDTH: fullscreen_width_ = value; break;
        case HGE_FULLSCREENHEIGHT: fullscreen_height_ = value; break;
        case HGE_FPS: fps_ = value; break;
        case HGE_CURSOR:
            if (cursor_ == value) break;
            cursor_ = value;
            if (running_) OnCursorChanged();
            break;
    }
}

void WindowBase::System_SetState(StringState state, const std::string& value) {
    switch (state) {
        case HGE_TITLE: title_ = value; break;
        case HGE_LOGFILE: log_file_ = value; break;
        case HGE_USERPATH: user_path_ = value; break;
    }
}

bool WindowBase::System_GetState(BoolState state) const {
    return state >= 0 && state <= HGE_SHOWSPLASH && bools_[state];
}

int WindowBase::System_GetState(IntState state) const {
    switch (state) {
        case HGE_SCREENWIDTH: return screen_width_;
        case HGE_SCREENHEIGHT: return screen_height_;
        case HGE_SCREENBPP: return screen_bpp_;
        case HGE_ICON: return icon_;
        case HGE_FULLSCREENWIDTH: return fullscreen_width_;
        case HGE_FULLSCREENHEIGHT: return fullscreen_height_;
        case HGE_CURSOR: return cursor_;
        case HGE_FPS: return fps_;
    }
    return 0;
}

std::string WindowBase::System_GetState(StringState state) const {
    switch (state) {
        case HGE_TITLE: return title_;
        case HGE_LOGFILE: return log_file_;
        case HGE_USERPATH: return user_path_;
    }
    return std::string();
}

void WindowBase::System_Log(const std::string& text) {
    if (log_file_.empty()) return;
    AppendToUserFile(UserPath(log_file_), text + '\n', kLogSizeLimit);
}

std::string WindowBase::UserPath(const std::string& name) const {
    // With the user path "/home/p", "a.log" becomes "/home/p/a.log", while "/tmp/a.log" stays as
    // it is.
    if (user_path_.empty() || (!name.empty() && name[0] == '/')) return name;
    return (std::filesystem::path(user_path_) / name).string();
}

std::string WindowBase::SnapshotPath(const std::string& filename) const {
    if (!filename.empty()) return UserPath(filename);
    // The width is a minimum: 1 gives shot001.png and 1000 gives shot1000.png. The name is looked
    // up, not reserved, so calls with no file written between them return the same one.
    for (int i = 1;; ++i) {
        const std::string name = UserPath((boost::format("shot%1$03d.png") % i).str());
        if (!std::filesystem::exists(name)) return name;
    }
}

bool WindowBase::RunFrame() {
    // A true answer ends the loop without rendering that frame.
    if (frame_ && frame_()) return true;
    if (render_) render_();
    return false;
}

bool WindowBase::AskExit() { return !exit_ || exit_(); }

void WindowBase::NotifyFocus(bool gained) {
    StateCallback callback = gained ? focus_gain_ : focus_lost_;
    if (callback) callback();
}

// With no query callback set, the switch is allowed.
bool WindowBase::MayRunWindowed() const { return !windowed_query_ || windowed_query_(); }

}  // namespace platform
