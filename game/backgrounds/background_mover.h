// A strip that scrolls endlessly in one of four directions, drawn as one or two pieces of
// its picture so that what leaves one edge comes back at the other.
#pragma once

#include "vorn_image_node.h"
#include "vorn_lua.h"

#include <string>

struct background_mover {
    bool active = false;
    int accumulated_ms = 0;  // frame time not yet spent on 10 ms steps
    vorn_engine::ImageNodePtr node;
    int direction = 0;  // 1 left, 2 right, 3 up, 4 down; anything else stands still, unseen
    float x = 0, y = 0;
    float speed = 0;   // pixels per 10 ms step
    float offset = 0;  // within 0 and the picture's width (1, 2) or height (3, 4)
    float u = 0, v = 0, width = 0, height = 0;  // the sprite's rectangle when loaded
};

void background_mover_construct(background_mover& mover);
// Reads node, start_pos, vel and dir; a strip without its table or start_pos is logged and
// stays inactive.
void background_mover_load(background_mover& mover, const vorn_engine::StackValue& strip, const std::string& what);
void background_mover_setup(background_mover& mover, const std::string& node_name, float x, float y, float speed,
                            int direction);
// Spends the frame time on whole 10 ms steps and keeps the rest.
void background_mover_step(background_mover& mover, int delta_ms);
// Steps by the frame time, then draws.
void background_mover_render(background_mover& mover);
