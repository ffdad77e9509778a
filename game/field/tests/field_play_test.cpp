// Drawing chains in the whole game: a level started from the map, its board rolled in, then
// the mouse held over chips and dragged, and released; on level_1_02_gold and level_1_08_gold.
#include "game_fixture.h"
#include "level_route_steps.h"

#include "game_field.h"
#include "level_stats.h"
#include "task_panel.h"
#include "level_state.h"
#include "main_menu.h"
#include "transition_kinds.h"

#include "input.h"
#include "level_names.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// From the start window's close to a sample board at rest: the banner, the level intro and the
// appear wave (2.8 s), with room to spare.
const int wave_frames = 220;

class FieldPlayTest : public shell_test::GameFixture {
protected:
    // From the main menu to the map with the chapter's entry `entry` next, a click on the
    // player figure, and Escape to close the start window; the frame the board is ready by.
    int PlayLevel(int entry) {
        int frame = level_route::menu_alone(*window_);
        frame = level_route::start_entry(*window_, frame, 0, entry);
        return level_route::close_start_window(*window_, frame) + wave_frames;
    }

    // From `frame` on, two frames a cell: the pointer over each cell's centre, the button held;
    // the frame after the release.
    int DragAt(int frame, std::function<std::vector<field_pos>()> cells) {
        auto path = std::make_shared<std::vector<field_pos>>();
        window_->At(frame, [path, cells] { *path = cells(); });
        for (int i = 0; i < 3; ++i)
            window_->At(frame + 1 + 2 * i, [this, path, i] {
                if (i >= static_cast<int>(path->size())) return;
                const field_cell& c = board.cell((*path)[i].column, (*path)[i].row);
                input_->SetMouse(static_cast<float>(c.x), static_cast<float>(c.y));
                input_->SetKey(platform::HGEK_LBUTTON, true);
            });
        window_->At(frame + 8, [this] { input_->SetKey(platform::HGEK_LBUTTON, false); });
        return frame + 9;
    }

    static std::vector<field_pos> Fixed(std::vector<field_pos> cells) { return cells; }

    // Three cells in a row of the chain's rules holding chips of one colour.
    static std::vector<field_pos> LikeChipsInARow() {
        const auto chip = [](field_pos p) {
            return field_on_grid(p.column, p.row) && board.cell(p.column, p.row).exists &&
                   board.element(p.column, p.row).present && !board.element(p.column, p.row).black &&
                   board.element(p.column, p.row).kind <= kind_plain_last;
        };
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col) {
                const field_pos a{col, r};
                if (!chip(a)) continue;
                const int kind = board.element(col, r).kind;
                board.field_neighbours(col, r, kind, 5);
                const auto around_a = board.neighbours;
                for (const field_pos& b : around_a) {
                    if (!chip(b) || board.element(b.column, b.row).kind != kind) continue;
                    board.field_neighbours(b.column, b.row, kind, 5);
                    for (const field_pos& c : board.neighbours)
                        if (chip(c) && !(c == a) && board.element(c.column, c.row).kind == kind) return {a, b, c};
                }
            }
        return {};
    }
};

TEST_F(FieldPlayTest, OnSampleFullAHeldDragGrowsAChainWithArrowsAndItsReleaseReturnsItToRest) {
    int frame = PlayLevel(1);
    std::vector<field_pos> path;
    std::string level;
    window_->At(frame, [&] {
        level = level_name;
        path = LikeChipsInARow();
    });
    std::vector<int> lengths;
    std::vector<std::string> arrows;
    int highlight = -1, phase_after = -1, selected_after = -1, arrows_after = -1, chained_after = -1;
    for (int i = 0; i < 3; ++i) window_->At(frame + 2 + 2 * i, [&] { lengths.push_back(board.chain_length); });
    window_->At(frame + 7, [&] {
        highlight = board.chain_highlight;
        for (int m = 0; m < 2 && m < board.chain_length; ++m)
            arrows.push_back(board.element(board.chain[m].column, board.chain[m].row).arrow_node->GetId());
    });
    const int end = DragAt(frame, LikeChipsInARow);
    window_->At(end + 10, [&] {
        phase_after = board.move_phase;
        chained_after = board.chain_length;
        selected_after = arrows_after = 0;
        for (int i = 0; i < field_places; ++i) {
            selected_after += board.cells[i].selected;
            arrows_after += board.elements[i].arrow_shown;
        }
    });
    ASSERT_EQ(Run(end + 11), 0);
    EXPECT_EQ(level, level_names::full);
    ASSERT_EQ(path.size(), 3u) << "no three like chips in a row on the random board";
    EXPECT_EQ(lengths, (std::vector<int>{1, 2, 3})) << "the chain grows under the pointer";
    EXPECT_EQ(highlight, 1) << "three chips tremble";
    ASSERT_EQ(arrows.size(), 2u);
    for (const std::string& arrow : arrows) EXPECT_THAT(arrow, ::testing::StartsWith("strelka_"));
    EXPECT_EQ(phase_after, 3) << "the turn is over";
    EXPECT_EQ(chained_after, 0);
    EXPECT_EQ(selected_after, 0) << "the cells are back at rest";
    EXPECT_EQ(arrows_after, 0);
}

