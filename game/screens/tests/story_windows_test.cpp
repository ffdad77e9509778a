// The hero presentation and the name cards in the whole program: the hero's timed sequences,
// the gates on its input, each origin's music, follow-up, record and saves; the cards by
// origin and screen, their modes, the quick mode, the prompt, the cut and the map's hold.
#include "screen_kit.h"

#include "game_settings.h"
#include "hero_window.h"
#include "main_menu.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "name_card.h"
#include "player_progress.h"
#include "reel_player.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_sound.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

// Opens the hero window and the name card over the menu or the map and checks their timing and
// what they leave in the profile, the music and the transitions. Steps and phases move on by
// themselves, so the tests copy the window's state into locals frame by frame or at a frame chosen
// from the known durations. WithPlayer edits the profile at frame 1, before StartOn opens the
// screen at open_frame, so that the opening screen finds the changed record. In the table tests
// each case resets the backend and queues its own events before Run.
const int escape = platform::HGEK_ESCAPE;
const int menu_from_elsewhere = 0;

class HeroWindowTest : public ScreenKit {
protected:
    // The main menu without a card, then the hero over it.
    void OpenHero(int frame, const std::string& hero, int origin) {
        // The callback runs later, inside Run, when the string the caller passed may be gone, so
        // both arguments are captured by value.
        StartOn(frame, [hero, origin] {
            A2_Open(menu_from_elsewhere);
            A6_Open(hero, "a6_h01_ger", origin);
        });
    }
};

TEST_F(HeroWindowTest, TheSequencesRunOnTheirTimersAndInputWaitsForTheBackButton) {
    WithPlayer(1, "Mira");
    OpenHero(open_frame, "h03_per", hwo_menu_reel);
    // Escape during the appear sequence does nothing; after it, it starts the leave.
    Release(open_frame + 60, escape);
    // The appear sequence takes about 2 + 126 + 63 = 191 frames, so at 200 the back button is in
    // and this Escape counts.
    Release(open_frame + 200, escape);
    // And again while leaving: nothing more.
    Release(open_frame + 230, escape);
    // Entry i belongs to frame open_frame + 1 + i; a step of -1 means that the sequence is not
    // running.
    std::vector<int> appear, leave;
    for (int f = open_frame + 1; f < open_frame + 400; ++f)
        At(f, [&] {
            const hero_window_view v = hero_window_state();
            appear.push_back(v.appear_step);
            leave.push_back(v.leave_step);
        });
    ASSERT_EQ(Run(open_frame + 400), 0);
    // Appear: step 0 a moment after the open, then 2000 ms, then 1000 ms (frames of 16 ms; a
    // timer runs out once its time is strictly passed).
    const auto first = [](const std::vector<int>& trace, int value) {
        for (size_t i = 0; i < trace.size(); ++i)
            if (trace[i] == value) return static_cast<int>(i);
        return -1;
    };
    const int step1 = first(appear, 1), step2 = first(appear, 2), shown = first(appear, -1);
    EXPECT_LE(step1, 2);
    // 2000 / 16 = 125 frames only reach the time; it is strictly passed one frame later, at 126.
    // In the same way 1000 ms gives 63.
    EXPECT_NEAR(step2 - step1, 126, 1);
    EXPECT_NEAR(shown - step2, 63, 1);
    EXPECT_LT(shown, 200) << "the back button was in before the second Escape";
    const int l1 = first(leave, 1), l2 = first(leave, 2), l3 = first(leave, 3);
    EXPECT_NEAR(l1, 200, 3) << "only the second Escape starts the leave";
    // 70 / 16 is about 4.4, so the fifth frame passes it; 1600 / 16 is exactly 100, so the next
    // step waits for frame 101.
    EXPECT_NEAR(l2 - l1, 5, 1) << "70 ms";
    EXPECT_NEAR(l3 - l2, 101, 1) << "1600 ms";
    EXPECT_FALSE(screen_is_active(screen_hero_window));
    EXPECT_EQ(CountOf("reel_resume"), 1);
    // The flags count from 0, so h03 is entry 2.
    EXPECT_TRUE(player_progress.is_hero_open[2]);
}

