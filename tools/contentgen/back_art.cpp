/*
 * Paints the layers of the background scenes and lists them with their names, resource groups and
 * placement flags. Small painters turn sizes, colours and wave counts into a Canvas, most of them
 * by filling shapes such as Ridge and Puff. BackgroundPictures calls them scene by scene and moves
 * the results into one vector through its two local helpers, one for full backs and one for the
 * other layers. Bands meant to repeat sideways take whole wave counts, so their left and right
 * edges match. No state is kept between calls.
 */
#include "back_art.h"

#include <cmath>

#include "synth.h"

namespace contentgen::art {

// A horizon line of two sines; periods given as whole waves across the width keep it seamless.
Shape Ridge(double base, double width, double a1, int n1, double a2, int n2, double phase) {
    // Negative below the line, which is the side that gets filled. At x = width each sine has made
    // whole turns, 5 of them for n1 = 5, and is back at its value for x = 0. The phase shifts the
    // first sine alone, which changes how the two combine but not the seam.
    return [=](double x, double y) {
        return base + a1 * std::sin(2 * kPi * n1 * x / width + phase) + a2 * std::sin(2 * kPi * n2 * x / width) - y;
    };
}

// Overlapping circles over a rounded box. The cloud reaches from x - 70s to x + 76s and from y -
// 34s to y + 42s, so a canvas must leave that much room around the point given.
Shape Puff(double x, double y, double s) {
    Shape cloud = shape::Circle(x, y, 34 * s);
    cloud = shape::Union(cloud, shape::Circle(x - 44 * s, y + 14 * s, 26 * s));
    cloud = shape::Union(cloud, shape::Circle(x + 46 * s, y + 12 * s, 30 * s));
    return shape::Union(cloud, shape::Box(x - 70 * s, y + 10 * s, 144 * s, 30 * s, 15 * s));
}

Canvas Cloud(int w, int h, double s, Argb tint) {
    Canvas c(w, h);
    // The puff hangs lower than its centre, hence the lift by 8s. For the 340 x 140 cloud at scale
    // 1.6 the centre is y = 57.2, and the cloud runs from 2.8 to 124.4.
    c.FillShape(Puff(w / 2.0, h / 2.0 - 8 * s, s), VerticalGradient(0, tint, h, Shade(tint, 0.8)), 4);
    return c;
}

Canvas Sun(int size, Argb core) {
    Canvas c(size, size);
    // The halo goes under the disc. For size 200 the disc has radius 44 and the halo 60, with a
    // soft edge as wide again.
    c.FillShape(shape::Circle(size / 2.0, size / 2.0, size * 0.3), Solid(Fade(core, 0.45)), size * 0.3);
    c.Circle(size / 2.0, size / 2.0, size * 0.22, core);
    return c;
}

Canvas Wave(Argb colour, int n, double phase) {
    constexpr int kH = 120;
    Canvas c(kWaveW, kH);
    // The second sine has three times as many waves, still a whole number. The line stays within
    // 40 plus or minus 18, so crests lie no higher than y = 22.
    c.FillShape(Ridge(40, kWaveW, 12, n, 6, n * 3, phase), VerticalGradient(20, colour, kH, Shade(colour, 0.6)));
    // The foam follows the crest because it repeats the Ridge arguments of the fill; change both
    // together or it leaves the edge.
    c.FillShape(shape::Ring(Ridge(40, kWaveW, 12, n, 6, n * 3, phase), 3), Solid(Rgba(235, 245, 255, 160)));
    return c;
}

namespace {

constexpr const char* kCloudGroup = "100";


Canvas Sky(Argb top, Argb horizon, Argb sea_top, Argb sea_bottom, int horizon_y) {
    Canvas c(kScreenW, kScreenH);
    // Sky and sea meet exactly at horizon_y, with neither a gap nor an overlap.
    c.FillRect({0, 0, kScreenW, horizon_y}, VerticalGradient(0, top, horizon_y, horizon));
    c.FillRect({0, horizon_y, kScreenW, kScreenH - horizon_y}, VerticalGradient(horizon_y, sea_top, kScreenH, sea_bottom));
    return c;
}



// A rounded body with a darker outline and a shadow; no text: a player sees the shape alone.
Canvas Body(int w, int h, const Shape& body, Argb colour) {
    Canvas c(w, h);
    // Drawn first so that the body hides all of it but the rim at the lower right.
    c.FillShape(shape::Translate(body, 3, 4), Solid(Rgba(0, 0, 0, 70)), 4);
    c.OutlineShape(body, VerticalGradient(0, colour, h, Shade(colour, 0.7)), Shade(colour, 0.4), 3);
    return c;
}

// A seamless band of ground: a ridge of whole waves over the width, darker below.
Canvas Earth(int h, Argb colour, int n, double phase, double amplitude) {
    Canvas c(kScreenW, h);
    // A ripple a third as high with four times the waves rides on the main line: amplitude 18 and
    // n = 2 give a base of 24 and a ripple of 6 in 8 waves.
    c.FillShape(Ridge(amplitude + 6, kScreenW, amplitude, n, amplitude / 3, n * 4, phase),
                VerticalGradient(0, colour, h, Shade(colour, 0.55)));
    // Tufts and stones repeat a whole number of times as well.
    for (int i = 0; i < n * 4; ++i) {
        // The half step keeps stones off the side edges, and the gap across the seam equals the
        // others. For n = 3 there are 12 stones, the first at 1/24 of the width.
        const double x = (i + 0.5) * kScreenW / (n * 4.0);
        c.Circle(x, h * 0.6 + 8 * std::sin(i * 1.7), 4 + (i % 3), Shade(colour, 0.7));
    }
    return c;
}

Canvas Fog() {
    constexpr int kH = 180;
    Canvas c(kScreenW, kH);
    // The alpha is 0 at the top, 150 halfway down at y = 90, and fades out again at the bottom.
    // The min keeps the sine from turning negative past the last row.
    c.FillShape(Ridge(90, kScreenW, 25, 2, 12, 5, 0.4), [](double, double y) {
        return Rgba(235, 235, 245, int(150 * std::sin(kPi * std::min(1.0, y / kH))));
    }, 20);
    return c;
}

Canvas Vine() {
    Canvas c(180, 460);
    c.Line(90, 0, 80, 200, 7, Rgba(60, 110, 40));
    // Starts where the first stem piece ends, at (80, 200).
    c.Line(80, 200, 100, 440, 6, Rgba(60, 110, 40));
    for (int i = 0; i < 9; ++i) {
        // Leaves alternate, even ones to the left and odd ones to the right. The last sits at y =
        // 398, above the stem's end at 440.
        const double y = 30 + i * 46, x = i % 2 ? 115 : 55;
        c.FillShape(shape::Capsule(88, y, x, y + 12, 13), Solid(Rgba(80 + 10 * (i % 3), 160, 60)));
    }
    return c;
}

Canvas Tree(int w, Argb trunk, Argb crown) {
    Canvas c(w, kScreenH);
    // The trunk's flat top at y = 300 disappears behind the crown, which is painted later.
    c.FillShape(shape::Box(w / 2.0 - 20, 300, 40, kScreenH - 300, 8), Solid(trunk));
    // Crown sizes scale with w, and the side circles span 0.05w to 0.97w, so the crown fits a
    // canvas of either width used below.
    Shape top = shape::Circle(w / 2.0, 260, w * 0.36);
    top = shape::Union(top, shape::Circle(w * 0.3, 330, w * 0.25));
    top = shape::Union(top, shape::Circle(w * 0.7, 320, w * 0.27));
    c.OutlineShape(top, VerticalGradient(120, crown, 420, Shade(crown, 0.6)), Shade(crown, 0.4), 3);
    return c;
}

Canvas ChariotBack() {
    Canvas c = Sky(Rgba(70, 110, 190), Rgba(250, 210, 150), Rgba(120, 150, 110), Rgba(60, 90, 50), 470);
    c.FillShape(Ridge(420, kScreenW, 60, 2, 20, 7, 1.2), VerticalGradient(320, Rgba(120, 130, 170), 480, Rgba(90, 100, 140)));
    // The halo before the disc. Both sit well above the ridge, whose highest possible point is y =
    // 340.
    c.FillShape(shape::Circle(820, 150, 60), Solid(Rgba(255, 240, 190, 110)), 60);
    c.Circle(820, 150, 46, Rgba(255, 240, 190));
    return c;
}

Canvas HeliosBack(int scenario) {
    // Each scenario its own time of day, from dawn to night.
    const Argb tops[] = {Rgba(60, 90, 170), Rgba(90, 60, 150), Rgba(30, 110, 180), Rgba(150, 70, 60),
                         Rgba(40, 40, 90), Rgba(20, 120, 140), Rgba(10, 15, 50)};
    const Argb horizons[] = {Rgba(250, 200, 140), Rgba(240, 160, 190), Rgba(200, 230, 250), Rgba(250, 170, 80),
                             Rgba(140, 120, 180), Rgba(190, 240, 210), Rgba(70, 60, 120)};
    // Scenarios count from 1, and both tables hold seven colours, so the argument must be 1 to 7.
    // Another scenario needs an entry in both tables and a higher bound in the loop of
    // BackgroundPictures.
    const int i = scenario - 1;
    Canvas c = Sky(tops[i], horizons[i], Rgba(150, 130, 100), Rgba(90, 70, 50), 520);
    // The scenario number doubles as the phase, which gives each sky its own skyline.
    c.FillShape(Ridge(500, kScreenW, 30, 1, 12, 5, scenario), VerticalGradient(440, Rgba(130, 110, 90), 560, Rgba(100, 80, 60)));
    return c;
}

}  // namespace

// Scene 6 becomes "2006" and scene 38 "2038".
std::string BackSceneGroup(int scene) { return std::to_string(2000 + scene); }

std::vector<BackPicture> BackgroundPictures() {
    std::vector<BackPicture> p;
    // Takes the canvas by value and moves it on, so a temporary's pixels need not be copied.
    // Layers are centred unless the caller says otherwise.
    auto add = [&](const std::string& name, const std::string& group, Canvas canvas, bool centred = true) {
        p.push_back({name, group, std::move(canvas), centred, false});
    };
    // Full backs are not centred and carry the last flag as true, the one thing add() cannot set.
    auto back = [&](const std::string& name, const std::string& group, Canvas canvas) {
        p.push_back({name, group, std::move(canvas), false, true});
    };

    add("gb_cloud_1", kCloudGroup, Cloud(260, 120, 1.2, Rgba(255, 255, 255, 230)));
    add("gb_cloud_2", kCloudGroup, Cloud(200, 100, 0.9, Rgba(240, 240, 255, 210)));
    add("gb_cloud_3", kCloudGroup, Cloud(340, 140, 1.6, Rgba(225, 230, 245, 200)));

    back("gb1_sky", BackSceneGroup(1), Sky(Rgba(40, 90, 180), Rgba(200, 225, 250), Rgba(40, 110, 170), Rgba(10, 40, 90), 470));
    add("gb1_sun", BackSceneGroup(1), Sun(200, Rgba(255, 245, 200)));
    add("gb1_girl", BackSceneGroup(1), Body(240, 240,
                                  shape::Union(shape::Box(20, 110, 200, 90, 40), shape::Circle(150, 50, 34)),
                                  Rgba(245, 240, 230)));
    // Different wave counts and phases keep the crests of the three layers from lining up, and
    // alpha below 255 leaves them slightly see-through.
    add("gb1_wave_1", BackSceneGroup(1), Wave(Rgba(40, 120, 190, 230), 5, 0.0), false);
    add("gb1_wave_2", BackSceneGroup(1), Wave(Rgba(30, 95, 165, 235), 4, 1.3), false);
    add("gb1_wave_3", BackSceneGroup(1), Wave(Rgba(20, 70, 140, 240), 6, 2.1), false);

    back("gb5_back", BackSceneGroup(5), Sky(Rgba(60, 50, 120), Rgba(250, 150, 90), Rgba(60, 70, 120), Rgba(20, 25, 60), 480));
    add("gb5_sun", BackSceneGroup(5), Sun(220, Rgba(255, 200, 120)));
    add("gb5_ship", BackSceneGroup(5), Body(280, 260,
                                  shape::Union(shape::Polygon({{20, 170}, {260, 170}, {220, 230}, {60, 230}}),
                                               shape::Polygon({{140, 20}, {145, 20}, {230, 150}, {60, 150}})),
                                  Rgba(170, 110, 60)));
    add("gb5_wave_1", BackSceneGroup(5), Wave(Rgba(50, 60, 120, 235), 5, 0.4), false);
    add("gb5_wave_2", BackSceneGroup(5), Wave(Rgba(40, 50, 105, 235), 4, 1.9), false);
    add("gb5_wave_3", BackSceneGroup(5), Wave(Rgba(70, 80, 140, 230), 6, 2.7), false);

    back("gb6_back", BackSceneGroup(6), ChariotBack());
    add("gb6_chariot", BackSceneGroup(6), Body(320, 200,
                                     shape::Union(shape::Box(90, 40, 200, 90, 20), shape::Circle(120, 140, 40)),
                                     Rgba(230, 180, 60)));
    add("gb6_vine", BackSceneGroup(6), Vine(), false);
    add("gb6_tree_f", BackSceneGroup(6), Tree(320, Rgba(70, 50, 30), Rgba(40, 110, 40)), false);
    add("gb6_tree_b", BackSceneGroup(6), Tree(260, Rgba(110, 110, 130), Rgba(110, 150, 140)), false);
    add("gb6_earth_1", BackSceneGroup(6), Earth(140, Rgba(120, 90, 50), 3, 0.3, 14), false);
    add("gb6_earth_2", BackSceneGroup(6), Earth(150, Rgba(90, 130, 60), 2, 1.1, 18), false);
    add("gb6_earth_3", BackSceneGroup(6), Earth(150, Rgba(110, 150, 90), 3, 2.0, 16), false);
    add("gb6_earth_4", BackSceneGroup(6), Earth(150, Rgba(130, 150, 140), 2, 0.7, 22), false);
    add("gb6_fog", BackSceneGroup(6), Fog(), false);

    // One group per scenario's sky (the background's scenario_tex_num), loaded alone.
    for (int s = 1; s <= 7; ++s) back("gb38_back_" + std::to_string(s), "38" + std::to_string(s), HeliosBack(s));
    // The roof's base and the top of the walls share y = 80, so the union gets one outline around
    // both; the roof overhangs by 20 pixels on either side.
    add("gb38_temple", BackSceneGroup(38), Body(360, 300,
                                      shape::Union(shape::Polygon({{20, 80}, {180, 10}, {340, 80}}),
                                                   shape::Box(40, 80, 280, 190, 6)),
                                      Rgba(235, 225, 200)));
    add("gb38_ruin", BackSceneGroup(38), Body(300, 170,
                                    shape::Union(shape::Box(20, 40, 60, 120, 4), shape::Box(140, 80, 140, 80, 4)),
                                    Rgba(190, 180, 160)));
    add("gb38_cup", BackSceneGroup(38), Body(150, 150,
                                   shape::Union(shape::Circle(75, 45, 45), shape::Box(60, 60, 30, 70, 6)),
                                   Rgba(230, 190, 70)));
    add("gb38_fire", BackSceneGroup(38), Body(130, 170,
                                    shape::Union(shape::Circle(65, 110, 40), shape::Polygon({{30, 100}, {65, 10}, {100, 100}})),
                                    Rgba(255, 150, 40)));
    {
        // Five translucent puffs climb from y = 250 to 50 while their radius grows from 30 to 54,
        // and the sine sways them up to 18 pixels sideways.
        Canvas smoke(180, 280);
        for (int i = 0; i < 5; ++i)
            smoke.FillShape(shape::Circle(90 + 18 * std::sin(i * 1.3), 250 - i * 50, 30 + 6 * i),
                            Solid(Rgba(150, 150, 160, 110)), 12);
        add("gb38_smoke", BackSceneGroup(38), std::move(smoke));
    }
    add("gb38_light_spot", BackSceneGroup(38), Sun(280, Rgba(255, 250, 210, 170)));

    // One flat colour from the constructor, so nothing is painted on it. The move below hands its
    // pixels over; mask is not to be used afterwards.
    Canvas mask(kMaskSize, kMaskSize, Rgba(255, 255, 255));
    add("gb_mask", "0", std::move(mask), false);
    return p;
}

}  // namespace contentgen::art
