// The weighted draw over the five prizes a chest or a blocker's cell can give.
#pragma once

#include <array>

// Prize kinds in the order of their weights; each has { weight, least, bound } in the values.
enum prize_kind { prize_score, prize_gold, prize_spec, prize_time, prize_coins, prize_kind_count };

// Draws random_range (0, sum of weights) and walks the weights in order: the prize kind drawn,
// or -1 when the weights leave nothing to draw.
int prize_draw(const std::array<int, 3 * prize_kind_count>& values);
