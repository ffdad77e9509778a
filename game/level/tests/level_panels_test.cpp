// The top strip's line, the menu panel's view mode and its gated keys and buttons, and the
// weapon panel that never loads, in the whole program on chapter one's sample levels.
#include "timer_kit.h"
#include "hero_hold.h"
#include "game_field.h"

#include "ingame_menu.h"
#include "menu_panel.h"
#include "screen_table.h"
#include "level_state.h"
#include "up_panel.h"
#include "weapon_panel.h"

#include "input.h"
#include "vorn_lua.h"

namespace {

using namespace timer_test;

// Tests queue lambdas with At for chosen frames, Run plays those frames, and the locals the
// lambdas filled in by reference are compared once Run has returned.
class LevelPanelsTest : public TimerKit {
protected:
    static void Texts(const std::string& lua) {
        ASSERT_EQ(vorn_engine::LuaState::Instance().DoLuaString(lua), 0) << lua;
    }
};

TEST_F(LevelPanelsTest, TheTopLineNamesChapterLevelAndTheModesWords) {
    struct Case {
        const char* mode;
        const char* line;
    };
    // Chapter and level go in counted from zero and come out counted from one, so 0 and 4 give
    // Land 1 and Level 5. A mode without a word fills the third place with nothing, which leaves
    // the pattern's spaces at the end of the line.
    const Case cases[] = {
        {"normal", "Land 1 \xC2\xB7 Level 5   Tasks"},         {"object", "Land 1 \xC2\xB7 Level 5   Tasks"},
        {"bonus", "Land 1 \xC2\xB7 Level 5   Bonus"},          {"puzzle", "Land 1 \xC2\xB7 Level 5   Puzzle"},
        {"weapon", "Land 1 \xC2\xB7 Level 5   Treasure hunt"}, {"crash", "Land 1 \xC2\xB7 Level 5   Treasure hunt"},
        {"battle", "Land 1 \xC2\xB7 Level 5   "},              {"p_mosaic", "Land 1 \xC2\xB7 Level 5   "},
    };
    std::vector<std::string> lines;
    At(start, [&] {
        for (const Case& c : cases) lines.push_back(up_panel_line(0, 4, c.mode));
    });
    ASSERT_EQ(Run(start + 1), 0);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << cases[i].mode;
}

// A gallery battle names its monster's land and that land's battle, not where the campaign stands.
TEST_F(LevelPanelsTest, AGalleryBattleNamesItsMonstersLandAndBattle) {
    std::string campaign, gallery;
    At(start, [&] {
        // The lambda borrows the program's live globals, so the mode and the monster are saved
        // here and put back before the frame goes on.
        const std::string mode = level_mode;
        const int monster = gallery_battle_monster;
        level_mode = "battle";
        campaign = up_panel_level_line();
        gallery_battle_flag = true;
        gallery_battle_monster = 0;
        gallery = up_panel_level_line();
        gallery_battle_flag = false;
        gallery_battle_monster = monster;
        level_mode = mode;
    });
    ASSERT_EQ(Run(start + 1), 0);
    // The first land's battle is its nineteenth entry, after two picture games.
    EXPECT_EQ(gallery, "Land 1 \xC2\xB7 Level 17   ");
    EXPECT_NE(campaign, gallery);
}

TEST_F(LevelPanelsTest, AMissingOrBadPatternLogsAndLeavesTheLineEmpty) {
    struct Case {
        const char* pattern;
        const char* log;
    };
    // The first case removes the pattern altogether. The others are strings that cannot take
    // exactly land, level and word: two places, four places, and three followed by a lone percent
    // sign.
    const Case cases[] = {
        {"nil", "up_text is missing"},
        {"'Land %1%, level %2%'", "does not take 3 values"},
        {"'%1% %2% %3% %4%'", "does not take 3 values"},
        {"'Land %1% %2% %3% %'", "is bad"},
    };
    std::vector<std::string> lines;
    At(start, [&] {
        for (const Case& c : cases) {
            Texts(std::string("texts.g_int_common.up_text = ") + c.pattern);
            lines.push_back(up_panel_line(1, 2, "normal"));
        }
    });
    ASSERT_EQ(Run(start + 1), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], "") << cases[i].pattern;
        // At least one, not exactly one: the log is read after all four cases have run, and the
        // two patterns with a wrong number of places log the same words.
        EXPECT_GE(LogLinesWith(cases[i].log), 1) << cases[i].pattern;
    }
}

