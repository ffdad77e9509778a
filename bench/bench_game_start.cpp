// The game's start on the headless backend with the project's content, from an empty per-user
// folder: the time from the start-up to the first frame drawn, and the staged loading behind
// the loading bar from its first frame to its end (the loader's last stage run, the screen
// waiting for a press).
#include "frame_budget.h"
#include "headless_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using bench_clock = std::chrono::steady_clock;

double seconds_since(bench_clock::time_point start) {
    return std::chrono::duration<double>(bench_clock::now() - start).count();
}

// Processor time from the start-up to the first frame drawn: the logos show at once.
const double start_budget_ms = 2000;

// The loading has begun: the bar shows and the loader steps each frame.
bool loading_begun() { return loading_phase; }

void BM_StartToFirstFrame(benchmark::State& state) {
    double most_cpu_ms = 0;
    for (auto _ : state) {
        bench::HeadlessGame game("bench_game_start");
        const bench_clock::time_point start = bench_clock::now();
        bench::CpuLap lap;
        if (!game.Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        game.RunFrame();
        most_cpu_ms = std::max(most_cpu_ms, lap.Lap());
        state.SetIterationTime(seconds_since(start));
        if (game.Graphics().Quads().empty()) {
            state.SkipWithError("the first frame drew nothing");
            break;
        }
    }
    if (!state.error_occurred()) bench::hold_budget(state, "start_cpu_ms", most_cpu_ms, start_budget_ms);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The iteration time is the loading alone; "start_to_done_s" counts from the start-up, the
// logos' frames run unthrottled included; "frames" are the loading's own.
void BM_StagedLoading(benchmark::State& state) {
    double start_to_done = 0;
    int loading_frames = 0;
    for (auto _ : state) {
        bench::HeadlessGame game("bench_game_start");
        const bench_clock::time_point start = bench_clock::now();
        if (!game.Start() || !game.RunUntil(loading_begun, bench::max_start_frames)) {
            state.SkipWithError("the loading did not begin");
            break;
        }
        const bench_clock::time_point begun = bench_clock::now();
        const int first = game.Window().FramesRun();
        if (!game.RunUntil(bench::loading_finished, bench::max_start_frames)) {
            state.SkipWithError("the loading did not finish");
            break;
        }
        state.SetIterationTime(seconds_since(begun));
        start_to_done += seconds_since(start);
        loading_frames += game.Window().FramesRun() - first;
    }
    state.counters["start_to_done_s"] = benchmark::Counter(start_to_done, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(loading_frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StagedLoading)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
