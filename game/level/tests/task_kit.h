// The task panel and the statistics in the whole program: a level started straight on
// screen 1 with its slots sliding in, task rows written by the test, events reported as the
// board reports them, and the slots, statistics and stand-in calls read back by frame.
#pragma once

#include "screen_kit.h"

#include "game_globals.h"
#include "level_screen.h"
#include "level_state.h"
#include "level_stats.h"
#include "player_progress.h"
#include "castle_levels.h"
#include "castle_levels.h"
#include "level_interface.h"
#include "task_panel.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace task_test {

class TaskKit : public screen_test::ScreenKit {
protected:
    // Long runs of level frames; no test reads their quads back.
    TaskKit() { record_quads_ = false; }

    // Frames for a slot to slide in and settle.
    static constexpr int slide_frames = 90;

    // Replaces the level's task row in the game's tables (at the frame, before it starts).
    static void TaskRow(const std::string& level, const std::string& entries) {
        ASSERT_EQ(game_script().DoLuaString("levels_task." + level + " = { " + entries + " }"), 0) << entries;
    }

    // The chapter entry (chapter, common) starts on screen 1 at once, its slots sliding in.
    static void StartLevel(int chapter, int common) {
        player_progress.chapter = chapter;
        player_progress.level_common = common;
        castle_level_flag = gallery_battle_flag = false;
        Restart();
    }

    static void StartCastleLevel(const std::string& name, int index) {
        castle_level_launch(name, index);
        Restart();
    }

    // The present slots' kinds, targets and looks, one text each.
    static std::vector<std::string> SlotLooks() {
        std::vector<std::string> looks;
        for (int i = 0; i < task_slot_count; ++i) {
            if (!task_panel.present[i]) continue;
            const task_slot& s = task_panel.slots[i];
            looks.push_back((boost::format("%1% %2%%3% %4% [%5%] %6%") % s.kind % s.target % (s.all ? " all" : "") %
                             s.icon->GetId() % s.cover.entry % s.description)
                                .str());
        }
        return looks;
    }

    // The names of the recorded calls that start with the text, in order.
    std::vector<std::string> CallsStarting(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const shell_test::recorded_call& call : calls_)
            if (call.name.compare(0, prefix.size(), prefix) == 0) names.push_back(call.name);
        return names;
    }

private:
    static void Restart() {
        screen_table_clear();
        transition_reset();
        if (level_active_flag) A1_Close();
        A1_Open();
        level_music_start();
        level_start_banner();
        // The kit's levels start in play: the intro's steps run at once (the sequence tests
        // time them).
        for (int step = 1; step <= 2; ++step) {
            countdown_timer_finish(level_interface.end_countdown);
            interface_intro_steps();
        }
    }
};

}  // namespace task_test
