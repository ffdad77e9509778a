// Stand-ins for the tip settings of the menus and the trophy registry of the map that the
// staged loader reads; each reports its call.
#pragma once

void tips_load();
void trophies_load();
