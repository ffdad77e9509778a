// The chip colours in play of the running level (its levels_chips entry), as the board build
// read them: colour k is element kind k, drawn with skin skins[k].
#pragma once

#include <array>

constexpr int level_colour_max = 7;

struct level_chip_set {
    int count = 0;
    std::array<int, level_colour_max> skins{};
};

extern level_chip_set level_chips;

// The highest colour in play drawn with that skin, -1 when none is.
int level_colour_of_skin(int skin);
