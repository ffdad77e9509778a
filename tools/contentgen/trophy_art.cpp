/*
 * Paints the trophies and the room they stand in from shapes on fresh canvases. A trophy's kind
 * number picks both its emblem and its colour, and the emblem is drawn once in grey and once in
 * colour around the same centre height, so that the looks line up when laid over each other. The
 * sheets place their pieces by the sizes and rectangles in the header, so those and the drawing
 * offsets here must change together.
 */
#include "trophy_art.h"

#include <cmath>
#include <vector>

namespace contentgen::art {

// The index is the kind number that also selects the case in EmblemOf and the entry in
// kEmblemColours, so a reordering has to touch all three. The extern declaration in the header
// gives this const array external linkage.
const char* const kTrophyNames[kTrophyKinds] = {"chip", "monolith", "tile", "gem", "chest", "coin",
                                                "nozeus", "bomb", "phoenix", "herorank", "hero", "puzzle"};

namespace {

constexpr double kTrophyPi = 3.14159265358979323846;
constexpr Argb kTrophyGold = Rgba(250, 205, 80);
constexpr Argb kTrophyRim = Rgba(215, 175, 80);
// The emblem's centre in a look.
constexpr double kTrophyEmblemY = 58;

using shape::Point;

// A circle of no radius far off the canvas, for an emblem without a detail; the callers can then
// fill the detail without a test.
Shape NoShape() { return shape::Circle(-1000, -1000, 0); }

// Two layers: the body gets the gradient and the outline, and the detail is filled over it in one
// flat colour.
struct emblem {
    Shape body;
    Shape detail;
};

// Each emblem reads as the statistic its trophy counts.
emblem EmblemOf(int kind, double cx, double cy) {
    using namespace shape;
    // Coordinates are offsets from the centre, and the bodies stay within about 32 pixels of it,
    // inside the laurel's arc of radius 42. Kind 11 and values outside the range both end in the
    // default case.
    switch (kind) {
        case 0:  // a chip
            return {Circle(cx, cy, 26), Ring(Circle(cx, cy, 14), 3)};
        case 1:  // a cracked monolith
            return {Box(cx - 16, cy - 30, 32, 60, 6), Capsule(cx - 6, cy - 16, cx + 5, cy + 10, 2)};
        case 2:  // a tile in four
            return {Box(cx - 26, cy - 26, 52, 52, 6),
                    Union(Capsule(cx - 24, cy, cx + 24, cy, 1.5), Capsule(cx, cy - 24, cx, cy + 24, 1.5))};
        case 3:  // a cut gem
            return {Polygon({{cx, cy - 30}, {cx + 26, cy - 8}, {cx, cy + 30}, {cx - 26, cy - 8}}),
                    Capsule(cx - 24, cy - 8, cx + 24, cy - 8, 1.5)};
        case 4:  // a chest with its lock
            return {Box(cx - 30, cy - 20, 60, 44, 5),
                    Union(Capsule(cx - 28, cy - 4, cx + 28, cy - 4, 2), Box(cx - 5, cy - 8, 10, 13, 2))};
        case 5:  // a coin
            return {Circle(cx, cy, 28), Union(Ring(Circle(cx, cy, 20), 2.5), Capsule(cx, cy - 10, cx, cy + 10, 3))};
        case 6:  // a bolt, struck through
            return {Polygon({{cx + 6, cy - 32}, {cx - 16, cy + 4}, {cx - 2, cy + 4}, {cx - 8, cy + 32}, {cx + 16, cy - 6},
                             {cx + 2, cy - 6}}),
                    Union(Ring(Circle(cx, cy, 31), 3), Capsule(cx - 21, cy - 21, cx + 21, cy + 21, 3))};
        case 7:  // a bomb and its fuse
            return {Union(Circle(cx, cy + 6, 24), Box(cx - 7, cy - 26, 14, 10, 2)),
                    Capsule(cx + 3, cy - 25, cx + 14, cy - 34, 2.5)};
        case 8:  // a rising bird
            return {Polygon({{cx, cy - 10}, {cx + 32, cy - 28}, {cx + 18, cy + 4}, {cx + 6, cy + 30}, {cx, cy + 16},
                             {cx - 6, cy + 30}, {cx - 18, cy + 4}, {cx - 32, cy - 28}}),
                    Circle(cx, cy - 8, 5)};
        case 9:  // an hourglass, half run
            // The corners at cx - 3 and cx + 3 leave a neck 6 wide; with both at cx the two halves
            // would meet in a single point.
            return {Polygon({{cx - 22, cy - 30}, {cx + 22, cy - 30}, {cx + 3, cy}, {cx + 22, cy + 30}, {cx - 22, cy + 30},
                             {cx - 3, cy}}),
                    Union(Capsule(cx - 24, cy - 30, cx + 24, cy - 30, 2.5), Capsule(cx - 24, cy + 30, cx + 24, cy + 30, 2.5))};
        case 10:  // a hero's shield
            return {Polygon({{cx - 26, cy - 28}, {cx + 26, cy - 28}, {cx + 26, cy}, {cx, cy + 32}, {cx - 26, cy}}),
                    Union(Capsule(cx, cy - 22, cx, cy + 22, 2.5), Capsule(cx - 16, cy - 8, cx + 16, cy - 8, 2.5))};
        default:  // a puzzle piece
            // The knobs are centred on the box's right and top edges, so half of each sticks out
            // by 8 and the other half merges with the box.
            return {Union(Box(cx - 22, cy - 20, 44, 44, 4), Union(Circle(cx + 22, cy + 2, 8), Circle(cx, cy - 20, 8))),
                    NoShape()};
    }
}

// Indexed by kind. If an entry is left out, the compiler accepts it and fills the end of the array
// with zero colours.
const Argb kEmblemColours[kTrophyKinds] = {
    Rgba(225, 75, 60),  Rgba(150, 165, 190), Rgba(60, 175, 175), Rgba(175, 85, 225),
    Rgba(195, 135, 65), Rgba(245, 200, 60),  Rgba(95, 145, 250), Rgba(85, 85, 100),
    Rgba(250, 135, 45), Rgba(230, 190, 110), Rgba(125, 165, 225), Rgba(95, 195, 95)};

// Drawn from the bottom up: the base spans y 118 to 134, the step 104 to 119 and the stem 90 to
// 106. The overlaps of one and two pixels keep gaps from showing between the parts.
void TrophyPedestal(Canvas& c, double cx) {
    c.OutlineShape(shape::Box(cx - 34, 118, 68, 16, 3), VerticalGradient(118, Rgba(120, 115, 125), 134, Rgba(70, 65, 75)),
                   Rgba(40, 38, 45), 1.5);
    c.OutlineShape(shape::Box(cx - 24, 104, 48, 15, 2), VerticalGradient(104, Rgba(140, 135, 145), 119, Rgba(90, 85, 95)),
                   Rgba(40, 38, 45), 1.5);
    c.FillShape(shape::Box(cx - 7, 90, 14, 16, 2), Solid(Rgba(110, 105, 115)));
}

// The outline is as wide here as in EmblemFull and the centre is the same, so the coloured emblem
// covers the grey one.
void EmblemEmpty(Canvas& c, int kind, double cx) {
    const emblem e = EmblemOf(kind, cx, kTrophyEmblemY);
    c.OutlineShape(e.body, Solid(Rgba(62, 60, 74)), Rgba(125, 122, 140), 2.5);
    c.FillShape(e.detail, Solid(Rgba(92, 90, 106)));
}

void EmblemFull(Canvas& c, int kind, double cx) {
    // The kind is used as an array index without a check, so it must be 0 to 11.
    const Argb colour = kEmblemColours[kind];
    const emblem e = EmblemOf(kind, cx, kTrophyEmblemY);
    c.FillShape(shape::Translate(e.body, 2, 3), Solid(Rgba(0, 0, 0, 90)), 4);
    // The gradient runs from y 26 to y 90 whatever the body's height, so a short emblem shows just
    // the middle of the range.
    c.OutlineShape(e.body, VerticalGradient(kTrophyEmblemY - 32, Shade(colour, 1.45), kTrophyEmblemY + 32, Shade(colour, 0.75)),
                   Rgba(255, 240, 190), 2.5);
    c.FillShape(e.detail, Solid(Shade(colour, 0.5)));
}

// Leaves along an arc on each side of the emblem, pointing up.
void Laurel(Canvas& c, double cx) {
    for (int side : {-1, 1})
        for (int i = 0; i < 6; ++i) {
            // The angle goes from 120 to 240 degrees in steps of 24. On the right side the first
            // leaf starts at (cx + 21, 94), the middle ones bulge out to nearly cx + 42, and the
            // last starts at (cx + 21, 22); side -1 mirrors this.
            const double a = kTrophyPi * (2.0 / 3 + i * 2.0 / 15);
            const double x = cx + side * -42 * std::cos(a), y = kTrophyEmblemY + 42 * std::sin(a);
            // The leaf follows the arc's tangent for 9 pixels. The cosine is negative over the
            // whole range, so every leaf points up, leaning outwards at the bottom and inwards at
            // the top.
            const double lx = x + side * 9 * std::sin(a), ly = y + 9 * std::cos(a);
            // The wider dark leaf is painted first and leaves a border of 1.3 around the light
            // one.
            c.FillShape(shape::Capsule(x, y, lx, ly, 4.5), Solid(Rgba(40, 90, 30)));
            c.FillShape(shape::Capsule(x, y, lx, ly, 3.2), Solid(Rgba(130, 200, 90)));
        }
}

// The base lies at y 26, which is 32 above the emblem's centre and thus level with the top of the
// tallest body.
void Crown(Canvas& c, double cx) {
    const std::vector<Point> crown = {{cx - 20, 26}, {cx - 20, 10}, {cx - 10, 18}, {cx, 4},
                                      {cx + 10, 18}, {cx + 20, 10}, {cx + 20, 26}};
    c.OutlineShape(shape::Polygon(crown), VerticalGradient(4, Rgba(255, 250, 200), 26, Rgba(235, 165, 40)),
                   Rgba(150, 95, 20), 1.5);
    // A pearl sits just below each of the three points, whose tips are at y 10, 4 and 10.
    for (double x : {-20.0, 0.0, 20.0}) c.Circle(cx + x, x == 0 ? 5 : 10, 3, Rgba(255, 255, 235));
    for (const Point p : std::vector<Point>{{cx - 46, 30}, {cx + 44, 22}, {cx - 38, 92}, {cx + 42, 88}})
        c.FillShape(shape::Circle(p.x, p.y, 3.5), Solid(Rgba(255, 245, 190, 230)), 2.5);
}

// Ten corners in steps of 36 degrees, outer and inner in turn. The first lies at -90 degrees, and
// as y grows downwards that is straight up, at (cx, cy - outer).
std::vector<Point> TrophyStar(double cx, double cy, double outer, double inner) {
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        const double a = -kTrophyPi / 2 + i * kTrophyPi / 5, r = i % 2 ? inner : outer;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return star;
}

// The shadow and the body are inset from the rectangle, which leaves a margin for soft edges
// beside neighbours on a shared sheet. For the cover panel at y 108 to 308, the body ends at 304
// and the shadow at 306.
void TrophyPlate(Canvas& c, Rect r, Argb top, Argb bottom) {
    c.FillShape(shape::Box(r.x + 4, r.y + 6, r.w - 8, r.h - 8, 14), Solid(Rgba(0, 0, 0, 110)), 5);
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 6, r.h - 6, 12), VerticalGradient(r.y, top, r.y + r.h, bottom), kTrophyRim,
                   3);
}

}  // namespace

