// What each story reel action does outside the reel's own window: the panel commands, the
// map's tasks, the land's level points, figure, bubbles and features, the hero, temple and
// new-player windows, and the next reel's name.
#pragma once

#include "reel_data.h"

#include <string>

// Runs the action's operation over the reel's area; window and click actions are the
// player's own and do nothing here.
void reel_action_run(const reel_action& a, const std::string& area);
