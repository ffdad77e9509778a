// The profile file "profile_%1%.lua" of the active slot: `player_progress` written and read,
// and new profiles begun. It works on the profile list, which knows nothing of it.
#pragma once

// Writes `player_progress` to the active slot's file; nothing while no slot is active.
void save_profile();
// Fills `player_progress` from the active slot's file, key by key in file order, so a load
// that fails part way leaves the keys read before. False when the file does not run, a key
// or list element is missing, or a value used as an index is out of range; true at once
// while no slot is active.
bool load_profile();
// `player_progress` becomes a new profile numbered `next_uin`.
void begin_profile();
// A new placeholder profile in the first free slot with the smallest free file number, made
// active, reset and saved; false when all six slots are taken. The list is not saved here.
bool profile_create();
