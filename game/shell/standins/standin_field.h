// Stand-ins for the board's turn steps that come later (bonus explosions, blinks, hero fire):
// members of the board that report their calls ("field_bonus_explode(2, 3, 0)") and keep the few
// results the frame cycle relies on.
#pragma once
