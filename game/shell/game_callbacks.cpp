#include "game_callbacks.h"

#include "cover_manager.h"
#include "game_globals.h"
#include "screen_table.h"
#include "level_state.h"
#include "level_start_window.h"
#include "level_win.h"
#include "pause_overlay.h"
#include "hero_panel.h"
#include "level_interface.h"
#include "menu_panel.h"
#include "hero_panel.h"
#include "options_window.h"
#include "task_panel.h"

#include "input.h"
#include "vorn_input.h"

namespace {

// The level is in play: not decided, no window of its own up, its start window gone or
// going, and the panels not hidden for view mode.
bool level_may_pause() {
    if (!screen_is_active(screen_level)) return false;
    if (level_interface.win_request || level_interface.fail_request) return false;
    if (level_suspended()) return false;
    if (screen_is_active(screen_level_start_window) && !level_start_dismissed) return false;
    return !menu_panel.view_mode;
}

}  // namespace

bool on_exit() {
    level_score_gold_restore();
    return true;
}

void on_focus_lost() {
    no_focus = true;
    if (!level_may_pause()) return;
    cover_manager_hide_all(hover_covers);
    cover_manager_hide_all(hero_panel_covers);
    tasks_uncover_all();
    A50_Open();
}

void on_focus_gain() {
    no_focus = false;
    vorn_engine::LatchKey(platform::HGEK_LBUTTON);
    skip_input = true;
}

bool on_state_1003() {
    if (!desktop_fits) return false;
    if (screen_is_active(screen_options)) A5_StartClose();
    return true;
}
