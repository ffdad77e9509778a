// The board's node builders: the name of each cell and element node is chosen from the
// cell's and element's state, the node made from NODES and kept in its record's slot.
#include "game_field.h"
#include "level_services.h"
#include "level_tables.h"
#include "player_progress.h"
#include "random_range.h"

#include "vorn_image_node.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

using vorn_engine::NodePtr;

// The picture number field_blackchip_place gives to the nodes it builds, whatever lies in the
// cell; field_blackchip_appear takes the chip's own skin instead.
const int black_sprite = 1;

std::string named(const char* pattern, int value) { return (boost::format(pattern) % value).str(); }

void place_at(const NodePtr& node, const field_cell& c) {
    place_node(node, c.x, c.y);
}

// A "crash" level's piece names come from its levels_crash entry; without one the piece
// shows as a gem.
std::string crash_piece_name(int number) {
    // An entry that is no table passes itself on as parts, so a missing entry and an entry without
    // the part list both end at the gem name. Lua lists count from 1, so piece 0 is read at index
    // 1.
    const vorn_engine::StackValue entry = level_table_entry("levels_crash");
    const vorn_engine::StackValue parts = entry.IsTable() ? entry.GetField("gamefield_part_node") : entry;
    if (!parts.IsTable()) return named("gem_%1%", number);
    return parts.GetAt(number + 1).ToString();
}

// Later rules override earlier ones; the goal's number picks the picture.
std::string goal_item_name(int number) {
    std::string name;
    if (level_mode == "crash")
        name = crash_piece_name(number);
    else if (player_progress.chapter == 0 && player_progress.level_common == 1)
        name = named("gem_a_%1%", number);
    else
        name = named("gem_%1%", number);
    // From here the order decides: a castle level beats the gem or piece name, object mode beats
    // the castle, and the numbers 10 to 15 beat both. Goal 12 is dver_1 in any mode.
    if (castle_level_flag) name = "g_laureal_gf";
    if (level_mode == "object") name = named("g_object_%1%_gf", player_progress.chapter + 1);
    if (number == 10) name = "g_sword_gf";
    if (number >= 11 && number <= 15) name = "dver_1";
    return name;
}

struct kind_name {
    int kind;
    const char* name;
};

const kind_name fixed_names[] = {{kind_time, "time"},          {kind_points, "ochki"},      {kind_magnet, "bon_magnit"},
                                 {kind_destroyer, "bon_unichtoj"}, {kind_coin, "moneta"},    {kind_coin_bundle, "moneta_sv"},
                                 {kind_bomb, "bomba"},         {kind_mega_bomb, "bomba_mega"}, {kind_chest, "sunduk"},
                                 {kind_kombo, "kombo"}};

// The element node's name from its kind; empty for a kind that has no node.
std::string element_name(field_element& e) {
    for (const kind_name& entry : fixed_names)
        if (entry.kind == e.kind) return entry.name;
    switch (e.kind) {
    case kind_stone:
        // Drawn once and kept, so every later build shows the same stone.
        if (e.variant == -1) e.variant = random_range(0, 5);
        return named("kamen_%1%", e.variant);
    case kind_goal: return goal_item_name(e.goal_number);
    case kind_key: return named("klyuch_%1%", e.key_number);
    case kind_door: return named("dver_%1%", e.key_number);
    case kind_trigger: return named("triger_%1%", e.trigger_skin);
    case kind_port_closed: return named("port_zakrit_%1%", e.port_number);
    case kind_port_exit: return named("port_vihod_%1%", e.port_number);
    default: break;
    }
    // The kind itself carries the picture number, plus a fixed offset, so renumbering the kinds
    // would make these names point to other nodes.
    if (e.kind >= kind_emerald_first && e.kind <= kind_emerald_last) return named("izumrud_%1%", e.kind - 10);
    if (e.kind >= kind_lightning_first && e.kind <= kind_lightning_last) return named("bon_%1%", e.kind - 26);
    return std::string();
}

std::string monolith_name(const field_cell& c, const field_element& e) {
    if (c.monolith_level == -1) return "empty";
    if (c.monolith_level < 0 || c.monolith_level > 2) return std::string();
    // Picture 3 has its own number on a castle level: at monolith level 2 it gives monolit_2_91,
    // elsewhere monolit_2_3.
    const int picture = castle_level_flag && e.monolith_picture == 3 ? 91 : e.monolith_picture;
    return (boost::format("monolit_%1%_%2%") % c.monolith_level % picture).str();
}

// A trigger monolith; empty when the cell's type or charge shows nothing new.
std::string trigger_monolith_name(const field_cell& c) {
    const std::string plain = c.monolith_level < 0 ? "empty" : "monolit_mega";
    if (c.trigger_type == 0) return plain;
    if (c.trigger_type >= 1 && c.trigger_type <= 10) return named("monolit_sign_%1%", c.trigger_type);
    // A charge outside 0 to 3 gives an empty name, on which field_monolith_node_build keeps the
    // node the cell already has.
    if (c.trigger_type >= 11 && c.trigger_type <= 13) return c.trigger_charge >= 0 && c.trigger_charge <= 3 ? plain : "";
    if (c.trigger_type == 14) return "monolit_meduza";
    return std::string();
}

void blackchip_effect(int column, int row, int skin) {
    const field_cell& c = board.cell(column, row);
    node_instance_create_at_ex(board.effect_layer, named("ch_f_poyavl_rom_%1%", skin), "ch_f_poyavlenie_rom",
                               static_cast<float>(c.x), static_cast<float>(c.y));
    vorn_engine::PlaySoundByName("g_black_chip_app", vorn_engine::kDefaultFade);
}

}  // namespace

