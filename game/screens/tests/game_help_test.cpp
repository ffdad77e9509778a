// The game help in the whole program: its start page by the level's mode, the pages that
// level starts open, its tabs, arrows and counter under clicks, its cancel zone, and what it
// holds still when opened from the level and from the in-game menu.
#include "level_window_kit.h"

#include "game_help.h"
#include "help_topics.h"
#include "ingame_menu.h"
#include "menu_blocks.h"
#include "tip_manager.h"

#include <gmock/gmock.h>

namespace {

using level_window_test::LevelWindowKit;

const int help_level_frame = 2;
// SetUp releases Escape on this frame, so what it dismisses has 270 frames to go away before a
// test opens the help at frame 400.
const int help_dismiss_frame = 130;
// The board is up and the newcomer's chain tip has been closed by then.
const int help_open_frame = 400;
// The help's length in these tests comes from this list: with all seven open, the counter reads
// "Page 1 of 7" and the last page has index 6. The order here does not matter, since each flag is
// set by the topic's own index.
const char* const mode_topics[] = {"mode_common", "mode_weapon", "mode_crash", "mode_gold",
                                   "mode_battle", "mode_bonus",  "mode_puzzle"};

// The profile's open flag of the topic.
bool& page_open(const std::string& topic) {
    // Returns a reference, so the tests both read a flag and set it through this function. The
    // index is used unchecked, so the name must be one that help_topic_index knows.
    return player_progress.is_gamehelp[static_cast<size_t>(help_topic_index(topic))];
}

// Clears the flags first, because the level's own start has already opened some pages and an
// earlier case may have opened others. Afterwards exactly the named topics are open.
void open_only(std::initializer_list<const char*> topics) {
    player_progress.is_gamehelp.fill(false);
    for (const char* t : topics) page_open(t) = true;
}

void open_modes() {
    player_progress.is_gamehelp.fill(false);
    for (const char* t : mode_topics) page_open(t) = true;
}

class GameHelpTest : public LevelWindowKit {
protected:
    // Only schedules the common beginning; nothing runs until a test calls Run. A test therefore
    // adds its own steps from help_open_frame on and must run past them to see their effect.
    void SetUp() override {
        LevelWindowKit::SetUp();
        WritePlayers({{"Ann", 0, 1}}, 0, 2);
        // No tip stands between the level and the help.
        AppendToScript("vorn_game.lua", "for _, tip in pairs(a8_tips) do if type(tip) == 'table' then tip.show_pause = 600000 end end");
        // The tips' settings as the loader reads them; the level starts without the loader.
        At(help_level_frame, [] { tips_load(); });
        // Chapter 0, level 0 is the very first level. The tests below depend on that choice: its
        // start opens the weapon, tile and sword pages but not those of Hermes or the coins, and
        // its help starts on the common page.
        StartLevelAt(help_level_frame, 0, 0);
        Release(help_dismiss_frame, platform::HGEK_ESCAPE);
    }
};

TEST_F(GameHelpTest, TheStartPageIsTheModesPlaceAmongTheListedPages) {
    // The middle fields are written into the level's state before the help opens; start names the
    // topic whose page must then be showing.
    struct Case {
        const char* what;
        const char* mode;
        int chapter, common;
        bool castle;
        std::function<void()> pages;
        const char* start;
    };
    // The mode alone does not decide the page. The same "normal" mode with common 1 leads to
    // mode_gold outside the castle and to mode_crash inside it, and falls back to mode_common when
    // mode_gold is not open.
    const Case cases[] = {
        {"the very first level", "weapon", 0, 0, false, open_modes, "mode_common"},
        {"a later weapon level", "weapon", 0, 1, false, open_modes, "mode_weapon"},
        {"an object level", "object", 0, 3, false, open_modes, "mode_crash"},
        {"a gold level", "normal", 0, 1, false, open_modes, "mode_gold"},
        {"a castle gold level", "normal", 0, 1, true, open_modes, "mode_crash"},
        {"a battle", "battle", 1, 0, false, open_modes, "mode_battle"},
        {"a bonus level", "bonus", 0, 5, false, open_modes, "mode_bonus"},
        {"a puzzle", "puzzle", 0, 4, false, open_modes, "mode_puzzle"},
        {"another mode", "p_crash", 0, 6, false, open_modes, "mode_common"},
        {"the mode's page listed third", "normal", 0, 1, false,
         [] { open_only({"mode_common", "mode_weapon", "mode_gold"}); }, "mode_gold"},
        {"the mode's page not open", "normal", 0, 1, false, [] { open_only({"mode_common", "mode_weapon"}); },
         "mode_common"},
    };
    // Mismatches are gathered as texts such as "a battle: mode_common", so a single run names
    // every failing case instead of stopping at the first.
    std::vector<std::string> wrong;
    // The whole table runs inside one frame's callback. Opening, reading and closing follow each
    // other directly, so the level never advances with a case's made-up state.
    At(help_open_frame, [&] {
        const std::string mode = level_mode;
        const player_progress_record saved = player_progress;
        for (const Case& c : cases) {
            level_mode = c.mode;
            player_progress.chapter = c.chapter;
            player_progress.level_common = c.common;
            castle_level_flag = c.castle;
            c.pages();
            A44_Open();
            // The view is copied before the close, so the comparison below uses what the open help
            // showed.
            const game_help_view v = game_help_shown();
            A44_Close();
            // The page number is an index into the listed pages, not a fixed topic number: with
            // common, weapon and gold open, gold is found at index 2. The check keeps an empty
            // list from being read and yields "none".
            const std::string start = v.page < v.page_count ? v.pages[static_cast<size_t>(v.page)] : "none";
            if (start != c.start) wrong.push_back(std::string(c.what) + ": " + start);
        }
        // The running level gets its real state back before the frame goes on. The castle flag is
        // simply cleared, because the level under test is a chapter level.
        level_mode = mode;
        castle_level_flag = false;
        player_progress = saved;
    });
    ASSERT_EQ(Run(help_open_frame + 1), 0);
    EXPECT_THAT(wrong, ::testing::IsEmpty());
}

TEST_F(GameHelpTest, LevelStartsOpenTheirPagesAndNeverCloseOne) {
    struct Case {
        const char* name;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"level_1_02_gold", {"mode_gold", "hero_h01_ger", "el_coin"}},
        {"any_puzzle_level", {"mode_puzzle"}},
        {"any_castle_level", {"el_gem"}},
        {"level_2_11_gold", {}},
    };
    // No shipped page waits for the castle: the gems' page is tied to every castle level here.
    AppendToScript("vorn_game.lua", "for i, topic in ipairs(a44_gamehelp.mode_2.order) do\n"
                                    "  if topic == 'el_gem' then a44_gamehelp.mode_2.open_level[i] = 'any_castle_level' end\n"
                                    "end");
    std::vector<std::string> wrong;
    // Each flag starts as the opposite of what is expected below, so the test also fails if the
    // callback never runs.
    bool first_level_pages = false, hermes_open = true, coins_open = true, still_open = false;
    At(help_open_frame, [&] {
        // These three reads must come before the loop, which clears the flags that the real level
        // start has set.
        first_level_pages = page_open("mode_weapon") && page_open("el_tile") && page_open("el_sword");
        hermes_open = page_open("hero_h01_ger");
        coins_open = page_open("el_coin");
        for (const Case& c : cases) {
            player_progress.is_gamehelp.fill(false);
            // A page outside the probed names, opened in advance; it must still be open after the
            // level's pages have been added.
            page_open("hero_h07_jas") = true;
            A44_OpenLevelPages(c.name);
            std::vector<std::string> opened;
            // The vectors are compared in order, so the expected lists in the table must name
            // their topics in the order of this probe list.
            for (const char* name : {"mode_gold", "hero_h01_ger", "el_coin", "mode_puzzle", "el_gem", "mode_weapon"})
                if (page_open(name)) opened.push_back(name);
            if (opened != c.opened) wrong.push_back(c.name);
        }
        still_open = page_open("hero_h07_jas");
    });
    ASSERT_EQ(Run(help_open_frame + 1), 0);
    EXPECT_TRUE(first_level_pages) << "the first level opened its own pages at its start";
    EXPECT_FALSE(hermes_open) << "Hermes plays from the second level on";
    EXPECT_FALSE(coins_open) << "coins drop in from the second level on";
    EXPECT_THAT(wrong, ::testing::IsEmpty());
    EXPECT_TRUE(still_open) << "opening pages closes none";
}

