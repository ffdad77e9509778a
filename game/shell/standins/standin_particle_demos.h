// The particle demos of the stand-in trophy room: a fountain, a trail, a carried cloud, the
// rotation types and a gallery row of the emitter shapes, and a burst wherever the player
// clicks.
#pragma once

void particle_demos_open();
// Fires a burst at the mouse.
void particle_demos_burst_at_mouse();
void particle_demos_frame();
void particle_demos_render();
// Drops the demos and bursts (the engine frees the resources they use after this).
void particle_demos_release();
