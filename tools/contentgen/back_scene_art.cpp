/*
 * Draws one picture for each slot name in a table of scenes and works out where it stands on the
 * screen. SceneSlotPictures walks the table in order: KindOf turns a slot's name into a kind of
 * picture, then Place draws that kind in the scene's palette and gives it a position and perhaps
 * an effect. Place varies repeated kinds by a count that starts again at zero for each scene, so
 * the order of the slots decides how they look and where they stand. Once a scene's pictures are
 * all listed, CropBackAboveGround shortens its full-screen back where a ground hides it.
 */
#include "back_scene_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "synth.h"

namespace contentgen::art {

namespace {

// One palette serves a whole scene: Place mixes the land and horizon colours into most of the
// scenery, so changing an entry recolours many pictures at once.
struct Palette {
    Argb sky_top, horizon, sea_top, sea_bottom, land, accent;
};

struct SceneArt {
    // SceneSlotPictures skips the first two characters and reads the rest as the group number, so
    // the letters must stay exactly two.
    const char* prefix;  // node prefix, "gb" and the background's number
    Palette palette;
    // The order matters: it numbers the pictures of each kind, and a plain sky in first place
    // turns the scene's back into a ground.
    std::vector<const char*> slots;  // each picture once, travellers' templates included
};

// The kind selects both the drawing and the placing in Place. kBack is the full-screen picture
// that may be cropped, and kCreature takes any name that matches no word.
enum class Kind {
    kBack, kHaze, kSun, kMoon, kGlow, kWave, kMountain, kSnow, kIsland, kGround, kTree, kVine, kCloud, kTemple,
    kTorch, kFire, kLava, kCreature, kMedusa, kSnake, kStar, kBoatRight, kBoatLeft, kBoatFull, kShip, kBirdRight,
    kBirdLeft, kBand
};

// First match wins: the more particular words come first.
const std::pair<const char*, Kind> kKindWords[] = {
    {"band", Kind::kBand}, {"meduza_main", Kind::kMedusa}, {"hand", Kind::kSnake}, {"star", Kind::kStar}, {"boat_r", Kind::kBoatRight},
    {"boat_l", Kind::kBoatLeft}, {"boat_full", Kind::kBoatFull}, {"boat_empty", Kind::kBoatRight},
    {"bird_r", Kind::kBirdRight}, {"bird_l", Kind::kBirdLeft}, {"boat", Kind::kShip}, {"ship", Kind::kShip},
    {"light", Kind::kGlow}, {"rays", Kind::kGlow}, {"mask", Kind::kGlow}, {"nebula", Kind::kGlow},
    {"ring", Kind::kGlow}, {"sun", Kind::kSun}, {"moon", Kind::kMoon}, {"wave", Kind::kWave},
    {"water", Kind::kWave}, {"torch", Kind::kTorch}, {"fire", Kind::kFire}, {"bubble", Kind::kFire},
    {"lava", Kind::kLava}, {"cloud", Kind::kCloud}, {"smoke", Kind::kCloud}, {"snow", Kind::kSnow},
    {"temple", Kind::kTemple}, {"house", Kind::kTemple}, {"labirint", Kind::kTemple}, {"vine", Kind::kVine},
    {"tree", Kind::kTree}, {"twig", Kind::kTree}, {"branch", Kind::kTree}, {"olive", Kind::kTree},
    {"bush", Kind::kTree}, {"earth", Kind::kGround}, {"ground", Kind::kGround}, {"cover", Kind::kGround},
    {"moun", Kind::kMountain}, {"rock", Kind::kMountain}, {"hill", Kind::kMountain}, {"far", Kind::kMountain},
    {"island", Kind::kIsland}, {"sky", Kind::kHaze},
};

// The full-screen picture is the back, or the sky where the scene has no back or draws its
// sky first; such a scene's "back" is a landscape over the sky.
Kind KindOf(const std::string& part, bool has_back, bool sky_first) {
    // Only these two exact names can become the full-screen picture. In gb14, which has no back,
    // sky_1 fills the screen while sky_2 falls through to the word list and becomes a haze.
    const bool sky = part == "sky" || part == "sky_1";
    // The whole name must match: backcloud goes on to the word list and becomes a cloud, and
    // moun_1_back a mountain.
    if (part == "back") return sky_first ? Kind::kGround : Kind::kBack;
    if (sky && (!has_back || sky_first)) return Kind::kBack;
    // Words are found anywhere in the name, so the order of the list settles names that hold two
    // of them. sun_light is a glow because light stands before sun, and island_far is a mountain
    // because far stands before island.
    for (const auto& [word, kind] : kKindWords)
        if (part.find(word) != std::string::npos) return kind;
    // A name with no known word, such as titan or girl, is drawn as a creature without any error,
    // so a misspelt slot shows up only in the picture.
    return Kind::kCreature;
}

// The shadow is painted first, so that the body covers all of it but the offset edge. The gradient
// spans the canvas height h, not the body's own bounds, so a body low in its canvas takes only the
// later part of the gradient.
Canvas Framed(int w, int h, const Shape& body, Argb colour) {
    Canvas c(w, h);
    c.FillShape(shape::Translate(body, 3, 4), Solid(Rgba(0, 0, 0, 60)), 4);
    c.OutlineShape(body, VerticalGradient(0, colour, h, Shade(colour, 0.7)), Shade(colour, 0.4), 3);
    return c;
}

// Sky and sea meet at y = 470 and together fill every row, which the JPEG saved from this picture
// needs, since JPEG has no transparency.
Canvas Back(const Palette& p, int variant) {
    Canvas c(kScreenW, kScreenH);
    c.FillRect({0, 0, kScreenW, 470}, VerticalGradient(0, p.sky_top, 470, p.horizon));
    c.FillRect({0, 470, kScreenW, kScreenH - 470}, VerticalGradient(470, p.sea_top, kScreenH, p.sea_bottom));
    // The variant alters only this ridge, so scenes sharing a palette still differ. Variant 4
    // gives 1 + 4 % 3 = 2 long waves with phase 4; the counts stay whole so that the two edges
    // match.
    c.FillShape(Ridge(470, kScreenW, 26, 1 + variant % 3, 10, 5, variant), VerticalGradient(380, Mix(p.land, p.horizon, 0.5), 520, Mix(p.land, p.sea_top, 0.5)));
    return c;
}

// The radius and the soft edge add up to half the canvas, 0.2 + 0.3 = 0.5 of its size. At size 300
// that is 60 + 90 = 150, so larger factors would risk cutting the glow off at the canvas border.
Canvas Glow(int size, Argb core) {
    Canvas c(size, size);
    c.FillShape(shape::Circle(size / 2.0, size / 2.0, size * 0.2), Solid(Fade(core, 0.5)), size * 0.3);
    return c;
}


// The shadow's place is fixed for a sun of 180, whose centre is (90, 90): it sits up and to the
// right of that. Another size needs new numbers here.
Canvas MoonDisc(Argb core) {
    Canvas c = Sun(180, core);
    c.FillShape(shape::Circle(112, 78, 38), Solid(Fade(Rgba(0, 0, 30), 0.35)), 2);
    return c;
}


// The peak's x cycles through 150, 210 and 270 and its top through 30 and 50, which makes six
// outlines before they repeat. For k = 4 the peak is at 210 and its top at 30.
Canvas Mountain(Argb colour, bool snow, int k) {
    constexpr int kW = 440, kH = 280;
    const double peak = 150 + 60 * (k % 3);
    Shape hill = shape::Polygon({{0, kH}, {peak, 30.0 + 20 * (k % 2)}, {kW, kH}});
    Canvas c = Framed(kW, kH, hill, colour);
    // The cap's tip follows the same k % 2 term as the peak, staying 2 pixels below it; change
    // both together or the snow leaves the summit.
    if (snow) c.FillShape(shape::Polygon({{peak - 55, 110}, {peak, 32.0 + 20 * (k % 2)}, {peak + 60, 110}}), Solid(Rgba(245, 248, 255)), 2);
    return c;
}

// The turf is painted after Framed, so it lies over the rock's gradient and outline.
Canvas Island(Argb colour) {
    constexpr int kW = 380, kH = 200;
    Shape rock = shape::Union(shape::Polygon({{40, 60}, {340, 60}, {250, 190}, {130, 190}}), shape::Box(30, 40, 320, 40, 18));
    Canvas c = Framed(kW, kH, rock, colour);
    c.FillShape(shape::Box(34, 36, 312, 18, 9), Solid(Rgba(90, 160, 70)), 2);
    return c;
}

// Band uses this picture as a scrolling strip too, so it must stay seamless: the ridge has whole
// wave counts, 2 + k and 7, across the width.
Canvas Ground(Argb colour, int k) {
    constexpr int kH = 220;
    Canvas c(kScreenW, kH);
    c.FillShape(Ridge(40, kScreenW, 16, 2 + k, 6, 7, k), VerticalGradient(0, colour, kH, Shade(colour, 0.55)));
    // The half step puts the stones at 42.7, 128 and so on to 981.3, so none is cut by an edge and
    // the gap across the seam equals the other gaps, about 85 pixels.
    for (int i = 0; i < 12; ++i) c.Circle((i + 0.5) * kScreenW / 12.0, 130 + 10 * std::sin(i * 1.7), 4 + i % 3, Shade(colour, 0.7));
    return c;
}

// The trunk is painted first and starts at y = 170, inside the crown, whose middle circle reaches
// down to 200, so its top edge is hidden. Joining the three circles before outlining keeps lines
// from crossing the crown.
Canvas TreePicture(Argb crown) {
    constexpr int kW = 220, kH = 340;
    Canvas c(kW, kH);
    c.FillShape(shape::Box(kW / 2.0 - 14, 170, 28, kH - 170, 6), Solid(Rgba(90, 60, 35)));
    Shape top = shape::Union(shape::Circle(kW / 2.0, 120, 80), shape::Circle(62, 170, 52));
    top = shape::Union(top, shape::Circle(158, 165, 56));
    c.OutlineShape(top, VerticalGradient(40, crown, 230, Shade(crown, 0.6)), Shade(crown, 0.4), 3);
    return c;
}

Canvas VinePicture(Argb leaf) {
    Canvas c(180, 460);
    c.Line(90, 0, 80, 200, 7, Rgba(70, 90, 40));
    c.Line(80, 200, 100, 440, 6, Rgba(70, 90, 40));
    // Leaves alternate sides by odd and even i, from y = 30 to 30 + 8 * 46 = 398, so the last
    // still hangs on the stem, which ends at 440.
    for (int i = 0; i < 9; ++i) {
        const double y = 30 + i * 46, x = i % 2 ? 115 : 55;
        c.FillShape(shape::Capsule(88, y, x, y + 12, 13), Solid(Shade(leaf, 0.85 + 0.1 * (i % 3))));
    }
    return c;
}


Canvas Temple(Argb stone) {
    Shape body = shape::Union(shape::Polygon({{20, 80}, {180, 10}, {340, 80}}), shape::Box(40, 80, 280, 30, 4));
    // The columns stand at x = 55 to 287, under the beam that spans 40 to 320. They reach down to
    // y = 260 and the base starts at 255, so the overlap joins all parts into one outline.
    for (int i = 0; i < 5; ++i) body = shape::Union(body, shape::Box(55 + i * 58, 110, 24, 150, 3));
    return Framed(360, 280, shape::Union(body, shape::Box(30, 255, 300, 20, 4)), stone);
}

// Painted from back to front: pole, halo, flame. The halo therefore tints the top of the pole
// while the flame stays in its full colour.
Canvas Torch(Argb flame) {
    Canvas c(90, 280);
    c.FillShape(shape::Box(38, 100, 14, 180, 4), Solid(Rgba(90, 60, 40)));
    c.FillShape(shape::Circle(45, 80, 34), Solid(Fade(flame, 0.4)), 20);
    c.FillShape(shape::Union(shape::Circle(45, 78, 20), shape::Polygon({{26, 78}, {45, 10}, {64, 78}})), Solid(flame), 2);
    return c;
}

Canvas Flame(Argb flame) {
    // At y = 100 the circle spans about 26 to 104, a little wider than the triangle's foot of 30
    // to 100, so the two join without corners sticking out.
    return Framed(130, 170, shape::Union(shape::Circle(65, 110, 40), shape::Polygon({{30, 100}, {65, 10}, {100, 100}})), flame);
}

// The glow box reaches 10 pixels past the pool at the sides and 15 above and below. The gradient
// runs from 55 to 115, exactly the pool's height, so a moved pool needs new gradient ends.
Canvas Lava(Argb flame) {
    Canvas c(320, 150);
    c.FillShape(shape::Box(10, 40, 300, 90, 40), Solid(Fade(flame, 0.5)), 16);
    c.FillShape(shape::Box(20, 55, 280, 60, 30), VerticalGradient(55, Rgba(255, 230, 120), 115, flame), 2);
    return c;
}

// A broad body with a head, two eyes and a pair of arms: a giant or a beast.
Canvas Creature(Argb skin) {
    constexpr int kW = 300, kH = 320;
    // Trunk, head and arms are joined before framing, so the outline and shadow follow the whole
    // figure rather than each part.
    Shape body = shape::Union(shape::Box(70, 120, 160, 190, 60), shape::Circle(150, 80, 56));
    body = shape::Union(body, shape::Capsule(80, 150, 20, 260, 22));
    body = shape::Union(body, shape::Capsule(220, 150, 280, 260, 22));
    Canvas c = Framed(kW, kH, body, skin);
    c.Circle(130, 72, 8, Rgba(255, 250, 220));
    c.Circle(170, 72, 8, Rgba(255, 250, 220));
    return c;
}

// A face crowned with writhing snakes.
Canvas Medusa(Argb skin) {
    constexpr int kS = 320;
    Canvas c(kS, kS);
    for (int i = 0; i < 9; ++i) {
        // The nine snakes fan out from 18 to 162 degrees. Sines are subtracted because y grows
        // downwards: for i = 4 the angle is 90 degrees, and the snake rises from (160, 90) to
        // (160, 20).
        const double a = kPi * (0.1 + 0.8 * i / 8.0);
        const double x0 = 160 - 60 * std::cos(a), y0 = 150 - 60 * std::sin(a);
        const double x1 = 160 - 140 * std::cos(a), y1 = 150 - 130 * std::sin(a);
        // The bend is the midpoint moved 14 pixels right. Both segments must use the same point to
        // stay joined, and their widths of 12 and 10 taper the snake towards its head.
        c.Line(x0, y0, (x0 + x1) / 2 + 14, (y0 + y1) / 2, 12, Rgba(60, 130, 60));
        c.Line((x0 + x1) / 2 + 14, (y0 + y1) / 2, x1, y1, 10, Rgba(60, 130, 60));
        c.Circle(x1, y1, 9, Rgba(80, 160, 70));
    }
    // The face is painted after the snakes so that it lies over their inner ends.
    c.OutlineShape(shape::Circle(160, 170, 78), VerticalGradient(90, skin, 250, Shade(skin, 0.7)), Shade(skin, 0.4), 3);
    c.Circle(134, 160, 10, Rgba(230, 250, 120));
    c.Circle(186, 160, 10, Rgba(230, 250, 120));
    c.Line(135, 210, 185, 210, 5, Rgba(120, 40, 40));
    return c;
}

Canvas Snake(Argb scales) {
    Canvas c(140, 240);
    // The body climbs from here in six steps of 34, to y = 230 - 204 = 26, swaying at most 34 to
    // either side of x = 70. The head then reaches up to y = 9, so another step would leave the
    // canvas.
    double x = 70, y = 230;
    for (int i = 0; i < 6; ++i) {
        const double nx = 70 + 34 * std::sin(i * 1.3), ny = y - 34;
        // Widths shrink from 16 to 11 as the body nears the head; each segment starts where the
        // last one ended.
        c.Line(x, y, nx, ny, 16 - i, scales);
        x = nx;
        y = ny;
    }
    c.Circle(x, y - 4, 13, Shade(scales, 1.2));
    c.Circle(x - 5, y - 7, 3, Rgba(250, 240, 90));
    return c;
}

Canvas StarPicture(Argb tint) {
    Canvas c(40, 40);
    c.FillShape(shape::Circle(20, 20, 5), Solid(Fade(tint, 0.5)), 10);
    c.FillShape(shape::Polygon({{20, 2}, {24, 16}, {38, 20}, {24, 24}, {20, 38}, {16, 24}, {2, 20}, {16, 16}}), Solid(tint), 1.5);
    return c;
}

// A hull under a pale sail; facing right unless mirrored; full boats carry their passengers.
Canvas Boat(Argb hull, bool left, bool full) {
    constexpr int kW = 280, kH = 220;
    // Mirrors about the middle of the canvas, so 20 becomes 260. Every x of the drawing must pass
    // through this, or that part stays put when the boat faces left.
    auto fx = [&](double x) { return left ? kW - x : x; };
    Canvas c(kW, kH);
    const Shape sail = shape::Polygon({{fx(135), 20}, {fx(140), 20}, {fx(220), 135}, {fx(60), 135}});
    c.OutlineShape(sail, Solid(Rgba(245, 240, 225)), Rgba(150, 140, 120), 2);
    c.Line(fx(138), 20, fx(138), 150, 5, Rgba(90, 60, 40));
    const Shape body = shape::Polygon({{fx(20), 150}, {fx(260), 150}, {fx(215), 205}, {fx(55), 205}});
    // The offset is added after mirroring, so the shadow falls to the lower right whichever way
    // the boat faces.
    c.FillShape(shape::Translate(body, 3, 4), Solid(Rgba(0, 0, 0, 60)), 4);
    c.OutlineShape(body, Solid(hull), Shade(hull, 0.5), 3);
    // Four heads stand at x = 70, 112, 154 and 196 before mirroring. They reach y = 153, just past
    // the hull's rim at 150, and are painted last so that they overlap it.
    if (full)
        for (int i = 0; i < 4; ++i) c.Circle(fx(70 + i * 42), 140, 13, Rgba(240, 200, 160));
    return c;
}

Canvas Bird(Argb feathers, bool left) {
    constexpr int kW = 120, kH = 70;
    // The beak's tip at x = 120 is the canvas's full width, so when mirrored it lands at 0; a
    // longer beak needs a wider canvas.
    auto fx = [&](double x) { return left ? kW - x : x; };
    Canvas c(kW, kH);
    c.FillShape(shape::Polygon({{fx(10), 20}, {fx(55), 40}, {fx(100), 32}, {fx(60), 50}}), Solid(feathers), 1.5);
    c.FillShape(shape::Polygon({{fx(40), 5}, {fx(60), 40}, {fx(75), 42}}), Solid(Shade(feathers, 0.8)), 1.5);
    c.Circle(fx(102), 32, 9, feathers);
    c.FillShape(shape::Polygon({{fx(110), 30}, {fx(120), 33}, {fx(110), 36}}), Solid(Rgba(250, 180, 40)), 1);
    return c;
}

// A seamless strip for a scrolling mover: ground, water or a veil of cloud.
Canvas Band(const std::string& part, const Palette& p, int k) {
    // A water strip comes out kWaveW wide, while the other strips are kScreenW wide. 4 + k keeps
    // the wave count whole, and k counts all of the scene's strips, not only those of water.
    if (part.find("water") != std::string::npos) return Wave(Fade(p.sea_top, 0.9), 4 + k, 0.5 * k);
    if (part.find("ground") != std::string::npos || part.find("far") != std::string::npos)
        return Ground(Shade(p.land, 1.1 - 0.1 * k), k);
    // Strips named neither water, ground nor far, such as fog, sky and cloud, become this veil.
    Canvas c(kScreenW, 160);
    // The opacity factor follows half a sine down the strip: 0 at the top, 0.6 at y = 80 and 0
    // again at the foot, so neither long edge shows. Capping y / 160 at 1 keeps the sine from
    // going negative.
    c.FillShape(Ridge(80, kScreenW, 22, 2 + k, 10, 5, 0.4 * k), [&](double, double y) {
        return Fade(Mix(Rgba(245, 245, 250), p.horizon, 0.3), 0.6 * std::sin(kPi * std::min(1.0, y / 160)));
    }, 20);
    return c;
}

// Scene palettes: sky top, horizon, sea top, sea bottom, land, accent.
constexpr Palette kDawn{Rgba(70, 100, 180), Rgba(250, 200, 150), Rgba(60, 110, 170), Rgba(20, 50, 100), Rgba(120, 110, 90), Rgba(255, 210, 120)};
constexpr Palette kNoon{Rgba(40, 110, 200), Rgba(200, 230, 250), Rgba(40, 120, 180), Rgba(10, 50, 110), Rgba(110, 140, 80), Rgba(255, 240, 190)};
constexpr Palette kForest{Rgba(60, 120, 170), Rgba(210, 235, 220), Rgba(70, 130, 110), Rgba(30, 70, 50), Rgba(70, 120, 60), Rgba(250, 230, 160)};
constexpr Palette kDusk{Rgba(70, 50, 120), Rgba(250, 150, 100), Rgba(70, 70, 130), Rgba(20, 25, 60), Rgba(100, 80, 90), Rgba(255, 180, 100)};
constexpr Palette kSnowy{Rgba(90, 130, 190), Rgba(230, 240, 250), Rgba(100, 140, 170), Rgba(50, 80, 110), Rgba(150, 160, 180), Rgba(255, 250, 230)};
constexpr Palette kFiery{Rgba(60, 20, 20), Rgba(240, 110, 40), Rgba(120, 40, 20), Rgba(50, 10, 10), Rgba(80, 50, 45), Rgba(255, 140, 30)};
constexpr Palette kGloom{Rgba(30, 40, 70), Rgba(140, 150, 170), Rgba(40, 60, 80), Rgba(10, 20, 35), Rgba(70, 75, 85), Rgba(220, 230, 255)};
constexpr Palette kNight{Rgba(10, 15, 45), Rgba(60, 60, 120), Rgba(30, 40, 80), Rgba(5, 10, 30), Rgba(60, 60, 90), Rgba(230, 230, 255)};
constexpr Palette kGolden{Rgba(110, 140, 200), Rgba(255, 220, 150), Rgba(70, 130, 170), Rgba(30, 70, 110), Rgba(170, 150, 100), Rgba(255, 220, 110)};

// The table is built on the first call and kept. Its order matters beyond the output: a scene's
// place, not its number, shapes its back, so gb7 is index 3 and inserting a scene before it
// changes the ridges of those that follow.
const std::vector<SceneArt>& Scenes() {
    static const std::vector<SceneArt> scenes = {
        {"gb2", kNoon, {"gb2_back", "gb2_earth", "gb2_girl", "gb2_sun", "gb2_wave_1", "gb2_wave_2", "gb2_wave_3", "gb2_water", "gb2_vine_1", "gb2_vine_2", "gb2_vine_3", "gb2_vine_4"}},
        {"gb3", kGolden, {"gb3_sky", "gb3_back", "gb3_cover", "gb3_earth", "gb3_sun", "gb3_tree", "gb3_wave_1", "gb3_wave_2", "gb3_wave_3", "gb3_vine_1", "gb3_vine_2", "gb3_vine_3", "gb3_vine_4", "gb3_vine_5"}},
        {"gb4", kDawn, {"gb4_back", "gb4_earth", "gb4_sun", "gb4_wave_1", "gb4_wave_2", "gb4_vine_1", "gb4_vine_2", "gb4_vine_3", "gb4_band_water_1", "gb4_band_water_2"}},
        {"gb7", kNoon, {"gb7_moun", "gb7_sky", "gb7_sun_1", "gb7_scloud_1", "gb7_scloud_2", "gb7_scloud_3", "gb7_olive_1", "gb7_olive_2", "gb7_olive_3", "gb7_olive_4", "gb7_olive_5", "gb7_band_sky_1", "gb7_band_sky_2", "gb7_boat_l", "gb7_boat_r"}},
        {"gb8", kFiery, {"gb8_back", "gb8_backcloud", "gb8_moun", "gb8_lava_1", "gb8_lava_2", "gb8_lava_3", "gb8_rock_1", "gb8_rock_2", "gb8_rock_3", "gb8_vulcancloud_1", "gb8_vulcancloud_2", "gb8_bubble_1", "gb8_cloud_static_left", "gb8_cloud_static_right"}},
        {"gb9", kDusk, {"gb9_back", "gb9_light", "gb9_mask", "gb9_sun", "gb9_moun", "gb9_moun_far", "gb9_rock", "gb9_rock_no_kronos", "gb9_cloud_far_1", "gb9_cloud_far_2", "gb9_band_fog"}},
        {"gb10", kNoon, {"gb10_back", "gb10_sun", "gb10_wave_1", "gb10_wave_2", "gb10_wave_3", "gb10_wave_4"}},
        {"gb11", kDawn, {"gb11_back", "gb11_branch_1", "gb11_branch_2", "gb11_branch_3", "gb11_branch_4", "gb11_island_1", "gb11_island_1_2", "gb11_island_2", "gb11_island_3", "gb11_sun", "gb11_cloud_up_1", "gb11_cloud_up_2", "gb11_cloud_up_3", "gb11_cloud_up_4", "gb11_cloud_up_5"}},
        {"gb12", kForest, {"gb12_sky", "gb12_sun", "gb12_far_1", "gb12_far_2", "gb12_ground_1", "gb12_ground_2", "gb12_ground_3", "gb12_ground_4", "gb12_s1_hill_1", "gb12_s1_hill_2", "gb12_s1_branch_1", "gb12_s1_branch_2", "gb12_s1_branch_3", "gb12_s1_branch_4", "gb12_s1_tree", "gb12_s2_wag", "gb12_s2_move_1", "gb12_s2_move_2", "gb12_band_far_1", "gb12_band_far_2", "gb12_band_ground_1", "gb12_band_ground_2", "gb12_band_ground_3", "gb12_band_ground_4"}},
        {"gb13", kFiery, {"gb13_back", "gb13_far", "gb13_sun", "gb13_bubble_1", "gb13_bubble_2", "gb13_lava_1", "gb13_lava_2", "gb13_lava_3", "gb13_lava_4", "gb13_moun_1_back", "gb13_moun_1_fore", "gb13_moun_1_lava", "gb13_moun_2_back", "gb13_moun_2_fore", "gb13_moun_2_lava"}},
        {"gb14", kGloom, {"gb14_sky_1", "gb14_sky_2", "gb14_sun", "gb14_sun_light", "gb14_moun_1", "gb14_moun_2", "gb14_moun_3", "gb14_wave_1", "gb14_wave_2", "gb14_wave_3", "gb14_boat_l", "gb14_boat_r"}},
        {"gb15", kForest, {"gb15_sky", "gb15_moun", "gb15_ground", "gb15_rock", "gb15_bush_1", "gb15_bush_2", "gb15_bush_3", "gb15_tree_far_1", "gb15_tree_far_2", "gb15_tree_far_3", "gb15_tree_1", "gb15_tree_2"}},
        {"gb16", kGloom, {"gb16_back", "gb16_sun", "gb16_island_far", "gb16_island_near", "gb16_wave_near_1", "gb16_wave_near_2", "gb16_wave_near_3"}},
        {"gb17", kDusk, {"gb17_back", "gb17_sun", "gb17_rock", "gb17_earth", "gb17_sky", "gb17_titan"}},
        {"gb18", kGolden, {"gb18_back", "gb18_sun", "gb18_wave_1", "gb18_wave_2", "gb18_wave_3", "gb18_earth", "gb18_twig_1", "gb18_twig_2", "gb18_twig_3", "gb18_twig_4", "gb18_temple", "gb18_fire", "gb18_rays"}},
        {"gb19", kDawn, {"gb19_back", "gb19_sun", "gb19_wave_1", "gb19_wave_2", "gb19_wave_3", "gb19_boat", "gb19_band_far"}},
        {"gb20", kSnowy, {"gb20_back", "gb20_sun", "gb20_wave_1", "gb20_wave_2", "gb20_moun_far", "gb20_moun_1", "gb20_moun_2", "gb20_moun_3", "gb20_cloud_1", "gb20_cloud_2", "gb20_cloud_3", "gb20_cloud_4", "gb20_snow_1", "gb20_snow_2", "gb20_snow_3", "gb20_snow_4", "gb20_sun_light", "gb20_temple_light", "gb20_temple_fire", "gb20_temple_rays"}},
        {"gb21", kSnowy, {"gb21_back", "gb21_sun", "gb21_snow_1", "gb21_snow_2", "gb21_snow_3", "gb21_snow_4", "gb21_moun_1", "gb21_moun_2", "gb21_cloud_1", "gb21_tree_1", "gb21_tree_2", "gb21_tree_3", "gb21_tree_4", "gb21_tree_5", "gb21_tree_6"}},
        {"gb22", kGloom, {"gb22_back", "gb22_sun", "gb22_hydra_1", "gb22_hydra_2", "gb22_wave_1", "gb22_wave_2", "gb22_wave_3", "gb22_ring_1", "gb22_ring_2", "gb22_ring_3"}},
        {"gb23", kGloom, {"gb23_back", "gb23_wave_1", "gb23_wave_2", "gb23_wave_3", "gb23_earth", "gb23_rock_1", "gb23_rock_2", "gb23_rock_3", "gb23_rock_4", "gb23_horon"}},
        {"gb25", kNoon, {"gb25_back", "gb25_wave_1", "gb25_wave_2", "gb25_wave_3", "gb25_sun", "gb25_rock_1", "gb25_rock_2", "gb25_rock_3", "gb25_cyclop", "gb25_wing_1", "gb25_wing_2", "gb25_wing_3", "gb25_wing_4"}},
        {"gb26", kDusk, {"gb26_back", "gb26_wave_1", "gb26_wave_2", "gb26_wave_3", "gb26_moun_1", "gb26_moun_2", "gb26_snow_1", "gb26_snow_2", "gb26_snow_3", "gb26_snow_4", "gb26_meduza_main", "gb26_meduza_hand_1", "gb26_meduza_hand_2", "gb26_meduza_hand_3", "gb26_meduza_hand_5", "gb26_meduza_hand_6", "gb26_meduza_hand_8", "gb26_meduza_hand_9", "gb26_meduza_hand_10", "gb26_meduza_hand_11", "gb26_meduza_hand_12", "gb26_meduza_hand_13", "gb26_meduza_hand_14", "gb26_meduza_nhand_1", "gb26_meduza_nhand_2", "gb26_meduza_nhand_3", "gb26_meduza_nhand_4", "gb26_meduza_nhand_5"}},
        {"gb27", kGloom, {"gb27_back", "gb27_wave_1", "gb27_wave_2", "gb27_wave_3", "gb27_moun_1", "gb27_moun_2", "gb27_moun_3", "gb27_moun_4", "gb27_cerber"}},
        {"gb28", kForest, {"gb28_back", "gb28_moun_1", "gb28_moun_2", "gb28_moun_3", "gb28_moun_4", "gb28_dragon", "gb28_tree_small_1", "gb28_tree_small_2", "gb28_tree_small_3", "gb28_tree_small_4", "gb28_tree_big_1", "gb28_tree_big_2", "gb28_tree_big_3", "gb28_tree_big_4", "gb28_tree_small_2_1", "gb28_tree_small_2_2", "gb28_tree_small_2_3", "gb28_band_cloud"}},
        {"gb29", kGolden, {"gb29_back", "gb29_earth_1", "gb29_earth_2", "gb29_earth_3", "gb29_tree1_1", "gb29_tree1_2", "gb29_tree1_3", "gb29_tree2_1", "gb29_tree2_2", "gb29_tree2_3", "gb29_tree2_4", "gb29_tree3_1", "gb29_tree3_2", "gb29_tree3_3", "gb29_tree3_4", "gb29_tree4_1", "gb29_tree4_2", "gb29_tree4_3", "gb29_tree4_4", "gb29_tree4_5", "gb29_bird_l", "gb29_bird_r"}},
        {"gb30", kFiery, {"gb30_back", "gb30_sky", "gb30_sun", "gb30_sun_light", "gb30_wave_1", "gb30_wave_2", "gb30_wave_3", "gb30_moun_1", "gb30_moun_2", "gb30_moun_3", "gb30_moun_far", "gb30_cerber"}},
        {"gb31", kGloom, {"gb31_back", "gb31_wave_1", "gb31_wave_2", "gb31_wave_3", "gb31_waveu_1", "gb31_waveu_2", "gb31_moun_1", "gb31_moun_2", "gb31_moun_3", "gb31_moun_4", "gb31_moun_5", "gb31_moun_6", "gb31_boat_empty", "gb31_boat_full_1", "gb31_boat_full_2", "gb31_boat_full_3", "gb31_boat_full_4", "gb31_boat_full_5"}},
        {"gb32", kDusk, {"gb32_back", "gb32_ground", "gb32_labirint", "gb32_torch_1", "gb32_torch_2", "gb32_torch_2_fire", "gb32_torch_3"}},
        {"gb33", kNoon, {"gb33_back", "gb33_ground", "gb33_labirint", "gb33_moun_1", "gb33_moun_2", "gb33_moun_3", "gb33_tree_1", "gb33_tree_2", "gb33_tree_3", "gb33_wave_1", "gb33_wave_2", "gb33_wave_3"}},
        {"gb34", kForest, {"gb34_back", "gb34_ground", "gb34_house_1", "gb34_house_2", "gb34_moun_1", "gb34_moun_2", "gb34_tree_1", "gb34_tree_2", "gb34_tree_3", "gb34_tree_4", "gb34_wave_1", "gb34_wave_2", "gb34_wave_3"}},
        {"gb35", kGolden, {"gb35_back", "gb35_sun", "gb35_island", "gb35_temple_rays", "gb35_cloud_3_1", "gb35_cloud_3_2"}},
        {"gb36", kNight, {"gb36_back", "gb36_island", "gb36_moon", "gb36_nebula", "gb36_cloud_3_1", "gb36_cloud_3_2", "gb36_star_2", "gb36_star_22", "gb36_star_3", "gb36_star_33", "gb36_star_4", "gb36_star_5", "gb36_star_6", "gb36_star_66", "gb36_star_7", "gb36_star_77", "gb36_star_8", "gb36_star_9", "gb36_star_10", "gb36_star_11"}},
        {"gb37", kDusk, {"gb37_back", "gb37_island", "gb37_cloud_back"}},
    };
    return scenes;
}

// x and y mean the picture's centre or its top-left corner depending on centred. A null fx stands
// for no effect.
struct Placed {
    Canvas canvas;
    bool centred;
    double x, y;
    const char* fx;
};

// Where each kind of picture stands: k counts the scene's earlier pictures of the kind.
Placed Place(Kind kind, const std::string& part, int k, const Palette& p, int scene_index) {
    // Three strengths of the land colour take turns, 1.0, 1.08 and 1.16, so that neighbouring
    // pictures of a kind stand apart.
    const Argb land = Shade(p.land, 1.0 + 0.08 * (k % 3));
    switch (kind) {
        // Strips are given a neutral place and no effect, since a mover scrolls them.
        case Kind::kBand: return {Band(part, p, k), false, 0, 0, nullptr};
        case Kind::kBack: return {Back(p, scene_index), false, 0, 0, nullptr};
        case Kind::kHaze: return {Glow(420, Fade(p.horizon, 0.6)), true, 512.0 - 200 * k, 220, "gb_fade_pulse"};
        case Kind::kSun: return {Sun(200, p.accent), true, 800.0 - 120 * k, 140.0 + 20 * k, "gb_glow_pulse"};
        case Kind::kMoon: return {MoonDisc(Rgba(240, 240, 220)), true, 790, 140, "gb_glow_pulse"};
        case Kind::kGlow: return {Glow(300, p.accent), true, 760.0 - 150 * k, 210.0 + 40 * (k % 2), "gb_fade_pulse"};
        case Kind::kWave:
            // Starting at -40, the 1104 pixels reach to 1064, which leaves 40 spare on each side
            // for the sway. Rows stand at 500, 562, 624 and 686; a fifth wave returns to 500 with
            // another wave count and phase.
            return {Wave(Shade(p.sea_top, 1.0 - 0.12 * (k % 4)), 4 + k % 3, 0.7 * k), false, -40, 500.0 + 62 * (k % 4),
                    "gb_wave_sway"};
        // Three columns at 150, 450 and 750, and each further round of three moves 70 to the right
        // by the whole-number division: k = 4 stands at 150 + 300 + 70 = 520.
        case Kind::kMountain: return {Mountain(land, false, k), true, 150.0 + 300 * (k % 3) + 70 * (k / 3), 450.0 + 25 * (k % 2), nullptr};
        // Passing k + 1 gives a snowy mountain another outline than the bare one with the same
        // count.
        case Kind::kSnow: return {Mountain(Mix(land, Rgba(235, 240, 250), 0.4), true, k + 1), true, 260.0 + 280 * (k % 3), 470.0 + 30 * (k % 2), nullptr};
        case Kind::kIsland: return {Island(land), true, 200.0 + 310 * (k % 3), 440.0 - 60 * (k % 2), nullptr};
        // With a height of 220 the foot lies at 780 or lower, below the screen's 768 rows.
        // CropBackAboveGround counts on that, and on x = 0 with no effect.
        case Kind::kGround: return {Ground(land, k), false, 0, 560.0 + 24 * (k % 3), nullptr};
        case Kind::kTree:
            // Even counts fill in from the left edge and odd ones from the right, leaving the
            // middle open: k = 0 to 3 stand at 70, 950, 150 and 870.
            return {TreePicture(Mix(Rgba(50, 130, 50), p.land, 0.25 + 0.1 * (k % 3))), true,
                    k % 2 ? 950.0 - 80 * (k / 2) : 70.0 + 80 * (k / 2), 590.0 - 12 * (k % 3), "gb_rock"};
        case Kind::kVine:
            // These hang by their top-left corner, above the screen's top edge, so the cut end of
            // the stem is hidden. The first on the right starts at 844, and its 180 pixels end
            // exactly at the screen's edge.
            return {VinePicture(Rgba(90, 160, 60)), false, k % 2 ? 844.0 - 60 * (k / 2) : -20.0 + 60 * (k / 2), -30.0 - 20 * (k % 3),
                    "gb_rock"};
        case Kind::kCloud:
            // The remainder keeps every centre from 140 up to 900 however many clouds there are:
            // for k = 3, 780 - 760 = 20 gives x = 160.
            return {Cloud(260, 120, 1.2, Mix(Rgba(255, 255, 255, 230), p.horizon, 0.2)), true, 140.0 + std::fmod(260.0 * k, 760), 90.0 + 40 * (k % 3),
                    nullptr};
        case Kind::kTemple: return {Temple(Mix(Rgba(235, 225, 200), p.land, 0.2)), true, k % 2 ? 300.0 : 700.0, 430, nullptr};
        case Kind::kTorch: return {Torch(p.accent), true, 160.0 + 340 * k, 560, "gb_flicker"};
        case Kind::kFire: return {Flame(Rgba(255, 140, 40)), true, 420.0 + 240 * k, 470.0 + 60 * (k % 2), "gb_flicker"};
        case Kind::kLava: return {Lava(Rgba(255, 110, 20)), true, 180.0 + 230 * k, 640.0 - 40 * (k % 2), "gb_flicker"};
        case Kind::kCreature: return {Creature(Mix(Rgba(190, 150, 120), p.land, 0.3)), true, 720.0 - 160 * k, 430, "gb_rock"};
        case Kind::kMedusa: return {Medusa(Rgba(160, 200, 150)), true, 720, 380, "gb_rock"};
        case Kind::kSnake:
            // The snakes stand on an ellipse around (720, 460), below the middle of the Medusa
            // picture at (720, 380). At 0.45 radians a step, 14 snakes make about one full turn,
            // and later ones start a second.
            return {Snake(Rgba(60, 140 + 6 * (k % 5), 60)), true, 720 + 190 * std::cos(k * 0.45), 420 + 140 * std::sin(k * 0.45) + 40,
                    "gb_rock"};
        // Fixed steps with a remainder scatter the stars yet give the same sky on each run: for k
        // = 7, 959 - 900 puts x at 119 and 371 - 240 puts y at 171.
        case Kind::kStar: return {StarPicture(p.accent), true, 60.0 + std::fmod(137.0 * k, 900), 40.0 + std::fmod(53.0 * k, 240), nullptr};
        // Travellers in a red that no scenery shares, so that they catch the eye.
        case Kind::kBoatRight: return {Boat(Rgba(200, 50, 40), false, false), true, 0, 0, nullptr};
        case Kind::kBoatLeft: return {Boat(Rgba(200, 50, 40), true, false), true, 0, 0, nullptr};
        // The hull's shade rises by 0.08 a boat, from 0.8 to 1.12 for the five in gb31, so they
        // can be told apart.
        case Kind::kBoatFull: return {Boat(Shade(Rgba(160, 110, 60), 0.8 + 0.08 * k), false, true), true, 0, 0, nullptr};
        case Kind::kShip: return {Boat(Rgba(170, 110, 60), false, false), true, 640, 560, "gb_rock"};
        case Kind::kBirdRight: return {Bird(Rgba(240, 90, 30), false), true, 0, 0, nullptr};
        case Kind::kBirdLeft: return {Bird(Rgba(240, 90, 30), true), true, 0, 0, nullptr};
    }
    // Every listed kind returns above, so this only gives the function a result for a value
    // outside the enum. A new kind needs its own case, or it ends up as this single pixel.
    return {Canvas(1, 1), true, 0, 0, nullptr};
}

// The first row from which the picture is opaque across its width down to its foot; its
// height when its last row is not.
int OpaqueFoot(const Canvas& c) {
    // The alpha is the top byte of a pixel, and only full opacity counts: one softened pixel makes
    // the whole row see-through.
    const auto opaque_row = [&c](int y) {
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y) >> 24 != 0xFF) return false;
        return true;
    };
    // The scan climbs from the foot and stops at the first row that is not opaque, so an opaque
    // row higher up, above a gap, is not counted. A picture opaque throughout gives 0.
    int row = c.Height();
    while (row > 0 && opaque_row(row - 1)) --row;
    return row;
}

