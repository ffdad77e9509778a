#include "board_art.h"

#include <cmath>
#include <functional>

namespace contentgen::board_art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCx = kCellW / 2.0, kCy = kCellH / 2.0;
constexpr Argb kBoardInk = Rgba(25, 25, 35);

using shape::Point;

// The flat-topped cell outline, inset by `inset` pixels.
Shape Hex(double inset = 1) {
    const double hw = kCellW / 2.0 - inset, hh = kCellH / 2.0 - inset, q = hw / 2;
    return shape::Polygon({{kCx - q, kCy - hh},
                           {kCx + q, kCy - hh},
                           {kCx + hw, kCy},
                           {kCx + q, kCy + hh},
                           {kCx - q, kCy + hh},
                           {kCx - hw, kCy}});
}

// Corner k of the outline: 0 top left, then clockwise.
Point HexCorner(int k) {
    const double hw = kCellW / 2.0 - 1, hh = kCellH / 2.0 - 1, q = hw / 2;
    const Point corners[6] = {{kCx - q, kCy - hh}, {kCx + q, kCy - hh}, {kCx + hw, kCy},
                              {kCx + q, kCy + hh}, {kCx - q, kCy + hh}, {kCx - hw, kCy}};
    return corners[k % 6];
}

Shape RegularPolygon(double cx, double cy, double r, int sides, double turn) {
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i) {
        const double a = turn + 2 * kPi * i / sides;
        points.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return shape::Polygon(points);
}

Shape Star(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return shape::Polygon(p);
}

// The fifteen chip symbols, each a shape of its own so that skins differ in form, not only
// in colour.
Shape Symbol(int skin) {
    using namespace shape;
    const double x = kCx, y = kCy;
    switch (skin) {
        case 0:
            return Circle(x, y, 13);
        case 1:
            return Box(x - 11, y - 11, 22, 22, 2);
        case 2:
            return RegularPolygon(x, y + 2, 15, 3, 0);
        case 3:
            return RegularPolygon(x, y, 15, 4, 0);
        case 4:
            return Star(x, y, 16, 7, 5);
        case 5:
            return Union(Capsule(x - 10, y - 10, x + 10, y + 10, 4), Capsule(x - 10, y + 10, x + 10, y - 10, 4));
        case 6:
            return Ring(Circle(x, y, 11), 6);
        case 7:
            return Union(Box(x - 13, y - 4, 26, 8), Box(x - 4, y - 13, 8, 26));
        case 8:
            return RegularPolygon(x, y - 2, 15, 3, kPi);
        case 9:
            return Union(Box(x - 11, y - 12, 7, 24, 2), Box(x + 4, y - 12, 7, 24, 2));
        case 10:
            return RegularPolygon(x, y, 13, 6, kPi / 6);
        case 11:
            return Union(Box(x - 13, y - 10, 26, 7, 2), Box(x - 13, y + 3, 26, 7, 2));
        case 12:
            return Union(Circle(x, y - 9, 6), Union(Circle(x - 9, y + 6, 6), Circle(x + 9, y + 6, 6)));
        case 13:
            return Polygon(
                {{x, y - 15}, {x + 13, y}, {x + 5, y}, {x + 5, y + 14}, {x - 5, y + 14}, {x - 5, y}, {x - 13, y}});
        default:
            return RegularPolygon(x, y, 14, 5, 0);
    }
}

// Fifteen hues around the wheel, light and dark alternating, so that neighbours differ.
Argb SkinColour(int skin) {
    static const Argb colours[kSkins] = {
        Rgba(220, 40, 40),  Rgba(40, 110, 230),  Rgba(40, 180, 60),  Rgba(240, 200, 30), Rgba(160, 60, 210),
        Rgba(250, 130, 20), Rgba(30, 200, 200),  Rgba(240, 90, 170), Rgba(120, 80, 40),  Rgba(150, 220, 60),
        Rgba(90, 90, 100),  Rgba(250, 250, 250), Rgba(20, 60, 130),  Rgba(180, 20, 80),  Rgba(60, 130, 90)};
    return colours[skin % kSkins];
}

