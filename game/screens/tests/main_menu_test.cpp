// The main menu in the whole program: input by the story reel's lock, the hidden clicks, view
// mode after the mouse rests, the highlight's blink, the castle tip and the menu music.
#include "screen_kit.h"

#include "main_menu.h"
#include "menu_blocks.h"
#include "reel_player.h"

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

// The panels have slid in by then.
const int main_menu_shown_frame = 70;
const int from_map = 3, from_logos = 13;
const int kind_to_map = 8;
// The highlights' glowing frames: over the play button, and (smaller) over the castle button.
const float play_glow_left = 10, play_glow_top = 200;
const float extra_glow_left = 26, extra_glow_top = 310;

class MainMenuTest : public ScreenKit {
protected:
    void OpenMenu(int from = from_map,
                  std::function<void(player_progress_record&)> edit = std::function<void(player_progress_record&)>()) {
        WithPlayer(1, "Mira", edit);
        StartOn(open_frame, [from] { A2_Open(from); });
    }
};

struct reel_row {
    bool active;
    const char* lock;
    bool escape_works;
    bool play_works;
};

TEST_F(MainMenuTest, TheReelsLockDecidesWhatTakesInput) {
    const reel_row rows[] = {
        {false, "", true, true},
        {true, "all", false, false},
        {true, "play", false, true},
        {true, "none", true, true},
    };
    for (const reel_row& row : rows) {
        for (bool play : {false, true}) {
            ResetBackend();
            OpenMenu();
            At(open_frame + 1, [row] {
                reel_state.reel_active = row.active;
                reel_state.a3_forb = row.lock;
            });
            if (play)
                ClickElement(main_menu_shown_frame, "a2_play");
            else
                Release(main_menu_shown_frame, platform::HGEK_ESCAPE);
            int kind = -1;
            TransitionAt(main_menu_shown_frame + 5, &kind);
            ASSERT_EQ(Run(main_menu_shown_frame + 6), 0);
            if (play)
                EXPECT_EQ(kind == kind_to_map, row.play_works) << row.lock;
            else
                EXPECT_EQ(CountOf("exit_window_open"), row.escape_works ? 1 : 0) << row.lock;
        }
    }
}

TEST_F(MainMenuTest, HiddenClicksInOrderOpenTheHiddenWindowAnOtherClickStartsAgain) {
    struct row {
        std::vector<const char*> places;  // null: a click on nothing
        int opened;
    };
    const row rows[] = {
        {{"al_place_1", "al_place_2", "al_place_3"}, 1},
        {{"al_place_1", nullptr, "al_place_2", "al_place_3"}, 0},
        {{"al_place_1", "al_place_3", "al_place_2", "al_place_3"}, 0},
        {{"al_place_2", "al_place_1", "al_place_2", "al_place_3"}, 1},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenMenu();
        int frame = main_menu_shown_frame;
        for (const char* place : r.places) {
            if (place)
                ClickZone(frame, "a2_mainmenu", place);
            else
                ClickAt(frame, 700, 520);
            frame += 6;
        }
        ASSERT_EQ(Run(frame + 2), 0);
        EXPECT_EQ(CountOf("hidden_window_open"), r.opened) << r.places.size();
        EXPECT_EQ(screen_is_active(47), r.opened == 1);
        // The hidden clicks are not the buttons': nothing else happened.
        EXPECT_EQ(CountOf("exit_window_open"), 0);
    }
}

TEST_F(MainMenuTest, ViewModeOpensAfterTheMouseRestsAndAOnePixelMoveIsRest) {
    for (int step : {1, 2}) {
        ResetBackend();
        AppendToScript("vorn_game.lua", "a2_mainmenu.idle_time = 500");
        // From a screen that brings no title card: the menu takes input at once.
        OpenMenu(0);
        window_->MouseMove(open_frame + 1, 600, 500);
        // Back and forth by the step every 10 frames.
        for (int frame = open_frame + 10; frame < open_frame + 2 * second; frame += 10)
            window_->MouseMove(frame, 600.0f + static_cast<float>((frame / 10) % 2 * step), 500);
        ASSERT_EQ(Run(open_frame + 2 * second), 0);
        if (step == 1) {
            // Half a second after the last move that counted: the one into place.
            EXPECT_NEAR(FrameOf("A31_Open by idle"), open_frame + 1 + 31, 2);
            EXPECT_TRUE(main_menu_blocked);
        } else {
            EXPECT_EQ(CountOf("A31_Open by idle"), 0);
        }
    }
}

