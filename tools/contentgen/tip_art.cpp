/*
 * Paints the tip and help pictures from filled and outlined shapes on a fresh canvas per call,
 * back to front, so a later shape covers an earlier one. The functions share two colours and the
 * arrow outline, keep nothing between calls and can run in whatever order the caller likes.
 * Positions are worked out from the size constants in the header, though many offsets are plain
 * pixels, so a new size needs a look at the offsets too.
 */
#include "tip_art.h"

#include <cmath>

namespace contentgen::art {

namespace {

constexpr Argb kTipInk = Rgba(60, 35, 15);
constexpr Argb kTipGold = Rgba(205, 160, 60);

// The arrow's points, turned so that it points along (dx, dy) with its tip at (cx, cy).
std::vector<shape::Point> ArrowPoints(double cx, double cy, double dx, double dy) {
    // The direction may have any length but zero, which would divide by zero here.
    const double len = std::sqrt(dx * dx + dy * dy);
    dx /= len;
    dy /= len;
    // Local frame: u along the arrow, v across it.
    const auto at = [&](double u, double v) { return shape::Point{cx + dx * u - dy * v, cy + dy * u + dx * v}; };
    // Seven corners from the tip round to the tip: a head 26 long and 44 wide on a shaft 18 wide,
    // 54 in all. With direction (0, -1) the corner (-26, -22) lands at (cx - 22, cy + 26), below
    // the tip, so the arrow points up.
    return {at(0, 0), at(-26, -22), at(-26, -9), at(-54, -9), at(-54, 9), at(-26, 9), at(-26, 22)};
}

}  // namespace

Canvas Mentor() {
    Canvas c(kMentorW, kMentorH);
    const double m = kMentorW / 2.0;
    // The staff behind him.
    c.Line(18, 30, 18, kMentorH - 4, 6, Rgba(120, 75, 35));
    c.Circle(18, 26, 9, Rgba(120, 220, 255));
    c.OutlineShape(shape::Polygon({{m, 70}, {kMentorW - 8.0, kMentorH - 4.0}, {16, kMentorH - 4.0}}),
                   VerticalGradient(70, Rgba(80, 110, 210), kMentorH, Rgba(30, 45, 120)), Rgba(20, 25, 70), 3);
    c.FillShape(shape::Capsule(m - 30, 120, 22, 150, 9), Solid(Rgba(60, 85, 180)));
    c.Circle(22, 150, 9, Rgba(240, 200, 160));
    c.OutlineShape(shape::Circle(m, 52, 26), Solid(Rgba(240, 200, 160)), Rgba(150, 100, 70), 2);
    c.FillShape(shape::Polygon({{m - 24, 58}, {m + 24, 58}, {m + 6, 130}, {m, 138}, {m - 6, 130}}), Solid(Rgba(245, 245, 250)));
    c.Circle(m - 9, 47, 3, kTipInk);
    c.Circle(m + 9, 47, 3, kTipInk);
    c.FillShape(shape::Polygon({{m - 34, 34}, {m + 34, 34}, {m + 4, -2}, {m - 2, 0}}), Solid(Rgba(40, 60, 150)));
    return c;
}

Canvas TipPanel() {
    Canvas c(kTipPanelW, kTipPanelH);
    // The shadow goes first. It has the panel's size but lies 4 right and 6 down, so it shows
    // along the right and lower edges.
    c.FillShape(shape::Box(6, 8, kTipPanelW - 8.0, kTipPanelH - 8.0, 22), Solid(Rgba(0, 0, 0, 90)), 6);
    c.OutlineShape(shape::Box(2, 2, kTipPanelW - 8.0, kTipPanelH - 8.0, 20),
                   VerticalGradient(0, Rgba(252, 242, 210), kTipPanelH, Rgba(235, 215, 165)), kTipGold, 5);
    c.FillShape(shape::Ring(shape::Box(14, 14, kTipPanelW - 32.0, kTipPanelH - 32.0, 12), 1.5), Solid(Rgba(170, 120, 50, 150)));
    return c;
}

Canvas TipArrows() {
    Canvas c(kTipArrowCell * kTipArrowCount, kTipArrowCell);
    // The diagonal component of a unit vector: 0.5 + 0.5 = 1, so diagonal steps are as long as
    // straight ones.
    const double d = std::sqrt(0.5);
    const double dirs[kTipArrowCount][2] = {{-d, -d}, {-1, 0}, {-d, d}, {d, -d}, {1, 0}, {d, d}, {0, -1}, {0, 1}};
    for (int i = 0; i < kTipArrowCount; ++i) {
        const double cx = i * kTipArrowCell + kTipArrowCell / 2.0, cy = kTipArrowCell / 2.0;
        // Pulls the tip 4 pixels back from the cell's centre. For cell 4, pointing right, the
        // centre is x 540, the tip 536 and the tail 482, still inside the cell that starts at 480.
        const shape::Point back{-dirs[i][0] * 4, -dirs[i][1] * 4};
        c.OutlineShape(shape::Polygon(ArrowPoints(cx + back.x, cy + back.y, dirs[i][0], dirs[i][1])),
                       Solid(Rgba(255, 90, 40)), Rgba(255, 250, 220), 3);
    }
    return c;
}

Canvas HelpScroll() {
    Canvas c(kHelpScrollW, kHelpScrollH);
    c.OutlineShape(shape::Box(2, 2, kHelpScrollW - 4.0, kHelpScrollH - 4.0, 18),
                   VerticalGradient(0, Rgba(95, 60, 35), kHelpScrollH, Rgba(55, 32, 18)), Rgba(30, 15, 5), 4);
    c.OutlineShape(shape::Box(28, 90, kHelpScrollW - 56.0, kHelpScrollH - 180.0, 10),
                   VerticalGradient(90, Rgba(250, 238, 205), kHelpScrollH - 90, Rgba(232, 210, 160)), kTipGold, 3);
    return c;
}

Canvas HelpLogo() {
    Canvas c(kHelpLogoSize, kHelpLogoSize);
    const double s = kHelpLogoSize;
    c.OutlineShape(shape::Box(14, 10, s - 28, s - 20, 8), VerticalGradient(10, Rgba(170, 40, 40), s, Rgba(100, 20, 20)), kTipGold, 4);
    // A question mark: a hook over a stem and a dot.
    c.Line(s / 2 - 16, s / 2 - 22, s / 2, s / 2 - 34, 7, kTipGold);
    c.Line(s / 2, s / 2 - 34, s / 2 + 16, s / 2 - 20, 7, kTipGold);
    c.Line(s / 2 + 16, s / 2 - 20, s / 2, s / 2, 7, kTipGold);
    c.Line(s / 2, s / 2, s / 2, s / 2 + 12, 7, kTipGold);
    // The stem ends at y 72 and the dot's top is at y 83, which keeps the two apart.
    c.Circle(s / 2, s / 2 + 28, 5, kTipGold);
    return c;
}

Canvas TabMarker() {
    Canvas c(kTabMarkW, kTabMarkH);
    c.FillShape(shape::Ring(shape::Box(6, 6, kTabMarkW - 12.0, kTabMarkH - 12.0, 16), 5), Solid(Rgba(255, 215, 80)), 2);
    return c;
}

}  // namespace contentgen::art
