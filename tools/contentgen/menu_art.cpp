/*
 * Paints the menu screens' pictures in plain code, with no image files read. Each public function
 * makes a Canvas, draws on it from back to front and returns it, so calls share no state and can
 * come in any order. Where several pictures share a sheet, the header's rectangles give both the
 * sheet's size and the place of each picture, so a changed rectangle moves the drawing with it.
 */
#include "menu_art.h"

#include <cmath>

#include "synth.h"

namespace contentgen::art {

namespace {

constexpr Argb kGold = Rgba(215, 175, 80);
constexpr Argb kMenuDark = Rgba(20, 25, 45);

// A framed box of the panels: dark glass with a gold rim and an inner line.
void DrawPanel(Canvas& c, Rect r, Argb top, Argb bottom) {
    // The 2 pixel inset keeps the box off the rectangle's edge, while the gradient still runs over
    // the full height of the rectangle.
    const Shape box = shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 14);
    c.OutlineShape(box, VerticalGradient(r.y, top, r.y + r.h, bottom), kGold, 3);
    c.FillShape(shape::Ring(shape::Box(r.x + 9, r.y + 9, r.w - 18, r.h - 18, 9), 1.2), Solid(Fade(kGold, 0.45)));
}

}  // namespace

Canvas Logo(int index) {
    Canvas c(kLogoSize, kLogoSize);
    const double m = kLogoSize / 2.0;
    // Index 0 is the star; every other value gives the gear.
    if (index == 0) {
        c.FillShape(shape::Circle(m, m, 140), Solid(Rgba(150, 90, 230, 90)), 30);
        c.OutlineShape(shape::Circle(m, m, 120), VerticalGradient(40, Rgba(170, 110, 240), 280, Rgba(80, 30, 150)),
                       Rgba(240, 220, 255), 5);
        std::vector<shape::Point> star;
        // Ten points 36 degrees apart, alternately 90 and 36 from the centre, make five tips.
        // Since y grows downwards, -90 degrees is up: i = 0 gives the top tip at (160, 70).
        for (int i = 0; i < 10; ++i) {
            const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 36 : 90;
            star.push_back({m + r * std::cos(a), m + r * std::sin(a)});
        }
        c.FillShape(shape::Polygon(star), VerticalGradient(70, Rgba(255, 250, 210), 250, Rgba(250, 200, 90)));
    } else {
        c.FillShape(shape::Circle(m, m, 140), Solid(Rgba(250, 170, 40, 90)), 30);
        Shape gear = shape::Circle(m, m, 100);
        // The teeth are joined to the disc before drawing, so one outline runs round the whole
        // gear instead of crossing it at each tooth.
        for (int i = 0; i < 10; ++i) {
            const double a = i * kPi / 5;
            gear = shape::Union(gear, shape::Capsule(m, m, m + 118 * std::cos(a), m + 118 * std::sin(a), 16));
        }
        c.OutlineShape(gear, VerticalGradient(20, Rgba(255, 200, 80), 300, Rgba(200, 110, 20)), Rgba(90, 45, 0), 4);
        c.OutlineShape(shape::Circle(m, m, 45), Solid(Rgba(30, 140, 150)), Rgba(90, 45, 0), 4);
    }
    return c;
}

Canvas LoadingBar() {
    // Fill and end marker both start at y 48, and the marker is the taller, so its height sets the
    // sheet's: 48 + 36 = 84.
    Canvas c(kBarFrame.w, kBarFill.y + kBarEnd.h);
    const Rect f = kBarFrame;
    c.OutlineShape(shape::Box(f.x + 2, f.y + 2, f.w - 4, f.h - 4, 20), Solid(Rgba(15, 20, 40, 220)), kGold, 3);
    const Rect l = kBarFill;
    c.FillShape(shape::Box(l.x, l.y, l.w, l.h, 4), VerticalGradient(l.y, Rgba(120, 230, 255), l.y + l.h, Rgba(20, 110, 200)));
    c.FillRect({l.x + 2, l.y + 3, l.w - 4, 4}, Rgba(255, 255, 255, 90));
    const Rect e = kBarEnd;
    c.OutlineShape(shape::Box(e.x + 1, e.y + 1, e.w - 2, e.h - 2, 6),
                   VerticalGradient(e.y, Rgba(255, 250, 220), e.y + e.h, Rgba(240, 190, 80)), Rgba(90, 60, 10), 1.5);
    return c;
}