TEST_F(LevelPanelsTest, TheStripCarriesItsPlateAndLineAndTheWeaponPanelNeverLoads) {
    std::wstring line;
    int children = 0;
    bool weapon_loaded = true;
    At(start, [] { Play(battle_level, true); });
    At(start + settle, [&] {
        // A text or root that was not made gives an empty line or zero children, so the test fails
        // on its expectations and not on a null pointer.
        line = up_panel.text ? up_panel.text->GetText() : L"";
        children = up_panel.root ? static_cast<int>(up_panel.root->GetChildren().size()) : 0;
        weapon_loaded = weapon_panel.loaded;
    });
    ASSERT_EQ(Run(start + settle + 1), 0);
    // The chapter's nineteenth entry: its two picture games before it take no number.
    EXPECT_EQ(line, L"Land 1 \u00B7 Level 17   ");
    EXPECT_EQ(children, 2);
    EXPECT_FALSE(weapon_loaded);
}

// View mode is entered by the view button and left only after its lock, by the first release
// of Escape or a mouse button; the timer stops meanwhile and Escape opens no menu then.
TEST_F(LevelPanelsTest, ViewModeHoldsForItsLockThenLeavesOnARelease) {
    struct Case {
        const char* what;
        int key;
        int after_frames;
        bool left;
    };
    // The frames count from the check made four frames after the click on g_view. Releases at 10
    // and 20 must find the lock still on and the ones at 30 must find it over, so the test holds
    // only while the lock ends between them.
    const Case cases[] = {
        {"a click within the lock", platform::HGEK_LBUTTON, 10, false},
        {"Escape within the lock", platform::HGEK_ESCAPE, 20, false},
        {"a click after it", platform::HGEK_LBUTTON, 30, true},
        {"a right click after it", platform::HGEK_RBUTTON, 30, true},
        {"Escape after it", platform::HGEK_ESCAPE, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        At(start, [] {
            // menu_panel is a global, and the two cases within the lock finish with view mode
            // still on, so it is cleared before the next level starts.
            menu_panel.view_mode = false;
            Play(full_level, true);
        });
        const int at_play = start + settle;
        At(at_play, [] { res_panel_timer_enable(); });
        ClickElement(at_play, "g_view");
        // entered, timer_stopped, board_hidden and menu start with the value their checks reject,
        // so a lambda that never ran cannot pass.
        bool entered = false, timer_stopped = false, view_after = true, menu = true, timer_after = false;
        bool board_hidden = false, board_back = false;
        At(at_play + 4, [&] {
            entered = menu_panel.view_mode;
            timer_stopped = !res_panel.timer_run;
            board_hidden = !board.board_ready;
        });
        Release(at_play + 4 + c.after_frames, c.key);
        At(at_play + 8 + c.after_frames, [&] {
            view_after = menu_panel.view_mode;
            menu = screen_is_active(screen_ingame_menu);
            timer_after = res_panel.timer_run;
            board_back = board.board_ready;
        });
        ASSERT_EQ(Run(at_play + 9 + c.after_frames), 0);
        EXPECT_TRUE(entered);
        EXPECT_TRUE(timer_stopped);
        EXPECT_EQ(view_after, !c.left);
        EXPECT_EQ(timer_after, c.left);
        EXPECT_FALSE(menu) << "Escape that ends view mode opens no menu";
        EXPECT_TRUE(board_hidden) << "the hide wave takes the board's input away";
        EXPECT_EQ(board_back, c.left) << "the show wave gives it back";
    }
}

TEST_F(LevelPanelsTest, EscapeAndTheButtonsActOnlyInAnIdleUndecidedLevel) {
    struct Case {
        const char* what;
        std::function<void()> hold;
        bool acts;
    };
    const Case cases[] = {
        {"idle", [] {}, true},
        {"won", [] { level_interface.win_request = true; }, false},
        {"lost", [] { level_interface.fail_request = true; }, false},
        {"a hero power", [] { hero_power_hold(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        At(start, [] { Play(full_level, false); });
        const int at_play = start + settle;
        At(at_play, [&c] { c.hold(); });
        Release(at_play + 1, platform::HGEK_ESCAPE);
        // Both inputs are asked for from the same frame. When idle, Escape opens the menu and its
        // window keeps the click from g_view; in the other cases neither may act, so view stays
        // false in all four.
        ClickElement(at_play + 1, "g_view");
        bool menu = false, view = false;
        At(at_play + 6, [&] {
            menu = screen_is_active(screen_ingame_menu);
            view = menu_panel.view_mode;
        });
        ASSERT_EQ(Run(at_play + 7), 0);
        EXPECT_EQ(menu, c.acts);
        EXPECT_FALSE(view) << "the menu window takes the click, or the panel takes none";
        // The hero hold is dropped after each case, including those that never took it, so that it
        // does not carry over into the next level.
        hero_power_hold(false);
    }
}

}  // namespace
