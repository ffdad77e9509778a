// The mentor's tips in the whole program: the first level's chain tip from queue to close,
// the gates and triggers of the manager on the running board, the take's targets, the
// window's arrows, its ways of closing, its fade under the in-game menu and the clock it holds.
#include "level_window_kit.h"

#include "awaited_step.h"
#include "game_field.h"
#include "ingame_menu.h"
#include "level_stats.h"
#include "level_timer.h"
#include "res_panel.h"
#include "task_panel.h"
#include "hero_panel.h"
#include "tip_manager.h"
#include "tip_window.h"

#include "menu_gui.h"

#include <boost/format.hpp>
#include <gmock/gmock.h>

#include <algorithm>

namespace {

// The heroes panel's third slot as a test sets it: present or not, its hero and rank.
void third_hero(bool present, const char* id, int rank) {
    // Index 2 is the panel's third slot. Only these four fields are written, so whatever else the
    // slot holds stays as the level left it.
    hero_slot& slot = hero_panel.slots[2];
    slot.present = present;
    slot.hero = id;
    slot.rank = rank;
    // A case that needs a waiting power sets armed after this call; clearing it here keeps that
    // state from reaching the next case.
    slot.armed = false;
}

using level_window_test::LevelWindowKit;

const int tip_start_frame = 2;
// The start window takes Escape once its prompt shows.
const int dismiss_frame = 130;
const int chain_tip = 0;

// The shared steps of the tests below. They only schedule work on frames, and nothing happens
// until Run plays those frames, so locals that a step captures by reference or pointer must live
// until Run returns.
class TipWindowTest : public LevelWindowKit {
protected:
    void SetUp() override {
        LevelWindowKit::SetUp();
        // The player record is written after the kit's own SetUp and before any level starts, so
        // the level finds a newcomer with his tips still to come.
        WritePlayers({{"Ann", 0, 1}}, 0, 2);
    }

    // The first level with its start window dismissed; a newcomer's chain tip comes next.
    void FirstLevel() {
        // The tips' settings as the loader reads them; the level starts without the loader.
        At(tip_start_frame, [] { tips_load(); });
        // The level starts on the same frame as the settings load, which is registered first. The
        // last argument picks the level: 0 is the first one, and the newcomer test below passes 1
        // to 5 for the next ones.
        StartLevelAt(tip_start_frame, 0, 0);
        Release(dismiss_frame, platform::HGEK_ESCAPE);
    }

    // From `from` on, the first frame at which the tip window stands ready for input.
    void TipStandsAt(int from, int to, int* found) {
        FirstFrameWhere(from, to, [] { return A8_IsOpen() && awaited_step() == "tip"; }, found);
    }

    // Once the tip stands (from `from` on), `seen` runs in that frame and the key is released
    // `hold` frames later; the frame it stood still goes to `stood`.
    void ReleaseWhenTipStands(int from, int to, int key, int hold, int* stood, std::function<void()> seen = {}) {
        *stood = -1;
        // One step is registered for each frame of the range, because the frame at which the tip
        // comes up is not known beforehand.
        for (int f = from; f < to; ++f)
            At(f, [this, f, key, hold, stood, seen] {
                // A value of 0 or more in stood works as a latch: after the first match the
                // remaining steps return at once, so the keys are sent once. An open window is not
                // enough, since it must also be waiting for input.
                if (*stood >= 0 || !A8_IsOpen() || awaited_step() != "tip") return;
                *stood = f;
                // Runs before the key events are queued, so it sees the tip untouched by the input
                // that will close it.
                if (seen) seen();
                window_->KeyDown(f + hold, key);
                window_->KeyUp(f + hold + 1, key);
            });
    }

