// The sound effects loaded behind the loading bar, so that their first play does not stall a
// frame; sounds not listed here load when they are first played.
#pragma once

#include <array>

constexpr int sound_effect_count = 79;

// SOUNDS keys, in the order they are loaded.
extern const std::array<const char*, sound_effect_count> sound_effect_names;

// Loads every listed sound with the sound manager, in order; the staged loader calls it once.
void sounds_register();
