// One frame of the engine scene with 5,000 nodes: SceneFrame, then every layer drawn with
// RenderSceneLayer, each node a quad on the headless backend.
#include "graphics_headless.h"
#include "vorn_scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRoots = 1000;
constexpr int kChildrenPerRoot = 4;
constexpr int kNodes = kRoots * (1 + kChildrenPerRoot);
constexpr int kLayers = 4;

class QuadNode : public vorn_engine::Node {
public:
    explicit QuadNode(platform::HeadlessGraphics* graphics) : graphics_(graphics) {}
    void Render() override {
        const vorn_engine::NodeData& w = GetWorldData();
        platform::Quad quad;
        quad.v[0].x = quad.v[3].x = w.x;
        quad.v[1].x = quad.v[2].x = w.x + 16 * w.hscale;
        quad.v[0].y = quad.v[1].y = w.y;
        quad.v[2].y = quad.v[3].y = w.y + 16 * w.vscale;
        graphics_->Gfx_RenderQuad(quad);
    }

private:
    platform::HeadlessGraphics* graphics_;
};

// Roots spread over the screen and the layers, each with children around it.
std::vector<vorn_engine::NodePtr> BuildScene(platform::HeadlessGraphics* graphics) {
    vorn_engine::ClearScene();
    std::vector<vorn_engine::NodePtr> roots;
    for (int i = 0; i < kRoots; ++i) {
        auto root = std::make_shared<QuadNode>(graphics);
        root->SetPosition(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 740));
        root->SetZ(static_cast<float>(i % 17));
        root->SetLayer(i % kLayers);
        for (int c = 0; c < kChildrenPerRoot; ++c) {
            auto child = std::make_shared<QuadNode>(graphics);
            child->SetPosition(static_cast<float>(c * 8), 4);
            child->SetZ(static_cast<float>(c % 3) - 1);
            child->SetLayer(root->GetLayer());
            root->AddChild(child);
        }
        vorn_engine::AddToScene(root);
        roots.push_back(root);
    }
    return roots;
}

void DrawFrame(platform::HeadlessGraphics& graphics) {
    graphics.Gfx_BeginScene();
    for (int layer = 0; layer < kLayers; ++layer) vorn_engine::RenderSceneLayer(layer);
    graphics.Gfx_EndScene();
    graphics.ClearQuads();
}

// Nothing changes the order: the list stays sorted and only updates and draws.
void BM_SceneFrameStill(benchmark::State& state) {
    platform::HeadlessGraphics graphics;
    const std::vector<vorn_engine::NodePtr> roots = BuildScene(&graphics);
    vorn_engine::SceneFrame();
    for (auto _ : state) {
        vorn_engine::SceneFrame();
        DrawFrame(graphics);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
    vorn_engine::ClearScene();
}
BENCHMARK(BM_SceneFrameStill);

// Every root changes depth each frame, so every frame sorts the whole list again.
void BM_SceneFrameResorting(benchmark::State& state) {
    platform::HeadlessGraphics graphics;
    const std::vector<vorn_engine::NodePtr> roots = BuildScene(&graphics);
    vorn_engine::SceneFrame();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < roots.size(); ++i)
            roots[i]->SetZ(static_cast<float>((static_cast<int>(i) * 7 + frame) % 17));
        vorn_engine::SceneFrame();
        DrawFrame(graphics);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
    vorn_engine::ClearScene();
}
BENCHMARK(BM_SceneFrameResorting);

}  // namespace
