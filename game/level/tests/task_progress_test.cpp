// Task events in the running level: totals by sub-id, completion in the frame the target is
// reached, the completion display's stages, the win request, the board's queries and the
// slots' mouse rules.
#include "task_kit.h"

#include "game_field.h"
#include "hit_zones.h"
#include "level_services.h"
#include "node_instances.h"

#include "vorn_sound.h"
#include "vorn_timer.h"
#include "level_names.h"

namespace {

using screen_test::open_frame;
using ::testing::ElementsAre;


// Starts a level with a known task row, feeds it events through task_progress_event or real mouse
// input, and reads the global task_panel and level_interface in later frames. Events add to
// totals, and the slots take their progress from these when the level next updates, so most checks
// stand a frame after the event. A callback sees what the frame before left, which is why many of
// them record first and send the next event afterwards. All callbacks and input are queued before
// Run, apart from a mouse move whose place is only known while the level runs.
class TaskProgressTest : public task_test::TaskKit {
protected:
    static const task_slot& Slot(int i) { return task_panel.slots[i]; }
};

// Colour 2 gets 4 + 1 + 3 = 8 chips against a target of 5. The slot stops at 5 while the total
// goes on to 8, so the two must not be taken for the same number.
TEST_F(TaskProgressTest, ChipEventsCountByColourAndTheSlotCompletesInTheFrameItsTargetIsReached) {
    At(open_frame, [] {
        TaskRow(level_names::full, "{ type = 8, num = 5, param = 2 }, { type = 8, num = 50, param = 1 }");
        StartLevel(0, 1);
    });
    At(open_frame + 1, [] {
        for (int i = 0; i < 4; ++i) task_progress_event(8, 1, 2);
        for (int i = 0; i < 3; ++i) task_progress_event(8, 1, 1);
    });
    std::vector<int> progress;
    std::vector<bool> complete;
    const auto watch = [&] {
        progress.push_back(Slot(0).progress);
        complete.push_back(Slot(0).complete);
    };
    // watch runs before the fifth chip is sent and so records 4, not complete. The next callback
    // records 5, complete, which puts the completion in the very frame of the event.
    At(open_frame + 2, [&] {
        watch();
        task_progress_event(8, 1, 2);
    });
    At(open_frame + 3, [&] {
        watch();
        task_progress_event(8, 3, 2);
        // Colour 2 is complete, colour 1 is open with 50 - 3 = 47 to go, and no slot asks for
        // colour 0, which also counts as not open.
        EXPECT_FALSE(tasks_has_open(8, 2));
        EXPECT_TRUE(tasks_has_open(8, 1));
        EXPECT_FALSE(tasks_has_open(8, 0));
        EXPECT_EQ(tasks_remaining(8, 1), 47);
        EXPECT_EQ(tasks_remaining(8, 2), 0);
    });
    At(open_frame + 4, watch);
    ASSERT_EQ(Run(open_frame + 5), 0);
    EXPECT_THAT(progress, ElementsAre(4, 5, 5)) << "frozen at the target once complete";
    EXPECT_THAT(complete, ElementsAre(false, true, true));
    EXPECT_EQ(task_panel.totals.chips[2], 8);
    EXPECT_EQ(Slot(1).progress, 3);
}

// The second task, 90 chips that never come, keeps a mandatory slot open, so the level is not won
// while the display runs.
TEST_F(TaskProgressTest, TheCompletionDisplayRunsItsThreeStagesAfter1000And2000And500Ms) {
    const int done = open_frame + 5;
    At(open_frame, [] {
        TaskRow(level_names::full, "{ type = 7, num = 1 }, { type = 8, num = 90, param = 0 }");
        StartLevel(0, 1);
    });
    At(done, [] { task_progress_event(7, 1, 0); });
    // Complete in frame `done`. With 16 ms frames: stage 0 ends in the 63rd frame from there
    // (1008 ms), stage 1 125 frames later (16 + 125 * 16 > 2000), stage 3 31 frames after that.
    // A check at a frame sees the state the frame before left.
    const int effect = done + 62, mark = effect + 125, finished = mark + 31;
    struct look {
        int stage;
        bool running, finished, back_shown, effect_made, sound;
        int children;
    };
    std::vector<look> looks;
    const auto watch = [&] {
        const task_slot& s = Slot(0);
        int effects = 0;
        // Effects are looked for by node id among the panel's instances. used is tested first, so
        // that the node of a free place is not touched.
        for (int i = 0; i < node_instance_slots; ++i)
            effects += panel_instances.used[i] && panel_instances.nodes[i]->GetId() == "g_task_complete_effect";
        looks.push_back({s.completion_stage, tasks_completion_running(), s.finished, s.back_completed->IsVisible(),
                         effects > 0, vorn_engine::IsSoundPlaying("g_task_complete"), s.main_node->GetChildCount()});
    };
    int delta = 0;
    At(done + 1, [&] { delta = vorn_engine::GetTimerDeltaMs(); });
    for (int frame : {done + 1, effect, effect + 1, mark, mark + 1, finished, finished + 1}) At(frame, watch);
    ASSERT_EQ(Run(finished + 2), 0);
    // The frame numbers above hold only for steps of 16 ms, so another step ends the test here
    // instead of failing each stage check.
    ASSERT_EQ(delta, 16);
    ASSERT_EQ(looks.size(), 7u);
    // Before the effect; after it; before the done look; after it; before the end; after it.
    EXPECT_EQ(looks[0].stage, 0);
    EXPECT_TRUE(looks[0].running);
    EXPECT_FALSE(looks[0].effect_made);
    EXPECT_EQ(looks[1].stage, 0);
    EXPECT_EQ(looks[2].stage, 1);
    EXPECT_TRUE(looks[2].effect_made);
    EXPECT_TRUE(looks[2].sound);
    EXPECT_FALSE(looks[2].back_shown);
    EXPECT_EQ(looks[3].stage, 1);
    // The stage read after 1 is 3, so code that tests the stage must not expect it to rise by one.
    EXPECT_EQ(looks[4].stage, 3);
    EXPECT_TRUE(looks[4].back_shown);
    EXPECT_EQ(looks[4].children, looks[3].children + 1) << "the done mark joins the slot";
    EXPECT_FALSE(looks[5].finished);
    EXPECT_TRUE(looks[5].running);
    EXPECT_TRUE(looks[6].finished);
    EXPECT_FALSE(looks[6].running);
}

// The tasks are finished one by one, the optional one first. The request must stay false after it
// and after the coins, and come with the last chips.
TEST_F(TaskProgressTest, TheWinRequestComesOnlyWithTheLastMandatorySlotAndAPuzzleStopsPlay) {
    std::vector<bool> requests;
    bool puzzle_play = true;
    At(open_frame, [] {
        TaskRow(level_names::full, "{ type = 7, num = 2 }, { type = 8, num = 3, param = 0, optional = true }, "
                               "{ type = 8, num = 3, param = 1 }");
        StartLevel(0, 1);
    });
    At(open_frame + 1, [] { task_progress_event(8, 3, 0); });
    At(open_frame + 2, [&] {
        requests.push_back(level_interface.win_request);
        // Sent after the request is recorded, so each entry in requests shows the effect of the
        // event one callback earlier.
        task_progress_event(7, 2, 0);
    });
    At(open_frame + 3, [&] {
        requests.push_back(level_interface.win_request);
        task_progress_event(8, 3, 1);
    });
    At(open_frame + 4, [&] {
        requests.push_back(level_interface.win_request);
        EXPECT_TRUE(level_play_enabled) << "only a puzzle level stops play";
        TaskRow(level_names::puzzle, "{ type = 8, num = 1, param = 0 }");
        StartLevel(0, 4);
    });
    At(open_frame + 5, [] { task_progress_event(8, 1, 0); });
    At(open_frame + 6, [&] {
        requests.push_back(level_interface.win_request);
        puzzle_play = level_play_enabled;
    });
    ASSERT_EQ(Run(open_frame + 7), 0);
    EXPECT_THAT(requests, ElementsAre(false, false, true, true));
    EXPECT_FALSE(puzzle_play);
}

TEST_F(TaskProgressTest, OptionalSlotsNeverWinButCountForAllComplete) {
    std::vector<bool> all_complete;
    // Starts true, so only a reading of false made during the run can satisfy the check at the
    // end.
    bool request = true;
    At(open_frame, [&] {
        TaskRow(level_names::full, "{ type = 8, num = 2, param = 0, optional = true }");
        StartLevel(0, 1);
        all_complete.push_back(tasks_all_complete());
        task_progress_event(8, 2, 0);
    });
    At(open_frame + 1, [&] {
        all_complete.push_back(tasks_all_complete());
        request = level_interface.win_request;
        // An empty row leaves no slot to be incomplete, so tasks_all_complete answers true for it.
        ASSERT_EQ(game_script().DoLuaString("levels_task." + level_names::full + " = {}"), 0);
        StartLevel(0, 1);
        all_complete.push_back(tasks_all_complete());
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_THAT(all_complete, ElementsAre(false, true, true));
    EXPECT_FALSE(request);
}

TEST_F(TaskProgressTest, MonolithsCountKinds3And4And15AndACleanedBoardCompletesTheTask) {
    std::vector<int> progress;
    At(open_frame, [] {
        // One event each of kinds 3, 4 and 15 brings the first slot to 3, while the kind 15 slot
        // counts only its own and stands at 1.
        TaskRow(level_names::full, "{ type = 3, num = 500 }, { type = 15, num = 2 }");
        StartLevel(0, 1);
        task_progress_event(3, 1, 0);
        task_progress_event(4, 1, 0);
        task_progress_event(15, 1, 0);
    });
    At(open_frame + 1, [&] {
        progress = {Slot(0).progress, Slot(1).progress};
        // The first slot stands at 3 of 500, so only the call itself can complete it.
        tasks_monoliths_cleared();
    });
    At(open_frame + 2, [&] { progress.push_back(Slot(0).complete); });
    ASSERT_EQ(Run(open_frame + 3), 0);
    EXPECT_THAT(progress, ElementsAre(3, 1, 1));
}

// A hero task of the ninth hero counts; a chip event of colour 16 or a hero event of hero 9
// is logged and dropped, and so is an unknown kind.
TEST_F(TaskProgressTest, SubIdsOutsideTheTotalsAreLoggedAndIgnored) {
    int hero_progress = -1;
    At(open_frame, [] {
        // Both slots ask for the highest sub-id that is accepted, hero 8 and colour 15. An event
        // for 9 or 16 that was clamped instead of dropped would show up in their progress.
        TaskRow(level_names::full, "{ type = 10, num = 2, param = 8 }, { type = 8, num = 5, param = 15 }");
        StartLevel(0, 1);
        task_progress_event(10, 1, 8);
        task_progress_event(10, 1, 8);
        task_progress_event(10, 1, 9);
        task_progress_event(8, 1, 16);
        task_progress_event(8, 1, -1);
        task_progress_event(19, 1, 0);
        task_progress_event(0, 1, 0);
    });
    At(open_frame + 1, [&] { hero_progress = Slot(0).progress; });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_EQ(hero_progress, 2);
    EXPECT_EQ(Slot(1).progress, 0);
    // The five dropped events are hero 9, colours 16 and -1, and kinds 19 and 0. The two for hero
    // 8 log nothing.
    EXPECT_EQ(LogLinesWith("ignored: no such kind or sub-id"), 5);
}

TEST_F(TaskProgressTest, TheBarFillsFromTheLeftAndATargetOf0ShowsItFull) {
    std::vector<float> widths;
    At(open_frame, [] {
        // Three bars: one chip of 4 gives 130 / 4 = 32.5, the coin task without num has a target
        // of 0 and must not divide by it, and the last has no progress.
        TaskRow(level_names::full, "{ type = 8, num = 4, param = 0 }, { type = 7 }, { type = 8, num = 4, param = 1 }");
        StartLevel(0, 1);
        task_progress_event(8, 1, 0);
    });
    At(open_frame + 1, [&] {
        const float full = Slot(0).bar_rect[2] - Slot(0).bar_rect[0];
        widths = {full, task_slot_bar_width(Slot(0)), task_slot_bar_width(Slot(1)), task_slot_bar_width(Slot(2))};
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_FLOAT_EQ(widths[0], 130);
    EXPECT_FLOAT_EQ(widths[1], 130 / 4.0f);
    EXPECT_FLOAT_EQ(widths[2], 130) << "complete at once, never NaN";
    EXPECT_FLOAT_EQ(widths[3], 1) << "an empty bar keeps one pixel";
}

// SetUp queues the level start at open_frame, so each test only adds input and checks for later
// frames. The kit's own SetUp must come first, as queuing needs what it prepares.
class TaskInputTest : public task_test::TaskKit {
protected:
    void SetUp() override {
        TaskKit::SetUp();
        At(open_frame, [] {
            // The 40 chips keep the first slot unfinished in every test, while the second can be
            // completed by a single event.
            TaskRow(level_names::full, "{ type = 8, num = 40, param = 0 }, { type = 8, num = 1, param = 1 }");
            // No tip (Hermes comes on this level) holds the input the clicks need.
            player_progress.is_tip.fill(false);
            StartLevel(0, 1);
        });
    }

    // The mouse goes to the slot's zone; pressed and released in the two frames after.
    void ClickSlot(int frame, int slot) { ClickZone(frame, "g_int", "task_slot_" + std::to_string(slot + 1)); }
};

// The board's wave must be over (the board waits for the player) and the slot settled.
const int settled = open_frame + 4 * 60;

// The click at settled moves the mouse there, then presses and releases it in the next two frames,
// so hover and cursor are read at + 2 and the open state at + 4. The mouse leaves at + 60.
TEST_F(TaskInputTest, AClickOnASettledSlotOpensItAndLeavingItClosesIt) {
    bool hovered = false, hand = false, open = false, closed_after = true, open_sound = false, close_sound = false;
    ClickSlot(settled, 0);
    At(settled + 2, [&] {
        hovered = task_panel.slots[0].hovered;
        hand = cursor_wanted == "cursor_hand";
    });
    At(settled + 4, [&] {
        open = task_panel.slots[0].open;
        open_sound = vorn_engine::IsSoundPlaying("g_task_open");
    });
    window_->MouseMove(settled + 60, 700, 600);
    At(settled + 62, [&] {
        closed_after = !task_panel.slots[0].open;
        close_sound = vorn_engine::IsSoundPlaying("g_task_close");
    });
    ASSERT_EQ(Run(settled + 63), 0);
    EXPECT_TRUE(hovered);
    EXPECT_TRUE(hand);
    EXPECT_TRUE(open);
    EXPECT_TRUE(closed_after);
    EXPECT_TRUE(open_sound);
    EXPECT_TRUE(close_sound);
}

TEST_F(TaskInputTest, NoSlotOpensWhileSlidingOrAfterAPressOutsideOrOnceDoneOrDecided) {
    std::vector<bool> opened;
    // Looks at both slots, so a click that opened the wrong one is caught as well.
    const auto watch = [&] { opened.push_back(task_panel.slots[0].open || task_panel.slots[1].open); };
    // While the slots slide in.
    ClickSlot(open_frame + 1, 0);
    At(open_frame + 5, watch);
    // Pressed outside, released inside.
    window_->MouseMove(settled, 700, 600);
    // The button goes down away from the slot and comes up over it. A click counts only if the
    // press began inside the zone too.
    window_->KeyDown(settled + 1, platform::HGEK_LBUTTON);
    At(settled + 2, [this] {
        float x = 0, y = 0;
        ZoneCentre("g_int", "task_slot_1", &x, &y);
        // The zone's centre is asked for while the level runs, and the move is queued for the next
        // frame, still ahead of the release at + 5.
        window_->MouseMove(settled + 3, x, y);
    });
    window_->KeyUp(settled + 5, platform::HGEK_LBUTTON);
    At(settled + 7, watch);
    // A done slot.
    At(settled + 8, [] { task_progress_event(8, 1, 1); });
    // The completion display lasts about 62 + 125 + 31 = 218 frames and this click comes 292 after
    // the event, so it meets a slot that is finished, not one still in its display.
    ClickSlot(settled + 300, 1);
    At(settled + 305, watch);
    // A decided level.
    At(settled + 306, [] {
        // Set by hand because the first slot's task is still open: it could be opened otherwise,
        // so the refusal comes from the decided level alone.
        level_interface.win_request = true;
    });
    ClickSlot(settled + 306, 0);
    At(settled + 311, watch);
    ASSERT_EQ(Run(settled + 312), 0);
    EXPECT_THAT(opened, ElementsAre(false, false, false, false));
}

// W wins no board level; its tasks do.
TEST_F(TaskInputTest, WWinsNoBoardLevel) {
    // Starts true, so the test passes only if the callback three frames after the key really read
    // false.
    bool request = true;
    Release(settled, 'W');
    At(settled + 3, [&] { request = level_interface.win_request; });
    ASSERT_EQ(Run(settled + 4), 0);
    EXPECT_FALSE(request);
}

}  // namespace
