#include "window_sdl.h"

#include "display_loss.h"
#include "frame_timer.h"
#include "graphics_gl.h"
#include "input_sdl.h"
#include "keep_loaded.h"
#include "sdl_cursors.h"
#include "sdl_display.h"
#include "window_base.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>
#include <string>

namespace platform {

namespace {

// Where the display reports no refresh rate.
constexpr int kDefaultRefreshHz = 60;

// The display's refresh period for the window, 60 Hz when unknown.
double RefreshSeconds(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? mode.refresh_rate : kDefaultRefreshHz);
}

class SdlWindow final : public WindowBase {
public:
    SdlWindow(std::shared_ptr<SdlInput> input, std::shared_ptr<FrameTimer> timer,
              std::shared_ptr<GlGraphics> graphics)
        : input_(std::move(input)), timer_(std::move(timer)), graphics_(std::move(graphics)) {}
    ~SdlWindow() override { System_Shutdown(); }

    bool System_OpenDisplay() override;
    bool System_Initiate() override;
    bool System_Start() override;
    void System_Shutdown() override;
    void System_Snapshot(const std::string& filename) override { graphics_->RequestSnapshot(filename); }
    void System_RaiseWindow() override;

protected:
    void OnWindowedChanged() override;
    void OnHideMouseChanged() override { ApplyCursor(); }
    void OnCursorChanged() override { ApplyCursor(); }

private:
    // The least time a frame takes: the display's refresh (half of it where the swap waits for it
    // too) or the frame cap's, whichever is longer.
    double ShortestFrameSeconds() const;
    // Sleeps until the next frame is due, from the start of the last one.
    void PaceFrame(Uint64 last, double frequency) const;
    void ApplyWindowMode();
    void ApplyCursor();
    // Handles the waiting events; true when a close was asked for and allowed.
    bool PumpEvents();

    std::shared_ptr<SdlInput> input_;
    std::shared_ptr<FrameTimer> timer_;
    std::shared_ptr<GlGraphics> graphics_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool video_ = false;
    // The shortest time between frames: the refresh period when vsync did not take, so a still
    // screen is not drawn more often than the display shows it; half of it under vsync, which
    // paces the loop itself but may let a hidden window swap at once.
    double min_frame_seconds_ = 1.0 / kDefaultRefreshHz;
    SdlCursors cursors_;
};

bool SdlWindow::System_OpenDisplay() {
    if (video_) return true;
    if (!OpenVideo(&error_)) return false;
    video_ = true;
    EndOnDisplayLoss();
    return true;
}

bool SdlWindow::System_Initiate() {
    if (window_) return true;
    if (!System_OpenDisplay()) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!System_GetState(HGE_WINDOWED)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(System_GetState(HGE_TITLE).c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, System_GetState(HGE_SCREENWIDTH),
                               System_GetState(HGE_SCREENHEIGHT), flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!window_ || !context_) {
        error_ = SDL_GetError();
        System_Shutdown();
        return false;
    }
    // The GL library unloads its Mesa driver at exit, before LeakSanitizer looks: what the
    // driver keeps for the process's life would show from a nameless module, which no
    // suppression can name. Held open, it stays mapped and is suppressed by name ("dri").
    KeepLibrariesLoaded("_dri.so");
    if (epoxy_gl_version() < 33) {
        error_ = "OpenGL 3.3 is not available";
        System_Shutdown();
        return false;
    }
    error_.clear();
    if (!graphics_->Attach(window_, *this, error_)) {
        System_Shutdown();
        return false;
    }
    // Drivers without vsync (Xvfb, some virtual machines) refuse the interval or read back 0.
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    min_frame_seconds_ = RefreshSeconds(window_) / (vsync ? 2 : 1);
    SDL_StartTextInput();
    ApplyCursor();
    return true;
}

void SdlWindow::System_Shutdown() {
    if (context_) {
        graphics_->Detach();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (video_) {
        cursors_.Free();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        video_ = false;
    }
}

bool SdlWindow::System_Start() {
    if (!context_) {
        error_ = "System_Start before System_Initiate";
        return false;
    }
    running_ = true;
    // States set between System_Initiate and here had no window to act on.
    ApplyWindowMode();
    ApplyCursor();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The first frame counts as a whole frame since the start, so it shows without a wait.
    Uint64 last = SDL_GetPerformanceCounter() - static_cast<Uint64>(ShortestFrameSeconds() * frequency);
    for (;;) {
        PaceFrame(last, frequency);
        if (PumpEvents()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        timer_->Advance(static_cast<float>((now - last) / frequency));
        last = now;
        if (RunFrame()) break;
        input_->EndFrame();
    }
    running_ = false;
    return true;
}

double SdlWindow::ShortestFrameSeconds() const {
    // A frame cap below the display's rate spares the CPU: a software renderer draws at its cost.
    const int fps = System_GetState(HGE_FPS);
    return fps > 0 ? std::max(min_frame_seconds_, 1.0 / fps) : min_frame_seconds_;
}

void SdlWindow::PaceFrame(Uint64 last, double frequency) const {
    const double shortest = ShortestFrameSeconds();
    for (;;) {
        const double left = shortest - (SDL_GetPerformanceCounter() - last) / frequency;
        if (left <= 0) return;
        // SDL_Delay sleeps whole milliseconds; the last part of one is slept as one too.
        SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>(left * 1000)));
    }
}

bool SdlWindow::PumpEvents() {
    bool asked = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // Closing the last window also sends SDL_QUIT; ask only once.
            if (!asked) {
                asked = true;
                if (AskExit()) return true;
            }
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) NotifyFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) NotifyFocus(true);
        } else {
            input_->Handle(event, window_, System_GetState(HGE_SCREENWIDTH),
                           System_GetState(HGE_SCREENHEIGHT));
        }
    }
    return false;
}

void SdlWindow::System_RaiseWindow() {
    if (!window_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlWindow::OnWindowedChanged() {
    if (System_GetState(HGE_WINDOWED) && !MayRunWindowed()) {
        // Setting it back comes here again and finds the window full screen already.
        System_SetState(HGE_WINDOWED, false);
        return;
    }
    ApplyWindowMode();
}

void SdlWindow::ApplyWindowMode() {
    if (!window_) return;
    const bool windowed = System_GetState(HGE_WINDOWED);
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (windowed && full) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, System_GetState(HGE_SCREENWIDTH),
                          System_GetState(HGE_SCREENHEIGHT));
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else if (!windowed && !full) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void SdlWindow::ApplyCursor() {
    if (!video_) return;
    cursors_.Show(System_GetState(HGE_CURSOR));
    SDL_ShowCursor(System_GetState(HGE_HIDEMOUSE) ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace

Services CreateWindowServices() {
    auto input = std::make_shared<SdlInput>();
    auto timer = std::make_shared<FrameTimer>();
    auto graphics = std::make_shared<GlGraphics>();
    auto window = std::make_shared<SdlWindow>(input, timer, graphics);
    return Services{window, input, timer, graphics};
}

}  // namespace platform
