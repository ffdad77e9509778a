/*
 * Defines the shared chip set and a lookup whose last match wins.
 */
#include "level_chips.h"

level_chip_set level_chips;

int level_colour_of_skin(int skin) {
    int colour = -1;
    for (int k = 0; k < level_chips.count; ++k)
        if (level_chips.skins[k] == skin) colour = k;
    return colour;
}