    // A level whose board is quiet: every queued tip dropped and the board's elements cleared
    // of the kinds a trigger looks for.
    static void QuietBoard() {
        // Setting the count to zero empties the queue; the old entries stay in the arrays and are
        // overwritten by the next tip queued.
        tips.count = 0;
        for (field_element& e : board.elements) e.kind = 0;
    }
};

// Three groups of steps follow one another: up to frame 700 the chain tip is found, inspected and
// closed, from 760 the tips after it are closed while watching for its return, and at 1000 the
// saved flag and the queue are read.
TEST_F(TipWindowTest, TheFirstLevelShowsTheChainTipOnceTheBoardIsReadyAndEscapeClosesItForGood) {
    FirstLevel();
    int stood = -1;
    tip_window_view shown;
    bool clock_held = false, board_busy = false, play_enabled = false;
    float time_at_stand = 0;
    // The key waits for a whole second here, so that the clock has time to move if the tip failed
    // to hold it.
    ReleaseWhenTipStands(dismiss_frame, 700, platform::HGEK_ESCAPE, second, &stood, [&] {
        shown = tip_window_shown();
        clock_held = timer_paused_by(pause_by_tip_window);
        board_busy = !interface_is_idle();
        play_enabled = level_play_enabled;
        time_at_stand = res_panel.time_left;
    });
    // The clock while the tip stands, before its close begins.
    float time_while_up = -1;
    // Each frame with the tip up overwrites the sample, so the last one before the close begins
    // remains. It must equal the time read when the tip first stood.
    for (int f = dismiss_frame; f < 760; ++f)
        At(f, [&] {
            if (A8_IsOpen() && !tip_window_shown().closing) time_while_up = res_panel.time_left;
        });
    // The first level's other tips (the eye, the feather) follow it: each is closed at once.
    bool flag_after = true, queued_after = true, clock_after = true;
    // closed_at keeps the first frame from 760 on without a tip window; -1 means there was none.
    int reopened = 0, closed_at = -1;
    for (int f = 760; f < 1000; ++f)
        At(f, [&, f] {
            // The hold is read on the first frame without a window, before a following tip can
            // take the clock again.
            if (!A8_IsOpen() && closed_at < 0) {
                closed_at = f;
                clock_after = timer_paused_by(pause_by_tip_window);
            }
            if (!A8_IsOpen()) return;
            // Counts frames on which the chain tip is back, not openings; other tips may come and
            // do not count.
            reopened += tip_window_shown().tip == chain_tip ? 1 : 0;
            if (awaited_step() == "tip") Release(f, platform::HGEK_ESCAPE);
        });
    At(1000, [&] {
        // The flag reads the other way round from its name's first impression: true means the tip
        // is still to be shown, false that it has been.
        flag_after = player_progress.is_tip[chain_tip];
        queued_after = tip_queue_contains(chain_tip);
    });
    // The last step sits on frame 1000, so the run needs 1001 frames to reach it.
    ASSERT_EQ(Run(1001), 0);
    ASSERT_GT(stood, dismiss_frame) << "the chain tip came up";
    EXPECT_EQ(shown.tip, chain_tip);
    EXPECT_EQ(shown.arrow_count, 0) << "the chain tip points at nothing";
    EXPECT_TRUE(shown.has_ok_button);
    EXPECT_TRUE(clock_held) << "the tip holds the level clock";
    EXPECT_TRUE(board_busy) << "the board waits under the tip";
    EXPECT_TRUE(play_enabled) << "the tip came once the board was ready";
    EXPECT_GT(time_at_stand, 0.0f);
    EXPECT_FLOAT_EQ(time_while_up, time_at_stand) << "the level clock stood still";
    EXPECT_EQ(reopened, 0) << "a closed tip never returns";
    EXPECT_FALSE(flag_after) << "a closed tip is marked shown";
    EXPECT_FALSE(queued_after);
    // Without this the next check would judge the initial value of clock_after instead of a
    // reading.
    ASSERT_GE(closed_at, 0);
    EXPECT_FALSE(clock_after) << "the close released the clock";
}

// Runs the whole table inside one frame of a live level. Each case starts from the same baseline,
// changes only what its setup names and asks tip_check directly, so neither the window nor the
// frame loop has a part in the answer.
TEST_F(TipWindowTest, GatesAndTriggersOnTheRunningBoard) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int tip;
        bool queued;
    };
    // Puts an element kind on one cell, by column and row; QuietBoard has cleared the others, so
    // it is the only element a trigger can find.
    const auto put = [](int column, int row, int kind) { board.element(column, row).kind = kind; };
    const Case cases[] = {
        {"the first level's chain tip", [] {}, 0, true},
        {"a later play-through", [] { player_progress.play_lap = 1; }, 0, false},
        {"a later play-through's castle tip, one castle level won",
         [] {
             player_progress.play_lap = 1;
             player_progress.extra_num = 1;
             level_name = "level_castle_normal_03";
         },
         60, true},
        {"a later play-through's castle tip, two won",
         [] {
             // Differs from the case before only in extra_num: with 1 the castle tip is queued,
             // with 2 it is not. The puzzle tip below is still queued with 2.
             player_progress.play_lap = 1;
             player_progress.extra_num = 2;
             level_name = "level_castle_normal_03";
         },
         60, false},
        {"a later play-through's puzzle tip, two won",
         [] {
             player_progress.play_lap = 1;
             player_progress.extra_num = 2;
             level_mode = "puzzle";
         },
         61, true},
        {"tips off: the chain tip still", [] { player_progress.is_show_tips = false; }, 0, true},
        {"tips off: no coin tip",
         [put] {
             player_progress.is_show_tips = false;
             put(4, 3, 35);
         },
         6, false},
        {"a coin on the board", [put] { put(4, 3, 35); }, 6, true},
        {"no coin", [] {}, 6, false},
        {"a lightning bonus", [put] { put(7, 7, 28); }, 10, true},
        {"shown already", [] { player_progress.is_tip[0] = false; }, 0, false},
        {"a full queue",
         [] {
             // The filler is 69 and not the tip under test, so the last entry cannot be mistaken
             // for a newly queued chain tip.
             tips.count = tip_queue_capacity;
             tips.tip.fill(69);
         },
         0, false},
        {"the level won", [] { level_interface.win_request = true; }, 0, false},
        {"the tile tip after two chains", [] { level_stats.chains = 2; }, 1, true},
        {"the tile tip after one chain", [] { level_stats.chains = 1; }, 1, false},
        {"tip 2 before tip 1 was shown", [] { level_name = "level_1_03_gold"; }, 2, false},
        {"tip 2 once tip 1 was shown",
         [] {
             // Tip 2 needs both the level name and tip 1 already shown; the cases on either side
             // each leave one of the two out.
             level_name = "level_1_03_gold";
             player_progress.is_tip[1] = false;
         },
         2, true},
        {"tip 2 on the level before its layered tiles", [] { player_progress.is_tip[1] = false; }, 2, false},
        {"the timer tip without a time limit",
         [] {
             // With limit and time left both zero there is no share of time to compute, and the
             // tip must stay away rather than take zero for nearly out of time.
             player_progress.level_common = 1;
             level_mode = "normal";
             res_panel.time_limit = 0;
             res_panel.time_left = 0;
         },
         62, false},
        {"the timer tip below 40 percent",
         [] {
             // The baseline limit is 100, so the time left reads as a percentage: 39.9 is just
             // under the threshold.
             player_progress.level_common = 1;
             level_mode = "normal";
             res_panel.time_left = 39.9f;
         },
         62, true},
        {"the timer tip at 40 percent",
         [] {
             // Exactly 40 of 100 does not queue the tip, so the comparison is strictly below.
             player_progress.level_common = 1;
             level_mode = "normal";
             res_panel.time_left = 40;
         },
         62, false},
        {"the tasks reminder with a negative limit",
         [] {
             // A bare division would be fooled here: -1 / -5 is 0.2, which is under 30 percent.
             // The limit's sign has to be looked at before the ratio.
             player_progress.chapter = 1;
             level_mode = "normal";
             res_panel.time_limit = -5;
             res_panel.time_left = -1;
         },
         64, false},
        {"the tasks reminder below 30 percent",
         [] {
             player_progress.chapter = 1;
             level_mode = "normal";
             res_panel.time_left = 29;
         },
         64, true},
        {"no trigger left", [] { level_name = "level_1_16_gold"; }, 22, true},
        {"a trigger left",
         [put] {
             // The level name is the same as in the case before; the one trigger element, kind 46,
             // is what holds the tip back.
             level_name = "level_1_16_gold";
             put(4, 0, 46);
         },
         22, false},
        {"the third hero ranked",
         [] { third_hero(true, "h03_per", 1); },
         43, true},
        {"the third hero unranked", [] { third_hero(true, "h03_per", 0); }, 43, false},
        {"the third hero ranked while its power waits for a board click",
         [] {
             third_hero(true, "h03_per", 1);
             hero_panel.slots[2].armed = true;
         },
         43, false},
        {"the second tile tip is never queued", [] {}, 14, false},
    };
    // The chain tip stays queued, never shown: each case starts from an empty queue.
    AppendToScript("vorn_game.lua", "a8_tips.TIP_G_CHAIN.show_pause = 600000");
    FirstLevel();
    std::vector<std::string> wrong;
    int coin_x = 0, coin_y = 0, queued_x = 0, queued_y = 0;
    At(400, [&] {
        // An assertion inside a step leaves only that step, not the test; Run goes on, and the
        // failure is still reported.
        ASSERT_TRUE(level_play_enabled);
        // A full copy, since the cases change the lap, counters, flags and the tips option; it is
        // put back before each case and after the last.
        const player_progress_record saved = player_progress;
        for (const Case& c : cases) {
            QuietBoard();
            player_progress = saved;
            player_progress.is_tip.fill(true);
            player_progress.is_show_tips = true;
            // Only the name and mode change. The board stays that of the first level, so a case
            // named after another level tests the gates on the name, not that level's content.
            level_name = "level_1_01_weapon";
            level_mode = "weapon";
            level_stats.chains = 0;
            level_interface.win_request = false;
            res_panel.time_limit = 100;
            res_panel.time_left = 100;
            third_hero(false, "", 0);
            // The setup comes after the baseline so that its changes win.
            c.setup();
            // Read after the setup, because the full queue case sets the count itself; an earlier
            // reading of 0 would make the queue seem to have grown.
            const int before = tips.count;
            tip_check(c.tip, 0, tip_no_target, tip_no_target);
            // The growth test comes first and also guards the index: with an empty queue the count
            // less one would be -1, but the expression has already stopped.
            const bool queued = tips.count > before && tips.tip[static_cast<size_t>(tips.count - 1)] == c.tip;
            if (queued != c.queued) wrong.push_back(c.what);
            if (std::string(c.what) == "a coin on the board") {
                // The queue was emptied for this case, so the coin tip is entry 0, and its stored
                // target should be the position of the cell that holds the coin.
                coin_x = board.cell(4, 3).x, coin_y = board.cell(4, 3).y;
                queued_x = tips.x[0], queued_y = tips.y[0];
            }
        }
        QuietBoard();
        player_progress = saved;
        third_hero(false, "", 0);
    });
    ASSERT_EQ(Run(401), 0);
    EXPECT_THAT(wrong, ::testing::IsEmpty());
    EXPECT_EQ(queued_x, coin_x) << "the coin is the coin tip's target";
    EXPECT_EQ(queued_y, coin_y);
}

