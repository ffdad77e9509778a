// The input snapshot a backend fills between frames: keys down, the mouse position and the
// queue of typed characters.
#pragma once

#include "input.h"

#include <array>
#include <deque>

namespace platform {

class InputState : public Input {
public:
    void Input_GetMousePos(float* x, float* y) const override;
    bool Input_GetKeyState(int key) const override;
    bool Input_GetEvent(InputEvent* event) override;

    void SetKey(int key, bool down);
    void SetMouse(float x, float y) { mouse_x_ = x, mouse_y_ = y; }
    void QueueChar(char32_t chr);

private:
    std::array<bool, 256> keys_{};
    std::deque<InputEvent> events_;
    float mouse_x_ = 0, mouse_y_ = 0;
};

}  // namespace platform
