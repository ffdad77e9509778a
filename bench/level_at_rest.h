// The way a benchmark reaches a chapter's level as a player does (the loading, the main menu,
// the map's player figure, the level start window or the battle's intro closed) and waits for
// its board at rest with the panels and the background; which level of a chapter is its
// heaviest.
#pragma once

#include "frame_budget.h"
#include "headless_game.h"

#include "level_route_steps.h"

#include "back_manager.h"
#include "chain_pick.h"
#include "game_globals.h"
#include "level_services.h"
#include "level_state.h"
#include "player_progress.h"
#include "screen_table.h"

#include "vorn_lua.h"

#include <boost/format.hpp>

#include <string>

namespace bench {

// Frames from the start window's close until the board is at rest, with room to spare.
const int board_settle_frames = 600;

// The level shows alone with its background, the board ready for a chain.
inline bool level_at_rest() {
    return screen_is_active(screen_level) && !screen_is_active(screen_level_start_window) && back_manager.active &&
           board_at_rest();
}

// The level still shows with its board.
inline bool level_shown() { return screen_is_active(screen_level) && field_shown; }

// What a level's script puts on its board: its cells, and its preset elements (stones,
// monoliths, locks, chests, blockers), each of which adds nodes to every frame.
inline int board_weight(const std::string& level) {
    vorn_engine::LuaState script(vorn_engine::LuaLibraries::Sandboxed);
    const std::string folder = vorn_engine::LuaState::Instance().GetGlobal("dir_leveldata").ToString();
    if (script.DoSandboxedFile(folder + level + ".lua") != 0) return -1;
    int weight = 0;
    const vorn_engine::StackValue tiles = script.GetGlobal("tiles");
    for (int row = 0; tiles.IsTable() && row < field_rows; ++row) {
        const vorn_engine::StackValue cells = tiles.GetField((boost::format("yy_%i") % row).str());
        for (int column = 1; cells.IsTable() && column <= cells.Length(); ++column)
            weight += cells.GetAt(column).ToInt() != 0 ? 1 : 0;
    }
    const vorn_engine::StackValue presets = script.GetGlobal("predefined_element");
    return weight + (presets.IsTable() ? presets.Length() : 0);
}

// The chapter's (0-based) heaviest board level, by board_weight, from the loaded tables: its
// entry, or -1 when the chapter has none. Mini-games have no board; a later entry wins a tie,
// as a chapter's levels grow harder towards its end.
inline int heaviest_entry(int chapter) {
    const vorn_engine::StackValue levels = game_script()
                                               .GetGlobal("levels_levels")
                                               .GetField((boost::format("chapter_%1%") % (chapter + 1)).str())
                                               .GetField("levels");
    const vorn_engine::StackValue modes = game_script().GetGlobal("levels_mode");
    int heaviest = -1, most = -1;
    for (int entry = 1; levels.IsTable() && entry <= levels.Length(); ++entry) {
        const std::string level = levels.GetAt(entry).GetAt(1).ToString();
        if (!level_board_mode(modes.GetField(level).GetField("name").ToString())) continue;
        const int weight = board_weight(level);
        if (weight >= most) {
            most = weight;
            heaviest = entry - 1;
        }
    }
    return heaviest;
}

// From the loaded game's main menu into the chapter's entry `entry` until its board is at rest;
// the reason when it did not get there, else null. `opening_ms`, when given, gets the
// processor time of the frame that opened the level: its board built, its art loaded, its
// first frame drawn. The mentor's tips are off: one standing over the board would hold its
// play.
inline const char* enter_level_at_rest(HeadlessGame& game, int chapter, int entry, double* opening_ms = nullptr) {
    platform::HeadlessWindow& window = game.Window();
    window.At(window.FramesRun(), [] { player_progress.is_show_tips = false; });
    int frame = level_route::menu_alone(window, window.FramesRun());
    frame = level_route::start_entry(window, frame, chapter, entry);
    CpuLap lap;
    bool opened = false;
    const auto started = [&] {
        const double spent = lap.Lap();
        if (!opened && screen_is_active(screen_level)) {
            opened = true;
            if (opening_ms) *opening_ms = spent;
        }
        return window.FramesRun() >= frame;
    };
    if (!game.RunUntil(started, frame) || !opened) return "the level did not start";
    frame = level_mode == "battle" ? level_route::tap(window, frame + level_route::battle_intro_frames,
                                                      platform::HGEK_ESCAPE, level_route::battle_intro_close_frames)
                                   : level_route::close_start_window(window, frame);
    if (!game.RunUntil([&window, frame] { return window.FramesRun() >= frame; }, frame) ||
        !game.RunUntil(level_at_rest, board_settle_frames))
        return "the level did not come to rest";
    return nullptr;
}

// Starts the game and plays into the chapter's heaviest level until its board is at rest
// (enter_level_at_rest).
inline const char* reach_heaviest_level(HeadlessGame& game, int chapter, double* opening_ms = nullptr) {
    if (!game.Start() || !game.RunUntil(loading_finished, max_start_frames)) return "the game did not load";
    const int entry = heaviest_entry(chapter);
    if (entry < 0) return "the chapter has no board level";
    return enter_level_at_rest(game, chapter, entry, opening_ms);
}

}  // namespace bench
