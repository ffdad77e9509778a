// The game's half-open random integer over the engine's shared generator.
#pragma once

// In [a, b); a whenever the range holds fewer than two values (b <= a + 1).
int random_range(int a, int b);
