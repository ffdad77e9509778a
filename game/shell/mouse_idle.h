// The mouse's rest before a screen switches to its view mode: a move of a single pixel is
// jitter and leaves the rest running.
#pragma once

struct mouse_idle {
    int idle_ms = 0;
    float last_x = 0, last_y = 0;
};

// No rest yet; the mouse's place now is the last one.
void mouse_idle_reset(mouse_idle& idle);
// Adds the frame time; a move of more than a pixel in x or y restarts the rest. True, with
// the rest restarted, once it exceeds limit_ms.
bool mouse_idle_step(mouse_idle& idle, int limit_ms);
