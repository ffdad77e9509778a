// Stand-ins for the tip settings (subsystem 8) and the trophy registry (subsystem 9) that the
// staged loader reads; each reports its call.
#pragma once

void tips_load();
void trophies_load();
