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
extern int gallery_return_battle;
// The castle level map and the gallery have stand-ins of their own
// (standin_level_screens.cpp).
void A18_Open(int kind);
void A18_Close();
void A19_Open(int origin, int battle);
void A19_Close();
void A23_Open(const std::string& set);
void A23_Close();

// Mini-games.
