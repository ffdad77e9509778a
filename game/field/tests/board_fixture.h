// The board on the headless engine: a level named "test_level" whose tables and script the
// test writes, every NODES name answered by a descriptor whose id is the name, and random
// draws scripted by the test.
#pragma once

#include "game_field.h"
#include "game_globals.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_state.h"
#include "level_tables.h"
#include "player_progress.h"
#include "random_range.h"
#include "res_flyouts.h"
#include "res_panel.h"
#include "level_services.h"

#include "shared_config_fixture.h"

#include "vorn_node_factory.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace field_test {

// Any name is a node descriptor whose id is the name.
const char* const any_node = R"(
    NODES = setmetatable({}, { __index = function(_, name) return { id = name } end })
    dir_leveldata = 'leveldata\\'
)";

// Falls that end after two frames of 20 ms and a bounce of one, for boards that play turns.
const char* const fall_effects = R"(
    FX = { nofx = { stopflags = 0 }, padenie_el_na_pole = { stopflags = 1, lifetime = 40 },
        padenie_el_na_pole_podskok = { stopflags = 1, lifetime = 20 } }
)";

// Five colours of skins 1, 5, 9, 3, 7 over a board of plain cells.
const char* const default_tables = R"(
    levels_startxy = { test_level = { 100, 50 } }
    levels_chips = { test_level = { num = 5, skin = { 1, 5, 9, 3, 7 } } }
    levels_ver = { test_level = {} }
    levels_crash = nil
)";

class BoardFixture : public shell_test::SharedConfigFixture {
protected:
    void SetUp() override {
        SharedConfigFixture::SetUp();
        StartWithConfig(EngineTables());
        game_script_renew();
        level_services_reset();
        ClearPanels();
        level_name = "test_level";
        level_mode = "normal";
        Tables(default_tables);
        Level("");
        random_range_script = [this](int a, int b) {
            ranges_.emplace_back(a, b);
            if (draws_.empty()) return a;
            const int value = draws_.front();
            draws_.pop_front();
            return value;
        };
    }

    // The engine's tables; every NODES name a descriptor unless a test asks for more.
    virtual std::string EngineTables() { return any_node; }

    // What the board reports to lands in the resources panel's fly-outs and the interface's lists.
    static void ClearPanels() {
        res_flyouts_load();
        res_panel = res_panel_record();
        node_instance_list_destroy(overlay_instances);
        node_instance_list_destroy(panel_instances);
    }

    void Tables(const std::string& lua) { ASSERT_EQ(game_script().DoLuaString(lua), 0) << lua; }

    // A level script: every place a plain cell, then the given lines (presets, tile changes).
    void Level(const std::string& lua) {
        const std::string all_plain =
            "tiles = {} for r = 0, 10 do local row = {} for c = 1, 16 do row[c] = 1 end tiles['yy_' .. r] = row end\n"
            "predefined_element = nil\n";
        ASSERT_EQ(level_script_state().DoLuaString(all_plain + lua), 0) << lua;
    }

    // The check, then the build on a cleared grid, as the level start runs them.
    bool Build() {
        board.game_field_clear_grid();
        board.monolith_count = 0;
        if (!field_level_tables_check()) return false;
        board.field_level_build();
        return true;
    }

    static std::string Id(const vorn_engine::NodePtr& node) { return node ? node->GetId() : std::string("<none>"); }

    int LogLines(const std::string& text) const { return LogCount(text); }

    std::deque<int> draws_;
    std::vector<std::pair<int, int>> ranges_;
};

}  // namespace field_test
