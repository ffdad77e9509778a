// Drawing the board back to front: tiles and marks, the floor layers, elements in four passes
// (settled, settled goal items, moving, moving goal items), the chip flash, overlays, locks and
// clouds, arrows, blast marks, borders and the effect layers. Drawing a record node is what
// advances it, so a node that is not drawn does not animate. Tiles, floor, tile marks and
// elements go through a still layer: at rest they are one picture, drawn again only when one
// of them changes.
#include "game_field.h"
#include "node_instances.h"

#include "vorn_still_layer.h"

namespace {

using vorn_engine::NodePtr;

bool is_goal(int kind) { return kind == kind_goal || kind == kind_goal_bottom; }

}  // namespace

bool game_field::shown_at(int index) const { return cells[index].exists && cells[index].shown; }

// Visits the shown cells, rows 0..10 and in each row columns 0..15, as every pass walks them.
template <typename Visit>
void game_field::for_each_shown(Visit visit) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (shown_at(field_index(col, r))) visit(cell(col, r), element(col, r), col, r);
}

void game_field::field_render_base_nodes() {
    for_each_shown([this](field_cell& c, field_element&, int, int) {
        node_render(c.tile_node);
        node_render(c.tile_flash_node);
        if (c.selected && move_phase > 2) node_render(c.selection_node);
    });
}

void game_field::field_render_element_settled(int column, int row) {
    const field_element& e = element(column, row);
    if (e.present && !is_goal(e.kind)) node_render(e.node);
    if (e.hero_target && hero_target_mode) node_render(e.hero_target_node);
}

void game_field::field_render_element_moving(int column, int row) {
    const field_element& e = element(column, row);
    if (e.present) {
        node_render(e.node);
        if (e.hero_target) node_render(e.hero_target_node);
    }
    if (cell(column, row).lock_hits > 0) node_render(cell(column, row).lock_node);
}

void game_field::field_render_elements() {
    for_each_shown([this](field_cell& c, field_element& e, int col, int r) {
        if (e.present && !e.moving) field_render_element_settled(col, r);
        if (!e.present && c.monolith_level > -1) node_render(c.monolith_node);
        for (int d = 0; d < hex_direction_count; ++d)
            if (e.border_shown[d]) node_render(e.border_nodes[d]);
    });
    for_each_shown([](field_cell&, field_element& e, int, int) {
        if (e.present && !e.moving && is_goal(e.kind)) node_render(e.node);
    });
    for (const bool goal : {false, true})
        for_each_shown([this, goal](field_cell&, field_element& e, int col, int r) {
            if (e.present && e.moving && is_goal(e.kind) == goal) field_render_element_moving(col, r);
        });
}

void game_field::field_render_overlays() {
    for_each_shown([](field_cell& c, field_element& e, int, int) {
        if (e.present && !e.moving) {
            if (e.has_overlay && e.overlay_node && e.node) {
                const vorn_engine::LuaVector at = e.node->GetPosition();
                e.overlay_node->SetPosition(at.x, at.y, false);
                node_render(e.overlay_node);
            }
        } else if (e.present) {
            if (e.has_overlay && e.overlay_node && e.node && e.node->GetFx()) {
                const auto& fx = e.node->GetFx();
                place_node(e.overlay_node, static_cast<int>(fx->GetX()), static_cast<int>(fx->GetY()));
                node_render(e.overlay_node);
            }
            return;
        } else if (e.overlay_stays && e.has_overlay && e.overlay_node) {
            e.overlay_node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), false);
            node_render(e.overlay_node);
        }
        if (c.lock_hits > 0) node_render(c.lock_node);
        if (c.cloud > -1) node_render(c.cloud_node);
    });
    for_each_shown([](field_cell&, field_element& e, int, int) {
        if (e.present && !e.moving && e.arrow_shown) node_render(e.arrow_node);
    });
}

void game_field::game_field_render() {
    vorn_engine::BeginStillLayer();
    field_render_base_nodes();
    node_instance_list_update(floor_layer);
    node_instance_list_update(tile_tip_layer);
    field_render_elements();
    vorn_engine::EndStillLayer();
    node_instance_list_update(flash_layer);
    field_render_overlays();
    if (move_phase > 2)
        for_each_shown([](field_cell& c, field_element&, int, int) {
            if (c.blast_marked && !c.selected) node_render(c.blast_mark_node);
        });
    node_instance_list_update(border_layer);
    node_instance_list_update(effect_layer);
    node_instance_list_update(top_layer);
    node_instance_list_update(hero_layer);
}
