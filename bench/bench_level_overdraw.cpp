// The fill of one level frame on the heaviest chapter 1 level at rest: the quads that reach
// the GPU (the OpenGL backend leaves out clear ones and those off the screen, and cuts the
// others down to the parts that sample showing texels; a still layer's run where it is drawn into
// its target, not where the target's picture stands in for it) and their draw calls, the screens of
// pixels they cover (in a still layer's target, inside the areas drawn again), those among them
// that change nothing, and the bytes the textures hold in process memory.
#include "level_at_rest.h"

#include "quad_cover.h"
#include "still_layer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct Point {
    double x, y;
};

// The part of a convex polygon on one side of an axis-aligned edge.
template <class Inside, class Cross>
std::vector<Point> clip_edge(const std::vector<Point>& polygon, Inside inside, Cross cross) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(cross(from, to));
    }
    return kept;
}

// Pixels of an area a quad covers: its outline clipped to the area, by the shoelace.
double covered_pixels(const platform::Quad& quad, const platform::TexelRect& area) {
    std::vector<Point> polygon;
    for (const platform::Vertex& v : quad.v) polygon.push_back({v.x, v.y});
    auto at_x = [](double edge) {
        return [edge](const Point& a, const Point& b) { return Point{edge, a.y + (b.y - a.y) * (edge - a.x) / (b.x - a.x)}; };
    };
    auto at_y = [](double edge) {
        return [edge](const Point& a, const Point& b) { return Point{a.x + (b.x - a.x) * (edge - a.y) / (b.y - a.y), edge}; };
    };
    const double left = area.left, top = area.top, right = area.right, bottom = area.bottom;
    polygon = clip_edge(polygon, [left](const Point& p) { return p.x >= left; }, at_x(left));
    polygon = clip_edge(polygon, [right](const Point& p) { return p.x <= right; }, at_x(right));
    polygon = clip_edge(polygon, [top](const Point& p) { return p.y >= top; }, at_y(top));
    polygon = clip_edge(polygon, [bottom](const Point& p) { return p.y <= bottom; }, at_y(bottom));
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// What one frame asks of the GPU, the quads grouped into draw calls as the OpenGL backend
// groups them: by texture, blend mode and whether blending is off.
struct FrameFill {
    int submitted = 0, drawn = 0, batches = 0, unblended = 0, idle = 0, still_redrawn = 0;
    double screens = 0;
};

FrameFill measure_fill(const platform::HeadlessGraphics& graphics, double width, double height) {
    FrameFill fill;
    std::vector<platform::Quad> parts;
    std::array<int, 2> last_mode{-1, -1};
    platform::TextureHandle last_texture = nullptr;
    const std::vector<platform::TexelRect> screen{{0, 0, static_cast<int>(width), static_cast<int>(height)}};
    for (const platform::RecordedQuad& recorded : graphics.Quads()) {
        ++fill.submitted;
        // Its pixels come from the still layer's picture, drawn as its own quads.
        if (recorded.Reused()) continue;
        if (recorded.target) ++fill.still_redrawn;
        if (recorded.cover == platform::QuadCover::kNothing ||
            platform::OutsideScreen(recorded.quad, static_cast<float>(width), static_cast<float>(height)))
            continue;
        if (recorded.cover != platform::QuadCover::kBlended || !graphics.TrimmedParts(recorded.quad, parts))
            parts.assign(1, recorded.quad);
        // A quad drawn into the still layer's target again is drawn where the run changed alone.
        const std::vector<platform::TexelRect>& areas = recorded.target ? recorded.areas : screen;
        for (const platform::Quad& quad : parts) {
            if (platform::OutsideScreen(quad, static_cast<float>(width), static_cast<float>(height))) continue;
            // The part of a quad drawn into the target is left out where it reaches no area.
            if (std::none_of(areas.begin(), areas.end(),
                             [&quad](const platform::TexelRect& area) { return platform::QuadReaches(quad, area); }))
                continue;
            double pixels = 0;
            for (const platform::TexelRect& area : areas) pixels += covered_pixels(quad, area);
            ++fill.drawn;
            if (pixels <= 0) ++fill.idle;
            fill.screens += pixels / (width * height);
            const bool unblended = recorded.cover == platform::QuadCover::kOpaque;
            if (unblended) ++fill.unblended;
            int mode = quad.blend & (platform::BLEND_COLORADD | platform::BLEND_ALPHABLEND);
            if (!quad.tex) mode &= ~platform::BLEND_COLORADD;
            const std::array<int, 2> key{mode, unblended ? 1 : 0};
            if (fill.drawn == 1 || key != last_mode || quad.tex != last_texture) ++fill.batches;
            last_mode = key;
            last_texture = quad.tex;
        }
    }
    return fill;
}

void BM_LevelOverdraw(benchmark::State& state) {
    bench::HeadlessGame game("bench_level_overdraw");
    if (const char* failure = bench::reach_heaviest_level(game, 0)) {
        state.SkipWithError(failure);
        return;
    }
    state.SetLabel(level_name);
    platform::HeadlessGraphics& graphics = game.Graphics();
    const double width = game.Window().System_GetState(platform::HGE_SCREENWIDTH);
    const double height = game.Window().System_GetState(platform::HGE_SCREENHEIGHT);
    FrameFill total;
    for (auto _ : state) {
        game.RunFrame();
        const FrameFill fill = measure_fill(graphics, width, height);
        graphics.ClearQuads();
        total.submitted += fill.submitted;
        total.drawn += fill.drawn;
        total.batches += fill.batches;
        total.unblended += fill.unblended;
        total.idle += fill.idle;
        total.still_redrawn += fill.still_redrawn;
        total.screens += fill.screens;
    }
    if (!bench::level_shown()) state.SkipWithError("the level closed during the frames");
    auto per_frame = [](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
    state.counters["quads_submitted"] = per_frame(total.submitted);
    state.counters["quads"] = per_frame(total.drawn);
    state.counters["batches"] = per_frame(total.batches);
    state.counters["unblended_quads"] = per_frame(total.unblended);
    // Quads that reach the GPU and still cover no pixel.
    state.counters["idle_quads"] = per_frame(total.idle);
    state.counters["screens"] = per_frame(total.screens);
    // Quads drawn into the still layer's target again: at rest none.
    state.counters["still_redrawn_quads"] = per_frame(total.still_redrawn);
    state.counters["texture_bytes_held"] = static_cast<double>(graphics.TextureBytesHeld());
}
// A minute of play at 60 frames a second, whatever the machine's speed: the clouds' drift and
// the chips' idle play, which begin after some seconds, are part of every figure.
BENCHMARK(BM_LevelOverdraw)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
