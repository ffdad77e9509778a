#include "input_state.h"

namespace platform {

void InputState::Input_GetMousePos(float* x, float* y) const {
    if (x) *x = mouse_x_;
    if (y) *y = mouse_y_;
}

bool InputState::Input_GetKeyState(int key) const {
    return key >= 0 && key < static_cast<int>(keys_.size()) && keys_[key];
}

bool InputState::Input_GetEvent(InputEvent* event) {
    if (events_.empty()) return false;
    if (event) *event = events_.front();
    events_.pop_front();
    return true;
}

void InputState::SetKey(int key, bool down) {
    if (key >= 0 && key < static_cast<int>(keys_.size())) keys_[key] = down;
}

void InputState::QueueChar(char32_t chr) {
    InputEvent event;
    event.type = INPUT_KEYDOWN;
    event.chr = chr;
    events_.push_back(event);
}

}  // namespace platform
