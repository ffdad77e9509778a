// The level's statistics in the running game: chains (combo sounds, chain_cycle, the timer's
// start, turns, the longest chain), the counters with their profile keys and trophy kinds as
// task events feed them, the results of won levels and their commit, a puzzle without moves.
#include "task_kit.h"

#include "level_services.h"
#include "level_win.h"
#include "res_panel.h"

#include "vorn_sound.h"
#include "level_names.h"

namespace {

using screen_test::open_frame;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;


// Adds nothing to the kit and only gives the suite its name. The tests start levels from inside a
// running frame, mostly at open_frame, and feed the statistics by direct calls instead of drawing
// chains on the board.
class LevelStatsTest : public task_test::TaskKit {};

TEST_F(LevelStatsTest, LongChainsPlayTheirComboSoundsAndTheLongestChainIsTheProfilesBest) {
    std::vector<std::vector<bool>> playing;
    std::vector<int> longest;
    // Asks which sounds are playing, not which were just started. All the chains come in one
    // frame, so each reading also includes the sounds of the chains before it.
    const auto sounds = [] {
        return std::vector<bool>{vorn_engine::IsSoundPlaying("g_combo_1"), vorn_engine::IsSoundPlaying("g_combo_2"),
                                 vorn_engine::IsSoundPlaying("g_combo_3")};
    };
    At(open_frame, [&] {
        // Set before the level starts, because the level's longest chain begins from the profile's
        // best: after the first chain of 5 it already reads 8.
        player_progress.stat_max_chain = 8;
        StartLevel(0, 1);
        // From a best of 8, the chains of 5 and 7 change nothing, 9 and 12 raise it, and the final
        // 10 must not lower it again.
        for (int length : {5, 7, 9, 12, 10}) {
            level_stats_chain_length(length);
            playing.push_back(sounds());
            longest.push_back(level_stats.longest_chain);
        }
    });
    ASSERT_EQ(Run(open_frame + 1), 0);
    EXPECT_THAT(playing, ElementsAre(std::vector<bool>{false, false, false}, std::vector<bool>{true, false, false},
                                     std::vector<bool>{true, true, false}, std::vector<bool>{true, true, true},
                                     std::vector<bool>{true, true, true}));
    EXPECT_THAT(longest, ElementsAre(8, 8, 9, 12, 12));
    // The profile has the new best although nothing was committed, unlike the results of won
    // levels.
    EXPECT_EQ(player_progress.stat_max_chain, 12);
}

struct chain_case {
    int chapter, common;
    const char* mode;
    int turns;
    // How far turns_left falls. A battle counts its six turns in the statistics but takes none
    // from this number, while a puzzle does both.
    int puzzle_turns;
};

TEST_F(LevelStatsTest, ChainsCycleStartTheTimerOnceAndCountTurnsInBattleAndPuzzleLevels) {
    const chain_case cases[] = {{0, 1, "normal", 0, 0}, {0, 18, "battle", 6, 0}, {0, 4, "puzzle", 6, 6}};
    int checked = 0;
    // Each case gets a frame of its own. The index is captured by value because the callbacks run
    // inside Run, when this loop is long over.
    for (int i = 0; i < 3; ++i)
        At(open_frame + i, [&, i] {
            const chain_case& c = cases[i];
            StartLevel(c.chapter, c.common);
            // Guards the table against the content: if another kind of level stood at this place,
            // the expected turns would mean nothing.
            ASSERT_EQ(level_mode, c.mode);
            calls_.clear();
            // Only differences are compared, since the profile's chains carry over from case to
            // case and the turns at the start come from the level.
            const int chains_before = player_progress.stat_chains;
            const int turns_before = turns_left;
            const bool running_before = res_panel.timer_run;
            std::vector<int> cycle;
            // Six chains take the cycle round twice, which shows that it goes from 3 back to 1 and
            // not to 0.
            for (int n = 0; n < 6; ++n) {
                level_stats_chain_made();
                cycle.push_back(chain_cycle);
            }
            EXPECT_THAT(cycle, ElementsAre(1, 2, 3, 1, 2, 3)) << c.mode;
            EXPECT_EQ(level_stats.chains, 6);
            EXPECT_EQ(player_progress.stat_chains, chains_before + 6);
            EXPECT_EQ(level_stats.turns, c.turns) << c.mode;
            EXPECT_FALSE(running_before) << c.mode;
            EXPECT_TRUE(res_panel.timer_run) << c.mode;
            EXPECT_EQ(turns_before - turns_left, c.puzzle_turns) << c.mode;
            ++checked;
        });
    ASSERT_EQ(Run(open_frame + 3), 0);
    // A failed ASSERT leaves its callback before the count, so fewer than three here means a case
    // was cut short or never ran.
    EXPECT_EQ(checked, 3);
}

TEST_F(LevelStatsTest, TheTimerStartsWithTheFirstChainNotAtTheLevelStart) {
    bool at_start = true;
    At(open_frame, [&] {
        StartLevel(0, 1);
        calls_.clear();
    });
    // The timer is read before the chain is made, after thirty frames of play without one, so the
    // passing of time alone can't have started it.
    At(open_frame + 30, [&] {
        at_start = res_panel.timer_run;
        level_stats_chain_made();
    });
    ASSERT_EQ(Run(open_frame + 31), 0);
    EXPECT_FALSE(at_start);
    EXPECT_TRUE(res_panel.timer_run);
    EXPECT_EQ(level_stats.most_bonuses, 0);
}

// An event, the mode it comes in, and what it leaves: level counter, profile statistic and
// the trophy checks it asked for.
struct counter_case {
    // The sub id can split one kind: kind 10 counts a fired hero with sub id 2 and a used help
    // with 0.
    int kind, amount, sub_id;
    int chapter, common;
    bool castle;
    // Pointers to members let one loop check a different counter and statistic in each case.
    int level_stats_record::*counter;
    int player_progress_record::*stat;
    // Added to the counter and the statistic alike, and 0 where the mode or the kind must leave
    // both alone.
    int counted;
    std::vector<std::string> trophies;
};

// Several kinds can share a target: 3 and 4 both feed the monoliths, while 11 and 18 have their
// own level counters but one bomb statistic. The same kind can also be ignored elsewhere, as gems
// are in object and castle levels.
TEST_F(LevelStatsTest, TaskEventsFeedTheCountersProfileStatisticsAndTrophiesByMode) {
    using L = level_stats_record;
    using P = player_progress_record;
    // (0, 1) normal, (0, 0) weapon, (0, 5) bonus, (0, 18) battle, (0, 3) object.
    const std::vector<counter_case> cases = {
        {1, 1, 0, 0, 1, false, &L::tiles_hit, &P::stat_tiles, 1, {"trophy_check(2)"}},
        {1, 1, 0, 0, 0, false, &L::tiles_hit, &P::stat_tiles, 0, {}},
        {2, 1, 0, 0, 1, false, &L::gems, &P::stat_gems, 1, {"trophy_check(3)"}},
        {2, 1, 0, 0, 3, false, &L::gems, &P::stat_gems, 0, {}},
        {2, 1, 0, 0, 0, true, &L::gems, &P::stat_gems, 0, {}},
        {3, 2, 0, 0, 1, false, &L::monoliths, &P::stat_monoliths, 2, {"trophy_check(1)"}},
        {4, 1, 0, 0, 1, false, &L::monoliths, &P::stat_monoliths, 1, {"trophy_check(1)"}},
        {5, 1, 0, 0, 1, false, &L::chests, &P::stat_chests, 1, {"trophy_check(4)"}},
        {5, 1, 0, 0, 18, false, &L::chests, &P::stat_chests, 0, {}},
        {5, 2, 0, 0, 5, false, &L::bonus_chests, &P::stat_bonuslevel_chests, 2, {"trophy_check(4)"}},
        {6, 1, 0, 0, 1, false, &L::phoenixes, &P::stat_phoenix, 1, {"trophy_check(8)"}},
        {6, 1, 0, 0, 4, false, &L::phoenixes, &P::stat_phoenix, 0, {}},
        {7, 1, 0, 0, 1, false, &L::coins, &P::stat_coins, 1, {"trophy_check(5)"}},
        {8, 3, 4, 0, 1, false, &L::chips, &P::stat_chips, 3, {"trophy_check(0)"}},
        {10, 1, 2, 0, 1, false, &L::heroes_fired, &P::stat_heroes, 1, {"trophy_check(10)"}},
        {10, 1, 0, 0, 1, false, &L::help_used, &P::stat_zeus_help, 1, {"trophy_check(10)"}},
        {11, 1, 0, 0, 1, false, &L::bombs, &P::stat_bombs, 1, {"trophy_check(7)"}},
        {18, 1, 0, 0, 1, false, &L::lightnings, &P::stat_bombs, 1, {"trophy_check(7)"}},
        {15, 1, 0, 0, 1, false, &L::medusas, &P::stat_meduza, 1, {"trophy_check(1)"}},
        {16, 2, 0, 0, 1, false, &L::clouds, &P::stat_cloud_black, 2, {}},
        {17, 1, 0, 0, 0, false, &L::weapon_parts, &P::stat_weapon, 1, {}},
        {9, 1, 0, 0, 1, false, &L::chips, &P::stat_chips, 0, {}},
    };
    int checked = 0;
    for (size_t i = 0; i < cases.size(); ++i)
        At(open_frame + static_cast<int>(i), [&, i] {
            const counter_case& c = cases[i];
            if (c.castle)
                StartCastleLevel(level_names::castle_normal, 0);
            else
                StartLevel(c.chapter, c.common);
            // Starting from 10 shows that the event adds and doesn't overwrite: two monoliths make
            // 12, and an ignored event leaves 10.
            player_progress.*c.stat = 10;
            // Drops whatever starting the level recorded, so the trophy checks compared below come
            // from the event alone.
            calls_.clear();
            task_progress_event(c.kind, c.amount, c.sub_id);
            EXPECT_EQ(level_stats.*c.counter, c.counted) << "case " << i;
            EXPECT_EQ(player_progress.*c.stat, 10 + c.counted) << "case " << i;
            EXPECT_THAT(CallsStarting("trophy_check"), ElementsAreArray(c.trophies)) << "case " << i;
            ++checked;
        });
    ASSERT_EQ(Run(open_frame + static_cast<int>(cases.size())), 0);
    EXPECT_EQ(checked, static_cast<int>(cases.size()));
}

// The table above looks at one statistic per case, so the double count of a single chest needs a
// test of its own.
TEST_F(LevelStatsTest, ABonusLevelsChestCountsInBothChestStatistics) {
    At(open_frame, [] {
        StartLevel(0, 5);
        task_progress_event(5, 1, 0);
    });
    ASSERT_EQ(Run(open_frame + 1), 0);
    EXPECT_EQ(player_progress.stat_chests, 1);
    EXPECT_EQ(player_progress.stat_bonuslevel_chests, 1);
    EXPECT_EQ(level_stats.bonus_chests, 1);
}

struct commit_case {
    const char* what;
    int chapter, common;
    int castle;  // 0 none, 1 castle level, 2 gallery battle
    bool with_help;
    // The run starts at 2 in each case, so the three outcomes can't be confused: 3 means it grew,
    // 0 that it broke and 2 that it stayed.
    int contract_after;
};

TEST_F(LevelStatsTest, TheRunOfLevelsWonWithoutHelpGrowsBreaksOrStaysByTheKindOfWin) {
    const std::vector<commit_case> cases = {
        {"normal, no help", 0, 1, 0, false, 3}, {"normal, help", 0, 1, 0, true, 0},
        {"battle, no help", 0, 11, 0, false, 3}, {"puzzle", 0, 4, 0, false, 2},
        {"castle level", 0, 1, 1, false, 2},    {"gallery battle", 0, 1, 2, false, 2},
    };
    int checked = 0;
    for (size_t i = 0; i < cases.size(); ++i)
        At(open_frame + static_cast<int>(i), [&, i] {
            const commit_case& c = cases[i];
            if (c.castle == 1)
                StartCastleLevel(level_names::castle_normal, 0);
            else
                StartLevel(c.chapter, c.common);
            // Set in every case, also to false, so the flag can't carry over. The gallery case
            // starts as an ordinary level and differs from the first one only by this flag.
            gallery_battle_flag = c.castle == 2;
            player_progress.stat_zeus_nohelplevel_contract = 2;
            // Leaving this call out is what makes a win count as helped. Puzzle, castle and
            // gallery wins do make it and still keep their run at 2.
            if (!c.with_help) level_stats_won_without_help();
            level_stats_commit();
            EXPECT_EQ(player_progress.stat_zeus_nohelplevel_contract, c.contract_after) << c.what;
            ++checked;
        });
    ASSERT_EQ(Run(open_frame + static_cast<int>(cases.size())), 0);
    EXPECT_EQ(checked, static_cast<int>(cases.size()));
}

// Results wait in the level's own record until the commit, but the trophy checks are asked for as
// soon as each result is reported. The four reports leave three checks, as one of them asks for
// none.
TEST_F(LevelStatsTest, WonLevelResultsCommitOnlyWithAWinAndTestTheirTrophies) {
    std::vector<std::string> trophies;
    int committed_before = -1;
    At(open_frame, [&] {
        player_progress.stat_puzzle_completed = 4;
        StartLevel(0, 4);
        calls_.clear();
        level_stats_puzzle_won();
        level_stats_halftime_won();
        level_stats_nozeus_add(2);
        level_stats_battle_won(1);
        trophies = CallsStarting("trophy_check");
        // Read between the reports and the commit, the only moment that shows the profile is still
        // untouched.
        committed_before = player_progress.stat_puzzle_completed;
        level_stats_commit();
    });
    // A castle puzzle won before counts no puzzle.
    At(open_frame + 1, [&] {
        // The new start clears the puzzle counted in the previous frame. With 2 stored for this
        // castle level the win adds nothing, and with 1 it counts.
        StartCastleLevel(level_names::castle_puzzle, 1);
        player_progress.extra_levels[1] = 2;
        level_stats_puzzle_won();
        EXPECT_EQ(level_stats.puzzles_won, 0);
        player_progress.extra_levels[1] = 1;
        level_stats_puzzle_won();
        EXPECT_EQ(level_stats.puzzles_won, 1);
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_THAT(trophies, ElementsAre("trophy_check(11)", "trophy_check(9)", "trophy_check(6)"));
    EXPECT_EQ(committed_before, 4) << "nothing is committed before the win";
    // The 4 set at the start plus the one committed puzzle. The castle puzzle of the second frame
    // isn't in it, because no commit follows there.
    EXPECT_EQ(player_progress.stat_puzzle_completed, 5);
    EXPECT_EQ(player_progress.stat_level_halftime, 1);
    EXPECT_EQ(player_progress.stat_no_zeus, 2);
    EXPECT_EQ(player_progress.stat_monster_battle, 1);
}

// The same call is made twice with five turns left, first with the task open and then with it
// done. The fill target is set to a marker beforehand, so any change of it shows that a turn was
// spent.
TEST_F(LevelStatsTest, APuzzleWithoutMovesSpendsItsTurnsOnlyWhileATaskIsOpen) {
    // A spent turn sets the liquid's target anew.
    const float untouched = -1;
    std::vector<bool> turn_spent;
    std::vector<int> turns;
    At(open_frame, [&] {
        // The row has to be in place before the level starts, so that the level begins with this
        // one task.
        TaskRow(level_names::puzzle, "{ type = 8, num = 2, param = 0 }");
        StartLevel(0, 4);
        calls_.clear();
        turns_left = 5;
        res_panel.puzzle_fill_target = untouched;
        puzzle_no_moves();
        turn_spent.push_back(res_panel.puzzle_fill_target != untouched);
        turns.push_back(turns_left);
        // The task wants two of type 8, so this event completes it, and the call in the next frame
        // finds no open task.
        task_progress_event(8, 2, 0);
    });
    At(open_frame + 1, [&] {
        calls_.clear();
        turns_left = 5;
        res_panel.puzzle_fill_target = untouched;
        puzzle_no_moves();
        turn_spent.push_back(res_panel.puzzle_fill_target != untouched);
        turns.push_back(turns_left);
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_THAT(turn_spent, ElementsAre(true, false));
    // With the task open all five turns go at once, not just one. With it done they stay.
    EXPECT_THAT(turns, ElementsAre(0, 5));
}

// The play time grows by the frame time once a frame, in a level as anywhere.
TEST_F(LevelStatsTest, PlayTimeGrowsOncePerLevelFrame) {
    // The samples lie 60 frames apart, so at 16 ms a frame the difference is 960 ms. Counting the
    // time twice in a level would give 1920.
    int before = 0, after = 0;
    At(open_frame, [] { StartLevel(0, 1); });
    At(open_frame + 10, [&] { before = player_progress.stat_playtime; });
    At(open_frame + 70, [&] { after = player_progress.stat_playtime; });
    ASSERT_EQ(Run(open_frame + 71), 0);
    EXPECT_EQ(after - before, 60 * 16);
}

}  // namespace
