// The options window: controls act at once, every close but the state-1003 one logs the
// settings once, the initial setters ask nothing, full screen is refused where no window
// fits, the untimed box asks only in a board level, and the credits roll and repeat.
#include "player_kit.h"

#include "credits_window.h"
#include "game_callbacks.h"
#include "level_services.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "options_file.h"
#include "options_window.h"

#include "vorn_config.h"
#include "vorn_gui_check.h"
#include "vorn_gui_slider.h"

#include <gmock/gmock.h>

namespace {

using screen_test::open_frame;
using screen_test::PlayerKit;
using ::testing::HasSubstr;

// Input and checks count from this frame. The tests allow the window one dialog_time to come in,
// and the same span again to go out after a close.
const int shown = open_frame + PlayerKit::dialog_time;
const char* const options_line = "- OPTIONS: ";

// Works only while the window that holds the element is up. The cast gives null for an element of
// another type, and callers use the result unchecked, so the type asked for must match the
// control.
template <class Element>
std::shared_ptr<Element> live(const char* name) {
    return std::dynamic_pointer_cast<Element>(gui_live_element(name));
}

// Each test starts with the player Ann and a windowed configuration, and CreditsTest builds on the
// same start.
class OptionsWindowTest : public PlayerKit {
protected:
    void SetUp() override {
        PlayerKit::SetUp();
        WritePlayers({{"Ann", 0, 7}}, 0, 8);
        // The log lines expected below with "fullscreen = 0" rest on this value. A test that needs
        // to start in full screen writes the file again before its run.
        WriteGameUserFile("config.lua", "CONFIG = { fullscreen = 0 }");
    }
    // Only queues the opening for open_frame; nothing happens until Run. The menu is opened first
    // because the window lies over it, and the menu's block is checked after the close.
    void OpenOptions() {
        StartOn(open_frame, [] {
            A2_Open(3);
            options_window_open();
        });
    }
};

TEST_F(OptionsWindowTest, OpeningAndClosingChangesNothingAndLogsOneLineForEachWayOut) {
    for (const std::string way : {"ok", "escape", "outside"}) {
        // Each way out gets a run of its own, so a count of 1 below belongs to that way alone.
        ResetRun();
        OpenOptions();
        if (way == "ok")
            ClickElement(shown, "a5_ok");
        else if (way == "escape")
            Release(shown, platform::HGEK_ESCAPE);
        else
            ClickAt(shown, 20, 20);
        bool blocked = true;
        // Read four frames after the closing animation's time. Run takes a count of frames, so it
        // needs one more than this frame for the check to happen.
        At(shown + 4 + dialog_time, [&] { blocked = main_menu_blocked; });
        ASSERT_EQ(Run(shown + 5 + dialog_time), 0);
        EXPECT_EQ(GameLogLinesWith(options_line), 1) << way;
        // The whole line is compared, so a setter that changed a value while the window was
        // filling its controls would show here even though nobody touched them.
        EXPECT_EQ(GameLogLinesWith("- OPTIONS: sound vol = 50, music vol = 50, fullscreen = 0, quality = 32, "
                                   "cursor sys = 1, tips = 1, is_timer = 1\n"),
                  1)
            << way;
        EXPECT_EQ(CountOf("A11_Open"), 0) << way;
        EXPECT_FALSE(blocked) << way;
        EXPECT_FALSE(screen_is_active(screen_options)) << way;
        EXPECT_FALSE(vorn_engine::GetCoreConfig().fullscreen) << way;
    }
}

TEST_F(OptionsWindowTest, ControlsActAtOnceAndTheChangesStayAfterTheClose) {
    OpenOptions();
    int music_mid = -1, sound_mid = -1;
    // The volumes are read in the next frame, long before the close, which shows that the sliders
    // write to game_options themselves and do not wait for the window to be left.
    At(shown, [] {
        live<vorn_engine::Gui::Slider>("a5_music")->SetValue(20);
        live<vorn_engine::Gui::Slider>("a5_sound")->SetValue(80);
    });
    At(shown + 1, [&] {
        music_mid = game_options.music_volume;
        sound_mid = game_options.sound_volume;
    });
    ClickElement(shown + 2, "a5_custom");
    ClickElement(shown + 6, "a5_tips");
    ClickElement(shown + 10, "a5_dif");
    bool cursor_system_mid = true;
    // Read in the frame in which Escape is released, so a cursor setting applied only by the close
    // would still be seen as on.
    At(shown + 14, [&] { cursor_system_mid = game_options.is_cursor_system; });
    Release(shown + 14, platform::HGEK_ESCAPE);
    ASSERT_EQ(Run(shown + 18 + dialog_time), 0);
    EXPECT_EQ(music_mid, 20);
    EXPECT_EQ(sound_mid, 80);
    EXPECT_FALSE(cursor_system_mid);
    EXPECT_FALSE(player_progress.is_show_tips);
    EXPECT_FALSE(player_progress.is_time);
    EXPECT_EQ(GameLogLinesWith("sound vol = 80, music vol = 20, fullscreen = 0, quality = 32, cursor sys = 0, "
                               "tips = 0, is_timer = 0\n"),
              1);
    EXPECT_EQ(CountOf("A11_Open"), 0) << "no level: no question";
    // The log line alone would not prove the save; this reads the volume back from the player's
    // file.
    EXPECT_THAT(ReadGameUserFile("options.lua"), HasSubstr("music_volume = 20;"));
}

// The knob is pressed where it rests, dragged to a place along the track (0 its left end, 1 its
// right, beyond them the knob stops at the end) and let go; the volume shown is the one saved.
// A quick drag lets go in the frame the pointer arrives, as a fast hand or a scripted pointer does.
TEST_F(OptionsWindowTest, ADraggedVolumeIsTheOneLoggedAndSaved) {
    struct drag_case {
        const char* slider;
        float along;
        bool quick;
        int sound, music;
    };
    // The track is 256 pixels for 0 to 100, so 0.01 is 2.56 pixels and must give 1, not 0. Places
    // at -0.5 and 1.5 lie outside the track and stop at 0 and 100. The slider not dragged must
    // stay at 50.
    const drag_case cases[] = {
        {"a5_sound", -0.5f, false, 0, 50},  {"a5_sound", 0.0f, false, 0, 50},   {"a5_sound", 0.01f, false, 1, 50},
        {"a5_sound", 0.25f, false, 25, 50}, {"a5_sound", 1.0f, false, 100, 50}, {"a5_sound", 1.5f, false, 100, 50},
        {"a5_sound", 0.0f, true, 0, 50},    {"a5_sound", 1.0f, true, 100, 50},  {"a5_music", -0.5f, false, 50, 0},
        {"a5_music", 0.0f, false, 50, 0},   {"a5_music", 0.75f, false, 50, 75}, {"a5_music", 1.0f, false, 50, 100},
        {"a5_music", 0.0f, true, 50, 0},    {"a5_music", 1.0f, true, 50, 100},
    };
    for (const drag_case& c : cases) {
        const std::string what = std::string(c.slider) + " to " + std::to_string(c.along) + (c.quick ? " quickly" : "");
        ResetRun();
        // The user's files outlive ResetRun. Without this removal the knob would rest where the
        // case before left it, and the press at the middle would miss it.
        std::filesystem::remove(GameUserFolder() / "options.lua");
        OpenOptions();
        // The drag is queued from inside the frame because the slider's position can be read only
        // once it is live. Its events therefore have to lie in later frames, from shown + 1 on.
        At(shown, [this, c] {
            const vorn_engine::Gui::ElementPtr slider = gui_live_element(c.slider);
            ASSERT_TRUE(slider) << c.slider;
            // The element's x is the middle of the track, so half of 256 pixels back is the left
            // end.
            const float left = slider->GetWorldData().x - 128.0f;
            const float y = slider->GetWorldData().y;
            // The knob rests at 50, the middle of the 256-pixel track.
            window_->MouseMove(shown + 1, left + 128.0f, y);
            window_->KeyDown(shown + 2, platform::HGEK_LBUTTON);
            const int last = c.quick ? shown + 3 : shown + 4;
            // A slow drag passes the point halfway to its goal. For 0.25 the goal is 64 pixels
            // from the left end, so the pointer goes from 128 to 96 and then to 64.
            if (!c.quick) window_->MouseMove(shown + 3, left + 128.0f + (c.along * 256.0f - 128.0f) / 2.0f, y);
            window_->MouseMove(last, left + c.along * 256.0f, y);
            window_->KeyUp(last, platform::HGEK_LBUTTON);
        });
        // The slowest drag lets go at shown + 4, so the knob is free before the window closes.
        Release(shown + 8, platform::HGEK_ESCAPE);
        ASSERT_EQ(Run(shown + 10 + dialog_time), 0) << what;
        EXPECT_EQ(GameLogLinesWith((boost::format("sound vol = %1%, music vol = %2%,") % c.sound % c.music).str()), 1)
            << what;
        const std::string saved = ReadGameUserFile("options.lua");
        EXPECT_THAT(saved, HasSubstr((boost::format("sound_volume = %1%;") % c.sound).str())) << what;
        EXPECT_THAT(saved, HasSubstr((boost::format("music_volume = %1%;") % c.music).str())) << what;

        // The next start shows and keeps them.
        ResetRun();
        // options.lua is kept this time, so the sliders must take their values from what the first
        // run saved.
        OpenOptions();
        int sound_shown = -1, music_shown = -1;
        At(shown, [&] {
            sound_shown = live<vorn_engine::Gui::Slider>("a5_sound")->GetValue();
            music_shown = live<vorn_engine::Gui::Slider>("a5_music")->GetValue();
        });
        ClickElement(shown, "a5_ok");
        ASSERT_EQ(Run(shown + 5 + dialog_time), 0) << what;
        EXPECT_EQ(sound_shown, c.sound) << what;
        EXPECT_EQ(music_shown, c.music) << what;
        // Comparing the whole file also catches a setting other than the volumes that changes when
        // the window is merely opened and left by its button.
        EXPECT_EQ(ReadGameUserFile("options.lua"), saved) << what;
    }
}

TEST_F(OptionsWindowTest, FullScreenAtOnceWhereAWindowFits) {
    OpenOptions();
    // The window is never closed in this test, so both switches must come from the clicks
    // themselves. The state between them is read before the second click has taken effect.
    ClickElement(shown, "a5_fullscreen");
    bool full = false;
    At(shown + 4, [&] { full = vorn_engine::GetCoreConfig().fullscreen; });
    ClickElement(shown + 4, "a5_fullscreen");
    ASSERT_EQ(Run(shown + 8), 0);
    EXPECT_TRUE(full);
    EXPECT_FALSE(vorn_engine::GetCoreConfig().fullscreen);
}

TEST_F(OptionsWindowTest, LeavingFullScreenWhereNoWindowFitsIsRefusedWithAQuestion) {
    // Replaces the windowed configuration from SetUp; it must be written before Run, which starts
    // the program.
    WriteGameUserFile("config.lua", "CONFIG = { fullscreen = 1 }");
    At(1, [] { desktop_fits = false; });
    OpenOptions();
    ClickElement(shown, "a5_fullscreen");
    bool checked = false, full = false, waits = false;
    // The click tried to clear the box, so a box still checked shows that the refusal put the tick
    // back to match the screen mode.
    At(shown + 4, [&] {
        checked = live<vorn_engine::Gui::CheckBox>("a5_fullscreen")->IsChecked();
        full = vorn_engine::GetCoreConfig().fullscreen;
        waits = options_child_open;
    });
    // The window waits under the question: Escape closes the question alone.
    Release(shown + 6, platform::HGEK_ESCAPE);
    bool still_open = false;
    // Six frames after Escape the options must still be active. The missing settings line below
    // confirms that their own close was not begun either.
    At(shown + 12, [&] { still_open = screen_is_active(screen_options); });
    ASSERT_EQ(Run(shown + 13), 0);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(full);
    EXPECT_TRUE(waits);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(CountOf("A11_Open"), 1);
    EXPECT_EQ(GameLogLinesWith(options_line), 0);
}

TEST_F(OptionsWindowTest, TheUntimedBoxAsksOnlyInABoardLevelAndNeverAtOpen) {
    struct Case {
        const char* mode;
        int questions;
    };
    for (const Case& c : {Case{"normal", 1}, Case{"battle", 1}, Case{"p_mosaic", 0}}) {
        ResetRun();
        // The pass before ended with the timer off. Writing the player again gives this click a
        // timer that is on, so it switches it off in each mode.
        WritePlayers({{"Ann", 0, 7}}, 0, 8);
        const std::string mode = c.mode;
        StartOn(open_frame, [mode] {
            // The mode and the level screen are set before the window opens, so the box is filled
            // inside the level and a question asked at that moment would be counted too.
            level_mode = mode;
            screen_open(screen_level);
            options_window_open();
        });
        ClickElement(shown, "a5_dif");
        bool timed = true;
        At(shown + 4, [&] { timed = player_progress.is_time; });
        ASSERT_EQ(Run(shown + 5), 0);
        // One question in a board level means the click asked and the opening did not; an extra
        // one from the opening would make it two.
        EXPECT_EQ(CountOf("A11_Open"), c.questions) << c.mode;
        // Nobody answers the question here, so the timer is already off while it is being asked.
        EXPECT_FALSE(timed) << c.mode;
    }
}

TEST_F(OptionsWindowTest, TheStateCallbackClosesTheWindowWithoutALogLine) {
    OpenOptions();
    At(shown, [] { on_state_1003(); });
    ASSERT_EQ(Run(shown + 5 + dialog_time), 0);
    EXPECT_FALSE(screen_is_active(screen_options));
    EXPECT_EQ(GameLogLinesWith(options_line), 0);
}

class CreditsTest : public OptionsWindowTest {
protected:
    // All three open in one frame, from the bottom up: the credits are a child of the options,
    // which wait under them.
    void OpenCredits() {
        StartOn(open_frame, [] {
            A2_Open(3);
            options_window_open();
            credits_window_open();
        });
    }
};

TEST_F(CreditsTest, LinesStartWholeSecondsApartAndAllRestartOnceEnded) {
    // 1.9 counts as one second.
    AppendToScript("vorn_game.lua", "a12_credits.string_pause = 1.9");
    OpenCredits();
    std::vector<std::vector<bool>> moving;
    const int seconds[] = {0, 1, 2, 6, 14};
    for (int s : seconds)
        At(open_frame + 30 + s * second, [&moving] {
            // Sampled half a second past each whole second, so a line due on that second has
            // clearly begun. An effect time above zero marks a line that is moving.
            std::vector<bool> row;
            for (int i = 0; i < credits_line_count(); ++i) row.push_back(credits_line_effect(i).GetTime() > 0);
            moving.push_back(row);
        });
    // Seven lines, the last ends 6 + 8 seconds after the open; then the roll starts again.
    bool waits = false;
    At(open_frame + 2, [&] { waits = options_child_open; });
    ASSERT_EQ(Run(open_frame + 31 + 14 * second), 0);
    // Stops the test here if a sample is missing, since the checks below index all five.
    ASSERT_EQ(moving.size(), 5u);
    EXPECT_EQ(credits_line_count(), 7);
    EXPECT_TRUE(waits);
    // At half a second each line i moves once i seconds have passed.
    EXPECT_THAT(moving[0], ::testing::ElementsAre(true, false, false, false, false, false, false));
    // This tells the rounding apart: at 1.5 s a pause of 1.9 would have only the first line
    // moving, while a pause of one second has two.
    EXPECT_THAT(moving[1], ::testing::ElementsAre(true, true, false, false, false, false, false));
    EXPECT_THAT(moving[2], ::testing::ElementsAre(true, true, true, false, false, false, false));
    EXPECT_THAT(moving[3], ::testing::Each(true));
    // At 14.5 s the last line, begun at 6 s and 8 s long, has ended. The new roll is half a second
    // old, so only its first line moves.
    EXPECT_THAT(moving[4], ::testing::ElementsAre(true, false, false, false, false, false, false));
}

TEST_F(CreditsTest, EscapeClosesOnlyTheCreditsAndTheOptionsWaitUntilThen) {
    OpenCredits();
    Release(open_frame + 40, platform::HGEK_ESCAPE);
    bool options_open = false, credits_open = true, waits = true;
    // Read 40 frames after Escape, when the credits must be gone and the options free to take
    // input again.
    At(open_frame + 80, [&] {
        options_open = screen_is_active(screen_options);
        credits_open = screen_is_active(screen_credits);
        waits = options_child_open;
    });
    ASSERT_EQ(Run(open_frame + 81), 0);
    EXPECT_TRUE(options_open);
    EXPECT_FALSE(credits_open);
    EXPECT_FALSE(waits);
    EXPECT_EQ(GameLogLinesWith(options_line), 0);
}

TEST_F(CreditsTest, MissingTablesGiveNoLinesAndOverAHundredAreCut) {
    struct Case {
        const char* script;
        int lines;
        int log_lines;
    };
    // A missing table and a strings value that is no table both give an empty roll without a log
    // line. Of 150 lines the first limit of 100 holds, and the cut is logged once, not per line
    // dropped.
    const Case cases[] = {
        {"texts.a12_credits = nil", 0, 0},
        {"texts.a12_credits = { strings = 5 }", 0, 0},
        {"texts.a12_credits.strings = {}; for i = 1, 150 do texts.a12_credits.strings[i] = { 'line', 2 } end", 100,
         1},
    };
    for (const Case& c : cases) {
        ResetRun();
        AppendToScript("menu_texts.lua", c.script);
        // The roll's settings are removed in each case as well, so the line count must not depend
        // on them.
        AppendToScript("vorn_game.lua", "a12_credits = nil");
        OpenCredits();
        ASSERT_EQ(Run(open_frame + 2 * second), 0);
        EXPECT_EQ(credits_line_count(), c.lines) << c.script;
        EXPECT_EQ(LogLinesWith("credits: "), c.log_lines) << c.script;
    }
}

}  // namespace
