// The level win's progress per kind of level, its saves and win line, the time text, and the
// restore of a lost level's score and gold.
#include "level_fixture.h"

#include "level_win.h"
#include "level_stats.h"

#include <gmock/gmock.h>

namespace {

using level_test::LevelFixture;
using ::testing::HasSubstr;

// Calls level_win and its helpers directly, without running frames: a test fills the level and
// profile globals, makes the call, then reads player_progress, the saved files or the gameplay
// log. The castle and gallery flags and the level mode choose which progress a win changes and
// which line it logs. Since all of this is global state, values have to be set before the call,
// and tests that loop over several wins reset what the previous pass left behind.
class LevelWinTest : public LevelFixture {
protected:
    // Sets up a win at the given place in the chapters. The resource id 3 is the slot of res_cur
    // that the tests read. The castle and gallery flags and the result amount are left alone, so a
    // test that needs them sets them itself.
    void Chapter(const char* name, const char* mode, int chapter, int common) {
        level_name = name;
        level_mode = mode;
        level_reel = "reel_x";
        level_resource_id = 3;
        player_progress.chapter = chapter;
        player_progress.level_common = common;
    }
};

TEST_F(LevelWinTest, AChapterLevelAddsItsAmountAndMovesToTheNextLevel) {
    Chapter("lv_gold", "normal", 2, 4);
    res_panel.level_result_amount = 40;
    level_win();
    EXPECT_EQ(player_progress.reel_name, "reel_x");
    EXPECT_EQ(player_progress.res_cur[3], 40);
    EXPECT_EQ(player_progress.level_common, 5);
    EXPECT_EQ(player_progress.chapter, 2);
}

TEST_F(LevelWinTest, TheFirstLevelOfTheGameAddsNoResource) {
    Chapter("lv_weapon", "weapon", 0, 0);
    res_panel.level_result_amount = 7;
    level_win();
    // The amount of 7 is dropped at chapter 0, level 0, yet the level counter still moves on.
    EXPECT_EQ(player_progress.res_cur[3], 0);
    EXPECT_EQ(player_progress.level_common, 1);
}

TEST_F(LevelWinTest, ABonusLevelStoresItsRewardFigureEvenBelowStable) {
    for (int amount : {100, 0}) {
        Chapter("lv_bonus", "bonus", 0, 1);
        res_panel.level_result_amount = amount;
        level_win();
        // 100 gives 70 and 0 gives -30: the figure is not cut off at zero. The second pass also
        // shows that it replaces the stored one, as adding would give 40.
        EXPECT_EQ(player_progress.bonus_fix[0], amount - 40 + 10);
    }
}

// Closing chapter 5 moves to chapter 6 and its level 0. Chapter 6 is the last: it stays current,
// the level goes back to 0, and the ending flag is set instead of the name_mode entry.
TEST_F(LevelWinTest, ABattleClosesTheChapterAndTheLastOneEndsTheGame) {
    Chapter("lv_battle", "battle", 5, 3);
    level_win();
    EXPECT_TRUE(player_progress.is_monster_open[5]);
    EXPECT_EQ(player_progress.chapter, 6);
    EXPECT_EQ(player_progress.level_common, 0);
    EXPECT_EQ(player_progress.name_mode[0], 1);
    EXPECT_FALSE(player_progress.is_game_ending);

    // Cleared so that the check at the end can tell whether the last battle writes it again.
    player_progress.name_mode[0] = 0;
    Chapter("lv_battle", "battle", 6, 2);
    level_win();
    EXPECT_TRUE(player_progress.is_monster_open[6]);
    EXPECT_EQ(player_progress.chapter, 6);
    EXPECT_EQ(player_progress.level_common, 0);
    EXPECT_TRUE(player_progress.is_game_ending);
    EXPECT_EQ(player_progress.name_mode[0], 0);
}

TEST_F(LevelWinTest, ACastleLevelGivesCoinsOnItsFirstWinOnly) {
    castle_level_flag = true;
    castle_level_index = 4;
    level_mode = "normal";
    player_progress.extra_levels[4] = 1;
    level_win();
    // The first win raised the entry from 1 to 2, so this one finds the level already won and pays
    // nothing: 3 coins in all, not 6.
    level_win();
    EXPECT_EQ(player_progress.castle_coins, 3);
    EXPECT_EQ(player_progress.extra_num, 1);
    EXPECT_EQ(player_progress.extra_levels[4], 2);
    EXPECT_EQ(player_progress.level_common, 0) << "no chapter progress";
}

TEST_F(LevelWinTest, AGalleryBattleChangesNoProgressButCommitsSavesAndLogs) {
    for (bool castle_too : {false, true}) {
        player_progress = player_progress_record();
        castle_level_flag = castle_too;
        gallery_battle_flag = true;
        castle_level_index = 0;
        player_progress.extra_levels[0] = 1;
        Chapter("lv_gallery", "battle", 1, 2);
        res_panel.level_result_amount = 30;
        // Without this, the commit noted in the first pass would satisfy the check in the second.
        calls_.clear();
        level_win();
        EXPECT_EQ(player_progress.chapter, 1);
        EXPECT_EQ(player_progress.level_common, 2);
        EXPECT_EQ(player_progress.castle_coins, 0) << "both flags: the gallery battle";
        EXPECT_EQ(player_progress.extra_levels[0], 1);
        EXPECT_THAT(calls_, ::testing::Contains("level_stats_commit"));
    }
    EXPECT_THAT(GameplayLog(), HasSubstr("--- LEVEL WIN - BATTLE - lv_gallery, TIME = "));
}

TEST_F(LevelWinTest, TheProgressIsSavedWithTheWinLineAfterIt) {
    ActiveProfile();
    Chapter("lv_gold", "normal", 1, 2);
    res_panel.play_time = 75000;
    res_panel.time_limit = 300000;
    level_timed = true;
    // Set so that the win has something to clear; a cleared flag means that there is no start
    // score left to restore.
    level_start_saved = true;
    level_win();
    EXPECT_FALSE(level_start_saved);
    EXPECT_THAT(ReadUserFile("profile_0.lua"), HasSubstr("level_common = 3;"));
    EXPECT_THAT(ReadUserFile("profile_list.lua"), HasSubstr("Ann"));
    // The expression has to match the whole log, so it also proves that exactly one line was
    // written. 75000 of 300000 ms is 01:15 of 05:00, or 25 %.
    EXPECT_THAT(GameplayLog(), ::testing::MatchesRegex(
                                   "[0-9]{3}:[0-9]{2}\\| --- LEVEL WIN - NORMAL - lv_gold, TIME = 01:15 / 05:00 \\(25\\) ---\n"));
}

TEST_F(LevelWinTest, EachKindOfLevelWritesItsWinLine) {
    struct kind {
        bool castle;
        const char* mode;
        const char* line;
    };
    const kind kinds[] = {
        {true, "normal", "--- LEVEL WIN - CASTLE NORMAL - lv, TIME = 00:10 / 00:20 (50) ---\n"},
        {true, "puzzle", "--- LEVEL WIN - CASTLE PUZZLE - lv ---\n"},
        {false, "object", "--- LEVEL WIN - OBJECT - lv, TIME = 00:10 / 00:20 (50) ---\n"},
        {false, "bonus", "--- LEVEL WIN - BONUS - lv, GOLD = 40, CHESTS = 3 ---\n"},
        {false, "weapon", "--- LEVEL WIN - WEAPON - lv, TIME = 00:10 / 00:20 (50) ---\n"},
        {false, "crash", "--- LEVEL WIN - CRASH - lv, TIME = 00:10 / 00:20 (50) ---\n"},
        {false, "battle", "--- LEVEL WIN - BATTLE - lv, TIME = 00:10 / 00:20 (50) ---\n"},
    };
    level_timed = true;
    level_stats.bonus_chests = 3;
    for (const kind& k : kinds) {
        // Each pass starts without a log, so the text compared below is that of its own win alone.
        std::filesystem::remove(UserFolder() / "gameplay.log");
        castle_level_flag = k.castle;
        level_name = "lv";
        level_mode = k.mode;
        res_panel = res_panel_record();
        res_panel.level_result_amount = 40;
        res_panel.play_time = 10000;
        res_panel.time_limit = 20000;
        level_win();
        const std::string log = GameplayLog();
        // The time prefix, such as three digits, a colon, two digits, a bar and a space, is 8
        // characters long. The check must stop the test, because substr throws when the text is
        // shorter than that.
        ASSERT_GE(log.size(), 8u) << k.mode;
        EXPECT_EQ(log.substr(8), k.line) << "after the time prefix";
    }
    // The chest count sits in a global, so it is put back for whatever runs next in the same
    // process.
    level_stats = level_stats_record();
}

TEST_F(LevelWinTest, ALevelWithoutAWinLineWritesNothingNotABarePrefix) {
    for (bool castle : {false, true}) {
        castle_level_flag = castle;
        // These two pairs have no line of their own: a bonus level in the castle and a puzzle
        // outside it.
        level_mode = castle ? "bonus" : "puzzle";
        level_win();
    }
    EXPECT_EQ(GameplayLog(), "");
}

// Seconds and percent are both cut, not rounded: 59999 ms shows as 00:59, and 99.998 % as 99. With
// the limit counted as 1 ms, 3000 * 100 / 1 gives 300000.
TEST_F(LevelWinTest, TheTimeTextInTimedAndRelaxPlay) {
    EXPECT_EQ(level_win_time_text(605000, 1200000, true), "10:05 / 20:00 (50)");
    EXPECT_EQ(level_win_time_text(59999, 60000, false), "NOTIME 00:59 / 01:00 (99)");
    EXPECT_EQ(level_win_time_text(3000, 0, true), "00:03 / 00:00 (300000)") << "a limit of 0 counts as 1 ms";
}

TEST_F(LevelWinTest, TheRestoreUndoesTheLevelsScoreAndGoldOnce) {
    level_start_score = 100;
    level_start_gold = 20;
    level_start_saved = true;
    player_progress.score = 180;
    player_progress.gold = 35;
    res_panel.gold_pending = 5;
    level_score_gold_restore();
    EXPECT_EQ(player_progress.score, 100);
    EXPECT_EQ(player_progress.gold, 20);
    EXPECT_EQ(res_panel.gold_pending, 0);
    // Differs from the start score of 100, so a second restore would show. The first call used up
    // the saved start.
    player_progress.score = 150;
    level_score_gold_restore();
    EXPECT_EQ(player_progress.score, 150) << "the second call changes nothing";
}

TEST_F(LevelWinTest, NoRestoreAfterAWin) {
    level_start_score = 100;
    level_start_saved = true;
    player_progress.score = 180;
    level_mode = "normal";
    level_win();
    // The win has cleared level_start_saved, so this call finds nothing to undo; otherwise the
    // score would fall from 180 to 100.
    level_score_gold_restore();
    EXPECT_EQ(player_progress.score, 180);
}

}  // namespace
