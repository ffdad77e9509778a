#include "blast_art.h"

#include <cmath>
#include <vector>

namespace contentgen::blast_art {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

Canvas Bolt() {
    Canvas c(kBoltW, kBoltH);
    // A zigzag from the tail (left) to the head (right): a wide glow, then the white core.
    const std::vector<shape::Point> zig = {{4, 17}, {26, 8}, {40, 24}, {62, 10}, {76, 25}, {96, 12}, {108, 17}};
    for (size_t i = 1; i < zig.size(); ++i) {
        const shape::Point a = zig[i - 1], b = zig[i];
        c.FillShape(shape::Capsule(a.x, a.y, b.x, b.y, 5.5), Solid(Rgba(120, 170, 255, 150)), 3);
    }
    for (size_t i = 1; i < zig.size(); ++i) {
        const shape::Point a = zig[i - 1], b = zig[i];
        c.FillShape(shape::Capsule(a.x, a.y, b.x, b.y, 2.0), Solid(Rgba(245, 250, 255)), 1);
    }
    c.Circle(108, 17, 5, Rgba(255, 255, 255));
    return c;
}

Canvas Spark() {
    Canvas c(kSparkSize, kSparkSize);
    const double m = kSparkSize / 2.0;
    c.FillShape(shape::Circle(m, m, 20), Solid(Rgba(140, 190, 255, 110)), 6);
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * kPi / 4, r = ray % 2 == 0 ? 25 : 16;
        c.FillShape(shape::Capsule(m, m, m + r * std::cos(a), m + r * std::sin(a), 2.2), Solid(Rgba(230, 240, 255)), 1);
    }
    c.Circle(m, m, 6, Rgba(255, 255, 255));
    return c;
}

Canvas BlastSheet(Argb hot, Argb rim) {
    Canvas sheet(kBlastCell * kBlastFrames, kBlastCell);
    const double m = kBlastCell / 2.0;
    for (int f = 0; f < kBlastFrames; ++f) {
        const double x = f * kBlastCell + m;
        const double p = double(f) / (kBlastFrames - 1);
        // Swells fast, then the flames thin out and fade.
        const double radius = 14 + 46 * std::sqrt(p);
        const double strength = f < 2 ? 1.0 : 1.0 - 0.8 * (p - 0.2);
        sheet.FillShape(shape::Circle(x, m, radius + 6), Solid(Fade(rim, 0.45 * strength)), 6);
        sheet.FillShape(shape::Circle(x, m, radius), Solid(Fade(rim, strength)), 3);
        // Tongues of flame around the ball.
        for (int t = 0; t < 9; ++t) {
            const double a = t * 2 * kPi / 9 + f * 0.35;
            const double reach = radius * (1.1 + 0.25 * ((t * 7 + f) % 3));
            sheet.FillShape(shape::Capsule(x, m, x + reach * std::cos(a), m + reach * std::sin(a), 5 + 3 * (1 - p)),
                            Solid(Fade(rim, 0.8 * strength)), 2);
        }
        sheet.FillShape(shape::Circle(x, m, radius * (0.75 - 0.45 * p)), Solid(Fade(hot, strength)), 4);
        // A dark ring of smoke in the last frames.
        if (f >= kBlastFrames / 2)
            sheet.FillShape(shape::Ring(shape::Circle(x, m, radius + 2), 5), Solid(Rgba(60, 50, 50, int(140 * p))), 3);
    }
    return sheet;
}

}  // namespace contentgen::blast_art
