// The castle's pictures drawn shape by shape, packed row by row onto one sheet per group.
#include "castle_parts_art.h"

#include "canvas.h"
#include "sounds.h"
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace contentgen {

namespace {

using namespace art;

constexpr Argb kInk = Rgba(40, 32, 30);
// The gap is left between neighbours in a row and between rows, in transparent pixels.
constexpr int kSheetW = 1024, kGap = 4;

// How a part is built: stone blocks or timber planks, or a painted look for the crown.
struct Look {
    // The gradient's two ends for a block; battlements take the top colour alone.
    Argb top, bottom;
    Argb line;
    // Besides the joints in Block, this selects the construction of Bridge and the roof and cloth
    // colours in CastlePieces.
    bool planks;
};
// The drawings in CastlePieces keep references to these looks, so they must outlive the list of
// pieces; at namespace scope they do.
const Look kStone = {Rgba(205, 200, 190), Rgba(130, 125, 120), Rgba(95, 90, 88), false};
const Look kWood = {Rgba(190, 135, 80), Rgba(115, 72, 38), Rgba(80, 48, 25), true};
const Look kFar = {Rgba(170, 175, 195), Rgba(120, 125, 150), Rgba(95, 100, 125), false};
const Look kFarWood = {Rgba(170, 140, 120), Rgba(120, 92, 75), Rgba(90, 66, 52), true};

// A picture drawn with its foot at (cx, base), s times its full size.
using Drawing = std::function<void(Canvas&, double cx, double base, double s)>;

// A block of the look with its joints: courses of stone or upright planks.
void Block(Canvas& c, double x, double y, double w, double h, const Look& look, double s) {
    // Widths scale with s but stop at one pixel, so outlines survive in the small icons.
    c.OutlineShape(shape::Box(x, y, w, h), VerticalGradient(y, look.top, y + h, look.bottom), kInk, std::max(1.0, 2 * s));
    const double step = (look.planks ? 14 : 18) * s;
    // Joints closer than 4 pixels would merge into a smear, so they are left out. In the wall's
    // icon s is 96 / 404, about 0.24: stone courses are 4.3 apart and stay, while planks at 3.3
    // are dropped.
    if (step < 4) return;
    if (look.planks) {
        for (double px = x + step; px < x + w - 2; px += step) c.Line(px, y + 2, px, y + h - 2, std::max(1.0, s), look.line);
        return;
    }
    // Counts the courses so that upright joints are staggered. At full size odd rows start 18
    // pixels in and even rows 28.8, both then repeating every 39.6.
    int row = 0;
    for (double py = y + step; py < y + h - 2; py += step, ++row) {
        c.Line(x + 2, py, x + w - 2, py, std::max(1.0, s), look.line);
        for (double px = x + (row % 2 ? step : step * 1.6); px < x + w - 2; px += step * 2.2)
            c.Line(px, py - step, px, py, std::max(1.0, s), look.line);
    }
}

// Merlons along the top edge of a block.
void Battlements(Canvas& c, double x, double y, double w, const Look& look, double s) {
    // A merlon is a square of this side, followed by a gap as wide. They stand above y, so a
    // picture needs 16 * s more height than the block itself.
    const double m = 16 * s;
    // A merlon that would pass the right end is left out, with half a pixel of tolerance for
    // rounding. A block 400 wide gets 13, the last from 384 to 400.
    for (double px = x; px + m <= x + w + 0.5; px += m * 2)
        c.OutlineShape(shape::Box(px, y - m, m, m), Solid(look.top), kInk, std::max(1.0, 2 * s));
}

// x is the middle of the slit and y its top, unlike the foot positions used for whole parts.
void Slit(Canvas& c, double x, double y, double s) {
    c.FillShape(shape::Box(x - 4 * s, y, 8 * s, 22 * s, 4 * s), Solid(Rgba(35, 30, 40)));
}

// A crenellated block w by h standing on (cx, base).
void Keepish(Canvas& c, double cx, double base, double w, double h, const Look& look, double s) {
    // Turns the foot position into the top left corner that Block expects. Battlements follow on
    // the same top edge.
    Block(c, cx - w / 2, base - h, w, h, look, s);
    Battlements(c, cx - w / 2, base - h, w, look, s);
}

void Wall(Canvas& c, double cx, double base, double s, const Look& look) {
    Keepish(c, cx, base, 400 * s, 118 * s, look, s);
}

void Gate(Canvas& c, double cx, double base, double s, const Look& look) {
    Keepish(c, cx, base, 150 * s, 170 * s, look, s);
    const double w = 70 * s, h = 95 * s;
    // Box and half circle are joined into one shape, so the doorway has no seam. It rises 95 + 35
    // = 130 of the wall's 170 at full size.
    c.FillShape(shape::Union(shape::Box(cx - w / 2, base - h, w, h), shape::Circle(cx, base - h, w / 2)),
                Solid(Rgba(45, 35, 30)));
    // Bars are 14 apart from 10 inside the left jamb, which makes five at full size. They follow
    // the dark opening so as to be seen against it.
    for (double px = cx - w / 2 + 10 * s; px < cx + w / 2; px += 14 * s)
        c.Line(px, base - h - w / 2 + 8 * s, px, base - 2, std::max(1.0, 3 * s), Rgba(150, 150, 160));
    // The slit spans heights 138 to 160, between the arch's top at 130 and the wall's top at 170.
    Slit(c, cx, base - 160 * s, s);
}

void Tower(Canvas& c, double cx, double base, double s, const Look& look) {
    Keepish(c, cx, base, 130 * s, 262 * s, look, s);
    // The listed values are the heights of the slits' feet; their own length of 22 is subtracted
    // because Slit takes the top.
    for (double y : {90.0, 170.0}) Slit(c, cx, base - y * s - 22 * s, s);
}

void Keep(Canvas& c, double cx, double base, double s, const Look& look) {
    Keepish(c, cx, base, 256 * s, 280 * s, look, s);
    // Three columns by two rows of arched windows. The y values are the heights where the arch
    // begins, with the straight part hanging 30 below.
    for (double x : {-70.0, 0.0, 70.0})
        for (double y : {200.0, 120.0})
            c.FillShape(shape::Union(shape::Box(cx + (x - 12) * s, base - y * s, 24 * s, 30 * s),
                                     shape::Circle(cx + x * s, base - y * s, 12 * s)),
                        Solid(Rgba(50, 45, 70)));
}

void Bridge(Canvas& c, double cx, double base, double s, const Look& look) {
    const double w = 168 * s, h = 60 * s;
    // Timber has open posts and a rail and returns early, so the solid block below is for stone.
    if (look.planks) {
        c.OutlineShape(shape::Box(cx - w / 2, base - h, w, 22 * s), VerticalGradient(base - h, look.top, base - h + 22 * s,
                       look.bottom), kInk, std::max(1.0, 2 * s));
        // Each pass draws the leg under the deck and the thinner rail post above it at the same x,
        // so they line up. The posts rise 26 over the deck, and the rail is laid across them last.
        for (double px = cx - w / 2 + 8 * s; px < cx + w / 2; px += 26 * s) {
            c.Line(px, base - h, px, base, std::max(1.0, 5 * s), look.bottom);
            c.Line(px, base - h - 26 * s, px, base - h, std::max(1.0, 3 * s), look.line);
        }
        c.Line(cx - w / 2, base - h - 24 * s, cx + w / 2, base - h - 24 * s, std::max(1.0, 4 * s), look.top);
        return;
    }
    c.OutlineShape(shape::Box(cx - w / 2, base - h - 10 * s, w, h + 10 * s), VerticalGradient(base - h, look.top, base,
                   look.bottom), kInk, std::max(1.0, 2 * s));
    c.FillShape(shape::Circle(cx, base + 10 * s, 42 * s), Solid(Rgba(50, 80, 120)));
    // Scaled to 0.6, the merlons are 9.6 pixels at full size: low enough to keep a parapet on a
    // deck only 70 high.
    Battlements(c, cx - w / 2, base - h - 10 * s, w, look, s * 0.6);
}

// The roof starts at height 98, 2 below the block's top, and hides the joint. Its tip at 148 fits
// the picture's 152, and the roof overhangs the walls by 8 on each side.
void Turret(Canvas& c, double cx, double base, double s, const Look& look, Argb roof) {
    Block(c, cx - 28 * s, base - 100 * s, 56 * s, 100 * s, look, s);
    c.OutlineShape(shape::Polygon({{cx - 36 * s, base - 98 * s}, {cx, base - 148 * s}, {cx + 36 * s, base - 98 * s}}),
                   Solid(roof), kInk, std::max(1.0, 2 * s));
    Slit(c, cx, base - 70 * s, s);
}

// Hangs from its top, where the other parts stand on a base. The cloth's lower edge is notched:
// the corners reach 104 and the middle stops at 88.
void Banner(Canvas& c, double cx, double top, double s, Argb cloth, Argb emblem) {
    c.Line(cx - 24 * s, top + 3 * s, cx + 24 * s, top + 3 * s, std::max(1.0, 5 * s), Rgba(120, 85, 40));
    c.OutlineShape(shape::Polygon({{cx - 20 * s, top + 5 * s}, {cx + 20 * s, top + 5 * s}, {cx + 20 * s, top + 104 * s},
                                   {cx, top + 88 * s}, {cx - 20 * s, top + 104 * s}}),
                   VerticalGradient(top, cloth, top + 104 * s, Shade(cloth, 0.7)), kInk, std::max(1.0, 2 * s));
    c.FillShape(shape::Circle(cx, top + 42 * s, 10 * s), Solid(emblem));
}

void Flag(Canvas& c, double cx, double base, double s, Argb cloth) {
    // The pole stands 20 left of cx so that pole and pennant together sit around the middle of the
    // picture.
    c.Line(cx - 20 * s, base, cx - 20 * s, base - 88 * s, std::max(1.0, 4 * s), Rgba(90, 70, 50));
    c.OutlineShape(shape::Polygon({{cx - 18 * s, base - 86 * s}, {cx + 28 * s, base - 72 * s}, {cx - 18 * s, base - 56 * s}}),
                   Solid(cloth), kInk, std::max(1.0, 2 * s));
}

void Roof(Canvas& c, double cx, double base, double s, Argb roof) {
    // The lighter shade is at the ridge and the plain roof colour at the eaves; cx is the middle
    // and base the line of the eaves.
    c.OutlineShape(shape::Polygon({{cx - 72 * s, base}, {cx, base - 78 * s}, {cx + 72 * s, base}}),
                   VerticalGradient(base - 78 * s, Shade(roof, 1.3), base, roof), kInk, std::max(1.0, 2 * s));
}

// The crown: the keep's flag between the two towers' roofs.
void Crown(Canvas& c, double cx, double base, double s, Argb roof, Argb cloth) {
    // Each roof is 79 wide and set 45 off the middle, so the pair spans about 169. At the icon's
    // scale of 0.64 that is 108 of its 110 pixels.
    Roof(c, cx - 45 * s, base, s * 0.55, roof);
    Roof(c, cx + 45 * s, base, s * 0.55, roof);
    Flag(c, cx + 6 * s, base - 2 * s, s * 1.1, cloth);
}

// Takes its size in pixels and has no scale, so poles and boards keep the same thickness in every
// size of scaffold.
void Scaffold(Canvas& c, double cx, double base, double w, double h) {
    const Argb pole = Rgba(150, 110, 60), rope = Rgba(110, 80, 45);
    // Poles divide the width in four but stand at least 40 apart. A width of 420 gives five at
    // steps of 102; 150 gives steps of 40 and four poles. The limit is a pixel past the last
    // position, so rounding does not lose the final pole.
    for (double x = cx - w / 2 + 6; x <= cx + w / 2 - 5; x += std::max(40.0, (w - 12) / 4)) c.Line(x, base, x, base - h, 6, pole);
    // Floors rise from 10 above the foot in steps of 46 and stop short of the top 10 pixels; a
    // height of 100 gets two, at 10 and 56.
    for (double y = base - 10; y > base - h + 10; y -= 46) {
        c.Line(cx - w / 2, y, cx + w / 2, y, 5, pole);
        c.FillShape(shape::Box(cx - w / 2, y - 9, w, 6), Solid(Rgba(190, 150, 95)));
    }
    c.Line(cx - w / 2 + 6, base - 10, cx + w / 2 - 6, base - h + 20, 3, rope);
    c.Line(cx - w / 2 + 6, base - h + 20, cx + w / 2 - 6, base - 10, 3, rope);
}

void Tree(Canvas& c, double cx, double base, double w, double h) {
    // The trunk goes first and ends at 0.45 of the height, inside the area the lower puffs cover,
    // so its round tip is hidden.
    c.Line(cx, base, cx, base - h * 0.45, w * 0.12, Rgba(100, 70, 40));
    // The crown's puffs stay inside the piece's w by h, or the sheet cuts them flat.
    const double r = w * 0.3;
    for (const auto& p : {std::pair<double, double>{0, 0.62}, {-0.19, 0.5}, {0.19, 0.5}, {0, 0.8}})
        c.FillShape(shape::Circle(cx + p.first * w, base - p.second * h, r),
                    VerticalGradient(base - h, Rgba(110, 170, 80), base - h * 0.3, Rgba(50, 110, 50)));
}

void Panel(Canvas& c, Rect r, Argb top, Argb bottom, Argb rim, double corner) {
    // Inset by 2 pixels so that the anti-aliased rim keeps clear of the neighbouring picture.
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, corner), VerticalGradient(r.y, top, r.y + r.h, bottom), rim, 3);
}

