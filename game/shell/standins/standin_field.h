// Stand-ins for the board's turn steps that come later (bonuses, magnet and destroyer, kombos,
// triggers, ports, signs, blinks, hero fire): members of the board that
// report their calls ("field_port_passage(1)", "field_sign_start(0, 2, 3, 1, 0, 0)") and keep the few
// results the frame cycle relies on.
#pragma once
