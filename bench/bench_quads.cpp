// Quads per second through Gfx_RenderQuad, switching texture every 16 quads as sprite-heavy
// scenes do, in both backends.
#include "graphics_headless.h"
#include "window_sdl.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace platform;

// With these numbers a frame holds 4096 / 16 = 256 runs of one texture, so each of the 8 textures
// is bound for 32 separate runs.
constexpr int kQuadsPerFrame = 4096;
constexpr int kQuadsPerTexture = 16;
constexpr int kTextures = 8;

std::vector<TextureHandle> MakeTextures(Graphics& graphics) {
    std::vector<TextureHandle> textures;
    for (int i = 0; i < kTextures; ++i) {
        TextureHandle tex = graphics.Texture_Create(64, 64);
        uint32_t* texels = graphics.Texture_Lock(tex, false);
        // The sum peaks at 7 * 0x1F3D5B + 4095 = 14,335,356, below 2^24, so it never carries into
        // the top byte, which stays 0x80 in every texel.
        for (int t = 0; t < 64 * 64; ++t) texels[t] = 0x80000000u | (i * 0x1F3D5Bu + t);
        graphics.Texture_Unlock(tex);
        textures.push_back(tex);
    }
    return textures;
}

// One frame's worth of 32x32 sprites spread over a 1024x768 screen.
void DrawFrame(Graphics& graphics, const std::vector<TextureHandle>& textures) {
    graphics.Gfx_BeginScene();
    graphics.Gfx_Clear(0xFF000000);
    Quad quad;
    quad.blend = BLEND_DEFAULT;
    for (int i = 0; i < kQuadsPerFrame; ++i) {
        // The moduli are 1024 - 32 and 768 - 32, which keeps the whole sprite on the screen; i =
        // 30 gives x = 1110 % 992 = 118 and y = 1590 % 736 = 118.
        const float x = static_cast<float>((i * 37) % 992), y = static_cast<float>((i * 53) % 736);
        // Quads 0 to 15 take texture 0, 16 to 31 texture 1, and quad 128 wraps round to texture 0.
        quad.tex = textures[(i / kQuadsPerTexture) % textures.size()];
        // Corners run from the top left through top right and bottom right to bottom left, with
        // texture coordinates covering the full texture.
        quad.v[0] = {x, y, 0.5f, 0xFFFFFFFF, 0, 0};
        quad.v[1] = {x + 32, y, 0.5f, 0xFFFFFFFF, 1, 0};
        quad.v[2] = {x + 32, y + 32, 0.5f, 0xFFFFFFFF, 1, 1};
        quad.v[3] = {x, y + 32, 0.5f, 0xFFFFFFFF, 0, 1};
        graphics.Gfx_RenderQuad(quad);
    }
    graphics.Gfx_EndScene();
}

void BM_QuadsHeadless(benchmark::State& state) {
    HeadlessGraphics graphics;
    const std::vector<TextureHandle> textures = MakeTextures(graphics);
    for (auto _ : state) {
        DrawFrame(graphics, textures);
        // Dropping the drawn quads belongs to the timed loop, so its cost counts in the result.
        graphics.ClearQuads();
    }
    state.SetItemsProcessed(state.iterations() * kQuadsPerFrame);
}
BENCHMARK(BM_QuadsHeadless);

// Includes the buffer swap of each frame; vsync, where the display has it, bounds this.
void BM_QuadsWindow(benchmark::State& state) {
    const Services services = CreateWindowServices();
    Window* window = services.window.get();
    // The states are set before System_Initiate, and the size matches the 1024x768 area over which
    // DrawFrame spreads its sprites.
    window->System_SetState(HGE_WINDOWED, true);
    window->System_SetState(HGE_SCREENWIDTH, 1024);
    window->System_SetState(HGE_SCREENHEIGHT, 768);
    window->System_SetState(HGE_TITLE, std::string("bench_quads"));
    if (!window->System_Initiate()) {
        state.SkipWithError(("no window: " + window->System_GetErrorMessage()).c_str());
        return;
    }
    const std::vector<TextureHandle> textures = MakeTextures(*services.graphics);
    for (auto _ : state) DrawFrame(*services.graphics, textures);
    state.SetItemsProcessed(state.iterations() * kQuadsPerFrame);
    window->System_Shutdown();
}
// Wall time sets the rate here, since a wait for the display in the buffer swap uses little
// processor time.
BENCHMARK(BM_QuadsWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
