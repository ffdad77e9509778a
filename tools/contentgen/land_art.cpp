/*
 * Paints an illustrated map in three parts: the water, the coast with its river and paths, and a
 * sheet of small pieces to set on it. Pieces() pairs each name and hot spot with a drawing
 * function, and LandSheet runs each function on a cell of its own, copies the cell into a grid and
 * records its place. The piece helpers work in cell coordinates, mostly fixed numbers laid out for
 * a cell 128 pixels across with its middle at 64 and the ground at 112. The shore, river and path
 * points are in whole-map pixels instead.
 */
#include "land_art.h"

#include "synth.h"

#include <cmath>
#include <functional>

namespace contentgen::art {


constexpr Argb kLandInk = Rgba(30, 25, 20);
constexpr Argb kPath = Rgba(205, 175, 120);


// The coast's outline: the sea lies to the west of it.
const std::vector<shape::Point> kShore = {{330, 0},   {1024, 0},  {1024, 768}, {430, 768}, {380, 660},
                                          {300, 580}, {330, 450}, {260, 340}, {310, 210}, {280, 90}};
// The river from the hills down to the sea, and the paths between the level points.
const std::vector<shape::Point> kRiver = {{720, 0}, {700, 120}, {560, 300}, {430, 380}, {300, 400}};
// Each point is joined to the next in this order, so a point inserted in the middle bends the line
// through it. The last one, (900, 200), lies inside the innermost hedge ring that LandF1Coast
// draws.
const std::vector<shape::Point> kPathPoints = {{540, 700}, {460, 620}, {400, 540}, {430, 450}, {520, 400},
                                               {560, 290}, {620, 230}, {700, 300}, {760, 400}, {820, 480},
                                               {880, 330}, {900, 200}};

// Starts at the second point, so a list of none or one draws nothing.
void LandPolyline(Canvas& c, const std::vector<shape::Point>& p, double width, Argb colour) {
    for (size_t i = 1; i < p.size(); ++i) c.Line(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, width, colour);
}

// Everything is measured upwards from the foot line, so scaling changes the height while the feet
// stay at 112. At scale 1 the head's centre is at y 56 and its lower edge at 67, one pixel below
// the robe's top at 66, so no gap opens between them at any scale.
void LandPerson(Canvas& c, Argb cloth, Argb hair, double scale) {
    const double m = kLandCell / 2.0, foot = 112;
    c.FillShape(shape::Polygon({{m - 16 * scale, foot}, {m + 16 * scale, foot}, {m + 10 * scale, foot - 46 * scale},
                                {m - 10 * scale, foot - 46 * scale}}),
                VerticalGradient(foot - 46 * scale, cloth, foot, Shade(cloth, 0.6)));
    c.OutlineShape(shape::Circle(m, foot - 56 * scale, 11 * scale), Solid(Rgba(240, 200, 160)), kLandInk, 1.5);
    // Painted after the head so that it covers the top of it.
    c.FillShape(shape::Box(m - 11 * scale, foot - 69 * scale, 22 * scale, 8 * scale, 4), Solid(hair));
}

void LandTree(Canvas& c) {
    c.FillShape(shape::Box(58, 70, 12, 44, 3), Solid(Rgba(110, 70, 35)));
    // The crown reaches down to y 84 and is drawn over the trunk, which starts at 70, hiding the
    // trunk's upper end.
    c.OutlineShape(shape::Circle(64, 52, 32), VerticalGradient(20, Rgba(90, 190, 80), 84, Rgba(30, 110, 40)), kLandInk, 2);
    c.FillShape(shape::Circle(54, 42, 10), Solid(Rgba(150, 220, 120, 160)));
}

// Both states share the hull's outline, so one can replace the other without a jump; the broken
// one gets a crack and returns before the mast and sail.
void LandBoat(Canvas& c, bool whole) {
    const Argb hull = whole ? Rgba(150, 90, 40) : Rgba(90, 70, 55);
    c.OutlineShape(shape::Polygon({{20, 84}, {108, 84}, {94, 108}, {34, 108}}), Solid(hull), kLandInk, 2);
    if (!whole) {
        c.Line(40, 90, 70, 104, 3, Rgba(40, 30, 20));
        return;
    }
    // The mast ends at y 86, two pixels below the hull's upper edge, so that it looks planted in
    // the boat.
    c.FillShape(shape::Box(62, 24, 5, 62), Solid(Rgba(90, 60, 30)));
    c.OutlineShape(shape::Polygon({{68, 28}, {104, 76}, {68, 76}}), Solid(Rgba(250, 245, 230)), Rgba(120, 110, 90), 1.5);
}

// Three columns that get shorter to the right, 60, 45 and 30 pixels high. The top is computed as
// 112 minus the height, which keeps all of them on the ground.
void LandRuin(Canvas& c) {
    for (int i = 0; i < 3; ++i)
        c.OutlineShape(shape::Box(26 + i * 28, 112 - (60 - i * 15), 20, 60 - i * 15, 2),
                       VerticalGradient(40, Rgba(210, 205, 190), 112, Rgba(140, 135, 125)), kLandInk, 1.5);
}

void LandFog(Canvas& c, Argb tint) {
    // Circles of radius 30 stand only 18 apart and alternate between y 72 and 54, so they merge
    // into one uneven cloud.
    for (int i = 0; i < 5; ++i)
        c.FillShape(shape::Circle(28 + i * 18, 64 + (i % 2 ? -10 : 8), 30), Solid(tint), 10);
}

// The posts and lintel are the same in both states, and light or door fills the same 48 pixel
// opening between x 40 and 88, so a swap changes nothing else.
void LandGate(Canvas& c, bool open) {
    c.OutlineShape(shape::Box(20, 30, 20, 82), Solid(Rgba(150, 145, 135)), kLandInk, 2);
    c.OutlineShape(shape::Box(88, 30, 20, 82), Solid(Rgba(150, 145, 135)), kLandInk, 2);
    c.OutlineShape(shape::Box(14, 22, 100, 16), Solid(Rgba(170, 165, 150)), kLandInk, 2);
    if (open) {
        c.FillShape(shape::Box(40, 38, 48, 74), Solid(Rgba(255, 230, 140, 200)));
    } else {
        c.OutlineShape(shape::Box(40, 38, 48, 74), Solid(Rgba(100, 70, 40)), kLandInk, 2);
        // Draws the bars at x 48, 58, 68 and 78, all inside the door.
        for (int x = 48; x < 88; x += 10) c.Line(x, 40, x, 110, 2, Rgba(60, 40, 20));
    }
}

// The base is shared; the whole and the broken shaft both stand on its upper edge at y 96 with the
// same width there.
void LandMonument(Canvas& c, bool whole) {
    c.OutlineShape(shape::Box(34, 96, 60, 16, 2), Solid(Rgba(150, 145, 135)), kLandInk, 2);
    if (whole) {
        c.OutlineShape(shape::Polygon({{50, 96}, {78, 96}, {70, 14}, {58, 14}}),
                       VerticalGradient(14, Rgba(240, 235, 220), 96, Rgba(170, 165, 150)), kLandInk, 2);
        c.FillShape(shape::Polygon({{58, 14}, {70, 14}, {64, 4}}), Solid(Rgba(250, 210, 80)));
    } else {
        c.OutlineShape(shape::Polygon({{50, 96}, {78, 96}, {74, 60}, {62, 66}, {54, 56}}), Solid(Rgba(140, 135, 125)),
                       kLandInk, 2);
        c.FillShape(shape::Polygon({{84, 104}, {104, 100}, {100, 112}, {82, 112}}), Solid(Rgba(130, 125, 115)));
    }
}

// Spaces the rays evenly round the full circle, each from 14 to 50 pixels out; 8 rays stand 45
// degrees apart. With no rays only the middle disc is drawn.
void LandBurst(Canvas& c, Argb colour, int rays) {
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * kPi / rays;
        c.Line(64 + 14 * std::cos(a), 64 + 14 * std::sin(a), 64 + 50 * std::cos(a), 64 + 50 * std::sin(a), 4, colour);
    }
    c.FillShape(shape::Circle(64, 64, 12), Solid(Mix(colour, Rgba(255, 255, 255), 0.5)));
}

