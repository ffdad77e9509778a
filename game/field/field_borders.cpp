// The board's outline: every cell side that faces no board cell carries a border piece tinted
// in the background's colour; a side that comes to face a new cell fades out, later the farther
// it lies from the cell that made it.
#include "game_field.h"
#include "back_lua.h"
#include "geometry_2d.h"
#include "level_services.h"
#include "random_range.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <map>

namespace {

using vorn_engine::NodePtr;

const char* const direction_names[hex_direction_count] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};
const int fade_base_ms = 2500;
const float fade_per_pixel = 1.95f;

// The background's border colour, kept per background for one full build; opaque white,
// logged, when the background's script gives none.
std::map<std::string, vorn_engine::ColorRGBA> colors;

vorn_engine::ColorRGBA border_color() {
    const auto known = colors.find(level_background);
    if (known != colors.end()) return known->second;
    vorn_engine::LuaState state(vorn_engine::LuaLibraries::Sandboxed);
    const std::string folder = vorn_engine::LuaState::Instance().GetGlobal("shared_config_dir").ToString();
    back_script_run(state, folder, level_background);
    const vorn_engine::StackValue value = state.GetGlobal("border_color");
    vorn_engine::ColorRGBA color;
    if (value.IsTable())
        color = vorn_engine::ColorFromLua(value);
    else
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("background [%1%]: no border_color, the borders are white") % level_background);
    colors[level_background] = color;
    return color;
}

// The side's border node with its second piece of that variant as a tinted child.
NodePtr border_pair(int direction, int variant, const vorn_engine::ColorRGBA& color, NodePtr* second) {
    const NodePtr node = vorn_engine::GetNodeByName(std::string("border_") + direction_names[direction]);
    const NodePtr piece =
        vorn_engine::GetNodeByName((boost::format("border2_%1%_%2%") % direction_names[direction] % variant).str());
    piece->SetColor(color);
    node->AddChild(piece, true);
    if (second) *second = piece;
    return node;
}

}  // namespace

void game_field::field_borders_build_all(int origin_column, int origin_row) {
    colors.clear();
    for (int r = 0; r < field_rows; ++r)
        for (int c = 0; c < field_columns; ++c)
            if (cell(c, r).exists) field_border_build(c, r, origin_column, origin_row);
}

void game_field::field_border_build(int column, int row, int origin_column, int origin_row) {
    const vorn_engine::ColorRGBA color = border_color();
    field_neighbours(column, row, 0, 8);
    const field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    for (int d = 0; d < hex_direction_count; ++d) {
        const bool outer = neighbours[d].column < 0;
        if (outer && !e.border_shown[d]) {
            e.border_shown[d] = 1;
            e.border2_variants[d] = random_range(1, 4);
            e.border_nodes[d] = border_pair(d, e.border2_variants[d], color, &e.border2_nodes[d]);
            place_node(e.border_nodes[d], c.x, c.y);
        } else if (!outer && e.border_shown[d]) {
            const field_cell& origin = cell(origin_column, origin_row);
            const int hold =
                static_cast<int>(static_cast<float>(int_distance(c.x, c.y, origin.x, origin.y)) * fade_per_pixel +
                                 static_cast<float>(fade_base_ms));
            e.border_shown[d] = 0;
            const NodePtr fresh = border_pair(d, e.border2_variants[d], color, nullptr);
            const int id = node_instance_clone_at_ex(border_layer, fresh, "ugasanie_bordyura", static_cast<float>(c.x),
                                                     static_cast<float>(c.y), 0, 0);
            const int slot = node_instance_find(border_layer, id);
            if (slot >= 0 && border_layer.nodes[slot]->GetFx())
                border_layer.nodes[slot]->GetFx()->SetPause(static_cast<float>(hold), 0);
        }
    }
}
