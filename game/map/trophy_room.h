// Screen 25, the trophy room: the twelve trophies with their stars, the stars earned since the
// last visit lit up on opening, a hover window per trophy with its progress, and the way back.
#pragma once

#include "cover_manager.h"
#include "node_instances.h"
#include "screen_steps.h"

extern cover_manager trophy_room_covers;
extern node_instance_list trophy_room_effects;

void A25_Open();
void A25_Close();
// The ok button and Escape: back to the main menu and the temple.
void trophy_room_leave();
// Drops the room's nodes (before the engine frees the resources they use).
void trophy_room_release();
