// The level picker on the stand-in map and the stand-in level screen, through the whole
// game: a sample level is picked, built and shown; Escape and a broken level lead back to
// the main menu.
#include "game_fixture.h"

#include "game_field.h"
#include "level_services.h"
#include "standins/standin_level_screen.h"
#include "standins/standin_screen_changes.h"
#include "transitions.h"

#include "input.h"
#include "window.h"
#include "graphics.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using shell_test::GameFixture;

const int level_screen = 1;
const int main_menu = 2;
const int map_screen = 3;

class StandinLevelTest : public GameFixture {
protected:
    // The map alone from that frame on.
    void MapAt(int frame, const std::string& lua = std::string()) {
        window_->At(frame, [lua] {
            screen_table_clear();
            transition_reset();
            if (!lua.empty()) game_script().DoLuaString(lua);
            A3_Open(0, 0);
        });
    }

    // Runs `action` in the first frame from `from` on in which the level screen is open and,
    // unless `during_transition`, no transition runs.
    void WhenLevelOpen(int from, int to, std::function<void(int frame)> action, bool during_transition = false) {
        for (int f = from; f < to; ++f)
            window_->At(f, [this, f, action, during_transition] {
                if (level_seen_ || !screen_is_active(level_screen) || (transition_busy() && !during_transition)) return;
                level_seen_ = true;
                action(f);
            });
    }

    void Tap(int frame, int key) {
        window_->KeyDown(frame, key);
        window_->KeyUp(frame + 1, key);
    }

    int ExistingCells() const {
        int count = 0;
        for (const field_cell& c : board.cells) count += c.exists;
        return count;
    }

    // The main menu alone is open in the last frame of a run of that many frames.
    void ExpectMenuAtLast(int frames) {
        window_->At(frames - 1, [this] { menu_at_last_ = screen_is_active(main_menu) && !screen_is_active(level_screen); });
    }

    bool menu_at_last_ = false;
    bool level_seen_ = false;
};

TEST_F(StandinLevelTest, APickedLevelIsBuiltAndShownAndEscapeLeadsBackToTheMenu) {
    MapAt(1);
    // The list starts at sample_full; Right shows sample_holes.
    Tap(3, platform::HGEK_RIGHT);
    Tap(5, platform::HGEK_ENTER);
    bool in_level = false, map_closed = false;
    int cells = 0, tiles = 0, opened_at = -1;
    WhenLevelOpen(6, 400, [&](int frame) {
        in_level = true;
        opened_at = frame;
        map_closed = !screen_is_active(map_screen);
        cells = ExistingCells();
        tiles = board.target_totals[total_tile];
        Tap(frame + 2, platform::HGEK_ESCAPE);
    });
    ExpectMenuAtLast(800);
    ASSERT_EQ(Run(800), 0);
    EXPECT_TRUE(in_level);
    EXPECT_TRUE(map_closed);
    EXPECT_EQ(level_name, "sample_holes");
    EXPECT_EQ(level_mode, "normal");
    EXPECT_EQ(level_background, "back_sample");
    EXPECT_EQ(hint_delay_ms, 7000);
    // Four cut corners, a hole of 4 by 3 and four single holes.
    EXPECT_EQ(cells, 176 - 20);
    EXPECT_EQ(tiles, 50);
    ASSERT_GE(opened_at, 0);
    EXPECT_EQ(std::count_if(calls_.begin(), calls_.end(), [](const shell_test::recorded_call& c) { return c.name == "A1_Open"; }), 1);
    // Transition 18 took the level down and opened the menu again.
    EXPECT_TRUE(menu_at_last_);
    EXPECT_EQ(std::count_if(calls_.begin(), calls_.end(), [](const shell_test::recorded_call& c) { return c.name == "A1_Close"; }), 1);
}

