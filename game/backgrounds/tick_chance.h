// The random trigger of scenes with an update: a one-in-n chance on each 30 Hz tick.
#pragma once

// False on frames without a tick, drawing nothing; on a tick true when n is 1 or less, else
// when a draw over 0 to n - 1 gives k.
bool tick_chance(int n, int k);
