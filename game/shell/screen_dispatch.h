// The game's frame and render callbacks: input, updates and drawing of the open screens in
// fixed orders, and what lies over every screen.
#pragma once

// The input step of the frame; true.
bool screen_input_dispatch();
// The frame callback: cursor, input, play time, 30 Hz tick, transition, delayed calls, the
// screens' frame steps, the engine scene, then the debug state; true.
bool screen_frame_dispatch();
// The render callback: screens back to front, transition, pause screen, border nodes, the
// node cursor and the frame-rate text; true.
bool game_render();