TEST_F(FieldPlayTest, OnSampleBlockersChainsBreakTheBlockersBesideThemAndBlackChipsCome) {
    // Frames from a release until its turn is over.
    const int settle = 120;
    int frame = PlayLevel(7);
    std::string level;
    std::vector<int> black_counts;
    // Counts the black chips and takes the new ones away again, so that none lands on a chain
    // still to be drawn.
    const auto count_and_clear = [&black_counts] {
        int n = 0;
        for (int i = 0; i < field_places; ++i)
            if (board.cells[i].exists && board.elements[i].black) {
                ++n;
                board.elements[i].black = 0;
                board.field_cell_node_build(i / field_rows, i % field_rows);
                place_node(board.elements[i].node, board.cells[i].x, board.cells[i].y);
            }
        black_counts.push_back(n);
    };
    int black_left = -1, black_right = -1;
    window_->At(frame, [&] {
        level = level_name;
        black_left = board.element(1, 3).black;
        black_right = board.element(3, 4).black;
    });
    frame = DragAt(frame, [] { return Fixed({{2, 3}, {2, 4}, {2, 5}}); }) + settle;
    window_->At(frame, [&] {
        black_left += 2 * board.element(1, 3).black;
        black_right += 2 * board.element(3, 4).black;
        count_and_clear();
    });
    frame = DragAt(frame + 1, [] { return Fixed({{6, 2}, {6, 3}, {6, 4}}); }) + settle;
    std::vector<int> monoliths;
    window_->At(frame, [&] {
        for (const field_pos& p : {field_pos{7, 3}, field_pos{5, 3}, field_pos{7, 2}})
            monoliths.push_back(board.cell(p.column, p.row).monolith_level);
        count_and_clear();
    });
    frame = DragAt(frame + 1, [] { return Fixed({{10, 5}, {10, 6}, {10, 7}}); }) + settle;
    int clouds = -1;
    window_->At(frame, [&] {
        clouds = (board.cell(11, 5).cloud > -1) + (board.cell(9, 6).cloud > -1);
        count_and_clear();
    });
    ASSERT_EQ(Run(frame + 1), 0);
    EXPECT_EQ(level, level_names::blockers);
    EXPECT_EQ(black_left, 1) << "black before the chain, plain after it";
    EXPECT_EQ(black_right, 1);
    EXPECT_EQ(monoliths, (std::vector<int>{-1, 0, 1})) << "each monolith lost a level";
    EXPECT_EQ(clouds, 0) << "the clouds vanished";
    EXPECT_EQ(black_counts, (std::vector<int>{1, 1, 1})) << "a black chip comes after each turn";
}

// A released chain's destroyed chips count for the task slots: one chip event each, once per
// chain.
TEST_F(FieldPlayTest, AReleasedChainsChipsCountForTheTaskSlots) {
    const int frame = PlayLevel(1);
    int skin = -1, before = 0, after = 0, chips_before = 0;
    window_->At(frame, [&] {
        const std::vector<field_pos> path = LikeChipsInARow();
        if (!path.empty()) skin = board.element(path[0].column, path[0].row).chip_skin;
        before = task_panel.totals.chips[std::max(skin, 0)];
        chips_before = level_stats.chips;
    });
    const int end = DragAt(frame, LikeChipsInARow);
    window_->At(end + 10, [&] { after = task_panel.totals.chips[std::max(skin, 0)]; });
    ASSERT_EQ(Run(end + 11), 0);
    ASSERT_GE(skin, 0) << "no three like chips in a row on the random board";
    EXPECT_EQ(after - before, 3);
    EXPECT_EQ(level_stats.chips - chips_before, 3);
}

}  // namespace
