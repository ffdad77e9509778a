// The pointer test that every pointer test of the board uses: whether a screen point lies
// on the hexagonal cell centred at (cx, cy), 70 pixels wide and 62 high, flat top and bottom.
#pragma once

// The top edge of the cell is open and the bottom edge closed, so that cells stacked in a
// column never both take a point.
bool cell_hit_test(int cx, int cy, int mx, int my);
