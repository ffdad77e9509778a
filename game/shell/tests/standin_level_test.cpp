// The level picker on the stand-in main menu and the stand-in level screen, through the
// whole game: a sample level is picked, built and shown; Escape and a broken level lead back.
#include "game_fixture.h"

#include "game_field.h"
#include "level_services.h"
#include "standins/standin_level_screen.h"
#include "standins/standin_main_menu.h"

#include "hge.h"

#include <gmock/gmock.h>

namespace {

using shell_test::GameFixture;

const int level_screen = 1;
const int main_menu = 2;

class StandinLevelTest : public GameFixture {
protected:
    // The main menu alone from that frame on.
    void MenuAt(int frame, const std::string& lua = std::string()) {
        hge_->At(frame, [lua] {
            screen_table_clear();
            transition_reset();
            if (!lua.empty()) game_script().DoLuaString(lua);
            A2_Open(-1);
        });
    }

    void Tap(int frame, int key) {
        hge_->KeyDown(frame, key);
        hge_->KeyUp(frame + 1, key);
    }

    int ExistingCells() const {
        int count = 0;
        for (const field_cell& c : board.cells) count += c.exists;
        return count;
    }

    // The main menu alone is open in the last frame of a run of that many frames.
    void ExpectMenuAtLast(int frames) {
        hge_->At(frames - 1, [this] { menu_at_last_ = screen_is_active(main_menu) && !screen_is_active(level_screen); });
    }

    bool menu_at_last_ = false;
};

TEST_F(StandinLevelTest, APickedLevelIsBuiltAndShownAndEscapeLeadsBackToTheMenu) {
    MenuAt(1);
    // The list starts at sample_full; Right shows sample_holes.
    Tap(3, platform::HGEK_RIGHT);
    Tap(5, platform::HGEK_ENTER);
    bool in_level = false, menu_closed = false;
    int cells = 0, tiles = 0;
    hge_->At(8, [&] {
        in_level = screen_is_active(level_screen);
        menu_closed = !screen_is_active(main_menu);
        cells = ExistingCells();
        tiles = board.target_totals[total_tile];
    });
    Tap(10, platform::HGEK_ESCAPE);
    ExpectMenuAtLast(400);
    ASSERT_EQ(Run(400), 0);
    EXPECT_TRUE(in_level);
    EXPECT_TRUE(menu_closed);
    EXPECT_EQ(level_name, "sample_holes");
    EXPECT_EQ(level_mode, "normal");
    EXPECT_EQ(level_background, "g_back_bull");
    EXPECT_EQ(hint_delay_ms, 7000);
    // Four cut corners, a hole of 4 by 3 and four single holes.
    EXPECT_EQ(cells, 176 - 20);
    EXPECT_EQ(tiles, 50);
    EXPECT_THAT(CallsIn(6), ::testing::Contains("A1_Open"));
    // Transition 18 took the level down and opened the menu again.
    EXPECT_TRUE(menu_at_last_);
    EXPECT_EQ(std::count_if(calls_.begin(), calls_.end(), [](const shell_test::recorded_call& c) { return c.name == "A1_Close"; }), 1);
}

TEST_F(StandinLevelTest, ALevelMissingATableFallsBackToTheMenu) {
    MenuAt(1, "standin_level_picker = { 'sample_broken' }; levels_mode.sample_broken = { name = 'normal' }");
    Tap(3, platform::HGEK_ENTER);
    bool in_level = false;
    int cells = -1;
    hge_->At(5, [&] {
        in_level = screen_is_active(level_screen);
        cells = ExistingCells();
    });
    ExpectMenuAtLast(400);
    ASSERT_EQ(Run(400), 0);
    EXPECT_TRUE(in_level) << "the level screen opens first";
    EXPECT_EQ(cells, 0) << "nothing built";
    EXPECT_EQ(std::count_if(calls_.begin(), calls_.end(), [](const shell_test::recorded_call& c) { return c.name == "A1_Close"; }), 1);
    EXPECT_TRUE(menu_at_last_);
}

TEST_F(StandinLevelTest, EverySampleLevelBuildsWithoutAMissingTable) {
    const char* const samples[] = {"sample_full", "sample_holes", "sample_presets", "sample_weapon", "sample_puzzle"};
    MenuAt(1);
    int frame = 3;
    std::vector<std::string> built;
    for (size_t i = 0; i < std::size(samples); ++i) {
        if (i > 0) Tap(frame, platform::HGEK_RIGHT);
        Tap(frame + 2, platform::HGEK_ENTER);
        hge_->At(frame + 4, [&] {
            const bool whole = screen_is_active(level_screen) && ExistingCells() > 0;
            built.push_back(level_name + (whole ? "" : " not built"));
        });
        hge_->At(frame + 5, [] {
            A1_Close();
            A2_Open(level_screen);
        });
        frame += 8;
    }
    ASSERT_EQ(Run(frame), 0);
    EXPECT_THAT(built, ::testing::ElementsAreArray(samples));
}

}  // namespace
