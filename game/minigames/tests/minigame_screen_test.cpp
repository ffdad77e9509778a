// The mini-game screen: its open (music, start sound, log line, tip), the help bar over time,
// the questions (leave and solve), the win's record and its way back to the map, and the
// mends for broken data.
#include "minigame_kit.h"

#include "game_globals.h"
#include "gameplay_log.h"
#include "transitions.h"
#include "transition_kinds.h"
#include "level_names.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using minigame_test::MinigameKit;
using ::testing::HasSubstr;

// The question dialog takes its answer once it has come up, and its action runs once it has
// faded out.
const int question_up_frames = 40;
const int question_close_frames = 40;

class MinigameScreenTest : public MinigameKit {
protected:
    // The kind of the first transition that runs from the frame on.
    void FirstTransitionFrom(int frame, int* kind) {
        *kind = -1;
        EachFrameUntil(frame, frame + 200, [kind](int) {
            *kind = transition_kind();
            return *kind >= 0;
        });
    }
};

TEST_F(MinigameScreenTest, OpenFadesTheMusicPlaysTheStartSoundAfterHalfASecondAndShowsTheTip) {
    At(1, [this] {
        vorn_engine::PlayMusic("music_map", 0, 0);
        audio_->ClearCalls();
    });
    OpenCrash();
    std::vector<std::string> audio_calls;
    At(open_frame + 1, [&] { audio_calls = audio_->Calls(); });
    bool music = false, start_early = true, start_late = false, tip = false;
    SoundAt(open_frame + 2, "music_minigame", &music);
    SoundAt(open_frame + 25, "p_start", &start_early);
    SoundAt(open_frame + 34, "p_start", &start_late);
    At(open_frame + 2, [&] { tip = p_main.tip_shown; });
    ASSERT_EQ(Run(open_frame + 40), 0);
    // The map's music fades out over 1.5 s and the mini-game's in over 3 s.
    EXPECT_THAT(audio_calls, ::testing::Contains(HasSubstr(", 0, 1500)")));
    EXPECT_THAT(audio_calls, ::testing::Contains(HasSubstr(", 3000)")));
    EXPECT_TRUE(music);
    EXPECT_FALSE(start_early);
    EXPECT_TRUE(start_late);
    EXPECT_TRUE(tip);
    EXPECT_THAT(GameplayLog(), HasSubstr("--- MINIGAME CRASH START - " + level_names::crash + " ---\n"));
    EXPECT_TRUE(p_main.panels_shown);
}

TEST_F(MinigameScreenTest, TheHelpBarGrowsOnlyInPlayAndIsFullExactlyAtTheHelpTime) {
    WithGameData("p_common.def_help_time = 1000");
    OpenAndCloseTip();
    int at_open = -1, under_tip = -1, half = -1;
    bool ready_early = true;
    At(open_frame + 2, [&] { at_open = p_main.help.bar_width + p_main.help.elapsed; });
    At(tip_click_frame, [&] { under_tip = p_main.help.elapsed; });
    At(tip_click_frame + 3 + 30, [&] { half = p_main.help.bar_width; });
    At(tip_click_frame + 3 + 59, [&] { ready_early = p_main.help.ready; });
    ASSERT_EQ(Run(tip_click_frame + 3 + 64), 0);
    EXPECT_EQ(at_open, 0);
    EXPECT_EQ(under_tip, 0);
    EXPECT_GT(half, 60);
    EXPECT_LT(half, 90);
    EXPECT_FALSE(ready_early);
    EXPECT_TRUE(p_main.help.ready);
    EXPECT_EQ(p_main.help.bar_width, 150);
    EXPECT_EQ(p_main.help.full_bar_width, 150);
}

TEST_F(MinigameScreenTest, TheHelpStopsWhileAQuestionIsUp) {
    OpenAndCloseTip();
    Release(play_frame, platform::HGEK_ESCAPE);
    int elapsed_then = -1;
    bool question = false;
    At(play_frame + 5, [&] {
        elapsed_then = p_main.help.elapsed;
        question = p_main.question_open;
    });
    ASSERT_EQ(Run(play_frame + 40), 0);
    EXPECT_TRUE(question);
    EXPECT_EQ(p_main.help.elapsed, elapsed_then);
}

