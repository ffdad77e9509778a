// A chain a player could draw now: whether the board takes one, and which cells, in the
// order a drag goes through them. Used by tools that play the game (tests, the debug state).
#pragma once

#include "game_field.h"

#include <vector>

// The board takes a new chain: shown, playable, nothing moving or drawn, no turn running.
bool board_at_rest();
// A chain the player may draw now, from the board's chain search (which shows its hint),
// laid out as a path of neighbouring cells; empty when the search finds none. In a battle the
// chain that brings chests down most, when one does.
std::vector<field_pos> chain_pick();
