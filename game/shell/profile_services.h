// What the profile code needs from the game's start-up and its screens, which are built on
// top of it. game_init fills these in; one left empty is skipped.
#pragma once

#include "vorn_lua.h"

#include <boost/function.hpp>

#include <string>

struct profile_services_record {
    // The game's own Lua state (`game_script`): a new profile opens the help pages listed in
    // `open_pages` of its table `a44_gamehelp`.
    vorn_engine::LuaState* game_script = nullptr;
    // Help topic name to topic number (`help_topic_index`).
    boost::function<int(const std::string&)> help_topic_index;
    // Clears `modal_window_open`.
    boost::function<void()> clear_modal_window;
    boost::function<bool(int)> screen_is_active;
    boost::function<void(int)> start_transition;
};

extern profile_services_record profile_services;
