// Stand-ins for the board's turn steps that come later (destruction, gravity, the chain
// search, bonuses, kombos, chests, ports, signs, blinks, hero fire): members of the board
// that report their calls ("field_gravity_step", "chain_search(1)") and keep the few results
// the frame cycle relies on.
#pragma once