// Two rows of three coins: the lower at x 40, 62 and 84 with y 100, the upper half a step to the
// right and 16 higher. The lower row comes first, so the upper coins overlap it.
void LandGold(Canvas& c) {
    for (int i = 0; i < 6; ++i)
        c.OutlineShape(shape::Circle(40 + (i % 3) * 22 + (i / 3) * 11, 100 - (i / 3) * 16, 12),
                       VerticalGradient(80, Rgba(255, 235, 120), 112, Rgba(210, 150, 30)), Rgba(120, 80, 10), 1.5);
}

void LandSign(Canvas& c, Argb glow) {
    // Rebuilds the colour with a fixed alpha of 110, so the halo stays translucent whatever alpha
    // the caller's glow has.
    c.FillShape(shape::Circle(64, 64, 40), Solid(Rgba(Red(glow), Green(glow), Blue(glow), 110)), 12);
    c.OutlineShape(shape::Polygon({{64, 36}, {86, 64}, {64, 92}, {42, 64}}), Solid(Mix(glow, Rgba(255, 255, 255), 0.4)),
                   Shade(glow, 0.5), 3);
}

namespace {

const double kFeet = kLandFeet;

// The two numbers after each name are the hot spot as fractions of the cell: standing pieces use
// the foot line, flat ones mostly the middle, and the rope and rays the top edge. An entry's
// position in the list decides its cell, so inserting one moves those after it; their recorded
// rectangles move along.
std::vector<LandPieceDraw> Pieces() {
    return {
        {"img_f1_tree", 0.5, kFeet, LandTree},
        {"img_f1_tree_shadow", 0.5, 0.5, [](Canvas& c) { c.FillShape(shape::Box(24, 100, 80, 20, 10), Solid(Rgba(0, 0, 0, 90)), 4); }},
        {"img_f1_ruin", 0.5, kFeet, LandRuin},
        {"img_f1_gold", 0.5, kFeet, LandGold},
        {"img_f1_shine", 0.5, kFeet, [](Canvas& c) { LandBurst(c, Rgba(255, 250, 190, 200), 8); }},
        {"img_f1_p_red", 0.5, kFeet, [](Canvas& c) { LandPerson(c, Rgba(210, 50, 50), Rgba(240, 210, 90), 1.0); }},
        {"img_f1_p_blue", 0.5, kFeet, [](Canvas& c) { LandPerson(c, Rgba(50, 90, 210), Rgba(60, 40, 20), 1.0); }},
        {"img_f1_p_green", 0.5, kFeet, [](Canvas& c) { LandPerson(c, Rgba(60, 160, 70), Rgba(90, 60, 30), 0.9); }},
        {"img_f1_p_yellow", 0.5, kFeet, [](Canvas& c) { LandPerson(c, Rgba(230, 190, 40), Rgba(40, 30, 20), 0.9); }},
        {"img_f1_p_minotaur", 0.5, kFeet, [](Canvas& c) {
             LandPerson(c, Rgba(120, 70, 40), Rgba(120, 70, 40), 1.4);
             // The horns are at fixed coordinates that suit the head at scale 1.4, so a new scale
             // means moving them too.
             c.Line(40, 38, 50, 46, 5, Rgba(240, 235, 220));
             c.Line(88, 38, 78, 46, 5, Rgba(240, 235, 220));
         }},
        {"img_f1_bridge_broken", 0.5, 0.5, [](Canvas& c) {
             // The two stumps lie within the same span, x 4 to 124, as the full bridge, with the
             // gap between them.
             c.OutlineShape(shape::Box(4, 54, 40, 20, 3), Solid(Rgba(120, 80, 40)), kLandInk, 2);
             c.OutlineShape(shape::Polygon({{84, 58}, {124, 54}, {124, 74}, {88, 76}}), Solid(Rgba(120, 80, 40)), kLandInk, 2);
         }},
        {"img_f1_bridge_full", 0.5, 0.5, [](Canvas& c) {
             c.OutlineShape(shape::Box(4, 52, 120, 24, 4), Solid(Rgba(170, 115, 55)), kLandInk, 2);
             for (int x = 14; x < 124; x += 14) c.Line(x, 54, x, 74, 2, Rgba(110, 70, 30));
             c.Line(4, 50, 124, 50, 3, Rgba(90, 60, 30));
         }},
        {"img_f1_torch", 0.5, kFeet, [](Canvas& c) {
             c.FillShape(shape::Box(60, 60, 8, 52), Solid(Rgba(100, 70, 40)));
             c.FillShape(shape::Circle(64, 52, 12), VerticalGradient(40, Rgba(255, 240, 120), 64, Rgba(240, 110, 30)), 2);
         }},
        {"img_f1_port_broken", 0.5, 0.6, [](Canvas& c) {
             // The posts stand at the same x as those of the full port, 16, 46, 76 and 106, but
             // their tops alternate between y 60 and 70 to look uneven.
             for (int i = 0; i < 4; ++i) c.FillShape(shape::Box(16 + i * 30, 60 + (i % 2) * 10, 8, 40), Solid(Rgba(90, 70, 50)));
         }},
        {"img_f1_port_full", 0.5, 0.6, [](Canvas& c) {
             c.OutlineShape(shape::Box(8, 58, 112, 18, 2), Solid(Rgba(175, 125, 70)), kLandInk, 2);
             for (int i = 0; i < 4; ++i) c.FillShape(shape::Box(16 + i * 30, 76, 8, 30), Solid(Rgba(110, 75, 40)));
         }},
        {"img_f1_boat_broken", 0.5, kFeet, [](Canvas& c) { LandBoat(c, false); }},
        {"img_f1_boat_full", 0.5, kFeet, [](Canvas& c) { LandBoat(c, true); }},
        {"img_f1_gate_close", 0.5, kFeet, [](Canvas& c) { LandGate(c, false); }},
        {"img_f1_gate_open", 0.5, kFeet, [](Canvas& c) { LandGate(c, true); }},
        {"img_f1_mg_broken", 0.5, kFeet, [](Canvas& c) { LandMonument(c, false); }},
        {"img_f1_mg_full", 0.5, kFeet, [](Canvas& c) { LandMonument(c, true); }},
        {"img_f1_mg_sign", 0.5, 0.5, [](Canvas& c) { LandSign(c, Rgba(120, 220, 255)); }},
        {"img_f1_rope", 0.5, 0.0, [](Canvas& c) {
             // Slanted strokes of 8 pixels change colour each time, as y % 16 is 0 at every other
             // step, which gives the look of twisted strands. The last starts at 120 and ends at
             // 128.
             for (int y = 0; y < 124; y += 8) c.Line(62, y, 66, y + 8, 4, y % 16 ? Rgba(200, 160, 90) : Rgba(150, 110, 50));
         }},
        {"img_f1_fog", 0.5, 0.5, [](Canvas& c) { LandFog(c, Rgba(235, 235, 245, 150)); }},
        {"img_f1_dark_cloud", 0.5, 0.5, [](Canvas& c) { LandFog(c, Rgba(70, 70, 90, 150)); }},
        {"img_f1_flies", 0.5, 0.5, [](Canvas& c) {
             // The multiples wrapped by % scatter the dots without a random source, so each run
             // paints the same picture: the first three are at (30, 40), (67, 63) and (34, 86).
             for (int i = 0; i < 9; ++i) c.Circle(30 + (i * 37) % 70, 40 + (i * 23) % 50, 3, Rgba(20, 20, 20));
         }},
        {"img_f1_lava", 0.5, 0.5, [](Canvas& c) { c.FillShape(shape::Circle(64, 64, 40), Solid(Rgba(255, 100, 20, 120)), 16); }},
        {"img_f1_rays", 0.5, 0.0, [](Canvas& c) {
             // The rays start 12 pixels apart at the top but end 26 apart, so they fan out
             // downwards.
             for (int i = 0; i < 4; ++i) c.Line(20 + i * 12, 0, 40 + i * 26, 128, 7, Rgba(255, 250, 200, 60));
         }},
        {"img_f1_wire", 0.5, 0.5, [](Canvas& c) {
             // The ends at y 40 and 80 meet the middles of the two posts drawn next; move them
             // together.
             c.Line(0, 40, 128, 80, 2.5, Rgba(60, 50, 40));
             c.FillShape(shape::Box(0, 30, 6, 20), Solid(Rgba(100, 70, 40)));
             c.FillShape(shape::Box(122, 70, 6, 20), Solid(Rgba(100, 70, 40)));
         }},
        {"img_f1_island", 0.5, 0.6, [](Canvas& c) {
             c.OutlineShape(shape::Polygon({{8, 80}, {40, 50}, {96, 48}, {122, 82}, {90, 100}, {30, 100}}),
                            VerticalGradient(48, Rgba(110, 170, 80), 100, Rgba(200, 180, 120)), kLandInk, 2);
         }},
        {"img_f1_island_tree", 0.5, kFeet, [](Canvas& c) {
             c.Line(64, 112, 70, 50, 6, Rgba(130, 90, 50));
             // The angles run from pi to 2 pi, where the sine is zero or negative, so the leaves
             // spread over the upper half. Adding 14 lowers their tips: the outer ones end at (34,
             // 64) and (106, 64), below the crown's y of 50, and the middle one at (70, 46).
             for (int i = 0; i < 5; ++i) {
                 const double a = kPi + i * kPi / 4;
                 c.Line(70, 50, 70 + 36 * std::cos(a), 50 + 18 * std::sin(a) + 14, 6, Rgba(40, 150, 60));
             }
         }},
        {"img_f1_lighthouse", 0.5, kFeet, [](Canvas& c) {
             c.OutlineShape(shape::Polygon({{48, 112}, {80, 112}, {74, 30}, {54, 30}}), Solid(Rgba(240, 240, 235)), kLandInk, 2);
             for (int y = 50; y < 112; y += 24) c.FillRect({52, y, 26, 10}, Rgba(210, 50, 50));
             c.FillShape(shape::Circle(64, 22, 12), Solid(Rgba(255, 230, 120)));
         }},
        {"img_f1_mountain", 0.5, kFeet, [](Canvas& c) {
             c.OutlineShape(shape::Polygon({{4, 112}, {64, 14}, {124, 112}}), VerticalGradient(14, Rgba(150, 130, 120), 112, Rgba(90, 80, 70)), kLandInk, 2);
             // The cap's lower corners lie on the slopes: at y 40 the sides are about 16 pixels
             // from the middle, hence 48 and 80.
             c.FillShape(shape::Polygon({{64, 14}, {80, 40}, {48, 40}}), Solid(Rgba(250, 250, 255)));
         }},
        {"img_f1_pillar", 0.5, kFeet, [](Canvas& c) {
             c.OutlineShape(shape::Box(52, 24, 24, 88), VerticalGradient(24, Rgba(235, 230, 215), 112, Rgba(170, 165, 150)), kLandInk, 2);
             c.FillShape(shape::Box(46, 18, 36, 10, 2), Solid(Rgba(200, 195, 180)));
         }},
        {"img_a33_spot", 0.5, 0.5, [](Canvas& c) {
             c.FillShape(shape::Ring(shape::Circle(64, 64, 26), 6), Solid(Rgba(255, 215, 80)));
             c.FillShape(shape::Circle(64, 64, 14), Solid(Rgba(255, 240, 170, 200)));
         }},
        {"img_a33_player", 0.5, kFeet, [](Canvas& c) {
             LandPerson(c, Rgba(120, 50, 170), Rgba(250, 220, 120), 1.2);
             // The staff stands clear of the robe, whose hem reaches about x 83 at scale 1.2.
             c.Line(90, 112, 90, 40, 4, Rgba(120, 80, 40));
         }},
        {"img_a33_bubble", 0.5, 0.5, [](Canvas& c) {
             // The tail is filled after this outlined body and begins at y 90, just inside its
             // lower edge at 92, so it covers the ink line there and the two shapes join.
             c.OutlineShape(shape::Box(8, 20, 112, 72, 24), Solid(Rgba(255, 255, 250)), kLandInk, 2.5);
             // Empty: the map writes its words into it.
             c.FillShape(shape::Polygon({{40, 90}, {60, 90}, {34, 118}}), Solid(Rgba(255, 255, 250)));
         }},
        {"img_f1_chips", 0.5, 0.5, [](Canvas& c) { LandBurst(c, Rgba(180, 120, 60), 10); }},
        {"img_f1_dust", 0.5, 0.5, [](Canvas& c) { c.FillShape(shape::Circle(64, 64, 44), Solid(Rgba(230, 210, 170, 150)), 14); }},
        {"img_f1_spark", 0.5, 0.5, [](Canvas& c) { LandBurst(c, Rgba(140, 230, 255), 12); }},
    };
}

}  // namespace