TEST_F(HeroWindowTest, EachOriginPlaysItsMusicRecordsAndFollowsUp) {
    struct origin_case {
        const char* what;
        int origin;
        int play_lap;
        // Music at open (empty: the menu's stays), at the end.
        const char* music_open;
        const char* music_end;
        bool game_won;
        const char* pending_reel;
        int transition;
    };
    // The two endings from the menu differ only in play_lap: on lap 0 the final reel is left
    // pending, on a later lap none is, though both count as a win. The last battle leaves the same
    // reel but goes to the menu by a transition.
    const std::vector<origin_case> cases = {
        {"a reel over the menu", hwo_menu_reel, 0, "music_hero", "music_menu", false, "", -1},
        {"a reel over the map", hwo_map_reel, 0, "music_hero", "music_map", false, "", -1},
        {"the last battle", hwo_final_battle, 0, "", "", true, "e7_final_a", transition_ended_level_to_menu},
        {"the menu's ending", hwo_menu_final, 0, "music_hero", "music_menu", true, "e7_final_a", -1},
        {"the menu's ending on a later lap", hwo_menu_final, 1, "music_hero", "music_menu", true, "", -1},
        {"a reel over the castle", hwo_castle_reel, 0, "music_hero", "", false, "", -1},
    };
    for (const origin_case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        // The win, the pending reel and the hero flags are cleared, so whatever is found set later
        // was set during this case.
        WithPlayer(1, "Mira", [&c](player_progress_record& p) {
            p.play_lap = c.play_lap;
            p.reel_name.clear();
            p.is_game_win = false;
            p.is_hero_open.fill(false);
        });
        At(open_frame, [] { vorn_engine::PlayMusic("music_menu", 0, 0); });
        StartOn(open_frame, [&c] {
            A2_Open(menu_from_elsewhere);
            A6_Open("h08_zeu", "a6_zeus_start", c.origin);
        });
        Release(open_frame + 200, escape);
        bool hero_music = false, ending = true, won = false;
        std::string pending;
        // Ten frames in, the hero is still appearing, so the win and the pending reel checked here
        // were recorded at the open and not at the leave.
        At(open_frame + 10, [&] {
            hero_music = vorn_engine::IsSoundPlaying("music_hero");
            ending = player_progress.is_game_ending;
            won = player_progress.is_game_win;
            pending = player_progress.reel_name;
        });
        int kind = -1;
        bool end_music = false;
        // The leave takes about 5 + 101 frames after its first step, so 160 frames after the
        // Escape it is over and the follow-up can be seen.
        At(open_frame + 200 + 160, [&] {
            kind = transition_kind();
            end_music = *c.music_end && vorn_engine::IsSoundPlaying(c.music_end);
        });
        ASSERT_EQ(Run(open_frame + 200 + 161), 0);
        EXPECT_EQ(hero_music, *c.music_open != 0);
        EXPECT_FALSE(ending);
        EXPECT_EQ(won, c.game_won);
        EXPECT_EQ(pending, c.pending_reel);
        EXPECT_EQ(kind, c.transition);
        if (*c.music_end) EXPECT_TRUE(end_music);
        EXPECT_TRUE(player_progress.is_hero_open[7]);
        // The name was set in memory only, so finding it in the file shows that the list was
        // saved.
        if (c.game_won) EXPECT_NE(ReadGameUserFile("profile_list.lua").find("Mira"), std::string::npos);
    }
}

TEST_F(HeroWindowTest, OnlyTheEightHeroesOfTheProfileAreMarkedAndAMissingTextIsLogged) {
    // All flags start false, so one wrongly marked for h09 would show.
    WithPlayer(1, "Mira", [](player_progress_record& p) { p.is_hero_open.fill(false); });
    StartOn(open_frame, [] {
        A2_Open(menu_from_elsewhere);
        A6_Open("h09_pla", "no_such_text", hwo_menu_reel);
    });
    ASSERT_EQ(Run(open_frame + 5), 0);
    for (bool open : player_progress.is_hero_open) EXPECT_FALSE(open);
    EXPECT_EQ(LogLinesWith("[h09_pla] has no open flag"), 1);
    EXPECT_EQ(LogLinesWith("texts.a6_heroopen.no_such_text"), 1);
    EXPECT_EQ(hero_window_state().text, "");
}

TEST_F(HeroWindowTest, AClickOnTheBackButtonSendsTheHeroOff) {
    WithPlayer(1, "Mira");
    OpenHero(open_frame, "h01_ger", hwo_map_reel);
    // Past the 191 frames of the appear sequence; the click lands at open_frame + 253, three
    // frames before the sample.
    ClickElement(open_frame + 250, "a6_ok");
    int leave = -1;
    At(open_frame + 256, [&] { leave = hero_window_state().leave_step; });
    ASSERT_EQ(Run(open_frame + 257), 0);
    EXPECT_GE(leave, 0);
    EXPECT_EQ(hero_window_state().text, "Hermes joins you! Chain his stones, then click him: pairs of chips swap places.");
}

class NameCardTest : public ScreenKit {};

