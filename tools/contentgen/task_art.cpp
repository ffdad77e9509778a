/*
 * Paints the task slot graphics into one sheet, with each helper keeping to its own rectangle from
 * the header, so the helpers can run in any order. Code that cuts pieces from the sheet depends on
 * those same rectangles. Flash takes its rectangle as a parameter, which lets LightBurst draw the
 * same burst alone on a small canvas.
 */
#include "task_art.h"

#include <algorithm>
#include <cmath>

namespace contentgen::task_art {
namespace {

void SlotFrame(Canvas& c) {
    const Rect r = kFrame;
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 12),
                   VerticalGradient(r.y, Rgba(40, 52, 92, 235), r.y + r.h, Rgba(22, 28, 56, 235)), Rgba(214, 176, 86), 2.5);
    // The bar's empty track, which the fill covers from the left.
    c.FillShape(shape::Box(r.x + kBarX - 1, r.y + kBarY - 1, kBarW + 2, kBarH + 2, 5), Solid(Rgba(10, 12, 24, 230)));
}

void DoneBacking(Canvas& c) {
    const Rect r = kDone;
    c.FillShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 12), Solid(Rgba(70, 200, 90, 90)));
    c.FillShape(shape::Ring(shape::Box(r.x + 3, r.y + 3, r.w - 6, r.h - 6, 11), 2.5), Solid(Rgba(120, 255, 140, 230)));
}

void Highlight(Canvas& c) {
    const Rect r = kHighlight;
    c.FillShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 12), Solid(Rgba(255, 255, 255, 40)));
    c.FillShape(shape::Ring(shape::Box(r.x + 3, r.y + 3, r.w - 6, r.h - 6, 11), 3), Solid(Rgba(255, 240, 180, 230)));
}

void BarFill(Canvas& c) {
    const Rect r = kBar;
    c.FillRect(r, VerticalGradient(r.y, Rgba(255, 226, 110), r.y + r.h, Rgba(214, 130, 20)));
    // A two-pixel shine, one row below the bar's top edge.
    c.FillRect({r.x, r.y + 1, r.w, 2}, Solid(Rgba(255, 250, 210, 200)));
}

void DoneMark(Canvas& c) {
    const Rect r = kMark;
    const double m = kMarkSize / 2.0;
    c.FillShape(shape::Circle(r.x + m, r.y + m, m - 1), Solid(Rgba(40, 150, 60)));
    // The two strokes of the tick meet at (14, 23) within the mark.
    c.Line(r.x + 8, r.y + 17, r.x + 14, r.y + 23, 3.5, Rgba(255, 255, 255));
    c.Line(r.x + 14, r.y + 23, r.x + 25, r.y + 9, 3.5, Rgba(255, 255, 255));
}

// A soft star burst in r, white so the effect can tint and scale it.
void Flash(Canvas& c, Rect r) {
    // The size comes from kFlashSize, so r must be a square of that size.
    const double m = kFlashSize / 2.0;
    c.FillRect(r, [&](double x, double y) {
        const double dx = x - (r.x + m), dy = y - (r.y + m);
        const double d = std::hypot(dx, dy) / m;
        // Eight rays: the cosine peaks eight times around the circle.
        const double rays = 0.5 + 0.5 * std::cos(8 * std::atan2(dy, dx));
        const double glow = std::clamp(1.0 - d, 0.0, 1.0);
        // Halfway out, alpha is about 102 on a ray and 45 between rays. It reaches zero at radius
        // m, so the corners stay clear.
        const double a = std::clamp(glow * glow * (0.45 + 0.55 * rays) * 1.6, 0.0, 1.0);
        return Rgba(255, 255, 230, static_cast<int>(255 * a));
    });
}

}  // namespace

Canvas TaskSheet() {
    Canvas c(kSheetW, kSheetH);
    SlotFrame(c);
    DoneBacking(c);
    Highlight(c);
    BarFill(c);
    DoneMark(c);
    Flash(c, kFlash);
    return c;
}

Canvas LightBurst() {
    Canvas c(kFlashSize, kFlashSize);
    Flash(c, {0, 0, kFlashSize, kFlashSize});
    return c;
}

}  // namespace contentgen::task_art
