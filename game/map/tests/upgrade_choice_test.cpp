// The upgrade choice (27) in the whole program: the variants of the slot's upgrade, the first
// selected, switching, clicks ignored while it moves, one answer through ok, the modal flag,
// and a missing upgrade or part entry.
#include "castle_map_kit.h"

#include "game_globals.h"

namespace {

using namespace castle_test;

// The cases schedule their steps by frame first and Run then plays them, so a local that a lambda
// captures by reference must outlive the Run call.
class UpgradeChoiceTest : public CastleKit {};

struct choice_row {
    const char* name;
    // Counts from 0, while the upgrade keys count from 1: slot 9 is offered the variants of
    // upgrade_10.
    int slot;
    // Select buttons clicked in order (1 or 2) before ok.
    std::vector<int> clicks;
    // The name expected in castle_name at the slot once ok has been answered.
    const char* stored;
};

TEST_F(UpgradeChoiceTest, TheSlotsUpgradeIsOfferedTheFirstVariantSelectedAndOkHandsBackTheSelectedOne) {
    const choice_row rows[] = {
        {"ok at once, first slot", 0, {}, "castle_wall_stone"},
        {"the second variant", 0, {2}, "castle_wall_wood"},
        {"the second, then the first again", 3, {2, 1}, "castle_keep_stone"},
        {"the last slot's key is formed with 10", 9, {2}, "castle_finish_gold"},
    };
    for (const choice_row& row : rows) {
        // Each row is a run of its own. The build step is expected exactly once per row, so no
        // count or scheduled input may carry over from the row before.
        ResetBackend();
        OpenCastle(castle_from_level, Built({"castle_wall_stone", "castle_gate_stone", "castle_tower_stone",
                                             "castle_keep_stone", "castle_bridge_stone", "castle_rampart_stone",
                                             "castle_tower2_stone", "castle_turrets_stone", "castle_banner_stone",
                                             "castle_finish"}));
        const int slot = row.slot;
        At(shown_frame, [slot] { A18_HeroModeOpen("upgrade", false, slot); });
        const int choice = ChoiceFrame(shown_frame);
        std::string first, second;
        bool second_mark_hidden = false, modal = false;
        At(choice, [&] {
            first = upgrade_choice.variants[0];
            second = upgrade_choice.variants[1];
            modal = modal_window_open;
        });
        int frame = choice;
        // Six frames per click let one switch finish before the next button is pressed, as clicks
        // during the movement are ignored. With {2, 1} the clicks fall at choice and choice + 6,
        // and ok at choice + 12.
        for (int click : row.clicks) {
            ClickElement(frame, click == 1 ? "a27_select_1" : "a27_select_2");
            frame += 6;
        }
        // Judged by the selected index, not by the drawn mark: no clicks or {2, 1} give 0, {2}
        // gives 1.
        At(frame, [&] { second_mark_hidden = upgrade_choice.choice == 0; });
        ClickElement(frame, "a27_ok");
        std::string stored;
        bool modal_after = true;
        // Sampled at the frame, not after Run: the end of the game also gives the modal flag back,
        // so a later look could not tell that ok did it.
        At(StoredFrame(frame), [&] {
            stored = player_progress.castle_name[static_cast<size_t>(slot)];
            modal_after = modal_window_open;
        });
        ASSERT_EQ(Run(StoredFrame(frame) + 1), 0);
        EXPECT_EQ(first.substr(0, 7), "castle_") << row.name;
        EXPECT_NE(first, second) << row.name;
        EXPECT_TRUE(modal) << row.name;
        EXPECT_FALSE(modal_after) << row.name;
        EXPECT_EQ(second_mark_hidden, row.clicks.empty() || row.clicks.back() == 1) << row.name;
        EXPECT_EQ(stored, row.stored) << row.name;
        // Where the stored name equals the one handed to Built, as in the first row, this count is
        // what shows that the answer arrived.
        EXPECT_EQ(CountOf("castle_build_step"), 1) << row.name;
    }
}

TEST_F(UpgradeChoiceTest, ClicksWhileTheScrollAppearsAndEscapeAreIgnoredAndOneAnswerComes) {
    OpenCastle(castle_from_level, Built({"castle_wall_stone"}));
    At(shown_frame, [] { A18_HeroModeOpen("upgrade", false, 0); });
    // Counts back from the frame where the choice takes clicks, over the 500 ms appearance and two
    // frames more, to the start of the animation.
    const int opens = ChoiceFrame(shown_frame) - FramesOf(500) - 2;
    // Into the appear animation: the second variant's button is not taken.
    ClickElement(opens + 2, "a27_select_2");
    // Starts at a value that is no variant, so the check for 0 also fails if the sample is never
    // taken.
    int during = -1;
    bool opening = false;
    At(opens + 5, [&] {
        during = upgrade_choice.choice;
        opening = upgrade_choice.opening;
    });
    const int choice = ChoiceFrame(shown_frame);
    Release(choice, platform::HGEK_ESCAPE);
    ClickAt(choice + 4, 20, 20);
    bool still_open = false;
    At(choice + 10, [&] { still_open = screen_is_active(27); });
    ClickElement(choice + 12, "a27_ok");
    // Ok again while the scroll closes changes nothing.
    ClickElement(choice + 18, "a27_ok");
    ASSERT_EQ(Run(StoredFrame(choice + 12) + 1), 0);
    EXPECT_TRUE(opening);
    EXPECT_EQ(during, 0);
    EXPECT_TRUE(still_open);
    EXPECT_FALSE(screen_is_active(27));
    // A second ok that was accepted would start a second build step.
    EXPECT_EQ(CountOf("castle_build_step"), 1);
}

struct missing_row {
    const char* name;
    // A Lua statement that alters the castle's data for this row's run.
    const char* data;
    const char* log;
};

TEST_F(UpgradeChoiceTest, AMissingUpgradeOrVariantIsLoggedAndTheHeroLeavesWithNothingBuilt) {
    const missing_row rows[] = {
        {"no entry for the upgrade", "a26_castle.upgrades.upgrade_3 = nil", "castle upgrade [upgrade_3] has no variants"},
        {"a variant the table lacks", "a26_castle.upgrades.upgrade_3 = { 'castle_keep_stone', 'castle_nowhere' }",
         "castle upgrade [upgrade_3] names a missing part [castle_nowhere]"},
    };
    for (const missing_row& row : rows) {
        ResetBackend();
        WithCastleData(row.data);
        // Two parts are built, so the next one goes to slot index 2, whose key is the upgrade_3
        // that the rows damage.
        OpenCastle(castle_from_level, [](player_progress_record& p) {
            Built({"castle_wall_stone", "castle_gate_stone"})(p);
            p.castle_coins = p.castle_coins_draw = 90;
        });
        ClickElement(shown_frame, "a18_build");
        player_progress_record seen;
        bool hero_gone = false;
        // Late enough for the click, the waits of 100, 3000 and 2000 ms, and a few spare frames.
        // Each wait is turned into frames separately.
        const int end = shown_frame + 4 + FramesOf(100) + FramesOf(3000) + FramesOf(2000) + 6;
        At(end, [&] {
            seen = player_progress;
            hero_gone = !castle_hero.shown;
        });
        ASSERT_EQ(Run(end + 1), 0);
        EXPECT_TRUE(hero_gone) << row.name;
        // The progress still stands at 2 and the slot's name is empty, so the failed offer has not
        // used up the upgrade.
        EXPECT_EQ(seen.castle_upgrade, 2) << row.name;
        EXPECT_EQ(seen.castle_name[2], "") << row.name;
        EXPECT_EQ(CountOf("castle_build_step"), 0) << row.name;
        EXPECT_EQ(LogLinesWith(row.log), 1) << row.name;
    }
}

TEST_F(UpgradeChoiceTest, WithoutItsOkButtonTheChoiceLogsItAndStillOffersTheVariants) {
    // Only the button's entry is removed; the select buttons stay, so switching can still be
    // tried.
    AppendToScript("vorn_engine.lua", "GUI.a27_ok = nil");
    OpenCastle(castle_from_level, Built({"castle_wall_stone"}));
    At(shown_frame, [] { A18_HeroModeOpen("upgrade", false, 0); });
    const int choice = ChoiceFrame(shown_frame);
    ClickElement(choice, "a27_select_2");
    int selected = -1;
    At(choice + 6, [&] { selected = upgrade_choice.choice; });
    ASSERT_EQ(Run(choice + 7), 0);
    EXPECT_GE(LogLinesWith("a27_ok"), 1);
    // Index 1 is the second variant, so the click took effect despite the absent button.
    EXPECT_EQ(selected, 1);
    // Left open at the game's end, the choice still gives the modal flag back.
    EXPECT_FALSE(modal_window_open);
}

}  // namespace