TEST_F(MinigameScreenTest, ASolveCountsAsAWinSavesBothFilesAtOnceAndTheClickReturnsToTheMap) {
    WithGameData("p_common.def_help_time = 100");
    OpenAndCloseTip();
    ClickElement(play_frame + 20, "p_help");
    bool asked = false;
    At(play_frame + 26, [&] { asked = p_main.question_open; });
    // The files written before are gone: the win writes them anew.
    At(play_frame + 27, [this] {
        std::filesystem::remove(GameUserFolder() / "profile_list.lua");
        std::filesystem::remove(GameUserFolder() / ActiveProfileFile());
    });
    ClickElement(play_frame + 20 + question_up_frames, "a11_p_solve_yes");
    std::string list_at_win, profile_at_win;
    EachFrameUntil(play_frame + 20 + question_up_frames, play_frame + 140, [&](int) {
        if (!p_main.win_sequence.active) return false;
        list_at_win = ReadGameUserFile("profile_list.lua");
        profile_at_win = ReadGameUserFile(ActiveProfileFile());
        return true;
    });
    int kind = -1;
    // The question's close, 10 + 1000 + 3500 ms of the presentation, then the click.
    ClickAt(play_frame + 420, 512, 400);
    TransitionAt(play_frame + 425, &kind);
    ASSERT_EQ(Run(play_frame + 520), 0);
    EXPECT_TRUE(asked) << "the ready help button asks first";
    EXPECT_THAT(list_at_win, HasSubstr("Mira"));
    EXPECT_THAT(profile_at_win, HasSubstr("level_common = 7"));
    EXPECT_THAT(profile_at_win, HasSubstr("reel_1_crash"));
    EXPECT_EQ(kind, transition_minigame_to_map);
    // The solve's game wins first, then the solve is logged.
    const std::string log = GameplayLog();
    const size_t win = log.find("--- MINIGAME CRASH WIN - " + level_names::crash + ", TIME = 00:00 ---\n");
    const size_t solve = log.find("- solve\n");
    ASSERT_NE(solve, std::string::npos);
    ASSERT_NE(win, std::string::npos);
    EXPECT_LT(win, solve);
    EXPECT_EQ(player_progress.level_common, crash_level_index + 1);
    EXPECT_EQ(level_resource_id, 0);
    EXPECT_EQ(res_panel.level_result_amount, 0);
    EXPECT_FALSE(screen_is_active(screen_minigame));
    EXPECT_GE(FrameOf("A3_Open"), FrameOf("A32_Close"));
    EXPECT_THAT(CallsIn(play_frame + 519), ::testing::Contains("A3_Render"));
}

TEST_F(MinigameScreenTest, LeavingThroughTheQuestionRecordsNothingAndANoGoesBackToTheGame) {
    OpenAndCloseTip();
    // A no first (Escape in the question): the game takes input again.
    Release(play_frame, platform::HGEK_ESCAPE);
    const int no_frame = play_frame + question_up_frames;
    Release(no_frame, platform::HGEK_ESCAPE);
    bool asked = false, back_in_play = false;
    At(play_frame + 5, [&] { asked = p_main.question_open; });
    At(no_frame + question_close_frames, [&] { back_in_play = !p_main.question_open && screen_is_active(screen_minigame); });
    const int again_frame = no_frame + question_close_frames + 10;
    Release(again_frame, platform::HGEK_ESCAPE);
    ClickElement(again_frame + question_up_frames, "a11_p_menu_yes");
    int kind = -1;
    FirstTransitionFrom(again_frame + question_up_frames, &kind);
    ASSERT_EQ(Run(again_frame + question_up_frames + 100), 0);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(back_in_play);
    EXPECT_EQ(CountOf("A11_Open"), 2);
    EXPECT_EQ(kind, transition_minigame_to_menu);
    const std::string log = GameplayLog();
    EXPECT_THAT(log, HasSubstr("--- ABORT MINIGAME ---\n"));
    EXPECT_EQ(log.find("WIN"), std::string::npos);
    EXPECT_EQ(player_progress.level_common, crash_level_index);
    EXPECT_EQ(player_progress.reel_name, "");
    EXPECT_FALSE(screen_is_active(screen_minigame));
}

