// The per-frame snapshot of keys and mouse buttons, the typed character, and key groups.
// Valid after PollInput of the current frame.
#pragma once

#include <cstdint>
#include <vector>

namespace vorn_engine {

// Called once per frame by the core, before the game's frame callback.
void PollInput();
// Clears every flag, the typed character and the latch (engine start-up).
void ResetInput();

// Codes are the platform's key codes, 0 to 254.
bool IsKeyDown(int code);
bool IsKeyPressed(int code);   // went down this frame
bool IsKeyReleased(int code);  // went up this frame
// The character typed for this frame: a Unicode code point, 8 Backspace, 13 Enter; 0 none.
// Several typed within one frame come out one a frame, in the order they were typed.
char32_t GetTypedChar();
void GetMousePos(float* x, float* y);
// Swallows the next release of a key held now, so a click that brought the window back
// is not seen as a click. A key that is up ends the latch at the next poll.
void LatchKey(int code);

// Keys asked together; an empty group answers false.
class KeyGroup {
public:
    KeyGroup() = default;
    void Add(int32_t code) { codes_.push_back(code); }
    bool AnyDown() const;
    bool AnyPressed() const;
    bool AnyReleased() const;

private:
    std::vector<int32_t> codes_;
};

}  // namespace vorn_engine
