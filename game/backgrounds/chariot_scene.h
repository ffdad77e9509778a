// The chariot background: a scene whose vines and trees cross the screen in turns, each
// pair of nodes a relay on its own timer, over five scrolling strips of ground and fog.
#pragma once

#include "back_scene.h"
#include "countdown_timer.h"

#include <array>

struct back_relay {
    int current = 0;  // index of the node on its run, 0 or 1
    countdown_timer timer;
};

struct chariot_scene {
    chariot_scene();

    back_scene scene;
    std::array<back_relay, 3> relays;  // vine, front tree, back tree
};

extern chariot_scene g_back_chariot;

bool chariot_scene_load(int scenario);
void chariot_scene_render();
void chariot_scene_update();
