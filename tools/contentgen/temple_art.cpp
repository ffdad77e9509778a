/*
 * Paints the temple in three separate pictures: the terrace, the portal at a given building stage,
 * and a sheet of smaller parts. The portal's size, stone colour and ornaments are computed from
 * the stage number, while the sheet places each part relative to its own rectangle. In all three,
 * later shapes cover earlier ones, so joints are hidden by drawing the covering piece last.
 */
#include "temple_art.h"

#include <array>
#include <cmath>
#include <vector>

namespace contentgen::art {

namespace {

constexpr double kTemplePi = 3.14159265358979323846;
constexpr Argb kTempleMarble = Rgba(235, 230, 220);
constexpr Argb kTempleMarbleShade = Rgba(165, 160, 160);
constexpr Argb kTempleGold = Rgba(245, 195, 70);

}  // namespace

Canvas TempleTerrace() {
    Canvas c(kTempleW, kTerraceH);
    c.FillRect({0, 16, kTempleW, kTerraceH - 16}, VerticalGradient(16, kTempleMarble, kTerraceH, Rgba(150, 140, 135)));
    // Each step is a light edge with a shadow line right under it, 32 pixels apart.
    for (int step = 0; step < 3; ++step) {
        const int y = 16 + step * 32;
        c.FillRect({0, y, kTempleW, 4}, Rgba(255, 255, 250));
        c.FillRect({0, y + 4, kTempleW, 3}, Fade(kTempleMarbleShade, 0.8));
    }
    // The top slab ends at y 20 and covers the first step's light edge, leaving that step's shadow
    // as the slab's own.
    c.FillShape(shape::Box(0, 0, kTempleW, 20, 4), VerticalGradient(0, Rgba(250, 248, 240), 20, Rgba(200, 195, 190)));
    return c;
}

Canvas TemplePortal(int stage) {
    Canvas c(kPortalW, kPortalH);
    // The foot of the portal stays at a fixed height while the stage grows it upward and outward.
    const double cx = kPortalW / 2.0, base = kPortalH - 6;
    // Stage 0 is 170 high and 124 wide; stage 6 is 290 high and 184 wide.
    const double height = 170 + stage * 20, half = 62 + stage * 5;
    const double top = base - height;
    // The mix weight goes from 0 at stage 0 to 1 at stage 6, from dull stone to marble.
    const Argb stone = Mix(Rgba(140, 130, 125), kTempleMarble, stage / 6.0);
    // The jambs, the arch over them and the dark opening, lit from inside as it grows.
    const Shape arch = shape::Union(shape::Box(cx - half, top + half, half * 2, height - half),
                                    shape::Circle(cx, top + half, half));
    // The circle's radius is half the box's width and its centre sits on the box's top edge, so
    // the walls run into the arch without a step.
    c.FillShape(arch, VerticalGradient(top, Shade(stone, 1.05), base, Shade(stone, 0.8)));
    // The opening shares the arch's circle centre with a radius 18 smaller, so the stone rim has
    // the same thickness all round.
    const double inner = half - 18;
    const Shape opening = shape::Union(shape::Box(cx - inner, top + half, inner * 2, height - half),
                                       shape::Circle(cx, top + half, inner));
    c.FillShape(opening, VerticalGradient(top, Mix(Rgba(40, 35, 60), Rgba(255, 230, 160), stage / 7.0), base,
                                          Rgba(30, 25, 45)));
    // Gold bands, one more per stage, and a keystone gem from the fourth on.
    for (int band = 0; band < stage; ++band) {
        // Bands climb from 20 pixels above the foot in sevenths of the straight wall: at stage 6
        // the wall is 198 high and the spacing about 28.
        const double y = base - 20 - band * (height - half) / 7.0;
        c.FillRect({int(cx - half), int(y), int(inner / 2.5), 4}, kTempleGold);
        c.FillRect({int(cx + inner + (half - inner) * 0.1), int(y), int(half - inner), 4}, kTempleGold);
    }
    // The gem is 32 pixels tall and sticks out 6 above the arch.
    if (stage >= 3) c.FillShape(shape::Polygon({{cx, top - 6}, {cx + 12, top + 10}, {cx, top + 26}, {cx - 12, top + 10}}),
                                VerticalGradient(top - 6, Rgba(255, 250, 210), top + 26, kTempleGold));
    // Only the last stage gets the gold outline, drawn over the finished stone.
    if (stage == kPortalStages - 1)
        c.FillShape(shape::Ring(arch, 3), Solid(kTempleGold));
    return c;
}

Canvas TempleParts() {
    // The teleport's right edge and the select ring's bottom edge set the sheet size, so a part
    // placed beyond either would need this changed.
    Canvas c(kTeleport.x + kTeleport.w, kSelectRing.y + kSelectRing.h);
    // A fluted pillar with capital and base.
    const Rect p = kPillar;
    // The shaft goes first; the capital and base drawn after it each overlap its ends by 2 pixels
    // and hide the joints.
    c.FillShape(shape::Box(p.x + 8, p.y + 20, 32, 262), VerticalGradient(p.y, kTempleMarble, p.y + p.h, kTempleMarbleShade));
    for (int f = 0; f < 3; ++f) c.FillRect({p.x + 14 + f * 9, p.y + 26, 2, 250}, Fade(kTempleMarbleShade, 0.7));
    c.FillShape(shape::Box(p.x, p.y + 4, 48, 18, 3), Solid(Rgba(245, 240, 230)));
    c.FillShape(shape::Box(p.x + 2, p.y + 280, 44, 18, 3), Solid(Rgba(215, 210, 205)));
    // A pennant on its staff.
    const Rect f = kPennant;
    c.FillRect({f.x + 2, f.y, 3, f.h}, Rgba(120, 90, 50));
    // The .0 literals make the coordinates double, since int values would be narrowed inside the
    // braces.
    c.FillShape(shape::Polygon({{f.x + 5.0, f.y + 4.0}, {f.x + 42.0, f.y + 14.0}, {f.x + 5.0, f.y + 26.0}}),
                VerticalGradient(f.y, Rgba(230, 60, 60), f.y + 26, Rgba(160, 30, 40)));
    // The ruined statue: a broken stump on its plinth and rubble.
    const Rect r = kStatueRuined;
    const double rx = r.x + r.w / 2.0;
    c.FillShape(shape::Box(rx - 26, r.y + 100, 52, 18, 2), Solid(Rgba(130, 125, 120)));
    c.FillShape(shape::Polygon({{rx - 14, r.y + 100.0}, {rx - 12, r.y + 64.0}, {rx - 2, r.y + 58.0}, {rx + 6, r.y + 70.0},
                                {rx + 12, r.y + 62.0}, {rx + 14, r.y + 100.0}}),
                Solid(Rgba(120, 115, 112)));
    // Each entry holds the offset from the statue's centre, the height within its rectangle and
    // the radius of one stone.
    for (const auto& s : std::vector<std::array<double, 3>>{{-24, 96, 6}, {20, 97, 5}, {28, 92, 4}})
        c.FillShape(shape::Circle(rx + s[0], r.y + s[1], s[2]), Solid(Rgba(105, 100, 98)));
    // The restored statue: a marble figure with a gold wreath and a raised arm.
    const Rect st = kStatueRestored;
    const double sx = st.x + st.w / 2.0;
    c.FillShape(shape::Box(sx - 26, st.y + 100, 52, 18, 2), Solid(Rgba(215, 210, 205)));
    c.FillShape(shape::Capsule(sx, st.y + 40, sx, st.y + 96, 11), VerticalGradient(st.y + 30, kTempleMarble, st.y + 100, kTempleMarbleShade));
    // One arm ends above the head's centre and the other hangs down, both starting at the same
    // shoulder height.
    c.FillShape(shape::Capsule(sx + 8, st.y + 46, sx + 22, st.y + 18, 4), Solid(kTempleMarble));
    c.FillShape(shape::Capsule(sx - 8, st.y + 46, sx - 18, st.y + 72, 4), Solid(kTempleMarble));
    c.FillShape(shape::Circle(sx, st.y + 26, 10), Solid(kTempleMarble));
    c.FillShape(shape::Ring(shape::Circle(sx, st.y + 24, 10), 2.5), Solid(kTempleGold));
    // The select ring under the portal.
    const Rect sr = kSelectRing;
    // Each ring is inset 2 pixels more at the sides and 1 more at top and bottom, and its alpha
    // falls from 220 to 160 to 100, so the glow fades inward.
    for (int w = 0; w < 3; ++w)
        c.FillShape(shape::Ring(shape::Box(sr.x + 10 + w * 2, sr.y + 10 + w, sr.w - 20 - w * 4, sr.h - 20 - w * 2, 14), 2),
                    Solid(Rgba(255, 230, 140, 220 - w * 60)), 2);
    // The teleport: a swirl of blue light.
    const Rect t = kTeleport;
    const double tx = t.x + t.w / 2.0, ty = t.y + t.h / 2.0;
    c.FillShape(shape::Circle(tx, ty, 70), Solid(Rgba(120, 180, 255, 120)), 30);
    for (int arm = 0; arm < 5; ++arm)
        for (int i = 0; i < 14; ++i) {
            // The five arms start 72 degrees apart, and each dot turns 0.32 radians and moves 4.2
            // pixels outward. The last one lies 62.6 from the centre, inside the halo's 70.
            const double a = arm * 2 * kTemplePi / 5 + i * 0.32, rr = 8 + i * 4.2;
            // Dots shrink from radius 5 to 1.75 and fade from alpha 230 to 100 along the arm; many
            // more than 14 would make the radius negative.
            c.FillShape(shape::Circle(tx + rr * std::cos(a), ty + rr * std::sin(a), 5 - i * 0.25),
                        Solid(Rgba(220, 240, 255, 230 - i * 10)), 2);
        }
    // The bright core is drawn last and covers the inner ends of the arms, which begin at radius
    // 8.
    c.FillShape(shape::Circle(tx, ty, 14), Solid(Rgba(255, 255, 255, 240)), 6);
    // A soft glow.
    const Rect g = kTempleGlow;
    c.FillShape(shape::Circle(g.x + 64, g.y + 64, 30), Solid(Rgba(255, 240, 190, 220)), 36);
    return c;
}

}  // namespace contentgen::art