// A chip skin of 0 or more decides the node alone; the kind counts only when there is none. The
// node is not moved to its cell here, unlike in the monolith, tile and lock builders.
void game_field::field_cell_node_build(int column, int row) {
    field_element& e = element(column, row);
    if (e.chip_skin > -1) {
        e.node = vorn_engine::GetNodeByName(named("element_0_%1%", e.chip_skin));
    } else {
        const std::string name = element_name(e);
        // Returning here leaves e.node as it was, so an element changed to a nameless kind keeps
        // its former node.
        if (name.empty()) return;
        e.node = vorn_engine::GetNodeByName(name);
        if (e.kind == kind_chest && level_mode == "battle") e.node = vorn_engine::GetNodeByName("g_battle_gf");
        if (e.kind == kind_port_closed) field_ports_update(true);
    }
    if (!cell(column, row).trigger_cell) e.node->StartFx("nofx");
}

void game_field::field_monolith_node_build(int column, int row) {
    field_cell& c = cell(column, row);
    const std::string name = c.trigger_cell ? trigger_monolith_name(c) : monolith_name(c, element(column, row));
    // On an ordinary cell the lookup runs even for an empty name and overwrites the slot; on a
    // trigger cell an empty name leaves the old node, which is then just placed again.
    if (!c.trigger_cell || !name.empty()) c.monolith_node = vorn_engine::GetNodeByName(name);
    if (c.monolith_node) place_at(c.monolith_node, c);
}

void game_field::field_tile_node_build(int column, int row, int tile_level) {
    field_cell& c = cell(column, row);
    const bool weapon = level_mode == "weapon";
    // Weapon mode swaps the tile picture at level 1 alone: level 2 still gives tile_2, while the
    // flash node below takes the weapon animation at any level above 0.
    c.tile_node = vorn_engine::GetNodeByName(weapon && tile_level == 1 ? "etile_1" : named("tile_%1%", tile_level));
    c.selection_node = vorn_engine::GetNodeByName("videlenniy");
    place_at(c.tile_node, c);
    place_at(c.selection_node, c);
    const char* blink = tile_level > 0 ? (weapon ? "mig_tile_etile_anim" : "mig_tile_anim") : "empty_anim";
    c.tile_flash_node = vorn_engine::GetNodeByNameTyped(blink, vorn_engine::AlphaWindowNode::kTypeId);
    place_at(c.tile_flash_node, c);
    c.tile_flash_node->StartFx("noalpha");
}

void game_field::field_tile_channel_node(int tile_level, int slot) {
    // The name runs one above the level passed in, so tile_level 0 fetches tile_1;
    // field_tile_node_build uses its level as it is.
    channels[slot][current_channel].node = vorn_engine::GetNodeByName(named("tile_%1%", tile_level + 1));
}

void game_field::field_lock_node_build(int column, int row) {
    field_cell& c = cell(column, row);
    // Lock pictures count from 0, so lock_hits 3 shows zamok_2. Call this with lock_hits at 1 or
    // more, or the name gets a negative number.
    c.lock_node = vorn_engine::GetNodeByName(named("zamok_%1%", c.lock_hits - 1));
    c.lock_node->StartFx("nofx");
    place_at(c.lock_node, c);
}

void game_field::field_blackchip_appear(int column, int row, bool quiet) {
    field_element& e = element(column, row);
    // field_blackchip_spawn sets black before it calls this; clearing the mark here keeps a chip
    // whose skin has no black picture from counting as black.
    if (e.chip_skin < 0 || e.chip_skin > 14) {
        e.black = 0;
        return;
    }
    e.node = vorn_engine::GetNodeByName(named("element_bl_0_%1%", e.chip_skin));
    e.node->StartFx("ch_f_poyavlenie");
    if (!quiet) blackchip_effect(column, row, e.chip_skin);
}

void game_field::field_blackchip_place(int column, int row, bool quiet) {
    field_element& e = element(column, row);
    const bool chip = e.kind >= 0 && e.kind <= 14;
    // The kinds from kind_lightning_first to kind_mega_bomb are taken as one run of values, so the
    // order of the kind constants matters. A kind that fails the test loses its hides_bonus mark
    // and keeps its node.
    if (!chip && !(e.kind >= kind_lightning_first && e.kind <= kind_mega_bomb) && e.kind != kind_coin) {
        e.hides_bonus = 0;
        return;
    }
    e.node = vorn_engine::GetNodeByName(named("element_bl_0_%1%", black_sprite));
    e.node->StartFx("ch_f_poyavlenie");
    if (!quiet) blackchip_effect(column, row, chip ? e.chip_skin : black_sprite);
}

// Gathers the fitting cells row by row in candidate_cells, overwriting what was there, then turns
// one drawn at random black. With no candidate nothing changes and no number is drawn.
void game_field::field_blackchip_spawn() {
    int count = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            const field_element& e = element(col, r);
            // Only a chip with a colour turns black: a node-less element (kind 0 without a skin) has none.
            if (c.exists && c.holds_element && e.present && e.kind <= kind_plain_last && e.chip_skin >= 0 && !e.black &&
                c.lock_hits == 0 && !c.selected)
                candidate_cells[count++] = field_pos{col, r};
        }
    if (count == 0) return;
    // The draw must stay below count: with 4 candidates the filled entries are 0 to 3.
    const field_pos p = candidate_cells[random_range(0, count)];
    element(p.column, p.row).black = 1;
    field_blackchip_appear(p.column, p.row, false);
    // field_blackchip_appear makes a new node without placing it, so it is moved to its cell here.
    place_at(element(p.column, p.row).node, cell(p.column, p.row));
}
