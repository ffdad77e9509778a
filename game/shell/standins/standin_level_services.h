// Until the trophies are built, the trophy check the board and the level make reports its
// call ("trophy_check(3)").
#pragma once

// The trophy registry tests the trophy of that kind (0..11).
void trophy_check(int kind);

// Back to the values before any level: statistics and the level state.
void standin_level_services_reset();
