/*
 * Turns the platform's key states and event queue into one static snapshot that the queries read.
 * PollInput compares each polled key with its state at the last poll to find presses and releases,
 * then hands out one waiting character, then steps the latch. Until the next poll the key queries
 * give the same answers. The mouse position is not part of the snapshot: it is asked of the
 * platform at each call.
 */
#include "vorn_input.h"

#include "vorn_context.h"

#include <algorithm>
#include <array>
#include <deque>

namespace vorn_engine {

namespace {

// Exactly the keys the engine polls, in polling order; other codes stay false.
const int kPolledCodes[] = {
    1, 2, 4,                                                    // mouse buttons
    27, 8, 9, 13, 32, 16, 17, 18, 91, 92, 93, 19, 20, 144, 145,  // Escape to Scroll Lock
    33, 34, 36, 35, 45, 46, 37, 38, 39, 40,                      // navigation and arrows
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57,                      // digits
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77,          // letters
    78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90,
    192, 189, 187, 220, 219, 221, 186, 222, 188, 190, 191,       // punctuation
    96, 97, 98, 99, 100, 101, 102, 103, 104, 105,                // numeric pad digits
    106, 111, 107, 109, 110,                                     // numeric pad operators
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,  // F1 to F12
};
// A code added to or taken from the list needs this count changed as well.
static_assert(sizeof(kPolledCodes) / sizeof(kPolledCodes[0]) == 102, "the polled key list");

struct KeyFlags {
    bool pressed = false, released = false, down = false;
};

struct InputState {
    // Indexed by key code, so codes run from 0 to 254; Flags and StepLatch check that range before
    // indexing.
    std::array<KeyFlags, 255> keys;
    char32_t typed = 0;
    // Characters typed faster than frames come: handed out one a frame, in order, none lost.
    std::deque<char32_t> waiting;
    bool latch_pending = false;
    bool latch_armed = false;  // second phase: the key was seen held
    int latch_code = 0;
};

InputState& Input() {
    static InputState input;
    return input;
}

const KeyFlags* Flags(int code) {
    // A code outside the table gives null, which the queries turn into false.
    return code >= 0 && code < 255 ? &Input().keys[static_cast<size_t>(code)] : nullptr;
}

// Needs flags already refreshed by this poll. The first step after LatchKey arms the latch if the
// key is held and drops it otherwise; an armed latch then waits, over as many polls as it takes,
// for the release.
void StepLatch(InputState& input) {
    if (!input.latch_pending || input.latch_code < 0 || input.latch_code > 254) return;
    KeyFlags& key = input.keys[static_cast<size_t>(input.latch_code)];
    if (!input.latch_armed) {
        if (key.down)
            input.latch_armed = true;
        else
            input.latch_pending = false;
    } else if (key.released) {
        // At a release neither pressed nor down is set, so clearing the whole entry hides just the
        // release.
        key = KeyFlags();
        input.latch_pending = false;
    }
}

}  // namespace

void PollInput() {
    platform::Input* platform_input = GetInput();
    if (!platform_input) return;
    InputState& input = Input();
    for (const int code : kPolledCodes) {
        KeyFlags& key = input.keys[static_cast<size_t>(code)];
        const bool down = platform_input->Input_GetKeyState(code);
        // Both edges are worked out from the last poll's down, so that field is overwritten only
        // after them. A key held over three polls is pressed in the first alone.
        key.pressed = down && !key.down;
        key.released = !down && key.down;
        key.down = down;
    }
    platform::InputEvent event;
    while (platform_input->Input_GetEvent(&event))
        if (event.type == platform::INPUT_KEYDOWN) input.waiting.push_back(event.chr);
    // Cleared first, so a character lasts for one poll.
    input.typed = 0;
    if (!input.waiting.empty()) {
        input.typed = input.waiting.front();
        input.waiting.pop_front();
    }
    // Comes after the key loop, which would otherwise set the swallowed release again.
    StepLatch(input);
}

// Replacing the whole state also drops characters still waiting.
void ResetInput() { Input() = InputState(); }

bool IsKeyDown(int code) {
    const KeyFlags* key = Flags(code);
    return key && key->down;
}

bool IsKeyPressed(int code) {
    const KeyFlags* key = Flags(code);
    return key && key->pressed;
}

bool IsKeyReleased(int code) {
    const KeyFlags* key = Flags(code);
    return key && key->released;
}

char32_t GetTypedChar() { return Input().typed; }

void GetMousePos(float* x, float* y) {
    if (platform::Input* platform_input = GetInput()) {
        platform_input->Input_GetMousePos(x, y);
        return;
    }
    if (x) *x = 0;
    if (y) *y = 0;
}

// There is one latch: a second call replaces the key still waited for.
void LatchKey(int code) {
    InputState& input = Input();
    input.latch_pending = true;
    input.latch_armed = false;
    input.latch_code = code;
}

bool KeyGroup::AnyDown() const { return std::any_of(codes_.begin(), codes_.end(), IsKeyDown); }

bool KeyGroup::AnyPressed() const { return std::any_of(codes_.begin(), codes_.end(), IsKeyPressed); }

bool KeyGroup::AnyReleased() const {
    return std::any_of(codes_.begin(), codes_.end(), IsKeyReleased);
}

}  // namespace vorn_engine
