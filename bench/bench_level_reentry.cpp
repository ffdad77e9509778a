// The heaviest chapter 1 level restarted again and again in one process, as the in-game menu's
// restart does: the quads of a frame at rest and the process's resident memory after each
// restart, which should stay flat. Two restarts, or as many as BENCH_LEVEL_RESTARTS says
// (50 for the full check).
#include "level_at_rest.h"

#include "transitions.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

double resident_mb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The quads of the next frame.
size_t frame_quads(bench::HeadlessGame& game) {
    game.RunFrame();
    const size_t quads = game.Graphics().Quads().size();
    game.Graphics().ClearQuads();
    return quads;
}

void BM_LevelRestarts(benchmark::State& state) {
    bench::HeadlessGame game("bench_level_reentry");
    if (const char* failure = bench::reach_heaviest_level(game, 0)) {
        state.SkipWithError(failure);
        return;
    }
    state.SetLabel(level_name);
    platform::HeadlessWindow& window = game.Window();
    const double first_quads = static_cast<double>(frame_quads(game));
    const double first_mb = resident_mb();
    double last_quads = first_quads, last_mb = first_mb, most_quads = first_quads;
    const char* wanted = std::getenv("BENCH_LEVEL_RESTARTS");
    const int restarts = wanted ? std::max(1, std::atoi(wanted)) : 2;
    for (auto _ : state) {
        for (int restart = 0; restart < restarts; ++restart) {
            start_transition(transition_restart_level);
            int frame = window.FramesRun() + level_route::transition_frames;
            frame = level_route::close_start_window(window, frame);
            if (!game.RunUntil([&window, frame] { return window.FramesRun() >= frame; }, frame) ||
                !game.RunUntil(bench::level_at_rest, bench::board_settle_frames)) {
                state.SkipWithError("the restarted level did not come to rest");
                return;
            }
            last_quads = static_cast<double>(frame_quads(game));
            most_quads = std::max(most_quads, last_quads);
            last_mb = resident_mb();
        }
    }
    state.counters["quads_first"] = first_quads;
    state.counters["quads_last"] = last_quads;
    state.counters["quads_most"] = most_quads;
    state.counters["rss_mb_first"] = first_mb;
    state.counters["rss_mb_last"] = last_mb;
}
BENCHMARK(BM_LevelRestarts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
