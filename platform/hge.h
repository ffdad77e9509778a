// The engine's view of window, main loop, timer, input and drawing.
// Two backends implement it: an SDL2/OpenGL window and a headless recorder for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Backend-owned texture object; the handle the drawing calls take.
struct Texture;
using HTEXTURE = Texture*;

// Blend flags of a quad: colour op, alpha op and z write, or-ed together.
enum BlendFlags : int {
    BLEND_COLORMUL = 0,
    BLEND_COLORADD = 1,
    BLEND_ALPHAADD = 0,
    BLEND_ALPHABLEND = 2,
    BLEND_NOZWRITE = 0,
    BLEND_ZWRITE = 4,
    BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE,
};

// One corner of a quad; colour is 0xAARRGGBB.
struct hgeVertex {
    float x = 0, y = 0, z = 0.5f;
    uint32_t col = 0xFFFFFFFF;
    float tx = 0, ty = 0;
};

// Corners in the order top-left, top-right, bottom-right, bottom-left.
struct hgeQuad {
    hgeVertex v[4];
    HTEXTURE tex = nullptr;
    int blend = BLEND_DEFAULT;
};

enum InputEventType : int { INPUT_KEYDOWN = 1 };

// A typed character: a Unicode code point, 8 for Backspace, 13 for Enter.
struct hgeInputEvent {
    int type = 0;
    int key = 0;
    char32_t chr = 0;
};

using hgeCallback = bool (*)();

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

// Texture created from an image file: the image's own size besides the texture's.
struct ImageInfo {
    int width = 0;
    int height = 0;
};

// Codes of the mouse buttons and keys, as the engine polls them.
enum KeyCode : int {
    HGEK_LBUTTON = 1, HGEK_RBUTTON = 2, HGEK_MBUTTON = 4,
    HGEK_ESCAPE = 27, HGEK_BACKSPACE = 8, HGEK_TAB = 9, HGEK_ENTER = 13, HGEK_SPACE = 32,
    HGEK_SHIFT = 16, HGEK_CTRL = 17, HGEK_ALT = 18, HGEK_LWIN = 91, HGEK_RWIN = 92, HGEK_APPS = 93,
    HGEK_PAUSE = 19, HGEK_CAPSLOCK = 20, HGEK_NUMLOCK = 144, HGEK_SCROLLLOCK = 145,
    HGEK_PGUP = 33, HGEK_PGDN = 34, HGEK_HOME = 36, HGEK_END = 35, HGEK_INSERT = 45, HGEK_DELETE = 46,
    HGEK_LEFT = 37, HGEK_UP = 38, HGEK_RIGHT = 39, HGEK_DOWN = 40,
    HGEK_0 = 48, HGEK_9 = 57, HGEK_A = 65, HGEK_Z = 90,
    HGEK_GRAVE = 192, HGEK_MINUS = 189, HGEK_EQUALS = 187, HGEK_BACKSLASH = 220,
    HGEK_LBRACKET = 219, HGEK_RBRACKET = 221, HGEK_SEMICOLON = 186, HGEK_APOSTROPHE = 222,
    HGEK_COMMA = 188, HGEK_PERIOD = 190, HGEK_SLASH = 191,
    HGEK_NUMPAD0 = 96, HGEK_NUMPAD9 = 105, HGEK_MULTIPLY = 106, HGEK_DIVIDE = 111,
    HGEK_ADD = 107, HGEK_SUBTRACT = 109, HGEK_DECIMAL = 110,
    HGEK_F1 = 112, HGEK_F2 = 113, HGEK_F12 = 123,
};

class Hge {
public:
    virtual ~Hge() = default;

    // States: take effect at once, also during the loop.
    virtual void System_SetState(BoolState state, bool value) = 0;
    virtual void System_SetState(FuncState state, hgeCallback value) = 0;
    virtual void System_SetState(IntState state, int value) = 0;
    virtual void System_SetState(StringState state, const std::string& value) = 0;
    virtual bool System_GetState(BoolState state) const = 0;
    virtual int System_GetState(IntState state) const = 0;
    virtual std::string System_GetState(StringState state) const = 0;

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

    virtual float Timer_GetTime() const = 0;
    virtual float Timer_GetDelta() const = 0;
    virtual int Timer_GetFPS() const = 0;

    // Mouse position in 1024x768-style logical coordinates of the screen size.
    virtual void Input_GetMousePos(float* x, float* y) const = 0;
    virtual bool Input_GetKeyState(int key) const = 0;
    // Takes the next queued event; false when the queue is empty.
    virtual bool Input_GetEvent(hgeInputEvent* event) = 0;

    virtual bool Gfx_BeginScene() = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(uint32_t color) = 0;
    virtual void Gfx_RenderQuad(const hgeQuad& quad) = 0;

    // Empty texture of the given size (texels 0).
    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    // Decodes a PNG or JPEG from memory; the texture's size is rounded up to powers of two
    // and the image's own size goes to info. Null when the data does not decode.
    virtual HTEXTURE Texture_Load(const void* data, size_t size, ImageInfo* info) = 0;
    virtual void Texture_Free(HTEXTURE tex) = 0;
    virtual int Texture_GetWidth(HTEXTURE tex) const = 0;
    virtual int Texture_GetHeight(HTEXTURE tex) const = 0;
    // 32-bit 0xAARRGGBB texels of the rectangle (0 width and height: whole texture), rows
    // of the texture's width; a write lock uploads on unlock.
    virtual uint32_t* Texture_Lock(HTEXTURE tex, bool read_only = true, int left = 0, int top = 0,
                                   int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE tex) = 0;
};

using HgePtr = std::shared_ptr<Hge>;

}  // namespace platform
