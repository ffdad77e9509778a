// The resources panel's fly-outs in the whole program: what each kind brings in each mode,
// the gold slots running out, the flights' speed, the counting that lands on the pending
// gold, the arrival sound's lock, the hidden-cell queue with its hints, and the part flights.
#include "timer_kit.h"

#include "game_field.h"
#include "level_stats.h"
#include "menu_panel.h"
#include "res_flyouts.h"

namespace {

using namespace timer_test;

// Plays each check inside scripted frames of a running game: Play starts a level at `start`, and
// the calls under test run in a callback at flyouts_play, `settle` frames later. The callbacks
// work on the game's globals (res_panel, res_flyouts, level_mode, level_stats) and write what they
// see into locals of the test body, which the expectations read once Run has returned. Run is
// given one frame more than the last callback's frame, or that callback would not be reached.
// Where slots must be empty between two steps, res_flyouts_load() clears them.
constexpr int flyouts_play = start + settle;

class ResFlyoutsTest : public TimerKit {};

TEST_F(ResFlyoutsTest, EachKindBringsWhatItsModeTakes) {
    struct Case {
        const char* mode;
        int kind;
        // Read back from res_panel.gold_pending, which is set to 0 before each case, so 30 means
        // the whole amount was counted without a flight.
        int pending;  // gold straight into the counter
        // What res_panel_gold_flying() and res_panel_fly_busy() must answer right after the call:
        // a gold flight under way, a part flight under way.
        bool gold_slot, part_slot;
    };
    const Case cases[] = {
        {"normal", collect_chest_gold, 30, false, false}, {"normal", collect_monolith_gold, 30, false, false},
        {"normal", collect_tile, 0, true, false},         {"normal", collect_gem, 0, true, false},
        {"normal", collect_bundle, 0, true, false},       {"normal", collect_phoenix, 0, true, false},
        {"normal", collect_coin, 0, false, false},        {"bonus", collect_chest_gold, 30, false, false},
        {"weapon", collect_chest_gold, 0, false, false},  {"weapon", collect_phoenix, 0, false, false},
        {"object", collect_gem, 0, false, true},          {"object", collect_tile, 0, false, false},
        {"crash", collect_bundle, 0, false, false},       {"battle", collect_chest_gold, 0, false, true},
        {"battle", collect_tile, 0, false, false},
    };
    std::vector<std::string> seen;
    At(start, [] { Play(object_level, true); });
    At(flyouts_play, [&] {
        for (const Case& c : cases) {
            // Clears the flights of the case before. Without it the phoenix's gold flight in
            // "normal" would still be in its slot when the coin, which must start none, is looked
            // at.
            res_flyouts_load();
            res_panel.gold_pending = 0;
            // Only the mode's name changes; the loaded level stays the object level, so the cases
            // that send a part find the one part it has.
            level_mode = c.mode;
            collect_effects(c.kind, 30, 300, 300, 0, 0, 0);
            // Each case becomes one line of text, so a mismatch shows mode, kind and all three
            // results together: chest gold in "normal" ends in ": 30 0 0", a tile there in ": 0 1
            // 0".
            seen.push_back((boost::format("%1% %2%: %3% %4% %5%") % c.mode % c.kind % res_panel.gold_pending %
                            res_panel_gold_flying() % res_panel_fly_busy())
                               .str());
        }
        // Flights and mode are put back in the same callback, so the rest of the frame runs with
        // the mode that fits the loaded level.
        res_flyouts_load();
        level_mode = "object";
    });
    ASSERT_EQ(Run(flyouts_play + 1), 0);
    // The loop below runs over `seen`; were it empty, the loop would check nothing and the test
    // would pass.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(seen[i], (boost::format("%1% %2%: %3% %4% %5%") % c.mode % c.kind % c.pending % c.gold_slot % c.part_slot).str());
    }
}

