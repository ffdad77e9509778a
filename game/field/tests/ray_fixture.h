// A started board for lightning rays and blasts: the turn fixture with a moving lightning
// effect, and readers of what a ray or blast left behind (hit times, spawned nodes, the
// delayed effect calls).
#pragma once

#include "turn_fixture.h"

#include "level_services.h"

#include <string>
#include <vector>

namespace field_test {

class RayFixture : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        level_delayed_calls.Clear();
    }

    void TearDown() override {
        level_delayed_calls.Clear();
        TurnFixture::TearDown();
    }

    // The lightning runs 1000 px a second once its hold is over.
    std::string EngineTables() override {
        return TurnFixture::EngineTables() +
               "FX.molniya_move = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },"
               " velocity = { data = { 0, 1000, 1000 } } }";
    }

    // The queued hit times of the cell, in slot order.
    static std::vector<int> Times(int column, int row) {
        std::vector<int> times;
        for (int t : board.element(column, row).hit_times)
            if (t != -1) times.push_back(t);
        return times;
    }

    // The names of the live nodes of a layer, oldest first.
    static std::vector<std::string> Spawned(const node_instance_list& list) {
        std::vector<std::string> names;
        for (int id = 1; id <= list.id_counter; ++id) {
            const int slot = node_instance_find(list, id);
            if (slot >= 0) names.push_back(list.nodes[slot]->GetId());
        }
        return names;
    }

    static vorn_engine::NodePtr Latest(const node_instance_list& list) {
        const int slot = node_instance_find(list, list.id_counter);
        return slot >= 0 ? list.nodes[slot] : vorn_engine::NodePtr();
    }

    // Runs the due delayed calls after `ms` more milliseconds.
    static void Advance(int ms) { level_delayed_calls.Update(static_cast<float>(ms) * 0.001f); }

    // A cell without anything on it.
    static void Hole(int column, int row) { board.cell(column, row).exists = 0; }
};

// What the ray and blast tests put on a cell.
namespace on_cell {

inline void lock_of_two(int c, int r) { board.cell(c, r).lock_hits = 2; }
inline void cloud(int c, int r) { board.cell(c, r).cloud = 1; }
inline void struck_cloud(int c, int r) {
    cloud(c, r);
    board.cell(c, r).cloud_struck = 1;
}
// A level-0 monolith over an empty cell.
inline void monolith(int c, int r) {
    board.cell(c, r).monolith_level = 0;
    board.cell(c, r).holds_element = 0;
    board.element(c, r).kind = 0;
}
inline void trigger_monolith(int c, int r) {
    monolith(c, r);
    board.cell(c, r).trigger_cell = 1;
}
inline void closed_port(int c, int r) { RayFixture::Paint(c, r, kind_port_closed); }
inline void waiting(int c, int r) { board.element(c, r).trigger_action_pending = 1; }

}  // namespace on_cell

}  // namespace field_test