TEST_F(MainMenuTest, TheHighlightsBlinkByTheirPeriods) {
    struct row {
        bool is_play;
        bool is_game_win;
        int castle_upgrade;
        int play_blink_ms;   // 0: does not blink
        int extra_blink_ms;  // 0: does not blink
    };
    const row rows[] = {
        {false, false, 0, 2000, 0},
        {true, false, 0, 5000, 0},
        {true, true, 5, 0, 5000},
        // The castle's ten upgrades are built.
        {true, true, 10, 0, 0},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenMenu(from_map, [r](player_progress_record& p) {
            p.is_play = r.is_play;
            p.is_game_win = r.is_game_win;
            p.castle_upgrade = r.castle_upgrade;
        });
        ASSERT_EQ(Run(open_frame + 11 * second), 0);
        const auto expect_blinks = [&](float left, float top, int period_ms, const char* which) {
            const int first = FirstFrameWithQuadAt(left, top);
            if (period_ms == 0) {
                EXPECT_EQ(first, -1) << which << " " << r.is_play << r.is_game_win << r.castle_upgrade;
                return;
            }
            // The timer counts whole milliseconds: 16 a frame.
            const int period = period_ms / 16 + 1;
            EXPECT_NEAR(first, open_frame + period, 2) << which;
            // A fresh copy each period: its glow swells in again.
            EXPECT_GT(FirstFrameWithQuadAt(left, top, open_frame + 2 * period), 0) << which;
        };
        expect_blinks(play_glow_left, play_glow_top, r.play_blink_ms, "play");
        expect_blinks(extra_glow_left, extra_glow_top, r.extra_blink_ms, "extra");
    }
}

TEST_F(MainMenuTest, TheCastleTipShowsOnceAndHoldsTheButtonsUntilClickedAway) {
    OpenMenu(from_map, [](player_progress_record& p) { p.mainmenu_castle_tip = 1; });
    // Too early: the tip is still coming up, the click and the play button do nothing.
    ClickElement(main_menu_shown_frame, "a2_play");
    // Shown (after 1 s and 2 s more): a click starts its vanishing; then the play button works.
    ClickAt(open_frame + 4 * second, 700, 520);
    ClickElement(open_frame + 5 * second, "a2_play");
    int early = 0, late = 0, tip_state = 0;
    TransitionAt(main_menu_shown_frame + 5, &early);
    TransitionAt(open_frame + 5 * second + 5, &late);
    At(open_frame + 1, [&] { tip_state = player_progress.mainmenu_castle_tip; });
    ASSERT_EQ(Run(open_frame + 5 * second + 6), 0);
    EXPECT_EQ(tip_state, 2);
    EXPECT_EQ(early, -1);
    EXPECT_EQ(late, kind_to_map);
}

TEST_F(MainMenuTest, OnlyAMenuOpenedAfterTheLogosLeavesTheMusicAlone) {
    for (int from : {from_logos, from_map}) {
        ResetBackend();
        OpenMenu(from);
        bool music = false;
        SoundAt(open_frame + 1, "music_menu", &music);
        ASSERT_EQ(Run(open_frame + 2), 0);
        EXPECT_EQ(music, from != from_logos) << from;
    }
}

TEST_F(MainMenuTest, TheTrophyRoomAndBackKeepTheMenuAsItWas) {
    OpenMenu();
    ClickElement(main_menu_shown_frame, "a2_treasures");
    Release(main_menu_shown_frame + 3 * second, platform::HGEK_ESCAPE);
    bool in_trophy_room = false;
    At(main_menu_shown_frame + 3 * second, [&] { in_trophy_room = screen_is_active(25) && !screen_is_active(2); });
    const int back = main_menu_shown_frame + 6 * second;
    ASSERT_EQ(Run(back + 1), 0);
    EXPECT_TRUE(in_trophy_room);
    EXPECT_TRUE(screen_is_active(2));
    EXPECT_TRUE(screen_is_active(34));
    EXPECT_FALSE(screen_is_active(25));
    // Set again, not opened anew: the panels stand where they were, the play button drawn.
    EXPECT_EQ(CountOf("A2_Open"), 1);
    EXPECT_GT(QuadsAt(back, 35, 221), 0);
    EXPECT_EQ(QuadsAt(back, 35, 221), QuadsAt(main_menu_shown_frame, 35, 221));
}

}  // namespace
