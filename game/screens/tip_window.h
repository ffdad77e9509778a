// Screen 8, the tip window: the mentor on a window that the tip's data names, the tip's
// text, an optional looping extra, an ok button and arrows at the tip's target. While it is
// up the level's board takes no input and the level clock stands; its close marks the tip
// shown in the profile.
#pragma once

#include <string>
#include <utility>

// Opens the tip without a target, or pointing at (x, y) in screen pixels.
void tip_request(int tip);
void tip_request_at(int tip, float x, float y);
void tip_show(int tip, bool has_target, float x, float y);
// Begins the close (ok button, Escape, click-to-close).
void tip_close();
bool A8_IsOpen();
// Screen 8 is up and shows this tip.
bool tip_is_showing(int tip);
void tip_window_unload();
// Drops the nodes (before the engine frees the resources they use).
void tip_window_release();

// The arrow direction (1 to 8) for a target point: thirds of the 1024 by 768 screen, with
// four boxes about the centre taking the diagonal that points away from the window.
int tip_arrow_direction(int x, int y);

// What the open window shows, for tests and the debug state.
struct tip_window_view {
    int tip = -1;
    int arrow_count = 0;
    std::string first_arrow;
    std::pair<float, float> window_position{0.0f, 0.0f};
    std::pair<float, float> first_arrow_position{0.0f, 0.0f};
    bool has_ok_button = false;
    bool appearing = false;
    bool closing = false;
    bool faded = false;
    int time_shown = 0;
};
tip_window_view tip_window_shown();