// A scene's back ends where one of its still grounds, laid across the screen to its foot, turns
// opaque: the back's pixels below that are never seen, and a shorter back spares drawing them
// every frame.
void CropBackAboveGround(std::vector<BackPicture>::iterator first, std::vector<BackPicture>::iterator last,
                         const std::vector<Kind>& kinds) {
    // Starting at the screen's height means nothing is hidden; a back of that height is then left
    // whole.
    int hidden_from = kScreenH;
    for (auto it = first; it != last; ++it) {
        // kinds must run parallel to the pictures from first on. A ground with an effect might
        // move and uncover the back, so only one without any counts, and strips are left out
        // because their kind is kBand.
        const bool across = kinds[it - first] == Kind::kGround && !it->centred && it->fx.empty() && it->x == 0 &&
                            it->canvas.Width() >= kScreenW && it->y + it->canvas.Height() >= kScreenH;
        // With several grounds the highest opaque edge wins. If one at y = 560 is opaque from its
        // row 60 down, the back keeps rows 0 to 619.
        if (across) hidden_from = std::min(hidden_from, static_cast<int>(it->y) + OpaqueFoot(it->canvas));
    }
    for (auto it = first; it != last; ++it) {
        if (kinds[it - first] != Kind::kBack || hidden_from >= it->canvas.Height()) continue;
        // Canvas rows can stand for screen rows here because Place puts a back by its top-left
        // corner at (0, 0). Cutting from the foot therefore leaves the rest in place; a centred
        // back would shift.
        Canvas shown(it->canvas.Width(), hidden_from);
        shown.Blit(it->canvas, {0, 0, it->canvas.Width(), hidden_from}, 0, 0);
        it->canvas = std::move(shown);
    }
}

}  // namespace

