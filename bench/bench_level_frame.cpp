// One whole frame of the level screen in the game on the headless backend: a chapter 1 level
// reached as a player reaches it (the loading, the main menu, the map's player figure, the
// level start window closed), its board at rest with the panels and the background. Each
// iteration runs the frame's update and its draw submission to the recording graphics.
#include "level_at_rest.h"

#include <benchmark/benchmark.h>

namespace {

// The level of chapter 1's entry range(0), at rest; the frames of it.
void BM_LevelFrame(benchmark::State& state) {
    bench::HeadlessGame game("bench_level_frame");
    if (const char* failure = bench::reach_level_at_rest(game, static_cast<int>(state.range(0)))) {
        state.SkipWithError(failure);
        return;
    }
    state.SetLabel(level_name);
    platform::HeadlessGraphics& graphics = game.Graphics();
    size_t quads = 0;
    for (auto _ : state) {
        game.RunFrame();
        quads += graphics.Quads().size();
        graphics.ClearQuads();
    }
    if (!bench::level_shown()) state.SkipWithError("the level closed during the frames");
    // What a frame draws.
    state.counters["quads"] = benchmark::Counter(static_cast<double>(quads), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
