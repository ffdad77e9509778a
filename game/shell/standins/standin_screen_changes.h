// Stand-ins for the open and close operations of the screens that the transitions switch
// between (the level, the menus, the map and the mini-games), and the values the switch reads and writes. Each
// reports its call and sets or clears the screen flags its screen would.
#pragma once

#include <string>

// Level flow.
extern std::string level_name;
void A1_Open();
void A1_Reopen();
void A1_Close();
void level_choose();
void level_music_start();
void level_log_start();

// Menu screens and windows; the main menu has a stand-in screen of its own.
void A4_Close();
void A9_Close();
void A14_Close();
void A31_Close();
void A36_Close();
void A48_Close();

// Map and progression.
extern int trophy_room_origin;
extern int gallery_return_battle;
void A3_Open(int from, int kind);
void A3_Close();
void A18_Open(int kind);
void A18_Close();
void A19_Open(int origin, int battle);
void A19_Close();
void A23_Open(const std::string& set);
void A23_Close();
void A25_Open();
void A25_Close();

// Mini-games.
void A32_Open(const std::string& id);
void A32_Close();
