// Stand-in for the board's input step, which the level screen calls while play is on; it
// reports its call. Until chains can be drawn, a left click on a plain chip stands for a
// released chain of it and every like chip joined to it: the chain's reports go to the
// statistics and the task panel (one chip event per chip); the board itself stays as it is.
#pragma once

void field_input_update();
