// Screen 12, the credits in a scroll over the options window: each line of
// texts.a12_credits.strings moves and fades on its own effect, the lines starting
// `string_pause` whole seconds apart, and the roll starts again once every line has ended.
#pragma once

#include "vorn_fx.h"

// At most this many lines are read; the rest are left out (logged once per open).
constexpr int credits_max_lines = 100;

void credits_window_open();
void A12_StartClose();
// (Re)starts every line's effect, each held back by the pause of the lines before it.
void credits_lines_restart();
// The lines of the roll and the effect of line i (0 to count - 1).
int credits_line_count();
const vorn_engine::Fx& credits_line_effect(int i);
// Drops the nodes (before the engine frees the resources they use).
void credits_window_release();
