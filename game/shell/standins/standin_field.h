// Stand-ins for the board's turn steps that come later (magnet and destroyer, kombos,
// triggers, chests, ports, signs, coin flights, blinks, hero fire): members of the board that
// report their calls ("field_port_passage(1)", "field_coin_fly(0, 0, 5)") and keep the few
// results the frame cycle relies on.
#pragma once
