// The resources and timer panel in the whole program: chapter one's sample levels started
// straight on screen 1, timed or relaxed, with the panel and its timer read back by frame.
#pragma once

#include "task_kit.h"
#include "hero_hold.h"

#include "level_services.h"
#include "level_timer.h"
#include "res_panel.h"
#include "level_services.h"
#include "tip_manager.h"

#include <string>

namespace timer_test {

// Chapter one's levels by their place in the chapter.
enum sample_level : int {
    weapon_level = 0,
    full_level = 1,
    object_level = 3,
    puzzle_level = 4,
    bonus_level = 5,
    crash_level = 6,
    battle_level = 18,
};

// The frame each test starts its level in, and how long the panel's show and the board's
// appear wave take before the level waits for the player.
constexpr int start = 2;
constexpr int settle = 240;

class TimerKit : public task_test::TaskKit {
protected:
    void TearDown() override {
        hero_power_hold(false);
        TaskKit::TearDown();
    }

    // The level of chapter one at that place, timed or relaxed, its panel sliding in.
    static void Play(int common, bool timed) {
        player_progress.is_time = timed;
        // No tip holds the clock these tests watch.
        player_progress.is_show_tips = false;
        StartLevel(0, common);
    }

    // Changes the game's tables (before the level starts, for what its load reads).
    static void Data(const std::string& lua) { ASSERT_EQ(game_script().DoLuaString(lua), 0) << lua; }

    // Frames of 1/60 s: the timer's step is the truncated frame time.
    static constexpr int frame_ms = 16;
};

}  // namespace timer_test
