// The level start window over a chapter level: the scroll by the level's mode with its number,
// name and tasks, its wait before the prompt, its close by any click or Escape, the level's
// start banner after the close, and its hold on the pause at a focus loss.
#include "level_window_kit.h"

#include "task_panel.h"
#include "level_choose.h"
#include "level_names.h"

#include <gmock/gmock.h>

namespace {

using level_window_test::LevelWindowKit;
using ::testing::HasSubstr;

const int start_frame = 2;
const int start_screen = 35;
const int level_start_window_run_frames = 260;

class LevelStartWindowTest : public LevelWindowKit {
protected:
    // The frame at which the prompt is armed.
    int armed_ = -1;
    void WatchArming() {
        FirstFrameWhere(start_frame + 1, level_start_window_run_frames, [] { return continue_armed; }, &armed_);
    }
};

TEST_F(LevelStartWindowTest, ShowsTheLevelAndClosesOnAClickOnlyOnceThePromptShows) {
    StartLevelAt(start_frame, 0, 1);
    WatchArming();
    // Too early: during the appear animations and during the wait.
    ClickAt(start_frame + 5, 100, 100);
    Release(start_frame + 40, platform::HGEK_ESCAPE);
    level_start_view view;
    bool open_before = false, dismissed_before = true, play_before = true;
    At(start_frame + 60, [&] {
        view = level_start_shown();
        open_before = screen_is_active(start_screen);
        dismissed_before = level_start_dismissed;
        play_before = level_play_enabled;
    });
    // Armed well before frame 130 (two short animations and a wait of 1.2 s): a click far
    // outside the scroll closes it.
    ClickAt(130, 20, 740);
    bool dismissed_after = false;
    At(134, [&] { dismissed_after = level_start_dismissed; });
    bool intro_after = false;
    At(level_start_window_run_frames - 1, [&] { intro_after = level_interface.intro_running; });
    ASSERT_EQ(Run(level_start_window_run_frames), 0);

    EXPECT_TRUE(open_before);
    EXPECT_FALSE(dismissed_before);
    EXPECT_FALSE(play_before) << "the board waits for the window";
    EXPECT_EQ(view.level, "Land 1 \xC2\xB7 Level 2");
    EXPECT_EQ(view.name, "Fields of Plenty");
    EXPECT_EQ(view.window, "a35_win_normal");
    EXPECT_EQ(view.logo, "a35_logo_normal");
    for (int i = 0; i < task_slot_count; ++i) {
        SCOPED_TRACE(i);
        const bool present = task_panel.present[i];
        EXPECT_EQ(view.tasks[i], present ? task_panel.slots[i].description : "");
        EXPECT_EQ(view.icons[i].empty(), !present);
    }
    EXPECT_GT(armed_, start_frame + 72) << "the wait counts from the end of the appear animations";
    EXPECT_LT(armed_, 130);
    EXPECT_TRUE(dismissed_after);
    const int banner = FrameOf("level_start_banner");
    EXPECT_GT(banner, 133) << "the banner runs once the close animation has run";
    EXPECT_FALSE(screen_is_active(start_screen));
    EXPECT_TRUE(intro_after) << "the banner began the level's intro";
    EXPECT_FALSE(modal_window_open);
}

TEST_F(LevelStartWindowTest, TheWindowLogoAndTasksFollowTheLevelsMode) {
    struct Case {
        const char* mode;
        int common;
        const char* window;
        const char* logo;
        const char* first_icon;
    };
    const Case cases[] = {
        {"weapon", 0, "a35_win_weapon", "a35_logo_weapon", nullptr},
        {"object", 3, "a35_win_obj1", "a35_logo_obj1", nullptr},
        {"bonus", 5, "a35_win_bonus", "a35_logo_bonus", "g_int_task_icon_chest"},
        {"crash", 6, "a35_win_crash", "a35_logo_crash", nullptr},
        // A chapter puzzle level has no window of its own.
        {"puzzle", 4, "a35_win_normal", "a35_logo_normal", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ResetRun();
        // The sample chapter plays level_1_07_crash as its crash mini-game; here it stands for
        // a board level of the mode "crash".
        if (std::string(c.mode) == "crash")
            At(start_frame - 1, [] {
                ASSERT_EQ(game_script().DoLuaString("levels_mode." + level_names::crash + " = { name = 'crash' }"), 0);
            });
        StartLevelAt(start_frame, 0, c.common);
        level_start_view view;
        std::string mode;
        At(start_frame + 20, [&] {
            view = level_start_shown();
            mode = level_mode;
        });
        ASSERT_EQ(Run(start_frame + 21), 0);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(view.window, c.window);
        EXPECT_EQ(view.logo, c.logo);
        if (c.first_icon) {
            EXPECT_EQ(view.icons[0], c.first_icon);
        }
        EXPECT_EQ(LogLinesWith("level start window for mode puzzle"), std::string(c.mode) == "puzzle" ? 1 : 0);
    }
}

// A chapter's picture games take no number: the levels after them count on from the last
// level before, so no two levels of a chapter show the same number.
TEST_F(LevelStartWindowTest, TheShownNumberSkipsThePictureGamesBeforeTheLevel) {
    AppendToScript("vorn_game.lua",
                   "levels_levels.chapter_7 = { levels = { { 'level_1_02_gold' }, { 'level_1_07_crash' },"
                   " { 'level_1_03_gold' }, { 'level_1_18_mosaic' }, { 'level_1_18_mosaic' }, { 'level_1_08_gold' } } }");
    struct Case {
        int chapter, common, shown;
    };
    const Case cases[] = {
        {6, 0, 1}, {6, 1, 2}, {6, 2, 2}, {6, 3, 3}, {6, 5, 3}, {6, 9, 7},
        // A chapter the tables lack counts every entry.
        {8, 4, 5},
    };
    std::vector<int> shown;
    At(start_frame, [&] {
        for (const Case& c : cases) shown.push_back(chapter_level_number(c.chapter, c.common));
    });
    ASSERT_EQ(Run(start_frame + 1), 0);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], cases[i].shown) << "chapter " << cases[i].chapter << " entry " << cases[i].common;
}

TEST_F(LevelStartWindowTest, MissingTextsShowEmptyAndAreLoggedOnce) {
    AppendToScript("vorn_engine.lua", "texts.g_int_common = nil\ntexts.a35_levelstart = nil");
    StartLevelAt(start_frame, 0, 1);
    level_start_view view;
    At(start_frame + 10, [&] { view = level_start_shown(); });
    ClickAt(130, 512, 400);
    ASSERT_EQ(Run(level_start_window_run_frames), 0);
    EXPECT_EQ(view.name, "");
    EXPECT_EQ(view.level, "");
    EXPECT_EQ(LogLinesWith("texts.g_int_common.lt_" + level_names::full), 1);
    EXPECT_EQ(LogLinesWith("texts.a35_levelstart.level"), 1);
    EXPECT_EQ(CountOf("level_start_banner"), 1) << "the window still closes";
}

TEST_F(LevelStartWindowTest, LosingTheFocusPausesOnlyOnceTheWindowIsDismissed) {
    StartLevelAt(start_frame, 0, 1);
    window_->FocusLost(60);
    window_->FocusGained(62);
    ClickAt(130, 512, 400);
    window_->FocusLost(140);
    ASSERT_EQ(Run(150), 0);
    EXPECT_EQ(CallsIn(60, "A50_Open").size(), 0u) << "undismissed: no pause";
    EXPECT_EQ(CallsIn(140, "A50_Open").size(), 1u) << "dismissed and closing: the pause opens";
}

}  // namespace
