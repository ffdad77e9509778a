// Stand-ins for what the shell uses of the map and progression.
#pragma once

#include <array>
#include <string>

// The story reel being played, with its two running flags.
struct standin_reel_record {
    std::string name;
    std::array<bool, 2> running{};
};

extern standin_reel_record reel_current;
