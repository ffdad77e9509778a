// The castle level map's sheet, drawn shape by shape.
#include "castle_art.h"

#include <cmath>

#include "synth.h"

namespace contentgen::art {

namespace {

constexpr Argb kCastleRim = Rgba(215, 175, 80);
constexpr Argb kCastleInk = Rgba(25, 22, 35);
constexpr Argb kCastleSkin = Rgba(250, 215, 180);

// The box is inset by 2 pixels, so its soft edge stays inside r and does not touch the neighbour
// on the sheet. The rim runs inwards from there.
void CastlePanel(Canvas& c, Rect r, Argb top, Argb bottom, double corner = 16) {
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, corner), VerticalGradient(r.y, top, r.y + r.h, bottom),
                   kCastleRim, 3);
}

// Both strokes meet at (x - 3, y + 7), where their round ends close the corner. The point given is
// roughly the middle of the mark.
void CastleTick(Canvas& c, double x, double y, Argb colour) {
    c.Line(x - 9, y, x - 3, y + 7, 4, colour);
    c.Line(x - 3, y + 7, x + 10, y - 8, 4, colour);
}

// A tile with a mark in its lower right corner: normal levels blue, puzzle levels violet.
void CastleButtonBack(Canvas& c, int look) {
    // Columns are 100 apart while a tile is 96 wide, leaving 4 empty pixels. Look 4 covers 400 to
    // 496, just before the cover at 500.
    const double x = look * 100.0, y = kCastleButtonY, w = kCastleButtonW, h = kCastleButtonH;
    // Look 4 counts as both puzzle and skipped: it keeps the puzzle knob, but the grey set below
    // replaces the violet, so that assignment has to come after the puzzle colours.
    const bool puzzle = look >= 2, done = look == 1 || look == 3, skipped = look == 4;
    Argb top = puzzle ? Rgba(170, 110, 230) : Rgba(90, 150, 240), bottom = puzzle ? Rgba(90, 40, 150) : Rgba(30, 70, 160);
    if (skipped) top = Rgba(170, 170, 180), bottom = Rgba(90, 90, 105);
    c.OutlineShape(shape::Box(x + 3, y + 3, w - 6, h - 6, 14), VerticalGradient(y, top, y + h, bottom), kCastleRim, 3);
    if (puzzle) {  // a puzzle piece's knob on the top edge
        c.FillShape(shape::Circle(x + w / 2, y + 8, 9), Solid(Fade(Rgba(255, 255, 255), 0.35)));
    }
    if (done) {
        // The badge is centred 20 pixels in from the corner with radius 13, and the tick is drawn
        // after it to lie on top.
        c.Circle(x + w - 20, y + h - 20, 13, Rgba(60, 180, 70));
        CastleTick(c, x + w - 20, y + h - 20, Rgba(255, 255, 255));
    }
    if (skipped) {  // an arrow past the tile
        c.Line(x + w - 34, y + h - 20, x + w - 12, y + h - 20, 4, Rgba(255, 255, 255));
        c.Line(x + w - 20, y + h - 28, x + w - 12, y + h - 20, 4, Rgba(255, 255, 255));
        c.Line(x + w - 20, y + h - 12, x + w - 12, y + h - 20, 4, Rgba(255, 255, 255));
    }
}

// Paints back to front: the body starts at y + 130 and the head reaches down to y + 135, so the
// head must follow to cover the collar. The offsets are fixed pixels made for a 200 by 280
// rectangle; r is not used to scale the figure.
void CastleHero(Canvas& c, Rect r, Argb robe, Argb hair, bool messenger) {
    const double m = r.x + r.w / 2.0, y = r.y;
    c.OutlineShape(shape::Box(m - 60, y + 130, 120, 145, 40), VerticalGradient(y + 130, robe, y + 275, Shade(robe, 0.6)),
                   kCastleInk, 3);
    c.OutlineShape(shape::Circle(m, y + 85, 50), Solid(kCastleSkin), kCastleInk, 3);
    c.Circle(m - 17, y + 80, 6, kCastleInk);
    c.Circle(m + 17, y + 80, 6, kCastleInk);
    c.Line(m - 16, y + 108, m, y + 116, 3, kCastleInk);
    c.Line(m, y + 116, m + 16, y + 108, 3, kCastleInk);
    if (messenger) {  // a winged helmet and a staff
        c.OutlineShape(shape::Box(m - 50, y + 30, 100, 34, 16), Solid(Rgba(230, 200, 90)), kCastleInk, 2.5);
        // One outline serves both wings, mirrored by the sign. The tips lie 98 pixels from the
        // middle, which just fits the 100 on each side.
        for (int side : {-1, 1})
            c.OutlineShape(shape::Polygon({{m + side * 48, y + 50}, {m + side * 96, y + 14}, {m + side * 86, y + 44},
                                           {m + side * 98, y + 56}, {m + side * 50, y + 62}}),
                           Solid(Rgba(250, 250, 255)), kCastleInk, 2);
        c.Line(r.x + 22, y + 110, r.x + 22, y + 275, 6, Rgba(230, 200, 90));
    } else {  // a red beard and a hammer
        c.FillShape(shape::Box(m - 36, y + 30, 72, 22, 10), Solid(hair));
        // Drawn after the mouth, so the beard hides the lower part of it, from y + 112 down.
        c.OutlineShape(shape::Box(m - 38, y + 112, 76, 40, 18), Solid(hair), kCastleInk, 2);
        c.Line(r.x + r.w - 26, y + 140, r.x + r.w - 26, y + 270, 7, Rgba(120, 80, 40));
        // Comes after the handle, whose top at y + 140 disappears behind the hammer's head.
        c.OutlineShape(shape::Box(r.x + r.w - 52, y + 118, 52, 30, 5), Solid(Rgba(150, 155, 165)), kCastleInk, 2);
    }
}

