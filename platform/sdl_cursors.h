// The system cursor shapes on SDL: each Windows cursor id shown as the nearest SDL system
// cursor, each made once while the video subsystem runs.
#pragma once

#include <array>

struct SDL_Cursor;

namespace platform {

// The SDL_SystemCursor standing for a Windows cursor id; the arrow for ids SDL lacks.
int SdlSystemCursorFor(int cursor_id);

class SdlCursors {
public:
    // False when SDL cannot make the shape; the shown one then stays.
    bool Show(int cursor_id);
    // Before the video subsystem quits, which would free them under us.
    void Free();

private:
    static constexpr int kShapes = 12;  // SDL_NUM_SYSTEM_CURSORS
    std::array<SDL_Cursor*, kShapes> made_{};
};

}  // namespace platform
