/*
 * Paints the mini-games' pictures: first those of the crash game and the effects around a finished
 * picture, then the mosaics' scenes and tile overlays. Each public function fills a new Canvas
 * from back to front and returns it, and the only shared data are constant tables. A mosaic scene
 * is built in two steps: common code lays sky and ground from a colour table, then a painter
 * chosen by the same index adds the shapes. Scattered stars, flowers and specks come from
 * remainders of the loop counter, not random numbers, so every run gives the same picture.
 */
#include "minigame_art.h"

#include <cmath>

namespace contentgen::art {

Canvas CrashPicture() {
    // A hillside under a sun with a house: every part shows something of its own.
    Canvas c(kCrashW, kCrashH);
    c.FillRect({0, 0, kCrashW, kCrashH}, VerticalGradient(0, Rgba(90, 160, 235), 240, Rgba(200, 230, 255)));
    c.FillShape(shape::Circle(470, 90, 55), Solid(Rgba(255, 215, 60)));
    // Both hills are circles centred below the 390 high canvas, so only their tops show, at y 190
    // and 260.
    c.FillShape(shape::Circle(150, 520, 330), Solid(Rgba(70, 160, 70)));
    c.FillShape(shape::Circle(520, 560, 300), Solid(Rgba(40, 125, 60)));
    c.OutlineShape(shape::Box(230, 170, 140, 110), Solid(Rgba(230, 120, 70)), Rgba(90, 40, 20), 3);
    // The roof's base lies 5 pixels below the top of the walls, so no sky shows between them, and
    // it overhangs by 15 on each side.
    c.FillShape(shape::Polygon({{215, 175}, {300, 100}, {385, 175}}), Solid(Rgba(170, 40, 40)));
    c.FillRect({285, 220, 30, 60}, Rgba(100, 60, 30));
    c.FillShape(shape::Circle(90, 120, 40), Solid(Rgba(255, 255, 255, 230)));
    c.FillShape(shape::Circle(130, 110, 45), Solid(Rgba(255, 255, 255, 230)));
    c.FillShape(shape::Capsule(70, 330, 70, 250, 10), Solid(Rgba(110, 70, 40)));
    // The crown comes after the trunk and hides its upper end.
    c.FillShape(shape::Circle(70, 235, 45), Solid(Rgba(30, 110, 40)));
    c.FillShape(shape::Circle(540, 330, 30), Solid(Rgba(240, 90, 160)));
    // The cut lines, so that every part reads as a piece.
    for (int x = 1; x < kCrashCols; ++x) c.Line(x * kCrashPartW, 0, x * kCrashPartW, kCrashH, 2, Rgba(60, 40, 20, 160));
    // Counting from 1 leaves the outer edges to the border below; the cuts fall at y 130 and 260.
    for (int y = 1; y < kCrashRows; ++y) c.Line(0, y * kCrashPartH, kCrashW, y * kCrashPartH, 2, Rgba(60, 40, 20, 160));
    // Colour 0 has no alpha, so the fill leaves the picture visible and only the border is added.
    c.OutlineShape(shape::Box(1, 1, kCrashW - 2, kCrashH - 2), Solid(0), Rgba(60, 40, 20), 3);
    return c;
}

Canvas Sky() {
    Canvas c(kSkyW, kSkyH);
    c.FillRect({0, 0, kSkyW, kSkyH}, VerticalGradient(0, Rgba(40, 50, 120), kSkyH, Rgba(240, 150, 110)));
    // The heights stay between 10 and 69, in the upper part of the sky: i = 3 gives 111 % 60 = 51,
    // so y 61.
    for (int i = 0; i < 12; ++i) c.Circle(20 + i * 20.0, 10 + (i * 37) % 60, 1.2, Rgba(255, 255, 230));
    return c;
}

Canvas HelpBar() {
    // The sheet is 164 by 48. The black square sits to the right of the fill and ends exactly at
    // the frame's width, 152 + 12.
    Canvas c(kHelpFrame.w, kHelpFill.y + kHelpFill.h);
    const Rect f = kHelpFrame;
    c.OutlineShape(shape::Box(f.x + 1, f.y + 1, f.w - 2, f.h - 2, 8), Solid(Rgba(20, 25, 45, 220)), Rgba(215, 175, 80), 2);
    const Rect l = kHelpFill;
    // The colour changes only with height, so the fill looks the same at whatever width it is cut.
    c.FillRect(l, VerticalGradient(l.y, Rgba(150, 255, 160), l.y + l.h, Rgba(30, 150, 60)));
    c.FillRect(kDark, Rgba(0, 0, 0));
    return c;
}

Canvas PictureGlow() {
    Canvas c(kGlowSize, kGlowSize);
    const double centre = kGlowSize / 2.0;
    // Radius 28.8 plus a soft rim of 32 reaches 60.8, short of the 64 to the edge, so the glow
    // isn't cut off square.
    c.FillShape(shape::Circle(centre, centre, centre * 0.45), Solid(Rgba(255, 255, 255, 200)), centre * 0.5);
    return c;
}

Canvas PictureRays() {
    Canvas c(kRaysSize, kRaysSize);
    const double centre = kRaysSize / 2.0, inner = centre * 0.35, outer = centre * 0.95;
    const int beams = 12;
    for (int i = 0; i < beams; ++i) {
        // Beams stand 30 degrees apart and half is 6.75 degrees, so a beam is 13.5 wide at its
        // outer end and leaves a gap of 16.5. A factor of 1 instead of 0.45 would close the ring.
        const double a = 2 * M_PI * i / beams, half = M_PI / beams * 0.45;
        const auto at = [&](double r, double angle) { return shape::Point{centre + r * std::cos(angle), centre + r * std::sin(angle)}; };
        // The corners go round the beam in order; swapping the two outer ones would make its sides
        // cross.
        c.FillShape(shape::Polygon({at(inner, a - half * 0.3), at(outer, a - half), at(outer, a + half), at(inner, a + half * 0.3)}),
                    Solid(Rgba(255, 255, 255, 110)), 6);
    }
    return c;
}

}  // namespace contentgen::art

