// Input from SDL events: keys through the key map, typed text as code points, the mouse in
// logical screen coordinates of the window's fitted screen.
#pragma once

#include "input_state.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

class SdlInput : public InputState {
public:
    // Takes the event into the snapshot when it is a mouse, key or text event; the window is
    // the one the mouse moves over, showing a screen_w by screen_h screen.
    void Handle(const SDL_Event& event, SDL_Window* window, int screen_w, int screen_h);

private:
    void MapMouse(SDL_Window* window, int screen_w, int screen_h, int window_x, int window_y);
};

}  // namespace platform
