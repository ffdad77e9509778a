// Land f7 in the whole program under the map of chapter 7: the gates drawn by saved state with
// their signs' layers and the monument by the chapter's progress; each gate's sequence step by
// step, "f7_ioce"'s extra first step and sign; gates opening in turn and sharing one step.
#include "land_f7.h"
#include "land_layer.h"
#include "map_kit.h"

#include "vorn_sound.h"

#include <algorithm>

namespace {

using map_test::drawn_list;

// Runs land f7 inside the whole program and checks what is drawn, on which layer and when. A case
// opens the land with chosen feature values and progress, queues callbacks at frames counted from
// ready, and only then calls Run; the callbacks copy the land's state into locals that the
// expectations read afterwards. The gates share one step, land_f7.scene.land_stage, so the timing
// cases follow that step along with each gate's own busy and done flags.
const int f7_chapter = 6;

class LandF7Test : public map_test::LandKit {
protected:
    void OpenF7(std::vector<int> features = {}, int level_common = 0) {
        OpenChapterLand(f7_chapter, std::move(features), level_common);
    }
    // Takes a node index because the timed cases reach a gate's parts as its base node plus an
    // offset, such as r.node + f7_gate_open.
    static std::string FxOf(int n) { return FxName(land_f7.scene.nodes[static_cast<size_t>(n)]); }
};

TEST_F(LandF7Test, EachGateIsDrawnClosedOrOpenWithItsSignAtItsLayerAndTheMonumentByProgress) {
    struct row {
        const char* what;
        std::vector<int> features;
        int level_common;
        std::vector<std::pair<const char*, int>> layers;  // -1: not drawn
    };
    // A gate counts as open at the value 1 alone, so the third row's 2 draws the closed sign. The
    // full monument's sign goes with the third gate, not with the monument: at progress 14 it is
    // drawn at 519 when that gate is 1 and is absent when it is 2.
    const row rows[] = {
        {"all closed", {0, 0, 0, 0}, 13,
         {{"f7_isel_gate_sign_close", 231}, {"f7_ihel_gate_sign_close", 246}, {"f7_ioce_gate_sign_close", 499},
          {"f7_ipro_gate_sign_close", 403}, {"f7_isel_gate_open", -1}, {"f7_mg_full_sign", -1}, {"f7_mg_full", -1}}},
        {"all open", {1, 1, 1, 1}, 14,
         {{"f7_isel_gate_sign_open", 231}, {"f7_ihel_gate_sign_open", 246}, {"f7_ioce_gate_sign_open", 499},
          {"f7_ipro_gate_sign_open", 403}, {"f7_mg_full_sign", 519}, {"f7_isel_gate_close", -1},
          {"f7_mg_broken", -1}}},
        {"2 is not open; the monument follows progress alone", {2, 0, 2, 1}, 14,
         {{"f7_isel_gate_sign_close", 231}, {"f7_ioce_gate_sign_close", 499}, {"f7_ipro_gate_sign_open", 403},
          {"f7_mg_full_sign", -1}, {"f7_ioce_gate_open", -1}}},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenF7(r.features, r.level_common);
        drawn_list drawn;
        WatchDrawing(ready, &drawn);
        ASSERT_EQ(Run(ready + 2), 0) << r.what;
        for (const auto& l : r.layers) EXPECT_EQ(LayerOf(drawn, l.first), l.second) << r.what << ": " << l.first;
        // The monument changes at progress 14: the row with 13 must draw it broken and the rows
        // with 14 full, whatever the gates hold.
        EXPECT_TRUE(Drawn(drawn, r.level_common < 14 ? "f7_mg_broken" : "f7_mg_full")) << r.what;
    }
    const std::pair<const char*, int> fixed[] = {
        {"f7_back", 2}, {"f7_cloud_middle", 5}, {"f7_cloud_coverup", 295}, {"f7_cloud_down", 760}, {"f7_isel", 50},
        {"f7_ihel", 50}, {"f7_ihel_gold_2_shine", 59}, {"f7_ihel_gold_6_shine", 146}, {"f7_ihel_rays_1", 160},
        {"f7_ihel_rays_2", 300}, {"f7_ioce", 350}, {"f7_ioce_water", 351}, {"f7_ipro", 350}, {"f7_ikro", 300},
    };
    ResetBackend();
    OpenF7();
    drawn_list drawn;
    WatchDrawing(ready, &drawn);
    ASSERT_EQ(Run(ready + 2), 0);
    for (const auto& f : fixed) EXPECT_EQ(LayerOf(drawn, f.first), f.second) << f.first;
}

TEST_F(LandF7Test, AGateStartsAfterItsEventChangesThreeSecondsLaterAndIsDoneAtSevenAndTheThirdAtNineAndAHalf) {
    struct row {
        int gate;
        int node;
        std::vector<int> steps_ms;  // from the event: each step's start, the last the end
        const char* event_sound;
    };
    // The steps add up to 500 + 3000 + 3500 = 7000 ms for the first gate and 2500 + 500 + 3000 +
    // 3500 = 9500 ms for the third, whose extra step comes before the same three.
    const row rows[] = {
        {f7_isel_open, f7n_isel, {500, 3000, 3500}, "f7_gate_open"},
        {f7_ioce_open, f7n_ioce, {2500, 500, 3000, 3500}, "f1_obelisk_active"},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenF7();
        Event(ready, r.gate, 1);
        std::string open_fx_event, sign_fx_event, open_fx_change, close_fx_change;
        bool sound = false, gate_sound_late = false;
        At(ready + 1, [&] {
            open_fx_event = FxOf(r.node + f7_gate_open);
            sign_fx_event = FxOf(f7n_mg_full_sign);
            sound = vorn_engine::IsSoundPlaying(r.event_sound);
        });
        std::vector<int> stages;
        int frame = ready;
        for (size_t s = 0; s < r.steps_ms.size(); ++s) {
            // Moves to the end of step s; the shared step is read shortly before that frame and
            // just after it.
            frame += FramesOf(r.steps_ms[s]);
            // Each later step polls its fresh timer in the frame it starts, a frame sooner per step.
            At(frame - 2 - static_cast<int>(s), [&stages] { stages.push_back(land_f7.scene.land_stage); });
            At(frame + 1, [&stages] { stages.push_back(land_f7.scene.land_stage); });
        }
        // The gate changes when its last step starts, so that step's length is taken back from the
        // end: 3500 ms after the event for the first gate, 6000 ms for the third.
        const int change = frame - FramesOf(r.steps_ms.back());
        At(change + 1, [&] {
            open_fx_change = FxOf(r.node + f7_gate_sign_open);
            close_fx_change = FxOf(r.node + f7_gate_close);
        });
        // The third gate's event has a sound of its own, so the common gate sound is looked for
        // only after the extra 2500 ms.
        if (r.gate == f7_ioce_open)
            At(ready + FramesOf(2500) + 1, [&] { gate_sound_late = vorn_engine::IsSoundPlaying("f7_gate_open"); });
        bool done = false;
        At(frame + 2, [&] { done = land_f7.scene.done[static_cast<size_t>(r.gate)]; });
        drawn_list busy;
        WatchDrawing(ready + 3, &busy);
        ASSERT_EQ(Run(frame + 4), 0) << r.gate;
        EXPECT_EQ(open_fx_event, "noalpha") << r.gate;
        EXPECT_TRUE(sound) << r.gate;
        EXPECT_EQ(sign_fx_event, r.gate == f7_ioce_open ? "f1_mg_full_sign" : "") << r.gate;
        std::vector<int> expected;
        // Two readings per step: the first gate gives 0, 1, 1, 2, 2, 2, because the last step has
        // no successor and is still set after its end.
        for (size_t s = 0; s < r.steps_ms.size(); ++s) {
            expected.push_back(static_cast<int>(s));
            expected.push_back(static_cast<int>(s + 1 < r.steps_ms.size() ? s + 1 : s));
        }
        EXPECT_EQ(stages, expected) << r.gate;
        EXPECT_EQ(open_fx_change, "f6_pers_app") << r.gate;
        EXPECT_EQ(close_fx_change, "f6_pers_dis") << r.gate;
        EXPECT_TRUE(done) << r.gate;
        // In the third gate's row this is the first gate, which no event touched and which stays
        // drawn closed.
        EXPECT_TRUE(Drawn(busy, "f7_isel_gate_close")) << r.gate;
        const int g = r.node;
        EXPECT_TRUE(Drawn(busy, land_f7.scene.nodes[static_cast<size_t>(g + f7_gate_open)]->GetId())) << r.gate;
        if (r.gate == f7_ioce_open) {
            EXPECT_TRUE(gate_sound_late);
            EXPECT_EQ(LayerOf(busy, "f7_mg_full_sign"), 519);
        }
    }
}

TEST_F(LandF7Test, GatesOpenInTurnAndAnEventRestartsTheSharedStepForAGateAlreadyOpening) {
    OpenF7();
    // Gate 0 runs to its change; gate 1's event then sets the shared step back to 0, and both
    // busy gates read it: the first block takes the step's work and the second follows from
    // where the first left the step.
    Event(ready, f7_isel_open, 1);
    // Five frames past the first gate's change, so that gate is in its last step and still busy
    // when the second event comes.
    const int second = ready + FramesOf(500) + FramesOf(3000) + 5;
    int stage_before = -1, stage_at = -1;
    At(second - 1, [&] { stage_before = land_f7.scene.land_stage; });
    Event(second, f7_ihel_open, 1);
    At(second, [&] { stage_at = land_f7.scene.land_stage; });
    bool both_busy = false, both_done = false;
    At(second + 5, [&] { both_busy = land_f7.scene.busy[f7_isel_open] && land_f7.scene.busy[f7_ihel_open]; });
    const int end = second + FramesOf(500) + FramesOf(3000) + FramesOf(3500) + 5;
    At(end, [&] { both_done = land_f7.scene.done[f7_isel_open] && land_f7.scene.done[f7_ihel_open]; });
    ASSERT_EQ(Run(end + 2), 0);
    EXPECT_EQ(stage_before, 2) << "gate 0 has changed and waits to end";
    EXPECT_EQ(stage_at, 0);
    EXPECT_TRUE(both_busy);
    EXPECT_TRUE(both_done) << "both end by gate 1's own seven seconds";
    // The end of both gates does not clear the step; it keeps the number of the last one.
    EXPECT_EQ(land_f7.scene.land_stage, 2);
}

}  // namespace
