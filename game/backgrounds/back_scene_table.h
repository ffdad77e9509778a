// The 37 background scenes by name, in the order the manager compares them.
#pragma once

#include "back_scenes.h"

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
