// Stand-in for screen 25, the trophy room, reached from the main menu: until the trophies are
// built it shows the engine's particle demos and a gallery of the emitter shapes, and fires a
// burst where the player clicks; Escape goes back to the main menu.
#pragma once

// Opens screen 25 and builds its demos.
void A25_Open();
// Closes screen 25 at once and drops its nodes.
void A25_Close();
// Drops the demos and bursts (the engine frees the resources they use after this).
void standin_trophy_room_release();