// The result keeps the table's order, scene after scene and slot after slot, with each slot's full
// name as the picture's name.
std::vector<BackPicture> SceneSlotPictures() {
    std::vector<BackPicture> pictures;
    int scene_index = 0;
    for (const SceneArt& scene : Scenes()) {
        const std::string prefix = std::string(scene.prefix) + "_";
        bool has_back = false;
        // All slots are searched before any is classified, because a sky listed ahead of the back
        // must already know that the back exists. The comparison is by text, since the left side
        // is a std::string.
        for (const char* slot : scene.slots) has_back = has_back || prefix + "back" == slot;
        // Needs at least one slot, as front() on an empty list is undefined.
        const bool sky_first = prefix + "sky" == scene.slots.front();
        // Made anew for each scene, so its first picture of a kind gets 0; the map creates a
        // missing count as zero.
        std::map<Kind, int> counts;
        std::vector<Kind> kinds;
        for (const char* slot : scene.slots) {
            const std::string name = slot;
            const Kind kind = KindOf(name.substr(prefix.size()), has_back, sky_first);
            kinds.push_back(kind);
            Placed placed = Place(kind, name.substr(prefix.size()), counts[kind]++, scene.palette, scene_index);
            // The group number is what follows the two letters, so gb12 gives 12. Only a back is
            // stored as JPEG: it is opaque all over, while the format would lose the see-through
            // parts of other pictures.
            BackPicture picture{name, BackSceneGroup(std::atoi(scene.prefix + 2)), std::move(placed.canvas), placed.centred, kind == Kind::kBack};
            picture.node = true;
            picture.x = placed.x;
            picture.y = placed.y;
            // A std::string must not be assigned a null pointer, so a missing effect becomes an
            // empty text, which is also what the crop tests for.
            picture.fx = placed.fx ? placed.fx : "";
            pictures.push_back(std::move(picture));
        }
        // The scene's pictures are the last kinds.size() entries. The iterators are taken only now
        // because push_back may move the vector's contents and make earlier ones invalid.
        CropBackAboveGround(pictures.end() - static_cast<long>(kinds.size()), pictures.end(), kinds);
        ++scene_index;
    }
    return pictures;
}

}  // namespace contentgen::art
