/*
 * Puts the statistics, the level state and the turn count back to their starting values.
 */
#include "standin_level_services.h"

#include "level_state.h"
#include "level_stats.h"

void standin_level_services_reset() {
    level_stats = level_stats_record();
    level_state_reset();
    turns_left = 0;
}
