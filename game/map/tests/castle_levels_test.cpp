// The castle level buttons in the whole program: numbering per mode, pictures by mode and
// state, locks and their opening, hover and press, and a release by the level's state.
#include "castle_map_kit.h"

#include "menu_blocks.h"
#include "screen_table.h"
#include "up_panel.h"
#include "transition_kinds.h"

namespace {

using castle_test::CastleKit;
using castle_test::open_branch;

// Checks the castle map's level buttons inside the running program: their numbers, pictures, locks
// and answers to the mouse. Each test opens the castle on prepared progress, plans mouse events
// and probes of a18_levels by frame, and compares what was collected after Run. Frames count from
// open_frame where the buttons are only read, and from shown_frame, when the panels have slid in,
// where they are used. The tests with rows reset the backend for each one.
TEST_F(CastleKit, NormalAndPuzzleLevelsAreNumberedApartAnotherModeKeepsTheLastText) {
    WithCastleData(
        "for i, mode in ipairs({ 'normal', 'normal', 'puzzle', 'normal', 'bonus', 'puzzle' }) do\n"
        "  a18_extra[string.format('level_%02d', i)].mode = mode\nend");
    OpenCastle(castle_from_level, open_branch);
    std::vector<std::string> numbers;
    std::vector<int> modes;
    At(open_frame + 1, [&] {
        for (int i = 0; i < 6; ++i) {
            numbers.push_back(a18_levels[static_cast<size_t>(i)].number);
            modes.push_back(a18_levels[static_cast<size_t>(i)].mode);
        }
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    // Normal levels count 1, 2, 3 and puzzles 1, 2, each on their own. The fifth level, of mode
    // 'bonus', takes no number: it repeats the 3 of the level before it and reads as mode 0.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "1", "3", "3", "2"}));
    EXPECT_EQ(modes, (std::vector<int>{0, 0, 1, 0, 0, 1}));
}

// The number counts from 1 as on the button, and the state is the value stored in extra_levels.
// The cover has no field, since its name is the back's with "_cover" added.
struct look_row {
    int number;
    int state;
    const char* back;
    const char* shadow;
};

// State 3 has a picture and shadow of its own on a puzzle only; a normal level shows it as done.
// State 14 looks like 1, and state 10 like 2.
TEST_F(CastleKit, EachButtonShowsItsModeAndState) {
    // Level 1 is a normal level, level 3 a puzzle.
    const look_row rows[] = {
        {1, 1, "a18_level_back_normal_open", "a18_level_shadow_main"},
        {1, 2, "a18_level_back_normal_done", "a18_level_shadow_done_main"},
        {1, 3, "a18_level_back_normal_done", "a18_level_shadow_done_main"},
        {1, 14, "a18_level_back_normal_open", "a18_level_shadow_main"},
        {3, 1, "a18_level_back_puzzle_open", "a18_level_shadow_main"},
        {3, 2, "a18_level_back_puzzle_done", "a18_level_shadow_done_main"},
        {3, 3, "a18_level_back_puzzle_skip", "a18_level_shadow_skip_main"},
        {3, 10, "a18_level_back_puzzle_done", "a18_level_shadow_done_main"},
    };
    for (const look_row& row : rows) {
        ResetBackend();
        const int index = row.number - 1, state = row.state;
        OpenCastle(castle_from_level, [index, state](player_progress_record& p) {
            open_branch(p);
            p.extra_num = 30;
            p.extra_levels[static_cast<size_t>(index)] = state;
        });
        std::string back, shadow, cover;
        // Copies the ids as strings while the screen stands, so the checks after Run touch no
        // nodes.
        At(open_frame + 1, [&] {
            const castle_level_entry& e = a18_levels[static_cast<size_t>(index)];
            back = e.back->GetId();
            shadow = e.shadow->GetId();
            cover = e.cover->GetId();
        });
        ASSERT_EQ(Run(open_frame + 2), 0);
        EXPECT_EQ(back, row.back) << row.number << " " << row.state;
        EXPECT_EQ(shadow, row.shadow) << row.number << " " << row.state;
        EXPECT_EQ(cover, std::string(row.back) + "_cover") << row.number << " " << row.state;
    }
}

// A due level is unlocked in the data as soon as the castle opens, while its lock stays visible
// until the burst. By shown_frame the stored states of levels 2 to 4 read 1 and that of level 5
// still 0.
TEST_F(CastleKit, DueLocksBurstWhenThePanelsHaveSlidInWithOneSound) {
    // With one level won, levels 2 to 4 (need 0 and 1) are due; level 5 (need 2) stays locked.
    OpenCastle(castle_from_level, open_branch);
    std::vector<bool> locked, lock_shown;
    At(open_frame + 1, [&] {
        for (int i = 1; i < 5; ++i) {
            locked.push_back(a18_levels[static_cast<size_t>(i)].locked);
            lock_shown.push_back(a18_levels[static_cast<size_t>(i)].lock->IsVisible());
        }
    });
    // Counting begins a few frames after the opening. The three locks then burst together, and the
    // single play expected shows that they share one sound.
    CountPlaysFrom(open_frame + 5);
    int plays = 0;
    std::vector<int> states;
    bool sound = false;
    At(shown_frame, [&] {
        plays = Plays();
        sound = vorn_engine::IsSoundPlaying("a18_level_lock_open");
        for (int i = 1; i < 5; ++i) states.push_back(player_progress.extra_levels[static_cast<size_t>(i)]);
    });
    ASSERT_EQ(Run(shown_frame + 1), 0);
    EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(lock_shown, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(states, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(sound);
}

// What a click on the last level should bring for a stored state: the number of launches, and
// whether the question screen comes up.
struct release_row {
    int state;
    int launches;
    bool question;
};

// An open level and state 13 launch at once, a won or skipped one asks first, and a closed one or
// state 5 does nothing.
TEST_F(CastleKit, AReleaseOverAButtonActsByTheLevelsState) {
    const release_row rows[] = {
        {castle_level_open, 1, false}, {13, 1, false}, {castle_level_won, 0, true},
        {castle_level_skipped, 0, true}, {castle_level_closed, 0, false}, {5, 0, false},
    };
    for (const release_row& row : rows) {
        ResetBackend();
        const int state = row.state;
        // The last level stays locked: a release acts by the state all the same.
        OpenCastle(castle_from_level, [state](player_progress_record& p) {
            open_branch(p);
            p.extra_levels[29] = state;
        });
        ClickLevel(shown_frame, 30);
        // Starts at -2 because -1 is the answer expected when no transition runs; a probe that was
        // never reached is thus told apart.
        int kind = -2;
        bool question = false, blocked = false;
        TransitionAt(shown_frame + 4, &kind);
        At(shown_frame + 4, [&] {
            question = screen_is_active(screen_question);
            blocked = a18_blocked;
        });
        ASSERT_EQ(Run(shown_frame + 5), 0);
        EXPECT_EQ(CountOf("castle_level_launch"), row.launches) << row.state;
        EXPECT_EQ(kind, row.launches ? transition_castle_to_level : -1) << row.state;
        EXPECT_EQ(question, row.question) << row.state;
        // Input to the map is blocked exactly in the rows where the question is up.
        EXPECT_EQ(blocked, row.question) << row.state;
        if (row.launches) {
            EXPECT_EQ(castle_level_name, "level_castle_normal_03");
            // The index counts from 0, so button 30 launches with 29.
            EXPECT_EQ(castle_level_index, 29);
            EXPECT_TRUE(castle_level_flag);
        }
    }
}

// Takes the cursor through one long path: onto level 1, press, away with the button held, release
// outside, then onto the locked level 5. Nothing may launch on the way.
TEST_F(CastleKit, AButtonLiftsUnderTheCursorSinksWhilePressedAndALockedOneOnlyShakesItsLock) {
    OpenCastle(castle_from_level, open_branch);
    float x = 0, y = 0, lx = 0, ly = 0;
    // The centres are read only once the panels are in place. They are filled in during the run,
    // so mouse moves that use them must be planned from inside a probe, for the frame after it.
    At(shown_frame, [&] {
        ZoneCentre(castle_map_covers, "pack_level_01", &x, &y);
        ZoneCentre(castle_map_covers, "pack_level_05", &lx, &ly);
    });
    CountPlaysFrom(shown_frame + 1);
    // Planned from a probe because x and y are still 0 while the test is being set up.
    At(shown_frame + 1, [&] { window_->MouseMove(shown_frame + 2, x, y); });
    bool covered = false, pressed = false, released_pressed = true;
    int hover_plays = 0, press_plays = 0;
    At(shown_frame + 4, [&] {
        covered = a18_levels[0].covered;
        hover_plays = Plays();
    });
    window_->KeyDown(shown_frame + 5, platform::HGEK_LBUTTON);
    At(shown_frame + 7, [&] {
        pressed = a18_levels[0].pressed;
        // Plays add up from the same start: one for the hover and one for the press make the 2
        // expected.
        press_plays = Plays();
    });
    // Away with the button held: the release outside starts nothing.
    At(shown_frame + 8, [&] { window_->MouseMove(shown_frame + 9, 5, 5); });
    window_->KeyUp(shown_frame + 11, platform::HGEK_LBUTTON);
    bool left = false;
    At(shown_frame + 12, [&] { left = !a18_levels[0].covered && !a18_levels[0].pressed; });
    At(shown_frame + 13, [&] { window_->MouseMove(shown_frame + 14, lx, ly); });
    bool locked_covered = false;
    int locked_plays = -1;
    // Clears the earlier sounds just before the cursor reaches the locked button, so locked_plays
    // holds only what that hover causes, which must be nothing.
    At(shown_frame + 13, [&] { audio_->ClearCalls(); });
    At(shown_frame + 17, [&] {
        locked_covered = a18_levels[4].covered;
        locked_plays = Plays();
        // Reads the locked level's pressed flag; the variable starts true so that a missed probe
        // fails.
        released_pressed = a18_levels[4].pressed;
    });
    ASSERT_EQ(Run(shown_frame + 18), 0);
    EXPECT_TRUE(covered);
    EXPECT_EQ(hover_plays, 1);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(press_plays, 2);
    EXPECT_TRUE(left);
    EXPECT_TRUE(locked_covered);
    EXPECT_EQ(locked_plays, 0);
    EXPECT_FALSE(released_pressed);
    EXPECT_EQ(CountOf("castle_level_launch"), 0);
}

// The mouse goes down at (5, 5), off the buttons, is moved onto level 2 while held, and is let go
// there. The launch thus depends on where the release happens, not on where the press began.
TEST_F(CastleKit, APressOutsideAndAReleaseOverAnOpenButtonStartsItsLevel) {
    OpenCastle(castle_from_level, castle_test::open_branch_no_locks);
    float x = 0, y = 0;
    At(shown_frame, [&] { ZoneCentre(castle_map_covers, "pack_level_02", &x, &y); });
    window_->MouseMove(shown_frame + 1, 5, 5);
    window_->KeyDown(shown_frame + 2, platform::HGEK_LBUTTON);
    At(shown_frame + 3, [&] { window_->MouseMove(shown_frame + 4, x, y); });
    window_->KeyUp(shown_frame + 6, platform::HGEK_LBUTTON);
    int kind = -2;
    TransitionAt(shown_frame + 7, &kind);
    // Once the level stands, its top line names the castle level as its button does, not the
    // campaign's place.
    std::wstring line;
    // Looks in each frame, since the level screen comes up some time after the transition starts,
    // and keeps the first text found. The panel and its text are tested first because they may not
    // be there yet.
    for (int f = shown_frame + 8; f < shown_frame + 400; ++f)
        At(f, [&] {
            if (line.empty() && screen_is_active(screen_level) && up_panel.loaded && up_panel.text)
                line = up_panel.text->GetText();
        });
    ASSERT_EQ(Run(shown_frame + 400), 0);
    EXPECT_EQ(CountOf("castle_level_launch"), 1);
    EXPECT_EQ(kind, transition_castle_to_level);
    EXPECT_EQ(line, L"Castle level 2   Tasks");
}

}  // namespace
