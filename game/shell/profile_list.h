// The six player slots, `profile_slots`, kept in "profile_list.lua" in the per-user folder,
// and the operations that remove and purge profiles.
#pragma once

#include <array>
#include <string>

constexpr int profile_slot_count = 6;
// `next_uin` stays below this; a list file holding a number outside 0 to 9999 reads as 100.
constexpr int uin_limit = 10000;
constexpr int fallback_next_uin = 100;
// Marks a profile whose player has not chosen a name yet.
extern const char* const placeholder_profile_name;
// "profile_list.lua".
extern const char* const profile_list_file;

// Live slots fill slots 0 to n-1 and hold distinct file numbers 0 to 5; the file number
// names the profile file and is reused, `next_uin` is unique over time.
struct profile_slots_record {
    int active_num = -1;
    int next_uin = 1;
    std::array<bool, profile_slot_count> is_live{};
    std::array<std::string, profile_slot_count> name;
    std::array<int, profile_slot_count> slot{0, 1, 2, 3, 4, 5};
};

extern profile_slots_record profile_slots;

// The empty list: no slot live or active, `next_uin` 1, file number i in slot i.
void profile_slots_reset();
// True when the list file ran, held all three lists whole, and its live slots hold distinct
// file numbers 0 to 5.
bool load_profile_list();
void save_profile_list();
// Removes slot k (0 to 5) and deletes its profile file; the later slots move down. The list
// file is not written here.
void delete_profile(int k);
// Removes slot k as delete_profile does, but leaves its file where it is.
void drop_profile_slot(int k);
// The smallest file number that no live slot names and no file holds, so that a new profile
// never overwrites a file; when files the list does not name hold every such number, the
// first of them is set aside (kept as ".bad") to free it. -1 when all six slots are live or
// nothing could be freed.
int free_profile_file_number();
// Removes every live placeholder profile with its file.
void purge_unnamed_profiles();
// `next_uin` goes up by 1; 10000 becomes 0.
void next_uin_raise();

// "profile_%1%.lua" with the file number.
std::string profile_file_name(int file_number);
// The file number of the active slot, or -1 while no slot is active.
int active_profile_file_number();
