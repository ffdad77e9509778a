// A started board for what acts after the chain: doors everywhere but the cells a case paints,
// the fire projectile's flight and the magnet's pull as short effects, and frames that also
// step the interface's effect list where the projectiles fly.
#pragma once

#include "turn_fixture.h"

#include "task_panel.h"

#include "vorn_scene.h"

namespace field_test {

// The projectile flies 60 ms, the magnet's pull 40 ms.
const char* const strike_effects = R"(
    FX.g_h02_fire_fire = { stopflags = 1, lifetime = 60 }
    FX.polet_k_magnitu = { stopflags = 1, lifetime = 40 }
)";

class StrikeFixture : public TurnFixture {
protected:
    std::string EngineTables() override { return TurnFixture::EngineTables() + strike_effects; }

    void TearDown() override {
        task_panel = task_panel_record();
        node_instance_remove_all(panel_instances);
        TurnFixture::TearDown();
    }

public:
    // Case tables set their boards with these.
    // Every cell a door, which no chain, kombo search, magnet or destroyer phase takes.
    static void Doors() {
        for (int col = 0; col < field_columns; ++col)
            for (int r = 0; r < field_rows; ++r) Paint(col, r, kind_door);
    }

    static void OpenTask(int slot, int kind, int param) {
        task_panel.present[slot] = true;
        task_panel.slots[slot].kind = kind;
        task_panel.slots[slot].param = param;
        task_panel.slots[slot].target = 5;
    }

    static std::vector<field_pos> Attracted() {
        std::vector<field_pos> marked;
        for (int col = 0; col < field_columns; ++col)
            for (int r = 0; r < field_rows; ++r)
                if (board.cell(col, r).exists && board.element(col, r).attracted) marked.push_back({col, r});
        return marked;
    }

protected:
    // Frames of 20 ms that also run the scene's frame, as the screens do, and free the
    // interface's finished effects.
    void StrikeFrames(int n) {
        RunFrames(
            n, 0.02f,
            [] {
                level_stats.play_active = false;
                board.field_input_update();
                board.field_update();
                vorn_engine::SceneFrame();
            },
            [] {
                board.game_field_render();
                node_instance_list_update(panel_instances);
            });
    }

    // Frames until the hero power has ended, at most `limit`; how many ran.
    int UntilEnded(int limit = 200) {
        int n = 0;
        for (; n < limit && board.fire_active; ++n) StrikeFrames(1);
        return n;
    }

    static int LayerNodes(const node_instance_list& list, const std::string& id) {
        int n = 0;
        for (int i = 0; i < node_instance_slots; ++i) n += list.used[i] && list.nodes[i] && list.nodes[i]->GetId() == id;
        return n;
    }
};

}  // namespace field_test
