// Screen 14, the abort confirmation over the in-game menu: yes leaves the level for where it
// was picked (the castle level map, the gallery or the main menu), writes the abort line and
// puts back the score and gold of the level's start; the window stays up until the
// transition's switch ends it. No, Escape or a click outside let the level go on. While up it
// blocks the in-game menu and holds its own block of the map.
#pragma once

void abort_window_open();
// Close at once (transitions 18, 19 and 20).
void A14_Close();
// Drops the nodes (before the engine frees the resources they use).
void abort_window_release();