Paint Lit(Argb base) { return VerticalGradient(0, Shade(base, 1.25), kCellH, Shade(base, 0.75)); }

void Chip(Canvas& c, int skin, ChipLook look) {
    const Argb base = SkinColour(skin);
    switch (look) {
        case kPlain:
        case kFlying:
            c.OutlineShape(Hex(6), Lit(look == kFlying ? Shade(base, 1.2) : base), kBoardInk, 2);
            c.OutlineShape(Symbol(skin), Solid(Rgba(255, 255, 255, 235)), kBoardInk, 1.5);
            break;
        case kBlack:
            c.OutlineShape(Hex(6), Lit(Rgba(45, 40, 50)), Rgba(0, 0, 0), 2);
            c.OutlineShape(Symbol(skin), Solid(Fade(base, 0.8)), Rgba(0, 0, 0), 1.5);
            break;
        default:
            c.FillShape(Hex(2), Solid(Rgba(255, 255, 255, 150)), 2);
            break;
    }
}

// One cell of a sheet, drawn by `draw`.
struct Piece {
    const char* name;
    std::function<void(Canvas&)> draw;
};

void Tile(Canvas& c, Argb fill, Argb edge) { c.OutlineShape(Hex(1), Solid(fill), edge, 2); }

void Lock(Canvas& c, int hits) {
    c.OutlineShape(shape::Ring(shape::Circle(kCx, kCy - 8, 9), 4), Solid(Rgba(200, 200, 210)), kBoardInk, 1);
    c.OutlineShape(shape::Box(kCx - 15, kCy - 6, 30, 24, 4), Lit(Rgba(210, 160, 40)), kBoardInk, 2);
    for (int i = 0; i < hits; ++i) c.Circle(kCx - 12 + 6 * i, kCy + 6, 2.2, kBoardInk);
}

void Monolith(Canvas& c, Argb stone, int cracks) {
    c.OutlineShape(Hex(2), Lit(stone), kBoardInk, 3);
    for (int i = 0; i < cracks; ++i) c.Line(kCx - 18 + 14 * i, 10, kCx - 10 + 14 * i, 52, 2, Shade(stone, 0.5));
}

void Cloud(Canvas& c, int v) {
    const Argb white = Rgba(245, 245, 255, 235);
    Shape s = shape::Circle(kCx - 12, kCy + 4, 12 + v % 2);
    s = shape::Union(s, shape::Circle(kCx + 10, kCy + 4, 13 - v % 3));
    s = shape::Union(s, shape::Circle(kCx - 1 + v, kCy - 7, 14));
    c.OutlineShape(s, Solid(white), Rgba(150, 160, 190), 2);
}

void Stone(Canvas& c, int v) {
    c.OutlineShape(RegularPolygon(kCx, kCy, 20 + v, 5 + v % 3, v * 0.4), Lit(Rgba(130 + 10 * v, 110, 90)), kBoardInk, 2);
}

void Token(Canvas& c, Argb fill, const Shape& mark, Argb mark_colour) {
    c.OutlineShape(shape::Circle(kCx, kCy, 25), Lit(fill), kBoardInk, 2);
    c.OutlineShape(mark, Solid(mark_colour), kBoardInk, 1.2);
}

// A ray bonus: arrows along the given hex directions (0 u, then clockwise).
void Rays(Canvas& c, std::vector<int> directions) {
    c.OutlineShape(shape::Circle(kCx, kCy, 25), Lit(Rgba(60, 60, 160)), kBoardInk, 2);
    for (int d : directions) {
        const double a = d * kPi / 3;
        c.Line(kCx, kCy, kCx + 21 * std::sin(a), kCy - 21 * std::cos(a), 4, Rgba(255, 240, 90));
    }
    c.Circle(kCx, kCy, 5, Rgba(255, 255, 200));
}

