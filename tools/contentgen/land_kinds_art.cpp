// The later lands' seas, backs and sheets of pieces: one recipe per kind, tinted per land.
#include "land_kinds_art.h"

#include "synth.h"

#include <cmath>
#include <functional>

namespace contentgen::art {

namespace {

// Outline colour passed to most OutlineShape calls in this file, so a changed value shifts the
// look of nearly all kinds together; the earth piece keeps its own green edge.
constexpr Argb kInk = Rgba(30, 25, 20);
constexpr Argb kPathColour = Rgba(205, 175, 120);
// The hot point is a fraction of the cell height, while the recipes draw in cell pixels. Feet at y
// = 112 of 128 give 0.875, the same value as kLandFeet, so a recipe whose base moves off y = 112
// no longer stands on its map point.
constexpr double kFoot = 112.0 / kLandCell;

using Recipe = std::function<void(Canvas&, const LandTint&)>;

// One row of the table below. The name becomes the tail of the image name, the hot point is given
// in fractions of the cell, and the recipe gets the tint at draw time so that one row serves every
// land.
struct Kind {
    const char* name;
    double hot_x, hot_y;
    Recipe draw;
};

// Takes both colours from the caller so that the living and the stone mermaid share one
// silhouette.
void Mermaid(Canvas& c, Argb body, Argb tail) {
    c.OutlineShape(shape::Polygon({{64, 60}, {80, 96}, {96, 112}, {70, 104}, {52, 112}, {54, 90}}), Solid(tail), kInk, 2);
    c.OutlineShape(shape::Circle(64, 40, 11), Solid(body), kInk, 1.5);
    // The torso covers y 50 to 70 and so bridges the gap between the head, which ends at 51, and
    // the tail, which starts at 60. It has to come after both.
    c.FillShape(shape::Box(56, 50, 16, 20, 5), Solid(body));
    c.Line(56, 34, 46, 70, 5, Shade(tail, 0.7));
}

// The wings mirror each other about x = 64 and meet at (64, 60). The body is painted after them to
// hide that joint. The table anchors this kind at the cell's middle, not at the feet, since
// nothing here reaches the ground line.
void Harpy(Canvas& c, const LandTint& t) {
    c.OutlineShape(shape::Polygon({{64, 60}, {10, 30}, {30, 66}}), Solid(Shade(t.accent, 0.8)), kInk, 2);
    c.OutlineShape(shape::Polygon({{64, 60}, {118, 30}, {98, 66}}), Solid(Shade(t.accent, 0.8)), kInk, 2);
    c.OutlineShape(shape::Box(54, 54, 20, 34, 8), Solid(Rgba(120, 90, 70)), kInk, 1.5);
    c.OutlineShape(shape::Circle(64, 46, 10), Solid(Rgba(230, 190, 160)), kInk, 1.5);
}

void Dragon(Canvas& c, const LandTint& t) {
    const Argb scale = Mix(t.accent, Rgba(60, 160, 60), 0.4);
    c.OutlineShape(shape::Polygon({{14, 100}, {60, 70}, {100, 74}, {116, 100}}), Solid(scale), kInk, 2);
    c.OutlineShape(shape::Polygon({{60, 74}, {40, 20}, {84, 60}}), Solid(Shade(scale, 0.7)), kInk, 2);
    // The neck runs from the body up to the head's centre, so the head painted next covers its
    // upper end.
    c.Line(100, 80, 112, 44, 10, scale);
    c.OutlineShape(shape::Circle(112, 40, 10), Solid(scale), kInk, 2);
    c.FillShape(shape::Circle(115, 37, 3), Solid(Rgba(255, 230, 60)));
    c.Line(122, 42, 127, 50, 4, Rgba(255, 120, 30));
}

void Ghost(Canvas& c, const LandTint& t) {
    const Argb veil = Mix(t.accent, Rgba(230, 240, 255), 0.7);
    // The veil's lower edge zigzags between y 112 and 100, which leaves three points touching the
    // ground line.
    c.FillShape(shape::Polygon({{40, 112}, {46, 40}, {64, 24}, {82, 40}, {88, 112}, {76, 100}, {64, 112}, {52, 100}}),
                Solid(Fade(veil, 0.8)));
    c.FillShape(shape::Circle(56, 50, 5), Solid(kInk));
    c.FillShape(shape::Circle(72, 50, 5), Solid(kInk));
}

void Village(Canvas& c, const LandTint& t) {
    for (int i = 0; i < 3; ++i) {
        // The walls always end at y = 112 whatever their height: the middle house starts at 56 and
        // the outer two at 68. A step of 34 leaves 4 pixels between walls 30 wide.
        const double x = 16 + i * 34, y = 112 - (i == 1 ? 56 : 44);
        c.OutlineShape(shape::Box(x, y, 30, 112 - y), Solid(Rgba(225, 210, 180)), kInk, 1.5);
        // The eaves stick out 4 pixels on each side, so neighbouring roofs overlap: the first
        // spans x 12 to 50 and the second 46 to 84, with the later one on top.
        c.OutlineShape(shape::Polygon({{x - 4, y}, {x + 15, y - 20}, {x + 34, y}}), Solid(Shade(t.accent, 0.8)), kInk, 1.5);
    }
}

void Stalagmite(Canvas& c, const LandTint& t) {
    // Each gradient starts at its own spike's tip (10 here, 46 for the smaller one) and ends at
    // the ground line, so both spikes run through their full colour range.
    c.OutlineShape(shape::Polygon({{30, 112}, {56, 10}, {70, 112}}), VerticalGradient(10, Shade(t.ground_top, 1.3), 112, t.ground_bottom), kInk, 2);
    c.OutlineShape(shape::Polygon({{66, 112}, {86, 46}, {100, 112}}), VerticalGradient(46, Shade(t.ground_top, 1.2), 112, t.ground_bottom), kInk, 2);
}

void Temple(Canvas& c, const LandTint& t) {
    c.OutlineShape(shape::Polygon({{14, 40}, {64, 12}, {114, 40}}), Solid(Rgba(235, 230, 215)), kInk, 2);
    // Columns start at x 22, 46, 70 and 94 and the last ends at 106, inside the base that spans 12
    // to 116. They end at y = 102, exactly where the base begins.
    for (int i = 0; i < 4; ++i)
        c.OutlineShape(shape::Box(22 + i * 24, 42, 12, 60), Solid(Rgba(225, 220, 205)), kInk, 1.5);
    c.OutlineShape(shape::Box(12, 102, 104, 10), Solid(Shade(t.accent, 1.2)), kInk, 1.5);
}

void Mountain(Canvas& c, const LandTint& t) {
    c.OutlineShape(shape::Polygon({{4, 112}, {64, 14}, {124, 112}}), VerticalGradient(14, Shade(t.ground_top, 0.8), 112, t.ground_bottom), kInk, 2);
    // The cap's lower corners lie on the mountain's slopes: 26 pixels below the peak the side has
    // moved out by 60 * 26 / 98, about 16, which gives x 48 and 80. Moving the peak or the foot
    // means working these out again.
    c.FillShape(shape::Polygon({{64, 14}, {80, 40}, {48, 40}}), Solid(Mix(t.accent, Rgba(255, 255, 255), 0.7)));
}

void Cloud(Canvas& c, Argb tint) { LandFog(c, tint); }

// The table is built on the first call and then kept for the whole run. LandKinds relies on that,
// because its drawing functions hold references to these rows. The order of the rows is the order
// in which the pieces are handed to LandSheet.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"tree", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandTree(c); }},
        {"forest", 0.5, kFoot, [](Canvas& c, const LandTint& t) {
             // Crowns sit at x 34, 64 and 94 with the middle one 14 pixels higher. The shade rises
             // from 0.8 to 1.0, so each crown stands out against the one it overlaps.
             for (int i = 0; i < 3; ++i)
                 c.OutlineShape(shape::Circle(34 + i * 30, 70 - (i % 2) * 14, 28), Solid(Shade(Mix(t.accent, Rgba(30, 110, 40), 0.7), 0.8 + 0.1 * i)), kInk, 2);
         }},
        {"forest_open", 0.5, kFoot, [](Canvas& c, const LandTint& t) {
             c.OutlineShape(shape::Circle(38, 78, 24), Solid(Mix(t.accent, Rgba(60, 160, 60), 0.7)), kInk, 2);
             c.OutlineShape(shape::Circle(96, 70, 20), Solid(Mix(t.accent, Rgba(60, 160, 60), 0.6)), kInk, 2);
         }},
        {"village", 0.5, kFoot, Village},
        {"mermaid", 0.5, kFoot, [](Canvas& c, const LandTint& t) { Mermaid(c, Rgba(240, 200, 170), Mix(t.accent, Rgba(40, 170, 160), 0.6)); }},
        {"stone_mermaid", 0.5, kFoot, [](Canvas& c, const LandTint&) { Mermaid(c, Rgba(160, 160, 155), Rgba(130, 130, 125)); }},
        {"harpy", 0.5, 0.5, Harpy},
        {"dragon", 0.5, kFoot, Dragon},
        {"dark", 0.5, 0.5, [](Canvas& c, const LandTint&) { Cloud(c, Rgba(20, 10, 30, 200)); }},
        {"lava", 0.5, 0.5, [](Canvas& c, const LandTint&) {
             // The gradient runs from 20 to 108, the top and bottom of a circle of radius 44 about
             // y = 64. A new radius needs new gradient ends.
             c.FillShape(shape::Circle(64, 64, 44), VerticalGradient(20, Rgba(255, 200, 60, 220), 108, Rgba(200, 40, 10, 200)), 10);
         }},
        {"fire", 0.5, kFoot, [](Canvas& c, const LandTint&) {
             c.FillShape(shape::Polygon({{40, 112}, {50, 60}, {64, 20}, {78, 60}, {88, 112}}), VerticalGradient(20, Rgba(255, 230, 90), 112, Rgba(230, 60, 20)));
         }},
        {"stalagmite", 0.5, kFoot, Stalagmite},
        {"gate_close", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandGate(c, false); }},
        {"gate_open", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandGate(c, true); }},
        {"boat", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandBoat(c, true); }},
        {"ghost", 0.5, kFoot, Ghost},
        {"gold", 0.5, kFoot, [](Canvas& c, const LandTint&) {
             // Drawn here and not through LandGold, so a change to that shared recipe does not
             // reach these lands.
             c.OutlineShape(shape::Polygon({{30, 112}, {64, 70}, {98, 112}}), VerticalGradient(70, Rgba(255, 230, 90), 112, Rgba(200, 150, 30)), kInk, 2);
         }},
        {"shine", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandBurst(c, Rgba(255, 250, 190, 200), 8); }},
        {"fog", 0.5, 0.5, [](Canvas& c, const LandTint& t) { LandFog(c, Mix(t.accent, Rgba(235, 235, 245, 170), 0.8)); }},
        {"storm", 0.5, 0.5, [](Canvas& c, const LandTint&) {
             // The cloud goes down first so that the lightning line stays visible in front of it.
             LandFog(c, Rgba(80, 80, 100, 170));
             c.Line(60, 70, 50, 100, 4, Rgba(255, 240, 120));
         }},
        {"snow", 0.5, 0.5, [](Canvas& c, const LandTint&) {
             // The multipliers scatter the flakes without a random source, so every run gives the
             // same picture. Flake 3 lands at x = 10 + 111 % 108 = 13 and y = 10 + 159 % 108 = 61.
             // Neither 37 nor 53 shares a factor with 108, so no two flakes share a column or a
             // row.
             for (int i = 0; i < 14; ++i) c.FillShape(shape::Circle(10 + (i * 37) % 108, 10 + (i * 53) % 108, 3), Solid(Rgba(255, 255, 255, 200)));
         }},
        {"mountain", 0.5, kFoot, Mountain},
        {"temple", 0.5, kFoot, Temple},
        {"person", 0.5, kFoot, [](Canvas& c, const LandTint& t) { LandPerson(c, t.accent, Rgba(60, 40, 20), 1.0); }},
        {"elder", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandPerson(c, Rgba(240, 240, 230), Rgba(220, 220, 220), 1.0); }},
        {"monster", 0.5, kFoot, [](Canvas& c, const LandTint& t) {
             LandPerson(c, Shade(t.accent, 0.5), Rgba(20, 20, 20), 1.1);
             // The horns mirror each other about x = 64 and are painted after the person so that
             // they show in front of the head.
             c.FillShape(shape::Polygon({{50, 50}, {44, 30}, {56, 44}}), Solid(Rgba(240, 230, 200)));
             c.FillShape(shape::Polygon({{78, 50}, {84, 30}, {72, 44}}), Solid(Rgba(240, 230, 200)));
         }},
        {"mg_broken", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandMonument(c, false); }},
        {"mg_full", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandMonument(c, true); }},
        {"sign", 0.5, 0.5, [](Canvas& c, const LandTint& t) {
             c.FillShape(shape::Circle(64, 64, 30), Solid(Mix(t.accent, Rgba(255, 240, 160), 0.6)), 12);
             c.FillShape(shape::Circle(64, 64, 14), Solid(Rgba(255, 255, 230)));
         }},
        {"spark", 0.5, 0.5, [](Canvas& c, const LandTint& t) { LandBurst(c, Mix(t.accent, Rgba(140, 230, 255), 0.5), 12); }},
        {"dust", 0.5, 0.5, [](Canvas& c, const LandTint&) { c.FillShape(shape::Circle(64, 64, 44), Solid(Rgba(230, 210, 170, 150)), 14); }},
        {"place", 0.5, kFoot, [](Canvas& c, const LandTint&) { LandRuin(c); }},
        {"illusion", 0.5, 0.5, [](Canvas& c, const LandTint& t) {
             c.FillShape(shape::Circle(64, 64, 54), Solid(Mix(t.accent, Rgba(190, 120, 230, 170), 0.7)), 18);
         }},
        {"earth", 0.5, 0.5, [](Canvas& c, const LandTint&) {
             c.OutlineShape(shape::Box(8, 40, 112, 56, 24), Solid(Rgba(130, 190, 80)), Rgba(80, 130, 50), 2);
             // The dots stay inside the patch: x runs from 24 to 104 and y alternates between 60
             // and 76.
             for (int i = 0; i < 5; ++i) c.FillShape(shape::Circle(24 + i * 20, 60 + (i % 2) * 16, 6), Solid(Rgba(250, 220, 90)));
         }},
        {"flower", 0.5, 0.5, [](Canvas& c, const LandTint& t) {
             for (int i = 0; i < 6; ++i) {
                 // Six petals 60 degrees apart. Their centres are 18 from the middle and so also
                 // 18 from each other, and with a radius of 12 neighbours overlap into a closed
                 // ring.
                 const double a = i * kPi / 3;
                 c.FillShape(shape::Circle(64 + 18 * std::cos(a), 64 + 18 * std::sin(a), 12), Solid(Mix(t.accent, Rgba(250, 130, 170), 0.5)));
             }
             // The petals reach inward only to 6 pixels from the middle, so this disc of radius
             // 10, painted last, closes the hole.
             c.FillShape(shape::Circle(64, 64, 10), Solid(Rgba(255, 220, 80)));
         }},
        {"torch", 0.5, kFoot, [](Canvas& c, const LandTint&) {
             c.FillShape(shape::Box(60, 60, 8, 52), Solid(Rgba(110, 70, 35)));
             c.FillShape(shape::Circle(64, 52, 12), Solid(Rgba(255, 170, 40)));
         }},
        {"stake", 0.5, kFoot, [](Canvas& c, const LandTint&) {
             c.OutlineShape(shape::Polygon({{56, 112}, {58, 30}, {64, 16}, {70, 30}, {72, 112}}), Solid(Rgba(120, 80, 45)), kInk, 1.5);
         }},
        {"house", 0.5, kFoot, [](Canvas& c, const LandTint& t) {
             c.OutlineShape(shape::Box(34, 62, 60, 50), Solid(Rgba(220, 200, 170)), kInk, 2);
             c.OutlineShape(shape::Polygon({{28, 62}, {64, 30}, {100, 62}}), Solid(Shade(t.accent, 0.7)), kInk, 2);
         }},
        {"island", 0.5, 0.6, [](Canvas& c, const LandTint& t) {
             c.OutlineShape(shape::Polygon({{8, 80}, {40, 50}, {96, 48}, {122, 82}, {90, 100}, {30, 100}}),
                            VerticalGradient(48, t.ground_top, 100, t.ground_bottom), kInk, 2);
         }},
        {"light", 0.5, 0.0, [](Canvas& c, const LandTint&) {
             // The beam widens from 20 pixels at the top to 112 at the bottom. Its hot point is at
             // height 0, so the piece hangs down from the point it is placed at.
             c.FillShape(shape::Polygon({{54, 0}, {74, 0}, {120, 128}, {8, 128}}), Solid(Rgba(255, 250, 200, 70)));
         }},
    };
    return kinds;
}

}  // namespace

