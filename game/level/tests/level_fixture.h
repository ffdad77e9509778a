// The level flow on the headless engine: the game's tables and level scripts written by the
// test, the gameplay log on, a live profile slot to save into, stand-in calls recorded.
#pragma once

#include "game_globals.h"
#include "gameplay_log.h"
#include "level_state.h"
#include "player_progress.h"
#include "profile_list.h"
#include "level_interface.h"
#include "res_panel.h"
#include "level_services.h"
#include "call_record.h"

#include "shared_config_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace level_test {

const char* const engine_tables = R"(
    NODES = setmetatable({}, { __index = function(_, name) return { id = name } end })
    dir_leveldata = 'leveldata\\'
)";

// One chapter of four levels: a board level, a bonus level, a mini-game and a battle.
const char* const chapter_tables = R"(
    levels_levels = { chapter_1 = { levels = {
        { 'lv_gold', 'reel_a', 'lt_a', 3.9, 40.7 },
        { 'lv_bonus', '', 'lt_b', 25, 5 },
        { 'lv_mosaic', '', 'lt_c', -1, 1 },
        { 'lv_battle', 'reel_d', 'lt_d', 0, 0 },
    } } }
    levels_mode = { lv_gold = { name = 'normal' }, lv_bonus = { name = 'bonus' }, lv_mosaic = { name = 'p_mosaic' },
                    lv_battle = { name = 'battle' }, lv_castle = { name = 'normal' }, lv_gallery = { name = 'battle' } }
    a3_map = { bonus_fix = { { need = 40, stable = 10 } } }
)";

class LevelFixture : public shell_test::SharedConfigFixture {
protected:
    void SetUp() override {
        SharedConfigFixture::SetUp();
        StartWithConfig(engine_tables);
        game_script_renew();
        level_services_reset();
        level_state_reset();
        level_script_state_renew();
        level_interface = level_interface_record();
        res_panel = res_panel_record();
        player_progress = player_progress_record();
        profile_slots_reset();
        gameplay_log_enable(true);
        Tables(chapter_tables);
        call_hook = [this](const char* call) { calls_.push_back(call); };
    }

    void TearDown() override {
        call_hook.clear();
        gameplay_log_enable(false);
        SharedConfigFixture::TearDown();
    }

    void Tables(const std::string& lua) { ASSERT_EQ(game_script().DoLuaString(lua), 0) << lua; }

    void LevelScript(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root_ / "program" / "leveldata");
        std::ofstream(root_ / "program" / "leveldata" / (name + ".lua"), std::ios::binary) << text;
    }

    // A live, active profile slot 0, so that the level win has a file to save.
    void ActiveProfile() {
        profile_slots.active_num = 0;
        profile_slots.is_live[0] = true;
        profile_slots.name[0] = "Ann";
    }

    std::string GameplayLog() const { return ReadUserFile("gameplay.log"); }

    std::vector<std::string> calls_;
};

}  // namespace level_test