// The cells are centred at x 60, 180, 300 and 420. The pedestal is drawn in the first cell alone,
// and the laurel and crown cells hold no emblem, so a full look is made by laying the cells over
// each other.
Canvas TrophyLooks(int kind) {
    Canvas c(kTrophyW * 4, kTrophyH);
    const double cx = kTrophyW / 2.0;
    TrophyPedestal(c, cx);
    EmblemEmpty(c, kind, cx);
    EmblemFull(c, kind, cx + kTrophyW);
    Laurel(c, cx + 2 * kTrophyW);
    Crown(c, cx + 3 * kTrophyW);
    return c;
}

Canvas TrophyIcons() {
    Canvas c(kTrophyW * kTrophyIconColumns, kTrophyH * 2);
    Canvas cell(kTrophyW, kTrophyH);
    for (int k = 0; k < kTrophyKinds; ++k) {
        // The cell is reused, so without the clearing the previous emblem would stay visible
        // around the new one.
        cell.Fill(0);
        TrophyPedestal(cell, kTrophyW / 2.0);
        EmblemFull(cell, k, kTrophyW / 2.0);
        // Kind 7 goes to column 1 of row 1, at (120, 140). The sheet has two rows, enough for
        // twelve kinds at six to a row.
        c.Blit(cell, {0, 0, kTrophyW, kTrophyH}, (k % kTrophyIconColumns) * kTrophyW, (k / kTrophyIconColumns) * kTrophyH);
    }
    return c;
}

