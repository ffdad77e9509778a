#include "profile_start.h"

#include "profile_file.h"
#include "profile_list.h"
#include "profile_services.h"
#include "saved_file.h"
#include "screen_table.h"
#include "transition_kinds.h"

#include <boost/format.hpp>

#include <algorithm>
#include <vector>

namespace {

// `player_default` of `a16_player_add` in the engine's table `texts`; empty without it.
std::string default_player_name() {
    vorn_engine::LuaState& engine = vorn_engine::LuaState::Instance();
    const vorn_engine::StackValue texts = engine.GetGlobal("texts");
    if (!texts.IsTable()) return std::string();
    const vorn_engine::StackValue add = texts.GetField("a16_player_add");
    return add.IsTable() ? add.GetField("player_default").ToString() : std::string();
}

// The `uin` in profile file k; false when the file is missing, does not run or has none.
bool read_profile_uin(int k, int& uin) {
    try {
        vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
        if (!run_saved_file(lua, profile_file_name(k))) return false;
        const vorn_engine::StackValue value = lua.GetGlobal("uin");
        if (value.IsNil()) return false;
        uin = value.ToInt();
        return true;
    } catch (const vorn_engine::Lua::Error&) {
        return false;
    }
}

// The number after the highest found; the rebuilt list is saved at once, so a number the next
// start would read as 100 becomes 100 now. Moved on past every number a profile holds, so a
// new profile never shares one.
int rebuilt_next_uin(int highest, const std::vector<int>& held) {
    int n = highest < uin_limit - 1 ? highest + 1 : fallback_next_uin;
    while (std::find(held.begin(), held.end(), n) != held.end()) n = (n + 1) % uin_limit;
    return n;
}

void rebuild_profile_list() {
    profile_slots_reset();
    const std::string default_name = default_player_name();
    int highest = 1;
    std::vector<int> held;
    int free_slot = 0;
    for (int k = 0; k < profile_slot_count; ++k) {
        int uin = 0;
        if (!read_profile_uin(k, uin)) {
            // Kept aside, so that no new profile with this number overwrites it.
            set_aside_saved_file(profile_file_name(k));
            continue;
        }
        highest = std::max(highest, uin);
        held.push_back(uin);
        profile_slots.is_live[free_slot] = true;
        profile_slots.name[free_slot] = (boost::format("%1%%2%") % default_name % (free_slot + 1)).str();
        profile_slots.slot[free_slot] = k;
        profile_slots.next_uin = rebuilt_next_uin(highest, held);
        profile_slots.active_num = 0;
        ++free_slot;
    }
}

// Only while no slot is live, so slot 0 is free.
void make_placeholder_profile() {
    const int file_number = free_profile_file_number();
    if (file_number < 0) return;
    profile_slots.active_num = 0;
    profile_slots.is_live[0] = true;
    profile_slots.name[0] = placeholder_profile_name;
    profile_slots.slot[0] = file_number;
    begin_profile();
    save_profile();
    next_uin_raise();
    // Opening the profiles screen after a placeholder was made takes the player to the intro.
    if (profile_services.screen_is_active && profile_services.screen_is_active(screen_profiles) &&
        profile_services.start_transition)
        profile_services.start_transition(transition_menu_to_intro);
}

}  // namespace

void init_profiles() {
    profile_slots_reset();
    if (load_profile_list()) return;
    // A damaged list is kept for the player; the names in it are lost to the rebuild.
    set_aside_saved_file(profile_list_file);
    rebuild_profile_list();
    save_profile_list();
}

void load_current_profile() {
    begin_profile();
    purge_unnamed_profiles();
    for (;;) {
        begin_profile();
        if (load_profile()) break;
        // Every failed load removes a live slot, so the loop ends; its file is kept aside
        // for the player, or left where it is when that failed, never deleted.
        set_aside_saved_file(profile_file_name(active_profile_file_number()));
        drop_profile_slot(profile_slots.active_num);
        save_profile_list();
    }
    if (profile_slots.active_num < 0) make_placeholder_profile();
}
