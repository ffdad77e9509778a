// The level state: one instance of each, set by the level start and the level choice.
#include "level_state.h"

#include "level_services.h"
#include "level_stats.h"

#include <algorithm>
#include <memory>

// These globals are shared by the level's screen, board and interface. One added here also needs
// its line in level_state_reset, or it keeps its last value after a reset.
std::string level_name;
std::string level_mode;
std::string level_background;

bool level_mode_is(std::initializer_list<const char*> modes) {
    return std::any_of(modes.begin(), modes.end(), [](const char* mode) { return level_mode == mode; });
}

std::string level_reel;
int level_resource_id = 0;
int level_resource_amount = 0;
std::string level_music;
vorn_engine::DelayedCalls level_delayed_calls;
// Holds until board_level_load picks the delay for the level's mode.
int hint_delay_ms = 7000;
int level_forced_drop_flag = 0;
int chain_cycle = 0;
vorn_engine::LuaVector meduza_sword_offset;
bool castle_level_flag = false;
node_instance_list panel_instances;

bool level_active_flag = false;
bool level_play_enabled = false;
bool field_shown = false;
bool level_timed = false;
int level_start_score = 0;
int level_start_gold = 0;
// Set by level_start once level_start_score and level_start_gold are stored; until then the two
// hold no real start values.
bool level_start_saved = false;
bool level_start_refused = false;

bool gallery_battle_flag = false;
std::string castle_level_name;
int castle_level_index = 0;
std::string gallery_battle_level;
int gallery_battle_monster = 0;
bool gallery_reopen_show_hero = false;
int gallery_battle_dif = 0;

bonus_chest_record bonus_chest_list;

namespace {

// One flag for each source, so that a source ending its own halt does not end another's: with two
// set and one cleared, level_suspended is still true.
std::array<bool, halt_source_count> halts{};
std::unique_ptr<vorn_engine::LuaState> script_state;

const char* const board_modes[] = {"normal", "object", "bonus", "puzzle", "weapon", "crash", "battle"};

}  // namespace

// The source indexes the array unchecked and must be below halt_source_count.
void level_suspend(level_halt_source source, bool on) { halts[source] = on; }
bool level_suspended() { return std::find(halts.begin(), halts.end(), true) != halts.end(); }
void level_suspended_clear() { halts.fill(false); }

// An empty or unknown mode gives false, which is how a refused start shuts off the board hooks.
bool level_board_mode(const std::string& mode) {
    return std::find(std::begin(board_modes), std::end(board_modes), mode) != std::end(board_modes);
}

// Creates the state on first use. The reference is good only until level_script_state_renew, which
// destroys the old state, so fetch it anew instead of keeping it.
vorn_engine::LuaState& level_script_state() {
    if (!script_state) level_script_state_renew();
    return *script_state;
}

// Level scripts are files a player may edit: they run sandboxed, within the saved files' budgets.
void level_script_state_renew() {
    script_state = std::make_unique<vorn_engine::LuaState>(vorn_engine::LuaLibraries::Sandboxed);
}

// Leaves the script state, panel_instances and meduza_sword_offset untouched; level_start reads
// the offset anew for each level.
void level_state_reset() {
    level_name.clear();
    level_mode.clear();
    level_background.clear();
    level_reel.clear();
    level_music.clear();
    level_resource_id = level_resource_amount = 0;
    // Pending calls are dropped, not run, so no effect or sound of the old level comes due later.
    level_delayed_calls.Clear();
    hint_delay_ms = 7000;
    level_forced_drop_flag = chain_cycle = 0;
    castle_level_flag = gallery_battle_flag = false;
    castle_level_name.clear();
    gallery_battle_level.clear();
    gallery_battle_monster = gallery_battle_dif = 0;
    gallery_reopen_show_hero = false;
    castle_level_index = 0;
    level_active_flag = level_play_enabled = field_shown = level_timed = false;
    level_start_saved = level_start_refused = false;
    level_start_score = level_start_gold = 0;
    bonus_chest_list = bonus_chest_record();
    level_suspended_clear();
}

void level_services_reset() {
    // The statistics and turns_left are not part of level_state_reset, so a full reset has to go
    // through this function.
    level_stats = level_stats_record();
    level_state_reset();
    turns_left = 0;
}
