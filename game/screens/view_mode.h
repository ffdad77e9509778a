// Screen 31, view mode: the main menu's or the map's panels slide out so the scene behind
// them shows; a small panel with a back button slides in on a mouse move and out after a
// while. A click, Escape or the back button ends it; opened by idleness, any move ends it.
#pragma once

#include "vorn_node.h"

enum view_origin_kind { view_over_menu = 0, view_over_map = 1 };

void A31_Open(int origin, bool by_idle);
void A31_Close();
void view_panel_show();
void view_panel_hide();
void view_vanish();

// What the tests look at.
bool view_panel_is_shown();
bool view_is_vanishing();
vorn_engine::NodePtr view_panel_node();
// Drops the nodes (before the engine frees the resources they use) and ends the view's state.
void view_mode_release();