Canvas LandSea(const LandTint& t) {
    Canvas c(kLandW, kLandH);
    c.FillRect({0, 0, kLandW, kLandH}, VerticalGradient(0, t.sea_top, kLandH, t.sea_bottom));
    // Wave rows lie 46 pixels apart and every other one is shifted by 40. Integer division picks
    // the row: y = 30 gives 0 and no shift, y = 76 gives 1 and a shift of 40, y = 122 gives 2 and
    // no shift again.
    for (int y = 30; y < kLandH; y += 46)
        for (int x = (y / 46) % 2 * 40; x < kLandW; x += 90) c.Line(x, y, x + 30, y - 4, 2, Mix(t.sea_top, Rgba(255, 255, 255), 0.4));
    return c;
}

// Paints only the coast shape, its rim and the path, and leaves the rest of the canvas untouched
// for the sea picture. The path is in canvas pixels and is not checked against the coast, whose
// outline is the same for each tint.
Canvas LandBack(const LandTint& t, const std::vector<shape::Point>& path) {
    Canvas c(kLandW, kLandH);
    const Shape land = shape::Polygon({{110, 120}, {380, 40}, {760, 60}, {960, 170}, {990, 520}, {860, 720},
                                       {420, 740}, {150, 640}, {70, 380}});
    // The beach goes down before the ground, so the ground covers whatever part of the ring falls
    // inside the coast.
    c.FillShape(shape::Ring(land, 30), Solid(Mix(t.ground_top, Rgba(230, 210, 160), 0.6)), 2);
    c.FillShape(land, VerticalGradient(0, t.ground_top, kLandH, t.ground_bottom), 2);
    LandPolyline(c, path, 12, kPathColour);
    return c;
}

