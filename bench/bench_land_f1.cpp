// One frame of land f1 under the map on the headless backend: the land layer's update, then
// its render (the land's and the layer's adds to the depth draw queue and the flush) inside a
// scene, with the project's content and every feature built or busy.
#include "game_init.h"
#include "land_layer.h"
#include "player_progress.h"

#include "headless_engine.h"
#include "program_content.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program folder the engine will use, filled with the content beforehand; its engine script.
std::string staged_engine_script(const std::string& name) {
    const fs::path program = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid())) / "program";
    fs::create_directories(program);
    vorn_test::CopyAllProgramContent(program);
    std::ifstream in(program / "vorn_engine.lua", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void BM_LandF1Frame(benchmark::State& state) {
    bench::HeadlessEngine engine("bench_land_f1", staged_engine_script("bench_land_f1"));
    if (!engine.Started()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    game_data_init();
    game_init();
    player_progress.chapter = 0;
    player_progress.level_common = 4;
    player_progress.feat_data[0] = {1, 1, 1, 1, 2, 1, 1};
    player_progress.feat_lp[0].fill(1);
    land_layer_build();
    // Two features busy as well, so that both variants of each are drawn.
    land_feature_event(2, 1);
    land_feature_event(3, 1);
    platform::HeadlessGraphics& graphics = engine.Graphics();
    for (auto _ : state) {
        A33_Frame();
        graphics.Gfx_BeginScene();
        A33_Render();
        graphics.Gfx_EndScene();
        graphics.ClearQuads();
    }
    land_layer_close();
    game_exit();
}
BENCHMARK(BM_LandF1Frame);

}  // namespace
