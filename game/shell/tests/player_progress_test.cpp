/*
 * Checks what a full and a partial reset do to the global player_progress record. Each test fills
 * that record directly or from a fixture file, calls reset_progress and reads the same record
 * back; true starts a new profile, false a new play-through for the same player. The reset also
 * reaches out through profile_services, so the help-page test plugs in a script and two callbacks
 * to watch those calls.
 */
#include "player_progress.h"
#include "profile_file.h"

#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using shell_test::ProfileFixture;

class PlayerProgressTest : public ProfileFixture {
protected:
    // The played profile of the fixtures in the record.
    void LoadPlayed() {
        SetSlots({{"Ann", 0}}, 0);
        WriteUserFile("profile_0.lua", Fixture("played_profile.lua"));
        ASSERT_TRUE(load_profile());
    }
};

TEST_F(PlayerProgressTest, FullResetWhileALapIsLeftStartsTheFirstReelThenClearsTheLap) {
    player_progress.play_lap = 3;
    // With lap 3 the first full reset leaves the opening reel set and takes the lap to 0; the
    // second finds lap 0 and leaves the reel name empty.
    reset_progress(true);
    EXPECT_EQ(player_progress.reel_name, "e1_start");
    EXPECT_EQ(player_progress.play_lap, 0);
    reset_progress(true);
    EXPECT_EQ(player_progress.reel_name, "");
}

TEST_F(PlayerProgressTest, PartialResetKeepsThePlayersGainsAndRestartsTheChapters) {
    LoadPlayed();
    // A copy, since the reset overwrites the global record that the reference below reads.
    const player_progress_record before = player_progress;
    reset_progress(false);
    const player_progress_record& p = player_progress;
    // Kept.
    EXPECT_EQ(p.uin, before.uin);
    EXPECT_EQ(p.score, before.score);
    EXPECT_EQ(p.gold, before.gold);
    EXPECT_EQ(p.castle_upgrade, before.castle_upgrade);
    EXPECT_EQ(p.castle_name, before.castle_name);
    EXPECT_EQ(p.extra_levels, before.extra_levels);
    EXPECT_EQ(p.trophy, before.trophy);
    EXPECT_EQ(p.is_tip, before.is_tip);
    EXPECT_EQ(p.is_gamehelp, before.is_gamehelp);
    EXPECT_EQ(p.is_hero_open, before.is_hero_open);
    EXPECT_EQ(p.is_monster_open, before.is_monster_open);
    EXPECT_EQ(p.stat_gems, before.stat_gems);
    EXPECT_EQ(p.play_lap, 2);
    // Back to a new play-through.
    EXPECT_EQ(p.reel_name, "e1_start");
    EXPECT_EQ(p.stat_rank_hero_contract, 0);
    EXPECT_EQ(p.stat_zeus_nohelplevel_contract, 0);
    EXPECT_EQ(p.chapter, 0);
    EXPECT_EQ(p.level_common, 0);
    EXPECT_EQ(p.dif, 1);
    EXPECT_TRUE(p.is_time);
    EXPECT_EQ(p.skips, 5);
    EXPECT_FALSE(p.is_game_win);
    EXPECT_EQ(p.supertime, 0);
    EXPECT_EQ(p.temple_num, 0);
    EXPECT_EQ(p.res_id, (std::array<int, map_task_slot_count>{-1, -1, -1, -1}));
    EXPECT_EQ(p.feat_lp, land_rows_50{});
    EXPECT_EQ(p.bonus_fix, (std::array<int, chapter_count>{}));
}

TEST_F(PlayerProgressTest, ANewProfileOpensTheHelpPagesTheGameScriptListsAndClearsTheDialogFlag) {
    vorn_engine::LuaState script(vorn_engine::LuaLibraries::None);
    ASSERT_EQ(script.DoLuaString("a44_gamehelp = { open_pages = { 'mode_common', 'el_bomb', 'unknown' } }"), 0);
    const std::map<std::string, int> topics = {{"mode_common", 0}, {"el_bomb", 9}};
    int modal_clears = 0;
    profile_services.game_script = &script;
    profile_services.help_topic_index = [&topics](const std::string& name) {
        const auto it = topics.find(name);
        // An unknown name gives 0, the same index as mode_common, so the three listed names open
        // pages 0, 9 and 0 again: two pages, as counted below.
        return it == topics.end() ? 0 : it->second;
    };
    profile_services.clear_modal_window = [&modal_clears] { ++modal_clears; };
    // Every page starts open, so a count of 2 also proves that the reset closes the others.
    player_progress.is_gamehelp.fill(true);

    reset_progress(true);
    EXPECT_EQ(std::count(player_progress.is_gamehelp.begin(), player_progress.is_gamehelp.end(), true), 2);
    EXPECT_TRUE(player_progress.is_gamehelp[0]);
    EXPECT_TRUE(player_progress.is_gamehelp[9]);
    EXPECT_EQ(modal_clears, 1);

    // A partial reset leaves the pages; a script without the table opens none.
    player_progress.is_gamehelp[20] = true;
    reset_progress(false);
    EXPECT_TRUE(player_progress.is_gamehelp[20]);
    EXPECT_EQ(modal_clears, 2);
    // The name now holds a number instead of a table, and the full reset still closes page 20 with
    // the others.
    ASSERT_EQ(script.DoLuaString("a44_gamehelp = 5"), 0);
    reset_progress(true);
    EXPECT_EQ(std::count(player_progress.is_gamehelp.begin(), player_progress.is_gamehelp.end(), true), 0);
}

}  // namespace
