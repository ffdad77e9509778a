// A started board whose cells the test paints, driven frame by frame on the headless engine
// as the level screen drives it: the pointer and the left button scripted, then the input
// step and the frame step. The stand-ins' calls are recorded.
#pragma once

#include "board_fixture.h"
#include "level_stats.h"

#include "key_sets.h"
#include "level_chips.h"
#include "call_record.h"

#include "input.h"
#include "vorn_scene.h"

#include <string>
#include <vector>

namespace field_test {

class ChainFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        key_sets_init();
        Tables(
            "g_interface = { effect_chip_flash_time = { 100000, 100000 }, tip_tile_wavepause = { 100000 },"
            " score_blackchip = 30, score_monolith = 50, nomoves_pause_1 = 100, nomoves_pause_2 = 200,"
            " tip_monolith_time = 300, tip_monolith_num = 2, tip_stone_time = 300, tip_stone_num = 2 }"
            "levels_fieldappear = { time_do_poyavlenie_tile = 0, test_level = { { 1, 0, 0 } } }");
        call_hook = [this](const char* call) { calls_.push_back(call); };
    }

    void TearDown() override {
        call_hook.clear();
        BoardFixture::TearDown();
    }

    // The level start and its appear wave run to the end; every cell painted so that no two
    // neighbours share a colour.
    void StartBoard() {
        ASSERT_TRUE(board.field_level_start(level_mode));
        board.field_appear_start();
        Frames(1);
        ASSERT_EQ(board.board_ready, 1);
        for (int col = 0; col < field_columns; ++col)
            for (int r = 0; r < field_rows; ++r) Paint(col, r, (col + 2 * r) % 5);
        calls_.clear();
    }

    // Puts an element of that kind into the cell: a chip of the colour's skin, else a special.
    static void Paint(int column, int row, int kind) {
        field_cell& c = board.cell(column, row);
        field_element& e = board.element(column, row);
        c.holds_element = 1;
        e.present = 1;
        e.moving = e.black = e.hides_bonus = 0;
        e.kind = kind;
        e.chip_skin = kind >= 0 && kind <= kind_plain_last ? level_chips.skins[kind] : -1;
        board.field_cell_node_build(column, row);
        place_node(e.node, c.x, c.y);
    }

    // Runs frames of 20 ms: the statistics' flag cleared, the input, then the frame step (and
    // the scene's, which runs the node instances' effects, when scene_frames_ is set); the
    // board drawn, which runs its nodes' effects.
    void Frames(int n) {
        RunFrames(
            n, 0.02f,
            [this] {
                level_stats.play_active = false;
                board.field_input_update();
                board.field_update();
                if (scene_frames_) vorn_engine::SceneFrame();
            },
            [] { board.game_field_render(); });
    }

    // The pointer at (x, y) with the button held for one frame.
    void HoldAt(int x, int y) {
        MoveMouse(static_cast<float>(x), static_cast<float>(y));
        window_->KeyDown(window_->FramesRun(), platform::HGEK_LBUTTON);
        Frames(1);
    }

    // The pointer over each cell's centre in turn, one frame each, the button held.
    void Drag(const std::vector<field_pos>& cells) {
        for (const field_pos& p : cells) HoldAt(board.cell(p.column, p.row).x, board.cell(p.column, p.row).y);
    }

    void Release() {
        window_->KeyUp(window_->FramesRun(), platform::HGEK_LBUTTON);
        Frames(1);
    }

    // Frames until the board waits for the player again, at most `limit`.
    void UntilWaiting(int limit = 20) {
        for (int i = 0; i < limit && board.move_phase != 3; ++i) Frames(1);
    }

    // The chain's cells in order.
    static std::vector<field_pos> Chain() {
        std::vector<field_pos> cells;
        for (int m = 0; m < board.chain_length; ++m) cells.push_back({board.chain[m].column, board.chain[m].row});
        return cells;
    }

    int Sounds(const std::string& name) const { return LogLines("sound not found [" + name + "]"); }

    int Calls(const std::string& name) const {
        int n = 0;
        for (const std::string& call : calls_) n += call == name;
        return n;
    }

    std::vector<std::string> calls_;
    bool scene_frames_ = false;
};

}  // namespace field_test
