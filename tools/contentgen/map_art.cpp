/*
 * Paints the map screen's artwork in code, with one function for each sprite sheet. Each function
 * creates its own Canvas, draws on it and returns it, so the functions share no state and can run
 * in any order. Within a function the order matters, because later shapes cover earlier ones. Cell
 * positions come from named rectangles and sizes such as kMapSlot and kMapIcon, while many inner
 * details are literal pixel offsets that do not follow when those constants change.
 */
#include "map_art.h"

#include <cmath>
#include <vector>

#include "synth.h"

namespace contentgen::art {

namespace {

constexpr Argb kRim = Rgba(215, 175, 80);
constexpr Argb kMapInk = Rgba(20, 25, 45);

// The box is inset 2 pixels on each side to leave room for the 3 pixel rim inside r, so
// neighbouring cells stay clear of it.
void Frame(Canvas& c, Rect r, Argb top, Argb bottom) {
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 12),
                   VerticalGradient(r.y, top, r.y + r.h, bottom), kRim, 3);
}

// Alternates outer and inner radii around the centre, giving points * 2 vertices. The angle starts
// at -kPi / 2, which is straight up because y grows downwards. With 5 points the step is 36
// degrees, so i = 0 is the top tip and i = 1 the first notch.
std::vector<shape::Point> Star(double cx, double cy, double outer, double inner, int points) {
    std::vector<shape::Point> star;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -kPi / 2 + i * kPi / points, r = i % 2 ? inner : outer;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return star;
}

}  // namespace

// The canvas size relies on the layout: kMapSlot must reach furthest right and kMapRing furthest
// down, or other panels would be cut off.
Canvas MapPanels() {
    Canvas c(kMapSlot.x + kMapSlot.w, kMapRing.y + kMapRing.h);
    Frame(c, kMapMenuPanel, Rgba(40, 60, 70, 235), Rgba(20, 35, 40, 235));
    Frame(c, kMapPlayPanel, Rgba(60, 45, 30, 235), Rgba(35, 25, 15, 235));
    const Rect bar = kMapProgress;
    c.FillShape(shape::Box(bar.x, bar.y, bar.w, bar.h, 6),
                VerticalGradient(bar.y, Rgba(140, 240, 120), bar.y + bar.h, Rgba(30, 140, 40)));
    c.FillRect({bar.x + 4, bar.y + 3, bar.w - 8, 4}, Rgba(255, 255, 255, 90));
    // The slot: dark glass, and the bar's trough where the bar lies.
    const Rect s = kMapSlot;
    Frame(c, s, Rgba(45, 55, 95, 240), Rgba(20, 25, 55, 240));
    // kMapBarDx places the bar's left edge relative to the slot's centre, but kMapBarDy places its
    // vertical middle, hence the extra half height. The trough then extends 2 pixels beyond the
    // bar on every side.
    const int bx = s.x + s.w / 2 + kMapBarDx, by = s.y + s.h / 2 + kMapBarDy - bar.h / 2;
    c.OutlineShape(shape::Box(bx - 2, by - 2, bar.w + 4, bar.h + 4, 7), Solid(Rgba(10, 12, 25)), kRim, 1.5);
    // Complete: a green rim and a tick in the top right corner.
    const Rect d = kMapSlotComplete;
    c.FillShape(shape::Ring(shape::Box(d.x + 3, d.y + 3, d.w - 6, d.h - 6, 12), 3), Solid(Rgba(90, 230, 90)));
    c.Circle(d.x + d.w - 22, d.y + 22, 14, Rgba(60, 190, 60));
    c.Line(d.x + d.w - 30, d.y + 22, d.x + d.w - 24, d.y + 29, 3.5, Rgba(255, 255, 255));
    // Starts exactly where the first stroke ends, so the two join as one tick.
    c.Line(d.x + d.w - 24, d.y + 29, d.x + d.w - 13, d.y + 14, 3.5, Rgba(255, 255, 255));
    // Cover: a light sheen over the whole slot.
    const Rect v = kMapSlotCover;
    c.FillShape(shape::Box(v.x + 3, v.y + 3, v.w - 6, v.h - 6, 12), Solid(Rgba(255, 250, 220, 70)));
    c.FillShape(shape::Ring(shape::Box(v.x + 3, v.y + 3, v.w - 6, v.h - 6, 12), 3), Solid(Rgba(255, 240, 170)));
    const Rect st = kMapStar;
    c.FillShape(shape::Polygon(Star(st.x + st.w / 2.0, st.y + st.h / 2.0, 30, 12, 5)),
                VerticalGradient(st.y, Rgba(255, 250, 200), st.y + st.h, Rgba(250, 190, 60)));
    const Rect r = kMapRing;
    c.FillShape(shape::Ring(shape::Circle(r.x + r.w / 2.0, r.y + r.h / 2.0, 38), 8), Solid(Rgba(255, 230, 140, 200)), 4);
    return c;
}

