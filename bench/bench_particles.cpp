// Particles updated and drawn per frame on the headless backend: systems kept near their 500
// live particles (each frame some die and new ones are born), update and drawing apart.
// Target: updating one 500-particle system costs at most 0.1 ms a frame on one core.
#include "headless_engine.h"
#include "image_decode.h"
#include "vorn_particle_system.h"
#include "vorn_ps_manager.h"
#include "vorn_random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const float kFrame = 1.0f / 60.0f;

// The engine on the headless backend, started once for all benchmarks, with one template:
// 600 a second living about a second, so the pool stays full and turns over, under gravity.
const char* const kScript = R"(
    TEXTURES = { dot = { file = "dot.png", group = "bench" } }
    IMAGES = { dot = { tex = "dot", x = 0, y = 0, w = 16, h = 16, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true } }
    PS = { fountain = {
        emitters = { { type = "point", position = { 0, 0 }, duration = -1, emission_rate = 600,
                       time_to_live_min = 0.8, time_to_live_max = 1.2, velocity_min = 100, velocity_max = 300,
                       direction = -1.57, spread = 1, sprite = "dot", blend_mode = 2 } },
        affectors = { { type = "linear_force", position = { 0, 0 }, force = { 0, 300 } } },
    } }
)";

// The picture and the templates, once the engine runs.
bool LoadContent(bench::HeadlessEngine& engine) {
    const std::vector<uint32_t> texels(16 * 16, 0xFFFFFFFF);
    platform::WritePng((engine.ProgramFolder() / "dot.png").string(), 16, 16, texels.data());
    vorn_engine::LoadResourceGroup("bench");
    vorn_engine::LoadPsTable();
    return engine.Started();
}

bench::HeadlessEngine& TheEngine() {
    static bench::HeadlessEngine engine("bench_particles", kScript);
    static const bool loaded = LoadContent(engine);
    static_cast<void>(loaded);
    return engine;
}

// `count` fired systems, run for two seconds so that each holds its full pool.
std::vector<vorn_engine::ParticleSystemPtr> FullSystems(int count) {
    vorn_engine::SeedRandom(1);
    std::vector<vorn_engine::ParticleSystemPtr> systems;
    for (int i = 0; i < count; ++i) {
        systems.push_back(vorn_engine::CreateParticleSystem("fountain"));
        systems.back()->MoveTo(static_cast<float>(100 + i * 30 % 800), 600);
        systems.back()->Fire();
        for (int frame = 0; frame < 120; ++frame) systems.back()->Update(kFrame);
    }
    return systems;
}

int LiveTotal(const std::vector<vorn_engine::ParticleSystemPtr>& systems) {
    int live = 0;
    for (const auto& system : systems) live += system->LiveCount();
    return live;
}

// One frame's update of every system: removal, emission, affectors, movement.
void BM_ParticleUpdate(benchmark::State& state) {
    if (!TheEngine().Started()) {
        state.SkipWithError("engine did not start");
        return;
    }
    const std::vector<vorn_engine::ParticleSystemPtr> systems = FullSystems(static_cast<int>(state.range(0)));
    int64_t particles = 0;
    for (auto _ : state) {
        for (const auto& system : systems) system->Update(kFrame);
        particles += LiveTotal(systems);
    }
    state.SetItemsProcessed(particles);
    state.counters["live_per_system"] = static_cast<double>(LiveTotal(systems)) / static_cast<double>(systems.size());
}
BENCHMARK(BM_ParticleUpdate)->Arg(1)->Arg(16);

// One frame's drawing of every system: colour packing and a quad per particle.
void BM_ParticleDraw(benchmark::State& state) {
    if (!TheEngine().Started()) {
        state.SkipWithError("engine did not start");
        return;
    }
    const std::vector<vorn_engine::ParticleSystemPtr> systems = FullSystems(static_cast<int>(state.range(0)));
    const vorn_engine::ColorRGBA tint{1, 0.8f, 0.6f, 0.9f};
    platform::HeadlessGraphics& hge = TheEngine().Graphics();
    for (auto _ : state) {
        hge.Gfx_BeginScene();
        for (const auto& system : systems) system->Render(system->GetX(), system->GetY(), 0.3f, 1.5f, 1.5f, tint);
        hge.Gfx_EndScene();
        hge.ClearQuads();
    }
    state.SetItemsProcessed(state.iterations() * LiveTotal(systems));
}
BENCHMARK(BM_ParticleDraw)->Arg(1)->Arg(16);

}  // namespace
