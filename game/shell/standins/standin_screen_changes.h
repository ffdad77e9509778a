// Stand-ins for the open and close operations of the screens that the transitions switch
// between (the level, the menus, the map and the mini-games), and the values the switch reads and writes. Each
// reports its call and shows or hides its screen as standin_named_screens does.
#pragma once

#include <string>

// Level flow: the level screen.
#include "level_screen.h"

// Menu screens and windows.
void A31_Close();

// Map and progression.
extern int trophy_room_origin;
extern int gallery_return_battle;
// The castle level map is built (castle_map.h); the gallery has a stand-in of its own
// (standin_level_screens.cpp).
#include "castle_map.h"
void A19_Open(int origin, int battle);
void A19_Close();
void A23_Open(const std::string& set);
void A23_Close();
void A25_Open();
void A25_Close();

// Mini-games.
