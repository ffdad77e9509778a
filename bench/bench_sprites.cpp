// Sprites drawn per frame through the whole path: node tree, world transform, sprite quad and
// the draw call, on the headless backend with the engine started on a small program folder.
#include "headless_engine.h"
#include "image_decode.h"
#include "vorn_image_node.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The engine on the headless backend, started once for all benchmarks.
class Engine {
public:
    Engine() : engine_("bench_sprites", R"(
            TEXTURES = { sheet = { file = "sheet.png", group = "bench" } }
            IMAGES = { sheet = { tex = "sheet", x = 0, y = 0, w = 32, h = 32, frames = 16,
                                 hot_spot = { 0.5, 0.5 }, hot_stop_relative = true } }
            COUNTER = { anim = { 1, 0, 0, 15, 0, -10000, 0, 1, true, 40, 60 } }
            local data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
            NODES = {
                image = { type = 1, node_data = data, image = "sheet" },
                window = { type = 2, node_data = data, image = "sheet", counter = "anim",
                           alfa_window = 0.3 },
            }
        )") {
        const std::vector<uint32_t> texels(256 * 64, 0xFF8040C0);
        platform::WritePng((engine_.ProgramFolder() / "sheet.png").string(), 256, 64, texels.data());
        engine_.Window().SetFrameDelta(1.0f / 60.0f);
        vorn_engine::LoadResourceGroup("bench");
        // One frame so that the timer holds a frame time for the counters.
        engine_.Window().SetFrameLimit(1);
        if (engine_.Started()) vorn_engine::RunCore();
    }

    bool Started() const { return engine_.Started(); }
    platform::HeadlessGraphics& Graphics() { return engine_.Graphics(); }

private:
    bench::HeadlessEngine engine_;
};

Engine& TheEngine() {
    static Engine engine;
    return engine;
}

// A plain root with `count` copies of the named node spread over the screen.
vorn_engine::NodePtr BuildTree(const char* name, int count) {
    vorn_engine::NodePtr root = vorn_engine::MakePlainNode();
    for (int i = 0; i < count; ++i) {
        vorn_engine::NodePtr node = vorn_engine::GetNodeByName(name);
        node->SetPosition(static_cast<float>((i * 37) % 1024), static_cast<float>((i * 53) % 768));
        node->SetZ(static_cast<float>(i % 7));
        root->AddChild(node, false);
    }
    return root;
}

// With `resort`, one node's z changes every frame, so the tree's draw order is sorted again.
void DrawTree(benchmark::State& state, const char* name, bool resort = false) {
    Engine& engine = TheEngine();
    if (!engine.Started()) {
        state.SkipWithError("engine did not start");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    const vorn_engine::NodePtr root = BuildTree(name, count);
    platform::HeadlessGraphics& graphics = engine.Graphics();
    int frame = 0;
    for (auto _ : state) {
        if (resort) root->GetChild(0)->SetZ(static_cast<float>(++frame % 7));
        graphics.Gfx_BeginScene();
        vorn_engine::UpdateAndRenderNode(root);
        graphics.Gfx_EndScene();
        graphics.ClearQuads();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_ImageNodes(benchmark::State& state) { DrawTree(state, "image"); }
BENCHMARK(BM_ImageNodes)->Arg(256)->Arg(4096)->Arg(5000);

void BM_ImageNodesResorting(benchmark::State& state) { DrawTree(state, "image", true); }
BENCHMARK(BM_ImageNodesResorting)->Arg(5000);

// Counters advance every frame; some frames draw two quads while cross-fading.
void BM_AlphaWindowNodes(benchmark::State& state) { DrawTree(state, "window"); }
BENCHMARK(BM_AlphaWindowNodes)->Arg(256)->Arg(4096);

}  // namespace
