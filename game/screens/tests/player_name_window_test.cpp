// A new player from the profiles window to the menu: the slot and file number taken, the
// files each step writes, the name window's first key, Enter and refusals in both modes,
// the difficulty choice, and the mended faults (the placeholder as a name, unchecked text, a
// new-player window without a placeholder).
#include "player_kit.h"

#include "comics_player.h"

#include "main_menu.h"
#include "menu_blocks.h"
#include "player_name_rules.h"
#include "player_name_window.h"
#include "profile_file.h"
#include "profiles_window.h"
#include "reel_player.h"

#include <gmock/gmock.h>

namespace {

using screen_test::open_frame;
using screen_test::PlayerKit;
using ::testing::HasSubstr;
using ::testing::Not;

// Windows are opened at open_frame, so this is the first frame in which input is sent to them.
// Used any earlier, a click or key could fall into the fade-in.
const int player_name_window_shown = open_frame + PlayerKit::dialog_time;
const int kind_new_player = 36;
const int kind_intro_to_menu = 21;

// The fixture leaves gaps on purpose. Slots 0 and 1 are live but hold files 0 and 2, so the first
// free slot is 2 while the smallest free file is 1. A mix-up of slot and file numbers therefore
// shows up in the checks.
class PlayerNameWindowTest : public PlayerKit {
protected:
    // Ann (file 0) and Bob (file 2) play; Bob is active.
    void TwoPlayers(int next_uin = 10) { WritePlayers({{"Ann", 0, 7}, {"Bob", 2, 8}}, 1, next_uin); }
    void OpenProfiles() {
        StartOn(open_frame, [] {
            A2_Open(3);
            profiles_window_open();
        });
    }
    // A placeholder in slot 2 (file 1) waits for its name in the name window.
    void NameWindowForPlaceholder() {
        // The list on disk has Bob active and knows nothing of slot 2. The placeholder exists only
        // in memory, set in the opening frame, so the files must be written first and the window
        // opened after.
        WritePlayers({{"Ann", 0, 7}, {"Bob", 2, 8}}, 1, 10);
        OpenNameWindowForPlaceholder();
    }
};

// Follows one player through the whole chain. Yes in the profiles dialog creates the file, the
// intro leads to the menu, the name saves the list, and the difficulty is chosen last.
TEST_F(PlayerNameWindowTest, ANewPlayerTakesTheFirstFreeSlotAndTheSmallestFreeFileThenIsNamed) {
    TwoPlayers();
    OpenProfiles();
    ClickElement(player_name_window_shown, "a9_add");
    ClickElement(player_name_window_shown + 4 + dialog_time, "a48_yes");
    // Three frames after the click on a48_yes begins, when its effect is due. The transition is
    // read one frame later and the files two frames later.
    const int yes = player_name_window_shown + 7 + dialog_time;
    int kind = -1;
    TransitionAt(yes + 1, &kind);
    std::string list_after_yes, new_file_after_yes;
    int active_after_yes = -1, next_uin_after_yes = -1;
    At(yes + 2, [&] {
        list_after_yes = ReadGameUserFile("profile_list.lua");
        new_file_after_yes = ReadGameUserFile("profile_1.lua");
        active_after_yes = profile_slots.active_num;
        next_uin_after_yes = profile_slots.next_uin;
    });
    // The intro leads on to the main menu, whose reel greets the player and then asks the name.
    int typing = -1, back_kind = -1;
    std::string list_after_name, profile_after_name;
    // The frame in which the name window appears depends on the intro, so every frame polls for
    // it. The lambda takes f by value because the loop variable has moved on by the time the
    // callback runs.
    for (int f = yes + 2; f < yes + 1500; ++f)
        At(f, [&, f] {
            if (transition_kind() == kind_intro_to_menu) back_kind = kind_intro_to_menu;
            // The comic is passed as a player does: clicks, and Escape once its close button shows.
            if (f % 40 == 0 && screen_is_active(screen_comics))
                comics_state().close_enabled ? Release(f, platform::HGEK_ESCAPE) : ClickAt(f, 20, 20);
            // Lets the input below be scheduled just once, and only when the window is up with no
            // transition running. Without the check on typing, each later frame with the window
            // open would type the name again.
            if (typing >= 0 || !screen_is_active(screen_player_name) || transition_kind() != -1) return;
            typing = f + dialog_time;
            // The letters take the frames typing to typing + 2, Enter follows at typing + 4, and
            // the files are read at typing + 6, after the name has been accepted.
            Type(typing, "Zed");
            window_->TypeChar(typing + 4, 13);
            At(typing + 6, [&] {
                list_after_name = ReadGameUserFile("profile_list.lua");
                profile_after_name = ReadGameUserFile("profile_1.lua");
            });
            // Two dialog times are needed here, one for the name window to fade out and one for
            // the difficulty window to come up.
            ClickElement(typing + 6 + 2 * dialog_time, "a20_relax");
        });
    // The 200 frames beyond the last poll leave room for a late name window. One first seen at
    // frame f gets its last click at f + 30 + 6 + 60 = f + 96.
    ASSERT_EQ(Run(yes + 1700), 0);

    // Stops here when the window never came, since the texts compared below would still be empty
    // and their failures would hide the cause.
    ASSERT_GE(typing, 0) << "the name window never opened";
    EXPECT_LT(FrameOf("A2_Open"), FrameOf("A16_Open"));
    EXPECT_EQ(kind, kind_new_player);
    EXPECT_EQ(active_after_yes, 2);
    // The new file already carries uin 10 while the counter still says 10. The number is used up
    // only when the name is accepted, which makes it 11 below.
    EXPECT_EQ(next_uin_after_yes, 10) << "raised only with the name";
    EXPECT_THAT(list_after_yes, Not(HasSubstr("a1994505"))) << "the list is saved with the name only";
    EXPECT_THAT(new_file_after_yes, HasSubstr("uin = 10;"));
    // The fixture writes a space after each comma and the program does not, so this text can only
    // match a list that the program has saved itself.
    EXPECT_THAT(list_after_name, HasSubstr("name = { \"Ann\",\"Bob\",\"Zed\","));
    EXPECT_THAT(list_after_name, HasSubstr("next_uin = 11;"));
    // Slot 2 held number 2 in the fixture, as unused slots get their own index. It must now read
    // 1, the file missing between 0 and 2.
    EXPECT_THAT(list_after_name, HasSubstr("slot = { 0,2,1,"));
    EXPECT_THAT(profile_after_name, HasSubstr("uin = 10;"));
    EXPECT_EQ(back_kind, kind_intro_to_menu);
    EXPECT_TRUE(screen_is_active(screen_main_menu));
    EXPECT_EQ(player_progress.dif, 1);
    EXPECT_FALSE(player_progress.is_time);
    // The choice reaches the file with the next save, at exit.
    EXPECT_THAT(ReadGameUserFile("profile_1.lua"), HasSubstr("is_time = 0;"));
    EXPECT_THAT(GameLog(), HasSubstr("\n\n"));
    EXPECT_EQ(GameLogLinesWith("--- NEW PLAYER - Zed ---\n"), 1);
}

// The game started on an empty per-user folder: the intro leads to the main menu, whose reel
// asks the name, then the difficulty, and the menu greets the player.
TEST_F(PlayerNameWindowTest, AnEmptyUserFolderLeadsThroughTheNameAndTheDifficultyToTheMenu) {
    WithoutLogos();
    bool typed = false, chosen = false;
    // Unlike the test above, the click at (20, 20) goes on every 40 frames whatever screen is up.
    // It also lands outside the name and difficulty windows, which must stay open under it.
    for (int f = 10; f < 1200; ++f)
        At(f, [this, f, &typed, &chosen] {
            // The comic is passed as a player does: clicks, and Escape once its close button shows.
            if (f % 40 == 0 && screen_is_active(screen_comics) && comics_state().close_enabled)
                Release(f, platform::HGEK_ESCAPE);
            else if (f % 40 == 0)
                ClickAt(f, 20, 20);
            // The flag is set before the keys are scheduled, so the following frames, in which the
            // window is still open, do not type the name a second time.
            if (!typed && screen_is_active(screen_player_name) && transition_kind() == -1) {
                typed = true;
                Type(f + dialog_time, "Mia");
                window_->TypeChar(f + dialog_time + 4, 13);
            }
            if (!chosen && screen_is_active(screen_difficulty)) {
                chosen = true;
                ClickElement(f + dialog_time, "a20_timed");
            }
        });
    std::string greeting;
    // Read through active_num in the last frame, so the check covers both the stored name and the
    // new player being the active one.
    At(1199, [&] { greeting = profile_slots.name[static_cast<size_t>(profile_slots.active_num)]; });
    ASSERT_EQ(Run(1200), 0);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(greeting, "Mia");
    EXPECT_TRUE(screen_is_active(screen_main_menu));
    EXPECT_FALSE(screen_is_active(screen_comics));
    EXPECT_LT(FrameOf("A2_Open"), FrameOf("A16_Open"));
    EXPECT_LT(FrameOf("A16_Open"), FrameOf("difficulty_window_open"));
    EXPECT_THAT(ReadGameUserFile("profile_list.lua"), HasSubstr("\"Mia\""));
}

// A reel's "new_player" action waits for the name and the difficulty; the difficulty window's
// close moves the reel on in the same frame.
TEST_F(PlayerNameWindowTest, AReelNamingTheNewPlayerGoesOnInTheFrameTheDifficultyWindowCloses) {
    WritePlayers({{"Ann", 0, 7}, {"Bob", 2, 8}}, 1, 10);
    // The second action gives the reel somewhere to go. The index is 0 while new_player waits and
    // becomes 1 once the reel moves on.
    AppendToScript("vorn_game.lua", "a30_reel.np = { area = 'x', actions = { { type = 'new_player', ttime = -2 }, "
                                    "{ type = 'win_empty', ttime = -2 } } }");
    // The placeholder has to be in place before the reel starts, because the name window does not
    // open without one and the reel would have nothing to wait for.
    StartOn(open_frame, [] {
        profile_slots.is_live[2] = true;
        profile_slots.name[2] = placeholder_profile_name;
        profile_slots.slot[2] = 1;
        profile_slots.active_num = 2;
        reel_start("np");
    });
    Type(player_name_window_shown, "Kay");
    window_->TypeChar(player_name_window_shown + 3, 13);
    ClickElement(player_name_window_shown + 4 + 2 * dialog_time, "a20_timed");
    std::vector<int> index;
    // One sample per frame from open_frame on, so entry n belongs to frame open_frame + n. The
    // lookups below rely on this offset.
    for (int f = open_frame; f < player_name_window_shown + 300; ++f) At(f, [&] { index.push_back(reel_state.index); });
    ASSERT_EQ(Run(player_name_window_shown + 300), 0);
    const int resumed = FrameOf("reel_resume");
    // Must hold before the samples are indexed, as resumed - open_frame is used as a position in
    // the vector.
    ASSERT_GT(resumed, player_name_window_shown);
    EXPECT_EQ(FrameOf("A16_Open"), open_frame);
    EXPECT_EQ(profile_slots.name[2], "Kay");
    // The sample is taken before the frame's own work. With a resume at open_frame + 100, entry
    // 100 still reads 0 and entry 101 is the first to read 1.
    EXPECT_EQ(index[static_cast<size_t>(resumed - open_frame)], 0);
    EXPECT_EQ(index[static_cast<size_t>(resumed + 1 - open_frame)], 1) << "moved on in the frame of the resume";
}

// The player made at the limit still gets 9999. Only the counter goes round, from 9999 to 0
// instead of 10000.
TEST_F(PlayerNameWindowTest, NextUinWrapsAtTenThousand) {
    WritePlayers({{"Ann", 0, 7}}, 0, 9999);
    StartOn(open_frame, [] {
        // The placeholder comes from profile_create here, not from the kit, so that the player's
        // uin is really drawn from next_uin.
        profile_create();
        A16_Open(0);
    });
    Type(player_name_window_shown, "Kim");
    window_->TypeChar(player_name_window_shown + 4, 13);
    ASSERT_EQ(Run(player_name_window_shown + 10), 0);
    EXPECT_EQ(profile_slots.next_uin, 0);
    EXPECT_EQ(player_progress.uin, 9999);
}

// A key sent in a frame shows in the entry one frame later. The read in the frame of the J still
// gives the proposal, the next gives "J" alone, and the one after gives "Jo", so only the first
// key clears the text.
TEST_F(PlayerNameWindowTest, TheFirstKeyEmptiesTheProposalAndEnterAccepts) {
    NameWindowForPlaceholder();
    std::string at_open, after_first, after_second;
    EntryTextAt(player_name_window_shown, &at_open);
    Type(player_name_window_shown, "Jo");
    EntryTextAt(player_name_window_shown + 1, &after_first);
    EntryTextAt(player_name_window_shown + 2, &after_second);
    bool enter_sound = false;
    window_->TypeChar(player_name_window_shown + 3, 13);
    SoundAt(player_name_window_shown + 4, "menu_up", &enter_sound);
    ASSERT_EQ(Run(player_name_window_shown + 5), 0);
    EXPECT_EQ(at_open, "Player");
    EXPECT_EQ(after_first, "J");
    EXPECT_EQ(after_second, "Jo");
    EXPECT_TRUE(enter_sound);
    EXPECT_EQ(profile_slots.name[2], "Jo");
}

TEST_F(PlayerNameWindowTest, ANewNameIsRefusedWhileEmptyBlankTakenPlaceholderOrBadAndTheWindowStays) {
    struct Case {
        const char* text;
        bool message;
    };
    // Only the name of another player brings up a message. The other refusals are silent, and the
    // window staying open is their one visible sign.
    const Case cases[] = {
        {"", false}, {"   ", false}, {"Ann", true}, {"a1994505", false}, {"Bo\"b", false}, {"x\\y", false},
        {"\xff\xfe", false}, {"Averyveryveryveryveryveryveryveryveryveryveryveryverylongname", false},
    };
    for (const Case& c : cases) {
        // Each case is a run of its own. The reset drops the previous backend and log, and the
        // players' files are then written again so that no case sees what another left behind.
        ResetRun();
        NameWindowForPlaceholder();
        // The text is set directly because typing goes through the entry's character filter, which
        // could keep a quote or a bad byte from ever reaching the check behind the button.
        SetEntryText(player_name_window_shown, c.text);
        ClickElement(player_name_window_shown, "a16_add_ok");
        bool open = false, message = false;
        // Waits longer than a fade-out, so a window that had wrongly begun to close would be gone
        // by now and not still count as open.
        At(player_name_window_shown + 3 + dialog_time, [&] {
            open = screen_is_active(screen_player_name);
            message = player_name_taken_shown();
        });
        ASSERT_EQ(Run(player_name_window_shown + 4 + dialog_time), 0);
        EXPECT_TRUE(open) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
        EXPECT_EQ(profile_slots.name[2], placeholder_profile_name) << c.text;
        EXPECT_EQ(profile_slots.next_uin, 10) << c.text;
        EXPECT_EQ(CountOf("difficulty_window_open"), 0) << c.text;
    }
}

// A new player has to end up with a name, so neither way of dismissing a dialog may work here. In
// a rename, Escape does close the window.
TEST_F(PlayerNameWindowTest, EscapeAndClicksOutsideDoNotCloseTheNewPlayerWindow) {
    NameWindowForPlaceholder();
    Release(player_name_window_shown, platform::HGEK_ESCAPE);
    ClickAt(player_name_window_shown + 2, 20, 20);
    ASSERT_EQ(Run(player_name_window_shown + 10 + dialog_time), 0);
    EXPECT_TRUE(screen_is_active(screen_player_name));
}

// The comparison with other names is exact as to case. "  ann  " loses its blanks and becomes
// "ann", which differs from Ann in slot 0 and is taken.
TEST_F(PlayerNameWindowTest, TheTrimmedNameIsStoredAndACaseVariantOfAnotherIsAccepted) {
    NameWindowForPlaceholder();
    SetEntryText(player_name_window_shown, "  ann  ");
    ClickElement(player_name_window_shown, "a16_add_ok");
    ASSERT_EQ(Run(player_name_window_shown + 6), 0);
    EXPECT_EQ(profile_slots.name[2], "ann");
}

TEST_F(PlayerNameWindowTest, ARenameClosesAlwaysAndChangesTheNameOnlyWhenAccepted) {
    struct Case {
        const char* typed;
        const char* button;
        const char* name_after;
    };
    // Slot 1, Bob, is being renamed. His own name is no duplicate, while Ann, the placeholder and
    // an empty text are refused and leave Bob as he was, yet the window closes all the same.
    const Case cases[] = {
        {"Rob", "a16_rename_ok", "Rob"},      {"Bob", "a16_rename_ok", "Bob"},
        {"Ann", "a16_rename_ok", "Bob"},      {"Rob", "a16_rename_cancel", "Bob"},
        {"a1994505", "a16_rename_ok", "Bob"}, {"", "a16_rename_ok", "Bob"},
    };
    for (const Case& c : cases) {
        ResetRun();
        TwoPlayers();
        OpenProfiles();
        ClickElement(player_name_window_shown, "a9_rename");
        SetEntryText(player_name_window_shown + 4 + dialog_time, c.typed);
        ClickElement(player_name_window_shown + 4 + dialog_time, c.button);
        std::string name, list;
        bool name_open = true, waits = true;
        // One dialog time covers the name window coming up and the other its fade-out. The
        // profiles window is still open at this point, so the list on disk must be the old one.
        At(player_name_window_shown + 8 + 2 * dialog_time, [&] {
            name = profile_slots.name[1];
            list = ReadGameUserFile("profile_list.lua");
            name_open = screen_is_active(screen_player_name);
            waits = profiles_child_open;
        });
        ASSERT_EQ(Run(player_name_window_shown + 9 + 2 * dialog_time), 0);
        EXPECT_EQ(name, c.name_after) << c.typed << " " << c.button;
        EXPECT_FALSE(name_open) << c.typed;
        EXPECT_FALSE(waits) << c.typed;
        EXPECT_THAT(list, HasSubstr("\"Bob\"")) << "saved only when the profiles window closes";
        EXPECT_EQ(GameLogLinesWith("NEW PLAYER"), 0);
    }
}

// "Rob" would be accepted by the OK button, so the name staying Bob is due to Escape and not to a
// refusal.
TEST_F(PlayerNameWindowTest, EscapeInARenameKeepsTheOldName) {
    TwoPlayers();
    OpenProfiles();
    ClickElement(player_name_window_shown, "a9_rename");
    SetEntryText(player_name_window_shown + 4 + dialog_time, "Rob");
    Release(player_name_window_shown + 4 + dialog_time, platform::HGEK_ESCAPE);
    ASSERT_EQ(Run(player_name_window_shown + 8 + 2 * dialog_time), 0);
    EXPECT_EQ(profile_slots.name[1], "Bob");
    EXPECT_FALSE(screen_is_active(screen_player_name));
}

// A new name with a backslash is refused, but one already in the list must pass through loading,
// an unchanged rename and saving without losing or doubling a character.
TEST_F(PlayerNameWindowTest, NamesWithQuotesAndBackslashesInTheListSurviveARename) {
    WritePlayers({{"Al \"Q\"", 0, 7}, {"B\\C", 2, 8}}, 1, 10);
    OpenProfiles();
    ClickElement(player_name_window_shown, "a9_rename");
    ClickElement(player_name_window_shown + 4 + dialog_time, "a16_rename_ok");
    // Closing the profiles window is what writes the list, so without this click the file checked
    // below would still be the fixture's own.
    ClickElement(player_name_window_shown + 8 + 2 * dialog_time, "a9_ok");
    ASSERT_EQ(Run(player_name_window_shown + 200), 0);
    EXPECT_EQ(profile_slots.name[0], "Al \"Q\"");
    EXPECT_EQ(profile_slots.name[1], "B\\C");
    const std::string list = ReadGameUserFile("profile_list.lua");
    EXPECT_THAT(list, HasSubstr("\"Al \\\"Q\\\"\""));
    EXPECT_THAT(list, HasSubstr("\"B\\\\C\""));
}

TEST_F(PlayerNameWindowTest, WithoutAPlaceholderTheNewPlayerWindowLogsTheErrorAndChangesNothing) {
    TwoPlayers();
    StartOn(open_frame, [] {
        // A value other than 1, which a finished new player gets, so that an unwanted reset of the
        // difficulty would be noticed.
        player_progress.dif = 3;
        A16_Open(0);
    });
    ASSERT_EQ(Run(player_name_window_shown), 0);
    EXPECT_EQ(GameLogLinesWith("ERROR: (A16_Open) no temp profile\n"), 1);
    EXPECT_EQ(GameLogLinesWith("NEW PLAYER"), 0);
    // The reel is resumed even though no window opened. Otherwise a reel waiting for the name
    // would stand still for good.
    EXPECT_EQ(CountOf("reel_resume"), 1);
    EXPECT_EQ(CountOf("difficulty_window_open"), 0);
    EXPECT_FALSE(screen_is_active(screen_player_name));
    EXPECT_EQ(player_progress.dif, 3);
    EXPECT_EQ(profile_slots.name[1], "Bob");
}

TEST_F(PlayerNameWindowTest, TheDifficultyWindowHasNoCancelAndItsButtonsSetOnlyTheClock) {
    // Both buttons are tried, so is_time is seen to be set by one and cleared by the other, while
    // dif ends at 1 either way.
    for (const bool timed : {true, false}) {
        ResetRun();
        NameWindowForPlaceholder();
        Type(player_name_window_shown, "Kay");
        window_->TypeChar(player_name_window_shown + 3, 13);
        const int difficulty_shown = player_name_window_shown + 4 + 2 * dialog_time;
        Release(difficulty_shown, platform::HGEK_ESCAPE);
        ClickAt(difficulty_shown + 2, 20, 20);
        bool open_after_cancel = false;
        // The Escape and the outside click have had more than a fade-out's time to take effect, so
        // a window still active here has ignored both.
        At(difficulty_shown + 6 + dialog_time, [&] { open_after_cancel = screen_is_active(screen_difficulty); });
        ClickElement(difficulty_shown + 6 + dialog_time, timed ? "a20_timed" : "a20_relax");
        ASSERT_EQ(Run(difficulty_shown + 10 + 2 * dialog_time), 0);
        EXPECT_TRUE(open_after_cancel) << timed;
        EXPECT_FALSE(screen_is_active(screen_difficulty)) << timed;
        EXPECT_EQ(player_progress.dif, 1);
        EXPECT_EQ(player_progress.is_time, timed);
        EXPECT_EQ(CountOf("reel_resume"), 1) << timed;
    }
}

TEST_F(PlayerNameWindowTest, NameRulesTable) {
    // This test calls the rules directly without running the program, so the slots are cleared
    // first and only Ann and Bob count as taken.
    profile_slots_reset();
    profile_slots.is_live[0] = profile_slots.is_live[1] = true;
    profile_slots.name[0] = "Ann";
    profile_slots.name[1] = "Bob";
    struct Case {
        const char* name;
        // The slot being renamed, which is left out of the duplicate check. With 1, "Bob" is
        // accepted and "Ann" in slot 0 is a duplicate; -1 stands for no slot.
        int edited;
        player_name_verdict verdict;
    };
    const Case cases[] = {
        {"Zed", 1, player_name_verdict::accepted},       {"Bob", 1, player_name_verdict::accepted},
        {"Ann", 1, player_name_verdict::duplicate},      {"ANN", 1, player_name_verdict::accepted},
        {"", 1, player_name_verdict::empty},             {"a1994505", 1, player_name_verdict::placeholder},
        {"A;B", 1, player_name_verdict::bad_characters}, {"J\xc3\xb6rg 2", -1, player_name_verdict::accepted},
    };
    for (const Case& c : cases) EXPECT_EQ(player_name_check(c.name, c.edited), c.verdict) << c.name;
    EXPECT_EQ(player_name_trimmed("  a b  "), "a b");
    // Blanks alone trim to an empty text, which is why a name of spaces is refused just like an
    // empty one.
    EXPECT_EQ(player_name_trimmed("    "), "");
}

}  // namespace
