#include "play_time.h"

#include "player_progress.h"

#include <climits>

void play_time_add_frame(int delta_ms) {
    int& total = player_progress.stat_playtime;
    // Stops at the largest count instead of wrapping to a negative time.
    total = delta_ms > 0 && total > INT_MAX - delta_ms ? INT_MAX : total + delta_ms;
}