Canvas TrophyInfoPanel() {
    Canvas c(kInfoPanelW, kInfoPanelH);
    TrophyPlate(c, {0, 0, kInfoPanelW, kInfoPanelH}, Rgba(70, 45, 95, 240), Rgba(35, 20, 55, 240));
    return c;
}

Canvas TrophyRoomBack() {
    Canvas c(kRoomW, kRoomH);
    c.FillRect({0, 0, kRoomW, kRoomH}, VerticalGradient(0, Rgba(45, 30, 70), kRoomH, Rgba(18, 12, 30)));
    // A soft light behind each trophy, and the shelf under each row.
    for (int row = 0; row < 3; ++row) {
        // The rows are based at y 178, 384 and 590, and the lights, the shelf and its shadow are
        // all placed from that value. The light columns, the shelf and the title's plate are
        // centred on x 512, the middle of the room.
        const int y = 178 + row * 206;
        for (int col = 0; col < 4; ++col)
            c.FillShape(shape::Circle(170 + col * 228, y - 8, 62), Solid(Rgba(255, 225, 160, 40)), 36);
        c.FillShape(shape::Box(50, y + 72, 924, 12, 3), Solid(Rgba(0, 0, 0, 120)), 6);
        c.OutlineShape(shape::Box(48, y + 66, 928, 14, 3), VerticalGradient(y + 66, Rgba(150, 100, 55), y + 80,
                                                                             Rgba(90, 55, 30)),
                       Rgba(60, 35, 20), 1.5);
    }
    // The title's plate.
    c.FillShape(shape::Box(312, 18, 400, 58, 16), Solid(Rgba(255, 230, 170, 35)), 10);
    c.FillShape(shape::Ring(shape::Box(312, 18, 400, 58, 16), 2), Solid(Fade(kTrophyGold, 0.6)));
    return c;
}

