// The profiles window over the main menu: slot choice applied on close, switch and no-change
// closes with their log lines, add dimmed at six, delete refused for the one playing and
// allowed for another.
#include "player_kit.h"

#include "main_menu.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "profiles_window.h"

#include <gmock/gmock.h>

namespace {

using screen_test::open_frame;
using screen_test::PlayerKit;

// Runs the whole program with a written player list, opens the profiles window over the main menu
// and scripts a visit to it. Clicks, keys and samples are queued by frame first and happen only
// inside Run; samples copy game state into locals, which the expectations compare afterwards.
// Frames count from `shown`, when the window is up, and a click queued there lands three frames
// later. The highlight, the loaded player and the saved list change at different moments, and the
// samples are timed to tell these apart.
const int shown = open_frame + PlayerKit::dialog_time;
const int kind_change_player = 45;

class ProfilesWindowTest : public PlayerKit {
protected:
    // Three players whose files are out of order; Bob (slot 1, file 0) plays.
    void ThreePlayers() {
        // Each entry is a name, the number of its profile file and its uin: Ann's data is in
        // profile_2.lua. The index after the list is zero-based, so 1 makes Bob the player.
        WritePlayers({{"Ann", 2, 7}, {"Bob", 0, 8}, {"Cid", 5, 9}}, 1, 10);
    }
    // StartOn closes every screen first, so the menu has to be opened inside the callback, and
    // before the window that lies over it.
    void OpenProfiles() {
        StartOn(open_frame, [] {
            A2_Open(3);
            profiles_window_open();
        });
    }
};

TEST_F(ProfilesWindowTest, ASlotClickOnlyMovesTheHighlightAndTheCloseSwitchesThePlayer) {
    for (const std::string way : {"ok", "escape", "outside"}) {
        ResetRun();
        ThreePlayers();
        OpenProfiles();
        ClickElement(shown, "a9_slot_3");
        int active_after_click = -1, uin_after_click = -1;
        // The slot click lands at shown + 3 and the closing input starts at shown + 6, so this
        // sample sees the window between the two.
        At(shown + 5, [&] {
            active_after_click = profile_slots.active_num;
            uin_after_click = player_progress.uin;
        });
        if (way == "ok")
            ClickElement(shown + 6, "a9_ok");
        else if (way == "escape")
            Release(shown + 6, platform::HGEK_ESCAPE);
        else
            ClickAt(shown + 6, 20, 20);
        int kind = -1;
        // The slowest close is a click queued at shown + 6, which lands at shown + 9; three frames
        // later the transition must be running.
        TransitionAt(shown + 12, &kind);
        ASSERT_EQ(Run(shown + 200), 0);
        // Element names count slots from 1 and active_num from 0, so a9_slot_3 is index 2.
        EXPECT_EQ(active_after_click, 2) << way;
        EXPECT_EQ(uin_after_click, 8) << way << ": nothing loaded at the click";
        EXPECT_EQ(kind, kind_change_player) << way;
        EXPECT_EQ(player_progress.uin, 9) << way;
        EXPECT_FALSE(screen_is_active(screen_profiles)) << way;
        EXPECT_FALSE(main_menu_blocked) << way;
        EXPECT_EQ(GameLogLinesWith("--- CHANGE PLAYER - Cid ---\n"), 1) << way;
        EXPECT_THAT(ReadGameUserFile("profile_list.lua"), ::testing::HasSubstr("active_num = 2;")) << way;
    }
}

// A clicked slot and an empty one lose their hover look once the mouse leaves them; a click
// on an empty slot chooses nothing.
TEST_F(ProfilesWindowTest, SlotsLoseTheirHoverLookAndAnEmptySlotChoosesNothing) {
    ThreePlayers();
    OpenProfiles();
    ClickElement(shown, "a9_slot_3");
    ClickElement(shown + 10, "a9_slot_5");
    bool empty_covered = false;
    // The mouse reaches slot 5 at shown + 11 and the button goes up at shown + 13, so here the
    // slot is hovered with the click not yet complete.
    At(shown + 12, [&] { empty_covered = gui_live_element("a9_slot_5")->IsCovered(); });
    // A move alone takes the hover away; a press at this point would count as outside and close
    // the window.
    window_->MouseMove(shown + 20, 20, 20);
    // These start at the values the test rejects, so a sample that never ran cannot pass.
    bool clicked_covered = true, still_covered = true;
    int active = -1;
    At(shown + 25, [&] {
        clicked_covered = gui_live_element("a9_slot_3")->IsCovered();
        still_covered = gui_live_element("a9_slot_5")->IsCovered();
        active = profile_slots.active_num;
    });
    ASSERT_EQ(Run(shown + 26), 0);
    EXPECT_TRUE(empty_covered);
    EXPECT_FALSE(clicked_covered);
    EXPECT_FALSE(still_covered);
    EXPECT_EQ(active, 2);
}

TEST_F(ProfilesWindowTest, ClosingWithoutAChangeReloadsThePlayerAndStartsNoTransition) {
    ThreePlayers();
    OpenProfiles();
    // The profile written at open is the one read back at the close.
    At(shown, [] { player_progress.score = 4321; });
    ClickElement(shown, "a9_ok");
    std::vector<int> kinds;
    for (int f = shown + 3; f < shown + 40; ++f) At(f, [&kinds] { kinds.push_back(transition_kind()); });
    int score_after = -1;
    At(shown + 40, [&] { score_after = player_progress.score; });
    ASSERT_EQ(Run(shown + 41), 0);
    EXPECT_THAT(kinds, ::testing::Each(-1));
    EXPECT_EQ(GameLogLinesWith("CHANGE PLAYER"), 0);
    EXPECT_EQ(profile_slots.active_num, 1);
    // 4321 was put in memory only, so the reload at the close brings back the 0 that was saved at
    // the open.
    EXPECT_EQ(score_after, 0) << "the score set after the open was not saved";
}

TEST_F(ProfilesWindowTest, TheHighlightedSlotAndEmptySlotsTakeNoInput) {
    ThreePlayers();
    OpenProfiles();
    ClickElement(shown, "a9_slot_2");  // Bob's own slot
    // Accepting this click would show as 4 in active_num instead of Bob's 1.
    ClickElement(shown + 4, "a9_slot_5");  // empty
    int active = -1;
    At(shown + 8, [&] { active = profile_slots.active_num; });
    ASSERT_EQ(Run(shown + 9), 0);
    EXPECT_EQ(active, 1);
}

TEST_F(ProfilesWindowTest, WithSixPlayersTheAddButtonIsDimmedAndInert) {
    WritePlayers({{"A", 0, 1}, {"B", 1, 2}, {"C", 2, 3}, {"D", 3, 4}, {"E", 4, 5}, {"F", 5, 6}}, 0, 7);
    OpenProfiles();
    ClickElement(shown, "a9_add");
    float add_red = 0;
    At(shown + 1, [&] { add_red = gui_live_element("a9_add")->GetData().r; });
    ASSERT_EQ(Run(shown + 10), 0);
    EXPECT_EQ(CountOf("new_player_window_open"), 0);
    EXPECT_LT(add_red, 0.5f);
}

TEST_F(ProfilesWindowTest, TheNewPlayerQuestionTakesNoInputWhileATransitionRuns) {
    ThreePlayers();
    OpenProfiles();
    ClickElement(shown, "a9_add");
    // The transition starts in the frame the click on yes is queued, and that click lands three
    // frames later, so it arrives while the transition runs.
    At(shown + 4 + dialog_time, [] { start_transition(kind_change_player); });
    ClickElement(shown + 4 + dialog_time, "a48_yes");
    int active = -1;
    At(shown + 10 + dialog_time, [&] { active = profile_slots.active_num; });
    ASSERT_EQ(Run(shown + 11 + dialog_time), 0);
    EXPECT_EQ(active, 1);
    // Three players fill indexes 0 to 2, so a new one would have taken index 3.
    EXPECT_FALSE(profile_slots.is_live[3]);
    EXPECT_TRUE(screen_is_active(screen_new_player));
}

TEST_F(ProfilesWindowTest, DeletingThePlayerWhoPlaysIsRefusedWithAQuestion) {
    ThreePlayers();
    OpenProfiles();
    ClickElement(shown, "a9_delete");
    bool waits = false;
    At(shown + 4, [&] { waits = profiles_child_open; });
    // The window waits under its question: Escape goes to the question alone.
    Release(shown + 6, platform::HGEK_ESCAPE);
    bool still_open = false;
    At(shown + 20, [&] { still_open = screen_is_active(screen_profiles); });
    ASSERT_EQ(Run(shown + 21), 0);
    EXPECT_EQ(CountOf("A11_Open"), 1);
    EXPECT_EQ(CountOf("player_delete_window_open"), 0);
    EXPECT_TRUE(waits);
    EXPECT_TRUE(still_open);
    EXPECT_TRUE(profile_slots.is_live[1]);
}

TEST_F(ProfilesWindowTest, DeletingAnotherPlayerShortensTheListAtOnceAndSavesItOnClose) {
    ThreePlayers();
    OpenProfiles();
    ClickElement(shown, "a9_slot_1");  // Ann
    ClickElement(shown + 4, "a9_delete");
    ClickElement(shown + 4 + dialog_time, "a17_yes");
    std::string slot_1_text, list_before_close;
    bool ann_file = true;
    // The yes lands at shown + 7 + dialog_time. One frame later the entries have moved up and
    // Ann's file is gone, while the list on disk still names her.
    At(shown + 8 + dialog_time, [&] {
        slot_1_text = profile_slots.name[0];
        ann_file = std::filesystem::exists(GameUserFolder() / "profile_2.lua");
        list_before_close = ReadGameUserFile("profile_list.lua");
    });
    // The second dialog_time lets the confirmation go, so that the click reaches the profiles
    // window.
    ClickElement(shown + 4 + 2 * dialog_time, "a9_ok");
    ASSERT_EQ(Run(shown + 200), 0);
    EXPECT_EQ(slot_1_text, "Bob");
    EXPECT_FALSE(ann_file);
    EXPECT_THAT(list_before_close, ::testing::HasSubstr("\"Ann\""));
    const std::string list = ReadGameUserFile("profile_list.lua");
    EXPECT_THAT(list, ::testing::HasSubstr("name = { \"Bob\",\"Cid\","));
    // Bob was index 1 and moves to 0 when Ann leaves; the highlight ends on him and he stays the
    // one loaded.
    EXPECT_THAT(list, ::testing::HasSubstr("active_num = 0;"));
    EXPECT_EQ(player_progress.uin, 8);
}

TEST_F(ProfilesWindowTest, EscapeInTheDeleteConfirmationDeletesNothing) {
    ThreePlayers();
    OpenProfiles();
    ClickElement(shown, "a9_slot_3");
    ClickElement(shown + 4, "a9_delete");
    Release(shown + 4 + dialog_time, platform::HGEK_ESCAPE);
    bool profiles_waiting = true;
    // Another dialog_time after the Escape the confirmation is gone, so the wait flag must be down
    // again.
    At(shown + 8 + 2 * dialog_time, [&] { profiles_waiting = profiles_child_open; });
    ASSERT_EQ(Run(shown + 9 + 2 * dialog_time), 0);
    EXPECT_TRUE(profile_slots.is_live[2]);
    EXPECT_EQ(profile_slots.name[2], "Cid");
    EXPECT_FALSE(profiles_waiting);
    EXPECT_TRUE(screen_is_active(screen_profiles));
}

}  // namespace