Canvas MenuPanels() {
    // The main panel is the tallest and the player panel reaches furthest right, which makes the
    // sheet 764 by 470.
    Canvas c(kPlayerPanel.x + kPlayerPanel.w, kMainPanel.h);
    DrawPanel(c, kMainPanel, Rgba(45, 55, 95, 235), Rgba(20, 25, 55, 235));
    DrawPanel(c, kPlayerPanel, Rgba(55, 45, 90, 235), Rgba(30, 20, 60, 235));
    DrawPanel(c, kCornerPanel, Rgba(40, 60, 70, 235), Rgba(20, 35, 40, 235));
    return c;
}

Canvas MenuButton(const ButtonLook& look) {
    Canvas c(look.w, look.h * kMenuButtonStates);
    for (int s = 0; s < kMenuButtonStates; ++s) {
        const double y = s * look.h;
        // Covered: lighter; pressed: darker and without the gloss.
        const double light = s == 1 ? 1.25 : s == 2 ? 0.75 : 1.0;
        // The gradient restarts at each state's own top. For the 78 high play button the states
        // start at 0, 78 and 156.
        c.OutlineShape(shape::Box(1, y + 1, look.w - 2, look.h - 2, look.h / 3.0),
                       VerticalGradient(y, Shade(look.top, light), y + look.h, Shade(look.bottom, light)), kMenuDark, 2);
        if (s != 2)
            c.FillShape(shape::Box(8, y + 5, look.w - 16, look.h / 3.0, look.h / 6.0), Solid(Rgba(255, 255, 255, 60)));
    }
    return c;
}

Canvas Glow() {
    // A bright frame around the play button with a soft halo; its inside stays clear, so it
    // lies over the button without hiding it.
    Canvas c(kGlowW, kGlowH);
    // The frame is 276 by 82, so centred on the 270 by 78 play button it leaves 3 pixels at the
    // sides and 2 above and below.
    const Shape frame = shape::Box(22, 19, kGlowW - 44, kGlowH - 38, 30);
    c.FillShape(shape::Ring(frame, 16), Solid(Rgba(255, 220, 110, 170)), 6);
    c.FillShape(shape::Ring(frame, 7), Solid(Rgba(255, 248, 210)));
    return c;
}

Canvas DialogFrame() {
    Canvas c(kFrameW, kFrameH);
    c.OutlineShape(shape::Box(3, 3, kFrameW - 6, kFrameH - 6, 24),
                   VerticalGradient(0, Rgba(250, 238, 205), kFrameH, Rgba(225, 200, 150)), Rgba(120, 80, 20), 6);
    c.FillShape(shape::Ring(shape::Box(16, 16, kFrameW - 32, kFrameH - 32, 14), 1.5), Solid(Rgba(170, 120, 40, 150)));
    return c;
}

Canvas Shadow() { return Canvas(kShadowSize, kShadowSize, Rgba(0, 0, 0)); }

Canvas ExitFaces() {
    Canvas c(kFaceW * kFaceCount, kFaceH);
    const Argb robes[kFaceCount] = {Rgba(60, 90, 200), Rgba(40, 160, 70), Rgba(200, 50, 50)};
    for (int f = 0; f < kFaceCount; ++f) {
        const double x = f * kFaceW, m = x + kFaceW / 2.0;
        // The robe starts at y 120, just where the head's circle ends (72 + 48).
        c.OutlineShape(shape::Box(x + 20, 120, kFaceW - 40, 76, 30), Solid(robes[f]), kMenuDark, 2);
        c.OutlineShape(shape::Circle(m, 72, 48), Solid(Rgba(250, 215, 180)), kMenuDark, 2);
        c.FillShape(shape::Box(x + 34, 18, kFaceW - 68, 26, 12), Solid(Rgba(235, 235, 245)));  // white hair
        c.Circle(m - 17, 66, 5, kMenuDark);
        c.Circle(m + 17, 66, 5, kMenuDark);
        // A positive bend lowers the mouth's middle and raises its ends: for f = 1 the ends lie at
        // 87.5 and the middle at 96.5.
        const double bend = f == 1 ? 9 : f == 2 ? -9 : 0;  // smile, frown, straight
        c.Line(m - 20, 92 - bend / 2, m, 92 + bend / 2, 3, kMenuDark);
        c.Line(m, 92 + bend / 2, m + 20, 92 - bend / 2, 3, kMenuDark);
    }
    return c;
}

}  // namespace contentgen::art