// With every slot busy a chest's gold still counts; a tile's finds no slot and is lost.
TEST_F(ResFlyoutsTest, BusySlotsLoseOnlyTheFlyingKinds) {
    int chest = 0, tile_stats = 0, stats_before = 0;
    At(start, [] { Play(full_level, true); });
    At(flyouts_play, [&] {
        // Marks each gold slot as taken and gives it a real node, whose id the slot keeps for the
        // removal at the end.
        for (gold_fly_slot& s : res_flyouts.gold) s = {true, 0, collect_tile, node_instance_create_at_ex(overlay_instances, "empty", "", 0, 0), 0, nullptr};
        collect_effects(collect_chest_gold, 12, 300, 300, 0, 0, 0);
        chest = res_panel.gold_pending;
        // Read between the two calls, so the difference taken after the tile holds the tile's gold
        // alone and not the chest's 12.
        stats_before = level_stats.gold_collected;
        collect_effects(collect_tile, 100, 300, 300, 0, 0, 0);
        tile_stats = level_stats.gold_collected - stats_before;
        // The nodes go only after both calls, since the slots have to stay busy for them.
        for (gold_fly_slot& s : res_flyouts.gold) node_instance_remove(overlay_instances, s.clone_id);
    });
    ASSERT_EQ(Run(flyouts_play + 1), 0);
    EXPECT_EQ(chest, 12);
    EXPECT_EQ(tile_stats, 0);
}

// Between the two lengths the factor runs in a straight line, outside them it stays at the nearer
// end: 200 lies halfway from 100 to 300, so it gives 2 - 0.5 = 1.5, while 50 gives 2 and 400 gives
// 1.
TEST_F(ResFlyoutsTest, TheSpeedFactorFollowsTheFlightsLength) {
    const std::pair<float, float> cases[] = {{50, 2}, {100, 2}, {200, 1.5f}, {300, 1}, {400, 1}};
    std::vector<float> speeds;
    At(start, [] {
        Data("g_interface.tile_fly_pause_len = { 100, 300 } g_interface.tile_fly_pause_k = { 2, 1 }");
        Play(full_level, true);
    });
    At(flyouts_play, [&] {
        for (const auto& c : cases) speeds.push_back(res_fly_speed(c.first));
    });
    ASSERT_EQ(Run(flyouts_play + 1), 0);
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_FLOAT_EQ(speeds[i], cases[i].second) << cases[i].first;
}

