#include "awaited_step.h"

#include "battle_monster.h"
#include "castle_map.h"
#include "chain_pick.h"
#include "comics_player.h"
#include "hero_window.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_state.h"
#include "reel_player.h"
#include "screen_table.h"
#include "tip_manager.h"
#include "tip_window.h"
#include "transitions.h"

namespace {

// The comic takes Escape while its close button shows, a click where it allows one.
std::string comics_step_name() {
    const comics_view c = comics_state();
    if (c.finished) return std::string();
    if (c.close_enabled) return "comics_close";
    return c.click_allowed && !c.text_block ? "comics" : std::string();
}

// A reel runs an action on its own time; one that waits for a signal waits for the player.
bool reel_playing() {
    if (!reel_state.running || reel_state.index >= reel_state.count) return false;
    return reel_state.closing || reel_state.actions[static_cast<size_t>(reel_state.index)].ttime != reel_wait_signal;
}

// The level's win window stands and takes its click.
bool win_window_up() { return level_interface.win_running && level_interface.end_step == 4; }

}  // namespace

const reel_action* awaited_reel_action() {
    if (!reel_state.running || reel_state.closing || reel_state.index >= reel_state.count) return nullptr;
    const reel_action& a = reel_state.actions[static_cast<size_t>(reel_state.index)];
    const bool waits = a.type == "win_ok" || a.type == "win_yes_no" || a.ttime == reel_wait_click ||
                       a.ttime == reel_wait_click_long;
    return waits ? &a : nullptr;
}

std::string awaited_step() {
    if (transition_kind() != -1) return std::string();
    // Screens over others first: they take the input while they stand.
    struct screen_step_name {
        int screen;
        const char* step;
    };
    static const screen_step_name over_others[] = {
        {screen_logos, "logos"},
        {screen_exit_window, "exit_window"},
        {screen_player_name, "name"},
        {screen_difficulty, "difficulty"},
    };
    for (const screen_step_name& s : over_others)
        if (screen_is_active(s.screen)) return s.step;
    if (screen_is_active(screen_comics)) return comics_step_name();
    // The hero takes its back button or Escape once it stands; a name card passes alone.
    if (screen_is_active(screen_hero_window)) {
        const hero_window_view hero = hero_window_state();
        return hero.appear_step < 0 && hero.leave_step < 0 ? "hero" : std::string();
    }
    if (screen_is_active(screen_name_card)) return std::string();
    if (awaited_reel_action()) return "reel";
    if (screen_is_active(screen_level_start_window)) return "start_window";
    if (screen_is_active(screen_level)) {
        if (win_window_up()) return "win_window";
        // A tip takes its close once it stands; a queued one is on its way.
        if (A8_IsOpen()) {
            const tip_window_view tip = tip_window_shown();
            return tip.appearing || tip.closing ? std::string() : "tip";
        }
        if (tip_queue_count() > 0) return std::string();
        // A battle takes chains until its monster falls, and not while a strike's outcome is
        // pending (a fatal one ends the level); a board level until its tasks are done.
        const bool wants_chains = level_mode == "battle"
                                      ? !level_interface.win_request && !battle_monster.hit_running
                                      : !tasks_all_complete();
        if (!level_interface.win_running && wants_chains && board_at_rest()) return "chain";
        return std::string();
    }
    if (reel_playing()) return std::string();
    if (screen_is_active(screen_map)) return "map";
    if (screen_is_active(screen_castle_map)) return castle_map_step();
    if (screen_is_active(screen_main_menu)) return "main_menu";
    return std::string();
}
