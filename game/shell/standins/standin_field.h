// Stand-in for the board's input step, which the level screen calls while play is on; it
// reports its call.
#pragma once

void field_input_update();
