// Stand-in for the trophy registry of the map that the staged loader reads; it reports its
// call.
#pragma once

void trophies_load();
