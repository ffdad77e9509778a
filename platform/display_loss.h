// What the program does when the X server goes away under it (the session ends, the server
// dies).
#pragma once

namespace platform {

// With SDL's X11 video driver, makes a lost display connection end the program at once with
// status 1. Xlib's own handler calls exit(), whose static destructors shut SDL down through
// the dead connection and spin there for ever.
void EndOnDisplayLoss();

}  // namespace platform
