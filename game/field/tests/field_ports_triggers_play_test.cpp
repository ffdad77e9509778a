// Ports and triggers in the whole game, on the sample levels started from the map: chips
// above level_1_15_gold' entry port drop out of its exit ports, and a chain through
// level_1_16_gold' red trigger makes the missing corner appear.
#include "game_fixture.h"
#include "level_route_steps.h"

#include "game_field.h"
#include "level_services.h"
#include "main_menu.h"
#include "transition_kinds.h"

#include "input.h"
#include "level_names.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace {

// From the start window's close to a board at rest: the banner, the level intro and the appear
// wave (2.8 s), with room to spare.
const int wave_frames = 220;
// The chapter entries of the two sample levels.
const int ports_entry = 14, triggers_entry = 15;

class FieldPortsTriggersPlayTest : public shell_test::GameFixture {
protected:
    // From the main menu to the map with the chapter's entry next, the player figure clicked
    // and the start window closed; the frame the board is ready by.
    int PlayLevel(int entry) {
        int frame = level_route::menu_alone(*window_);
        frame = level_route::start_entry(*window_, frame, 0, entry);
        return level_route::close_start_window(*window_, frame) + wave_frames;
    }

    // The pointer held over each cell in turn, two frames a cell, then released.
    int DragAt(int frame, const std::vector<field_pos>& cells) {
        for (size_t i = 0; i < cells.size(); ++i)
            window_->At(frame + 1 + 2 * static_cast<int>(i), [this, cells, i] {
                const field_cell& c = board.cell(cells[i].column, cells[i].row);
                input_->SetMouse(static_cast<float>(c.x), static_cast<float>(c.y));
                input_->SetKey(platform::HGEK_LBUTTON, true);
            });
        const int release = frame + 2 + 2 * static_cast<int>(cells.size());
        window_->At(release, [this] { input_->SetKey(platform::HGEK_LBUTTON, false); });
        return release + 1;
    }
};

TEST_F(FieldPortsTriggersPlayTest, ChipsAboveTheEntryPortDropOutOfItsExitPorts) {
    const int frame = PlayLevel(ports_entry);
    std::string level;
    std::vector<int> entry_column, exit_column;
    int filled_at_start = 0;
    window_->At(frame, [&] {
        level = level_name;
        for (const field_pos p : {field_pos{9, 2}, field_pos{9, 3}, field_pos{9, 4}, field_pos{13, 2}, field_pos{13, 3}})
            filled_at_start += board.cell(p.column, p.row).holds_element && board.element(p.column, p.row).present;
        for (int r = 7; r <= 9; ++r) entry_column.push_back(board.element(3, r).kind);
        // The cells under the first exit port emptied, the fall due.
        for (int r = 2; r <= 4; ++r) {
            board.cell(9, r).holds_element = 0;
            board.element(9, r).present = 0;
        }
        board.move_phase = 1;
    });
    std::vector<int> ports_shown;
    int passing = 0;
    for (int f = frame + 1; f < frame + 200; ++f)
        window_->At(f, [&] {
            for (int i = 0; i < field_places; ++i) passing = std::max(passing, static_cast<int>(board.elements[i].via_port));
            const int closed = board.element(3, 10).port_closed;
            if (ports_shown.empty() || ports_shown.back() != closed) ports_shown.push_back(closed);
        });
    window_->At(frame + 200, [&] {
        for (int r = 4; r >= 2; --r) exit_column.push_back(board.element(9, r).kind);
    });
    ASSERT_EQ(Run(frame + 201), 0);
    EXPECT_EQ(level, level_names::ports);
    EXPECT_EQ(filled_at_start, 5) << "the free cells under the exit ports were filled through the port";
    EXPECT_EQ(passing, 1);
    std::reverse(entry_column.begin(), entry_column.end());
    EXPECT_EQ(exit_column, entry_column) << "the lowest chip above the entry port comes out first";
    EXPECT_THAT(ports_shown, ::testing::Contains(0)) << "open while the exit port had room";
    ASSERT_FALSE(ports_shown.empty());
    EXPECT_EQ(ports_shown.back(), 1) << "closed once the cells below are full";
}

TEST_F(FieldPortsTriggersPlayTest, AChainThroughTheRedTriggerMakesTheCornerAppear) {
    const int frame = PlayLevel(triggers_entry);
    std::string level;
    int corner_before = -1, triggers = 0, charge_cells = 0, charged_chips = 0;
    window_->At(frame, [&] {
        level = level_name;
        corner_before = 0;
        for (int col = 0; col <= 2; ++col)
            for (int r = 9; r <= 10; ++r) corner_before += board.cell(col, r).exists;
        for (const field_pos p : {field_pos{2, 5}, field_pos{7, 5}, field_pos{10, 6}})
            triggers += board.element(p.column, p.row).kind == kind_trigger;
        for (const field_pos p : {field_pos{4, 1}, field_pos{10, 1}, field_pos{12, 1}})
            charge_cells += board.cell(p.column, p.row).trigger_cell;
        for (int r = 2; r <= 4; ++r) charged_chips += board.element(4, r).overlay_kind == 11;
    });
    const int end = DragAt(frame, {{2, 4}, {2, 5}, {2, 6}});
    int pending_soon = -1, corner_after = 0, phase_after = -1;
    window_->At(end + 20, [&] { pending_soon = board.trigger_actions_pending; });
    window_->At(end + 400, [&] {
        for (int col = 0; col <= 2; ++col)
            for (int r = 9; r <= 10; ++r) corner_after += board.cell(col, r).exists && board.cell(col, r).holds_element;
        phase_after = board.move_phase;
    });
    ASSERT_EQ(Run(end + 401), 0);
    EXPECT_EQ(level, level_names::triggers);
    EXPECT_EQ(corner_before, 0) << "the appear targets start off the board";
    EXPECT_EQ(triggers, 3);
    EXPECT_EQ(charge_cells, 3);
    EXPECT_EQ(charged_chips, 3);
    EXPECT_EQ(pending_soon, 1) << "the trigger fired";
    EXPECT_EQ(corner_after, 6) << "the corner appeared with its chips";
    EXPECT_EQ(phase_after, 3);
}

}  // namespace
