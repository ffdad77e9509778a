// The blow a strike deals to one cell, shared by the destroyer and the hero powers: the chips
// above shake loose, a tile is hit, an item on the element is released, then a lock loses a
// hit or the element is destroyed as its kind asks.
#pragma once

#include "game_field.h"

// Where the strikes differ.
struct strike_variant {
    // The shaken chips are marked to fall and bounce (the heroes' strikes).
    bool shake_marks_fall = false;
    bool hits_tile = true;
    // A struck coin is collected, which reports its task event (h02_the).
    bool collects_coin = false;
    // After a lock hit the element's nodes come to rest (the tremor of its aim ends).
    bool rest_after_lock = false;
    // A struck chip may fly to a hero.
    bool offers_chip = true;
};

// The effect on the element's node and on its overlay's.
void field_element_effect(field_element& e, const char* effect);
// Every chip above the cell up to the first that cannot fall shakes ("droj_ot_vzriva").
void field_strike_shake(game_field& f, int column, int row, bool marks_fall);
void field_strike_cell(game_field& f, int column, int row, const strike_variant& variant);
