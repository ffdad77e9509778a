/*
 * Turns a Windows cursor id into an SDL shape number, which is also the slot in made_ that keeps
 * that shape's cursor. Show fills a slot at first use and reuses it afterwards. Free empties the
 * slots, so a later Show makes its cursor anew.
 */
#include "sdl_cursors.h"

#include "window.h"

#include <SDL.h>

namespace platform {

// The values of SDL's enum index made_, whose size the header writes as a plain number.
static_assert(SDL_NUM_SYSTEM_CURSORS == 12, "one slot per SDL system cursor");

int SdlSystemCursorFor(int cursor_id) {
    switch (cursor_id) {
        case IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
        case IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
        case IDC_CROSS: return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case IDC_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
        case IDC_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
        case IDC_SIZEWE: return SDL_SYSTEM_CURSOR_SIZEWE;
        case IDC_SIZENS: return SDL_SYSTEM_CURSOR_SIZENS;
        case IDC_SIZEALL: return SDL_SYSTEM_CURSOR_SIZEALL;
        case IDC_NO: return SDL_SYSTEM_CURSOR_NO;
        case IDC_HAND: return SDL_SYSTEM_CURSOR_HAND;
        case IDC_APPSTARTING: return SDL_SYSTEM_CURSOR_WAITARROW;
        default: return SDL_SYSTEM_CURSOR_ARROW;  // also IDC_UPARROW and IDC_HELP
    }
}

bool SdlCursors::Show(int cursor_id) {
    const int shape = SdlSystemCursorFor(cursor_id);
    // A reference, so the cursor made below lands in its slot. After a failure the slot stays null
    // and the next call tries again.
    SDL_Cursor*& cursor = made_[static_cast<size_t>(shape)];
    if (!cursor) cursor = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(shape));
    if (!cursor) return false;
    // Set every frame by the engine; SDL redraws on each set.
    if (SDL_GetCursor() != cursor) SDL_SetCursor(cursor);
    return true;
}

void SdlCursors::Free() {
    for (SDL_Cursor*& cursor : made_) {
        if (cursor) SDL_FreeCursor(cursor);
        // Null marks the slot as empty: a second Free skips it and Show does not reuse a freed
        // cursor.
        cursor = nullptr;
    }
}

}  // namespace platform
