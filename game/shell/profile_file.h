// The profile file "profile_%1%.lua" of the active slot: `player_progress` written and read,
// and new profiles begun. It works on the profile list, which knows nothing of it.
#pragma once

// Writes `player_progress` to the active slot's file; nothing while no slot is active.
void save_profile();
// Fills `player_progress` from the active slot's file, key by key in file order. A key that is
// missing or of the wrong kind keeps the new profile's value and a number out of its range is
// clamped, each logged; the file as it was is then kept beside it (".bad") and the repaired
// profile written back. False only when the file is missing or does not run; true at once
// while no slot is active.
bool load_profile();
// `player_progress` becomes a new profile numbered `next_uin`.
void begin_profile();
// A new placeholder profile in the first free slot with the free file number
// (`free_profile_file_number`), made active, reset and saved; false when all six slots are
// taken or no number is free. The list is not saved here.
bool profile_create();
