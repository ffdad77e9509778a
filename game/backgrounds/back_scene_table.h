// The 37 background scenes by name, in the order the manager compares them, and the scene
// objects of the boat, bull and e0_helios backgrounds.
#pragma once

#include "back_scene.h"

#include <array>

struct back_scene_entry {
    const char* name;
    bool (*load)(const char* name, int scenario);
    void (*render)(const char* name);
    void (*update)(const char* name);  // null for scenes without one
};

constexpr int kBackSceneCount = 37;

const std::array<back_scene_entry, kBackSceneCount>& back_scene_table();
// The entry whose name equals this one exactly, or null.
const back_scene_entry* back_scene_find(const std::string& name);

extern back_scene g_back_boat;
extern back_scene g_back_bull;
extern back_scene g_back_e0_helios;
