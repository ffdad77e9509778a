/*
 * Keeps the table of player slots in memory, writes it as a small Lua script of assignments and
 * reads it back by running that script. Slots refer to profile files by number, so removing a slot
 * shifts entries without renaming files. Changes to the table reach the disk only through
 * save_profile_list, which the caller runs afterwards.
 */
#include "profile_list.h"

#include "saved_file.h"

#include <boost/format.hpp>

#include <cstdio>

const char* const placeholder_profile_name = "a1994505";
const char* const profile_list_file = "profile_list.lua";

profile_slots_record profile_slots;

namespace {

int first_live_slot() {
    for (int i = 0; i < profile_slot_count; ++i)
        if (profile_slots.is_live[i]) return i;
    return -1;
}

// Live slots must name distinct profile files 0 to 5, or two players would share one file.
bool live_file_numbers_valid() {
    std::array<bool, profile_slot_count> used{};
    for (int i = 0; i < profile_slot_count; ++i) {
        if (!profile_slots.is_live[i]) continue;
        const int n = profile_slots.slot[i];
        // The range test comes first because n indexes used.
        if (n < 0 || n >= profile_slot_count || used[n]) return false;
        used[n] = true;
    }
    return true;
}

bool read_profile_list(vorn_engine::LuaState& lua) {
    if (!run_saved_file(lua, profile_list_file)) return false;
    profile_slots_record& slots = profile_slots;
    const vorn_engine::StackValue uin = lua.GetGlobal("next_uin");
    // The fallback is set first and the result of the check ignored, so a bad number alone does
    // not fail the load.
    slots.next_uin = fallback_next_uin;
    if (!uin.IsNil()) saved_int_in(0, uin_limit - 1)(uin, slots.next_uin);
    const vorn_engine::StackValue active = lua.GetGlobal("active_num");
    slots.active_num = 0;
    if (!active.IsNil()) saved_int_in(0, profile_slot_count - 1)(active, slots.active_num);
    // A failing list ends the reading, and profile_slots keeps what was stored up to then.
    return read_saved_list(lua.GetGlobal("name"), slots.name, saved_text) &&
           read_saved_list(lua.GetGlobal("is_live"), slots.is_live, saved_flag) &&
           read_saved_list(lua.GetGlobal("slot"), slots.slot, saved_any_int) &&
           live_file_numbers_valid();
}

}  // namespace

void profile_slots_reset() { profile_slots = profile_slots_record(); }

bool load_profile_list() {
    try {
        vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
        return read_profile_list(lua);
    } catch (const vorn_engine::Lua::Error&) {
        return false;
    }
}

void save_profile_list() {
    const profile_slots_record& slots = profile_slots;
    std::string text = (boost::format("next_uin = %1%;\n") % slots.next_uin).str();
    text += (boost::format("active_num = %1%;\n") % slots.active_num).str();
    text += "is_live = { " + saved_row(slots.is_live, [](bool live) { return live ? 1 : 0; }, "%1% };\n");
    text += "name = { " + saved_row(slots.name, vorn_engine::WriteLuaString, "%1% };\n");
    text += "slot = { " + saved_row(slots.slot, [](int n) { return n; }, "%1% };");
    write_saved_file(profile_list_file, text);
}

void delete_profile(int k) {
    if (k < 0 || k >= profile_slot_count) return;
    // The path is taken before the slot is dropped; afterwards slot k holds the next player's file
    // number.
    const std::string path = saved_file_path(profile_file_name(profile_slots.slot[k]));
    if (!path.empty()) std::remove(path.c_str());
    drop_profile_slot(k);
}

void drop_profile_slot(int k) {
    if (k < 0 || k >= profile_slot_count) return;
    profile_slots_record& slots = profile_slots;
    for (int m = k + 1; m < profile_slot_count; ++m) {
        slots.is_live[m - 1] = slots.is_live[m];
        slots.name[m - 1] = slots.name[m];
        slots.slot[m - 1] = slots.slot[m];
    }
    // The last slot's file number stays: it means nothing while the slot is not live.
    const int last = profile_slot_count - 1;
    // With all six slots live, slot 5 was also copied to slot 4 unless k was 5; left live, both
    // would name one file.
    if (slots.is_live[last]) {
        slots.name[last].clear();
        slots.is_live[last] = false;
    }
    // Keeps the same player active after the shift: with 3 active, dropping 1 makes it 2. Dropping
    // the active slot itself picks the first live one, or -1 when none is left.
    if (slots.active_num == k)
        slots.active_num = first_live_slot();
    else if (slots.active_num > k)
        --slots.active_num;
}

int free_profile_file_number() {
    std::array<bool, profile_slot_count> listed{};
    for (int s = 0; s < profile_slot_count; ++s) {
        const int n = profile_slots.slot[s];
        if (profile_slots.is_live[s] && n >= 0 && n < profile_slot_count) listed[n] = true;
    }
    int unlisted_file = -1;
    // With files 0 and 2 listed, 1 on disk but unlisted and 3 unused, 1 is only remembered and 3
    // returned; 1 is set aside only if 3, 4 and 5 are taken too.
    for (int n = 0; n < profile_slot_count; ++n) {
        if (listed[n]) continue;
        if (!saved_file_taken(profile_file_name(n))) return n;
        if (unlisted_file < 0) unlisted_file = n;
    }
    if (unlisted_file >= 0 && set_aside_saved_file(profile_file_name(unlisted_file))) return unlisted_file;
    return -1;
}

void purge_unnamed_profiles() {
    // Scans again from slot 0 after each deletion, since the later slots have moved down; each
    // pass removes one live slot, so the loop ends.
    for (bool found = true; found;) {
        found = false;
        for (int i = 0; i < profile_slot_count && !found; ++i) {
            if (profile_slots.is_live[i] && profile_slots.name[i] == placeholder_profile_name) {
                delete_profile(i);
                found = true;
            }
        }
    }
    // A loaded list can carry an active number whose slot is not live, such as the default 0 with
    // no live slots.
    const int active = profile_slots.active_num;
    if (active >= 0 && (active >= profile_slot_count || !profile_slots.is_live[active]))
        profile_slots.active_num = first_live_slot();
}

void next_uin_raise() {
    if (++profile_slots.next_uin >= uin_limit) profile_slots.next_uin = 0;
}

std::string profile_file_name(int file_number) {
    return (boost::format("profile_%1%.lua") % file_number).str();
}

int active_profile_file_number() {
    const int active = profile_slots.active_num;
    if (active < 0 || active >= profile_slot_count) return -1;
    return profile_slots.slot[active];
}
