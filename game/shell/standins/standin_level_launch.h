// Stand-in for the gallery's battle launch.
#pragma once

#include <string>

// The gallery's battle: the next level is the game data's gallery battle, against its monster;
// the difficulty question (16) starts it.
void gallery_battle_pick();

