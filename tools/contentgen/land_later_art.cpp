// Lands f5 to f7 drawn: the recipes of their kinds of piece, each land's tints, its back plane
// and the list of its pieces.
#include "land_later_art.h"

#include "synth.h"

#include <cmath>

namespace contentgen::art {

namespace {

constexpr Argb kOuterInk = Rgba(30, 25, 20);
// The ground line in cell pixels, for use inside recipes. Piece takes the same height as a
// fraction, kLandFeet (112 / 128), so the two must not be mixed up.
constexpr double kOuterFoot = 112;

// A land's colours: its ground, an accent for what lights up or belongs to the land's story,
// its stone and the cloth its people wear.
struct Tints {
    // Copied by value into the drawing functions below, so each recipe keeps its own colours after
    // the list that made it is returned.
    Argb ground, accent, stone, cloth;
};
const Tints kSea = {Rgba(200, 180, 120), Rgba(90, 200, 230), Rgba(150, 140, 130), Rgba(60, 120, 190)};
const Tints kFields = {Rgba(110, 160, 60), Rgba(250, 150, 60), Rgba(160, 150, 130), Rgba(180, 70, 50)};
const Tints kSky = {Rgba(235, 235, 250), Rgba(250, 215, 90), Rgba(200, 200, 220), Rgba(150, 110, 210)};

// An island, or a cloud island, by its top's colour: a rounded top over a darker side.
void Island(Canvas& c, Argb top, Argb side) {
    // The dark side goes down first and the top is laid over its upper edge, which makes the rim
    // look as if it overhangs.
    c.OutlineShape(shape::Polygon({{10, 78}, {30, 104}, {98, 106}, {120, 80}}), Solid(side), kOuterInk, 2);
    c.OutlineShape(shape::Polygon({{6, 76}, {34, 54}, {94, 52}, {122, 78}, {90, 90}, {36, 90}}),
                   VerticalGradient(52, Mix(top, Rgba(255, 255, 255), 0.25), 90, top), kOuterInk, 2);
}

void Flag(Canvas& c, Argb colour, double raised) {
    c.FillShape(shape::Box(62, 40, 4, 72), Solid(Rgba(110, 80, 50)));
    // At 1 the cloth hangs from the pole's top at y = 40, and each step down lowers it by up to 40
    // pixels: 0.6 gives 56 and 0.2 gives 72. The value is not clamped, so above 1 the flag would
    // leave the pole.
    const double top = 40 + (1 - raised) * 40;
    c.OutlineShape(shape::Polygon({{66, top}, {100, top + 10}, {66, top + 20}}), Solid(colour), kOuterInk, 1.5);
}

void Torch(Canvas& c, Argb flame) {
    c.FillShape(shape::Box(60, 60, 8, 52), Solid(Rgba(100, 70, 40)));
    // The gradient ends, 40 and 64, are the top and bottom of the flame's circle. The flame also
    // covers the top 4 pixels of the shaft, so no gap shows between them.
    c.FillShape(shape::Circle(64, 52, 12), VerticalGradient(40, Rgba(255, 245, 180), 64, flame), 2);
}

void Rock(Canvas& c, Argb stone) {
    // The base lies on the ground line and the gradient starts at the peak, y = 56, so the stone
    // runs from its lightened to its darkened colour over its whole height.
    c.OutlineShape(shape::Polygon({{24, kOuterFoot}, {36, 70}, {70, 56}, {100, 76}, {108, kOuterFoot}}),
                   VerticalGradient(56, Mix(stone, Rgba(255, 255, 255), 0.3), kOuterFoot, Shade(stone, 0.7)), kOuterInk, 2);
}

// The parts stack without gaps: roof down to 44, beam to 54, columns to 104, step to 112. A change
// to one height has to be carried to its neighbours. The five columns span x 22 to 106, within the
// beam's 18 to 110.
void Temple(Canvas& c, Argb stone, Argb roof) {
    c.OutlineShape(shape::Polygon({{14, 44}, {64, 14}, {114, 44}}), Solid(roof), kOuterInk, 2);
    c.OutlineShape(shape::Box(18, 44, 92, 10), Solid(stone), kOuterInk, 2);
    for (int i = 0; i < 5; ++i) c.OutlineShape(shape::Box(22 + i * 19, 54, 8, 50), Solid(stone), kOuterInk, 1.5);
    c.OutlineShape(shape::Box(12, 104, 104, 8), Solid(Shade(stone, 0.85)), kOuterInk, 2);
}

void Dust(Canvas& c, Argb tint) { c.FillShape(shape::Circle(64, 64, 44), Solid(Fade(tint, 0.6)), 14); }

// A crowned green tree, or a dark pine forest of three.
void Forest(Canvas& c, Argb leaves) {
    // Draws three pines whatever the colour passed in. They stand at x 36, 64 and 92, and the
    // middle one is shorter, with its top at 42 and not 24. Crowns are 44 wide on a step of 28, so
    // each overlaps the one before it.
    for (int i = 0; i < 3; ++i) {
        const double x = 36 + i * 28, top = 24 + (i % 2) * 18;
        // The trunk starts at y = 90, 6 pixels above the crown's lower edge, and is painted first
        // so that the crown hides its upper end.
        c.FillShape(shape::Box(x - 3, 90, 6, 22), Solid(Rgba(100, 70, 40)));
        c.OutlineShape(shape::Polygon({{x, top}, {x + 22, 96}, {x - 22, 96}}),
                       VerticalGradient(top, Mix(leaves, Rgba(255, 255, 255), 0.2), 96, Shade(leaves, 0.6)), kOuterInk, 1.5);
    }
}

void Bush(Canvas& c, Argb leaves) {
    // The outer two circles touch the ground line (92 + 20 = 112) while the middle one sits 10
    // pixels higher. The shade grows from 0.9 to 1.1 to keep the overlapping leaves apart.
    for (int i = 0; i < 3; ++i)
        c.OutlineShape(shape::Circle(42 + i * 22, 92 - (i % 2) * 10, 20), Solid(Shade(leaves, 0.9 + 0.1 * i)), kOuterInk, 1.5);
}

// A warrior with a round shield: open, the spear raised and the shield aside; closed, the shield
// before him and the spear levelled.
void Warrior(Canvas& c, bool open, const Tints& t) {
    // The person is the base layer; the helmet, spear and shield are painted over it, so this call
    // must stay first.
    LandPerson(c, t.cloth, Rgba(200, 160, 40), 1.1);
    c.FillShape(shape::Box(50, 34, 28, 8, 3), Solid(Rgba(200, 160, 40)));
    if (open) {
        c.Line(96, 112, 96, 16, 4, Rgba(120, 90, 50));
        c.OutlineShape(shape::Circle(28, 80, 18), Solid(t.accent), kOuterInk, 2);
    } else {
        c.Line(20, 60, 118, 52, 4, Rgba(120, 90, 50));
        // The shield comes after the spear and so lies on top where the two meet, and it covers
        // the warrior's middle.
        c.OutlineShape(shape::Circle(64, 80, 24), Solid(t.accent), kOuterInk, 2);
        c.FillShape(shape::Circle(64, 80, 6), Solid(Rgba(240, 220, 140)));
    }
}

// A bull: lying with closed eyes, or standing with its yoke.
void Bull(Canvas& c, bool working) {
    const Argb hide = Rgba(120, 80, 50);
    // The head, horns, legs, yoke and closed eye are all placed relative to this height, so a pose
    // is moved by changing one number. The standing body spans y 66 to 96 and the lying one 84 to
    // 110.
    const double body_y = working ? 66 : 84;
    c.OutlineShape(shape::Box(26, body_y, 70, working ? 30 : 26, 12), Solid(hide), kOuterInk, 2);
    c.OutlineShape(shape::Circle(98, body_y + 6, 14), Solid(hide), kOuterInk, 2);
    c.Line(90, body_y - 6, 84, body_y - 14, 4, Rgba(240, 235, 220));
    c.Line(106, body_y - 6, 112, body_y - 14, 4, Rgba(240, 235, 220));
    if (working) {
        // Legs start 2 pixels above the body's lower edge (94 against 96) so that no gap shows,
        // and end on the ground line.
        for (int x : {34, 50, 74, 88}) c.Line(x, body_y + 28, x, kOuterFoot, 5, Shade(hide, 0.7));
        c.Line(84, body_y - 4, 84, body_y + 22, 4, Rgba(150, 110, 60));
    } else {
        c.Line(94, body_y + 4, 102, body_y + 4, 2, kOuterInk);
    }
}

// A serene figure in long robes: upright with open eyes, or curled asleep.
void Serene(Canvas& c, bool asleep, Argb robe) {
    if (!asleep) {
        LandPerson(c, robe, Rgba(240, 240, 250), 1.0);
        // The halo is painted over the finished person, with a low alpha so that the head still
        // shows through.
        c.FillShape(shape::Circle(64, 40, 18), Solid(Rgba(255, 250, 200, 80)), 6);
        return;
    }
    // The sleeper does not use LandPerson: a low robe from y 92 to 112 and a head beside it form
    // the lying body.
    c.OutlineShape(shape::Box(24, 92, 70, 20, 10), VerticalGradient(92, robe, 112, Shade(robe, 0.6)), kOuterInk, 2);
    c.OutlineShape(shape::Circle(98, 98, 11), Solid(Rgba(240, 200, 160)), kOuterInk, 1.5);
    c.Line(94, 98, 102, 98, 2, kOuterInk);
}

void Field(Canvas& c, bool ploughed) {
    // Both states use the same outline, so changing one picture for the other on the map does not
    // move the field's edge.
    const Shape patch = shape::Polygon({{4, 70}, {40, 40}, {124, 44}, {118, 100}, {20, 106}});
    if (ploughed) {
        c.FillShape(patch, Solid(Rgba(130, 90, 50)), 3);
        // Seven furrows, at y 48 to 96, each rising 4 pixels from left to right. The green sprouts
        // that follow are painted over them.
        for (int y = 48; y < 104; y += 8) c.Line(12, y + 4, 120, y, 2, Rgba(100, 65, 35));
        for (int x = 20; x < 116; x += 16) c.Line(x, 56, x + 4, 46, 2, Rgba(120, 190, 70));
        return;
    }
    c.FillShape(patch, Solid(Rgba(170, 150, 110)), 3);
    // A fixed scatter, the same on every run. Stone 3 lands at x = 22 + 111 % 92 = 41 and y = 52 +
    // 69 % 48 = 73. The multipliers share no factor with the ranges, so no two stones get the same
    // column or row.
    for (int i = 0; i < 14; ++i) c.FillShape(shape::Circle(22 + (i * 37) % 92, 52 + (i * 23) % 48, 5), Solid(Rgba(130, 125, 115)));
}

// A long-necked head of the hydra rising from the water.
void Hydra(Canvas& c, Argb scales) {
    // The neck is two thick strokes joined at (60, 60); the head is painted after them and covers
    // the upper end.
    c.Line(64, kOuterFoot, 60, 60, 14, scales);
    c.Line(60, 60, 74, 36, 12, scales);
    c.OutlineShape(shape::Box(66, 22, 36, 20, 8), Solid(scales), kOuterInk, 2);
    c.Circle(88, 28, 3, Rgba(255, 230, 60));
    c.Line(100, 36, 112, 40, 2, Rgba(220, 40, 40));
    // The pale water strip is painted last, across the foot of the neck, so the neck seems to rise
    // out of the water.
    c.FillShape(shape::Box(30, 104, 68, 10, 5), Solid(Rgba(220, 240, 255, 160)));
}

void Whirlpool(Canvas& c) {
    // Rings shrink from radius 52 to 12 in steps of 8. The radius also feeds the alpha, which
    // falls from 202 to 162, so the outer rings are the most solid. A radius above 105 would push
    // the alpha past 255.
    for (int r = 52; r > 6; r -= 8) c.FillShape(shape::Ring(shape::Circle(64, 64, r), 3), Solid(Rgba(220, 240, 255, 150 + r)));
    c.FillShape(shape::Circle(64, 64, 8), Solid(Rgba(20, 50, 90)));
}

void Lighthouse(Canvas& c, bool whole) {
    // The ruin is a separate shape with its own early return, but it stands on the same ground
    // line and nearly the same width as the whole tower, so one can replace the other in place.
    if (!whole) {
        c.OutlineShape(shape::Polygon({{44, kOuterFoot}, {84, kOuterFoot}, {78, 70}, {66, 78}, {52, 64}}), Solid(Rgba(170, 160, 150)), kOuterInk, 2);
        c.FillShape(shape::Box(86, 104, 20, 8, 2), Solid(Rgba(150, 140, 130)));
        return;
    }
    c.OutlineShape(shape::Polygon({{46, kOuterFoot}, {82, kOuterFoot}, {74, 28}, {54, 28}}), Solid(Rgba(245, 245, 240)), kOuterInk, 2);
    for (int y = 44; y < 112; y += 22) c.FillRect({50, y, 28, 8}, Rgba(40, 110, 200));
    c.FillShape(shape::Circle(64, 20, 12), Solid(Rgba(255, 240, 140)));
    // The wide glow is painted after the lamp and is mostly transparent, so the lamp stays visible
    // beneath it.
    c.FillShape(shape::Circle(64, 20, 26), Solid(Rgba(255, 240, 140, 70)), 8);
}

void Net(Canvas& c) {
    // Five lines each way make four meshes, hence the inclusive bound. The steps match the frame:
    // 24 + 4 * 20 = 104 and 60 + 4 * 13 = 112, so the last lines close the net's edges.
    for (int i = 0; i <= 4; ++i) {
        c.Line(24 + i * 20, 60, 24 + i * 20, kOuterFoot, 2, Rgba(90, 70, 50));
        c.Line(24, 60 + i * 13, 104, 60 + i * 13, 2, Rgba(90, 70, 50));
    }
}

void Chest(Canvas& c) {
    c.OutlineShape(shape::Box(34, 78, 60, 34, 3), Solid(Rgba(150, 95, 45)), kOuterInk, 2);
    // The lid overlaps the box by 2 pixels, and the lock painted next straddles that seam.
    c.OutlineShape(shape::Box(34, 64, 60, 16, 8), Solid(Rgba(170, 110, 55)), kOuterInk, 2);
    c.FillShape(shape::Box(60, 76, 8, 10), Solid(Rgba(240, 200, 60)));
}

void Splash(Canvas& c) {
    for (int i = 0; i < 9; ++i) {
        // Angles run from pi to 2 pi in nine steps. Since y grows downward on the canvas, sine is
        // negative there and the strokes fan upward. The middle one, at 3 pi / 2, goes from (64,
        // 68) straight up to (64, 34).
        const double a = kPi + i * kPi / 8;
        c.Line(64 + 12 * std::cos(a), 80 + 12 * std::sin(a), 64 + 46 * std::cos(a), 80 + 46 * std::sin(a), 5,
               Rgba(220, 245, 255, 220));
    }
}

void OuterCloud(Canvas& c, Argb tint) {
    // Four puffs at x 30 to 96, every second one 14 pixels higher. With a radius of 24 on a step
    // of 22 they overlap into one mass.
    for (int i = 0; i < 4; ++i) c.FillShape(shape::Circle(30 + i * 22, 70 - (i % 2) * 14, 24), Solid(tint), 4);
}

void GateSign(Canvas& c, bool open, Argb accent) {
    c.OutlineShape(shape::Box(40, 20, 48, 60, 6), Solid(Rgba(220, 215, 200)), kOuterInk, 2);
    c.FillShape(shape::Box(60, 80, 8, 32), Solid(Rgba(150, 140, 130)));
    // Only the disc tells the states apart: it is filled with the land's accent when open and is a
    // slightly smaller grey one when closed. The board and its post stay the same.
    if (open)
        c.FillShape(shape::Circle(64, 50, 16), Solid(accent));
    else
        c.OutlineShape(shape::Circle(64, 50, 14), Solid(Rgba(110, 110, 120)), kOuterInk, 1.5);
}

void Rays(Canvas& c, Argb tint) {
    // The rays start 10 pixels apart at the top edge and end 26 apart at the bottom, so they
    // spread: the first goes from x 40 to 10 and the last from 80 to 114. The piece is hung by its
    // top edge, with a hot height of 0.
    for (int i = 0; i < 5; ++i) c.Line(40 + i * 10, 0, 10 + i * 26, 128, 8, Fade(tint, 0.3));
}

void Zzz(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        // Each letter moves right by 28, up by 26 and grows by 4, so the three climb away from the
        // sleeper: sizes 10, 14 and 18 at y 90, 64 and 38.
        const double x = 30 + i * 28, y = 90 - i * 26, s = 10 + i * 4;
        c.Line(x, y, x + s, y, 3, Rgba(250, 250, 255));
        c.Line(x + s, y, x, y + s, 3, Rgba(250, 250, 255));
        c.Line(x, y + s, x + s, y + s, 3, Rgba(250, 250, 255));
    }
}

// A winged beast (dragon), an eagle or a bright bird (phoenix), by its colours and span.
void Winged(Canvas& c, Argb body, Argb wing, double span) {
    // The span stretches the wings only sideways from x = 64; heights stay fixed. At 1.1 the tips
    // lie at x 9 and 119. Above 1.28 they would pass the edge of the 128-pixel cell.
    c.OutlineShape(shape::Polygon({{64, 60}, {64 - 50 * span, 34}, {64 - 20 * span, 70}}), Solid(wing), kOuterInk, 1.5);
    c.OutlineShape(shape::Polygon({{64, 60}, {64 + 50 * span, 34}, {64 + 20 * span, 70}}), Solid(wing), kOuterInk, 1.5);
    // The body and head come after the wings to cover the point at (64, 60) where both wings
    // start.
    c.OutlineShape(shape::Box(52, 56, 24, 30, 10), Solid(body), kOuterInk, 2);
    c.OutlineShape(shape::Circle(64, 50, 10), Solid(body), kOuterInk, 1.5);
    c.Line(58, 86, 56, kOuterFoot, 3, Shade(body, 0.6));
    c.Line(70, 86, 72, kOuterFoot, 3, Shade(body, 0.6));
}

void Mountain(Canvas& c, Argb stone) {
    c.OutlineShape(shape::Polygon({{4, kOuterFoot}, {64, 14}, {124, kOuterFoot}}), VerticalGradient(14, stone, kOuterFoot, Shade(stone, 0.6)), kOuterInk, 2);
    // The cap keeps its near-white colour whatever the stone. Its corners sit on the slopes, so
    // they depend on the peak and foot given above.
    c.FillShape(shape::Polygon({{64, 14}, {80, 40}, {48, 40}}), Solid(Rgba(250, 250, 255)));
}

void Rune(Canvas& c, Argb glow) {
    c.OutlineShape(shape::Box(44, 30, 40, 82, 12), Solid(Rgba(150, 145, 140)), kOuterInk, 2);
    // The two glowing strokes lie wholly inside the slab, which spans x 44 to 84 and y 30 to 112,
    // and must be painted after it.
    c.Line(64, 44, 64, 96, 4, glow);
    c.Line(52, 56, 76, 80, 4, glow);
}

void Pool(Canvas& c) {
    c.OutlineShape(shape::Box(14, 80, 100, 28, 14), VerticalGradient(80, Rgba(120, 200, 240), 108, Rgba(40, 110, 190)), kOuterInk, 2);
}

// Puts a piece together with its hot point centred across the cell. The height is a fraction of
// the cell: kLandFeet for what stands on the ground, 0.5 for what floats about its middle. The
// prefix "f5" and the name "rock" give "img_f5_rock".
LandPieceDraw Piece(const std::string& prefix, const char* name, double hot_y, std::function<void(Canvas&)> draw) {
    return {"img_" + prefix + "_" + name, 0.5, hot_y, std::move(draw)};
}

// The kinds every later land has, in its tints.
std::vector<LandPieceDraw> SharedPieces(const std::string& p, const Tints& t) {
    // The functions returned here run after this call has ended, so they capture the tints by
    // copy. Capturing by reference would leave them pointing at the caller's local.
    return {
        Piece(p, "gold", kLandFeet, LandGold),
        Piece(p, "shine", kLandFeet, [](Canvas& c) { LandBurst(c, Rgba(255, 250, 190, 200), 8); }),
        Piece(p, "sign", 0.5, [t](Canvas& c) { LandSign(c, t.accent); }),
        Piece(p, "mg_broken", kLandFeet, [](Canvas& c) { LandMonument(c, false); }),
        Piece(p, "mg_full", kLandFeet, [](Canvas& c) { LandMonument(c, true); }),
        Piece(p, "spark", 0.5, [t](Canvas& c) { LandBurst(c, t.accent, 12); }),
        Piece(p, "dust", 0.5, [t](Canvas& c) { Dust(c, Mix(t.ground, Rgba(255, 255, 255), 0.4)); }),
        Piece(p, "temple", kLandFeet, [t](Canvas& c) { Temple(c, Rgba(235, 230, 215), Shade(t.accent, 0.8)); }),
        Piece(p, "torch", kLandFeet, [t](Canvas& c) { Torch(c, Mix(t.accent, Rgba(240, 110, 30), 0.6)); }),
    };
}

std::vector<LandPieceDraw> SeaPieces() {
    // A local copy that the lambdas below copy again, so nothing they hold ends with this
    // function.
    const Tints t = kSea;
    std::vector<LandPieceDraw> d = SharedPieces("f5", t);
    // The names must differ from those in SharedPieces, since both lists share the prefix and
    // nothing checks for duplicates here. The island and its surf have the same hot height, 0.6,
    // so they line up when placed at the same point.
    const std::vector<LandPieceDraw> own = {
        Piece("f5", "island", 0.6, [t](Canvas& c) { Island(c, Rgba(120, 175, 80), t.ground); }),
        Piece("f5", "surf", 0.6, [](Canvas& c) {
            c.FillShape(shape::Ring(shape::Box(4, 60, 120, 44, 22), 6), Solid(Rgba(235, 250, 255, 170)), 3);
        }),
        Piece("f5", "reflex", 0.4, [](Canvas& c) {
            c.FillShape(shape::Polygon({{10, 40}, {36, 64}, {92, 66}, {120, 42}}), Solid(Rgba(40, 90, 60, 90)), 6);
        }),
        Piece("f5", "whirlpool", 0.5, Whirlpool),
        Piece("f5", "lighthouse_broken", kLandFeet, [](Canvas& c) { Lighthouse(c, false); }),
        Piece("f5", "lighthouse_full", kLandFeet, [](Canvas& c) { Lighthouse(c, true); }),
        Piece("f5", "hydra", kLandFeet, [](Canvas& c) { Hydra(c, Rgba(60, 140, 90)); }),
        Piece("f5", "p_cyclop", kLandFeet, [](Canvas& c) {
            // Order matters for the single eye: the person first, then a flesh-coloured band over
            // the face, then the eye on that band.
            LandPerson(c, Rgba(140, 110, 70), Rgba(90, 60, 30), 1.5);
            c.FillShape(shape::Box(50, 24, 28, 12, 4), Solid(Rgba(240, 200, 160)));
            c.OutlineShape(shape::Circle(64, 30, 6), Solid(Rgba(255, 255, 255)), kOuterInk, 2);
        }),
        Piece("f5", "p_fisher", kLandFeet, [t](Canvas& c) { LandPerson(c, t.cloth, Rgba(90, 60, 30), 1.0); }),
        Piece("f5", "p_nereid", kLandFeet, [t](Canvas& c) { LandPerson(c, t.accent, Rgba(240, 220, 120), 1.0); }),
        Piece("f5", "p_triton", kLandFeet, [](Canvas& c) {
            LandPerson(c, Rgba(40, 130, 130), Rgba(40, 90, 90), 1.2);
            c.Line(96, kOuterFoot, 96, 20, 3, Rgba(230, 200, 80));
            c.Line(88, 26, 104, 26, 3, Rgba(230, 200, 80));
        }),
        Piece("f5", "cave_light", 0.5, [](Canvas& c) { c.FillShape(shape::Circle(64, 64, 40), Solid(Rgba(255, 220, 120, 120)), 18); }),
        Piece("f5", "chest", kLandFeet, Chest),
        Piece("f5", "net", kLandFeet, Net),
        Piece("f5", "rock", kLandFeet, [t](Canvas& c) { Rock(c, t.stone); }),
        Piece("f5", "flag", kLandFeet, [t](Canvas& c) { Flag(c, t.accent, 1); }),
        Piece("f5", "fog", 0.5, [](Canvas& c) { LandFog(c, Rgba(230, 240, 250, 170)); }),
        Piece("f5", "boat", kLandFeet, [](Canvas& c) { LandBoat(c, true); }),
        Piece("f5", "splash", 0.6, Splash),
    };
    // The shared pieces stay in front and the land's own follow, and this is the order in which
    // the list is handed on.
    d.insert(d.end(), own.begin(), own.end());
    return d;
}

std::vector<LandPieceDraw> FieldPieces() {
    const Tints t = kFields;
    std::vector<LandPieceDraw> d = SharedPieces("f6", t);
    // Pieces that show states of one thing come in sets with the same hot point, so the pictures
    // can be exchanged in place: two fields, two bulls, two warriors. The three flags differ in
    // height, 0.2, 0.6 and 1, and the full one also takes the accent colour. The sand is anchored
    // at the cell's bottom edge and fades in from nothing at y = 96.
    const std::vector<LandPieceDraw> own = {
        Piece("f6", "field_stones", 0.6, [](Canvas& c) { Field(c, false); }),
        Piece("f6", "field_plowed", 0.6, [](Canvas& c) { Field(c, true); }),
        Piece("f6", "sand", 1.0, [](Canvas& c) { c.FillRect({0, 96, kLandCell, 32}, VerticalGradient(96, Rgba(230, 210, 150, 0), 128, Rgba(220, 195, 130))); }),
        Piece("f6", "bull_sleep", kLandFeet, [](Canvas& c) { Bull(c, false); }),
        Piece("f6", "bull_work", kLandFeet, [](Canvas& c) { Bull(c, true); }),
        Piece("f6", "warrior_open", kLandFeet, [t](Canvas& c) { Warrior(c, true, t); }),
        Piece("f6", "warrior_close", kLandFeet, [t](Canvas& c) { Warrior(c, false, t); }),
        Piece("f6", "serene_live", kLandFeet, [](Canvas& c) { Serene(c, false, Rgba(240, 240, 250)); }),
        Piece("f6", "serene_sleep", kLandFeet, [](Canvas& c) { Serene(c, true, Rgba(200, 200, 230)); }),
        Piece("f6", "dragon", kLandFeet, [](Canvas& c) { Winged(c, Rgba(60, 130, 60), Rgba(110, 170, 80), 1.1); }),
        Piece("f6", "eagle", kLandFeet, [](Canvas& c) { Winged(c, Rgba(120, 90, 60), Rgba(160, 130, 90), 0.9); }),
        Piece("f6", "phoenix", kLandFeet, [t](Canvas& c) { Winged(c, Rgba(240, 90, 40), t.accent, 1.0); }),
        Piece("f6", "mountain", kLandFeet, [t](Canvas& c) { Mountain(c, t.stone); }),
        Piece("f6", "rune", kLandFeet, [t](Canvas& c) { Rune(c, t.accent); }),
        Piece("f6", "stone", kLandFeet, [t](Canvas& c) { Rock(c, t.stone); }),
        Piece("f6", "forest", kLandFeet, [](Canvas& c) { Forest(c, Rgba(40, 120, 60)); }),
        Piece("f6", "bush", kLandFeet, [t](Canvas& c) { Bush(c, t.ground); }),
        Piece("f6", "flag", kLandFeet, [t](Canvas& c) { Flag(c, t.cloth, 0.2); }),
        Piece("f6", "flag_half", kLandFeet, [t](Canvas& c) { Flag(c, t.cloth, 0.6); }),
        Piece("f6", "flag_full", kLandFeet, [t](Canvas& c) { Flag(c, t.accent, 1); }),
        Piece("f6", "fog", 0.5, [](Canvas& c) { LandFog(c, Rgba(240, 240, 230, 170)); }),
        Piece("f6", "zzz", 0.5, Zzz),
    };
    d.insert(d.end(), own.begin(), own.end());
    return d;
}

std::vector<LandPieceDraw> SkyPieces() {
    const Tints t = kSky;
    std::vector<LandPieceDraw> d = SharedPieces("f7", t);
    // The gate and its sign are separate pieces, each with an open and a closed picture, so a
    // change of state has to exchange both.
    const std::vector<LandPieceDraw> own = {
        Piece("f7", "cloud", 0.5, [](Canvas& c) { OuterCloud(c, Rgba(250, 250, 255, 220)); }),
        Piece("f7", "cloud_island", 0.6, [t](Canvas& c) {
            // The translucent cloud comes after the island, so it veils the island and does not
            // hide behind it.
            Island(c, Rgba(150, 200, 110), t.stone);
            OuterCloud(c, Rgba(255, 255, 255, 150));
        }),
        Piece("f7", "gate_close", kLandFeet, [](Canvas& c) { LandGate(c, false); }),
        Piece("f7", "gate_open", kLandFeet, [](Canvas& c) { LandGate(c, true); }),
        Piece("f7", "gate_sign_close", kLandFeet, [t](Canvas& c) { GateSign(c, false, t.accent); }),
        Piece("f7", "gate_sign_open", kLandFeet, [t](Canvas& c) { GateSign(c, true, t.accent); }),
        Piece("f7", "rays", 0.0, [t](Canvas& c) { Rays(c, t.accent); }),
        Piece("f7", "pool", kLandFeet, Pool),
        Piece("f7", "p_selena", kLandFeet, [](Canvas& c) { LandPerson(c, Rgba(200, 210, 240), Rgba(230, 230, 250), 1.0); }),
        Piece("f7", "p_helios", kLandFeet, [t](Canvas& c) { LandPerson(c, t.accent, Rgba(250, 190, 40), 1.1); }),
        Piece("f7", "p_ocean", kLandFeet, [](Canvas& c) { LandPerson(c, Rgba(40, 110, 190), Rgba(200, 220, 240), 1.1); }),
        Piece("f7", "p_prometheus", kLandFeet, [](Canvas& c) {
            // The torch recipe draws at the cell's middle, so it must follow the person or it
            // would be covered.
            LandPerson(c, Rgba(170, 60, 40), Rgba(60, 40, 30), 1.1);
            Torch(c, Rgba(240, 110, 30));
        }),
        Piece("f7", "p_kronos", kLandFeet, [t](Canvas& c) { LandPerson(c, t.cloth, Rgba(220, 220, 220), 1.2); }),
    };
    d.insert(d.end(), own.begin(), own.end());
    return d;
}

// The sea of islands: deep water with wave marks, lighter over the shallows of the path.
Canvas Sea() {
    Canvas c(kLandW, kLandH);
    c.FillRect({0, 0, kLandW, kLandH}, VerticalGradient(0, Rgba(30, 120, 170), kLandH, Rgba(15, 70, 130)));
    // Rows are 38 pixels apart and every other one is shifted by 45: y = 20 gives row 0 and no
    // shift, y = 58 gives row 1 and a shift of 45.
    for (int y = 20; y < kLandH; y += 38)
        for (int x = (y / 38) % 2 * 45; x < kLandW; x += 100) c.Line(x, y, x + 28, y - 4, 2, Rgba(150, 210, 240, 110));
    // A wide band with a low alpha, laid over the waves so that they still show through. It is the
    // only mark of the path on this plane; no narrow line is drawn as in the other two lands.
    LandPolyline(c, {{130, 640}, {290, 530}, {384, 630}, {590, 665}, {740, 545}, {900, 645}, {890, 440}, {860, 260},
                     {700, 215}, {580, 240}, {430, 250}, {300, 300}, {170, 360}},
                 30, Rgba(120, 200, 220, 90));
    return c;
}

// Meadows with a river, and the path along the field to the mountains.
Canvas Meadow() {
    Canvas c(kLandW, kLandH);
    c.FillRect({0, 0, kLandW, kLandH}, VerticalGradient(0, Rgba(150, 190, 90), kLandH, Rgba(90, 150, 60)));
    // Sixty soft patches in a fixed scatter that repeats on every run. The remainders wrap them
    // back onto the canvas: patch 6 has x = 1038 % 1024 = 14 and y = 582.
    for (int i = 0; i < 60; ++i) c.FillShape(shape::Circle((i * 173) % kLandW, (i * 97) % kLandH, 16), Solid(Rgba(120, 175, 70, 120)), 10);
    // The river runs from the left edge to the right edge and is painted before the path, so the
    // path crosses over the water.
    LandPolyline(c, {{0, 520}, {180, 480}, {420, 380}, {600, 360}, {780, 300}, {1024, 340}}, 22, Rgba(70, 140, 200));
    LandPolyline(c, {{120, 680}, {260, 600}, {400, 620}, {480, 550}, {560, 480}, {620, 420}, {710, 400}, {790, 440},
                     {860, 520}, {930, 450}, {960, 420}, {900, 320}, {820, 260}, {740, 200}, {640, 160}, {540, 150},
                     {440, 170}, {380, 130}, {300, 160}},
                 12, Rgba(210, 185, 130));
    return c;
}

// The sky above the clouds, brighter toward the sun, with the path of light between islands.
Canvas Sky() {
    Canvas c(kLandW, kLandH);
    c.FillRect({0, 0, kLandW, kLandH}, VerticalGradient(0, Rgba(110, 160, 230), kLandH, Rgba(220, 200, 240)));
    // The sun's glow goes over the gradient but under the path of light, which would otherwise be
    // tinted where it passes near.
    c.FillShape(shape::Circle(620, 120, 160), Solid(Rgba(255, 240, 190, 90)), 80);
    LandPolyline(c, {{130, 320}, {240, 300}, {380, 250}, {500, 270}, {620, 290}, {560, 360}, {430, 450}, {330, 520},
                     {250, 600}, {420, 620}, {560, 620}, {700, 560}, {800, 530}, {900, 480}, {940, 270}},
                 10, Rgba(255, 245, 200, 160));
    return c;
}

}  // namespace

// Builds everything anew on each call, painting three full-size canvases, so a caller should keep
// the result. The pieces are only listed here: their recipes run when someone calls them.
std::vector<OuterLand> OuterLands() {
    std::vector<OuterLand> lands;
    // The land's prefix is written here and again inside its list of pieces, and nothing ties the
    // two together, so a renamed land needs both changed.
    lands.push_back({"f5", "img_f5_sea", Sea(), SeaPieces()});
    lands.push_back({"f6", "img_f6_meadow", Meadow(), FieldPieces()});
    lands.push_back({"f7", "img_f7_sky", Sky(), SkyPieces()});
    return lands;
}

}  // namespace contentgen::art
