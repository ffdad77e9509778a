// What both backends share: states, callbacks, the log file, the input snapshot the backend
// fills, the timer values, textures held in memory, and the steps of one loop iteration.
#pragma once

#include "hge.h"

#include <array>
#include <deque>
#include <vector>

namespace platform {

// Texels live in memory in both backends; the window backend mirrors them to the GPU.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;
    bool locked = false;
    bool lock_writable = false;
    unsigned gpu_id = 0;
};

class HgeBase : public Hge {
public:
    void System_SetState(BoolState state, bool value) override;
    void System_SetState(FuncState state, hgeCallback value) override;
    void System_SetState(IntState state, int value) override;
    void System_SetState(StringState state, const std::string& value) override;
    bool System_GetState(BoolState state) const override;
    int System_GetState(IntState state) const override;
    std::string System_GetState(StringState state) const override;
    std::string System_GetErrorMessage() const override { return error_; }
    void System_Log(const std::string& text) override;

    float Timer_GetTime() const override { return time_; }
    float Timer_GetDelta() const override { return delta_; }
    int Timer_GetFPS() const override { return fps_; }

    void Input_GetMousePos(float* x, float* y) const override;
    bool Input_GetKeyState(int key) const override;
    bool Input_GetEvent(hgeInputEvent* event) override;

    HTEXTURE Texture_Create(int width, int height) override;
    HTEXTURE Texture_Load(const void* data, size_t size, ImageInfo* info) override;
    void Texture_Free(HTEXTURE tex) override;
    int Texture_GetWidth(HTEXTURE tex) const override;
    int Texture_GetHeight(HTEXTURE tex) const override;
    uint32_t* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                           int height) override;
    void Texture_Unlock(HTEXTURE tex) override;

    ~HgeBase() override;

protected:
    // Called when a texture's texels were created or written, and before it is freed.
    virtual void OnTextureChanged(Texture&) {}
    virtual void OnTextureFreed(Texture&) {}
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
    std::string NextSnapshotName() const;

    void SetKey(int key, bool down);
    void SetMouse(float x, float y) { mouse_x_ = x, mouse_y_ = y; }
    void QueueChar(char32_t chr);
    void AdvanceTimer(float delta);

    bool running_ = false;
    std::string error_;

private:
    std::array<bool, HGE_SHOWSPLASH + 1> bools_{};
    hgeCallback frame_ = nullptr, render_ = nullptr, focus_lost_ = nullptr, focus_gain_ = nullptr,
                gfx_restore_ = nullptr, exit_ = nullptr, windowed_query_ = nullptr;
    int screen_width_ = 800, screen_height_ = 600, screen_bpp_ = 32, icon_ = 0;
    int fullscreen_width_ = -1, fullscreen_height_ = -1;
    int cursor_ = IDC_ARROW;
    std::string title_ = "HGE", log_file_, user_path_;
    std::array<bool, 256> keys_{};
    std::deque<hgeInputEvent> events_;
    float mouse_x_ = 0, mouse_y_ = 0;
    float time_ = 0, delta_ = 0, fps_time_ = 0;
    int fps_ = 0, fps_frames_ = 0;
    std::vector<Texture*> textures_;
};

}  // namespace platform
