// The logical screen scaled to fit a window area, centred; the rest shows black bars.
#pragma once

namespace platform {

struct ScreenFit {
    double scale = 1;
    int x = 0, y = 0, width = 0, height = 0;
};

// A screen of screen_w by screen_h in an area of area_w by area_h; a missing size fits 1:1.
ScreenFit FitScreen(int area_w, int area_h, int screen_w, int screen_h);

}  // namespace platform