TEST_F(NameCardTest, CardsComeByOriginAndScreenWithTheirModes) {
    struct card_case {
        const char* what;
        bool over_map;
        int from;
        int seen_before;
        bool card;
        int number;
        int mode;
    };
    // The mode is the number of earlier showings, up to 3. The number is 0 for the menu's card and
    // the chapter plus one on the map: chapter 2 gives card 3.
    const std::vector<card_case> cases = {
        {"the menu from the logos", false, 13, 0, true, 0, 0},
        {"the menu from the comic, seen once", false, 23, 1, true, 0, 1},
        {"the menu from a level, seen twice", false, 1, 2, true, 0, 2},
        {"the menu from the map, seen often", false, 3, 3, true, 0, 3},
        {"the menu from elsewhere: no card", false, 9, 0, false, 0, 0},
        {"the map otherwise: the chapter's card", true, 2, 1, true, 3, 1},
        // Last: the map's open clears the holds the card before left.
        {"the map from a level: no card", true, 1, 0, false, 0, 0},
    };
    for (const card_case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        WithPlayer(1, "Mira", [&c](player_progress_record& p) {
            p.chapter = 2;
            p.name_mode.fill(c.seen_before);
            p.reel_name.clear();
        });
        StartOn(open_frame, [&c] {
            if (c.over_map) {
                A3_Open(false, c.from);
                return;
            }
            screen_open(screen_main_menu);
            A49_Open(c.from);
        });
        name_card_view seen;
        bool blocked = false;
        int count_after = -1;
        At(open_frame + 2, [&] {
            seen = name_card_state();
            blocked = c.over_map ? map_input_blocked() : main_menu_blocked;
            // The map's card for chapter 2 keeps its count at index 3, the same as its number; the
            // menu's is at 0.
            count_after = player_progress.name_mode[static_cast<size_t>(c.over_map ? 3 : 0)];
        });
        ASSERT_EQ(Run(open_frame + 3), 0);
        EXPECT_EQ(seen.phase >= 0, c.card);
        if (!c.card) continue;
        EXPECT_TRUE(blocked);
        EXPECT_EQ(seen.number, c.number);
        EXPECT_EQ(seen.mode, c.mode);
        // The count stops at 3: modes 0, 1 and 2 leave 1, 2 and 3, and mode 3 leaves 3.
        EXPECT_EQ(count_after, c.mode < 3 ? c.mode + 1 : 3);
    }
}

TEST_F(NameCardTest, PhasesLastByModeAClickCutsOnlyTheHoldAndTheEndGivesTheScreenBack) {
    struct timing_case {
        const char* what;
        int mode;
        bool quick;
        // 0 means no click; otherwise the frame after the open at which the left button goes down.
        // The fade in takes 32 frames, so 10 falls in it and changes nothing, while 60 falls in
        // the hold and brings the close from 190 to about 98.
        int click_after;
        // Frames from the open to the card's close, give or take two.
        int closed_after;
    };
    // a49_time is { 500, 2000, 500, 300 } here: 32 + 126 + 32 frames of 16 ms in mode 1.
    const std::vector<timing_case> cases = {
        {"mode 0", 0, false, 0, 96},
        {"mode 1", 1, false, 0, 190},
        {"mode 1, a click in the fade in does nothing", 1, false, 10, 190},
        {"mode 1, a click in the hold cuts it", 1, false, 60, 98},
        {"mode 3, quick and empty", 3, true, 0, 12},
    };
    for (const timing_case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        // The script has to be changed before the game starts, so the line is appended before Run.
        // Lua applies assignments in order, so the last one appended holds.
        AppendToScript("vorn_game.lua", std::string("debug.a49_time = { 500, 2000, 500, 300 } debug.a49_is_mode3_empty = ") +
                                            (c.quick ? "true" : "false"));
        WithPlayer(1, "Mira", [&c](player_progress_record& p) { p.name_mode[0] = c.mode; });
        StartOn(open_frame, [] {
            A2_Open(menu_from_elsewhere);
            A49_Open(13);
        });
        // The mouse is not moved to any element first: the card takes the click wherever the
        // pointer is.
        if (c.click_after) Release(open_frame + c.click_after, platform::HGEK_LBUTTON);
        int closed = -1;
        bool prompt_shown = false;
        for (int f = open_frame + 1; f < open_frame + 260; ++f)
            At(f, [&closed, &prompt_shown, f] {
                // Keeps the first frame without the card; f is copied because the loop has ended
                // by the time the callback runs.
                if (closed < 0 && !screen_is_active(screen_name_card)) closed = f - open_frame;
                if (name_card_state().phase == 1 && name_card_state().mode == 0) prompt_shown = true;
            });
        ASSERT_EQ(Run(open_frame + 260), 0);
        EXPECT_NEAR(closed, c.closed_after, 3);
        EXPECT_FALSE(main_menu_blocked);
        EXPECT_EQ(prompt_shown, c.mode == 0);
    }
}

TEST_F(NameCardTest, OverTheMapTheCardHoldsTheMapUntilItVanishes) {
    WithPlayer(1, "Mira", [](player_progress_record& p) {
        p.chapter = 0;
        p.name_mode.fill(0);
    });
    StartOn(open_frame, [] { A3_Open(false, 2); });
    bool held = false, free_after = true;
    At(open_frame + 20, [&] { held = map_input_blocked(); });
    // By this frame the card has gone by itself, so the map must answer again though nothing was
    // clicked.
    At(open_frame + 260, [&] { free_after = !map_input_blocked(); });
    ASSERT_EQ(Run(open_frame + 261), 0);
    EXPECT_TRUE(held);
    EXPECT_TRUE(free_after);
}

}  // namespace
