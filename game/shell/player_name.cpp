/*
 * Fills and activates slot k before saving, because save_profile finds its file through the active
 * slot, then saves the list.
 */
#include "player_name.h"

#include "profile_file.h"
#include "profile_list.h"

void player_name_accept(int k, const std::string& name, int file_number) {
    if (k < 0 || k >= profile_slot_count) return;
    profile_slots.name[k] = name;
    profile_slots.is_live[k] = true;
    profile_slots.slot[k] = file_number;
    profile_slots.active_num = k;
    next_uin_raise();
    save_profile();
    save_profile_list();
}
