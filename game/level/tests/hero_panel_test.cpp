// The heroes panel in the whole game: the level's slots with their gaps, chips flying in and
// charging rank by rank, the gauge, held chips, hover and click, arming, firing, withdrawal,
// the discharge, the clock's hold, the task event, the no-target test and the mends for
// gauge sizes outside the gauge and a fire spot due after the power.
#include "task_kit.h"

#include "game_field.h"
#include "hero_panel.h"
#include "level_timer.h"
#include "player_progress.h"

#include <gmock/gmock.h>

namespace task_test {
namespace {

using ::testing::ElementsAre;
using screen_test::open_frame;

// A level by chapter and place: level_2_03_gold holds Theseus in slot number 2 and Perseus in
// slot 3, slot 1 empty; level_1_17_gold Bellerophon and Heracles in slots 1 and 2.
struct level_place {
    int chapter, common;
};
// Both numbers count from zero while the level names count from one, so {1, 2} is level_2_03_gold
// and {0, 16} is level_1_17_gold.
const level_place theseus_level = {1, 2}, bellerophon_level = {0, 16};

// The tests queue callbacks by frame with At and then play them with Run. State must be read
// inside a callback, at the frame it belongs to, and copied into locals for the checks after Run.
class HeroPanelTest : public TaskKit {
protected:
    void TearDown() override {
        // The panel is a global, so without this reset its slots, ranks and held chips would carry
        // over into the next test. It goes first, which drops the slots' node pointers before the
        // base fixture is torn down.
        hero_panel = hero_panel_record();
        TaskKit::TearDown();
    }

    // The index counts from zero: Slot(1) is the slot whose click zone is hero_slot_2.
    static hero_slot& Slot(int i) { return hero_panel.slots[i]; }

    // The level at that place, with every tip seen: a hero's tip would take the clicks these
    // tests make.
    static void StartWithoutTips(level_place place) {
        // A false flag stands for a tip already seen. The flags are cleared before the level
        // starts, so that no tip is due from its first frame on.
        player_progress.is_tip.fill(false);
        StartLevel(place.chapter, place.common);
    }

    // Ranks 1..3 take 2, 3 and 4 chips.
    static void SmallGauge(const char* hero) {
        // Call this before the level starts, because each slot carries its own collect sizes. The
        // hero is given by its key in g_heroes. A failed ASSERT here leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(game_script().DoLuaString(std::string("g_heroes.") + hero + ".collect = { 2, 3, 4 }"), 0);
    }

