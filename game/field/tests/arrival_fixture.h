// A started board with the looks of what leaves at the bottom: show flights whose first
// velocity tells them apart and that come to rest after 200 ms, short door, key and chest
// endings, and coin flights that land after 100 ms; the scene runs their effects. Random draws are answered by their range.
#pragma once

#include "turn_fixture.h"

#include <map>
#include <string>
#include <utility>

namespace field_test {

const char* const arrival_effects = R"(
    local function show(first)
        return { stopflags = 0, velocity = { data = { 0, first, first, 200, 0, 0 } } }
    end
    FX.sunduk_show_right_short, FX.sunduk_show_right = show(101), show(102)
    FX.sunduk_show_left_short, FX.sunduk_show_left = show(103), show(104)
    FX.key_show_right_short, FX.key_show_right = show(111), show(112)
    FX.key_show_left_short, FX.key_show_left = show(113), show(114)
    FX.sunduk_dis = { stopflags = 1, lifetime = 40 }
    FX.key_dis = { stopflags = 1, lifetime = 40 }
    FX.rom_otkriv_dver = { stopflags = 1, lifetime = 60 }
    FX.kamen_vniz = { stopflags = 1, lifetime = 60 }
    FX.moneta_fly = { stopflags = 1, lifetime = 100 }
)";

class ArrivalFixture : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        scene_frames_ = true;
        level_delayed_calls.Clear();
        random_range_script = [this](int a, int b) {
            const auto answer = answers_.find({a, b});
            return answer != answers_.end() ? answer->second : a;
        };
    }

    std::string EngineTables() override { return TurnFixture::EngineTables() + arrival_effects; }

    // How many live instances of that node the list holds.
    static int Live(const node_instance_list& list, const std::string& name) {
        int n = 0;
        for (int i = 0; i < node_instance_slots; ++i) n += list.used[i] && list.nodes[i] && list.nodes[i]->GetId() == name;
        return n;
    }

    static vorn_engine::NodePtr Node(const node_instance_list& list, int id) {
        const int slot = node_instance_find(list, id);
        return slot >= 0 ? list.nodes[slot] : vorn_engine::NodePtr();
    }

    // An element of that kind at the bottom of column `column`, arriving there now.
    void Arrive(int column, int kind, int number = 0) {
        Paint(column, field_rows - 1, kind);
        field_element& e = board.element(column, field_rows - 1);
        e.key_number = e.goal_number = number;
        e.variant = number;
        board.field_bottom_arrival(column, field_rows - 1);
    }

    std::string Cell(int column, int row) const {
        return std::to_string(board.cell(column, row).x) + ", " + std::to_string(board.cell(column, row).y);
    }

    std::map<std::pair<int, int>, int> answers_;
};

}  // namespace field_test