// Pending 7 in steps of 5 counts 5, then 2; steps of no gold log and count it all at once.
TEST_F(ResFlyoutsTest, CountingLandsExactlyOnThePendingGold) {
    struct Case {
        const char* steps;
        // The level's gold 1, 4, 7 and 20 frames after 7 gold became pending. With a step each 40
        // ms at 60 frames a second, the first 5 is in by frame 4 and the remaining 2 by frame 7.
        std::vector<int> shown;
        // Compared only as none or some, so 1 stands for at least one line.
        int log_lines;
    };
    const Case cases[] = {
        {"g_interface.need_num_gold_time = 40 g_interface.need_num_gold_d = 5", {0, 5, 7, 7}, 0},
        {"g_interface.need_num_gold_time = 40 g_interface.need_num_gold_d = 0", {7, 7, 7, 7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Each case plays a game of its own, as the step values have to be in place before its
        // level starts.
        ResetBackend();
        std::vector<int> shown;
        int gold_before = 0, gold_after = 0;
        At(start, [&c] {
            Data(c.steps);
            Play(full_level, true);
        });
        At(flyouts_play, [&] {
            // Taken before the gold is made pending, so the difference at the end is what the
            // counting added to the player's own gold.
            gold_before = player_progress.gold;
            res_panel.gold_pending = 7;
        });
        for (int f : {1, 4, 7, 20}) At(flyouts_play + f, [&] { shown.push_back(res_panel.level_gold); });
        At(flyouts_play + 21, [&] { gold_after = player_progress.gold; });
        ASSERT_EQ(Run(flyouts_play + 22), 0);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(gold_after - gold_before, 7);
        EXPECT_EQ(LogLinesWith("gold counted at once") > 0, c.log_lines > 0);
    }
}

TEST_F(ResFlyoutsTest, ArrivalsWithinASecondPlayTheGoldSoundOnce) {
    std::vector<bool> locked;
    At(start, [] { Play(full_level, true); });
    At(flyouts_play, [] {
        // Both flights start within about 125 px of the panel's shown point (986, 690), so they
        // are short and land close together. The lock has to be seen set at frames 40 and 60 and
        // open again at 100.
        collect_effects(collect_tile, 100, 900, 600, 0, 0, 0);
        collect_effects(collect_bundle, 100, 900, 620, 0, 0, 0);
    });
    for (int f : {40, 60, 100}) At(flyouts_play + f, [&] { locked.push_back(res_flyouts.gold_sound_lock); });
    ASSERT_EQ(Run(flyouts_play + 101), 0);
    EXPECT_THAT(locked, testing::ElementsAre(true, true, false));
}

// The queue keeps 99 cells; a tile hit on a queued cell finds its part once; a feather shows an
// eye over each part still hidden, and view mode takes the eyes away.
TEST_F(ResFlyoutsTest, TheHiddenCellQueueItsFindsAndItsHints) {
    int count = 0, found = 0, found_again = 0, hints = 0, hints_in_view = 0, flights = 0;
    At(start, [] { Play(weapon_level, true); });
    At(flyouts_play, [&] {
        res_flyouts_load();
        // Walks the board row by row and starts over at its end; 120 pushes are 21 more than the
        // queue keeps.
        for (int i = 0; i < 120; ++i) res_panel_queue_push(i % field_columns, i / field_columns % field_rows);
        count = res_flyouts.hidden_count;
        // Empties the queue, so that the next two cells take entries 0 and 1, which the checks
        // below read by index.
        res_flyouts_load();
        res_panel_queue_push(2, 3);
        res_panel_queue_push(4, 5);
        // The last two arguments are the cell's column and row: (2, 3) is entry 0. The find clears
        // its `present` and sends a part flying.
        collect_effects(collect_tile, 100, 300, 300, 0, 2, 3);
        found = !res_flyouts.hidden[0].present;
        flights = res_panel_fly_busy();
        collect_effects(collect_tile, 100, 300, 300, 0, 2, 3);
        // The first find's flight is still in the air, so a busy answer alone proves nothing; a
        // second find would show in the next part slot.
        found_again = res_panel_fly_busy() && res_flyouts.parts[1].in_use;
        collect_effects(collect_phoenix, 1, 300, 300, 0, 0, 0);
        hints = res_flyouts.hidden[0].hint_shown + res_flyouts.hidden[1].hint_shown;
        // Set last in this callback and read two frames later, since the eyes are taken away by
        // the panel's own update.
        menu_panel.view_mode = true;
    });
    At(flyouts_play + 2, [&] {
        hints_in_view = res_flyouts.hidden[1].hint_shown;
        menu_panel.view_mode = false;
    });
    ASSERT_EQ(Run(flyouts_play + 3), 0);
    EXPECT_EQ(count, 99);
    EXPECT_TRUE(found);
    EXPECT_TRUE(flights);
    EXPECT_FALSE(found_again);
    EXPECT_EQ(hints, 1) << "the found part shows no eye";
    EXPECT_EQ(hints_in_view, 0);
}

// A part flight lands in its slot; one past the level's parts is dropped; in a castle level the
// parts fill in order whatever the caller names.
TEST_F(ResFlyoutsTest, PartFlightsLandInTheirSlotsOrAreDropped) {
    // The starting values are ones the expectations refuse, so a callback that never ran cannot
    // pass for a dropped flight or a filled slot.
    int placed = 0, dropped_busy = 1, castle_first = -1, castle_second = -1;
    At(start, [] { Play(object_level, true); });
    At(flyouts_play, [&] {
        // The fifth argument names the part. The object level has only part 0, so 5 is past its
        // end: no flight starts and a line is logged.
        collect_effects(collect_gem, 100, 300, 300, 5, 0, 0);
        dropped_busy = res_panel_fly_busy();
        collect_effects(collect_gem, 100, 300, 300, 0, 0, 0);
    });
    // Long enough for the flight to land. A count of 1 also shows that the dropped flight placed
    // nothing.
    At(flyouts_play + 150, [&] { placed = res_panel.parts_placed; });
    At(flyouts_play + 151, [&] {
        castle_level_flag = true;
        res_panel.parts_total = 3;
        // Both calls ask for part 2, yet the flights carry parts 0 and 1; parts_total is 3 so that
        // both have a place.
        res_panel_special_fly(2, 300, 300);
        res_panel_special_fly(2, 300, 300);
        castle_first = res_flyouts.parts[0].part;
        castle_second = res_flyouts.parts[1].part;
        // The castle flag and the two flights are undone within the callback, so no later update
        // meets a castle flag on an object level.
        castle_level_flag = false;
        res_flyouts_load();
    });
    ASSERT_EQ(Run(flyouts_play + 152), 0);
    EXPECT_FALSE(dropped_busy);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(castle_first, 0);
    EXPECT_EQ(castle_second, 1);
    EXPECT_GE(LogLinesWith("its flight is dropped"), 1);
}

}  // namespace