Canvas LandKinds(const LandTint& t, const std::string& prefix, std::vector<LandPiece>* pieces) {
    std::vector<LandPieceDraw> cells;
    // The drawing functions hold references to the caller's tint and to the table rows, so the
    // list of cells must not outlive this call. With the prefix "f2" the first row is named
    // "img_f2_tree".
    for (const Kind& k : Kinds())
        cells.push_back({"img_" + prefix + "_" + k.name, k.hot_x, k.hot_y, [&t, &k](Canvas& c) { k.draw(c, t); }});
    return LandSheet(cells, pieces);
}

// Built once and returned by reference. Each tint is filled by position: ground top and bottom,
// sea top and bottom, then accent. Swapping two colours still compiles and only shows in the
// picture.
const std::vector<LaterLand>& LaterLands() {
    static const std::vector<LaterLand> lands = {
        // f2: green hills by a cool sea, blue-green accents.
        {2, {Rgba(130, 190, 90), Rgba(70, 140, 60), Rgba(50, 130, 180), Rgba(20, 70, 130), Rgba(60, 150, 170)},
         {{200, 660}, {300, 600}, {380, 640}, {470, 590}, {540, 520}, {460, 450}, {380, 390}, {330, 300},
          {420, 230}, {540, 200}, {650, 250}, {740, 330}, {820, 250}}},
        // f3: scorched ground by a sea of lava, fiery accents.
        {3, {Rgba(150, 110, 80), Rgba(90, 60, 45), Rgba(170, 60, 30), Rgba(90, 20, 10), Rgba(220, 90, 40)},
         {{180, 640}, {260, 580}, {340, 620}, {420, 560}, {500, 600}, {580, 540}, {520, 470}, {430, 430},
          {350, 380}, {300, 300}, {380, 230}, {480, 190}, {580, 230}, {680, 280}, {780, 240}, {860, 170}}},
        // f4: grey rock by a dark river, violet accents.
        {4, {Rgba(120, 110, 130), Rgba(60, 55, 75), Rgba(50, 40, 80), Rgba(15, 10, 35), Rgba(150, 90, 200)},
         {{200, 600}, {280, 650}, {370, 610}, {450, 660}, {540, 620}, {600, 550}, {520, 490}, {430, 460},
          {340, 420}, {280, 340}, {340, 260}, {440, 220}, {540, 260}, {640, 300}, {740, 250}, {830, 190}}},
    };
    return lands;
}

}  // namespace contentgen::art
