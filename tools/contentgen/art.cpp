/*
 * Paints the test picture, gem animation, mouse cursors, GUI pieces, particle sprites and
 * backdrop. Each public function starts with a blank Canvas, paints it back to front and returns
 * it, so the order of the calls inside a function decides what covers what. The cursors share
 * MakeCursor, and the gem sheet is put together from cells drawn by DrawGem. Sizes and exact
 * colours come from the header, where the layout facts for the descriptors are kept too, so a
 * change there moves the pixels as well. The functions share no changing state and can be called
 * in any order.
 */
#include "art.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "synth.h"

namespace contentgen::art {

namespace {

constexpr Argb kGuiInk = Rgba(20, 30, 60);  // outlines of GUI pieces
constexpr Argb kShadow = Rgba(0, 0, 0, 90);

// A shape is a function that is negative inside, here below a wavy line, since y grows downwards.
// The phase shifts the first sine alone. With Hill(520, 40, 130, 25, 57, 1) the line at x = 0 lies
// at 520 + 40 * sin(1), about y = 554.
Shape Hill(double base, double a1, double p1, double a2, double p2, double phase) {
    return [=](double x, double y) { return base + a1 * std::sin(x / p1 + phase) + a2 * std::sin(x / p2) - y; };
}

// Outlined white pointer with a soft drop shadow.
Cursor MakeCursor(const Shape& outline_shape, int hot_x, int hot_y) {
    Cursor c{Canvas(kCursorSize, kCursorSize), hot_x, hot_y};
    // The shadow goes down first so that the pointer covers it; its shift leaves the hot spot
    // alone.
    c.canvas.FillShape(shape::Translate(outline_shape, 1.5, 1.5), Solid(kShadow), 2.5);
    c.canvas.OutlineShape(outline_shape, VerticalGradient(0, Rgba(255, 255, 255), kCursorSize, Rgba(215, 220, 235)),
                          Rgba(0, 0, 0), 1.3);
    return c;
}

// One gem frame: facets on a turning cut stone, lit from the upper left.
void DrawGem(Canvas& cell, double turn, double pulse) {
    constexpr double kCx = kGemCell / 2.0, kTop = 12, kGirdle = 26, kBottom = 56, kTable = 14, kWidth = 24;
    // GemSheet writes this count out as the 8 in its turn per cycle; the two must change together
    // or the loop jumps.
    constexpr int kFacets = 8;
    const Shape stone = shape::Polygon(
        {{kCx - kTable, kTop}, {kCx + kTable, kTop}, {kCx + kWidth, kGirdle}, {kCx, kBottom}, {kCx - kWidth, kGirdle}});
    // The glow lies under the stone, its opacity running from 0.25 to 0.70 with the pulse.
    cell.FillShape(shape::Circle(kCx, 32, 22), Solid(Fade(Rgba(140, 255, 200), 0.25 + 0.45 * pulse)), 14);

    const Argb base = Rgba(30, 200, 120);
    cell.OutlineShape(
        stone,
        [&](double x, double y) {
            // Half the stone's width at this height: at y = 19 it is 14 + 10 * 7 / 14 = 19, at y =
            // 41 it is 24 * 15 / 30 = 12.
            const double half = y < kGirdle ? kTable + (kWidth - kTable) * (y - kTop) / (kGirdle - kTop)
                                            : kWidth * (kBottom - y) / (kBottom - kGirdle);
            // The width shrinks to 0 at the bottom tip, so the 0.5 avoids a division by zero, and
            // the clamp keeps u within what asin accepts.
            const double u = std::clamp((x - kCx) / std::max(half, 0.5), -1.0, 1.0);
            const double step = 2 * kPi / kFacets;
            // Takes u as the sine of an angle around a round stone and snaps it to the nearest of
            // the eight facets, so a whole facet gets one brightness. With turn 0, u = 0.5 is 30
            // degrees and snaps to 45; u = 0.3 is about 17 degrees and snaps to 0.
            const double facet = std::round((std::asin(u) + turn) / step) * step - turn;
            // Brightest where the facet angle is -0.6, left of the centre: the facet at 0 gets
            // about 0.92, the one at 45 degrees about 0.63.
            const double light = 0.55 + 0.45 * std::cos(facet + 0.6);
            return Shade(base, (y < kGirdle ? 1.15 : 0.8) * light * (0.85 + 0.3 * pulse));
        },
        Rgba(10, 70, 45), 1.2);

    // Sparkle: a four-pointed star that grows with the pulse.
    const double s = 2 + 5 * pulse;
    const Argb glint = Fade(Rgba(255, 255, 255), 0.5 + 0.5 * pulse);
    cell.Line(kCx - 9 - s, 20, kCx - 9 + s, 20, 1.5, glint);
    cell.Line(kCx - 9, 20 - s, kCx - 9, 20 + s, 1.5, glint);
}

}  // namespace

Canvas TestPicture() {
    Canvas c(kTestSize, kTestSize);
    c.FillRect({0, 0, kTestSize, kTestSize}, [](double x, double y) {
        return Mix(Rgba(20, 40, 90), Rgba(60, 140, 160), (x + y) / (2.0 * kTestSize));
    });
    // The far markers start at 256 - 8 - 24 = 224 and end at 248, right where the frame begins.
    const int f = kTestFrameWidth, m = kTestMarkerSize, far = kTestSize - f - m;
    c.FillRect({0, 0, kTestSize, f}, kTestFrame);
    c.FillRect({0, kTestSize - f, kTestSize, f}, kTestFrame);
    c.FillRect({0, 0, f, kTestSize}, kTestFrame);
    c.FillRect({kTestSize - f, 0, f, kTestSize}, kTestFrame);
    c.FillRect({f, f, m, m}, kTestMarkers[0]);
    c.FillRect({far, f, m, m}, kTestMarkers[1]);
    c.FillRect({f, far, m, m}, kTestMarkers[2]);
    c.FillRect({far, far, m, m}, kTestMarkers[3]);
    c.Circle(kTestSize / 2.0, kTestSize / 2.0, kTestCircleRadius, kTestCircle);
    return c;
}

Canvas GemSheet() {
    // Rounds the row count up: (8 + 3) / 4 = 2 rows, a sheet of 256 x 128.
    Canvas sheet(kGemColumns * kGemCell, (kGemFrames + kGemColumns - 1) / kGemColumns * kGemCell);
    for (int f = 0; f < kGemFrames; ++f) {
        // A canvas per frame keeps the wide glow from spilling into the neighbouring cells.
        Canvas cell(kGemCell, kGemCell);
        // Over the cycle the stone turns by one facet, so the last frame leads into the first.
        DrawGem(cell, f * (2 * kPi / 8) / kGemFrames, 0.5 + 0.5 * std::cos(2 * kPi * f / kGemFrames));
        // Integer division picks the row: frame 5 is column 1, row 1, at (64, 64).
        sheet.Blit(cell, {0, 0, kGemCell, kGemCell}, f % kGemColumns * kGemCell, f / kGemColumns * kGemCell);
    }
    return sheet;
}

Cursor ArrowCursor() {
    return MakeCursor(shape::Polygon({{1, 1}, {1, 22}, {6, 17}, {10, 26}, {13.5, 24.5}, {9.5, 16}, {16, 16}}), 1, 1);
}

Cursor HandCursor() {
    Shape hand = shape::Capsule(12, 4, 12, 15, 3);                   // pointing finger
    hand = shape::Union(hand, shape::Box(8, 13, 17, 15, 4));         // palm
    hand = shape::Union(hand, shape::Capsule(16, 12, 16, 16, 2.6));  // folded fingers
    hand = shape::Union(hand, shape::Capsule(19.8, 13, 19.8, 17, 2.6));
    hand = shape::Union(hand, shape::Capsule(23.2, 14.5, 23.2, 18, 2.4));
    hand = shape::Union(hand, shape::Capsule(9, 21, 4.5, 16.5, 2.8));  // thumb
    // The hot spot is the fingertip: the finger is centred on x = 12 and its round end reaches up
    // to 4 - 3 = 1.
    Cursor c = MakeCursor(hand, 12, 1);
    // Creases between the fingers, drawn after MakeCursor so that its fill does not cover them.
    for (double x : {14.2, 18.0, 21.6}) c.canvas.Line(x, 15, x, 19.5, 1, Rgba(0, 0, 0, 160));
    return c;
}

Cursor AimCursor() {
    // The arms stop at 8 and start again at 22, so the pixel aimed at, (15, 15), stays uncovered.
    Shape sight = shape::Ring(shape::Circle(15, 15, 9), 3);
    for (const auto& arm : {std::array<double, 4>{15, 1, 15, 8}, {15, 22, 15, 29}, {1, 15, 8, 15}, {22, 15, 29, 15}})
        sight = shape::Union(sight, shape::Capsule(arm[0], arm[1], arm[2], arm[3], 1.6));
    return MakeCursor(sight, 15, 15);
}

Canvas Button() {
    struct Look {
        Argb top, bottom;
        bool gloss;
    };
    // In the order of the button states. The pressed look is darker at the top and has no gloss,
    // which makes it seem sunk in.
    const Look looks[kButtonStates] = {{Rgba(80, 120, 210), Rgba(40, 70, 150), true},
                                       {Rgba(110, 160, 245), Rgba(60, 100, 200), true},
                                       {Rgba(30, 55, 120), Rgba(60, 95, 170), false}};
    Canvas c(kButtonW, kButtonH * kButtonStates);
    for (int s = 0; s < kButtonStates; ++s) {
        const double y = s * kButtonH;
        // The one-pixel inset leaves room for the outline, so a state does not run into the one
        // stacked below it.
        c.OutlineShape(shape::Box(1, y + 1, kButtonW - 2, kButtonH - 2, 12),
                       VerticalGradient(y, looks[s].top, y + kButtonH, looks[s].bottom), kGuiInk, 2);
        if (looks[s].gloss) c.FillShape(shape::Box(7, y + 5, kButtonW - 14, 16, 8), Solid(Rgba(255, 255, 255, 50)));
    }
    return c;
}

Canvas CheckBox() {
    Canvas c(2 * kCheckCell, kCheckCell);
    for (int s = 0; s < 2; ++s) {
        const double x = s * kCheckCell;
        c.OutlineShape(shape::Box(x + 3, 3, 26, 26, 5),
                       VerticalGradient(3, Rgba(235, 240, 250), 29, Rgba(190, 200, 220)), kGuiInk, 2);
    }
    const Argb tick = Rgba(40, 170, 60);
    // Both strokes of the tick lie in the second cell and meet at (46, 22).
    c.Line(kCheckCell + 9, 16, kCheckCell + 14, 22, 3.5, tick);
    c.Line(kCheckCell + 14, 22, kCheckCell + 24, 9, 3.5, tick);
    return c;
}

Canvas Slider() {
    // As wide as the track and 16 + 32 = 48 high; the space to the right of the knob stays clear.
    Canvas c(kSliderTrack.w, kSliderKnob.y + kSliderKnob.h);
    const Rect t = kSliderTrack, k = kSliderKnob;
    c.OutlineShape(shape::Box(t.x + 0.5, t.y + 0.5, t.w - 1, t.h - 1, t.h / 2.0),
                   VerticalGradient(t.y, Rgba(30, 35, 50), t.y + t.h, Rgba(70, 80, 100)), Rgba(15, 15, 25), 1.5);
    c.OutlineShape(shape::Box(k.x + 0.5, k.y + 0.5, k.w - 1, k.h - 1, 6),
                   VerticalGradient(k.y, Rgba(230, 235, 245), k.y + k.h, Rgba(160, 170, 190)), kGuiInk, 1.5);
    for (int i = -1; i <= 1; ++i) {
        // Three grip lines around the knob's middle, at y = 26, 32 and 38.
        const double gy = k.y + k.h / 2.0 + 6 * i;
        c.Line(k.x + 7, gy, k.x + k.w - 7, gy, 1.2, Rgba(20, 30, 60, 140));
    }
    return c;
}

Canvas EditField() {
    Canvas c(kEditW, kEditH);
    const Shape box = shape::Box(1, 1, kEditW - 2, kEditH - 2, 6);
    c.OutlineShape(box, Solid(Rgba(10, 15, 30, 200)), Rgba(200, 210, 230), 2);
    c.Line(8, 5, kEditW - 8, 5, 1.5, Rgba(0, 0, 0, 120));  // inset look
    return c;
}

Canvas Panel() {
    Canvas c(kPanelW, kPanelH);
    c.OutlineShape(shape::Box(2, 2, kPanelW - 4, kPanelH - 4, 18),
                   VerticalGradient(0, Rgba(35, 45, 80, 235), kPanelH, Rgba(20, 25, 50, 235)), Rgba(210, 170, 80), 3);
    c.FillShape(shape::Ring(shape::Box(10, 10, kPanelW - 20, kPanelH - 20, 12), 1.2), Solid(Rgba(210, 170, 80, 110)));
    return c;
}

Canvas ParticleDot() {
    Canvas c(kParticleDot, kParticleDot);
    const double centre = kParticleDot / 2.0;
    c.FillRect({0, 0, kParticleDot, kParticleDot}, [centre](double x, double y) {
        const double d = std::hypot(x - centre, y - centre) / centre;
        // In the corners d passes 1, and without the clamp the square below would make them
        // visible again. Halfway out the alpha is 255 * 0.25, cut to 63.
        const double falloff = std::clamp(1.0 - d, 0.0, 1.0);
        return Rgba(255, 255, 255, static_cast<int>(255 * falloff * falloff));
    });
    return c;
}

Canvas ParticleSpark() {
    Canvas c(kParticleSpark, kParticleSpark);
    const double m = kParticleSpark / 2.0;
    c.FillShape(shape::Circle(m, m, 3), Solid(Rgba(255, 255, 255)), 2);
    c.Line(1, m, kParticleSpark - 1, m, 2, Rgba(255, 255, 255, 220));
    c.Line(m, 1, m, kParticleSpark - 1, 2, Rgba(255, 255, 255, 220));
    return c;
}

Canvas BoltRibbon() {
    Canvas c(kBoltRibbonW, kBoltRibbonH);
    const double middle = kBoltRibbonH / 2.0;
    // The colour ignores x, so stretching the ribbon lengthwise changes nothing in it.
    c.FillRect({0, 0, kBoltRibbonW, kBoltRibbonH}, [middle](double, double y) {
        const double d = std::fabs(y - middle) / middle;
        // The core fades out at 0.3 of the half height, 4.8 pixels from the middle. At d = 0.5
        // just the glow is left: pale is 185 and alpha 63.
        const double core = std::clamp(1.0 - d / 0.3, 0.0, 1.0);
        const double glow = std::clamp(1.0 - d, 0.0, 1.0);
        const int pale = static_cast<int>(255 - 70 * (1 - core));
        return Rgba(pale, pale, 255, static_cast<int>(255 * std::max(core, glow * glow)));
    });
    return c;
}

Canvas Backdrop() {
    Canvas c(kBackdropW, kBackdropH);
    c.FillRect({0, 0, kBackdropW, kBackdropH}, VerticalGradient(0, Rgba(40, 70, 150), 560, Rgba(250, 190, 140)));
    c.FillShape(shape::Circle(760, 430, 70), Solid(Rgba(255, 230, 180, 110)), 120);  // haze
    c.Circle(760, 430, 60, Rgba(255, 240, 200));
    // Centre and scale of each cloud. The kCloudFill patch in the header lies inside the third
    // one, whose box spans x 785.6 to 941.6 and y 212 to 245.6; moving that cloud means moving the
    // patch.
    const double clouds[][3] = {{180, 150, 1.0}, {520, 90, 0.8}, {860, 200, 1.2}};
    for (const auto& cl : clouds) {
        const double x = cl[0], y = cl[1], s = cl[2];
        Shape cloud = shape::Circle(x, y, 34 * s);
        cloud = shape::Union(cloud, shape::Circle(x - 40 * s, y + 14 * s, 24 * s));
        cloud = shape::Union(cloud, shape::Circle(x + 42 * s, y + 12 * s, 28 * s));
        cloud = shape::Union(cloud, shape::Box(x - 62 * s, y + 10 * s, 130 * s, 28 * s, 14 * s));
        c.FillShape(cloud, Solid(Rgba(255, 255, 255, 210)), 3);
    }
    // The far hills come first so that the nearer ones overlap them. The near line stays between y
    // = 540 and 680, and its gradient starts at that highest point.
    c.FillShape(Hill(520, 40, 130, 25, 57, 1), VerticalGradient(460, Rgba(100, 130, 160), 768, Rgba(70, 100, 110)));
    c.FillShape(Hill(610, 50, 170, 20, 45, 2), VerticalGradient(540, Rgba(70, 140, 60), 768, Rgba(25, 75, 30)));
    return c;
}

}  // namespace contentgen::art