    // Counts over the fills of all ranks together; a fill without a node counts as not visible.
    static int VisibleFills(const hero_slot& s) {
        int n = 0;
        for (const auto& rank : s.fill)
            for (const vorn_engine::NodePtr& node : rank) n += node && node->IsVisible();
        return n;
    }
};

TEST_F(HeroPanelTest, EmptySlotsKeepTheOthersNumbersAndEachSlotReadsItsHero) {
    std::vector<std::string> ids;
    At(open_frame, [] { StartWithoutTips(theseus_level); });
    At(open_frame + 1, [&] {
        EXPECT_FALSE(Slot(0).present);
        EXPECT_TRUE(Slot(1).present);
        EXPECT_TRUE(Slot(2).present);
        EXPECT_EQ(Slot(2).hero, "h03_per");
        EXPECT_EQ(Slot(2).zone, "hero_slot_3");
        EXPECT_EQ(Slot(1).zone, "hero_slot_2");
        EXPECT_EQ(Slot(1).show_pos.y, 566) << "the second slot's place";
        EXPECT_EQ(Slot(1).chip, 1);
        EXPECT_TRUE(Slot(1).is_ready);
        // The first slot is empty here, and the answer is an empty id rather than the hero of the
        // next filled slot.
        EXPECT_EQ(heroes_first_hero_id(), "");
        // Starting a second level in the same run shows that the slots are read anew: slot 3,
        // filled until now, must come out empty.
        StartWithoutTips(bellerophon_level);
    });
    At(open_frame + 2, [&] {
        for (const hero_slot& s : hero_panel.slots) ids.push_back(s.present ? s.hero : "-");
    });
    ASSERT_EQ(Run(open_frame + 3), 0);
    EXPECT_THAT(ids, ElementsAre("h04_bel", "h05_her", "-"));
}

TEST_F(HeroPanelTest, ChipsRaiseTheRankAtEachGaugesEndAndAtRankThreeAreHeldThenDropped) {
    struct seen {
        int rank, charge, fills;
        bool ranked_sound;
    };
    std::vector<seen> steps;
    At(open_frame, [] {
        SmallGauge("h02_the");
        StartWithoutTips(theseus_level);
    });
    At(open_frame + 1, [&] {
        // Indexed by the rank just reached. The empty entry for rank 0 is not looked up, since the
        // sound is asked for only after the rank has changed.
        const char* const sounds[] = {"", "g_hero_rank_1", "g_hero_rank_23", "g_hero_rank_3"};
        // Nine chips are exactly the whole gauge, 2 + 3 + 4. They are handed over directly within
        // one frame, without any flight.
        for (int chip = 1; chip <= 9; ++chip) {
            const int rank_before = Slot(1).rank;
            hero_activate(Slot(1));
            const bool ranked = Slot(1).rank != rank_before;
            steps.push_back({Slot(1).rank, Slot(1).charge, VisibleFills(Slot(1)),
                             ranked && vorn_engine::IsSoundPlaying(sounds[Slot(1).rank])});
        }
        hero_activate(Slot(1));
        EXPECT_EQ(Slot(1).pending, 1) << "a chip at rank 3 is held";
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    // The three rows are read together, one column per chip. Chip 2 completes the first gauge, so
    // the rank becomes 1 and the charge falls back to 0; chip 5 completes the second and chip 9
    // the third. The visible fills equal the rank, plus one while a further gauge is partly
    // charged: chip 3 gives rank 1, charge 1 and 2 fills.
    const int expected_rank[] = {0, 1, 1, 1, 2, 2, 2, 2, 3};
    const int expected_charge[] = {1, 0, 1, 2, 0, 1, 2, 3, 0};
    const int expected_fills[] = {1, 1, 2, 2, 2, 3, 3, 3, 3};
    // This has to be an ASSERT, because the loop below indexes the expected rows, which have nine
    // entries, by the number of steps.
    ASSERT_EQ(steps.size(), 9u);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].rank, expected_rank[i]) << "chip " << i + 1;
        EXPECT_EQ(steps[i].charge, expected_charge[i]) << "chip " << i + 1;
        EXPECT_EQ(steps[i].fills, expected_fills[i]) << "chip " << i + 1;
        if (i == 1 || i == 4 || i == 8) EXPECT_TRUE(steps[i].ranked_sound) << "chip " << i + 1;
    }
}

TEST_F(HeroPanelTest, AChipOfTheHerosSkinFliesInArrivesAndChargesAndTwentyFlightsAtMost) {
    // The starting values are the opposite of what is expected where possible, so a callback that
    // did not run fails the test.
    bool taken = false, other = false;
    int flying = 0;
    At(open_frame, [] { StartWithoutTips(theseus_level); });
    At(open_frame + 1, [&] {
        taken = heroes_charge_chip(1, 500, 300);
        // Skin 4 is neither Theseus' (1) nor Perseus' (2).
        other = heroes_charge_chip(4, 500, 300);
        // With the chip taken above, 26 are sent in one frame, before any can land. Twenty get a
        // flight and six are lost.
        for (int k = 0; k < 25; ++k) heroes_charge_chip(1, 500, 300);
        for (bool f : Slot(1).flight) flying += f;
        EXPECT_TRUE(heroes_chip_in_flight());
    });
    // 20 chips arrived: ranks of 4 and 5 and 6 need 15, the other 5 are held at rank 3.
    int rank = 0, pending = 0;
    bool in_flight = true;
    At(open_frame + 3 * second, [&] {
        rank = Slot(1).rank;
        pending = Slot(1).pending;
        in_flight = heroes_chip_in_flight();
    });
    ASSERT_EQ(Run(open_frame + 3 * second + 1), 0);
    EXPECT_TRUE(taken);
    EXPECT_FALSE(other) << "a chip of another skin goes to no hero";
    EXPECT_EQ(flying, 20) << "the 21st and later chips are lost";
    EXPECT_FALSE(in_flight);
    EXPECT_EQ(rank, 3);
    EXPECT_EQ(pending, 5);
}

TEST_F(HeroPanelTest, AChargedHeroArmsTheRightButtonWithdrawsAndABoardClickFiresUntilTheDischarge) {
    bool armed = false, withdrawn_rank = false, board_off = false, fired = false, held = false, running = false;
    int kind = 0;
    At(open_frame, [] {
        SmallGauge("h02_the");
        StartWithoutTips(theseus_level);
    });
    At(open_frame + slide_frames, [] {
        // The phase is set before the hero is charged, and two chips then fill the first gauge of
        // 2, which gives rank 1.
        board.move_phase = 3;
        hero_activate(Slot(1));
        hero_activate(Slot(1));
    });
    ClickZone(open_frame + slide_frames + 1, "g_int", "hero_slot_2");
    At(open_frame + slide_frames + 5, [&] {
        armed = Slot(1).armed;
        // The kind is read only while the board's fire is active, so the 2 expected below proves
        // both at once.
        kind = board.fire_active ? board.fire_kind : 0;
    });
    Release(open_frame + slide_frames + 6, platform::HGEK_RBUTTON);
    At(open_frame + slide_frames + 9, [&] {
        withdrawn_rank = !Slot(1).armed && Slot(1).rank == 1;
        board_off = board.fire_active == 0;
    });
    // The hero is armed again with no new chip, which works only because the withdrawal left its
    // rank at 1.
    ClickZone(open_frame + slide_frames + 10, "g_int", "hero_slot_2");
    At(open_frame + slide_frames + 14, [&] {
        const field_cell& c = board.cell(11, 3);
        // The pointer is put on the cell one frame from now, ahead of the button release at frame
        // 17, so that the release lands on the board and not on the hero's slot.
        window_->MouseMove(window_->FramesRun() + 1, static_cast<float>(c.x), static_cast<float>(c.y));
    });
    Release(open_frame + slide_frames + 17, platform::HGEK_LBUTTON);
    At(open_frame + slide_frames + 20, [&] {
        fired = Slot(1).running;
        held = timer_paused_by(pause_by_hero_power);
    });
    // fire_time 2500 ms, then 500 ms of discharge.
    int rank_after = -1, hero_events = 0;
    bool still_held = true;
    // The two spans add up to 3000 ms, which is the 3 * second here; the 30 extra frames are room
    // for the end to be handled.
    At(open_frame + slide_frames + 20 + 3 * second + 30, [&] {
        running = Slot(1).running || Slot(1).discharging;
        rank_after = Slot(1).rank;
        still_held = timer_paused_by(pause_by_hero_power);
        // Theseus is h02_the, so his index counted from zero is 1.
        hero_events = task_panel.totals.heroes[1];
    });
    ASSERT_EQ(Run(open_frame + slide_frames + 20 + 3 * second + 31), 0);
    EXPECT_TRUE(armed);
    EXPECT_EQ(kind, 2);
    EXPECT_TRUE(withdrawn_rank) << "the withdrawn hero keeps its rank";
    EXPECT_TRUE(board_off);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(held) << "the level clock stands while the power runs";
    EXPECT_FALSE(running);
    EXPECT_EQ(rank_after, 0);
    EXPECT_FALSE(still_held);
    EXPECT_EQ(hero_events, 1) << "task event 10 by the hero's index";
}

TEST_F(HeroPanelTest, AHeroWithNothingToStrikeShowsItsNoTargetCoverAndStaysCharged) {
    bool started = true;
    int rank = 0;
    At(open_frame, [] {
        SmallGauge("h04_bel");
        StartWithoutTips(bellerophon_level);
    });
    At(open_frame + slide_frames, [] {
        // With every stone's kind set to 0 the board offers this hero nothing to strike, though
        // the hero itself is charged to rank 1 just below.
        for (field_element& e : board.elements)
            if (e.kind == kind_stone) e.kind = 0;
        hero_activate(Slot(0));
        hero_activate(Slot(0));
    });
    ClickZone(open_frame + slide_frames + 1, "g_int", "hero_slot_1");
    At(open_frame + slide_frames + 5, [&] {
        // Either sign counts as a start: the board waiting for a shot, or the power already
        // running.
        started = board.fire_active != 0 || Slot(0).running;
        rank = Slot(0).rank;
    });
    bool notarget_on = false;
    At(open_frame + slide_frames + 5, [&] {
        // The search gives a negative index when the cover is not there, so the index is checked
        // before the node is read.
        const int found = cover_manager_find(hero_panel_covers, "g_heroes", "h04_bel_click_notarget");
        notarget_on = found >= 0 && hero_panel_covers.nodes[found].enabled;
    });
    ASSERT_EQ(Run(open_frame + slide_frames + 6), 0);
    EXPECT_FALSE(started);
    EXPECT_EQ(rank, 1);
    EXPECT_TRUE(notarget_on);
}

TEST_F(HeroPanelTest, GaugeSizesOutsideOneToTenAreClampedAndLogged) {
    std::array<int, 4> collect{};
    At(open_frame, [] {
        // One size lies below the range, one above it and one inside: 0 becomes 1, 12 becomes 10,
        // and 3 stays. The Lua list counts from one, and the slot's array keeps that numbering, so
        // its entry 0 is not checked.
        ASSERT_EQ(game_script().DoLuaString("g_heroes.h02_the.collect = { 0, 12, 3 }"), 0);
        StartWithoutTips(theseus_level);
    });
    At(open_frame + 1, [&] { collect = Slot(1).collect; });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_EQ(collect[1], 1);
    EXPECT_EQ(collect[2], 10);
    EXPECT_EQ(collect[3], 3);
    // The message names the hero, the entry, the bad value and the one used instead, and must be
    // written exactly once.
    EXPECT_EQ(LogLinesWith("hero [h02_the]: collect[2] = 12 is outside 1..10; 10 is used"), 1);
}

TEST_F(HeroPanelTest, APowersEndStopsTheFireSpotStillDue) {
    bool due = true;
    At(open_frame, [] {
        SmallGauge("h04_bel");
        StartWithoutTips(bellerophon_level);
    });
    At(open_frame + 1, [&] {
        hero_activate(Slot(0));
        hero_activate(Slot(0));
        // The flag is set by hand, so the power's end is reached without a click, a shot or the
        // wait for the power's own time.
        Slot(0).running = true;
        hero_slot_power_end(Slot(0));
        due = countdown_timer_running(Slot(0).firespot_timer);
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_FALSE(due);
}

}  // namespace
}  // namespace task_test