// Fills a one-entry queue by hand and calls tip_queue_take, then compares the tip shown and its
// first arrow point with the table. At the end it checks that a busy board refuses the take.
TEST_F(TipWindowTest, TheTakeFindsItsTargetOnTheBoardOrTheTaskRow) {
    struct Case {
        const char* what;
        int tip;
        int remainder;
        int shown;
        // The arrow's point: a cell (column, row, added y), a task slot (-1, slot), or a point.
        int column, row, dy;
        float x, y;
    };
    const Case cases[] = {
        {"a tile tip skips clouded tiles", 1, 3, 1, 5, 4, 0, 0, 0},
        {"tip 12 lies below its tile, clouds or not", 12, 3, 12, 3, 2, 27, 0, 0},
        {"tip 13 with tiles to go", 13, 3, 13, 3, 2, 0, 0, 0},
        {"tip 13 with one tile left becomes 14", 13, 1, 14, 3, 2, 0, 0, 0},
        {"a coin task's tip points above its slot", 69, 3, 69, -1, 0, 0, 0, 0},
        {"the tasks reminder points at the last open slot", 64, 3, 64, -1, 0, 0, 0, 0},
        {"a coin tip with no coin points where its data says", 6, 3, 6, -2, 0, 0, 512, 300},
        {"a task tip whose kind no slot has", 24, 3, 24, -2, 0, 0, 512, 120},
    };
    AppendToScript("vorn_game.lua", "a8_tips.TIP_G_CHAIN.show_pause = 600000");
    FirstLevel();
    std::vector<std::string> wrong;
    bool busy_take = true, flag_13_after_swap = true;
    At(400, [&] {
        const task_panel_record saved = task_panel;
        for (const Case& c : cases) {
            QuietBoard();
            player_progress.is_tip.fill(true);
            // A cloud of -1 means no cloud, so after this loop the board has neither tiles nor
            // clouds and the next lines decide all that a tip can point at.
            for (field_cell& cell : board.cells) cell.tile_level = 0, cell.cloud = -1;
            // Two tiles are laid: a clouded one at (3, 2) and a clear one at (5, 4). Tip 1 must
            // pass over the first and take the second, while tips 12 and 13 take the first.
            board.cell(3, 2).tile_level = 1;
            board.cell(3, 2).cloud = 2;
            board.cell(5, 4).tile_level = 1;
            task_panel.present = {true, true, false, false};
            task_panel.slots[0].kind = 7;
            task_panel.slots[0].target = 5;
            // The remainder is what the task still lacks: 3 gives progress 2 of 5, and 1 gives 4
            // of 5, the case where tip 13 gives way to 14.
            task_panel.slots[0].progress = 5 - c.remainder;
            task_panel.slots[0].complete = false;
            task_panel.slots[0].show_pos = {300, 200};
            task_panel.slots[1].kind = 5;
            // The second slot is present but complete, so the reminder for the last open slot has
            // to fall back to the first.
            task_panel.slots[1].complete = true;
            task_panel.slots[1].show_pos = {600, 200};
            tips.count = 1;
            tips.tip[0] = c.tip;
            // The entry carries no target, which leaves it to the take to find one.
            tips.x[0] = tips.y[0] = tip_no_target;
            const bool taken = tip_queue_take();
            const tip_window_view v = tip_window_shown();
            float x = c.x, y = c.y;
            // A column of 0 or more names a cell, -1 the first task slot, and anything else keeps
            // the fixed point from the table.
            if (c.column >= 0) {
                x = static_cast<float>(board.cell(c.column, c.row).x);
                y = static_cast<float>(board.cell(c.column, c.row).y + c.dy);
            } else if (c.column == -1) {
                // The slot was placed at (300, 200) above, and the arrow stands 65 above it, at y
                // 135.
                x = 300, y = 200 - 65;
            }
            // The pair is compared exactly, which works because both sides are whole numbers held
            // as floats.
            if (!taken || v.tip != c.shown || v.first_arrow_position != std::make_pair(x, y))
                wrong.push_back((boost::format("%1%: tip %2% at %3%,%4%") % c.what % v.tip %
                                 v.first_arrow_position.first % v.first_arrow_position.second)
                                    .str());
            // Read at once, since the next case sets all flags to true again.
            if (c.shown == 14) flag_13_after_swap = player_progress.is_tip[13];
            // The window is closed and its clock hold released by hand, without the usual closing
            // frames, so that the next take in this same frame does not find the earlier tip in
            // its way.
            screen_close(screen_tip_window);
            timer_pause_hold(pause_by_tip_window, false);
        }
        third_hero(true, "h03_per", 0);
        // A running hero power makes the board busy. The queue has a tip and the board a tile for
        // it, so only the power can stop the take.
        hero_panel.slots[2].running = true;
        tips.count = 1;
        tips.tip[0] = 1;
        // Either sign of a take counts as a failure: the returned value or an open window.
        busy_take = tip_queue_take() || A8_IsOpen();
        hero_panel.slots[2].running = false;
        third_hero(false, "", 0);
        tips.count = 0;
        task_panel = saved;
    });
    ASSERT_EQ(Run(401), 0);
    EXPECT_THAT(wrong, ::testing::IsEmpty());
    EXPECT_FALSE(flag_13_after_swap) << "the swap marks tip 13 shown";
    EXPECT_FALSE(busy_take) << "a busy board leaves the head in the queue";
}

