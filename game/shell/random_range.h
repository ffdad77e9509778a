// The game's half-open random integer over the engine's shared generator.
#pragma once

#include <boost/function.hpp>

// In [a, b); a whenever the range holds fewer than two values (b <= a + 1).
int random_range(int a, int b);

// Tests script the draws with this: while it is set, a range of two values or more is
// answered by it instead of the generator.
extern boost::function<int(int, int)> random_range_script;