void Scroll(Canvas& c, Rect r) {
    const Argb paper_top = Rgba(250, 238, 205), paper_bottom = Rgba(228, 205, 160), rod = Rgba(150, 100, 55);
    c.OutlineShape(shape::Box(r.x + 20, r.y + 22, r.w - 40, r.h - 44, 6), VerticalGradient(r.y, paper_top, r.y + r.h,
                   paper_bottom), Rgba(170, 130, 80), 3);
    // The rods come after the paper and overlap its ends by 5 pixels: the top one reaches down to
    // 27, while the paper begins at 22.
    for (double y : {r.y + 14.0, r.y + r.h - 14.0})
        c.OutlineShape(shape::Capsule(r.x + 8, y, r.x + r.w - 8, y, 13), VerticalGradient(y - 13, Shade(rod, 1.3), y + 13, rod),
                       kInk, 2);
}

struct Piece {
    std::string name;
    int w, h;
    // The hot spot as a fraction of the picture.
    double hx, hy;
    // Gets the piece's place on the shared sheet. Nothing clips to it, so a drawing has to keep
    // within its rectangle or it marks its neighbours.
    std::function<void(Canvas&, Rect)> draw;
};

// A picture whose foot stands at the middle of its bottom edge.
Piece Standing(const std::string& name, int w, int h, const Drawing& d) {
    // The foot is one pixel above the bottom edge, which leaves room for the soft edge of the
    // outline. The hot spot at (0.5, 1.0) is the same middle of the foot, so a part is placed by
    // where it stands.
    return {name, w, h, 0.5, 1.0, [d](Canvas& c, Rect r) { d(c, r.x + r.w / 2.0, r.y + r.h - 1.0, 1.0); }};
}

