// One whole frame of the level screen in the game on the headless backend: a chapter 1 level
// reached as a player reaches it (the loading, the main menu, the map's player figure, the
// level start window closed), its board at rest with the panels and the background. Each
// iteration runs the frame's update and its draw submission to the recording graphics.
#include "headless_game.h"

#include "level_route_steps.h"

#include "back_manager.h"
#include "chain_pick.h"
#include "level_state.h"
#include "level_services.h"
#include "screen_table.h"

#include <benchmark/benchmark.h>

namespace {

// Frames from the start window's close until the board is at rest, with room to spare.
const int board_settle_frames = 600;

// The level shows alone with its background, the board ready for a chain.
bool level_at_rest() {
    return screen_is_active(screen_level) && !screen_is_active(screen_level_start_window) && back_manager.active &&
           board_at_rest();
}

// The level of chapter 1's entry range(0), at rest; the frames of it.
void BM_LevelFrame(benchmark::State& state) {
    bench::HeadlessGame game("bench_level_frame");
    if (!game.Start() || !game.RunUntil(bench::loading_finished, bench::max_start_frames)) {
        state.SkipWithError("the game did not load");
        return;
    }
    platform::HeadlessWindow& window = game.Window();
    int frame = level_route::menu_alone(window, window.FramesRun());
    frame = level_route::start_entry(window, frame, 0, static_cast<int>(state.range(0)));
    frame = level_route::close_start_window(window, frame);
    if (!game.RunUntil([&window, frame] { return window.FramesRun() >= frame; }, frame) ||
        !game.RunUntil(level_at_rest, board_settle_frames)) {
        state.SkipWithError("the level did not come to rest");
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
    if (!screen_is_active(screen_level) || !field_shown) state.SkipWithError("the level closed during the frames");
    // What a frame draws.
    state.counters["quads"] = benchmark::Counter(static_cast<double>(quads), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
