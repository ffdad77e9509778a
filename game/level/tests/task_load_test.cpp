// Loading the task slots from the level's row: the look of each kind by mode, castle flag and
// the profile's place, the plural rules of hero tasks, `all` targets from the board, and the
// entries that are skipped.
#include "task_kit.h"

#include "game_field.h"
#include "res_flyouts.h"
#include "level_services.h"
#include "level_names.h"

namespace {

using screen_test::open_frame;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;


// Each case queues callbacks with At for chosen frames, and Run then plays the program through
// them. A callback writes a task row into the game's Lua tables and starts the level, in that
// order, because the load reads the row. The filled slots are read back from the global task_panel
// in that same callback, or in a later frame where motion matters. Levels follow each other in one
// run, so numbers needed after Run are copied into locals before the next start replaces them.
class TaskLoadTest : public task_test::TaskKit {};

// One level start and what its slots must show. chapter and common go to StartLevel, and level is
// the name they must lead to. A look reads: kind, target, the word all when the row gives no num,
// icon, cover in brackets, text. So { type = 10, param = 3 } becomes "10 0 all
// g_int_task_icon_hero_4 [hero_h04_bel] ". param counts from 0, icons and covers from 1.
struct level_case {
    int chapter, common;
    std::string level;
    const char* row;
    std::vector<std::string> looks;
};

TEST_F(TaskLoadTest, EachKindShowsItsIconCoverAndTextByModeAndPluralRule) {
    // The first row has five entries but four looks, as the panel has four slots. Its hero entries
    // take 1, 3 and 7 so that each plural form (once, a few, many) is met.
    const std::vector<level_case> cases = {
        {0, 1, level_names::full,
         "{ type = 8, num = 5, param = 2 }, { type = 10, num = 1, param = 0 }, { type = 10, num = 3, param = 1 },"
         "{ type = 10, num = 7, param = 2 }, { type = 7, num = 2 }",
         {"8 5 g_int_task_icon_chip_3 [chip_3] Collect 5 green chips",
          "10 1 g_int_task_icon_hero_1 [hero_h01_ger] Fire hero 1's power once",
          "10 3 g_int_task_icon_hero_2 [hero_h02_the] Fire hero 2's power 3 times (a few)",
          "10 7 g_int_task_icon_hero_3 [hero_h03_per] Fire hero 3's power 7 times (many)"}},
        {0, 4, level_names::puzzle, "{ type = 2, num = 3 }, { type = 10, param = 3 }, { type = 7 }",
         {"2 3 g_int_task_icon_gem [gem] Collect 3 gems", "10 0 all g_int_task_icon_hero_4 [hero_h04_bel] ",
          "7 0 all g_int_task_icon_coin [coin] Collect %1% coins"}},
        {0, 3, level_names::object, "{ type = 2, num = 4 }",
         {"2 4 g_int_task_icon_object_1 [object_1] Find every relic of the land"}},
        {0, 6, level_names::crash, "{ type = 2, num = 2 }", {"2 2 g_int_task_icon_crash [crash] Find every crash part"}},
        {0, 5, level_names::short_bonus, "{ type = 2, num = 2 }, { type = 4, num = 3 }", {"2 2 empty [] ", "4 3 empty [] "}},
        {1, 0, level_names::weapon_2, "{ type = 17, num = 2 }",
         {"17 2 g_int_task_icon_weapon [weapon] Find every weapon part"}},
        {0, 0, level_names::weapon, "{ type = 17, num = 2 }",
         {"17 2 g_int_task_icon_weapon [weapon_start] Find the hidden weapon parts under the chips"}},
        // Sub-ids the totals cannot hold and unknown kinds are skipped; hero 8 (the ninth) is not.
        {0, 1, level_names::full,
         "{ type = 8, num = 2, param = 16 }, { type = 10, num = 2, param = 9 }, { type = 99, num = 1 },"
         "{ type = 8, num = 2, param = -1 }, { type = 10, num = 2, param = 8 }",
         {"10 2 g_int_task_icon_hero_9 [hero_h09_pla] Fire hero 9's power 2 times (a few)"}},
    };
    int checked = 0;
    // The sample chapter plays level_1_07_crash as its crash mini-game; here it stands for a
    // board level of the mode "crash".
    At(open_frame, [] {
        // The crash row is the fourth case and starts at open_frame + 9, so the mode is changed
        // well before that load reads it.
        ASSERT_EQ(game_script().DoLuaString("levels_mode." + level_names::crash + " = { name = 'crash' }"), 0);
    });
    // Case i starts at open_frame + 3 * i, over the level the case before left running. The index
    // is captured by value because the callbacks run inside Run, after this loop has ended.
    for (size_t i = 0; i < cases.size(); ++i)
        At(open_frame + static_cast<int>(i) * 3, [&, i] {
            const level_case& c = cases[i];
            TaskRow(c.level, c.row);
            StartLevel(c.chapter, c.common);
            EXPECT_EQ(level_name, c.level);
            EXPECT_THAT(SlotLooks(), ElementsAreArray(c.looks)) << c.level;
            ++checked;
        });
    ASSERT_EQ(Run(open_frame + static_cast<int>(cases.size()) * 3), 0);
    // A callback that never ran would report no failure of its own, so the count proves that every
    // case was reached.
    EXPECT_EQ(checked, static_cast<int>(cases.size()));
    // This reads what the last case left: five entries in the row, of which only hero 8 gets a
    // look.
    EXPECT_EQ(task_panel.task_count, 5) << "the count holds the skipped entries too";
}

// Rows without num take their target from the board. Three more rows follow the castle one, as a
// row fills at most four slots.
TEST_F(TaskLoadTest, ACastleLevelsGoalIsAStarAndAllTargetsComeFromTheBoard) {
    std::vector<std::string> star_looks;
    std::vector<int> targets, board_counts;
    At(open_frame, [&] {
        TaskRow(level_names::castle_normal, "{ type = 2 }, { type = 1 }, { type = 3 }, { type = 5 }");
        StartCastleLevel(level_names::castle_normal, 0);
        star_looks = SlotLooks();
        // Copied at once, since the next StartLevel counts a new board into the same totals.
        for (const target_total t : {total_goal, total_tile, total_monolith, total_chest})
            board_counts.push_back(board.target_totals[t]);
    });
    At(open_frame + 2, [&] {
        TaskRow(level_names::full, "{ type = 6 }, { type = 9 }, { type = 11 }, { type = 12 }");
        StartLevel(0, 1);
        for (const task_slot& s : task_panel.slots) targets.push_back(s.target);
        for (const target_total t : {total_phoenix, total_stone, total_bomb, total_combo})
            board_counts.push_back(board.target_totals[t]);
    });
    At(open_frame + 4, [&] {
        TaskRow(level_names::full, "{ type = 15 }, { type = 16 }, { type = 13 }, { type = 14 }");
        StartLevel(0, 1);
        for (const task_slot& s : task_panel.slots) targets.push_back(s.target);
        for (const target_total t : {total_meduza, total_cloud}) board_counts.push_back(board.target_totals[t]);
    });
    At(open_frame + 6, [&] {
        TaskRow(level_names::weapon, "{ type = 17 }, { type = 8, param = 1 }, { type = 18 }");
        StartLevel(0, 0);
        // This row has three entries, so the fourth slot is left out. With the two full rows
        // before it that makes 4 + 4 + 3 = 11 targets.
        for (int i = 0; i < 3; ++i) targets.push_back(task_panel.slots[i].target);
        board_counts.push_back(res_flyouts.hidden_count);
    });
    ASSERT_EQ(Run(open_frame + 7), 0);
    ASSERT_EQ(star_looks.size(), 4u);
    EXPECT_EQ(star_looks[0], (boost::format("2 %1% all g_int_task_icon_star [star] Collect every star") % board_counts[0]).str());
    EXPECT_EQ(star_looks[1], (boost::format("1 %1% all g_int_task_icon_tile [tile] Clear every tile") % board_counts[1]).str());
    ASSERT_EQ(targets.size(), 11u);
    ASSERT_EQ(board_counts.size(), 11u);
    // board_counts is filled in frame order: 0 to 3 from the castle level, 4 to 7 and 8 to 9 from
    // the two full rows, 10 from the weapon level. A total added to an earlier loop shifts every
    // index after it.
    EXPECT_THAT(std::vector<int>(targets.begin(), targets.begin() + 4),
                ElementsAre(board_counts[4], board_counts[5], board_counts[6], board_counts[7]));
    // Kinds 15 and 16 follow the board's totals, while kinds 13 and 14 without num get a fixed
    // 100.
    EXPECT_THAT(std::vector<int>(targets.begin() + 4, targets.begin() + 8),
                ElementsAre(board_counts[8], board_counts[9], 100, 100));
    // Kind 17 takes the hidden parts' count. Kinds 8 and 18 have no total to take here and stay at
    // 0.
    EXPECT_THAT(std::vector<int>(targets.begin() + 8, targets.end()), ElementsAre(board_counts[10], 0, 0));
    // Without this the comparison above would also hold for 0 against 0.
    EXPECT_GT(board_counts[10], 0) << (level_names::weapon + " hides weapon parts");
}

TEST_F(TaskLoadTest, SlotsStartHiddenSlideInAndAMissingRowGivesNone) {
    vorn_engine::LuaVector hidden, shown;
    // Starts at -1 so that a callback that never ran cannot pass for a panel without slots.
    int present_without_row = -1;
    At(open_frame, [&] {
        TaskRow(level_names::full, "{ type = 8, num = 5, param = 0 }");
        StartLevel(0, 1);
        // Read in the frame of the start, before the slide has moved the slot. After slide_frames
        // the x has gone from -130 to 118 and the y is still 150.
        hidden = task_panel.slots[0].main_node->GetPosition();
    });
    At(open_frame + slide_frames, [&] { shown = task_panel.slots[0].main_node->GetPosition(); });
    At(open_frame + slide_frames + 1, [&] {
        // Removes the row written above, so this start must also clear the present flag the first
        // start set.
        ASSERT_EQ(game_script().DoLuaString("levels_task." + level_names::full + " = nil"), 0);
        StartLevel(0, 1);
        present_without_row = 0;
        for (bool p : task_panel.present) present_without_row += p;
    });
    ASSERT_EQ(Run(open_frame + slide_frames + 2), 0);
    EXPECT_FLOAT_EQ(hidden.x, -130);
    EXPECT_FLOAT_EQ(hidden.y, 150);
    EXPECT_FLOAT_EQ(shown.x, 118);
    EXPECT_FLOAT_EQ(shown.y, 150);
    EXPECT_EQ(present_without_row, 0);
}

}  // namespace
