// Saving and loading a full profile (838 values, texts in every castle slot) in the per-user
// folder of an engine started on the headless backend.
#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"

#include "headless_hge.h"
#include "platform.h"
#include "vorn_core.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The engine in a scratch folder for the whole run, with slot 0 active.
class ProfileBench {
public:
    ProfileBench() : root_(fs::temp_directory_path() / ("bench_profile_" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "program");
        std::ofstream(root_ / "program" / "vorn_engine.lua") << "";
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
        platform::SetHgeFactory([] { return std::make_shared<platform::HeadlessHge>(); });
        platform::SetSystem(std::make_shared<platform::HeadlessSystem>());
        vorn_engine::SetProgramFolder((root_ / "program").string());
        vorn_engine::SetAppName("BenchProfile");
        vorn_engine::SetFrameCallback([] { return false; });
        started_ = vorn_engine::InitCore();
        profile_slots.is_live[0] = true;
        profile_slots.name[0] = "Bench";
        profile_slots.active_num = 0;
        FillProgress();
    }
    ~ProfileBench() {
        vorn_engine::ShutdownCore();
        fs::remove_all(root_);
    }
    bool Started() const { return started_; }

private:
    static void FillProgress() {
        player_progress_record& p = player_progress;
        reset_progress(true);
        p.score = 1234567;
        for (int i = 0; i < castle_part_count; ++i) p.castle_name[i] = "part_\"" + std::to_string(i) + "\"";
        for (auto& row : p.feat_lp)
            for (int& v : row) v = 12345;
        for (auto& row : p.feat_data)
            for (int& v : row) v = -3;
        p.res_cur.fill(999);
        p.reel_name = "e3_mid";
        p.stat_playtime = 987654;
    }

    fs::path root_;
    bool started_ = false;
};

ProfileBench& Bench() {
    static ProfileBench bench;
    return bench;
}

void BM_SaveProfile(benchmark::State& state) {
    if (!Bench().Started()) return state.SkipWithError("engine did not start");
    for (auto _ : state) save_profile();
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMicrosecond);

void BM_LoadProfile(benchmark::State& state) {
    if (!Bench().Started()) return state.SkipWithError("engine did not start");
    save_profile();
    for (auto _ : state) {
        if (!load_profile()) return state.SkipWithError("profile did not load");
    }
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