// The same drawing made small, centred in a square icon.
Piece Icon(const std::string& name, int w, int h, const Drawing& d) {
    const int size = 110;
    // The longer side becomes 96 pixels, leaving 7 free at each end of the 110. A tower of 134 by
    // 282 gets s = 0.34.
    const double s = std::min(96.0 / w, 96.0 / h);
    // Drawings are placed by their foot, so the foot goes half the scaled height below the centre.
    // For the tower that is 55 + 48 = 103.
    return {name, size, size, 0.5, 0.5,
            [d, s, h](Canvas& c, Rect r) { d(c, r.x + r.w / 2.0, r.y + r.h / 2.0 + h * s / 2.0, s); }};
}

// Shelf-packs the pieces onto one sheet and registers each as an image of the texture.
void PackSheet(ContentWriter& out, const std::string& texture, const std::string& file, const std::string& group,
               const std::vector<Piece>& pieces) {
    // Places come first and drawing second, because the sheet's height is known only once the last
    // row is laid out.
    std::vector<Rect> rects;
    int x = 0, y = 0, row = 0;
    for (const Piece& p : pieces) {
        // Starts a new row when the piece would cross the right edge. In the castle list wall,
        // icon, gate, icon and tower end at 928, and the next icon would reach 1042, so it moves
        // to y = 282 + 4 = 286. A piece must itself be no wider than 1024, as it is not split.
        if (x + p.w > kSheetW) {
            x = 0;
            y += row + kGap;
            row = 0;
        }
        rects.push_back({x, y, p.w, p.h});
        x += p.w + kGap;
        // The tallest piece sets the row's height, so the next row clears them all.
        row = std::max(row, p.h);
    }
    // The height has no gap after the last row. The canvas starts transparent, which leaves the
    // spaces between pieces empty.
    Canvas c(kSheetW, y + row);
    // Both loops rely on rects having one entry per piece, in the same order.
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i].draw(c, rects[i]);
    out.Texture(texture, file, c, group);
    for (size_t i = 0; i < pieces.size(); ++i)
        out.Image(pieces[i].name, ImageEntry(texture, rects[i]).HotRelative(pieces[i].hx, pieces[i].hy));
}

