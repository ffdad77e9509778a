// Stand-in for the gallery (19) until it is built: it starts its battle and shows its name
// and its keys.
#pragma once

// Drops the nodes of these stand-ins and of the level's (before the engine frees the
// resources they use).
void standin_level_screens_release();
