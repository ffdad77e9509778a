// Screen 13, the first screen of the game: up to five logos cross-fade one after another,
// then the loading screen runs the staged loader one step a frame behind its bar; once
// loaded, a key, a click or a timeout goes on to the main menu (or the intro comics for a
// player still unnamed).
#pragma once

// The logos are being shown.
extern bool logo_phase;
// The loading bar runs and the staged loader is stepped each frame.
extern bool loading_phase;

void A13_Open();
// Decodes the first logo's pictures ahead, beside the window's start.
void logos_read_ahead();
// Called by the transitions that leave the screen.
void A13_Close();
// Transition 4 for the unnamed placeholder player, else transition 3.
void logos_continue();
// Drops the nodes (before the engine frees the resources they use).
void logos_release();
