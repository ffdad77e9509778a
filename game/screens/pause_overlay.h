// Screen 50, the pause panel over a running level when the window loses the focus: it fades
// in, waits for a click or Escape, fades out, and holds the level clock all that time.
#pragma once

// Called by the focus-lost handler while a level may pause.
void A50_Open();
// Drops the nodes (before the engine frees the resources they use).
void pause_overlay_release();
