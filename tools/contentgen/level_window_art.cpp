#include "level_window_art.h"

#include <cmath>

#include "synth.h"

namespace contentgen::art {

namespace {

constexpr Argb kWindowInk = Rgba(40, 25, 15);

// One monster: a body of its own shape and colour, its eyes and its horns, heads or limbs.
struct MonsterLook {
    Argb top, bottom;
    // In the gallery's order: 0 bull (the Minotaur's horns), 1 serpent (Medusa), 2 winged lion
    // (the Chimera), 3 three-headed hound (Cerberus), 4 one-eyed giant (the Cyclops), 5 spiked
    // dragon, 6 tentacled kraken.
    int build;
};

constexpr MonsterLook kLooks[kMonsterCount] = {
    {Rgba(200, 90, 40), Rgba(120, 40, 10), 0},  {Rgba(60, 190, 90), Rgba(20, 100, 40), 1},
    {Rgba(230, 60, 70), Rgba(130, 20, 30), 2},  {Rgba(130, 80, 200), Rgba(60, 30, 120), 3},
    {Rgba(150, 150, 160), Rgba(80, 80, 90), 4}, {Rgba(240, 190, 50), Rgba(170, 110, 10), 5},
    {Rgba(40, 150, 170), Rgba(10, 60, 90), 6},
};

// Cerberus's three heads: left, middle, right.
constexpr double kHeadDx[3] = {-62, 0, 62}, kHeadY[3] = {92, 70, 92};

Shape Body(const MonsterLook& look, double x, double m) {
    const double s = kMonsterSize;
    switch (look.build) {
    case 0:
        return shape::Union(shape::Box(x + 40, 90, s - 80, 130, 50),
                            shape::Union(shape::Capsule(x + 70, 100, x + 30, 40, 12), shape::Capsule(x + s - 70, 100, x + s - 30, 40, 12)));
    case 1:
        return shape::Union(shape::Capsule(m, 60, m, 195, 45), shape::Capsule(m, 185, m + 80, 215, 20));
    case 2: {
        Shape wings = shape::Polygon({{x + 10, 60}, {m, 130}, {x + s - 10, 60}, {x + s - 40, 170}, {m, 150}, {x + 40, 170}});
        return shape::Union(wings, shape::Union(shape::Circle(m, 140, 55), shape::Box(x + 70, 150, s - 140, 80, 30)));
    }
    case 3: {
        Shape hound = shape::Box(x + 55, 120, s - 110, 110, 40);
        for (int i = 0; i < 3; ++i) hound = shape::Union(hound, shape::Circle(m + kHeadDx[i], kHeadY[i], 36));
        return hound;
    }
    case 4:
        return shape::Union(shape::Box(x + 55, 60, s - 110, 170, 8), shape::Box(x + 25, 110, s - 50, 50, 8));
    case 5: {
        Shape dragon = shape::Box(x + 50, 90, s - 100, 140, 45);
        for (int i = 0; i < 4; ++i) {
            const double sx = x + 70 + i * 40;
            dragon = shape::Union(dragon, shape::Polygon({{sx - 18, 95}, {sx, 35}, {sx + 18, 95}}));
        }
        return dragon;
    }
    default: {
        // A round head with tentacles curling out and down on both sides.
        Shape kraken = shape::Circle(m, 120, 62);
        for (int i = 0; i < 3; ++i) {
            const double dx = 20 + i * 22, reach = 70 + i * 18;
            for (const double side : {-1.0, 1.0}) {
                kraken = shape::Union(kraken, shape::Capsule(m + side * dx, 160, m + side * (dx + 25), 200, 10));
                kraken = shape::Union(kraken, shape::Capsule(m + side * (dx + 25), 200, m + side * reach, 228, 8));
            }
        }
        return kraken;
    }
    }
}

// The monster's eyes: one for the Cyclops, a pair on each of Cerberus's heads, a pair for the rest.
void Eyes(Canvas& c, const MonsterLook& look, double m) {
    const auto pair = [&c](double cx, double cy, double r) {
        for (const double ex : {cx - r * 1.7, cx + r * 1.7}) {
            c.Circle(ex, cy, r, Rgba(255, 240, 120));
            c.Circle(ex, cy + r / 7, r * 0.43, kWindowInk);
        }
    };
    if (look.build == 4) {
        c.Circle(m, 125, 24, Rgba(255, 240, 120));
        c.Circle(m, 128, 10, kWindowInk);
    } else if (look.build == 3) {
        for (int i = 0; i < 3; ++i) pair(m + kHeadDx[i], kHeadY[i] - 4, 8);
    } else {
        pair(m, 130, 14);
    }
}

}  // namespace

Canvas Scroll() {
    Canvas c(kScrollW, kScrollH);
    const int roller = 34;
    c.OutlineShape(shape::Box(30, roller / 2, kScrollW - 60, kScrollH - roller, 6),
                   VerticalGradient(0, Rgba(250, 236, 196), kScrollH, Rgba(226, 196, 140)), Rgba(150, 105, 50), 4);
    for (const double y : {double(roller) / 2, double(kScrollH - roller / 2)})
        c.OutlineShape(shape::Capsule(12, y, kScrollW - 12, y, roller / 2.0),
                       VerticalGradient(y - roller / 2.0, Rgba(170, 110, 60), y + roller / 2.0, Rgba(90, 50, 20)), kWindowInk, 2);
    c.FillShape(shape::Ring(shape::Box(50, 60, kScrollW - 100, kScrollH - 120, 4), 1.5), Solid(Rgba(150, 105, 50, 160)));
    return c;
}

Canvas Monsters() {
    Canvas c(kMonsterSize * kMonsterCount, kMonsterSize);
    for (int i = 0; i < kMonsterCount; ++i) {
        const MonsterLook& look = kLooks[i];
        const double x = i * kMonsterSize, m = x + kMonsterSize / 2.0;
        // A flat shadow under the feet, soft edge and all inside the monster's square.
        c.FillShape(shape::Capsule(m - 60, 234, m + 60, 234, 12), Solid(Rgba(0, 0, 0, 70)), 10);
        c.OutlineShape(Body(look, x, m), VerticalGradient(30, look.top, 240, look.bottom), kWindowInk, 4);
        Eyes(c, look, m);
        // Cerberus growls from its middle head.
        const double mouth = look.build == 3 ? 95 : 175, half = look.build == 3 ? 14 : 26;
        c.Line(m - half, mouth, m + half, mouth, look.build == 3 ? 4 : 5, kWindowInk);
    }
    return c;
}

}  // namespace contentgen::art
