#include "level_window_art.h"

#include <cmath>

#include "synth.h"

namespace contentgen::art {

namespace {

constexpr Argb kWindowInk = Rgba(40, 25, 15);

// One monster: a body of its own shape and colour, two eyes and horns or spikes.
struct MonsterLook {
    Argb top, bottom;
    // 0 bull (wide with horns), 1 serpent (tall), 2 crab (claws), 3 bat (wings), 4 golem
    // (square), 5 spider (legs), 6 dragon (spikes).
    int build;
};

constexpr MonsterLook kLooks[kMonsterCount] = {
    {Rgba(200, 90, 40), Rgba(120, 40, 10), 0},  {Rgba(60, 190, 90), Rgba(20, 100, 40), 1},
    {Rgba(230, 60, 70), Rgba(130, 20, 30), 2},  {Rgba(130, 80, 200), Rgba(60, 30, 120), 3},
    {Rgba(150, 150, 160), Rgba(80, 80, 90), 4}, {Rgba(60, 60, 70), Rgba(20, 20, 25), 5},
    {Rgba(240, 190, 50), Rgba(170, 110, 10), 6},
};

Shape Body(const MonsterLook& look, double x, double m) {
    const double s = kMonsterSize;
    switch (look.build) {
    case 0:
        return shape::Union(shape::Box(x + 40, 90, s - 80, 130, 50),
                            shape::Union(shape::Capsule(x + 70, 100, x + 30, 40, 12), shape::Capsule(x + s - 70, 100, x + s - 30, 40, 12)));
    case 1:
        return shape::Union(shape::Capsule(m, 60, m, 195, 45), shape::Capsule(m, 185, m + 80, 215, 20));
    case 2:
        return shape::Union(shape::Box(x + 60, 110, s - 120, 100, 40),
                            shape::Union(shape::Circle(x + 40, 90, 32), shape::Circle(x + s - 40, 90, 32)));
    case 3: {
        Shape wings = shape::Polygon({{x + 10, 70}, {m, 140}, {x + s - 10, 70}, {x + s - 40, 190}, {m, 160}, {x + 40, 190}});
        return shape::Union(wings, shape::Circle(m, 140, 50));
    }
    case 4:
        return shape::Union(shape::Box(x + 55, 60, s - 110, 170, 8), shape::Box(x + 25, 110, s - 50, 50, 8));
    case 5: {
        Shape legs = shape::Circle(m, 140, 55);
        for (int i = 0; i < 4; ++i) {
            const double dy = 100 + i * 28;
            legs = shape::Union(legs, shape::Capsule(m, dy, x + 15, dy + 40 - i * 10, 7));
            legs = shape::Union(legs, shape::Capsule(m, dy, x + s - 15, dy + 40 - i * 10, 7));
        }
        return legs;
    }
    default: {
        Shape dragon = shape::Box(x + 50, 90, s - 100, 140, 45);
        for (int i = 0; i < 4; ++i) {
            const double sx = x + 70 + i * 40;
            dragon = shape::Union(dragon, shape::Polygon({{sx - 18, 95}, {sx, 35}, {sx + 18, 95}}));
        }
        return dragon;
    }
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
        for (const double ex : {m - 24, m + 24}) {
            c.Circle(ex, 130, 14, Rgba(255, 240, 120));
            c.Circle(ex, 132, 6, kWindowInk);
        }
        c.Line(m - 26, 175, m + 26, 175, 5, kWindowInk);
    }
    return c;
}

}  // namespace contentgen::art
