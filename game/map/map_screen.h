// Screen 3, the adventure map's interface over the land layer (33): the menu and play panels,
// the row of four task slots, the effect list and info covers, the idle switch to view mode,
// the pending story reel and the launch of the chapter's next level or mini-game.
#pragma once

#include "node_instances.h"

// The map's script table.
constexpr const char* map_table = "a3_map";

// show_gain: back from a won level, the slot of the level's resource shows the gain.
// origin: 1 a level or a mini-game, 2 the main menu (others as the transition passes them).
void A3_Open(bool show_gain, int origin);
void A3_Close();

// Slide both panels and the filled task slots in or out, with a sound; or put them at once.
void A3_Show();
void A3_Hide();
void A3_ShowFast();
void A3_HideFast();
// The same for the two panels alone.
void A3_ShowButtons();
void A3_HideButtons();
void A3_ShowButtonsFast();
void A3_HideButtonsFast();
// which: "menu" or "play".
void map_panel_show(const char* which);
void map_panel_hide(const char* which);

// Starts the profile's pending reel when it plays over the map.
void A3_StartPendingReel();
// The play button and the current level spot: the chosen level (15) or mini-game (14).
void level_launch();
void map_menu_click();

// The overlays that block the map's input, each setting and clearing only its own hold; the
// map takes no input while any is held.
enum map_block_source { map_block_name_card, map_block_view_mode, map_block_abort_window, map_block_source_count };
void map_input_block(map_block_source source, bool on);
bool map_input_blocked();

// The map's effect list (scene layer 30); the task slots' effects play in it.
extern node_instance_list map_effects;

// Drops the nodes (before the engine frees the resources they use).
void map_release();