// A chain arrow from the cell's centre to its border, along a screen heading in degrees
// (0 right, 90 down); white, for the node to tint with the chain's colour.
void Arrow(Canvas& c, double degrees) {
    const double a = degrees * kPi / 180, ux = std::cos(a), uy = std::sin(a);
    const double tip = 30, base = 17, half = 9;
    const Shape head = shape::Polygon({{kCx + ux * tip, kCy + uy * tip},
                                       {kCx + ux * base - uy * half, kCy + uy * base + ux * half},
                                       {kCx + ux * base + uy * half, kCy + uy * base - ux * half}});
    c.OutlineShape(shape::Union(shape::Capsule(kCx + ux * 6, kCy + uy * 6, kCx + ux * base, kCy + uy * base, 4), head),
                   Solid(Rgba(255, 255, 255)), kBoardInk, 2);
}

void Key(Canvas& c, Argb colour) {
    c.OutlineShape(shape::Ring(shape::Circle(kCx - 12, kCy, 9), 5), Solid(colour), kBoardInk, 1);
    c.OutlineShape(shape::Union(shape::Box(kCx - 4, kCy - 3, 26, 6), shape::Box(kCx + 14, kCy, 5, 11)), Solid(colour),
                   kBoardInk, 1);
}

void Door(Canvas& c, Argb colour) {
    c.OutlineShape(shape::Box(kCx - 15, kCy - 24, 30, 48, 10), Lit(colour), kBoardInk, 2);
    c.Circle(kCx + 8, kCy + 2, 3, Rgba(255, 230, 120));
}

Shape Gem(double r) {
    return shape::Polygon({{kCx - r * 0.6, kCy - r * 0.7},
                           {kCx + r * 0.6, kCy - r * 0.7},
                           {kCx + r, kCy - r * 0.2},
                           {kCx, kCy + r},
                           {kCx - r, kCy - r * 0.2}});
}

const Argb kKeyColours[3] = {Rgba(240, 200, 40), Rgba(200, 200, 215), Rgba(200, 110, 50)};
const Argb kGoalColours[4] = {Rgba(230, 60, 90), Rgba(60, 170, 250), Rgba(120, 230, 90), Rgba(250, 180, 40)};