// One horizontal strip, where icon i occupies the cell starting at x = i * kMapIcon. The index
// picks the picture, so reordering the branches changes what each cell means.
Canvas MapIcons() {
    Canvas c(kMapIcon * kMapIconCount, kMapIcon);
    const Argb colours[7] = {Rgba(40, 200, 90),  Rgba(60, 140, 250), Rgba(230, 60, 60), Rgba(250, 150, 30),
                             Rgba(170, 80, 230), Rgba(40, 210, 210), Rgba(240, 90, 190)};
    for (int i = 0; i < kMapIconCount; ++i) {
        const double x = i * kMapIcon, m = x + kMapIcon / 2.0, h = kMapIcon / 2.0;
        if (i == 0) {  // gold: a coin
            c.OutlineShape(shape::Circle(m, h, 22), VerticalGradient(6, Rgba(255, 230, 110), 50, Rgba(210, 150, 30)),
                           Rgba(120, 80, 10), 2.5);
            c.FillShape(shape::Ring(shape::Circle(m, h, 13), 2), Solid(Rgba(150, 100, 20)));
        } else if (i == 1) {  // weapon: a sword
            c.Line(m - 16, h + 16, m + 16, h - 16, 6, Rgba(220, 225, 235));
            c.Line(m - 14, h + 4, m - 4, h + 14, 5, Rgba(160, 110, 40));
        } else if (i == 2) {  // laurel: a green wreath
            c.FillShape(shape::Ring(shape::Circle(m, h, 19), 7), Solid(Rgba(70, 170, 60)));
        } else if (i < 10) {  // mg1..mg7: a gem of its colour
            // Icons 3 to 9 map to colours 0 to 6.
            const Argb g = colours[i - 3];
            c.OutlineShape(shape::Polygon({{m, 4}, {m + 22, h - 4}, {m, 52}, {m - 22, h - 4}}),
                           VerticalGradient(4, Mix(g, Rgba(255, 255, 255), 0.4), 52, Shade(g, 0.6)), kMapInk, 2);
        } else {  // object_1..object_7: a chest of its colour
            // Icons 10 to 16 reuse the same seven colours, so icon 10 matches gem 3. An index of
            // 17 would read past the table, so a larger kMapIconCount needs another branch.
            const Argb g = colours[i - 10];
            c.OutlineShape(shape::Box(x + 8, 14, kMapIcon - 16, 30, 5), Solid(g), kMapInk, 2);
            c.FillRect({int(x) + 8, 24, kMapIcon - 16, 3}, kMapInk);
            c.Circle(m, 30, 4, Rgba(255, 230, 120));
        }
    }
    return c;
}

// The face frame is 8 pixels larger than a face in both directions, so a face drawn at 40, 70 sits
// centred in it.
Canvas InfoWindow() {
    Canvas c(kInfoWindowW, kInfoWindowH);
    c.OutlineShape(shape::Box(3, 3, kInfoWindowW - 6, kInfoWindowH - 6, 22),
                   VerticalGradient(0, Rgba(70, 60, 110), kInfoWindowH, Rgba(35, 28, 60)), kRim, 4);
    // The face's frame on the left.
    c.FillShape(shape::Ring(shape::Box(36, 66, kGiverW + 8, kGiverH + 8, 10), 2.5), Solid(kRim));
    return c;
}

Canvas GiverFaces() {
    Canvas c(kGiverW * kGiverCount, kGiverH);
    // Both tables need one entry per face: a smaller kGiverCount fails to compile, and a larger
    // one leaves the extra entries zero-initialised.
    const Argb robes[kGiverCount] = {Rgba(120, 70, 190), Rgba(130, 80, 40), Rgba(50, 160, 80)};
    const Argb hair[kGiverCount] = {Rgba(225, 225, 235), Rgba(50, 40, 30), Rgba(210, 90, 40)};
    for (int f = 0; f < kGiverCount; ++f) {
        const double x = f * kGiverW, m = x + kGiverW / 2.0;
        // The robe goes first because the head reaches down to y = 98, overlapping the robe's top
        // at 96.
        c.OutlineShape(shape::Box(x + 14, 96, kGiverW - 28, 52, 22), Solid(robes[f]), kMapInk, 2);
        c.OutlineShape(shape::Circle(m, 60, 38), Solid(Rgba(250, 215, 180)), kMapInk, 2);
        c.FillShape(shape::Box(x + 26, 14, kGiverW - 52, 22, 10), Solid(hair[f]));
        c.Circle(m - 13, 56, 4, kMapInk);
        c.Circle(m + 13, 56, 4, kMapInk);
        c.Line(m - 14, 76, m, 82, 2.5, kMapInk);
        c.Line(m, 82, m + 14, 76, 2.5, kMapInk);
    }
    return c;
}

// Only x is taken from the two rectangles; heights count from the canvas top, so both cells are
// expected to start at y = 0.
Canvas ReelMarks() {
    Canvas c(kReelClick.x + kReelClick.w, kReelClick.h);
    const Rect a = kReelArrow;
    const double m = a.x + a.w / 2.0;
    c.OutlineShape(shape::Polygon({{m, 4.0}, {m + 28, 40.0}, {m + 14, 40.0}, {m + 14, 76.0}, {m - 14, 76.0},
                                   {m - 14, 40.0}, {m - 28, 40.0}}),
                   VerticalGradient(0, Rgba(255, 240, 150), a.h, Rgba(230, 140, 30)), kMapInk, 2.5);
    const Rect k = kReelClick;
    const double cx = k.x + k.w / 2.0, cy = k.h / 2.0;
    c.FillShape(shape::Ring(shape::Circle(cx, cy, 54), 7), Solid(Rgba(120, 255, 160, 230)), 4);
    c.FillShape(shape::Ring(shape::Circle(cx, cy, 40), 3), Solid(Rgba(255, 255, 255, 160)), 2);
    // The hand: a palm and a raised finger.
    c.OutlineShape(shape::Box(cx - 14, cy - 2, 30, 28, 8), Solid(Rgba(250, 220, 185)), kMapInk, 2);
    // Drawn after the palm and overlapping it by 6 pixels, so the finger hides the palm's outline
    // where they meet.
    c.OutlineShape(shape::Box(cx - 6, cy - 30, 12, 34, 6), Solid(Rgba(250, 220, 185)), kMapInk, 2);
    return c;
}

}  // namespace contentgen::art
