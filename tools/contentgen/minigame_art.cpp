#include "minigame_art.h"

#include <cmath>

namespace contentgen::art {

Canvas CrashPicture() {
    // A hillside under a sun with a house: every part shows something of its own.
    Canvas c(kCrashW, kCrashH);
    c.FillRect({0, 0, kCrashW, kCrashH}, VerticalGradient(0, Rgba(90, 160, 235), 240, Rgba(200, 230, 255)));
    c.FillShape(shape::Circle(470, 90, 55), Solid(Rgba(255, 215, 60)));
    c.FillShape(shape::Circle(150, 520, 330), Solid(Rgba(70, 160, 70)));
    c.FillShape(shape::Circle(520, 560, 300), Solid(Rgba(40, 125, 60)));
    c.OutlineShape(shape::Box(230, 170, 140, 110), Solid(Rgba(230, 120, 70)), Rgba(90, 40, 20), 3);
    c.FillShape(shape::Polygon({{215, 175}, {300, 100}, {385, 175}}), Solid(Rgba(170, 40, 40)));
    c.FillRect({285, 220, 30, 60}, Rgba(100, 60, 30));
    c.FillShape(shape::Circle(90, 120, 40), Solid(Rgba(255, 255, 255, 230)));
    c.FillShape(shape::Circle(130, 110, 45), Solid(Rgba(255, 255, 255, 230)));
    c.FillShape(shape::Capsule(70, 330, 70, 250, 10), Solid(Rgba(110, 70, 40)));
    c.FillShape(shape::Circle(70, 235, 45), Solid(Rgba(30, 110, 40)));
    c.FillShape(shape::Circle(540, 330, 30), Solid(Rgba(240, 90, 160)));
    // The cut lines, so that every part reads as a piece.
    for (int x = 1; x < kCrashCols; ++x) c.Line(x * kCrashPartW, 0, x * kCrashPartW, kCrashH, 2, Rgba(60, 40, 20, 160));
    for (int y = 1; y < kCrashRows; ++y) c.Line(0, y * kCrashPartH, kCrashW, y * kCrashPartH, 2, Rgba(60, 40, 20, 160));
    c.OutlineShape(shape::Box(1, 1, kCrashW - 2, kCrashH - 2), Solid(0), Rgba(60, 40, 20), 3);
    return c;
}

Canvas Sky() {
    Canvas c(kSkyW, kSkyH);
    c.FillRect({0, 0, kSkyW, kSkyH}, VerticalGradient(0, Rgba(40, 50, 120), kSkyH, Rgba(240, 150, 110)));
    for (int i = 0; i < 12; ++i) c.Circle(20 + i * 20.0, 10 + (i * 37) % 60, 1.2, Rgba(255, 255, 230));
    return c;
}

Canvas HelpBar() {
    Canvas c(kHelpFrame.w, kHelpFill.y + kHelpFill.h);
    const Rect f = kHelpFrame;
    c.OutlineShape(shape::Box(f.x + 1, f.y + 1, f.w - 2, f.h - 2, 8), Solid(Rgba(20, 25, 45, 220)), Rgba(215, 175, 80), 2);
    const Rect l = kHelpFill;
    c.FillRect(l, VerticalGradient(l.y, Rgba(150, 255, 160), l.y + l.h, Rgba(30, 150, 60)));
    c.FillRect(kDark, Rgba(0, 0, 0));
    return c;
}

Canvas PictureGlow() {
    Canvas c(kGlowSize, kGlowSize);
    const double centre = kGlowSize / 2.0;
    c.FillShape(shape::Circle(centre, centre, centre * 0.45), Solid(Rgba(255, 255, 255, 200)), centre * 0.5);
    return c;
}

}  // namespace contentgen::art