Canvas LandF1Water() {
    Canvas c(kLandW, kLandH);
    c.FillRect({0, 0, kLandW, kLandH}, VerticalGradient(0, Rgba(40, 110, 170), kLandH, Rgba(20, 60, 120)));
    // Wave strokes 30 pixels long repeat every 90, and every second row starts 40 further right: y
    // 30 begins at 0, y 76 at 40, y 122 at 0 again. This keeps them from lining up in columns.
    for (int y = 30; y < kLandH; y += 46)
        for (int x = (y / 46) % 2 * 40; x < kLandW; x += 90) c.Line(x, y, x + 30, y - 4, 2, Rgba(140, 200, 240, 120));
    return c;
}

// The layers go from the ground up: sand, grass, hedges, river, paths. Changing the order would
// hide the later ones.
Canvas LandF1Coast() {
    Canvas c(kLandW, kLandH);
    const Shape land = shape::Polygon(kShore);
    c.FillShape(shape::Ring(land, 36), Solid(Rgba(225, 205, 150)), 2);
    // Moving the grass 14 pixels to the right uncovers a strip of sand along the western shore.
    c.FillShape(shape::Translate(land, 14, 0), VerticalGradient(0, Rgba(120, 170, 80), kLandH, Rgba(80, 140, 60)), 2);
    // The labyrinth in the north-east: rings of hedges.
    for (int r = 0; r < 4; ++r)
        c.FillShape(shape::Ring(shape::Box(790 + r * 22, 120 + r * 22, 200 - r * 44, 190 - r * 44, 4), 6),
                    Solid(Rgba(50, 100, 45)));
    // The river's last point, (300, 400), lies on the shore between (330, 450) and (260, 340), so
    // the water meets the sea. The paths follow it and so pass over the river where they cross.
    LandPolyline(c, kRiver, 26, Rgba(50, 120, 190));
    LandPolyline(c, kPathPoints, 12, kPath);
    return c;
}