std::vector<Piece> Pieces() {
    std::vector<Piece> p;
    const auto add = [&p](const char* name, std::function<void(Canvas&)> draw) {
        p.push_back({name, std::move(draw)});
    };
    add("img_tile_0", [](Canvas& c) { Tile(c, Rgba(30, 40, 70, 150), Rgba(200, 210, 240, 120)); });
    add("img_tile_1", [](Canvas& c) { Tile(c, Rgba(90, 150, 210, 210), Rgba(220, 240, 255)); });
    add("img_tile_2", [](Canvas& c) { Tile(c, Rgba(60, 90, 190, 225), Rgba(200, 220, 255)); });
    add("img_tile_3", [](Canvas& c) { Tile(c, Rgba(40, 40, 140, 240), Rgba(180, 190, 255)); });
    add("img_etile_1", [](Canvas& c) { Tile(c, Rgba(200, 160, 40, 220), Rgba(255, 240, 160)); });
    add("img_tile_blink", [](Canvas& c) { c.FillShape(Hex(1), Solid(Rgba(255, 255, 255, 170)), 3); });
    add("img_selected", [](Canvas& c) { c.FillShape(shape::Ring(Hex(4), 5), Solid(Rgba(255, 240, 80)), 1.5); });
    add("img_blast_mark", [](Canvas& c) { c.FillShape(shape::Ring(Hex(4), 4), Solid(Rgba(255, 60, 40, 220)), 1.5); });
    static const char* const locks[5] = {"img_lock_0", "img_lock_1", "img_lock_2", "img_lock_3", "img_lock_4"};
    for (int i = 0; i < 5; ++i) add(locks[i], [i](Canvas& c) { Lock(c, i + 1); });
    add("img_monolith_0", [](Canvas& c) { Monolith(c, Rgba(150, 150, 160), 0); });
    add("img_monolith_1", [](Canvas& c) { Monolith(c, Rgba(120, 120, 135), 2); });
    add("img_monolith_2", [](Canvas& c) { Monolith(c, Rgba(90, 90, 110), 4); });
    add("img_monolith_mega", [](Canvas& c) { Monolith(c, Rgba(120, 60, 160), 1); });
    add("img_monolith_sign", [](Canvas& c) { Monolith(c, Rgba(40, 90, 170), 1); });
    add("img_monolith_meduza", [](Canvas& c) { Monolith(c, Rgba(40, 140, 90), 3); });
    static const char* const clouds[5] = {"img_cloud_1", "img_cloud_2", "img_cloud_3", "img_cloud_4", "img_cloud_5"};
    for (int i = 0; i < 5; ++i) add(clouds[i], [i](Canvas& c) { Cloud(c, i); });
    static const char* const stones[5] = {"img_stone_0", "img_stone_1", "img_stone_2", "img_stone_3", "img_stone_4"};
    for (int i = 0; i < 5; ++i) add(stones[i], [i](Canvas& c) { Stone(c, i); });
    add("img_time", [](Canvas& c) {
        Token(c, Rgba(240, 240, 250),
              shape::Union(shape::Capsule(kCx, kCy, kCx, kCy - 17, 2.5), shape::Capsule(kCx, kCy, kCx + 12, kCy, 2.5)),
              kBoardInk);
    });
    add("img_points", [](Canvas& c) { Token(c, Rgba(90, 60, 160), Star(kCx, kCy, 18, 8, 5), Rgba(255, 220, 60)); });
    static const char* const emeralds[3] = {"img_emerald_0", "img_emerald_1", "img_emerald_2"};
    for (int i = 0; i < 3; ++i)
        add(emeralds[i],
            [i](Canvas& c) { c.OutlineShape(Gem(18 + 3 * i), Lit(Rgba(30, 190 - 30 * i, 100)), kBoardInk, 2); });
    add("img_magnet", [](Canvas& c) {
        Token(c, Rgba(230, 230, 235),
              shape::Ring(shape::Union(shape::Box(kCx - 12, kCy - 14, 24, 12), shape::Circle(kCx, kCy, 12)), 5),
              Rgba(220, 40, 40));
    });
    add("img_destroyer", [](Canvas& c) {
        Token(c, Rgba(40, 40, 40),
              shape::Union(shape::Capsule(kCx - 13, kCy - 13, kCx + 13, kCy + 13, 4),
                           shape::Capsule(kCx - 13, kCy + 13, kCx + 13, kCy - 13, 4)),
              Rgba(255, 80, 40));
    });
    add("img_bonus_0", [](Canvas& c) { Rays(c, {1, 4}); });
    add("img_bonus_1", [](Canvas& c) { Rays(c, {0, 3}); });
    add("img_bonus_2", [](Canvas& c) { Rays(c, {2, 5}); });
    add("img_bonus_3", [](Canvas& c) { Rays(c, {1, 2, 4, 5}); });
    add("img_bonus_4", [](Canvas& c) { Rays(c, {0, 1, 2, 3, 4, 5}); });
    add("img_bomb", [](Canvas& c) {
        c.OutlineShape(shape::Circle(kCx, kCy + 4, 19), Lit(Rgba(50, 50, 60)), Rgba(0, 0, 0), 2);
        c.Line(kCx + 8, kCy - 12, kCx + 16, kCy - 24, 3, Rgba(200, 160, 90));
        c.Circle(kCx + 17, kCy - 25, 4, Rgba(255, 200, 40));
    });
    add("img_megabomb", [](Canvas& c) {
        c.OutlineShape(shape::Circle(kCx, kCy + 3, 23), Lit(Rgba(170, 30, 30)), Rgba(0, 0, 0), 2);
        c.OutlineShape(Star(kCx, kCy + 3, 12, 5, 6), Solid(Rgba(255, 220, 60)), kBoardInk, 1);
    });
    add("img_coin", [](Canvas& c) { Token(c, Rgba(240, 190, 40), shape::Circle(kCx, kCy, 12), Rgba(255, 230, 120)); });
    add("img_coins", [](Canvas& c) {
        for (int i = 0; i < 3; ++i)
            c.OutlineShape(shape::Circle(kCx - 10 + 10 * i, kCy + 8 - 8 * (i % 2), 13), Lit(Rgba(240, 190, 40)), kBoardInk,
                           2);
    });
    add("img_chest", [](Canvas& c) {
        c.OutlineShape(shape::Box(kCx - 22, kCy - 14, 44, 32, 4), Lit(Rgba(150, 90, 40)), kBoardInk, 2);
        c.FillRect({int(kCx) - 22, int(kCy) - 4, 44, 4}, Rgba(230, 190, 60));
        c.Circle(kCx, kCy + 2, 4, Rgba(240, 210, 80));
    });
    add("img_kombo", [](Canvas& c) { Token(c, Rgba(250, 120, 30), Star(kCx, kCy, 20, 9, 8), Rgba(255, 250, 200)); });
    static const char* const keys[3] = {"img_key_1", "img_key_2", "img_key_3"};
    static const char* const doors[3] = {"img_door_1", "img_door_2", "img_door_3"};
    for (int i = 0; i < 3; ++i) {
        add(keys[i], [i](Canvas& c) { Key(c, kKeyColours[i]); });
        add(doors[i], [i](Canvas& c) { Door(c, Shade(kKeyColours[i], 0.8)); });
    }
    add("img_port_closed",
        [](Canvas& c) { Token(c, Rgba(40, 30, 60), shape::Ring(shape::Circle(kCx, kCy, 13), 4), Rgba(140, 90, 220)); });
    add("img_port_exit", [](Canvas& c) {
        Token(c, Rgba(200, 180, 255), shape::Ring(shape::Circle(kCx, kCy, 13), 4), Rgba(90, 40, 170));
    });
    static const char* const goals[4] = {"img_goal_0", "img_goal_1", "img_goal_2", "img_goal_3"};
    for (int i = 0; i < 4; ++i)
        add(goals[i], [i](Canvas& c) {
            c.FillShape(shape::Circle(kCx, kCy, 26), Solid(Fade(kGoalColours[i], 0.35)), 8);
            c.OutlineShape(Gem(22), Lit(kGoalColours[i]), kBoardInk, 2);
        });
    add("img_sword", [](Canvas& c) {
        c.OutlineShape(shape::Polygon({{kCx, kCy - 26}, {kCx + 5, kCy + 10}, {kCx - 5, kCy + 10}}),
                       Lit(Rgba(220, 220, 235)), kBoardInk, 1.5);
        c.OutlineShape(shape::Box(kCx - 14, kCy + 10, 28, 5, 2), Solid(Rgba(200, 150, 40)), kBoardInk, 1);
    });
    add("img_feather", [](Canvas& c) {
        c.OutlineShape(shape::Union(shape::Capsule(kCx - 14, kCy + 18, kCx + 12, kCy - 20, 7),
                                    shape::Circle(kCx + 8, kCy - 14, 8)),
                       Lit(Rgba(250, 120, 40)), Rgba(120, 30, 0), 1.5);
        c.Line(kCx - 16, kCy + 22, kCx + 12, kCy - 20, 1.5, Rgba(255, 240, 200));
    });
    add("img_sign", [](Canvas& c) {
        c.OutlineShape(RegularPolygon(kCx, kCy, 24, 6, kPi / 6), Solid(Rgba(60, 140, 255, 120)), Rgba(190, 230, 255),
                       3);
    });
    add("img_eye", [](Canvas& c) {
        // An almond lying on its side: where two circles above and below overlap.
        c.OutlineShape(shape::Intersection(shape::Circle(kCx, kCy + 22, 38), shape::Circle(kCx, kCy - 22, 38)),
                       Solid(Rgba(250, 250, 240)), kBoardInk, 2);
        c.Circle(kCx, kCy, 12, Rgba(40, 120, 200));
        c.Circle(kCx, kCy, 5, Rgba(0, 0, 0));
    });
    // Chain arrows by screen direction: up, up right, down right, down, down left, up left.
    static const char* const arrows[6] = {"img_arrow_0", "img_arrow_1", "img_arrow_2",
                                          "img_arrow_3", "img_arrow_4", "img_arrow_5"};
    static const double headings[6] = {-90, -30, 30, 90, 150, 210};
    for (int d = 0; d < 6; ++d) add(arrows[d], [d](Canvas& c) { Arrow(c, headings[d]); });
    return p;
}

