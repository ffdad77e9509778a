// Mouse, keys and typed characters as the engine polls them. Both backends fill one
// InputState (input_state.h): the window from SDL events (input_sdl), the headless loop from
// its script.
#pragma once

namespace platform {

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

enum InputEventType : int { INPUT_KEYDOWN = 1 };

// A typed character: a Unicode code point, 8 for Backspace, 13 for Enter.
struct InputEvent {
    int type = 0;
    int key = 0;
    char32_t chr = 0;
};

class Input {
public:
    virtual ~Input() = default;
    // Mouse position in 1024x768-style logical coordinates of the screen size.
    virtual void Input_GetMousePos(float* x, float* y) const = 0;
    virtual bool Input_GetKeyState(int key) const = 0;
    // Takes the next queued event; false when the queue is empty.
    virtual bool Input_GetEvent(InputEvent* event) = 0;
};

}  // namespace platform
