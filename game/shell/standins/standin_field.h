// Stand-ins for the board's turn steps that come later (blinks, hints, tip tiles): members of the
// board that report their calls ("field_hint_step") and keep the few
// results the frame cycle relies on.
#pragma once
