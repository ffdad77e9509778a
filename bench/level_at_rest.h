// The way a benchmark reaches a chapter 1 level as a player does (the loading, the main menu,
// the map's player figure, the level start window closed) and waits for its board at rest with
// the panels and the background.
#pragma once

#include "headless_game.h"

#include "level_route_steps.h"

#include "back_manager.h"
#include "chain_pick.h"
#include "level_state.h"
#include "level_services.h"
#include "screen_table.h"

namespace bench {

// Chapter 1's entry whose level frame draws the most (bench_level_frame over the entries).
const int heaviest_entry = 1;

// Frames from the start window's close until the board is at rest, with room to spare.
const int board_settle_frames = 600;

// The level shows alone with its background, the board ready for a chain.
inline bool level_at_rest() {
    return screen_is_active(screen_level) && !screen_is_active(screen_level_start_window) && back_manager.active &&
           board_at_rest();
}

// The level still shows with its board.
inline bool level_shown() { return screen_is_active(screen_level) && field_shown; }

// Starts the game and plays into chapter 1's entry `entry` until its board is at rest; the
// reason when it did not get there, else null.
inline const char* reach_level_at_rest(HeadlessGame& game, int entry) {
    if (!game.Start() || !game.RunUntil(loading_finished, max_start_frames)) return "the game did not load";
    platform::HeadlessWindow& window = game.Window();
    int frame = level_route::menu_alone(window, window.FramesRun());
    frame = level_route::start_entry(window, frame, 0, entry);
    frame = level_route::close_start_window(window, frame);
    if (!game.RunUntil([&window, frame] { return window.FramesRun() >= frame; }, frame) ||
        !game.RunUntil(level_at_rest, board_settle_frames))
        return "the level did not come to rest";
    return nullptr;
}

}  // namespace bench
