// Stand-ins for the background scenes not built yet: each reports its load, render and update
// as "<name>_load", "<name>_render" and "<name>_update".
#pragma once

bool standin_back_scene_load(const char* name, int scenario);
void standin_back_scene_render(const char* name);
void standin_back_scene_update(const char* name);
