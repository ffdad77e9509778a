// A new player's accepted name, entered into the profile list.
#pragma once

#include <string>

// Slot k (0 to 5; others do nothing) becomes live under the name with that profile file
// number and active; `next_uin` goes up; the profile and then the list are saved.
void player_name_accept(int k, const std::string& name, int file_number);