Canvas Earth() {
    // This size is repeated in the image rectangle given in ProduceCastleArt; change both
    // together.
    Canvas c(1024, 330);
    c.FillShape(shape::Box(0, 20, 1024, 310), VerticalGradient(20, Rgba(120, 170, 85), 330, Rgba(60, 110, 50)));
    c.FillShape(shape::Circle(512, 120, 560), VerticalGradient(0, Rgba(130, 180, 90), 330, Rgba(70, 120, 55)));
    // The moat the bridge crosses.
    c.FillShape(shape::Box(250, 192, 524, 34, 17), VerticalGradient(192, Rgba(90, 140, 200), 226, Rgba(50, 90, 150)));
    return c;
}

// The castle's sheet, group "26".
std::vector<Piece> CastlePieces() {
    std::vector<Piece> pieces;
    // Pairs each near look with the paler one used for its rampart, so that the far wall keeps the
    // same material.
    const struct {
        const char* name;
        const Look* look;
        const Look* far;
    } looks[] = {{"stone", &kStone, &kFar}, {"wood", &kWood, &kFarWood}};
    for (const auto& l : looks) {
        // The drawings run later, in PackSheet, after this function has returned. Capturing k and
        // far by reference is valid because they refer to the looks at namespace scope, while roof
        // and cloth are locals and have to be captured by value.
        const Look& k = *l.look;
        const Look& far = *l.far;
        const Argb roof = k.planks ? Rgba(150, 90, 50) : Rgba(110, 110, 130);
        const Argb cloth = k.planks ? Rgba(60, 140, 70) : Rgba(190, 40, 45);
        // The icon has a name of its own because the turret's differs, turret against turrets.
        // Width and height include what rises above the block: the tower's 262 plus 16 of merlons
        // fits in 282.
        const struct {
            const char* part;
            const char* icon;
            int w, h;
            Drawing d;
        } parts[] = {
            {"wall", "wall", 404, 140, [&k](Canvas& c, double x, double b, double s) { Wall(c, x, b, s, k); }},
            {"gate", "gate", 154, 190, [&k](Canvas& c, double x, double b, double s) { Gate(c, x, b, s, k); }},
            {"tower", "tower", 134, 282, [&k](Canvas& c, double x, double b, double s) { Tower(c, x, b, s, k); }},
            {"keep", "keep", 262, 300, [&k](Canvas& c, double x, double b, double s) { Keep(c, x, b, s, k); }},
            {"bridge", "bridge", 172, 90, [&k](Canvas& c, double x, double b, double s) { Bridge(c, x, b, s, k); }},
            {"rampart", "rampart", 564, 130,
             [&far](Canvas& c, double x, double b, double s) { Keepish(c, x, b, 560 * s, 110 * s, far, s); }},
            {"turret", "turrets", 76, 152, [&k, roof](Canvas& c, double x, double b, double s) { Turret(c, x, b, s, k, roof); }},
        };
        // One drawing gives two pieces: the part at full size and its icon at the scale Icon works
        // out from the same width and height.
        for (const auto& p : parts) {
            pieces.push_back(Standing(std::string("img_a26_") + p.part + "_" + l.name, p.w, p.h, p.d));
            pieces.push_back(Icon(std::string("img_a26_icon_") + p.icon + "_" + l.name, p.w, p.h, p.d));
        }
        // The hot spot is the middle of the top edge, since a banner is hung and not stood.
        pieces.push_back({std::string("img_a26_banner_") + l.name, 52, 110, 0.5, 0.0,
                          [cloth](Canvas& c, Rect r) { Banner(c, r.x + r.w / 2.0, r.y, 1, cloth, Rgba(250, 220, 90)); }});
        pieces.push_back(Icon(std::string("img_a26_icon_banner_") + l.name, 52, 110,
                              [cloth](Canvas& c, double x, double b, double s) {
                                  // Icon supplies a foot while Banner wants its top, so the top is
                                  // found 106 scaled pixels higher, just over the cloth's length
                                  // of 104.
                                  Banner(c, x, b - 106 * s, s, cloth, Rgba(250, 220, 90));
                              }));
        // The same drawing and size as the tower's own icon, registered under a second name.
        pieces.push_back(Icon(std::string("img_a26_icon_tower2_") + l.name, 134, 282,
                              [&k](Canvas& c, double x, double b, double s) { Tower(c, x, b, s, k); }));
    }
    const struct {
        const char* name;
        Argb roof, cloth;
    } crowns[] = {{"blue", Rgba(60, 90, 190), Rgba(220, 50, 50)}, {"gold", Rgba(235, 185, 50), Rgba(250, 220, 90)}};
    for (const auto& cr : crowns) {
        // Copied out of the table because the lambdas outlive it; they capture these values and
        // not the row.
        const Argb roof = cr.roof, cloth = cr.cloth;
        pieces.push_back(Standing(std::string("img_a26_flag_") + cr.name, 64, 92,
                                  [cloth](Canvas& c, double x, double b, double s) { Flag(c, x, b, s, cloth); }));
        pieces.push_back(Standing(std::string("img_a26_roof_") + cr.name, 150, 82,
                                  [roof](Canvas& c, double x, double b, double s) { Roof(c, x, b, s, roof); }));
        // The size here is not that of a picture on the sheet: it is the extent from which Icon
        // takes its scale, 96 / 150 = 0.64.
        pieces.push_back(Icon(std::string("img_a26_icon_finish_") + cr.name, 150, 110,
                              [roof, cloth](Canvas& c, double x, double b, double s) { Crown(c, x, b, s, roof, cloth); }));
    }
    // Stands outside the loop over looks, so there is one gold turret, with stone walls, for both
    // materials.
    pieces.push_back(Standing("img_a26_turret_gold", 76, 152, [](Canvas& c, double x, double b, double s) {
        Turret(c, x, b, s, kStone, Rgba(235, 185, 50));
    }));
    pieces.push_back({"img_a26_shadow", 160, 40, 0.5, 0.5, [](Canvas& c, Rect r) {
                          c.FillShape(shape::Box(r.x + 4, r.y + 6, r.w - 8, r.h - 12, 14), Solid(Rgba(20, 30, 20, 90)), 6);
                      }});
    const struct {
        const char* name;
        int w, h;
    } scaffolds[] = {{"wide", 420, 170}, {"mid", 170, 210}, {"tall", 150, 300}, {"big", 280, 330}, {"low", 190, 100}};
    for (const auto& sc : scaffolds) {
        // The scale is ignored by the lambda, as Scaffold works in pixels and Standing passes 1;
        // the size has to travel in the capture.
        const double w = sc.w, h = sc.h;
        pieces.push_back(Standing(std::string("img_a26_scaffold_") + sc.name, sc.w, sc.h,
                                  [w, h](Canvas& c, double x, double b, double) { Scaffold(c, x, b, w, h); }));
    }
    pieces.push_back({"img_a26_stone", 720, 175, 0.5, 1.0, [](Canvas& c, Rect r) {
                          // A trapezoid 90 narrower at each upper corner. Adding 0.0 turns the
                          // integer sums into doubles, which the braces of a Point require.
                          c.FillShape(shape::Polygon({{r.x + 0.0, r.y + r.h + 0.0}, {r.x + 90.0, r.y + 10.0},
                                                      {r.x + r.w - 90.0, r.y + 10.0}, {r.x + r.w + 0.0, r.y + r.h + 0.0}}),
                                      VerticalGradient(r.y, Rgba(150, 140, 120), r.y + r.h, Rgba(95, 85, 70)));
                          // The remainders spread nine stones without a random source: heights
                          // cycle through 60, 90 and 120, and radii alternate between 16 and 22.
                          for (int i = 0; i < 9; ++i)
                              c.FillShape(shape::Circle(r.x + 110 + i * 62, r.y + 60 + (i % 3) * 30, 16 + (i % 2) * 6),
                                          Solid(Rgba(120, 110, 95)));
                      }});
    pieces.push_back({"img_a26_light", 300, 300, 0.5, 0.5, [](Canvas& c, Rect r) {
                          // Discs shrink from radius 145 to 35 while their alpha grows from 25 to
                          // 115. They are translucent and lie over each other, so the light builds
                          // up towards the centre in soft steps.
                          for (int ring = 0; ring < 6; ++ring)
                              c.FillShape(shape::Circle(r.x + 150, r.y + 150, 145 - ring * 22),
                                          Solid(Rgba(255, 245, 200, 25 + ring * 18)), 12);
                          c.FillShape(shape::Circle(r.x + 150, r.y + 150, 40), Solid(Rgba(255, 250, 220)));
                      }});
    pieces.push_back(Standing("img_a26_tree_big", 170, 280,
                              [](Canvas& c, double x, double b, double) { Tree(c, x, b, 170, 280); }));
    pieces.push_back(Standing("img_a26_tree_small", 120, 200,
                              [](Canvas& c, double x, double b, double) { Tree(c, x, b, 120, 200); }));
    pieces.push_back({"img_a26_wind", 1020, 200, 0.0, 0.0, [](Canvas& c, Rect r) {
                          for (int i = 0; i < 5; ++i) {
                              // The remainder scatters the starts of the five streaks: 60, 271,
                              // 482, 93 and 304. Each is 320 long, so the farthest ends at 802,
                              // inside the width of 1020.
                              const double y = r.y + 30 + i * 36, x0 = r.x + 60 + (i * 211) % 600;
                              // A streak is eight straight pieces along a sine of height 6. Each
                              // starts at the point where the one before ended, sin(k + 1), so the
                              // curve has no breaks.
                              for (int k = 0; k < 8; ++k)
                                  c.Line(x0 + k * 40, y + 6 * std::sin(k), x0 + k * 40 + 40, y + 6 * std::sin(k + 1), 3,
                                         Rgba(255, 255, 255, 70));
                          }
                      }});
    pieces.push_back({"img_a26_back_panel", 220, 90, 0.5, 0.5, [](Canvas& c, Rect r) {
                          Panel(c, r, Rgba(70, 55, 40, 235), Rgba(35, 25, 20, 235), Rgba(215, 175, 80), 16);
                      }});
    pieces.push_back({"img_a26_help", 580, 190, 0.5, 0.5, [](Canvas& c, Rect r) {
                          Panel(c, r, Rgba(70, 60, 110, 245), Rgba(35, 28, 60, 245), Rgba(215, 175, 80), 22);
                      }});
    return pieces;
}

