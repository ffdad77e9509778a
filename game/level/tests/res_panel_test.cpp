// The resources and timer panel in the running game: what it loads per kind of level, its
// show and hide, the static vessel, "battle", the liquid's rectangle and floor, the warning
// tint, the bubbles bursting at the surface, and the mends for oversized slot counts.
#include "hero_hold.h"
#include "timer_kit.h"

#include "castle_levels.h"
#include "castle_levels.h"
#include "level_names.h"

namespace {

using namespace timer_test;
using ::testing::ElementsAre;

// Starts levels of different kinds from scripted frames and reads the global res_panel, its nodes
// and its flags, to see how the panel is built, moves and draws. Callbacks either check in place
// or write into locals that are judged after Run has returned. One run may start several levels in
// turn, each Play taking over from the level before, so readings belong to the level started last.
// Changes to the game's data go in through Data ahead of Play, because the panel takes them up as
// the level loads. Checks on motion leave frames between the cause and the reading, since the
// panel acts in its own update.
class ResPanelTest : public TimerKit {};

// One level and the panel it must bring: the ids of the resources node and icon, the number of
// part slots, and whether the vessel is static. A relaxed full level has a static vessel, while a
// bonus level keeps a moving one even when relaxed.
struct look_case {
    int common;
    bool timed;
    const char* main;
    const char* icon;
    int parts;
    bool is_static;
};

// A missing node becomes a readable text, so the comparison fails with a message instead of a
// crash on a null pointer.
std::string Id(const vorn_engine::NodePtr& node) { return node ? node->GetId() : std::string("(none)"); }

TEST_F(ResPanelTest, EachKindOfLevelLoadsItsResourcesLookPartsAndVessel) {
    const look_case cases[] = {
        {full_level, true, "g_int_res_main_gold", "g_int_res_icon_gold", 0, false},
        {full_level, false, "g_int_res_main_gold", "g_int_res_icon_gold", 0, true},
        {bonus_level, false, "g_int_res_main_bonus", "g_int_res_icon_gold", 0, false},
        {weapon_level, true, "g_int_res_main_weapon", "g_int_res_icon_weapon", 3, false},
        {object_level, true, "g_int_res_main_object_0", "g_int_res_icon_object_0", 1, false},
        {crash_level, true, "g_int_res_main_seal", "g_int_res_icon_crash", 4, false},
        {puzzle_level, true, "empty", "empty", 0, true},
        {battle_level, true, "empty", "empty", 0, true},
    };
    // The sample chapter plays level_1_07_crash as its crash mini-game; here it stands for a
    // board level of the mode "crash".
    At(start - 1, [] { Data("levels_mode." + level_names::crash + " = { name = 'crash' }"); });
    for (int i = 0; i < 8; ++i)
        At(start + i, [&, i] {
            // The index is captured by value because the loop has ended long before the callback
            // runs; `cases` may be a reference, as it lives until Run returns.
            const look_case& c = cases[i];
            Play(c.common, c.timed);
            EXPECT_EQ(Id(res_panel.res_main), c.main) << i;
            EXPECT_EQ(Id(res_panel.res_icon), c.icon) << i;
            EXPECT_EQ(res_panel.parts_total, c.parts) << i;
            EXPECT_EQ(res_panel.timer_static, c.is_static) << i;
            // Parts and gold share the panel's place: with parts the cover shows and the icon and
            // gold text hide, without parts the other way round.
            const bool parts = c.parts > 0;
            EXPECT_EQ(res_panel.cover_node->IsVisible(), parts) << i;
            EXPECT_EQ(res_panel.res_icon->IsVisible(), !parts) << i;
            EXPECT_EQ(res_panel.gold_text->IsVisible(), !parts) << i;
            EXPECT_EQ(res_panel.cover_node->GetChildCount(), c.parts) << i;
            // A puzzle and a battle both have the "empty" node here, but only the battle hides it.
            EXPECT_EQ(res_panel.res_main->IsVisible(), c.common != battle_level) << i;
            const bool puzzle = c.common == puzzle_level;
            EXPECT_EQ(res_panel.puzzle_cover->IsVisible(), puzzle) << i;
            EXPECT_EQ(res_panel.turns_text->IsVisible(), puzzle) << i;
            // The vessel's drawing order: caps, glass, glow, liquid, warning liquid, bubbles,
            // surface, burst, plate, turns.
            const std::vector<vorn_engine::NodePtr>& kids = res_panel.timer_main->GetChildren();
            // Guards the fixed indexes below; on a wrong count it leaves this callback only, and
            // the other levels are still checked.
            ASSERT_EQ(kids.size(), 20u) << i;
            EXPECT_EQ(kids[3]->GetId(), "g_int_timer_warning_light");
            // The liquid hangs one level deeper, as the first child of its holder.
            EXPECT_EQ(kids[4]->GetChild(0), res_panel.fill_active);
            // The eight bubbles take places 6 to 13, which puts the surface at 14.
            EXPECT_EQ(kids[6]->GetId(), "g_int_timer_bubble_1");
            EXPECT_EQ(kids[13]->GetId(), "g_int_timer_bubble_8");
            EXPECT_EQ(kids[14]->GetId(), "g_int_timer_fill_up");
            EXPECT_EQ(kids[17]->GetId(), "g_int_timer_bubble_explode");
            EXPECT_EQ(kids[19], res_panel.turns_text);
        });
    ASSERT_EQ(Run(start + 8), 0);
}

TEST_F(ResPanelTest, ACastleLevelShowsTheLaurelAndTheCastlePartsWhateverItsMode) {
    std::string main, icon;
    int parts = 0;
    At(start, [&] {
        // The level is a normal one by its name, and a normal level has no parts and the gold
        // look. The laurel and six parts therefore come from its being a castle level.
        StartCastleLevel(level_names::castle_normal, 0);
        main = Id(res_panel.res_main);
        icon = Id(res_panel.res_icon);
        parts = res_panel.parts_total;
    });
    ASSERT_EQ(Run(start + 1), 0);
    EXPECT_EQ(main, "g_int_res_main_puzzle");
    EXPECT_EQ(icon, "g_int_res_icon_laureal");
    EXPECT_EQ(parts, 6);
}

struct show_case {
    int common;
    bool timed;
    bool shows;
    bool slides;
};

TEST_F(ResPanelTest, TheShowSlidesThePanelsInThenFillsTheVesselButNotInABattle) {
    // A static vessel stays at its hidden point; the data puts that on the screen.
    const show_case cases[] = {
        {full_level, true, true, true}, {full_level, false, true, true}, {puzzle_level, false, true, true},
        {battle_level, true, false, false},
    };
    std::vector<bool> running, rising_seen, ended;
    std::vector<vorn_engine::LuaVector> res_at, timer_at;
    for (int i = 0; i < 4; ++i) {
        // The four levels start `settle` frames apart and each is judged 200 frames after its
        // start, so `settle` must stay above 200, or the next level would be the one judged.
        const int at = start + i * settle;
        At(at, [&, i] {
            Play(cases[i].common, cases[i].timed);
            running.push_back(res_panel.show_running);
            // One entry per level is added at its start, so the frame callbacks that follow can
            // write to index i.
            rising_seen.push_back(false);
        });
        for (int f = at + 1; f < at + 200; ++f)
            At(f, [&, i] { rising_seen[i] = rising_seen[i] || res_panel.rise_running; });
        At(at + 200, [&] {
            // A battle passes here too: its show never ran, so there is nothing left to end.
            ended.push_back(!res_panel.show_running && res_panel.sequence_phase != 1);
            res_at.push_back(res_panel.res_main->GetPosition());
            timer_at.push_back(res_panel.timer_main->GetPosition());
        });
    }
    ASSERT_EQ(Run(start + 4 * settle), 0);
    EXPECT_THAT(running, ElementsAre(true, true, true, false));
    EXPECT_THAT(rising_seen, ElementsAre(true, true, false, false)) << "a puzzle's vessel shows at once";
    EXPECT_THAT(ended, ElementsAre(true, true, true, true));
    // g_interface: resources shown at (986, 690), hidden at (1090, 690); the vessel at (986, 330).
    for (int i = 0; i < 3; ++i) {
        // Compared exactly: a slide has to finish on its target point, not merely near it.
        EXPECT_EQ(res_at[i].x, 986.0f) << i;
        EXPECT_EQ(timer_at[i].x, 986.0f) << i;
        EXPECT_EQ(timer_at[i].y, 330.0f) << i;
    }
    EXPECT_EQ(res_at[3].x, 1090.0f) << "a battle's resources never come in";
}

TEST_F(ResPanelTest, TheStaticVesselShowsAtItsHiddenPoint) {
    vorn_engine::LuaVector shown, hidden;
    At(start, [&] {
        // Gives the shown point a place of its own, so the two points can only agree if the
        // relaxed level puts the hidden point in its stead.
        Data("g_interface.timer_pos_show = { 900, 300 }");
        Play(full_level, false);
        shown = res_panel.timer_pos_show;
        hidden = res_panel.timer_pos_hide;
    });
    ASSERT_EQ(Run(start + 1), 0);
    EXPECT_EQ(shown.x, hidden.x);
    EXPECT_EQ(shown.y, hidden.y);
}

TEST_F(ResPanelTest, ViewModeSlidesChangeNoFlagOfTheShow) {
    std::vector<int> phases;
    bool ended = false;
    At(start, [] { Play(full_level, true); });
    // Still in the middle of the show, as show_running below confirms; the view's hide and show
    // must leave its phase and flags as they were.
    At(start + 60, [&] {
        phases.push_back(res_panel.sequence_phase);
        res_panel_view_hide();
        res_panel_view_show();
        phases.push_back(res_panel.sequence_phase);
        EXPECT_TRUE(res_panel.show_running);
        EXPECT_FALSE(res_panel.hide_requested);
    });
    // The interrupted show must still reach its normal end, phase 2.
    At(start + 200, [&] { ended = !res_panel.show_running && res_panel.sequence_phase == 2; });
    ASSERT_EQ(Run(start + 201), 0);
    EXPECT_EQ(phases[0], phases[1]);
    EXPECT_TRUE(ended);
}

// The fail sequence asks after the panel's update of its frame: the slide-out starts with the
// panel's next update, and from then on the timer does nothing more.
TEST_F(ResPanelTest, TheFailHideStartsWithTheNextUpdateAndStopsTheTimerForGood) {
    std::vector<int> phases;
    std::vector<float> left;
    float res_x = 0;
    // Adds one phase and one time at each call: entry 0 before the request, 1 right after it, 2
    // and 3 in the next two frames, 4 at the end. Copies handed to At still write to the same two
    // lists.
    const auto note = [&] {
        phases.push_back(res_panel.sequence_phase);
        left.push_back(res_panel.time_left);
    };
    At(start, [] {
        Play(full_level, true);
        // The countdown is switched on, so that equal times later mean that the hide stopped it.
        res_panel_timer_enable();
    });
    At(settle, [&] {
        note();
        res_panel_fail_hide();
        note();
    });
    At(settle + 1, note);
    At(settle + 2, note);
    At(settle + 90, [&] {
        note();
        res_x = res_panel.res_main->GetPosition().x;
    });
    ASSERT_EQ(Run(settle + 91), 0);
    // The request itself only sets phase 0; the next update turns it into 1, the slide-out, and it
    // stays there.
    EXPECT_THAT(phases, ElementsAre(2, 0, 1, 1, 1));
    EXPECT_EQ(left[2], left[4]) << "no countdown after the hide";
    EXPECT_EQ(res_x, 1090.0f) << "slid out to its hidden point";
}

TEST_F(ResPanelTest, ABattleNeitherShowsNorHidesThePanel) {
    // Both start as true, the value the test refuses, so they have to be overwritten by the
    // callback.
    bool show = true, hide = true;
    float res_x = 0;
    At(start, [&] {
        Play(battle_level, true);
        res_panel_fail_hide();
        hide = res_panel.hide_requested;
        res_panel_win_hide();
        show = res_panel.show_running;
    });
    // Late enough for a slide to have moved the node, had either hide started one.
    At(start + 60, [&] { res_x = res_panel.res_main->GetPosition().x; });
    ASSERT_EQ(Run(start + 61), 0);
    EXPECT_FALSE(show);
    EXPECT_FALSE(hide);
    EXPECT_EQ(res_x, 1090.0f) << "the win hide did not move it either";
}

struct liquid_case {
    int common;
    bool timed;
    float left_percent;
    // `stored` is the height the panel keeps in fill_height, `drawn` the height of the liquid's
    // sprite; they part only below two pixels.
    float stored, drawn;
};

// The height is the share of time left out of 280: 50 % gives 140 and 25 % gives 70. At 0.1 % the
// panel keeps 0.28 but draws 2. The static vessel stays full at 280 although only 10 % is left.
TEST_F(ResPanelTest, TheLiquidIsCutFromTheTopAndNeverDrawnBelowTwoPixels) {
    // timer_height 280 with its top-left corner at (-22, -140) in the vessel.
    const liquid_case cases[] = {
        {full_level, true, 50, 140, 140},
        {full_level, true, 0.1f, 0.28f, 2},
        {full_level, false, 10, 280, 280},
        {bonus_level, false, 25, 70, 70},
    };
    std::vector<float> stored, heights, tops, surfaces;
    for (int i = 0; i < 4; ++i) {
        const int at = start + i * settle;
        At(at, [&, i] { Play(cases[i].common, cases[i].timed); });
        At(at + settle - 3, [&, i] {
            // Time is held while the share is set, so the next frame draws exactly that share; the
            // hold is released after the reading, before the next level starts.
            hero_power_hold(true);
            res_panel.time_left = res_panel.time_total * cases[i].left_percent / 100;
        });
        At(at + settle - 2, [&] {
            stored.push_back(res_panel.fill_height);
            heights.push_back(res_panel.fill_active->GetSprite().GetHeight());
            tops.push_back(res_panel.fill_active->GetPosition().y);
            surfaces.push_back(res_panel.fill_up->GetPosition().y);
            hero_power_hold(false);
        });
    }
    ASSERT_EQ(Run(start + 4 * settle), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(stored[i], cases[i].stored, 0.01f) << i;
        EXPECT_FLOAT_EQ(heights[i], cases[i].drawn) << i;
        // The bottom edge stays at y 140 and only the top moves: 140 px puts it at 0, 2 px at 138,
        // a full vessel at -140.
        EXPECT_FLOAT_EQ(tops[i], -140 + 280 - cases[i].drawn) << i;
        EXPECT_FLOAT_EQ(surfaces[i], tops[i]) << i;
    }
}

TEST_F(ResPanelTest, TheWarningTintsTheGlowAndTheWarningLiquidWithItsPulse) {
    // The two alphas start out unequal, so they cannot match unless they were really read.
    float glow_alpha = -1, liquid_alpha = -2, warning_height = 0, active_height = 0;
    At(start, [] {
        Play(full_level, true);
        res_panel_timer_enable();
    });
    // Low enough to set off the warning; the reading 20 frames later leaves the pulse time to
    // become visible.
    At(settle, [] { res_panel.time_left = 19000; });
    At(settle + 20, [&] {
        glow_alpha = res_panel.warning_light->GetData().a;
        liquid_alpha = res_panel.fill_warning->GetData().a;
        warning_height = res_panel.fill_warning->GetSprite().GetHeight();
        active_height = res_panel.fill_active->GetSprite().GetHeight();
    });
    ASSERT_EQ(Run(settle + 21), 0);
    EXPECT_GT(glow_alpha, 0.0f);
    EXPECT_EQ(liquid_alpha, glow_alpha);
    EXPECT_EQ(warning_height, active_height);
    // 19000 of 150000 is a height of about 35.5 px, and the countdown can only lower it; the extra
    // 1 is room for rounding.
    EXPECT_LT(active_height, 280.0f * 19000 / 150000 + 1);
}

TEST_F(ResPanelTest, BubblesBurstWhereTheyReachTheSurface) {
    // A low liquid: bubbles from the bottom (y 136) meet its surface soon.
    // Each burst's height above the bottom and the liquid's height as last drawn.
    std::vector<std::pair<float, float>> bursts;
    At(start, [] {
        Play(full_level, true);
        res_panel_timer_enable();
    });
    At(settle, [] {
        hero_power_hold(true);
        // A fifth of the time is a liquid of about 56 px.
        res_panel.time_left = res_panel.time_total * 0.2f;
    });
    float last_y = 0;
    // Where the burst node stands just before the watch begins, so an earlier burst is not taken
    // for a new one.
    At(settle + 59, [&] { last_y = res_panel.bubble_burst->GetPosition().y; });
    // Bubbles already above the new surface burst at once; those rising after are measured.
    for (int f = settle + 60; f < settle + 600; ++f)
        At(f, [&] {
            // One node serves all the bursts and is moved to each, so a changed y marks a new
            // burst. Since y grows downwards, 136 - y is its height above the bubbles' starting
            // point.
            const float y = res_panel.bubble_burst->GetPosition().y;
            if (y != last_y) bursts.emplace_back(136 - y, res_panel.fill_height);
            last_y = y;
        });
    ASSERT_EQ(Run(settle + 600), 0);
    // Without bursts the loop below would have nothing to check.
    ASSERT_GT(bursts.size(), 3u) << "bubbles burst every second or so";
    // The liquid sinks while they rise: a burst is at most a frame or two behind its surface.
    for (const auto& burst : bursts) {
        // With a liquid of 56 px a burst has to lie from 59 up to, but not including, 63 px above
        // the bottom, which is y 77 down to just over 73.
        EXPECT_GE(burst.first, burst.second + 3);
        EXPECT_LT(burst.first, burst.second + 3 + 4) << "a bubble rises less than 2 px a frame";
    }
}

TEST_F(ResPanelTest, MoreThanTwentyBubblesOrPartsAreCutToTheSlotsAndLogged) {
    int bubbles = 0, parts = 0;
    At(start, [&] {
        // Both counts, 25 bubbles and 30 parts, are over the twenty slots, and the level is made a
        // board level so that its parts are loaded at all.
        Data("g_interface.num_timer_bubbles = 25; levels_crash." + level_names::crash + ".num_parts = 30; " +
             "levels_mode." + level_names::crash + " = { name = 'crash' }");
        Play(crash_level, true);
        bubbles = res_panel.bubble_count;
        parts = res_panel.parts_total;
    });
    // Thirty more frames are played after the load, so the panel's updates also run on the cut
    // counts.
    ASSERT_EQ(Run(start + 30), 0);
    EXPECT_EQ(bubbles, 20);
    EXPECT_EQ(parts, 20);
    // Exactly one line for each, so the cut is logged once and not again in each frame; the text
    // keeps the number the data asked for.
    EXPECT_EQ(LogLinesWith("num_timer_bubbles is 25; 20 bubbles are used"), 1);
    EXPECT_EQ(LogLinesWith("levels_crash [" + level_names::crash + "]: 30 parts, only 20 are shown"), 1);
}

}  // namespace
