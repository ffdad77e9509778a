// The battle intro on screen 35: the chapter's monster (or the gallery's pick) and a cover
// panel slide in with the monster's sounds, a prompt follows after a fixed time, and the
// player's click or Escape slides them out; then the level's start banner runs.
#pragma once

void battle_intro_build();
void battle_intro_input();
void battle_intro_frame();
void battle_intro_render();
// Drops the nodes (before the engine frees the resources they use).
void battle_intro_release();
