// The castle level map in the whole program: its open kinds and branches, the slides and the
// hidden parts, the input gates, the help window, Escape's order, the view button, the hero
// panels and the mends for missing data.
#include "castle_map_kit.h"

#include "menu_blocks.h"
#include "question_dialog.h"
#include "transition_kinds.h"

namespace {

using castle_test::CastleKit;
using castle_test::open_branch;
using castle_test::profile_edit;

// Queues input and probes by frame number, runs the headless program, then judges what the probes
// stored. A test calls OpenCastle, which fixes the profile and has the map open at frame 2, then
// queues clicks, Escape and lambdas that copy globals such as castle_map, castle_hero and
// a18_blocked into locals. Those locals are captured by reference, so they must outlive Run, and
// they are needed because the program has moved on by the time the expectations are read.
// Transition probes start at -2, since -1 is the answer for no transition and must not be mistaken
// for a probe that did not run.
struct castle_open_row {
    const char* name;
    int kind;
    profile_edit edit;
    const char* hero;
    bool showing;
    bool blocked;
    bool question;
    bool help_pending;
};

// The kind, the open or closed branch and the visit flags together choose among a hero, the
// question, the sliding panels and the blocked castle. The row "after a level" sets both visit
// flags on a closed branch and still expects neither hero nor question, so those belong to an
// opening from the menu.
TEST_F(CastleKit, EachKindAndBranchOpensItsWay) {
    // Leaves the closed branch that OpenCastle sets up before it applies the edit; `start` sets
    // the same two flags on an open branch. The branch alone therefore decides between the hero
    // "first" and the hero "start".
    const profile_edit first = [](player_progress_record& p) { p.is_extra_first_time = p.is_extra_start_time = true; };
    const profile_edit start = [](player_progress_record& p) {
        open_branch(p);
        p.is_extra_first_time = p.is_extra_start_time = true;
    };
    const profile_edit finished = [](player_progress_record& p) {
        open_branch(p);
        p.castle_upgrade = 10;
    };
    const castle_open_row rows[] = {
        {"closed branch, first visit", castle_from_menu, first, "first", false, false, false, false},
        {"open branch, first visit", castle_from_menu, start, "start", false, false, false, true},
        {"closed branch again", castle_from_menu, profile_edit(), "", true, true, true, false},
        {"open branch again", castle_from_menu, open_branch, "", true, false, false, false},
        {"finished castle", castle_from_menu, finished, "", false, true, false, false},
        {"after a level", castle_from_level, first, "", true, false, false, false},
        {"after an abort", castle_from_abort, open_branch, "", true, false, false, false},
        {"from the trophy room", castle_from_trophies, open_branch, "", true, false, false, false},
    };
    for (const castle_open_row& row : rows) {
        // Eight rows run the program in one test, and each expects exactly one A18_Open, so the
        // recorded calls must not add up from row to row.
        ResetBackend();
        OpenCastle(row.kind, row.edit);
        castle_map_state seen;
        std::string hero;
        // The two flags start as true, so a probe that did not run fails the rows that expect a
        // flag to be cleared.
        bool blocked = false, question = false, first_flag = true, start_flag = true, castle_open = false;
        // One frame after the opening, the 500 ms slide is still under way, so `showing` is true
        // in the rows where the panels come in at once.
        At(open_frame + 1, [&] {
            seen = castle_map;
            hero = castle_hero.shown ? castle_hero.kind : std::string();
            blocked = a18_blocked;
            question = screen_is_active(screen_question);
            first_flag = player_progress.is_extra_first_time;
            start_flag = player_progress.is_extra_start_time;
            castle_open = screen_is_active(26);
        });
        ASSERT_EQ(Run(open_frame + 2), 0);
        EXPECT_EQ(hero, row.hero) << row.name;
        EXPECT_EQ(seen.showing, row.showing) << row.name;
        EXPECT_EQ(blocked, row.blocked) << row.name;
        EXPECT_EQ(question, row.question) << row.name;
        EXPECT_EQ(seen.help_pending, row.help_pending) << row.name;
        EXPECT_TRUE(castle_open) << row.name;
        // Only the branch taken clears its flag.
        if (std::string(row.hero) == "first") EXPECT_FALSE(first_flag) << row.name;
        if (std::string(row.hero) == "start") EXPECT_FALSE(start_flag) << row.name;
        EXPECT_EQ(CountOf("A18_Open"), 1);
    }
}

TEST_F(CastleKit, TheSlideTakesHalfASecondAndBlocksInputThePartsHideAfterTheirTime) {
    OpenCastle(castle_from_level, open_branch);
    // Escape during the slide does nothing; after it, the menu.
    Release(open_frame + 10, platform::HGEK_ESCAPE);
    // Probed four frames after Escape, at frame 16, while the slide lasts to about frame 34. The
    // -1 expected below says that the key was swallowed and not kept for later.
    int during = -2;
    TransitionAt(open_frame + 14, &during);
    bool showing_before = false, showing_after = true, hidden_early = false, hidden_late = false;
    // FramesOf(500) is 500 / 16 + 1 = 32 frames, so the two probes stand at frames 32 and 35,
    // close around the end of the slide. A shorter or longer slide fails one of them.
    At(open_frame + FramesOf(500) - 2, [&] { showing_before = castle_map.showing; });
    At(open_frame + FramesOf(500) + 1, [&] { showing_after = castle_map.showing; });
    ClickElement(shown_frame, "a18_view");
    // parts_hidden is set as soon as the view click is handled, while parts_timer goes on for 600
    // ms. The pair tells the start of hiding from its end, which the next probe checks at frame
    // 84.
    At(shown_frame + 4, [&] { hidden_early = castle_map.parts_hidden && countdown_timer_running(castle_map.parts_timer); });
    At(shown_frame + 3 + FramesOf(600) + 1, [&] { hidden_late = !countdown_timer_running(castle_map.parts_timer); });
    ASSERT_EQ(Run(shown_frame + 3 + FramesOf(600) + 2), 0);
    EXPECT_EQ(during, -1);
    EXPECT_TRUE(showing_before);
    EXPECT_FALSE(showing_after);
    EXPECT_TRUE(hidden_early);
    EXPECT_TRUE(hidden_late);
    // The test of the first hero expects this same single call without touching the view button,
    // so it belongs to the opening and not to the view click.
    EXPECT_EQ(CountOf("castle_hide_fast"), 1);
    EXPECT_EQ(CountOf("castle_show"), 1);
}

// One key has two meanings here, and the order matters: the first Escape must be used up by the
// help, and a second one, pressed after the help has gone, starts the transition.
TEST_F(CastleKit, EscapeClosesTheHelpFirstThenLeavesForTheMenu) {
    OpenCastle(castle_from_level, open_branch);
    ClickElement(shown_frame, "a18_help");
    bool shown = false, closing = false, gone = false;
    // A program that plays the game is told what the help waits for, and nothing while it goes.
    std::string step_shown, step_closing, step_gone;
    At(shown_frame + 4, [&] {
        shown = castle_map.help_shown;
        step_shown = castle_map_step();
    });
    Release(shown_frame + 10, platform::HGEK_ESCAPE);
    // help_shown stays true while the help closes, with help_closing beside it. Code that asks
    // whether the help is gone must wait for help_shown to drop, 300 ms later, and not for the
    // closing to begin.
    At(shown_frame + 12, [&] {
        closing = castle_map.help_closing && castle_map.help_shown;
        step_closing = castle_map_step();
    });
    At(shown_frame + 12 + FramesOf(300) + 1, [&] {
        gone = !castle_map.help_shown;
        step_gone = castle_map_step();
    });
    int after_help = -2, after_second = -2;
    // Three frames after the first Escape the answer must be -1: the press that closes the help
    // must not reach the map's own exit as well.
    TransitionAt(shown_frame + 13, &after_help);
    Release(shown_frame + 40, platform::HGEK_ESCAPE);
    TransitionAt(shown_frame + 42, &after_second);
    ASSERT_EQ(Run(shown_frame + 44), 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closing);
    EXPECT_TRUE(gone);
    EXPECT_EQ(step_shown, "castle_help");
    EXPECT_EQ(step_closing, "");
    EXPECT_EQ(step_gone, "castle_map");
    EXPECT_EQ(after_help, -1);
    EXPECT_EQ(after_second, transition_castle_to_menu);
}

TEST_F(CastleKit, TheBackButtonLeavesAndCloseUnloadsAndClosesTheCastle) {
    OpenCastle(castle_from_level, open_branch);
    ClickElement(shown_frame, "a18_back");
    int kind = -2;
    TransitionAt(shown_frame + 4, &kind);
    // The run goes on for 120 frames after the click so that the transition can reach its end. The
    // close calls and the inactive screens are checked there, while the transition's kind has to
    // be caught early, at frame 46.
    ASSERT_EQ(Run(shown_frame + 120), 0);
    EXPECT_EQ(kind, transition_castle_to_menu);
    EXPECT_EQ(CountOf("A18_Close"), 1);
    EXPECT_EQ(CountOf("A26_Close"), 1);
    EXPECT_FALSE(screen_is_active(screen_castle_map));
    // Screen 26 is opened along with the map, as the first test checks, so leaving the map has to
    // close both.
    EXPECT_FALSE(screen_is_active(26));
}

TEST_F(CastleKit, TheViewButtonHandsOverToTheCastleUntilEscape) {
    OpenCastle(castle_from_level, open_branch);
    ClickElement(shown_frame, "a18_view");
    bool blocked = false, unlocked = false;
    // The two locks swap together: a18_blocked stops the map's input while castle_input_locked is
    // released. With both open, one click could reach both screens.
    At(shown_frame + 5, [&] {
        blocked = a18_blocked;
        unlocked = !castle_input_locked;
    });
    Release(shown_frame + 60, platform::HGEK_ESCAPE);
    bool back = false;
    int kind = -2;
    At(shown_frame + 63, [&] { back = !a18_blocked && castle_input_locked && castle_map.showing; });
    // Sampled at the same frame as `back`. Escape is handled by the castle and hands input back to
    // the map; -1 shows that the map did not take the same press as its own exit.
    TransitionAt(shown_frame + 63, &kind);
    ASSERT_EQ(Run(shown_frame + 64), 0);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(unlocked);
    EXPECT_TRUE(back);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(CountOf("castle_back_click"), 1);
    EXPECT_EQ(CountOf("castle_mouse_remember"), 1);
}

TEST_F(CastleKit, TheFirstHeroWaitsForAClickLeavesAndTheQuestionLeadsToTheMenu) {
    OpenCastle(castle_from_menu, [](player_progress_record& p) { p.is_extra_first_time = true; });
    // The hero waits 100 ms and then takes 4500 ms to come: 2 + 7 + 282 + 2 gives frame 293 as the
    // first one at which a click is expected to count.
    const int waiting = open_frame + FramesOf(100) + FramesOf(4500) + 2;
    // Too early: the hero is still coming.
    ClickAt(open_frame + 100, 500, 300);
    int early_phase = -1;
    At(open_frame + 105, [&] { early_phase = castle_hero.phase; });
    ClickAt(waiting, 500, 300);
    bool leaving = false, gone = false, question = false;
    At(waiting + 5, [&] { leaving = castle_hero.phase == hero_leaving; });
    // The hero takes 3000 ms to leave, and the panels and the question come after that. Since the
    // branch is still closed, the question appears here, whereas the second hero's open branch
    // brings the help.
    At(waiting + 4 + FramesOf(3000) + 2, [&] {
        gone = !castle_hero.shown && castle_map.showing;
        question = screen_is_active(screen_question);
    });
    ASSERT_EQ(Run(waiting + 4 + FramesOf(3000) + 3), 0);
    EXPECT_EQ(early_phase, hero_coming);
    EXPECT_TRUE(leaving);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(question);
    EXPECT_EQ(CountOf("castle_hide_fast"), 1);
}

TEST_F(CastleKit, TheSecondHeroGreetsThenTheHelpOpensOnceThePanelsHaveSlidIn) {
    OpenCastle(castle_from_menu, [](player_progress_record& p) {
        open_branch(p);
        p.is_extra_start_time = true;
    });
    // This hero starts after 1200 ms instead of 100, so the wait ends at 2 + 76 + 282 + 2 = frame
    // 362. Escape dismisses him here, where the first hero was sent away by a click.
    const int waiting = open_frame + FramesOf(1200) + FramesOf(4500) + 2;
    Release(waiting, platform::HGEK_ESCAPE);
    const int left = waiting + 2 + FramesOf(3000);
    bool help_during_slide = true, help_after = false, question = true;
    // Ten frames after the hero has left, the panels are still sliding for their 500 ms. The
    // pending help must hold back until they stand still, so it is seen 36 frames after he leaves
    // and not here.
    At(left + 10, [&] { help_during_slide = castle_map.help_shown; });
    At(left + FramesOf(500) + 4, [&] {
        help_after = castle_map.help_shown;
        question = screen_is_active(screen_question);
    });
    ASSERT_EQ(Run(left + FramesOf(500) + 5), 0);
    EXPECT_FALSE(help_during_slide);
    EXPECT_TRUE(help_after);
    EXPECT_FALSE(question);
}

// A stored_slot of -1 marks a row in which nothing is stored. upgrade_after differs from
// upgrade_before only where a new part is added, not where a part is changed.
struct upgrade_row {
    const char* name;
    int upgrade_before;
    bool from_map;
    int slot;
    int upgrade_after;
    int stored_slot;
    const char* part;
    int builds;
};

TEST_F(CastleKit, AnUpgradeStoresThePartCountsANewOneUpToTheCapAndBuildsIt) {
    const upgrade_row rows[] = {
        {"first part from the build button", 0, true, 0, 1, 0, "castle_wall_stone", 1},
        {"the last part", 9, true, 9, 10, 9, "castle_finish", 1},
        {"a change from the castle", 3, false, 1, 3, 1, "castle_gate_stone", 1},
        {"a slot past the cap", 3, false, 12, 3, -1, "", 0},
    };
    for (const upgrade_row& row : rows) {
        ResetBackend();
        const int before = row.upgrade_before;
        // The edit raises the count of upgrades but leaves the part names empty. With no name
        // present beforehand, the number of empty names at the end shows exactly how many slots
        // were written.
        OpenCastle(castle_from_level, [before](player_progress_record& p) {
            open_branch(p);
            p.castle_upgrade = before;
            p.castle_coins = p.castle_coins_draw = 90;
        });
        const bool from_map = row.from_map;
        const int slot = row.slot;
        // The build button passes no slot, so in those rows the slot expected equals the count
        // before: 0 gives slot 0 and 9 gives slot 9. The direct call names its slot and passes
        // false for an opening from the castle.
        if (from_map)
            ClickElement(shown_frame, "a18_build");
        else
            At(shown_frame, [slot] { A18_HeroModeOpen("upgrade", false, slot); });
        // The choice is answered with its first variant.
        const int ok = ChoiceFrame(shown_frame);
        // With slot 12 there is no ok click, yet the run still lasts until StoredFrame, so a part
        // stored or built late would be noticed.
        if (row.slot < 10) ClickElement(ok, "a27_ok");
        const int end = StoredFrame(ok);
        player_progress_record seen;
        bool blocked = false;
        At(end, [&] {
            seen = player_progress;
            blocked = a18_blocked;
        });
        ASSERT_EQ(Run(end + 1), 0);
        EXPECT_EQ(seen.castle_upgrade, row.upgrade_after) << row.name;
        // The test for a stored slot comes first because -1 cast to size_t would index far outside
        // the names.
        if (row.stored_slot >= 0) EXPECT_EQ(seen.castle_name[static_cast<size_t>(row.stored_slot)], row.part) << row.name;
        EXPECT_EQ(std::count(seen.castle_name.begin(), seen.castle_name.end(), std::string()),
                  castle_part_count - (row.stored_slot >= 0 ? 1 : 0))
            << row.name;
        EXPECT_EQ(CountOf("upgrade_select_open"), 1) << row.name;
        EXPECT_EQ(CountOf("castle_build_step"), row.builds) << row.name;
        EXPECT_EQ(LogLinesWith("castle upgrade slot [12] is out of range"), row.builds ? 0 : 1) << row.name;
        EXPECT_TRUE(blocked) << row.name;
    }
}

TEST_F(CastleKit, MissingDataIsLoggedOnceAndTheScreenStillRuns) {
    // Two ways for a level to be unusable: level_05 is a number where a table is wanted, and
    // level_06 is absent. Names count from 1 and a18_levels from 0, so these are entries 4 and 5,
    // and entry 6 shows that the reading goes on after them.
    WithCastleData("a18_extra.back_pos_show = nil\na18_extra.level_05 = 7\na18_extra.level_06 = nil");
    OpenCastle(castle_from_level, open_branch);
    bool present5 = true, present6 = true, present7 = false;
    At(open_frame + 1, [&] {
        present5 = a18_levels[4].present;
        present6 = a18_levels[5].present;
        present7 = a18_levels[6].present;
    });
    Release(shown_frame + 10, platform::HGEK_ESCAPE);
    int kind = -2;
    TransitionAt(shown_frame + 12, &kind);
    ASSERT_EQ(Run(shown_frame + 13), 0);
    EXPECT_FALSE(present5);
    EXPECT_FALSE(present6);
    EXPECT_TRUE(present7);
    // The map is open for some fifty frames, so a count of one means that the report is not
    // repeated with every frame drawn.
    for (const char* key : {"a18_extra.back_pos_show", "a18_extra.level_05", "a18_extra.level_06"})
        EXPECT_EQ(LogLinesWith(key), 1) << key;
    EXPECT_EQ(kind, transition_castle_to_menu);
}

TEST_F(CastleKit, WithoutItsTableTheScreenLogsOnceAndRuns) {
    WithCastleData("a18_extra = nil");
    OpenCastle(castle_from_level, open_branch);
    Release(shown_frame + 10, platform::HGEK_ESCAPE);
    int kind = -2;
    TransitionAt(shown_frame + 12, &kind);
    ASSERT_EQ(Run(shown_frame + 13), 0);
    // With the whole table gone, one line naming the table is expected, and Escape must still lead
    // to the menu without any of the positions or levels the table holds.
    EXPECT_EQ(LogLinesWith("a18_extra.table"), 1);
    EXPECT_EQ(kind, transition_castle_to_menu);
}

}  // namespace
