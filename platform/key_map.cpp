#include "key_map.h"

#include "input.h"

namespace platform {

namespace {

int KeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return HGEK_A + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return HGEK_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return HGEK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_0: return HGEK_0;
        case SDL_SCANCODE_KP_0: return HGEK_NUMPAD0;
        case SDL_SCANCODE_KP_MULTIPLY: return HGEK_MULTIPLY;
        case SDL_SCANCODE_KP_PLUS: return HGEK_ADD;
        case SDL_SCANCODE_KP_MINUS: return HGEK_SUBTRACT;
        case SDL_SCANCODE_KP_PERIOD: return HGEK_DECIMAL;
        case SDL_SCANCODE_KP_DIVIDE: return HGEK_DIVIDE;
        case SDL_SCANCODE_KP_ENTER: return HGEK_ENTER;
        case SDL_SCANCODE_RETURN: return HGEK_ENTER;
        case SDL_SCANCODE_ESCAPE: return HGEK_ESCAPE;
        case SDL_SCANCODE_BACKSPACE: return HGEK_BACKSPACE;
        case SDL_SCANCODE_TAB: return HGEK_TAB;
        case SDL_SCANCODE_SPACE: return HGEK_SPACE;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return HGEK_SHIFT;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return HGEK_CTRL;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return HGEK_ALT;
        case SDL_SCANCODE_LGUI: return HGEK_LWIN;
        case SDL_SCANCODE_RGUI: return HGEK_RWIN;
        case SDL_SCANCODE_APPLICATION: return HGEK_APPS;
        case SDL_SCANCODE_PAUSE: return HGEK_PAUSE;
        case SDL_SCANCODE_CAPSLOCK: return HGEK_CAPSLOCK;
        case SDL_SCANCODE_NUMLOCKCLEAR: return HGEK_NUMLOCK;
        case SDL_SCANCODE_SCROLLLOCK: return HGEK_SCROLLLOCK;
        case SDL_SCANCODE_PAGEUP: return HGEK_PGUP;
        case SDL_SCANCODE_PAGEDOWN: return HGEK_PGDN;
        case SDL_SCANCODE_HOME: return HGEK_HOME;
        case SDL_SCANCODE_END: return HGEK_END;
        case SDL_SCANCODE_INSERT: return HGEK_INSERT;
        case SDL_SCANCODE_DELETE: return HGEK_DELETE;
        case SDL_SCANCODE_LEFT: return HGEK_LEFT;
        case SDL_SCANCODE_UP: return HGEK_UP;
        case SDL_SCANCODE_RIGHT: return HGEK_RIGHT;
        case SDL_SCANCODE_DOWN: return HGEK_DOWN;
        case SDL_SCANCODE_GRAVE: return HGEK_GRAVE;
        case SDL_SCANCODE_MINUS: return HGEK_MINUS;
        case SDL_SCANCODE_EQUALS: return HGEK_EQUALS;
        case SDL_SCANCODE_BACKSLASH: return HGEK_BACKSLASH;
        case SDL_SCANCODE_LEFTBRACKET: return HGEK_LBRACKET;
        case SDL_SCANCODE_RIGHTBRACKET: return HGEK_RBRACKET;
        case SDL_SCANCODE_SEMICOLON: return HGEK_SEMICOLON;
        case SDL_SCANCODE_APOSTROPHE: return HGEK_APOSTROPHE;
        case SDL_SCANCODE_COMMA: return HGEK_COMMA;
        case SDL_SCANCODE_PERIOD: return HGEK_PERIOD;
        case SDL_SCANCODE_SLASH: return HGEK_SLASH;
        default: return 0;
    }
}

}  // namespace

// Letters follow the keyboard layout, as the program's hotkeys name letters; every other
// key (and letters of non-Latin layouts) goes by its position.
int KeyFromSdl(const SDL_Keysym& keysym) {
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return HGEK_A + (keysym.sym - SDLK_a);
    return KeyFromScancode(keysym.scancode);
}

}  // namespace platform
