// Stand-ins for the level background (subsystem 7): each reports its call; the level screen
// draws the plain backdrop in its place.
#pragma once

#include <string>

bool load_back_config(const std::string& name, int scenario);
void unload_back();
void back_manager_frame();
void back_manager_update();
void back_manager_render();
