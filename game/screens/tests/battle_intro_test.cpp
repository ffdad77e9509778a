// The battle intro on screen 35: the monster of the chapter or of the gallery slides in with
// its sounds, the prompt follows after 2.5 s, a click slides it out, and 1.9 s later the
// level's start banner runs.
#include "level_window_kit.h"

#include <gmock/gmock.h>

namespace {

using level_window_test::LevelWindowKit;

const int battle_intro_start_frame = 2;
const int battle_intro_run_frames = 420;
// The intro's timers count whole milliseconds of frames of 16 ms and run out once past their
// time; the level's delayed calls count the frames' 1/60 s.
const int frame_ms = 16;
constexpr int frames_past(int ms) { return ms / frame_ms + 1; }
const int own_appear_delay = 6;
const int own_leave_delay = 12;
const int appear_frames = frames_past(2500);
const int leave_frames = frames_past(1900);

class BattleIntroTest : public LevelWindowKit {};

TEST_F(BattleIntroTest, TimesItsSlidesSoundsPromptAndBanner) {
    StartLevelAt(battle_intro_start_frame, 0, 18);
    int shared_app = -1, own_app = -1, armed = -1, shared_dis = -1, own_dis = -1, dismissed = -1;
    SoundStartsAt(battle_intro_start_frame, battle_intro_run_frames, "a35_battle_monster_app", &shared_app);
    SoundStartsAt(battle_intro_start_frame, battle_intro_run_frames, "a35_m01_min_growl", &own_app);
    FirstFrameWhere(battle_intro_start_frame + 1, battle_intro_run_frames, [] { return continue_armed; }, &armed);
    SoundStartsAt(battle_intro_start_frame, battle_intro_run_frames, "a35_battle_monster_dis", &shared_dis);
    SoundStartsAt(battle_intro_start_frame, battle_intro_run_frames, "a35_m01_min_leave", &own_dis);
    FirstFrameWhere(battle_intro_start_frame + 1, battle_intro_run_frames, [] { return level_start_dismissed; }, &dismissed);
    // Too early: during the slide.
    ClickAt(battle_intro_start_frame + 60, 512, 400);
    const int click = 200;
    ClickAt(click, 512, 400);
    ClickAt(click + 20, 512, 400);
    bool open_during = false;
    At(click + 60, [&] { open_during = screen_is_active(35); });
    bool intro_after = false;
    At(battle_intro_run_frames - 1, [&] { intro_after = level_interface.intro_running || level_play_enabled; });
    ASSERT_EQ(Run(battle_intro_run_frames), 0);

    ASSERT_GT(shared_app, battle_intro_start_frame);
    EXPECT_LE(shared_app, battle_intro_start_frame + 2);
    EXPECT_NEAR(own_app - shared_app, own_appear_delay, 1) << "the monster's own sound 100 ms later";
    EXPECT_NEAR(armed - shared_app, appear_frames, 1) << "the prompt 2.5 s after the slide began";
    EXPECT_EQ(dismissed, click + 4) << "the first release after the prompt (seen from the frame after)";
    EXPECT_NEAR(shared_dis - dismissed, 1, 1);
    EXPECT_NEAR(own_dis - shared_dis, own_leave_delay, 1) << "its leave sound 200 ms later";
    EXPECT_TRUE(open_during);
    EXPECT_EQ(CountOf("level_start_banner"), 1) << "the second click did nothing";
    EXPECT_NEAR(FrameOf("level_start_banner") - shared_dis, leave_frames, 1) << "1.9 s after the slide out began";
    EXPECT_FALSE(screen_is_active(35));
    EXPECT_TRUE(intro_after) << "the banner began the level's intro";
}

TEST_F(BattleIntroTest, TheGallerysBattleShowsTheMonsterChosenThere) {
    WithPlayer(1, "Ann", [](player_progress_record& p) { p.chapter = 0; });
    StartGalleryBattleAt(battle_intro_start_frame, 2);
    bool own = false, chapters = true;
    SoundAt(battle_intro_start_frame + 30, "a35_m03_him_growl", &own);
    SoundAt(battle_intro_start_frame + 30, "a35_m01_min_growl", &chapters);
    bool opened = false;
    At(battle_intro_start_frame + 1, [&] { opened = screen_is_active(35); });
    ASSERT_EQ(Run(battle_intro_start_frame + 31), 0);
    EXPECT_TRUE(opened) << "a gallery battle gets its intro too";
    EXPECT_TRUE(own);
    EXPECT_FALSE(chapters);
}

}  // namespace