// Chapter 1's levels started in turn by a newcomer who closes every tip as it stands: each
// level brings the tips of what it holds from the start, its first tip first, and the first
// level brings the chain tip alone.
TEST_F(TipWindowTest, ANewcomerMeetsEachLevelsTipsAsThePlayerClosesThem) {
    struct Case {
        const char* what;
        int common;
        std::vector<int> met;
        // No other tip comes.
        bool alone;
    };
    const Case cases[] = {
        {"the first level: the chain alone", 0, {0}, true},
        {"the second level: Hermes", 1, {7}, false},
        {"the third level: gold tiles", 2, {12}, false},
        {"the object level: the relic, then the chests that drop in", 3, {9, 32}, false},
        {"the puzzle explains its turns", 4, {61}, false},
        {"the bonus level", 5, {35, 36}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each level gets a fresh run and a fresh player record, otherwise tips closed in an
        // earlier case would be missing from the next.
        ResetRun();
        WritePlayers({{"Ann", 0, 1}}, 0, 2);
        At(tip_start_frame, [] { tips_load(); });
        StartLevelAt(tip_start_frame, 0, c.common);
        Release(dismiss_frame, platform::HGEK_ESCAPE);
        std::vector<int> met;
        for (int f = dismiss_frame; f < 1500; ++f)
            At(f, [&, f] {
                if (!A8_IsOpen() || awaited_step() != "tip" || tip_window_shown().closing) return;
                // The same tip stands for several frames until Escape reaches it; comparing with
                // the last entry records it once and sends one key.
                if (met.empty() || met.back() != tip_window_shown().tip) {
                    met.push_back(tip_window_shown().tip);
                    Release(f + 2, platform::HGEK_ESCAPE);
                    // Every awaited tip met: only a level whose tip comes alone waits on.
                    const bool all_met = std::all_of(c.met.begin(), c.met.end(), [&met](int tip) {
                        return std::find(met.begin(), met.end(), tip) != met.end();
                    });
                    // Ends the run early to save time, yet three frames on, so that the Escape
                    // queued for two frames later still falls inside. A case marked alone plays
                    // all 1500 frames, which is what proves that nothing else comes.
                    if (all_met && !c.alone) window_->SetFrameLimit(f + 3);
                }
            });
        ASSERT_EQ(Run(1500), 0);
        std::string seen;
        for (int tip : met) seen += tip_key_name(tip) + " ";
        ASSERT_FALSE(met.empty());
        // Only the first tip's place is fixed; the other expected tips may come in any order, with
        // further tips between them.
        EXPECT_EQ(met.front(), c.met.front()) << seen;
        for (int tip : c.met) EXPECT_THAT(met, ::testing::Contains(tip)) << seen;
        if (c.alone) EXPECT_EQ(met, c.met) << seen;
    }
}

// The player switches tips off in the options, from the in-game menu, before the board is
// ready: the chain tip still comes, and then none, though a coin lies on the board and two
// chains are made; switched on again, the tips come.
TEST_F(TipWindowTest, WithTipsOffInTheOptionsOnlyTheChainTipShows) {
    FirstLevel();
    // Frame 140, ten after the start window is dismissed. The later clicks are spaced to let each
    // screen come up before the next input.
    const int menu = dismiss_frame + 10;
    At(menu, [] { A4_Open(0); });
    ClickElement(menu + 40, "a4_options_normal_timed");
    ClickElement(menu + 100, "a5_tips");
    ClickElement(menu + 110, "a5_ok");
    Release(menu + 170, platform::HGEK_ESCAPE);
    bool tips_on = true, menu_open = true;
    // By frame 340 the menu and options must be gone, since an open menu would itself explain why
    // no tip appears.
    At(menu + 200, [&] {
        tips_on = player_progress.is_show_tips;
        menu_open = screen_is_active(screen_ingame_menu) || screen_is_active(screen_options);
    });
    int stood = -1, closed = -1, shown_off = 0, shown_on = -1;
    tip_window_view chain;
    ReleaseWhenTipStands(menu + 200, 1000, platform::HGEK_ESCAPE, 2, &stood, [&] { chain = tip_window_shown(); });
    // These steps are registered after those that look for the tip, and do nothing until that
    // search has set stood.
    for (int f = menu + 200; f < 1700; ++f)
        At(f, [&, f] {
            if (stood < 0) return;
            if (closed < 0 && !A8_IsOpen()) {
                closed = f;
                // A coin drops in, and two chains are counted: the coin and tile tips' triggers.
                for (int i = 0; i < field_places; ++i)
                    if (board.cells[static_cast<size_t>(i)].exists) {
                        // The first existing cell is enough: a coin anywhere triggers the coin
                        // tip, as the trigger test's coin case shows for another cell.
                        board.elements[static_cast<size_t>(i)].kind = 35;
                        break;
                    }
                level_stats.chains = 2;
            }
            if (closed < 0) return;
            // For 300 frames after the close both triggers are met and the option is off, so any
            // frame with a window is an error.
            if (f < closed + 300 && A8_IsOpen()) ++shown_off;
            // The option is set directly, not through the menu, so no screen stands in the way of
            // the tips that follow.
            if (f == closed + 300) player_progress.is_show_tips = true;
            if (f > closed + 300 && shown_on < 0 && A8_IsOpen()) shown_on = tip_window_shown().tip;
        });
    ASSERT_EQ(Run(1700), 0);
    EXPECT_FALSE(tips_on) << "the options' box switched the tips off";
    EXPECT_FALSE(menu_open);
    ASSERT_GT(stood, 0) << "the chain tip came with tips off";
    EXPECT_EQ(chain.tip, chain_tip);
    ASSERT_GT(closed, 0);
    EXPECT_EQ(shown_off, 0) << "no other tip while tips are off";
    // Catches two failures at once: -1 means that no tip came, and 0 that the chain tip came back.
    EXPECT_GT(shown_on, chain_tip) << "switched on, the level's waiting tips come";
}

TEST_F(TipWindowTest, WaysToCloseATipAndWhatTheCloseMarks) {
    struct Case {
        const char* what;
        const char* data;
        // Frames after the tip stands: the left button's press and release, or Escape's.
        int key, down, up;
        bool ok_button;
        bool closed;
        bool flag_after;
    };
    const int left = platform::HGEK_LBUTTON, escape = platform::HGEK_ESCAPE;
    // Frames count from the one where the tip stood. The press decides and not the release:
    // pressed at 5 and released at 60 the tip stays, pressed at 60 and released at 61 it closes.
    const Case cases[] = {
        {"Escape", "", escape, 2, 3, false, true, false},
        {"the ok button", "", left, 2, 3, true, true, false},
        {"a click after a second", "", left, 60, 61, false, true, false},
        {"a click within the first second", "", left, 5, 6, false, false, true},
        {"a press before the second, released after", "", left, 5, 60, false, false, true},
        {"no ok button: Escape still closes", "a8_tips.TIP_G_CHAIN.close_mode = 1", escape, 2, 3, false, true, false},
        {"no ok button: a click still closes", "a8_tips.TIP_G_CHAIN.close_mode = 1", left, 60, 61, false, true, false},
        {"a tip shown always keeps its flag", "a8_tips.TIP_G_CHAIN.is_show_always = true", escape, 2, 3, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetRun();
        // A newcomer each time: the run before saved its closed tip.
        WritePlayers({{"Ann", 0, 1}}, 0, 2);
        // The script keeps what earlier cases added: each case sets the chain tip afresh.
        AppendToScript("vorn_game.lua", std::string("a8_tips.TIP_G_CHAIN.close_mode = 0\n"
                                                    "a8_tips.TIP_G_CHAIN.is_show_always = false\n") + c.data);
        FirstLevel();
        int stood = -1;
        bool has_button = false, open_after = true, flag_after = false;
        for (int f = dismiss_frame; f < 900; ++f)
            At(f, [&, f] {
                // Records the tip once, then queues the mouse and key for this case relative to
                // that frame.
                if (stood < 0 && A8_IsOpen() && awaited_step() == "tip") {
                    stood = f;
                    has_button = tip_window_shown().has_ok_button;
                    const vorn_engine::Gui::ElementPtr ok = gui_live_element("a8_ok");
                    // The element is null when the tip has no such button, so it is tested before
                    // its position is read. Otherwise the pointer goes to (40, 40), away from the
                    // button, so that a click there tests the window itself.
                    const bool on_button = c.ok_button && ok;
                    // The pointer moves one frame after the tip stands; the earliest press comes
                    // at two, so it is already in place.
                    window_->MouseMove(f + 1, on_button ? ok->GetWorldData().x : 40.0f,
                                       on_button ? ok->GetWorldData().y : 40.0f);
                    window_->KeyDown(f + c.down, c.key);
                    window_->KeyUp(f + c.up, c.key);
                }
                // Forty frames after the release give a close time to begin and be marked; a
                // window still fading out counts as closed.
                if (stood >= 0 && f == stood + c.up + 40) {
                    open_after = A8_IsOpen() && !tip_window_shown().closing;
                    flag_after = player_progress.is_tip[chain_tip];
                    // Seen: the frames after it would only wait.
                    window_->SetFrameLimit(f + 1);
                }
            });
        ASSERT_EQ(Run(900), 0);
        ASSERT_GT(stood, 0);
        // The button is expected unless the case's script line sets close_mode: the empty lines
        // and the is_show_always one keep it, the two with close_mode = 1 lose it.
        EXPECT_EQ(has_button, !*c.data || std::string(c.data).find("close_mode") == std::string::npos);
        EXPECT_EQ(open_after, !c.closed);
        EXPECT_EQ(flag_after, c.flag_after);
    }
}

// The menu opens on the frame the tip stands, Escape closes it about 40 frames later, and the tip
// is read at 30 frames, under the menu, and at 100, after it.
TEST_F(TipWindowTest, TheInGameMenuFadesTheTipOutAndBackAndTheClockStaysHeld) {
    FirstLevel();
    int stood = -1;
    tip_window_view under_menu, after_menu;
    bool clock_under_menu = false, clock_after_menu = false;
    for (int f = dismiss_frame; f < 900; ++f)
        At(f, [&, f] {
            if (stood < 0 && A8_IsOpen() && awaited_step() == "tip") {
                stood = f;
                A4_Open(0);
                // Escape under the menu closes the menu, not the tip.
                window_->KeyDown(f + 40, platform::HGEK_ESCAPE);
                window_->KeyUp(f + 41, platform::HGEK_ESCAPE);
            }
            if (stood >= 0 && f == stood + 30) {
                under_menu = tip_window_shown();
                clock_under_menu = timer_paused_by(pause_by_tip_window);
            }
            // Some 60 frames after the Escape, which leaves time for the menu to go and the tip to
            // fade back in.
            if (stood >= 0 && f == stood + 100) {
                after_menu = tip_window_shown();
                clock_after_menu = timer_paused_by(pause_by_tip_window);
            }
        });
    ASSERT_EQ(Run(900), 0);
    ASSERT_GT(stood, 0);
    EXPECT_TRUE(under_menu.faded);
    EXPECT_TRUE(clock_under_menu);
    EXPECT_FALSE(after_menu.faded) << "the tip fades back in";
    // Escape also closes a tip, so this shows that the key went to the menu on top and not to the
    // window beneath.
    EXPECT_FALSE(after_menu.closing) << "the tip outlived the menu";
    EXPECT_EQ(after_menu.tip, chain_tip);
    EXPECT_TRUE(clock_after_menu) << "the menu's close did not release the tip's hold";
}

TEST(TipArrowDirection, ThirdsOfTheScreenAndTheCentreBoxes) {
    struct Case {
        int x, y, direction;
    };
    // The table fixes the edges to the pixel. In the middle third y 333 gives 7 and 334 gives 8;
    // the left third ends at x 340, and the right one has begun by 682. Around the centre the
    // corner directions return: 1 and 3 left of x 512, 4 and 6 from it on, down to y 413, and at
    // 414 the answer is 8 again.
    const Case cases[] = {
        {400, 370, 1}, {100, 600, 3}, {100, 100, 1}, {100, 300, 2}, {340, 767, 3}, {682, 0, 4},
        {900, 400, 5}, {900, 700, 6}, {512, 200, 7}, {512, 333, 7}, {512, 334, 8}, {341, 600, 8},
        {600, 360, 4}, {511, 384, 3}, {512, 413, 6}, {512, 414, 8}, {339, 370, 2}, {684, 370, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(tip_arrow_direction(c.x, c.y), c.direction) << c.x << "," << c.y;
}

}  // namespace
