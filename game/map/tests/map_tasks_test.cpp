// The map's task row in the whole program: a won level's gain shown and counted up, gold's
// steps, completion once, the reels' new, add and delete closing the row up, and the bars as
// drawn.
#include "map_kit.h"
#include "level_interface.h"
#include "level_services.h"
#include "res_panel.h"

#include "transition_kinds.h"

#include "vorn_sound.h"
#include "level_names.h"

#include <algorithm>

namespace {

using map_test::MapKit;

using map_test::from_level;
const int mg1 = 3, gold = 0, mg2 = 4;
// 1000 ms of frames of 16 ms, and a little more.
const int gain_frames = 64;

// A won level that paid `amount` of the resource, already added to the profile.
std::function<void()> won(int resource, int amount) {
    return [resource, amount] {
        level_resource_id = resource;
        res_panel.level_result_amount = amount;
    };
}

TEST_F(MapKit, AGainWaitsASecondIsCappedAtTheNeedAndCountsUpOneStepAFrame) {
    WithTasks();
    // Tasks 0 and 1 both ask for mg1; 30 came with the level, 70 are gathered, task 1 needs 50.
    OpenMap(true, from_level, [](player_progress_record& p) {
        p.res_id = {0, 1, 2, 3};
        p.res_cur[mg1] = 70;
    }, won(mg1, 30));
    std::vector<int> first, second;
    TraceProgress(0, open_frame + 1, open_frame + 140, &first);
    TraceProgress(1, open_frame + 1, open_frame + 140, &second);
    bool pending = false, add_sound_before = true, add_sound_after = false;
    At(open_frame + 1, [&] { pending = map_gain_pending(); });
    At(open_frame + gain_frames - 4, [&] { add_sound_before = vorn_engine::IsSoundPlaying("a3_res_add"); });
    At(open_frame + gain_frames + 2, [&] { add_sound_after = vorn_engine::IsSoundPlaying("a3_res_add"); });
    ASSERT_EQ(Run(open_frame + 140), 0);
    EXPECT_TRUE(pending);
    EXPECT_FALSE(add_sound_before);
    EXPECT_TRUE(add_sound_after);
    EXPECT_EQ(first.front(), 40) << "both bars start from the amount before the level";
    EXPECT_EQ(second.front(), 40);
    // No counting before the gain has shown.
    EXPECT_EQ(first[gain_frames - 6], 40);
    EXPECT_EQ(player_progress.res_cur[mg1], 50) << "capped at the need of the task that took the gain";
    EXPECT_EQ(first.back(), 50);
    EXPECT_EQ(second.back(), 50);
    for (size_t i = 1; i < first.size(); ++i) EXPECT_LE(first[i] - first[i - 1], 1) << "one step a frame";
    EXPECT_EQ(CountOf("map_task_complete"), 1) << "the task needing 50 completes once; 100 is not reached";
    EXPECT_TRUE(map_slot_at(1).completed);
    EXPECT_FALSE(map_slot_at(0).completed);
}

TEST_F(MapKit, TheFirstLevelOfTheFirstChapterShowsNoGain) {
    WithTasks();
    OpenMap(true, from_level, [](player_progress_record& p) {
        p.level_common = 1;
        p.res_id = {0, -1, -1, -1};
        p.res_cur[mg1] = 30;
    }, won(mg1, 30));
    bool pending = true;
    int shown = -1;
    At(open_frame + 1, [&] {
        pending = map_gain_pending();
        shown = map_slot_at(0).shown_progress;
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_FALSE(pending);
    EXPECT_EQ(shown, 30);
}

TEST_F(MapKit, GoldStepsByTheGapAndEvenAHugeGapIsCountedInSteps) {
    struct row {
        int need;
        int gathered;
        int amount;
    };
    const row rows[] = {{5000, 5000, 4900}, {2000000, 1000000, 1000000}};
    for (const row& r : rows) {
        ResetBackend();
        WithTasks(("a3_map.res_data[1] = { { name = 'g', need = " + std::to_string(r.need) +
                   ", icon = 'gold', pers = 'smith' } }").c_str());
        OpenMap(true, from_level, [r](player_progress_record& p) {
            p.res_id = {0, -1, -1, -1};
            p.res_cur[gold] = r.gathered;
        }, won(gold, r.amount));
        std::vector<int> trace;
        TraceProgress(0, open_frame + 1, open_frame + 400, &trace);
        ASSERT_EQ(Run(open_frame + 400), 0);
        trace.erase(std::unique(trace.begin(), trace.end()), trace.end());
        ASSERT_GE(trace.size(), 3u);
        for (size_t i = 1; i < trace.size(); ++i) {
            const int gap = r.gathered - trace[i - 1];
            const int step = gap < 1000 ? 100 : gap < 3000 ? 300 : 600;
            EXPECT_EQ(trace[i], std::min(trace[i - 1] + step, r.gathered)) << "gap " << gap;
        }
        if (r.need == 5000) {
            EXPECT_EQ(trace.back(), 5000);
            EXPECT_EQ(CountOf("map_task_complete"), 1);
        }
    }
}

TEST_F(MapKit, NewAddAndDeleteChangeTheRowAndItClosesUpAfterTheSlide) {
    WithTasks();
    OpenMap(false, from_level, [](player_progress_record& p) {
        p.res_id = {0, 2, 3, -1};
        p.res_cur[mg1] = 20;
        p.res_cur[mg2] = 7;
    });
    At(map_test::MapKit::shown_frame, [] { map_task_delete(0); });
    bool deleting = false;
    At(shown_frame + 2, [&] { deleting = map_task_deleting(); });
    Release(shown_frame + 3, platform::HGEK_ESCAPE);
    std::array<int, 4> after_delete{};
    std::array<int, 4> places{};
    At(shown_frame + 40, [&] {
        after_delete = player_progress.res_id;
        for (int p = 0; p < 4; ++p) places[p] = map_place_slot(p);
    });
    // A new task starts from nothing; an add is capped at the need and counts up.
    At(shown_frame + 41, [] {
        map_task_new(1);
        map_task_add(3, 50, false);
    });
    std::array<int, 4> after_new{};
    int mg1_after_new = -1, mg2_after_add = -1;
    At(shown_frame + 42, [&] {
        after_new = player_progress.res_id;
        mg1_after_new = player_progress.res_cur[mg1];
        mg2_after_add = player_progress.res_cur[mg2];
    });
    int kind = -1;
    TransitionAt(shown_frame + 8, &kind);
    ASSERT_EQ(Run(shown_frame + 90), 0);
    EXPECT_TRUE(deleting);
    EXPECT_EQ(kind, -1) << "no input while the deleted slot slides out";
    EXPECT_EQ(after_delete, (std::array<int, 4>{2, 3, -1, -1}));
    EXPECT_EQ(places, (std::array<int, 4>{1, 2, -1, -1}));
    EXPECT_EQ(after_new, (std::array<int, 4>{2, 3, 1, -1}));
    EXPECT_EQ(mg1_after_new, 0) << "the deleted task's and then the new task's resource starts from 0";
    EXPECT_EQ(mg2_after_add, 10);
    EXPECT_EQ(map_slot_at(map_place_slot(1)).shown_progress, 10);
    EXPECT_EQ(CountOf("map_task_complete"), 1);
}

TEST_F(MapKit, BarsAreCutToTheirProgressAndANeedOfNothingIsAFullCompleteBar) {
    WithTasks(
        "a3_map.res_data[1] = {\n"
        "  { name = 'half', need = 100, icon = 'mg1', pers = 'elder' },\n"
        "  { name = 'none', need = 10, icon = 'mg2', pers = 'elder' },\n"
        "  { name = 'free', need = 0, icon = 'mg3', pers = 'elder' },\n"
        "}");
    OpenMap(false, from_level, [](player_progress_record& p) {
        p.res_id = {0, 1, 2, -1};
        p.res_cur[mg1] = 50;
        p.res_cur[mg2] = 0;
        p.res_cur[5] = 3;
    });
    At(shown_frame - 1, [] { map_task_add(2, 5, false); });
    // A click on the complete slot: no window.
    ClickZone(shown_frame, "a3_map", "a3_slot_3");
    bool info = true;
    At(shown_frame + 4, [&] { info = resinfo_window_up(); });
    ASSERT_EQ(Run(shown_frame + 5), 0);
    // The bar's left edge lies 22 px left of the slot's centre, its 18 px height on a line 18 px
    // below it; the full bar is 110 px wide.
    const auto bar = [this](float slot_x, float width) {
        return QuadsSpanning(shown_frame, slot_x - 22, 71, slot_x - 22 + width, 89).size();
    };
    EXPECT_EQ(bar(170, 55), 1u) << "half the need: half the bar";
    EXPECT_EQ(bar(390, 1), 1u) << "nothing gathered: a sliver";
    EXPECT_EQ(bar(610, 110), 1u) << "no need: the full bar";
    EXPECT_EQ(player_progress.res_cur[5], 0) << "adds to a need of nothing are capped at 0";
    EXPECT_FALSE(info) << "a complete slot opens no window";
}

TEST_F(MapKit, AWonLevelThatPaysATasksResourceComesBackToTheMapAndCountsItsBarUp) {
    WithTasks();
    // level_1_02_gold, the second level, pays 40 of mg1.
    OpenMap(false, from_level, [](player_progress_record& p) {
        p.level_common = 1;
        p.res_id = {0, 2, -1, -1};
        p.res_cur[mg1] = 10;
        // No tip (Hermes comes on this level) holds its win back.
        p.is_tip.fill(false);
    });
    ClickLevelSpot(shown_frame - 2);
    // The start window closes once its prompt shows.
    const int played = shown_frame + 270;
    Release(played, platform::HGEK_ESCAPE);
    // Won as its tasks would win it, once the board plays: the win waits for the board to
    // rest after its appear wave (2.8 s after the start window); its win window takes a click
    // 3.3 s later.
    // The level's gold comes from what it collects: a chest's 40.
    At(played + 150, [] { collect_effects(collect_chest_gold, 40, 500, 400, 0, 0, 0); });
    At(played + 210, [] { level_interface.win_request = true; });
    Release(played + 490, platform::HGEK_LBUTTON);
    // From the first frame back on the map: the bar's progress, and whether the gain waits.
    std::vector<std::pair<int, bool>> back;
    for (int f = played + 500; f < played + 1030; ++f)
        At(f, [&back] {
            if (screen_is_active(screen_map) && !screen_is_active(screen_level))
                back.push_back({map_slot_at(0).shown_progress, map_gain_pending()});
        });
    ASSERT_EQ(Run(played + 1030), 0);
    EXPECT_EQ(level_name, level_names::full);
    ASSERT_GT(back.size(), 120u) << "the map came back";
    EXPECT_EQ(back[1], std::make_pair(10, true)) << "the bar starts from the amount before the level";
    EXPECT_EQ(back[55], std::make_pair(10, true)) << "and waits a second for the gain";
    EXPECT_EQ(player_progress.res_cur[mg1], 50);
    EXPECT_EQ(map_slot_at(0).shown_progress, 50);
}

}  // namespace
