// The level screen in the game on the headless backend, on the heaviest board level of each
// chapter (level_at_rest.h) reached as a player reaches it (the loading, the main menu, the
// map's player figure, the start window closed): the frame that opens the level, and whole
// frames of its board at rest with the panels and the background, each iteration the frame's
// update and its draw submission to the recording graphics. Both hold their budgets.
#include "level_at_rest.h"

#include <benchmark/benchmark.h>

namespace {

// Processor time of a level frame: one frame of a 60 Hz display.
const double level_frame_budget_ms = 1000.0 / 60;
// The frame that opens a level builds its board and decodes its art, a halt behind the
// transition's clouds; decoding under the sanitizers of the tests' build takes most of it
// (chapter 1's heaviest level takes some 3 s on a loaded machine).
const double level_opening_budget_ms = 5000;

// Chapter range(0)'s heaviest level at rest; the frames of it.
void BM_LevelFrame(benchmark::State& state) {
    bench::HeadlessGame game("bench_level_frame");
    double opening_ms = 0;
    if (const char* failure = bench::reach_heaviest_level(game, static_cast<int>(state.range(0)), &opening_ms)) {
        state.SkipWithError(failure);
        return;
    }
    state.SetLabel(level_name);
    platform::HeadlessGraphics& graphics = game.Graphics();
    size_t quads = 0;
    bench::CpuLap lap;
    double frames_ms = 0;
    for (auto _ : state) {
        lap.Lap();
        game.RunFrame();
        frames_ms += lap.Lap();
        quads += graphics.Quads().size();
        graphics.ClearQuads();
    }
    if (!bench::level_shown()) {
        state.SkipWithError("the level closed during the frames");
        return;
    }
    // What a frame draws.
    state.counters["quads"] = benchmark::Counter(static_cast<double>(quads), benchmark::Counter::kAvgIterations);
    bench::hold_budget(state, "opening_cpu_ms", opening_ms, level_opening_budget_ms);
    if (!state.error_occurred())
        bench::hold_budget(state, "frame_cpu_ms", frames_ms / static_cast<double>(state.iterations()), level_frame_budget_ms);
}
BENCHMARK(BM_LevelFrame)->DenseRange(0, last_chapter)->Unit(benchmark::kMicrosecond);

}  // namespace
