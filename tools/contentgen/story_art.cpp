/*
 * Paints the story pictures from fixed coordinates and colours, with y growing downward. Each
 * public function creates its own Canvas, fills the background if it has one, and adds layers from
 * back to front, so the order of the calls decides what hides what. The helpers Hills, House,
 * Cloud, Ship and Figure draw onto the canvas they are given, and the scenes place them by index.
 * Scenes get their ink border last, over anything that reaches the edge.
 */
#include "story_art.h"

#include <cmath>

namespace contentgen::story_art {
namespace {

const Argb ink = Rgba(30, 24, 20);

// Rolling hills across the lower part of a picture.
void Hills(Canvas& c, double base, Argb near_colour, Argb far_colour) {
    // The shape value is the ridge height minus y, which is negative from the ridge down. The far
    // ridge is drawn first so that the near one can overlap it; with base 230 it runs between y
    // 182 and 218.
    c.FillShape([=](double x, double y) { return (base - 30 + 18 * std::sin(x / 70.0)) - y; }, Solid(far_colour));
    // The different wavelength and phase keep the two ridges from running in parallel.
    c.FillShape([=](double x, double y) { return (base + 25 * std::sin(x / 45.0 + 1.3)) - y; }, Solid(near_colour));
}

// Here x is the left wall and y the ground line, and the house is built upward from there at scale
// s, 40 by 30 units for the walls.
void House(Canvas& c, double x, double y, double s, bool ruined) {
    c.FillRect({int(x), int(y - 30 * s), int(40 * s), int(30 * s)}, Rgba(200, 170, 120));
    // A ruin gets a slanting beam and a dark gap in the wall, then returns before the roof and
    // door are drawn.
    if (ruined) {
        c.Line(x, y - 30 * s, x + 25 * s, y - 45 * s, 3, Rgba(90, 60, 40));
        c.FillRect({int(x + 8 * s), int(y - 20 * s), int(10 * s), int(20 * s)}, Rgba(40, 30, 30));
        return;
    }
    // The roof reaches 5 units past the wall on both sides.
    c.FillShape(shape::Polygon({{x - 5 * s, y - 30 * s}, {x + 20 * s, y - 52 * s}, {x + 45 * s, y - 30 * s}}),
                Solid(Rgba(170, 60, 40)));
    c.FillRect({int(x + 15 * s), int(y - 16 * s), int(10 * s), int(16 * s)}, Rgba(90, 60, 40));
}

// Four circles, 0.8 r apart so that they overlap, with the second and fourth a little lower. The
// cloud extends to the right of x: with r = 45 and x = 40 the centres are at 40, 76, 112 and 148.
void Cloud(Canvas& c, double x, double y, double r, Argb colour) {
    for (int i = 0; i < 4; ++i) c.FillShape(shape::Circle(x + i * r * 0.8, y + (i % 2) * r * 0.3, r), Solid(colour), 2);
}

// The point is the middle of the deck line: the hull goes 20 pixels below y and the mast 70 above
// it.
void Ship(Canvas& c, double x, double y, Argb sail) {
    c.FillShape(shape::Polygon({{x - 50, y}, {x + 50, y}, {x + 35, y + 20}, {x - 35, y + 20}}), Solid(Rgba(110, 70, 40)));
    c.Line(x, y, x, y - 70, 3, Rgba(80, 50, 30));
    c.FillShape(shape::Polygon({{x + 2, y - 68}, {x + 40, y - 20}, {x + 2, y - 12}}), Solid(sail));
}

// Here y is the hem of the cloak. The head rests on the cloak's top at 40 units and ends at 56, so
// scale 2 makes a figure 112 pixels tall.
void Figure(Canvas& c, double x, double y, double s, Argb cloak) {
    c.FillShape(shape::Polygon({{x - 14 * s, y}, {x + 14 * s, y}, {x + 6 * s, y - 40 * s}, {x - 6 * s, y - 40 * s}}),
                Solid(cloak));
    c.FillShape(shape::Circle(x, y - 48 * s, 8 * s), Solid(Rgba(235, 200, 160)));
}

}  // namespace

// The index must be from 0 to kSceneCount - 1, because it reads the colour tables before the
// branches are chosen. The final branch draws scene 3.
Canvas Scene(int index) {
    Canvas c(kSceneW, kSceneH);
    const Argb tops[kSceneCount] = {Rgba(110, 170, 235), Rgba(50, 55, 80), Rgba(120, 110, 120), Rgba(240, 160, 100)};
    const Argb bottoms[kSceneCount] = {Rgba(220, 235, 250), Rgba(90, 95, 120), Rgba(180, 160, 150), Rgba(250, 220, 170)};
    // The sky covers the whole canvas, so it has to come before the rest.
    c.FillRect({0, 0, kSceneW, kSceneH}, VerticalGradient(0, tops[index], kSceneH, bottoms[index]));
    if (index == 0) {
        c.FillShape(shape::Circle(380, 60, 30), Solid(Rgba(255, 230, 120)), 3);
        Hills(c, 230, Rgba(90, 160, 70), Rgba(130, 180, 110));
        // Odd houses stand 10 pixels lower, which breaks up the row.
        for (int i = 0; i < 4; ++i) House(c, 60 + i * 90, 240 + (i % 2) * 10, 1.0, false);
    } else if (index == 1) {
        Cloud(c, 40, 60, 45, Rgba(30, 30, 45));
        Cloud(c, 240, 40, 55, Rgba(40, 40, 60));
        c.Line(260, 90, 230, 160, 4, Rgba(255, 250, 180));
        c.Line(230, 160, 255, 170, 4, Rgba(255, 250, 180));
        c.Line(255, 170, 215, 250, 4, Rgba(255, 250, 180));
        // Thirty slanted streaks, 15 pixels apart. The remainder staggers their starts between 0
        // and 39 pixels: i = 5 gives 35, and i = 6 wraps to 2.
        for (int i = 0; i < 30; ++i) c.Line(15 + i * 15, 100 + (i * 7) % 40, 5 + i * 15, 140 + (i * 7) % 40, 1.5, Rgba(170, 190, 230, 180));
        // Drawn after the bolt and the rain, so the hills hide their lower ends. The bolt's tip at
        // y 250 lies behind a far ridge that stands near y 211 there.
        Hills(c, 240, Rgba(50, 80, 50), Rgba(60, 90, 70));
    } else if (index == 2) {
        Hills(c, 235, Rgba(110, 100, 80), Rgba(140, 130, 110));
        for (int i = 0; i < 4; ++i) House(c, 50 + i * 100, 245 - (i % 2) * 8, 1.1, true);
        // Half-transparent puffs, each 8 pixels higher than the one to its left, so the smoke
        // climbs to the right.
        for (int i = 0; i < 5; ++i) c.FillShape(shape::Circle(80 + i * 75, 120 - i * 8, 18), Solid(Rgba(90, 90, 90, 120)), 6);
    } else {
        Hills(c, 250, Rgba(160, 130, 90), Rgba(190, 160, 120));
        c.FillRect({300, 110, 16, 140}, Rgba(235, 225, 205));
        c.FillRect({360, 110, 16, 140}, Rgba(235, 225, 205));
        // The beam overlaps the column tops by 3 pixels, so no gap shows. Columns, beam and the
        // light below share the centre x = 338.
        c.FillRect({290, 95, 96, 18}, Rgba(220, 210, 190));
        c.FillShape(shape::Circle(338, 190, 14), Solid(Rgba(255, 190, 60)), 4);
        Figure(c, 150, 260, 2.0, Rgba(120, 90, 160));
    }
    // The fill has zero alpha, so the outline adds just its ink line and the picture stays
    // visible.
    c.OutlineShape(shape::Box(1, 1, kSceneW - 2, kSceneH - 2, 6), Solid(Rgba(0, 0, 0, 0)), ink, 3);
    return c;
}

// Index 0 is the sea; any other value draws the castle.
Canvas WideScene(int index) {
    Canvas c(kWideW, kWideH);
    if (index == 0) {
        c.FillRect({0, 0, kWideW, kWideH}, VerticalGradient(0, Rgba(250, 190, 120), kWideH, Rgba(255, 230, 190)));
        c.FillShape(shape::Circle(780, 150, 60), Solid(Rgba(255, 240, 170)), 4);
        // The gradient starts at the same y as the rectangle, so its full range is used. Drawn
        // after the sun, the sea hides the part of the disc below y 180.
        c.FillRect({0, 180, kWideW, 100}, VerticalGradient(180, Rgba(40, 90, 150), kWideH, Rgba(20, 50, 100)));
        const Argb sails[3] = {Rgba(230, 60, 50), Rgba(240, 240, 230), Rgba(60, 120, 210)};
        for (int i = 0; i < 3; ++i) Ship(c, 160 + i * 250, 190 + (i % 2) * 20, sails[i]);
    } else {
        c.FillRect({0, 0, kWideW, kWideH}, VerticalGradient(0, Rgba(120, 180, 240), kWideH, Rgba(230, 240, 250)));
        Hills(c, 230, Rgba(90, 150, 70), Rgba(120, 170, 100));
        c.FillRect({380, 70, 180, 150}, Rgba(210, 200, 180));
        for (int t = 0; t < 3; ++t) {
            const int x = 360 + t * 90;
            c.FillRect({x, 40, 40, 180}, Rgba(190, 180, 160));
            // The .0 literals turn the int x into double; plain int sums inside these braces would
            // be a narrowing conversion, which doesn't compile.
            c.FillShape(shape::Polygon({{x - 6.0, 42.0}, {x + 20.0, 5.0}, {x + 46.0, 42.0}}), Solid(Rgba(60, 90, 170)));
        }
        c.FillRect({450, 150, 40, 70}, Rgba(90, 60, 40));
        // The colour steps from (60, 90, 150) to (180, 90, 90), so the five figures differ.
        for (int i = 0; i < 5; ++i) Figure(c, 120 + i * 40, 250, 1.0, Rgba(60 + i * 30, 90, 150 - i * 15));
    }
    c.OutlineShape(shape::Box(1, 1, kWideW - 2, kWideH - 2, 6), Solid(Rgba(0, 0, 0, 0)), ink, 3);
    return c;
}

Canvas ComicBack() {
    Canvas c(kBackW, kBackH);
    c.FillRect({0, 0, kBackW, kBackH}, VerticalGradient(0, Rgba(28, 32, 58), kBackH, Rgba(52, 40, 62)));
    return c;
}

Canvas HeroSky() {
    Canvas c(kBackW, kBackH);
    c.FillRect({0, 0, kBackW, kBackH}, VerticalGradient(0, Rgba(40, 90, 190), kBackH, Rgba(250, 215, 150)));
    return c;
}

// The box is inset by 3 on each side, so w and h must be above 6. Its inside stays transparent for
// the picture behind.
Canvas PanelFrame(int w, int h) {
    Canvas c(w, h);
    c.OutlineShape(shape::Box(3, 3, w - 6, h - 6, 10), Solid(Rgba(0, 0, 0, 0)), Rgba(240, 225, 190), 6);
    return c;
}

Canvas Portrait(const hero_art::HeroLook& look) {
    Canvas c(kPortraitW, kPortraitH);
    const double cx = kPortraitW / 2.0;
    c.FillShape(shape::Circle(cx, 80, 70), Solid(Fade(look.colour, 0.35)), 30);
    c.FillShape(shape::Polygon({{cx - 80, 275}, {cx + 80, 275}, {cx + 40, 120}, {cx - 40, 120}}), Solid(Shade(look.colour, 0.8)), 1.5);
    c.FillShape(shape::Box(cx - 30, 130, 60, 140, 10), Solid(Rgba(235, 225, 200)), 1.5);
    c.FillShape(shape::Circle(cx, 85, 34), Solid(Rgba(235, 200, 160)), 1.5);
    c.FillShape(shape::Box(cx - 36, 46, 72, 22, 10), Solid(Shade(look.colour, 0.5)), 1.5);
    c.Circle(cx - 12, 88, 3.5, ink);
    c.Circle(cx + 12, 88, 3.5, ink);
    c.Line(cx - 10, 104, cx + 10, 104, 2, Rgba(150, 70, 60));
    std::vector<shape::Point> star;
    // Fewer than three points can't form a star, so such looks get five.
    const int n = look.points < 3 ? 5 : look.points;
    // Outer and inner corners alternate, so n points need 2 * n vertices; five points put one
    // every 36 degrees.
    for (int i = 0; i < 2 * n; ++i) {
        // Starting at minus a quarter turn puts the first tip straight up, because y grows
        // downward.
        const double a = -M_PI / 2 + i * M_PI / n, r = i % 2 ? 9 : 20;
        star.push_back({cx + r * std::cos(a), 180 + r * std::sin(a)});
    }
    c.FillShape(shape::Polygon(star), Solid(look.colour), 1.5);
    return c;
}

}  // namespace contentgen::story_art
