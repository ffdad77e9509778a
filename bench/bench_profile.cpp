// Saving and loading a full profile (838 values, texts in every castle slot) in the per-user
// folder of an engine started on the headless backend.
#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"

#include "headless_engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The engine in a scratch folder for the whole run, with slot 0 active.
class ProfileBench {
public:
    ProfileBench() : engine_("bench_profile", "") {
        profile_slots.is_live[0] = true;
        profile_slots.name[0] = "Bench";
        profile_slots.active_num = 0;
        FillProgress();
    }
    bool Started() const { return engine_.Started(); }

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

    bench::HeadlessEngine engine_;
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
