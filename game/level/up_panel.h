// The top panel _G_INT_UP: the strip at the top of the level screen with its line naming the
// chapter, the level and the kind of level.
#pragma once

#include "vorn_node.h"
#include "vorn_text_node.h"

#include <string>

struct up_panel_record {
    bool loaded = false;
    vorn_engine::NodePtr back, root;
    vorn_engine::TextNodePtr text;
};
extern up_panel_record up_panel;

// The mode's words from texts.g_int_common: "normal" and "object" share one, "weapon" and
// "crash" another; "battle" and the mini-game modes have none.
std::string up_panel_mode_text(const std::string& mode);
// up_text fed with chapter + 1, the level's number in its chapter and the mode's words; a missing pattern, or one
// that does not take exactly those values, logs and gives an empty line.
std::string up_panel_line(int chapter, int level_common, const std::string& mode);
// up_text_castle fed with the castle level's number, as its button shows it, and the mode's words.
std::string up_panel_castle_line(const std::string& number, const std::string& mode);
// The line of the level being played: a castle level's, a gallery battle's or the campaign's.
std::string up_panel_level_line();

void up_panel_load();
void up_panel_render();
void up_panel_show();
void up_panel_hide();
void up_panel_show_end();
void up_panel_hide_end();
