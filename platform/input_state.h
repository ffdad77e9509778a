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

    // A key's edge shows at once unless one already showed since the last EndFrame; then it
    // waits for the next frame, so a press and release between two polls reads as pressed in
    // one frame and released in the next.
    void SetKey(int key, bool down);
    void SetMouse(float x, float y) { mouse_x_ = x, mouse_y_ = y; }
    void QueueChar(char32_t chr);
    // After each frame's polls: shows every key's next waiting edge.
    void EndFrame();

private:
    // Past this many waiting edges per key the oldest press and release are dropped.
    static constexpr size_t kMaxWaitingEdges = 8;

    struct KeySlot {
        bool down = false;
        bool changed = false;      // an edge showed since the last EndFrame
        std::deque<bool> waiting;  // states still to show, one a frame
    };
    std::array<KeySlot, 256> keys_{};
    std::deque<InputEvent> events_;
    float mouse_x_ = 0, mouse_y_ = 0;
};

}  // namespace platform
