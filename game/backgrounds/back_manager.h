// The background of the running level: runs its script, loads its texture groups, plays its
// ambient sounds, holds its mask and passes load, update and render on to its scene.
#pragma once

#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>
#include <string>

struct back_scene_entry;

constexpr int kBackMaxGroups = 20;
constexpr int kBackMaxSounds = 20;

struct ambient_sound {
    std::string name;
    int shortest_ms = 0, longest_ms = 0;
    int interval_ms = 0;
    int elapsed_ms = 0;
};

struct back_manager_state {
    bool active = false;
    std::string name;
    int scenario = 0;
    const back_scene_entry* scene = nullptr;  // none for a name outside the table
    bool textures_loaded = false;
    int group_count = 0;
    std::array<int, kBackMaxGroups> groups{};
    int sound_count = 0;
    std::array<ambient_sound, kBackMaxSounds> sounds;
    vorn_engine::ColorRGBA mask_color{0, 0, 0, 0};
    vorn_engine::NodePtr mask_node, mask_holder;  // kept after an unload
};

extern back_manager_state back_manager;

// Unloads what is loaded, runs "config_gamedata\g_back\<name>.lua" in a fresh background
// state and loads its groups, sounds, mask and scene. A script that fails leaves an empty
// background: no groups, sounds or scene, only the hidden mask; the level still plays.
bool load_back_config(const std::string& name, int scenario);
// Releases the texture groups and clears active; nothing when not active.
void unload_back();
// The level's input hook; no background needs it.
void back_manager_frame();
// The scene's update, then the ambient sounds, by the frame time in whole ms.
void back_manager_update();
// The scene, then the mask over it.
void back_manager_render();
// Fades the mask in ("gb_mask_on") or out ("gb_mask_off"); nothing before the first load.
void back_mask_play(bool on);
