/*
 * Paints the pieces of a timer onto one sheet: a glass tube, two liquids to fill it, a glow, metal
 * caps and smaller ornaments. TimerSheet creates the canvas and hands it by reference to one
 * helper after another. Each helper draws at fixed rectangles, so the sheet's layout lives in
 * those constants and code that cuts pieces out must use the same ones. The colours and curves are
 * worked out from coordinates alone, so the sheet comes out the same on each call.
 */
#include "timer_art.h"

#include "synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen::timer_art {
namespace {

// A clear tube with bright edges and a highlight stripe; its middle stays see-through.
void Glass(Canvas& c) {
    const Rect r = kGlass;
    const auto tube = shape::Box(r.x + 4, r.y + 4, r.w - 8, r.h - 8, 18);
    c.FillShape(tube, Solid(Rgba(150, 200, 255, 40)));
    c.FillShape(shape::Ring(tube, 4), Solid(Rgba(210, 235, 255, 220)));
    c.FillShape(shape::Capsule(r.x + 16, r.y + 26, r.x + 16, r.y + r.h - 30, 3), Solid(Rgba(255, 255, 255, 120)));
    // Scale marks on the right, a quarter apart.
    for (int q = 1; q < 4; ++q) {
        // The marks divide the liquid's height, not the glass's, and start 12 below the top of the
        // glass. The full and empty levels get no mark.
        const double y = r.y + 12 + (kLiquidH * q) / 4.0;
        c.Line(r.x + r.w - 22, y, r.x + r.w - 12, y, 2, Rgba(230, 240, 255, 200));
    }
}

// A liquid with a darker core and brighter sides, the same all the way down so any top cut
// looks alike.
void Liquid(Canvas& c, Rect r, Argb side, Argb core) {
    c.FillRect(r, [&](double x, double) {
        // Runs from 0 in the middle to 1 at either side. Squaring it keeps the core colour broad:
        // halfway out, the side colour has a weight of just 0.25.
        const double across = std::fabs((x - r.x) / r.w - 0.5) * 2.0;
        return Mix(core, side, across * across);
    });
}

void Glow(Canvas& c) {
    const Rect r = kGlow;
    c.FillRect(r, [&](double x, double y) {
        // Dividing by the half sizes makes d equal 1 at the middle of each edge, so the glow
        // becomes an ellipse when the rectangle isn't square.
        const double dx = (x - (r.x + r.w / 2.0)) / (r.w / 2.0), dy = (y - (r.y + r.h / 2.0)) / (r.h / 2.0);
        const double d = std::sqrt(dx * dx + dy * dy);
        // Strong near the vessel and fading only towards the picture's edge.
        const double a = std::clamp(1.25 * (1.0 - d), 0.0, 1.0);
        // Alpha is full up to d = 0.2, about half at 0.6 and zero from 1 on. The clamp matters in
        // the corners, where d exceeds 1 and alpha would turn negative.
        return Rgba(255, 255, 255, static_cast<int>(255 * a));
    });
}

void Caps(Canvas& c) {
    for (const Rect r : {kCapTop, kCapBottom})
        c.OutlineShape(shape::Box(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 8),
                       VerticalGradient(r.y, Rgba(232, 196, 104), r.y + r.h, Rgba(150, 104, 40)), Rgba(96, 62, 20), 2);
}

void Surfaces(Canvas& c) {
    // The lower colour has alpha 0, so the surface fades out downwards without a hard edge.
    c.FillRect(kSurface, VerticalGradient(kSurface.y, Rgba(190, 255, 255, 230), kSurface.y + kSurface.h, Rgba(60, 200, 230, 0)));
    c.FillRect({kSurfaceShine.x + 6, kSurfaceShine.y + 2, kSurfaceShine.w - 12, 2}, Solid(Rgba(255, 255, 255, 230)));
    const Rect s = kSurfaceSoft;
    c.FillRect(s, [&](double, double y) {
        // d is 0 on the middle line and 1 at the top and bottom, so alpha falls from 120 to
        // nothing both ways.
        const double d = std::fabs((y - s.y) / s.h - 0.5) * 2.0;
        return Rgba(220, 255, 255, static_cast<int>(120 * (1.0 - d)));
    });
}

void Bubble(Canvas& c) {
    const Rect r = kBubbleRect;
    const double m = kBubble / 2.0;
    c.FillShape(shape::Circle(r.x + m, r.y + m, m - 1), Solid(Rgba(220, 250, 255, 70)));
    c.FillShape(shape::Ring(shape::Circle(r.x + m, r.y + m, m - 1.5), 1.5), Solid(Rgba(240, 255, 255, 230)));
    // The highlight sits up and to the left of the centre.
    c.Circle(r.x + m - 2, r.y + m - 2, 1.5, Rgba(255, 255, 255));
}

void Plate(Canvas& c) {
    const Rect r = kPlate;
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 14),
                   VerticalGradient(r.y, Rgba(90, 60, 130, 240), r.y + r.h, Rgba(46, 28, 80, 240)), Rgba(232, 196, 104), 2.5);
}

void Panel(Canvas& c) {
    const Rect r = kPanel;
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 12),
                   VerticalGradient(r.y, Rgba(44, 60, 104, 235), r.y + r.h, Rgba(22, 30, 60, 235)), Rgba(214, 176, 86), 2.5);
}

void Cloud(Canvas& c) {
    const Rect r = kCloud;
    // The circles are joined into one shape and filled once. Filled one by one, the half-clear
    // colour would build up where they overlap.
    auto puff = shape::Union(shape::Circle(r.x + 12, r.y + 13, 8), shape::Circle(r.x + 23, r.y + 10, 9));
    puff = shape::Union(puff, shape::Circle(r.x + 33, r.y + 13, 8));
    c.FillShape(puff, Solid(Rgba(240, 244, 255, 200)), 2.0);
}

// A green wreath of leaves open at the top.
void Laurel(Canvas& c) {
    const Rect r = kLaurelRect;
    const double cx = r.x + kLaurel / 2.0, cy = r.y + kLaurel / 2.0 + 2;
    for (int side : {-1, 1})
        for (int leaf = 0; leaf < 6; ++leaf) {
            // Angles start straight down, since y grows downwards, and go up both sides. The last
            // leaf sits at 0.35 + 5 * 0.45 = 2.6 radians from the bottom, short of pi, which
            // leaves the gap at the top. Neighbours are about 7 apart and 9 across, so they
            // overlap.
            const double a = kPi / 2 + side * (0.35 + leaf * 0.45);
            const double x = cx + std::cos(a) * 16, y = cy + std::sin(a) * 16;
            c.FillShape(shape::Circle(x, y, 4.5), Solid(Rgba(90, 190, 80)));
            c.FillShape(shape::Ring(shape::Circle(x, y, 4.5), 1), Solid(Rgba(40, 110, 40)));
        }
}

}  // namespace

Canvas TimerSheet() {
    Canvas c(kSheetW, kSheetH);
    Glass(c);
    Liquid(c, kActive, Rgba(90, 230, 250, 235), Rgba(20, 130, 200, 235));
    Liquid(c, kWarning, Rgba(255, 190, 90, 240), Rgba(220, 50, 30, 240));
    Glow(c);
    Caps(c);
    Surfaces(c);
    Bubble(c);
    Plate(c);
    Panel(c);
    Cloud(c);
    Laurel(c);
    return c;
}

}  // namespace contentgen::timer_art
