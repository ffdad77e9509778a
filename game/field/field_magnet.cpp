// The magnet's pull: every present plain chip of the chain's skin flies from its cell to the
// destroyed magnet; the frame cycle empties each cell as its flight ends.
#include "game_field.h"

void game_field::field_magnet_fly(int x, int y) {
    fly_away_count = 0;
    for (int r = 0; r < field_rows && chain_skin >= 0; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || !c.holds_element || !e.present || e.kind < 0 || e.kind > kind_plain_last ||
                e.chip_skin != chain_skin)
                continue;
            e.fall_to_x = c.x;
            e.fall_to_y = c.y;
            e.moving = 1;
            e.bounce_pending = 1;
            if (e.node) {
                e.node->StartFx("polet_k_magnitu");
                if (e.node->GetFx())
                    e.node->GetFx()->StartMode(static_cast<float>(e.fall_to_x), static_cast<float>(e.fall_to_y),
                                               static_cast<float>(x), static_cast<float>(y),
                                               vorn_engine::Fx::START_RESTART_ALL);
            }
            ++fly_away_count;
        }
    // Nothing to pull: the turn goes straight on to the fall instead of waiting for flights.
    if (fly_away_count == 0) {
        fly_away_pending = 0;
        move_phase = 1;
    }
}
