#include "cell_hit_test.h"

namespace {

const int half_width = 35;
const int half_height = 31;
const int core_half_width = 16;
// Beside the core band the half height shrinks by 2 a pixel: 30 at 20 pixels out, 2 at 34.
const int slope_start = 19;

bool in_slanted_side(int dx, int cy, int my) {
    const int h = 2 * (slope_start - (dx - core_half_width));
    return cy - h < my && my < cy + h;
}

}  // namespace

bool cell_hit_test(int cx, int cy, int mx, int my) {
    const bool in_column = cy - half_height < my && my <= cy + half_height;
    if (!(cx - half_width < mx && mx < cx + half_width && in_column)) return false;
    if (cx - core_half_width < mx && mx < cx + core_half_width) return true;
    return mx < cx ? in_slanted_side(cx - mx, cy, my) : mx > cx && in_slanted_side(mx - cx, cy, my);
}
