// One frame of a full board on the headless backend: the input step, the frame step and the
// drawing, with all 176 cells occupied and a chain released whenever the board waits, so the
// frames run destruction, falls, refills and the no-moves search.
#include "game_field.h"
#include "game_globals.h"
#include "level_chips.h"
#include "level_services.h"

#include "headless_engine.h"
#include "window_headless.h"

#include "vorn_core.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const engine_script = R"(
    NODES = setmetatable({}, { __index = function(_, name) return { type = 1, id = name, image = "" } end })
    FX = {
        nofx = { stopflags = 0 },
        padenie_el_na_pole = { stopflags = 1, lifetime = 120 },
        padenie_el_na_pole_podskok = { stopflags = 1, lifetime = 40 },
    }
)";

const char* const game_tables = R"(
    levels_startxy = { bench_level = { 107, 52 } }
    levels_chips = { bench_level = { num = 5, skin = { 0, 1, 2, 3, 4 } } }
    levels_ver = { bench_level = { moneta = { 1, 3, 2, 4, 10 }, pero = { 1, 3, 1, 2, 50, 1 } } }
    levels_fieldappear = { time_do_poyavlenie_tile = 0, bench_level = { { 1, 0, 0 } } }
    levels_chests = { bench_level = {} }
    g_interface = { score_chain = { 0, 0, 0, 30, 50, 75, 105, 140, 180, 225, 275, 330, 390, 455, 525 },
        effect_chip_flash_time = { 100000, 100000 }, tip_tile_wavepause = { 100000 },
        nomoves_pause_1 = 100, nomoves_pause_2 = 100 }
)";

const char* const level_script =
    "tiles = {} for r = 0, 10 do local row = {} for c = 1, 16 do row[c] = 1 end tiles['yy_' .. r] = row end\n"
    "predefined_element = nil\n";

// The column of the next chain, walking across the board.
int next_column = 0;
int chains_released = 0;

// A column of five like chips, committed as a release commits it.
void release_chain(int column) {
    for (int r = 3; r < 8; ++r) {
        field_element& e = board.element(column, r);
        e.kind = 2;
        e.chip_skin = level_chips.skins[2];
        board.cell(column, r).selected = 1;
        board.cell(column, r).bonus_hit_flags[0] = 1;
        e.hit_times[0] = 0;
        board.chain[board.chain_length++] = chain_entry{1, 0, column, r};
    }
    board.chain_score_pending = 1;
    board.score_multiplier = 1;
    board.chain_clock_ms = 0;
    board.move_phase = 0;
}

void BM_FullBoardFrame(benchmark::State& state) {
    bench::HeadlessEngine engine("bench_board", engine_script);
    if (!engine.Started()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    game_script_renew();
    game_script().DoLuaString(game_tables);
    level_name = "bench_level";
    level_mode = "normal";
    hint_delay_ms = 1000000;
    level_script_state().DoLuaString(level_script);
    if (!board.field_level_start(level_mode)) {
        state.SkipWithError("the board did not start");
        return;
    }
    board.field_appear_start();
    bool measured = false;
    vorn_engine::SetFrameCallback([] {
        if (board.move_phase == 3 && board.no_moves_state == 0) {
            release_chain(next_column);
            ++chains_released;
            next_column = (next_column + 1) % field_columns;
        }
        board.field_input_update();
        board.field_update();
        return false;
    });
    vorn_engine::SetRenderCallback([] {
        board.game_field_render();
        return false;
    });
    platform::HeadlessWindow& window = engine.Window();
    window.SetFrameDelta(0.02f);
    for (auto _ : state) {
        window.SetFrameLimit(window.FramesRun() + 1);
        vorn_engine::RunCore();
        engine.Graphics().ClearQuads();
        measured = true;
    }
    if (!measured) state.SkipWithError("no frame ran");
    // The turns the frames played.
    state.counters["chains"] = chains_released;
    game_field_destroy();
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
