// A player's way through the levels in the whole game: the main menu, the map's player figure,
// the start window and the board; a win back to the map, a fail and its restart, leaving a
// level; a castle level and the gallery's battle.
#include "castle_levels.h"
#include "gallery_screen.h"
#include "level_route.h"

#include "game_field.h"
#include "level_services.h"
#include "task_panel.h"
#include "level_state.h"
#include "res_panel.h"
#include "main_menu.h"
#include "menu_gui.h"
#include "screen_table.h"
#include "transition_kinds.h"

#include "input.h"
#include "window.h"
#include "level_names.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::HasSubstr;
using level_route::completion_frames;
using level_route::transition_frames;
using level_route::battle_intro_frames;
using level_route::battle_intro_close_frames;

// Frames from the start window's close until the board is playable (1.8 s, a castle level 2.2 s), with room.
const int intro_frames = 150;
// Frames from a win request until the win window takes a click (3.3 s), with room.
const int win_window_frames = 220;
// Frames from a fail request until the failed window (6.5 s), with room.
const int fail_frames = 420;

class LevelFlowTest : public level_route::LevelRouteFixture {
protected:
    // A board level is won through its tasks: at the frame every open mandatory slot gets the
    // chip events it lacks; the win window is closed by a click. The frame after the
    // transition.
    int WinByTasks(int frame) {
        CompleteTasks(frame);
        return CloseWinWindow(frame + completion_frames);
    }

    // The win window, up by the frame, is clicked away; the frame after the transition.
    int CloseWinWindow(int frame) {
        frame += win_window_frames;
        return Tap(frame, platform::HGEK_LBUTTON);
    }