Canvas TrophyDust() {
    Canvas c(kStarDustW, kStarDustH);
    // A fixed seed and an own generator give the same dust on every run, which the standard
    // library's distributions don't promise across platforms.
    uint32_t seed = 20261216;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after very few steps, the last one simply
        // alternating, so they are shifted away before the remainder is taken.
        return int((seed >> 8) % uint32_t(range));
    };
    for (int i = 0; i < 70; ++i) {
        // The declarators are evaluated from left to right, so x, y and r take their numbers in a
        // fixed order; swapping them changes the picture. The radius comes out between 0.6 and
        // 1.5.
        const double x = next(kStarDustW), y = next(kStarDustH), r = 0.6 + next(10) / 10.0;
        c.FillShape(shape::Circle(x, y, r), Solid(Rgba(255, 240, 200, 90 + next(100))), 1.4);
    }
    return c;
}

Canvas TrophyRoomParts() {
    // The cover panel is the widest and lowest piece, so its far corner gives the sheet's size,
    // 360 by 308. A piece placed beyond it would need a new size here.
    Canvas c(kCoverPanel.x + kCoverPanel.w, kCoverPanel.y + kCoverPanel.h);
    TrophyPlate(c, kButtonPlate, Rgba(95, 65, 40, 240), Rgba(55, 35, 20, 240));
    const Rect e = kStarEmpty, f = kStarFull, g = kStarGlow;
    // The centre is one pixel below the middle of the 28-pixel cell, because a star reaches 13 up
    // but just about 10.5 down; the margins become 2 and 2.5.
    c.OutlineShape(shape::Polygon(TrophyStar(e.x + 14, e.y + 15, 13, 5.5)), Solid(Rgba(55, 52, 65)), Rgba(160, 155, 175), 1.5);
    c.OutlineShape(shape::Polygon(TrophyStar(f.x + 14, f.y + 15, 13, 5.5)),
                   VerticalGradient(f.y, Rgba(255, 250, 200), f.y + f.h, Rgba(240, 165, 30)), Rgba(255, 255, 235), 1.2);
    c.FillShape(shape::Circle(g.x + 32, g.y + 32, 14), Solid(Rgba(255, 240, 170, 230)), 16);
    c.FillShape(shape::Polygon(TrophyStar(g.x + 32, g.y + 32, 26, 6)), Solid(Rgba(255, 255, 230, 200)), 2);
    const Rect be = kBarEmpty, bf = kBarFull;
    c.OutlineShape(shape::Box(be.x, be.y, be.w, be.h, 7), Solid(Rgba(20, 15, 30)), kTrophyRim, 1.5);
    c.FillShape(shape::Box(bf.x, bf.y, bf.w, bf.h, 7), VerticalGradient(bf.y, Rgba(255, 235, 140), bf.y + bf.h,
                                                                      Rgba(220, 140, 30)));
    // The shine is inset by 4 at both ends to keep it clear of most of the rounded corners.
    c.FillRect({bf.x + 4, bf.y + 3, bf.w - 8, 3}, Rgba(255, 255, 255, 100));
    TrophyPlate(c, kCoverPanel, Rgba(40, 45, 85, 245), Rgba(20, 22, 50, 245));
    return c;
}

}  // namespace contentgen::art
