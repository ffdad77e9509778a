/*
 * Scales by whichever axis has less room, so the whole screen fits, and halves the space left over
 * to centre it.
 */
#include "screen_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenFit FitScreen(int area_w, int area_h, int screen_w, int screen_h) {
    ScreenFit fit;
    if (area_w <= 0 || area_h <= 0 || screen_w <= 0 || screen_h <= 0) {
        fit.width = std::max(screen_w, 1);
        fit.height = std::max(screen_h, 1);
        return fit;
    }
    fit.scale = std::min(static_cast<double>(area_w) / screen_w,
                         static_cast<double>(area_h) / screen_h);
    // 800 by 600 in 1920 by 1080 scales by 1.8 to 1440 by 1080, leaving x at 240 and y at 0.
    fit.width = std::max(1, static_cast<int>(std::lround(screen_w * fit.scale)));
    fit.height = std::max(1, static_cast<int>(std::lround(screen_h * fit.scale)));
    fit.x = (area_w - fit.width) / 2;
    fit.y = (area_h - fit.height) / 2;
    return fit;
}

}  // namespace platform
