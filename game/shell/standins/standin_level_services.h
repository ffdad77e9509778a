// Test help for the level's services: the statistics and the level state back to before any
// level.
#pragma once

// Back to the values before any level: statistics and the level state.
void standin_level_services_reset();
