// The window and its main loop: states and callbacks, start-up and shutdown, the log file and
// snapshots. Backends: an SDL2 window (window_sdl) and a headless loop for tests
// (window_headless).
#pragma once

#include <string>

namespace platform {

// A callback the loop calls; what its answer means depends on the state it is set as.
using StateCallback = bool (*)();

enum BoolState : int {
    HGE_WINDOWED,
    HGE_ZBUFFER,
    HGE_USESOUND,
    HGE_DONTSUSPEND,
    HGE_HIDEMOUSE,
    HGE_SHOWSPLASH,
};

enum FuncState : int {
    HGE_FRAMEFUNC,
    HGE_RENDERFUNC,
    HGE_FOCUSLOSTFUNC,
    HGE_FOCUSGAINFUNC,
    HGE_GFXRESTOREFUNC,
    HGE_EXITFUNC,
    HGE_WINDOWEDQUERYFUNC = 1003,  // may the program switch to a window?
};

enum IntState : int {
    HGE_SCREENWIDTH,
    HGE_SCREENHEIGHT,
    HGE_SCREENBPP,
    HGE_ICON,
    HGE_FULLSCREENWIDTH = 1001,   // -1: the desktop's
    HGE_FULLSCREENHEIGHT = 1002,  // -1: the desktop's
    HGE_CURSOR = 1004,            // shape of the system cursor: a SystemCursor id
    HGE_FPS = 1005,               // most frames a second; 0: as often as the display shows them
};

// Shapes of the system cursor, by their Windows cursor ids; any other id shows the arrow.
// Whether it shows at all is HGE_HIDEMOUSE.
enum SystemCursor : int {
    IDC_ARROW = 32512,
    IDC_IBEAM = 32513,
    IDC_WAIT = 32514,
    IDC_CROSS = 32515,
    IDC_UPARROW = 32516,
    IDC_SIZENWSE = 32642,
    IDC_SIZENESW = 32643,
    IDC_SIZEWE = 32644,
    IDC_SIZENS = 32645,
    IDC_SIZEALL = 32646,
    IDC_NO = 32648,
    IDC_HAND = 32649,
    IDC_APPSTARTING = 32650,
    IDC_HELP = 32651,
};

enum StringState : int {
    HGE_TITLE,
    HGE_LOGFILE,    // relative names resolve against HGE_USERPATH
    HGE_USERPATH,   // folder for the log file and unnamed snapshots
};

class Window {
public:
    virtual ~Window() = default;

    // States: take effect at once, also during the loop.
    virtual void System_SetState(BoolState state, bool value) = 0;
    virtual void System_SetState(FuncState state, StateCallback value) = 0;
    virtual void System_SetState(IntState state, int value) = 0;
    virtual void System_SetState(StringState state, const std::string& value) = 0;
    virtual bool System_GetState(BoolState state) const = 0;
    virtual int System_GetState(IntState state) const = 0;
    virtual std::string System_GetState(StringState state) const = 0;

    // Connects to the window system alone, ahead of System_Initiate, which connects itself when
    // this was not called. Connecting may start a helper process (a session bus for input
    // methods), and a process forked while other threads run can inherit a lock one of them
    // holds and hang: call it before starting any. False leaves the reason in
    // System_GetErrorMessage.
    virtual bool System_OpenDisplay() = 0;
    // Brings up window and device; false leaves the reason in System_GetErrorMessage.
    virtual bool System_Initiate() = 0;
    virtual std::string System_GetErrorMessage() const = 0;
    // Runs the loop: frame function, then render function, each frame; returns when the
    // frame function returns true or the exit function allows a close.
    virtual bool System_Start() = 0;
    virtual void System_Shutdown() = 0;
    // Appends one line to the log file, when one is set (also before System_Initiate).
    virtual void System_Log(const std::string& text) = 0;
    // Writes a PNG of the next shown frame; an empty name picks a numbered one in the user path.
    virtual void System_Snapshot(const std::string& filename = std::string()) = 0;
    // Restores the window if minimised and raises it (asked by a second instance).
    virtual void System_RaiseWindow() = 0;
};

}  // namespace platform
