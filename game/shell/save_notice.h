// The short notice over every screen that a save failed: the game goes on, and the player
// knows that the progress since the last good save is not on the disk.
#pragma once

// Shows the notice for a few seconds from now.
void save_notice_raise();
// True while the notice shows.
bool save_notice_shown();
// Draws the notice while it shows, over everything drawn before.
void save_notice_render();
// Drops the notice and its nodes, before the engine frees what they use.
void save_notice_release();
