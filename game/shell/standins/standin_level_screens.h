// Stand-ins for the screens around a level until they are built: the castle level map (18)
// and the gallery (19), which start their levels. Each shows its name and its keys.
#pragma once

// Drops the nodes of these stand-ins and of the level's (before the engine frees the
// resources they use).
void standin_level_screens_release();