// The puffs share one gradient measured on the whole cloud, so they shade as a single body where
// they overlap. Positions and radii are paired by index, and the loop's 6 must match both lists.
void CastleCloud(Canvas& c, Rect r) {
    const double x = r.x, y = r.y;
    // Every puff inside the cloud's rectangle: the sheet would cut one that crossed it.
    const shape::Point puffs[] = {{70, 110}, {130, 80}, {200, 90}, {240, 120}, {150, 110}, {60, 132}};
    const double radii[] = {50, 62, 55, 45, 56, 35};
    for (int i = 0; i < 6; ++i)
        c.FillShape(shape::Circle(x + puffs[i].x, y + puffs[i].y, radii[i]),
                    VerticalGradient(y + 20, Rgba(255, 255, 255, 245), y + r.h, Rgba(200, 210, 235, 245)));
}

}  // namespace

Canvas CastleMapSheet() {
    // The pack window is the lowest rectangle, so its bottom edge, 720 + 500 = 1220, sets the
    // height. A picture placed lower would be cut. The canvas starts transparent, and what is not
    // drawn stays so.
    Canvas c(1024, kCastlePack.y + kCastlePack.h);
    CastlePanel(c, kCastleBackPanel, Rgba(60, 50, 90, 235), Rgba(30, 25, 50, 235));
    CastlePanel(c, kCastleBuildPanel, Rgba(70, 55, 40, 240), Rgba(35, 25, 20, 240));
    for (int look = 0; look < kCastleButtonLooks; ++look) CastleButtonBack(c, look);
    const Rect v = kCastleButtonCover;
    // Alpha 80 lets the button beneath show through; the ring that follows marks the border more
    // strongly.
    c.FillShape(shape::Box(v.x + 3, v.y + 3, v.w - 6, v.h - 6, 14), Solid(Rgba(255, 250, 220, 80)));
    c.FillShape(shape::Ring(shape::Box(v.x + 3, v.y + 3, v.w - 6, v.h - 6, 14), 4), Solid(Rgba(255, 240, 160)));
    const Rect s = kCastleButtonShadow;
    // Softness 5 spreads the edge 2.5 pixels past the box. The box ends 4 pixels before the right
    // edge of its cell, which leaves room for that.
    c.FillShape(shape::Box(s.x + 8, s.y + 10, s.w - 12, s.h - 12, 14), Solid(Rgba(0, 0, 0, 110)), 5);
    const Rect l = kCastleLock;
    // The shackle is a full rounded ring down to l.y + 40; the body drawn next starts at l.y + 24
    // and hides its lower part, so an arch remains.
    c.FillShape(shape::Ring(shape::Box(l.x + 14, l.y + 4, l.w - 28, 36, 12), 6), Solid(Rgba(170, 170, 180)));
    c.OutlineShape(shape::Box(l.x + 4, l.y + 24, l.w - 8, l.h - 26, 6),
                   VerticalGradient(l.y + 24, Rgba(240, 200, 80), l.y + l.h, Rgba(170, 120, 30)), kCastleInk, 2);
    c.Circle(l.x + l.w / 2.0, l.y + 44, 5, kCastleInk);
    const Rect p = kCastlePlate;
    c.OutlineShape(shape::Box(p.x + 1, p.y + 1, p.w - 2, p.h - 2, 10), Solid(Rgba(250, 240, 210)), kCastleRim, 2);
    const Rect f = kCastleFlash;
    // The blur of 8 reaches 4 pixels outwards, within the 6 left free around the box.
    c.FillShape(shape::Box(f.x + 6, f.y + 6, f.w - 12, f.h - 12, 16), Solid(Rgba(255, 250, 200, 150)), 8);
    const Rect o = kCastleOverlay;
    c.FillShape(shape::Box(o.x + 4, o.y + 4, o.w - 8, o.h - 8, 14), Solid(Rgba(40, 40, 50, 170)));
    const Rect b = kCastleBurst;
    for (int ray = 0; ray < 10; ++ray) {
        // Ten rays at steps of 36 degrees. Each ends 55 from the centre plus 3 for its round end,
        // so 58 of the 60 pixels available are used.
        const double a = ray * kPi / 5;
        c.Line(b.x + 60 + 18 * std::cos(a), b.y + 60 + 18 * std::sin(a), b.x + 60 + 55 * std::cos(a),
               b.y + 60 + 55 * std::sin(a), 6, Rgba(255, 220, 90));
    }
    CastleCloud(c, kCastleCloud);
    CastlePanel(c, kCastleHeroWindow, Rgba(250, 240, 210, 245), Rgba(225, 205, 160, 245), 24);
    CastlePanel(c, kCastleHelp, Rgba(70, 60, 110, 245), Rgba(35, 28, 60, 245), 22);
    CastleHero(c, kCastleHeroMessenger, Rgba(60, 130, 220), Rgba(240, 220, 120), true);
    CastleHero(c, kCastleHeroSmith, Rgba(140, 80, 40), Rgba(200, 70, 30), false);
    CastlePanel(c, kCastlePack, Rgba(235, 220, 180, 225), Rgba(200, 175, 130, 225), 30);
    return c;
}

}  // namespace contentgen::art