// Records are added to the end of pieces, which must not be null and is not cleared first, so one
// vector can collect several sheets, though its rectangles do not say which sheet they belong to.
Canvas LandSheet(const std::vector<LandPieceDraw>& draws, std::vector<LandPiece>* pieces) {
    const int columns = 8;
    // Rounds up so that a part-filled row gets space: 17 pieces in 8 columns need 3 rows.
    const int rows = static_cast<int>((draws.size() + columns - 1) / columns);
    Canvas sheet(columns * kLandCell, rows * kLandCell);
    for (size_t i = 0; i < draws.size(); ++i) {
        // A separate cell lets every drawing use the same coordinates and keeps ink that crosses
        // the edge out of the neighbouring piece.
        Canvas cell(kLandCell, kLandCell);
        draws[i].draw(cell);
        // Fills the grid row by row: index 10 lands in column 2 of row 1.
        const Rect at = {static_cast<int>(i % columns) * kLandCell, static_cast<int>(i / columns) * kLandCell, kLandCell,
                         kLandCell};
        sheet.Blit(cell, {0, 0, kLandCell, kLandCell}, at.x, at.y);
        pieces->push_back({draws[i].name, at, draws[i].hot_x, draws[i].hot_y});
    }
    return sheet;
}

Canvas LandPieces(std::vector<LandPiece>* pieces) { return LandSheet(Pieces(), pieces); }

}  // namespace contentgen::art
