// A started board for a turn's work: the chain fixture with the turn's scores and pauses, fall
// effects that end after a few frames, and the chain committed as the release commits it.
#pragma once

#include "chain_fixture.h"
#include "player_progress.h"

#include <algorithm>
#include <string>
#include <vector>

namespace field_test {

class TurnFixture : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        Tables(
            "for n = 1, 15 do g_interface.score_chain = g_interface.score_chain or {} g_interface.score_chain[n] = n * 100 "
            "end "
            "g_interface.score_chain_bonus = 7 g_interface.score_chain_tile = 3 g_interface.score_lock = 11 "
            "g_interface.score_flying_bomb = 13 g_interface.score_element_combo = 17 "
            "g_interface.score_megamonolith = 19");
        hint_delay_ms = 900000;
        player_progress.chapter = 1;
        StartBoard();
        // The refall the level start asks for, out of the way.
        Frames(1);
        calls_.clear();
    }

    std::string EngineTables() override { return std::string(any_node) + fall_effects; }

    void TearDown() override {
        player_progress = player_progress_record();
        ChainFixture::TearDown();
    }

public:
    // Case tables paint their boards with these.
    using ChainFixture::Paint;

    // The chain committed as the release commits it, without the release's side work.
    static void Commit(const std::vector<field_pos>& cells, int multiplier = 1) {
        board.field_chain_clear();
        for (const field_pos& p : cells) {
            field_cell& c = board.cell(p.column, p.row);
            board.chain[board.chain_length++] = chain_entry{1, 0, p.column, p.row};
            c.selected = 1;
            c.turn_flag_on = 0;
            c.bonus_hit_flags[0] = 1;
            board.element(p.column, p.row).hit_times[0] = 0;
        }
        board.chain_score_pending = 1;
        board.score_multiplier = multiplier;
        board.chain_clock_ms = 0;
        board.move_phase = 0;
    }

    // A hit from outside the chain at `time` in slot `slot`; `breaks_tile` as a bonus's ray.
    static void Queue(int column, int row, int slot, int time, bool breaks_tile = true) {
        board.cell(column, row).selected = 1;
        board.cell(column, row).bonus_hit_flags[slot] = breaks_tile;
        board.element(column, row).hit_times[slot] = time;
    }

    // Cells down a column, `length` of them from `row`, painted `kind`.
    static std::vector<field_pos> Column(int column, int row, int length, int kind) {
        std::vector<field_pos> cells;
        for (int r = row; r < row + length; ++r) {
            Paint(column, r, kind);
            cells.push_back({column, r});
        }
        return cells;
    }

    // Down column 0 then up column 1 and down column 2: up to 33 cells, each next to the last.
    static std::vector<field_pos> Snake(int length, int kind) {
        std::vector<field_pos> cells;
        for (int col = 0; col < 3 && static_cast<int>(cells.size()) < length; ++col)
            for (int k = 0; k < field_rows && static_cast<int>(cells.size()) < length; ++k) {
                const int r = col % 2 == 0 ? k : field_rows - 1 - k;
                Paint(col, r, kind);
                cells.push_back({col, r});
            }
        return cells;
    }

protected:
    static std::string At(const char* call, int column, int row) {
        return std::string(call) + ", " + std::to_string(board.cell(column, row).x) + ", " +
               std::to_string(board.cell(column, row).y);
    }

    // Calls that begin with `prefix`.
    int CallsStarting(const std::string& prefix) const {
        return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&prefix](const std::string& call) {
            return call.compare(0, prefix.size(), prefix) == 0;
        }));
    }

    std::vector<std::string> CallsWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls_)
            if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
        return found;
    }
};

}  // namespace field_test
