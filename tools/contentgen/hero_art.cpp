/*
 * Paints the round slot layers, hero emblems, marks and projectiles, each function returning a new
 * canvas. The layers are built back to front from filled shapes, so the order of the calls inside
 * a function decides what stays visible. SlotBack, SlotRing and SlotDown share one size and
 * centre, so they line up when stacked at the same position, while SlotGlow is larger.
 */
#include "hero_art.h"

#include <algorithm>
#include <cmath>

namespace contentgen::hero_art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A star of n corners (n = 3 or 4: a plain polygon) centred on (cx, cy).
shape::Point Corner(double cx, double cy, double r, double angle) {
    return {cx + r * std::cos(angle), cy + r * std::sin(angle)};
}

// Starts at the top, since y grows downwards, and goes round in equal steps. Above four points an
// inner corner at 0.45 of the radius follows each outer one half a step later: 5 points give 10
// corners 36 degrees apart, while 4 give a plain diamond.
Shape Star(double cx, double cy, double outer, int points) {
    std::vector<shape::Point> corners;
    const bool plain = points <= 4;
    const double inner = outer * 0.45;
    for (int k = 0; k < points; ++k) {
        const double a = -kPi / 2 + 2 * kPi * k / points;
        corners.push_back(Corner(cx, cy, outer, a));
        if (!plain) corners.push_back(Corner(cx, cy, inner, a + kPi / points));
    }
    return shape::Polygon(corners);
}

Canvas Glow(int size, Argb colour, double inner, double outer) {
    Canvas c(size, size);
    const double m = size / 2.0;
    c.FillRect({0, 0, size, size}, [&](double x, double y) {
        const double d = std::hypot(x - m, y - m) / m;
        const double band = std::clamp(1.0 - std::abs(d - (inner + outer) / 2) / ((outer - inner) / 2), 0.0, 1.0);
        return Fade(colour, band * band);
    });
    return c;
}

}  // namespace

const std::vector<HeroLook>& HeroLooks() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<HeroLook> looks = {
        {"h01_ger", Rgba(235, 80, 70), 5},   {"h02_the", Rgba(250, 140, 40), 3}, {"h03_per", Rgba(90, 200, 90), 6},
        {"h04_bel", Rgba(80, 150, 240), 4},  {"h05_her", Rgba(240, 200, 60), 8}, {"h06_ody", Rgba(200, 110, 230), 7},
        {"h07_jas", Rgba(60, 200, 200), 5},  {"h08_zeu", Rgba(250, 240, 130), 6}, {"h09_pla", Rgba(160, 160, 180), 4},
        {"boreas", Rgba(150, 210, 255), 6},
    };
    return looks;
}

Canvas SlotBack() {
    Canvas c(kSlotSize, kSlotSize);
    const double m = kSlotSize / 2.0;
    // The shadow goes first, shifted down and right, so that only its rim shows past the disc.
    c.FillShape(shape::Circle(m + 2, m + 3, m - 4), Solid(Rgba(0, 0, 0, 110)), 4);
    c.FillShape(shape::Circle(m, m, m - 5), VerticalGradient(5, Rgba(48, 60, 104), kSlotSize - 5, Rgba(20, 24, 50)));
    return c;
}

Canvas SlotRing() {
    Canvas c(kSlotSize, kSlotSize);
    const double m = kSlotSize / 2.0;
    c.FillShape(shape::Ring(shape::Circle(m, m, m - 6), 4), VerticalGradient(0, Rgba(255, 226, 140), kSlotSize, Rgba(170, 110, 30)));
    return c;
}

// The extra 24 pixels mean it must sit 12 pixels up and left of the slot to share its centre. The
// brightest circle is then about 44 pixels out, just past the slot's half size of 42.
Canvas SlotGlow() { return Glow(kSlotSize + 24, Rgba(255, 240, 170), 0.62, 1.0); }

Canvas SlotDown() {
    Canvas c(kSlotSize, kSlotSize);
    const double m = kSlotSize / 2.0;
    c.FillShape(shape::Circle(m, m, m - 8), Solid(Rgba(0, 0, 20, 120)));
    return c;
}

Canvas Face(const HeroLook& look, bool lit) {
    Canvas c(kFaceSize, kFaceSize);
    const double m = kFaceSize / 2.0;
    // An unlit face keeps some of the hero's colour mixed with grey, so it can still be told
    // apart.
    const Argb base = lit ? look.colour : Mix(look.colour, Rgba(70, 74, 90), 0.65);
    c.FillShape(shape::Circle(m, m, m - 3), VerticalGradient(3, Shade(base, 1.25), kFaceSize - 3, Shade(base, 0.7)));
    c.FillShape(Star(m, m + 1, m - 12, look.points), Solid(lit ? Rgba(255, 255, 245) : Rgba(190, 192, 205)));
    if (lit) c.FillShape(shape::Ring(shape::Circle(m, m, m - 3), 2.5), Solid(Rgba(255, 250, 210)));
    return c;
}

Canvas Pip() {
    Canvas c(kPipSize, kPipSize);
    c.FillShape(shape::Circle(kPipSize / 2.0, kPipSize / 2.0, kPipSize / 2.0 - 0.5),
                VerticalGradient(0, Rgba(255, 240, 150), kPipSize, Rgba(230, 140, 20)));
    return c;
}

Canvas Spot(bool lit) {
    Canvas c(kSpotSize, kSpotSize);
    const double m = kSpotSize / 2.0;
    c.OutlineShape(shape::Circle(m, m, m - 1), Solid(lit ? Rgba(255, 210, 60) : Rgba(40, 44, 70)),
                   lit ? Rgba(255, 250, 220) : Rgba(150, 130, 90), 1.5);
    return c;
}

Canvas Target() { return Glow(kTargetSize, Rgba(255, 120, 40), 0.6, 0.98); }

Canvas Bolt() {
    Canvas c(kBoltSize, kBoltSize);
    const double m = kBoltSize / 2.0;
    c.FillRect({0, 0, kBoltSize, kBoltSize}, [&](double x, double y) {
        const double d = std::clamp(1.0 - std::hypot(x - m, y - m) / m, 0.0, 1.0);
        // The alpha is capped at full, which makes a solid core about a third of the radius wide;
        // halfway out, d = 0.5 gives 0.55, an alpha of 140.
        return Rgba(255, 255, 255, static_cast<int>(255 * std::min(1.0, d * d * 2.2)));
    });
    return c;
}

Canvas Eagle() {
    Canvas c(kEagleSize, kEagleSize);
    const double m = kEagleSize / 2.0;
    // The outline mirrors about the vertical line x = m, so a corner moved on one side needs its
    // partner moved too.
    const Shape wings = shape::Polygon({{2, m - 8}, {m - 6, m - 2}, {m, m - 12}, {m + 6, m - 2}, {kEagleSize - 2.0, m - 8},
                                        {m + 8, m + 6}, {m, m + 16}, {m - 8, m + 6}});
    c.FillShape(shape::Translate(wings, 1.5, 2), Solid(Rgba(0, 0, 0, 90)), 3);
    c.OutlineShape(wings, VerticalGradient(m - 12, Rgba(250, 252, 255), m + 16, Rgba(170, 200, 235)), Rgba(60, 80, 120), 1.5);
    return c;
}

}  // namespace contentgen::hero_art