TEST_F(StandinLevelTest, ALevelMissingATableFallsBackToTheMenu) {
    MapAt(1, "standin_level_picker = { 'sample_broken' }; levels_mode.sample_broken = { name = 'normal' }");
    Tap(3, platform::HGEK_ENTER);
    bool in_level = false;
    int cells = -1;
    // The level leaves again as soon as the curtain that brought it has opened.
    WhenLevelOpen(4, 400, [&](int) {
        in_level = true;
        cells = ExistingCells();
    }, true);
    ExpectMenuAtLast(800);
    ASSERT_EQ(Run(800), 0);
    EXPECT_TRUE(in_level) << "the level screen opens first";
    EXPECT_EQ(cells, 0) << "nothing built";
    EXPECT_EQ(std::count_if(calls_.begin(), calls_.end(), [](const shell_test::recorded_call& c) { return c.name == "A1_Close"; }), 1);
    EXPECT_TRUE(menu_at_last_);
}

TEST_F(StandinLevelTest, EverySampleLevelBuildsWithoutAMissingTable) {
    const char* const samples[] = {"sample_full", "sample_holes", "sample_presets", "sample_weapon", "sample_puzzle"};
    MapAt(1);
    int frame = 3;
    std::vector<std::string> built;
    for (size_t i = 0; i < std::size(samples); ++i) {
        if (i > 0) Tap(frame, platform::HGEK_RIGHT);
        // The map's Enter runs the level's start behind a transition; the switch is called here.
        window_->At(frame + 2, [] {
            A3_Close();
            A1_Open();
        });
        window_->At(frame + 4, [&] {
            const bool whole = screen_is_active(level_screen) && ExistingCells() > 0;
            built.push_back(level_name + (whole ? "" : " not built"));
        });
        window_->At(frame + 5, [] {
            A1_Close();
            A3_Open(0, 0);
        });
        frame += 8;
    }
    ASSERT_EQ(Run(frame), 0);
    EXPECT_THAT(built, ::testing::ElementsAreArray(samples));
}

TEST_F(StandinLevelTest, TheBoardRollsInAndTheNextLevelStartsBare) {
    MapAt(1);
    Tap(3, platform::HGEK_RIGHT);
    // The map's Enter runs the level's start behind a transition; the switch is called here.
    const auto map_to_level = [] {
        A3_Close();
        A1_Open();
    };
    window_->At(5, map_to_level);
    std::vector<int> shown_cells;
    std::vector<bool> ready;
    for (int frame : {7, 9, 14, 40}) {
        window_->At(frame, [&] {
            int shown = 0;
            for (const field_cell& c : board.cells) shown += c.exists && c.shown;
            shown_cells.push_back(shown);
            ready.push_back(board.board_ready);
        });
    }
    // Back to the map and into sample_full: its first frame shows its start cell alone.
    window_->At(42, [] {
        A1_Close();
        A3_Open(0, 0);
    });
    Tap(44, platform::HGEK_LEFT);
    window_->At(46, map_to_level);
    int shown_in_next = -1, quads_in_next = -1;
    window_->At(48, [&] {
        shown_in_next = 0;
        for (const field_cell& c : board.cells) shown_in_next += c.exists && c.shown;
        graphics_->ClearQuads();
    });
    window_->At(49, [&] { quads_in_next = static_cast<int>(graphics_->Quads().size()); });
    ASSERT_EQ(Run(60), 0);
    ASSERT_EQ(shown_cells.size(), 4u);
    // Ring by ring from its two start cells, then every one of its 156 cells.
    EXPECT_GT(shown_cells[0], 0);
    EXPECT_LT(shown_cells[0], shown_cells[1]);
    EXPECT_LT(shown_cells[1], shown_cells[2]);
    EXPECT_EQ(shown_cells[3], 156);
    EXPECT_EQ(ready, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(level_name, "sample_full");
    EXPECT_LT(shown_in_next, 30) << "the new board starts from its start cell";
    // The backdrop, a few cells and the two texts, not the whole earlier board.
    EXPECT_LT(quads_in_next, 600);
}

}  // namespace