    std::string GameplayLog() const { return ReadGameUserFile("gameplay.log"); }

    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(LevelFlowTest, MapStartWindowBoardAndAWinBackToTheMapOnTheNextLevel) {
    int frame = Menu();
    frame = MenuButton(frame, transition_menu_to_map);
    bool on_map = false;
    At(frame, [&] { on_map = Only({screen_map}, {screen_main_menu}); });
    At(frame, [] { player_progress.level_common = 1; });
    ClickLevelSpot(frame + 1);
    frame += 4 + transition_frames;
    bool start_window_up = false, board_hidden = false;
    int cells = 0;
    At(frame, [&] {
        start_window_up = Only({screen_level, screen_level_start_window}, {screen_map});
        board_hidden = !field_shown && !level_play_enabled;
        for (const field_cell& c : board.cells) cells += c.exists;
    });
    frame = CloseStartWindow(frame + 1) + intro_frames;
    bool playing = false;
    At(frame, [&] { playing = field_shown && level_play_enabled && !screen_is_active(screen_level_start_window); });
    // The level's gold comes from what it collects: a chest's 40.
    At(frame + 1, [] { collect_effects(collect_chest_gold, 40, 500, 400, 0, 0, 0); });
    frame = WinByTasks(frame + 60);
    bool back_on_map = false;
    At(frame, [&] { back_on_map = Only({screen_map, screen_land_layer}, {screen_level}); });
    ASSERT_EQ(Run(frame + 2), 0);
    EXPECT_TRUE(on_map);
    EXPECT_TRUE(start_window_up);
    EXPECT_TRUE(board_hidden) << "the board shows once the start window closes";
    EXPECT_EQ(cells, 13 * 11) << (level_names::full + "'s board of thirteen columns was built");
    EXPECT_TRUE(playing);
    EXPECT_TRUE(back_on_map);
    EXPECT_EQ(player_progress.level_common, 2) << ("the win moved on from " + level_names::full);
    EXPECT_EQ(player_progress.res_cur[3], 40);
    const std::string log = GameplayLog();
    EXPECT_THAT(log, HasSubstr("--- LEVEL START - GOLD - " + level_names::full + " (chapter=0, common_num=1) ---"));
    EXPECT_THAT(log, HasSubstr("--- LEVEL WIN - NORMAL - " + level_names::full + ", TIME = "));
}

// Every chapter's levels stay playable from the map: the figure starts the entry that the
// profile's progress names.
TEST_F(LevelFlowTest, TheFigureStartsTheChaptersNextEntryInEveryChapter) {
    struct row {
        int chapter;
        int common;
        std::string started;
    };
    const row rows[] = {
        {0, 0, (level_names::weapon + " weapon")},          {0, 1, (level_names::full + " normal")},
        {0, 2, (level_names::holes + " normal")},           {0, 3, (level_names::object + " object")},
        {0, 4, (level_names::puzzle + " puzzle")},          {0, 5, (level_names::short_bonus + " bonus")},
        {0, 7, (level_names::blockers + " normal")},        {0, 8, (level_names::rays + " normal")},
        {0, 9, (level_names::nomoves + " normal")},         {0, 10, (level_names::bottom + " normal")},
        {0, 11, (level_names::bonus + " bonus")},           {0, 12, (level_names::strikes + " normal")},
        {0, 13, (level_names::signs + " normal")},          {0, 14, (level_names::ports + " normal")},
        {0, 15, (level_names::triggers + " normal")},       {0, 16, (level_names::heroes + " normal")},
        {0, 18, (level_names::battle_1 + " battle")},
        {1, 0, (level_names::weapon_2 + " weapon")},      {2, 10, (level_names::gold_3 + " normal")},
        {3, 15, (level_names::battle_4 + " battle")},     {4, 0, (level_names::weapon_5 + " weapon")},
        {5, 10, (level_names::gold_6 + " normal")},       {6, 14, (level_names::battle_7 + " battle")},
    };
    for (const row& r : rows) {
        ResetBackend();
        int frame = Menu();
        At(frame, [r] {
            player_progress.chapter = r.chapter;
            player_progress.level_common = r.common;
        });
        frame = StartLevel(frame + 1);
        std::string started;
        At(frame, [&] { started = level_name + " " + level_mode; });
        ASSERT_EQ(Run(frame + 1), 0) << r.chapter << " " << r.common;
        EXPECT_EQ(started, r.started) << r.chapter << " " << r.common;
    }
}

TEST_F(LevelFlowTest, AFailOpensTheFailedWindowAndItsRestartRestartsTheLevel) {
    int frame = StartLevel(Menu());
    frame = CloseStartWindow(frame);
    NoTips(frame);
    frame += intro_frames;
    // The level's time runs out once the timer panel has come in and the board rests.
    At(frame, [] {
        level_timed = true;
        res_panel_timer_enable();
        res_panel.time_left = 1;
    });
    frame += fail_frames;
    bool failed_up = false, halted = false;
    At(frame, [&] {
        failed_up = Only({screen_level, screen_level_failed_window}, {});
        halted = level_suspended();
    });
    // Its buttons answer once it has come in.
    frame = ClickElement(frame + 60, "a36_med_restart", transition_frames);
    bool restarted = false;
    At(frame, [&] { restarted = Only({screen_level, screen_level_start_window}, {screen_level_failed_window}) && !level_suspended(); });
    ASSERT_EQ(Run(frame + 1), 0);
    EXPECT_TRUE(failed_up);
    EXPECT_TRUE(halted);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(player_progress.supertime, 1);
    EXPECT_EQ(player_progress.level_common, 0) << "a lost level gives no progress";
    const std::string log = GameplayLog();
    EXPECT_THAT(log, HasSubstr("--- LEVEL FAILED - " + level_names::weapon + ", mode: weapon ---"));
    EXPECT_EQ(Count(log, ("--- LEVEL START - WEAPON - " + level_names::weapon + " (chapter=0, common_num=0) ---")), 2)
        << "the restart writes its own start line";
}

TEST_F(LevelFlowTest, EscapeAndTheAbortLeaveALevelForTheMenuWithItsScoreUndone) {
    int frame = StartLevel(Menu());
    frame = CloseStartWindow(frame);
    NoTips(frame);
    frame += intro_frames;
    At(frame, [] { player_progress.score += 500; });
    frame = Tap(frame + 1, platform::HGEK_ESCAPE, 30);
    frame = ClickElement(frame, "a4_abort_normal_timed", 30);
    frame = ClickElement(frame, "a14_yes", transition_frames);
    bool in_menu = false;
    At(frame, [&] { in_menu = Only({screen_main_menu}, {screen_level}); });
    ASSERT_EQ(Run(frame + 1), 0);
    EXPECT_TRUE(in_menu);
    EXPECT_EQ(player_progress.score, 0);
    EXPECT_FALSE(level_suspended()) << "the in-game menu let go of the level when it closed";
}

TEST_F(LevelFlowTest, ACastleLevelStartsAtOnceAndItsWinLeadsBackToTheCastleLevelMap) {
    int frame = Menu();
    frame = MenuButton(frame, transition_menu_to_castle);
    bool on_castle_map = false;
    At(frame, [&] { on_castle_map = Only({screen_castle_map}, {screen_main_menu}); });
    // The first level's button starts it (the castle level map's own tests click its buttons).
    At(frame + 1, [] {
        a18_chosen_level = 0;
        castle_level_launch();
    });
    frame += 1 + transition_frames + intro_frames;
    bool playing = false;
    At(frame, [&] {
        playing = Only({screen_level}, {screen_castle_map, screen_level_start_window}) && field_shown && level_play_enabled;
        audio_->ClearCalls();
    });
    frame = WinByTasks(frame + 60);
    bool back = false;
    At(frame, [&] { back = Only({screen_castle_map}, {screen_level}); });
    ASSERT_EQ(Run(frame + 1), 0);
    EXPECT_TRUE(on_castle_map);
    EXPECT_TRUE(playing) << "no start window for a castle level";
    EXPECT_TRUE(back);
    EXPECT_EQ(player_progress.extra_levels[0], 2);
    EXPECT_EQ(player_progress.level_common, 0);
    const std::string log = GameplayLog();
    EXPECT_EQ(Count(log, ("--- LEVEL START - CASTLE NORMAL - " + level_names::castle_normal + " ---")), 1);
    EXPECT_THAT(log, HasSubstr("--- LEVEL WIN - CASTLE NORMAL - " + level_names::castle_normal + ", TIME = "));
}

TEST_F(LevelFlowTest, TheGalleryBattleChangesNoProgressAndLeadsBackToTheGallery) {
    int frame = Menu();
    At(frame, [] { player_progress.is_monster_open[2] = true; });
    frame = MenuButton(frame, transition_menu_to_gallery);
    bool in_gallery = false;
    At(frame, [&] { in_gallery = Only({screen_gallery}, {screen_main_menu}); });
    frame = ClickElement(frame + 1, "a19_monster2_3", 40);
    frame = ClickElement(frame, "a19_battle", 30);
    frame = ClickElement(frame, "a11_battle_dif_1", 40 + transition_frames);
    frame = Tap(frame + battle_intro_frames, platform::HGEK_ESCAPE, battle_intro_close_frames + intro_frames);
    std::string battle;
    At(frame, [&] { battle = level_name + " " + level_mode + (field_shown ? " shown" : ""); });
    At(frame + 1, [] { level_route::battle_strikes(); });
    frame = CloseWinWindow(frame + 1 + level_route::monster_beaten_frames);
    bool back = false;
    At(frame, [&] { back = Only({screen_gallery}, {screen_level}) && !gallery_show_hero && gallery_index == 2; });
    ASSERT_EQ(Run(frame + 1), 0);
    EXPECT_TRUE(in_gallery);
    EXPECT_EQ(battle, (level_names::gallery_battle + " battle shown"));
    EXPECT_TRUE(back);
    EXPECT_EQ(player_progress.chapter, 0);
    EXPECT_EQ(player_progress.level_common, 0);
    const std::string log = GameplayLog();
    EXPECT_THAT(log, HasSubstr("--- LEVEL START - BATTLE - " + level_names::gallery_battle + " (chapter=0, common_num=0) ---"));
    EXPECT_THAT(log, HasSubstr("--- LEVEL WIN - BATTLE - " + level_names::gallery_battle + ", TIME = "));
}

}  // namespace
