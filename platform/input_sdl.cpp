/*
 * Turns SDL mouse, key and text events into the key slots, pointer position and character queue of
 * InputState. Handle picks the route by event type: mouse events go through MapMouse, key events
 * through the key map into SetKey, and text through DecodeUtf8 into QueueChar. Other events leave
 * the snapshot as it was.
 */
#include "input_sdl.h"

#include "key_map.h"
#include "screen_fit.h"
#include "sdl_display.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// Calls emit for each code point; malformed bytes are dropped.
template <typename Emit>
void DecodeUtf8(const char* text, Emit emit) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p++;
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F, extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F, extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07, extra = 3;
        } else {
            continue;
        }
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            // A byte that does not continue the sequence is not consumed, so the outer loop reads
            // it afresh as a lead: E2 41 drops E2 and still emits 0x41. The terminating zero fails
            // this test too, so a sequence cut short never reads past the end.
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3, and (3 << 6) | 0x29 gives
            // 0xE9.
            cp = (cp << 6) | (*p++ & 0x3F);
        }
        if (ok) emit(cp);
    }
}

}  // namespace

void SdlInput::Handle(const SDL_Event& event, SDL_Window* window, int screen_w, int screen_h) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            MapMouse(window, screen_w, screen_h, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position goes in before the button, so a click with no motion event before it is
            // still read where it happened.
            MapMouse(window, screen_w, screen_h, event.button.x, event.button.y);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) SetKey(HGEK_LBUTTON, down);
            if (event.button.button == SDL_BUTTON_RIGHT) SetKey(HGEK_RBUTTON, down);
            if (event.button.button == SDL_BUTTON_MIDDLE) SetKey(HGEK_MBUTTON, down);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int key = KeyFromSdl(event.key.keysym);
            const bool down = event.type == SDL_KEYDOWN;
            if (key) SetKey(key, down);
            // Text input carries no control characters; editing needs these two.
            if (down && (key == HGEK_BACKSPACE || key == HGEK_ENTER)) QueueChar(key);
            break;
        }
        case SDL_TEXTINPUT:
            DecodeUtf8(event.text.text, [this](char32_t cp) { QueueChar(cp); });
            break;
        default:
            break;
    }
}

void SdlInput::MapMouse(SDL_Window* window, int screen_w, int screen_h, int window_x,
                        int window_y) {
    int ww = 0, wh = 0;
    RealWindowSize(window, &ww, &wh);
    const ScreenFit fit = FitScreen(ww, wh, screen_w, screen_h);
    // Over the black bars the pointer stays on the screen's edge.
    const int x = std::clamp(window_x, fit.x, fit.x + fit.width - 1);
    const int y = std::clamp(window_y, fit.y, fit.y + fit.height - 1);
    // With a fit of x 100, width 1600 and scale 2, window x 40 clamps to 100 and gives 0, while
    // 1800 clamps to 1699 and gives 799.5.
    SetMouse(static_cast<float>((x - fit.x) / fit.scale), static_cast<float>((y - fit.y) / fit.scale));
}

}  // namespace platform