namespace contentgen::art {

namespace {

// Each scene: sky from top to horizon, ground, and its own shapes.
struct MosaicScene {
    Argb sky_top, sky_bottom, ground;
};
// Rows are indexed by scene number and must keep the order of kPainters.
const MosaicScene kScenes[kMosaicPictures] = {
    {Rgba(80, 150, 230), Rgba(210, 235, 255), Rgba(40, 110, 190)},   // a sea with a boat
    {Rgba(250, 170, 90), Rgba(255, 230, 170), Rgba(70, 140, 60)},    // a castle on a hill
    {Rgba(20, 30, 80), Rgba(90, 80, 150), Rgba(50, 60, 70)},         // mountains under the moon
    {Rgba(120, 200, 240), Rgba(230, 250, 255), Rgba(110, 180, 70)},  // a flower meadow with a mill
};

void PaintSea(Canvas& c) {
    c.FillShape(shape::Circle(440, 80, 45), Solid(Rgba(255, 230, 90)));
    // The waves start at the horizon, y 260, and the boat is painted after them so that its hull
    // covers them.
    for (int i = 0; i < 6; ++i) c.Line(0, 260 + i * 24, kMosaicW, 268 + i * 24, 3, Rgba(200, 230, 255, 160));
    c.FillShape(shape::Polygon({{170, 250}, {330, 250}, {300, 290}, {200, 290}}), Solid(Rgba(140, 80, 40)));
    c.FillShape(shape::Polygon({{250, 110}, {250, 240}, {330, 240}}), Solid(Rgba(250, 250, 240)));
    c.FillShape(shape::Polygon({{240, 130}, {240, 240}, {180, 240}}), Solid(Rgba(230, 80, 70)));
    c.Line(248, 100, 248, 252, 4, Rgba(90, 50, 20));
    c.FillShape(shape::Circle(90, 90, 30), Solid(Rgba(255, 255, 255, 220)));
    c.FillShape(shape::Circle(125, 85, 36), Solid(Rgba(255, 255, 255, 220)));
}

void PaintCastle(Canvas& c) {
    // The hill's top is at y 240, above the castle's base at 270, so walls and towers stand in the
    // hill and not in the air.
    c.FillShape(shape::Circle(276, 620, 380), Solid(Rgba(90, 160, 70)));
    c.OutlineShape(shape::Box(200, 130, 150, 140), Solid(Rgba(190, 185, 175)), Rgba(90, 85, 80), 3);
    for (int x : {180, 340})
        c.OutlineShape(shape::Box(x, 90, 40, 180), Solid(Rgba(205, 200, 190)), Rgba(90, 85, 80), 3);
    for (int x : {180, 340}) c.FillShape(shape::Polygon({{x - 6.0, 92}, {x + 20.0, 40}, {x + 46.0, 92}}), Solid(Rgba(60, 80, 170)));
    c.FillShape(shape::Box(255, 210, 40, 60, 18), Solid(Rgba(90, 55, 30)));
    c.FillShape(shape::Circle(80, 70, 40), Solid(Rgba(255, 245, 200)));
    c.FillShape(shape::Circle(470, 320, 40), Solid(Rgba(30, 100, 40)));
    c.FillShape(shape::Circle(80, 330, 34), Solid(Rgba(30, 100, 40)));
}

void PaintMountains(Canvas& c) {
    c.FillShape(shape::Circle(430, 80, 40), Solid(Rgba(250, 245, 210)));
    // A second disc in the sky's colour at that height cuts the moon to a crescent. It has to
    // follow the scene's sky colours if they change.
    c.FillShape(shape::Circle(445, 70, 36), Solid(Rgba(40, 45, 100)));
    // Stars come before the mountains, which then cover those that fall behind them.
    for (int i = 0; i < 20; ++i) c.Circle(20 + (i * 53) % 520, 15 + (i * 37) % 140, 1.8, Rgba(255, 255, 230));
    c.FillShape(shape::Polygon({{0, 300}, {150, 120}, {300, 300}}), Solid(Rgba(90, 90, 120)));
    c.FillShape(shape::Polygon({{200, 300}, {380, 100}, {552, 300}}), Solid(Rgba(110, 105, 140)));
    // Each snow cap repeats its mountain's peak and nearly follows its slopes, so a moved peak
    // needs its cap moved too.
    c.FillShape(shape::Polygon({{350, 132}, {380, 100}, {410, 132}}), Solid(Rgba(240, 240, 255)));
    c.FillShape(shape::Polygon({{128, 146}, {150, 120}, {172, 146}}), Solid(Rgba(240, 240, 255)));
    c.FillRect({250, 320, 40, 30}, Rgba(250, 200, 90));
    c.FillShape(shape::Polygon({{240, 322}, {270, 296}, {300, 322}}), Solid(Rgba(120, 50, 40)));
}

void PaintMeadow(Canvas& c) {
    c.FillShape(shape::Circle(100, 80, 42), Solid(Rgba(255, 220, 70)));
    c.OutlineShape(shape::Box(380, 150, 60, 130), Solid(Rgba(230, 210, 170)), Rgba(100, 70, 40), 3);
    c.Line(410, 150, 340, 80, 8, Rgba(120, 80, 50));
    c.Line(410, 150, 480, 80, 8, Rgba(120, 80, 50));
    c.Line(410, 150, 340, 220, 8, Rgba(120, 80, 50));
    c.Line(410, 150, 480, 220, 8, Rgba(120, 80, 50));
    const Argb flowers[4] = {Rgba(240, 70, 90), Rgba(250, 240, 90), Rgba(160, 90, 230), Rgba(255, 255, 255)};
    // Centres stay within x 15 to 544 and y 300 to 389, so with radius 7 every flower is whole and
    // below the horizon.
    for (int i = 0; i < 40; ++i) c.FillShape(shape::Circle(15 + (i * 61) % 530, 300 + (i * 29) % 90, 7), Solid(flowers[i % 4]));
}

// One painter per scene. A raised kMosaicPictures without a new entry here would leave a null
// pointer for MosaicPicture to call.
void (*const kPainters[kMosaicPictures])(Canvas&) = {PaintSea, PaintCastle, PaintMountains, PaintMeadow};

}  // namespace

Canvas MosaicPicture(int scene) {
    // The scene must be 0 to kMosaicPictures - 1; it indexes both tables directly.
    const MosaicScene& s = kScenes[scene];
    Canvas c(kMosaicW, kMosaicH);
    c.FillRect({0, 0, kMosaicW, kMosaicH}, VerticalGradient(0, s.sky_top, 260, s.sky_bottom));
    c.FillRect({0, 260, kMosaicW, kMosaicH - 260}, s.ground);
    // The painter runs last because sky and ground together cover the whole canvas. Its shapes are
    // placed for the fixed horizon at y 260.
    kPainters[scene](c);
    return c;
}

Canvas MosaicFrame() {
    const int w = kMosaicW + 2 * kMosaicFrameBorder, h = kMosaicH + 2 * kMosaicFrameBorder;
    Canvas c(w, h);
    c.OutlineShape(shape::Box(1, 1, w - 2, h - 2, 10), Solid(Rgba(120, 75, 35)), Rgba(60, 35, 15), 4);
    // The dark opening is 2 pixels larger than the picture on each side, so a thin dark line stays
    // visible around a picture placed at the border's offset.
    c.FillRect({kMosaicFrameBorder - 2, kMosaicFrameBorder - 2, kMosaicW + 4, kMosaicH + 4}, Rgba(40, 30, 25));
    return c;
}

Canvas MosaicSelect(const MosaicGrid& grid) {
    Canvas c(grid.tile_w, grid.tile_h);
    // The fill is fully transparent, so the selected tile shows through the frame.
    c.OutlineShape(shape::Box(1, 1, grid.tile_w - 2, grid.tile_h - 2, 4), Solid(0), Rgba(255, 215, 60), 5);
    return c;
}

Canvas MosaicCover(const MosaicGrid& grid) {
    Canvas c(grid.tile_w, grid.tile_h);
    c.OutlineShape(shape::Box(1, 1, grid.tile_w - 2, grid.tile_h - 2, 3), Solid(Rgba(255, 255, 255, 70)),
                   Rgba(255, 255, 255, 200), 2);
    return c;
}

Canvas MosaicDust() {
    Canvas c(kDustW, kDustH);
    // Positions and radii keep each speck whole inside the canvas: i = 5 lands at (243, 181) with
    // radius 2.2.
    for (int i = 0; i < 24; ++i) c.Circle(8 + (i * 47) % 240, 6 + (i * 71) % 180, 1.2 + (i % 3) * 0.5, Rgba(255, 240, 200, 90));
    return c;
}

}  // namespace contentgen::art