// The choice's sheet, group "27".
std::vector<Piece> ChoicePieces() {
    // Builds a drawing from two colours and a width. The inner lambda holds copies, since the
    // arguments are gone by the time PackSheet calls it.
    const auto frame = [](Argb fill, Argb rim, double width) {
        return [fill, rim, width](Canvas& c, Rect r) {
            c.OutlineShape(shape::Box(r.x + 4, r.y + 4, r.w - 8, r.h - 8, 18), Solid(fill), rim, width);
        };
    };
    return {
        {"img_a27_scroll", 620, 440, 0.5, 0.5, [](Canvas& c, Rect r) { Scroll(c, r); }},
        {"img_a27_slot_empty", 150, 150, 0.5, 0.5, frame(Rgba(255, 250, 235, 120), Rgba(160, 120, 70), 3)},
        {"img_a27_slot_select", 150, 150, 0.5, 0.5,
         [](Canvas& c, Rect r) {
             // The ring is centred on the box's edge, 4 pixels inside the cell, so its width of 8
             // reaches exactly to the cell's border. The translucent fill starts at 12, which
             // leaves a 4 pixel gap inside the ring.
             c.FillShape(shape::Ring(shape::Box(r.x + 4, r.y + 4, r.w - 8, r.h - 8, 18), 8), Solid(Rgba(240, 190, 50)));
             c.FillShape(shape::Box(r.x + 12, r.y + 12, r.w - 24, r.h - 24, 12), Solid(Rgba(255, 230, 120, 90)));
         }},
        {"img_a27_select_normal", 150, 150, 0.5, 0.5, frame(Rgba(255, 255, 255, 10), Rgba(160, 120, 70, 60), 2)},
        {"img_a27_select_hover", 150, 150, 0.5, 0.5, frame(Rgba(255, 250, 200, 90), Rgba(230, 180, 70), 3)},
        {"img_a27_select_pressed", 150, 150, 0.5, 0.5, frame(Rgba(230, 210, 150, 120), Rgba(200, 150, 60), 4)},
    };
}

}  // namespace

// The earth is a texture of its own with a single image over the whole of it, while the parts and
// the choice go through PackSheet, which registers an image for each piece.
void ProduceCastleArt(ContentWriter& out) {
    out.Texture("tex_a26_earth", "gfx/castle_earth.png", Earth(), "26", Packing::kOwnFile);
    // The image carries no hot spot setting here, unlike the packed pieces, and its rectangle must
    // equal the canvas size in Earth.
    out.Image("img_a26_earth", ImageEntry("tex_a26_earth", {0, 0, 1024, 330}));
    PackSheet(out, "tex_a26_castle", "gfx/castle_parts.png", "26", CastlePieces());
    PackSheet(out, "tex_a27_choice", "gfx/castle_choice.png", "27", ChoicePieces());
    out.Sound("snd_a26_build", "sfx/castle_build.wav", sounds::Rumble(1.2), kEffects, false, 90);
}

}  // namespace contentgen