constexpr int kPieceColumns = 10;

}  // namespace

Canvas ChipSheet() {
    // A column per look, a row per skin: narrow enough for an atlas page.
    Canvas sheet(kChipLooks * kCellW, kSkins * kCellH);
    for (int look = 0; look < kChipLooks; ++look)
        for (int skin = 0; skin < kSkins; ++skin) {
            Canvas cell(kCellW, kCellH);
            Chip(cell, skin, static_cast<ChipLook>(look));
            sheet.Blit(cell, {0, 0, kCellW, kCellH}, look * kCellW, skin * kCellH);
        }
    return sheet;
}

Canvas TileWaveSheet() {
    Canvas sheet(kTileWaveFrames * kCellW, kCellH);
    for (int f = 0; f < kTileWaveFrames; ++f) {
        Canvas cell(kCellW, kCellH);
        // Brightest in the middle frames; the inner hex shrinks as the glow passes.
        const double rise = 1.0 - std::abs(2.0 * f / (kTileWaveFrames - 1) - 1.0);
        cell.FillShape(Hex(1), Solid(Rgba(200, 235, 255, int(60 + 150 * rise))), 3);
        cell.FillShape(Hex(8 + 3 * f), Solid(Rgba(255, 255, 255, int(90 + 140 * rise))), 3);
        sheet.Blit(cell, {0, 0, kCellW, kCellH}, f * kCellW, 0);
    }
    return sheet;
}

