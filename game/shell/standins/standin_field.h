// Stand-ins for the board's turn steps that come later (blinks, hints, tip tiles): members of the
// board that report their calls ("field_hint_step") and keep the few
// results the frame cycle relies on; and the board's hide and show waves of view mode.
#pragma once

// View mode's waves: the board's cells play out and back in (the board stays as it is).
void field_hide_wave();
void field_show_wave();
