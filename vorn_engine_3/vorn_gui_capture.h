// The GUI capture flag: set while a GUI element under the mouse has taken this frame's input,
// so the game can show its hand cursor. The core clears it before each game frame.
#pragma once

namespace vorn_engine {

bool IsGuiInputCaptured();
void SetGuiInputCaptured(bool captured);

}  // namespace vorn_engine
