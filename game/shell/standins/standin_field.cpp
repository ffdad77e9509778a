#include "standin_field.h"

#include "game_field.h"
#include "level_services.h"
#include "level_tables.h"
#include "standin_record.h"

#include "vorn_log.h"
#include "vorn_sprite.h"

#include <boost/format.hpp>

#include <array>
#include <cstdint>

namespace {

// Chip skins 0..6, then whatever else a cell holds.
const std::array<uint32_t, 7> chip_colours = {0xFFE04040, 0xFF40B040, 0xFF4070E0, 0xFFE0C030,
                                              0xFFB050D0, 0xFF40C0C0, 0xFFE08030};
const uint32_t other_element = 0xFF909090;
const uint32_t empty_cell = 0xFF404858;

vorn_engine::SpritePtr cell_sprite;

uint32_t cell_colour(const field_cell& c, const field_element& e) {
    if (!c.holds_element) return empty_cell;
    if (e.kind >= 0 && e.kind < static_cast<int>(chip_colours.size())) return chip_colours[e.kind];
    return other_element;
}

}  // namespace

void field_level_start(const std::string& mode) {
    standin_record("field_level_start");
    board.game_field_clear_grid();
    board.monolith_count = 0;
    if (!field_level_tables_check()) return;
    try {
        board.field_level_build();
    } catch (const vorn_engine::Lua::Error&) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("level [%1%] (%2%): the board could not be built") % level_name % mode);
        board.game_field_clear_grid();
    }
}

void field_appear_start() { standin_record("field_appear_start"); }
void field_input_update() { standin_record("field_input_update"); }
void field_update() { standin_record("field_update"); }

void game_field_render() {
    standin_record("game_field_render");
    if (!cell_sprite) cell_sprite = vorn_engine::GetSpriteByName("img_level_cell", true);
    if (!cell_sprite) return;
    for (int i = 0; i < field_places; ++i) {
        const field_cell& c = board.cells[i];
        if (!c.exists) continue;
        cell_sprite->SetColor(cell_colour(c, board.elements[i]));
        cell_sprite->Render(static_cast<float>(c.x), static_cast<float>(c.y));
    }
}

void game_field_clear() {
    standin_record("game_field_clear");
    cell_sprite.reset();
}
