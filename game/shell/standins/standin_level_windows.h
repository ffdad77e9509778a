// Stand-in for the trophy popup of the map and progression over the level. Each call reports
// itself.
#pragma once

void trophy_popup_build();
void trophy_popup_render();