TEST_F(MinigameScreenTest, WinTimesHaveTwoDigitMinutesAndSeconds) {
    OpenCrash();
    At(open_frame + 5, [] {
        p_main.play_time = 61500;
        minigame_win();
        // A second report during the presentation changes nothing.
        minigame_win();
    });
    ASSERT_EQ(Run(open_frame + 8), 0);
    const std::string log = GameplayLog();
    EXPECT_THAT(log, HasSubstr("TIME = 01:01 ---"));
    EXPECT_EQ(log.find("CRASH WIN"), log.rfind("CRASH WIN"));
    EXPECT_EQ(player_progress.level_common, crash_level_index + 1);
}

TEST_F(MinigameScreenTest, NoHelpTimeMakesHelpReadyAtTheFirstPlayFrame) {
    WithGameData("p_common.def_help_time = 0");
    OpenAndCloseTip();
    ASSERT_EQ(Run(play_frame + 2), 0);
    EXPECT_TRUE(p_main.help.ready);
    EXPECT_EQ(p_main.help.percent, 0);
}

// A crash game is played and left; the level's table or the common one is then removed and
// the screen opened again: the error is logged and the screen goes back to the map at once,
// with nothing of the earlier game left and nothing won.
TEST_F(MinigameScreenTest, AMissingTableLogsAnErrorAndGoesBackToTheMapWithNothingWon) {
    struct row {
        std::string removal;
        std::string logged;
    };
    const row rows[] = {
        {"p_common = nil", "p_common is missing"},
        {(level_names::crash + " = nil"), (level_names::crash + " is missing")},
    };
    const int left_frame = open_frame + 20, reopen_frame = left_frame + 5;
    for (const row& r : rows) {
        ResetBackend();
        crash_game = crash_game_state();
        vorn_test::CopyAllProgramContent(root_ / "program");
        AppendToScript("vorn_game.lua", "debug.is_gamelog = true");
        OpenCrash();
        bool played = false;
        At(left_frame, [&] {
            played = crash_game.active;
            A32_Close();
            game_script().DoLuaString(r.removal);
        });
        At(reopen_frame, [] { A32_Open(level_name); });
        bool old_game_left = true;
        At(reopen_frame + 1, [&] { old_game_left = crash_game.active; });
        int kind = -1;
        FirstTransitionFrom(reopen_frame, &kind);
        bool map_back = false;
        EachFrameUntil(reopen_frame + 1, reopen_frame + 200, [&](int) {
            map_back = screen_is_active(screen_map) && !transition_busy();
            return map_back;
        });
        ASSERT_EQ(Run(reopen_frame + 200), 0) << r.removal;
        EXPECT_TRUE(played) << r.removal;
        EXPECT_GE(LogLinesWith(r.logged), 1) << r.removal;
        EXPECT_FALSE(old_game_left) << r.removal;
        EXPECT_EQ(kind, transition_minigame_to_map) << r.removal;
        EXPECT_TRUE(map_back) << r.removal;
        EXPECT_FALSE(screen_is_active(screen_minigame)) << r.removal;
    }
}

// Without the screen's buttons the game still plays and Escape still leaves it.
TEST_F(MinigameScreenTest, MissingButtonsAreLoggedAndTheScreenCanStillBeLeft) {
    AppendToScript("vorn_engine.lua", "GUI.p_menu = nil GUI.p_tip = nil GUI.p_help = nil");
    OpenAndCloseTip();
    Release(play_frame + 10, platform::HGEK_ESCAPE);
    ClickElement(play_frame + 10 + question_up_frames, "a11_p_menu_yes");
    int kind = -1;
    FirstTransitionFrom(play_frame + 10 + question_up_frames, &kind);
    ASSERT_EQ(Run(play_frame + question_up_frames + 100), 0);
    EXPECT_GE(LogLinesWith("gui element [p_menu] not found"), 1);
    EXPECT_TRUE(crash_game.active);
    EXPECT_EQ(kind, transition_minigame_to_menu);
}

}  // namespace
