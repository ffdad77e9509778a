// The input snapshot: key edges latched one a frame, the mouse and the typed characters.
#include "input_state.h"

namespace platform {

void InputState::Input_GetMousePos(float* x, float* y) const {
    if (x) *x = mouse_x_;
    if (y) *y = mouse_y_;
}

bool InputState::Input_GetKeyState(int key) const {
    return key >= 0 && key < static_cast<int>(keys_.size()) && keys_[key].down;
}

bool InputState::Input_GetEvent(InputEvent* event) {
    if (events_.empty()) return false;
    if (event) *event = events_.front();
    events_.pop_front();
    return true;
}

void InputState::SetKey(int key, bool down) {
    if (key < 0 || key >= static_cast<int>(keys_.size())) return;
    KeySlot& slot = keys_[key];
    const bool last = slot.waiting.empty() ? slot.down : slot.waiting.back();
    if (down == last) return;  // a key repeat, or a release of a key never seen down
    if (!slot.changed && slot.waiting.empty()) {
        slot.down = down;
        slot.changed = true;
        return;
    }
    // Dropping a press with its release keeps the edges alternating.
    if (slot.waiting.size() >= kMaxWaitingEdges)
        slot.waiting.erase(slot.waiting.begin(), slot.waiting.begin() + 2);
    slot.waiting.push_back(down);
}

void InputState::EndFrame() {
    for (KeySlot& slot : keys_) {
        slot.changed = !slot.waiting.empty();
        if (!slot.changed) continue;
        slot.down = slot.waiting.front();
        slot.waiting.pop_front();
    }
}

void InputState::QueueChar(char32_t chr) {
    InputEvent event;
    event.type = INPUT_KEYDOWN;
    event.chr = chr;
    events_.push_back(event);
}

}  // namespace platform
