// One frame of the game's dispatch (frame callback, then render callback inside a scene)
// with every screen open, on the headless backend; the screens' steps are the stand-ins.
#include "game_init.h"
#include "screen_dispatch.h"
#include "screen_table.h"

#include "headless_engine.h"

#include <benchmark/benchmark.h>

namespace {

// Every screen of the dispatch orders but the two that take the input alone.
const int open_screens[] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18,
                            19, 20, 23, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 44, 48, 49};

void BM_DispatchFrameWithEveryScreenOpen(benchmark::State& state) {
    bench::HeadlessEngine engine("bench_dispatch", "");
    if (!engine.Started()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    game_data_init();
    game_init();
    for (int n : open_screens) screen_open(n);
    platform::HeadlessGraphics& graphics = engine.Graphics();
    for (auto _ : state) {
        screen_frame_dispatch();
        graphics.Gfx_BeginScene();
        game_render();
        graphics.Gfx_EndScene();
        graphics.ClearQuads();
    }
    game_exit();
}
BENCHMARK(BM_DispatchFrameWithEveryScreenOpen);

}  // namespace
