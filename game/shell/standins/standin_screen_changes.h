// Stand-ins for the open and close operations of the screens that the transitions switch
// between (the level, the menus, the map and the mini-games), and the values the switch reads and writes. Each
// reports its call and shows or hides its screen as standin_named_screens does.
#pragma once

// Level flow: the level screen.
#include "level_screen.h"

// Map and progression.
// The castle level map is built (castle_map.h).
#include "castle_map.h"

// Mini-games.