TEST_F(GameHelpTest, TabsArrowsWrapAndTheCancelZoneUnderClicks) {
    const int f = help_open_frame;
    // Seven pages under the first tab, one under the third and none under the second give the
    // three situations tested: wrapping, a single page with dimmed arrows, and an empty tab.
    At(f, [] {
        open_modes();
        page_open("hero_h01_ger") = true;
        A44_Open();
    });
    std::vector<game_help_view> seen(8);
    bool halted_open = false, halted_after = true, open_inside = false, open_after = true;
    // Each look falls on the frame of the next click and still sees the state before it. The click
    // at f + 45 on the back arrow shows up in the look at f + 55, as page 6.
    const int look[] = {f + 45, f + 55, f + 65, f + 75, f + 85, f + 95};
    ClickElement(f + 45, "a44_prev");
    ClickElement(f + 55, "a44_next");
    ClickElement(f + 65, "a44_mode_3");
    ClickElement(f + 75, "a44_next");
    ClickElement(f + 85, "a44_mode_2");
    // The index is captured by value because the callbacks run long after this loop has ended.
    for (int i = 0; i < 6; ++i) At(look[i], [&seen, i] { seen[static_cast<size_t>(i)] = game_help_shown(); });
    At(f + 45, [&] { halted_open = level_suspended(); });
    ClickAt(f + 95, 512, 384);
    // The closing flag is asked for as well, so a window that is already on its way out does not
    // count as open.
    At(f + 110, [&] { open_inside = screen_is_active(screen_game_help) && !game_help_shown().closing; });
    ClickAt(f + 110, 20, 740);
    At(f + 160, [&] {
        open_after = screen_is_active(screen_game_help);
        halted_after = level_suspended();
    });
    ASSERT_EQ(Run(f + 161), 0);
    EXPECT_EQ(seen[0].tab, 0);
    EXPECT_EQ(seen[0].page, 0) << "the first level starts on the common page";
    EXPECT_EQ(seen[0].counter, "Page 1 of 7");
    EXPECT_FALSE(seen[0].arrows_dimmed);
    EXPECT_EQ(seen[1].page, 6) << "back from the first page wraps to the last";
    EXPECT_EQ(seen[1].counter, "Page 7 of 7");
    EXPECT_EQ(seen[2].page, 0) << "next from the last wraps to the first";
    EXPECT_EQ(seen[3].tab, 2);
    EXPECT_EQ(seen[3].page_count, 1);
    EXPECT_TRUE(seen[3].arrows_dimmed);
    EXPECT_EQ(seen[4].page, 0) << "a dimmed arrow takes no click";
    EXPECT_EQ(seen[4].counter, "Page 1 of 1");
    EXPECT_EQ(seen[5].tab, 1);
    EXPECT_EQ(seen[5].page_count, 0) << "no element page is open";
    EXPECT_EQ(seen[5].counter, "");
    EXPECT_TRUE(halted_open) << "the help opened from the level halts it";
    EXPECT_TRUE(open_inside) << "a click inside the window does not close it";
    EXPECT_FALSE(open_after) << "a click outside closes it";
    EXPECT_FALSE(halted_after);
}

