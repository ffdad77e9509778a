// Screen 19, the gallery of heroes and monsters: a button per entry, open or closed by the
// profile; the entry shown stands in a panel that slides between the hero and the monster
// side; an open monster offers its battle again at a chosen difficulty.
#pragma once

#include "vorn_node.h"

#include <string>

// The gallery's side and entry while it is open.
extern bool gallery_show_hero;
extern int gallery_index;
// The slot the newest entry went into (0 or 1); the other keeps the entry it replaced.
extern int gallery_slot;
// After an animated change the entry buttons wait 500 ms.
extern bool gallery_busy;
// The battle button takes input: an open monster is shown.
extern bool gallery_battle_live;

// Opens the screen on that side and entry (shown without animation).
void A19_Open(bool show_hero, int index);
void A19_Close();
void A19_OnBack();
void A19_OnHeroClick(int hero);
void A19_OnMonsterClick(int monster);
void A19_OnBattle();

// What the tests look at: the panel, the battle button and the entry node of a slot.
vorn_engine::NodePtr gallery_panel();
vorn_engine::NodePtr gallery_battle_button();
vorn_engine::NodePtr gallery_entry_node(int slot);
// The name in the newest slot.
std::wstring gallery_shown_name();
// Whether the replaced entry is still drawn.
bool gallery_old_entry_drawn();
// Drops the nodes (before the engine frees the resources they use).
void gallery_release();
