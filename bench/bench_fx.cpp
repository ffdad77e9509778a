// One frame of 10,000 running fx: each advanced by a 60 Hz frame and read as a node reads
// it (position, angle, scales, colour). The effects mix every motion type with curves on
// most channels and restart endlessly, so all of them keep running.
#include "vorn_fx.h"
#include "vorn_lua.h"
#include "vorn_random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kEffects = 10000;
const char* const kNames[] = {"line", "heading", "path", "arc", "fade"};

const char* const kFxScript = R"(
local channels = {
    angle = { data = { 0, 0, 0, 1000, 90, 180 } },
    hscale = { data = { 0, 0.5, 1, 500, 1, 1.5, 2000, 1, 1 } },
    color_a = { data = { 0, 0, 0, 300, 255, 255, 1700, -10000, -10000, 2000, 0, 0 } },
    color_r = { param = 1, data = { 0, 255, 255, 100, 128, 128 } },
}
local function fx(motion)
    local d = { stopflags = 1, lifetime = 2000, restarts = -1, pos = { 0, 0, 900, 700 }, motion = motion,
                velocity = { data = { 0, 200, 300, 2000, 400, 500 } } }
    for key, value in pairs(channels) do d[key] = value end
    return d
end
FX = {
    line = fx({ type = 1 }),
    heading = fx({ type = 2, data = { type = 2, data = { 0, 90, 90 } } }),
    path = fx({ type = 3, data = { start_path = { 0, -100, 100, -150, 200, -150 } } }),
    arc = fx({ type = 4, data = { rmin = 0.2, rmax = 0.6, angle_dir = 90, angle_spread = 90 } }),
    fade = fx(nil),
}
)";

void BM_FxFrame(benchmark::State& state) {
    vorn_engine::SeedRandom(1);
    vorn_engine::DoLuaString(kFxScript);
    std::vector<vorn_engine::FxPtr> effects;
    effects.reserve(kEffects);
    for (int i = 0; i < kEffects; ++i)
        effects.push_back(std::make_shared<vorn_engine::Fx>(kNames[i % 5], static_cast<float>(i % 1000),
                                                            static_cast<float>(i % 700), vorn_engine::kFxUnsetCoord,
                                                            vorn_engine::kFxUnsetCoord));
    // Spread the effects over their runs, as effects started at different times are.
    for (int i = 0; i < kEffects; ++i) effects[i]->Update(static_cast<float>(i % 120) / 60.0f);
    float sink = 0;
    for (auto _ : state) {
        for (const vorn_engine::FxPtr& fx : effects) {
            fx->Update(1.0f / 60.0f);
            const vorn_engine::LuaVector position = fx->GetPosition();
            const vorn_engine::ColorRGBA color = fx->GetColor();
            sink += position.x + position.y + fx->GetAngle() + fx->GetHScale() + fx->GetVScale() + color.a +
                    color.r;
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * kEffects);
}
BENCHMARK(BM_FxFrame)->Unit(benchmark::kMillisecond);

}  // namespace