TEST_F(GameHelpTest, TheInGameMenusHelpHoldsTheMenuAndGivesItBack) {
    const int f = help_open_frame;
    At(f, [] { A4_Open(0); });
    ClickElement(f + 40, "a4_help_normal_timed");
    bool help_open = false, menu_blocked = false, menu_open_after = false, blocked_after = true, help_after = true;
    // Read on the frame of the Escape below, while the help still stands over the menu; the second
    // look comes 50 frames later, when the help has gone.
    At(f + 90, [&] {
        help_open = screen_is_active(screen_game_help);
        menu_blocked = ingame_menu_blocked;
    });
    Release(f + 90, platform::HGEK_ESCAPE);
    At(f + 140, [&] {
        help_after = screen_is_active(screen_game_help);
        blocked_after = ingame_menu_blocked;
        menu_open_after = screen_is_active(screen_ingame_menu);
    });
    ASSERT_EQ(Run(f + 141), 0);
    EXPECT_TRUE(help_open) << "the menu's help button opens the help";
    EXPECT_TRUE(menu_blocked);
    EXPECT_FALSE(help_after) << "Escape closes the help";
    EXPECT_FALSE(blocked_after);
    EXPECT_TRUE(menu_open_after) << "the menu stays under it";
}

}  // namespace
