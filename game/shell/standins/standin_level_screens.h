// Stand-in for the castle level map (18) until it is built: it shows its name and its keys
// and starts its levels.
#pragma once

// Drops the nodes of these stand-ins and of the level's (before the engine frees the
// resources they use).
void standin_level_screens_release();