Sheet PiecesSheet() {
    const std::vector<Piece> pieces = Pieces();
    const int rows = (static_cast<int>(pieces.size()) + kPieceColumns - 1) / kPieceColumns;
    Sheet sheet{{}, Canvas(kPieceColumns * kCellW, rows * kCellH)};
    for (size_t i = 0; i < pieces.size(); ++i) {
        Canvas cell(kCellW, kCellH);
        pieces[i].draw(cell);
        const int column = static_cast<int>(i) % kPieceColumns, row = static_cast<int>(i) / kPieceColumns;
        sheet.canvas.Blit(cell, {0, 0, kCellW, kCellH}, column * kCellW, row * kCellH);
        sheet.pictures.push_back({pieces[i].name, column, row});
    }
    return sheet;
}

Canvas BorderSheet() {
    Canvas sheet(6 * kCellW, 4 * kCellH);
    for (int d = 0; d < 6; ++d) {
        const Point a = HexCorner(d), b = HexCorner(d + 1);
        for (int row = 0; row < 4; ++row) {
            Canvas cell(kCellW, kCellH);
            if (row == 0) {
                cell.Line(a.x, a.y, b.x, b.y, 3, Rgba(20, 20, 30, 220));
            } else {
                // Three looks of the tinted edge: a band, a band with studs, a double line.
                cell.Line(a.x, a.y, b.x, b.y, row == 3 ? 2 : 5, Rgba(255, 255, 255));
                if (row == 2)
                    for (int k = 1; k <= 3; ++k)
                        cell.Circle(a.x + (b.x - a.x) * k / 4, a.y + (b.y - a.y) * k / 4, 3.5, Rgba(255, 255, 255));
                if (row == 3) {
                    const double nx = (kCx - (a.x + b.x) / 2) * 0.12, ny = (kCy - (a.y + b.y) / 2) * 0.12;
                    cell.Line(a.x + nx, a.y + ny, b.x + nx, b.y + ny, 2, Rgba(255, 255, 255));
                }
            }
            sheet.Blit(cell, {0, 0, kCellW, kCellH}, d * kCellW, row * kCellH);
        }
    }
    return sheet;
}

Canvas ShardSheet() {
    Canvas sheet(kShards * kShardCell, kShardCell);
    for (int i = 0; i < kShards; ++i) {
        Canvas cell(kShardCell, kShardCell);
        const double c = kShardCell / 2.0;
        cell.OutlineShape(RegularPolygon(c, c, 5 + i % 5, 3 + i % 4, i * 0.7), Solid(Rgba(235, 235, 235)),
                          Rgba(60, 60, 60), 1);
        sheet.Blit(cell, {0, 0, kShardCell, kShardCell}, i * kShardCell, 0);
    }
    return sheet;
}

}  // namespace contentgen::board_art
