// Ports: elements above an entry port fall into it and drop out of the exit ports of its number
// into the free cells below them; entry ports show open while an exit port has room.
#include "game_field.h"
#include "node_instances.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

// More exit ports of one number are not served.
const int exit_port_max = 10;

// Moves elements through numbered ports and keeps the entry pictures up to date.
// field_port_passage pairs one entry with its exits, finds a free cell below each exit and either
// hands it the nearest element above the entry or lists it for the refill. A handed-over element
// carries via_port until field_port_transfer sees its fall end and plays the drop from the exit.
// Gravity resumes once no element is in transit. field_ports_update works apart from this, from
// the state of the cells below the exits.
bool port_kind(int kind) { return kind == kind_port_closed || kind == kind_port_exit; }

// Both fields use -1 for none, so level 0 of a monolith or cloud already covers the cell.
bool covered(const field_cell& c) { return c.monolith_level != -1 || c.cloud != -1; }

// What the port passage cannot fall through or fill past.
bool passage_blocker(const field_cell& c, const field_element& e) {
    return e.via_port || covered(c) || e.kind == kind_door || e.kind == kind_trigger || port_kind(e.kind);
}

// What ends the scan up the entry port's column, as in the gravity pass.
bool column_blocker(const field_cell& c, const field_element& e) {
    // A door blocks here just while its key number is above 0, whereas passage_blocker stops at a
    // door whatever its number.
    return c.lock_hits > 0 || covered(c) || (c.holds_element && e.kind == kind_trigger) ||
           (c.holds_element && e.kind == kind_door && e.key_number > 0) || port_kind(e.kind);
}

bool refill_listed(const game_field& f, int column, int row) {
    for (int b = 0; b < f.refill_count; ++b)
        if (f.refill_list[b].used && f.refill_list[b].column == column && f.refill_list[b].row == row) return true;
    return false;
}

// The falling element's node is gone or its fall has ended.
bool fall_over(const vorn_engine::NodePtr& node) { return !node || !node->GetFx() || node_animation_done(node); }

void set_cell(std::array<int, 2>& at, int column, int row) { at = {column, row}; }

}  // namespace

// The first entry in row order serves the number and later ones are ignored. Without an entry
// nothing happens, even if exits exist.
void game_field::field_port_passage(int port_number) {
    std::array<field_pos, exit_port_max> exits;
    int exit_count = 0;
    field_pos entry;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            const field_element& e = element(col, r);
            if (!c.exists || !c.holds_element || e.port_number != port_number) continue;
            if (e.kind == kind_port_exit && exit_count < exit_port_max) exits[exit_count++] = {col, r};
            if (e.kind == kind_port_closed && entry.column < 0) entry = {col, r};
        }
    if (entry.column < 0) return;
    for (int x = 0; x < exit_count; ++x) {
        const field_pos exit = exits[x];
        int lowest = field_rows;
        // Runs from the bottom up, so the last blocker stored is the one nearest the exit. With
        // the exit in row 1 and blockers in rows 3 and 5, lowest ends as 3 and row 2 is the one
        // candidate; with no blocker it stays field_rows.
        for (int s = field_rows - 1; s > exit.row; --s)
            if (cell(exit.column, s).exists && passage_blocker(cell(exit.column, s), element(exit.column, s))) lowest = s;
        // A cell already listed for the refill is taken: the next one up is the target.
        int target_row = -1;
        for (int r = lowest - 1; r > exit.row && target_row < 0; --r) {
            const field_cell& c = cell(exit.column, r);
            if (c.exists && !c.holds_element && !covered(c) && !element(exit.column, r).via_port &&
                !refill_listed(*this, exit.column, r))
                target_row = r;
        }
        if (target_row < 0) continue;
        field_cell& target = cell(exit.column, target_row);
        field_element& te = element(exit.column, target_row);
        int source_row = -1;
        bool blocked = false;
        for (int s = entry.row - 1; s >= 0 && source_row < 0 && !blocked; --s) {
            const field_cell& c = cell(entry.column, s);
            const field_element& e = element(entry.column, s);
            if (!c.exists) continue;
            // An element already in transit, or a door with key number 0, is no source but does
            // not end the scan unless locked or covered. Empty cells are passed over as well, so
            // the nearest free element above the entry is taken.
            if (c.holds_element && !e.via_port && c.lock_hits == 0 && !covered(c) && e.kind != kind_door &&
                e.kind != kind_trigger && !port_kind(e.kind))
                source_row = s;
            else if (column_blocker(c, e))
                blocked = true;
        }
        // Nothing can come down past the blocker, so the target is closed to falling and is not
        // listed for a refill either.
        if (blocked) {
            target.fall_open = 0;
            continue;
        }
        // Kept on the target's element because field_port_transfer needs both ports later, when it
        // places the effects and starts the drop.
        set_cell(te.entry_port_cell, entry.column, entry.row);
        set_cell(te.exit_port_cell, exit.column, exit.row);
        if (source_row >= 0) {
            field_port_transfer_from(entry.column, source_row, exit.column, target_row);
            continue;
        }
        // The column above the entry is open but holds nothing to send, so the target has to be
        // filled with a new element.
        field_refill_list_add(exit.column, target_row);
    }
}

void game_field::field_port_transfer_from(int entry_column, int source_row, int exit_column, int target_row) {
    port_transfer_pending = 1;
    field_element& from = element(entry_column, source_row);
    field_element& to = element(exit_column, target_row);
    field_element_carry(entry_column, source_row, exit_column, target_row);
    to.via_port = 1;
    // An element still falling goes on from where it is on screen.
    const field_cell& source_cell = cell(entry_column, source_row);
    // When fall_over is false, the node and its effect both exist, which the calls below rely on.
    if (from.moving && !fall_over(from.node)) {
        to.fall_from_x = static_cast<int>(from.node->GetFx()->GetX());
        to.fall_from_y = static_cast<int>(from.node->GetFx()->GetY());
        from.via_port = from.moving = 0;
    } else {
        to.fall_from_x = source_cell.x;
        to.fall_from_y = source_cell.y;
    }
    from.present = 0;
    to.present = to.moving = 1;
    // Whatever follows the element is pointed at its new cell, or it would stay with the emptied
    // source.
    for (cell_node_entry& entry : follow_list)
        if (entry.active && entry.column == entry_column && entry.row == source_row) {
            entry.column = exit_column;
            entry.row = target_row;
        }
    // The argument order differs from this method's own: exit column, entry column, source row,
    // target row.
    field_fall_anim(exit_column, entry_column, source_row, target_row);
}

// Meant to be called repeatedly: each call finishes the falls that have ended and counts the rest.
// With three elements in transit and one done, the count ends at 2 and gravity waits. With none
// left, the pending flag drops and the gravity step runs.
void game_field::field_port_transfer() {
    int in_transit = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || !e.via_port) continue;
            ++in_transit;
            if (!fall_over(e.node)) continue;
            const field_cell& entry = cell(e.entry_port_cell[0], e.entry_port_cell[1]);
            const field_cell& exit = cell(e.exit_port_cell[0], e.exit_port_cell[1]);
            if (e.node) {
                e.node->StartFx("padenie_el_iz_porta");
                if (e.node->GetFx())
                    e.node->GetFx()->StartMode(static_cast<float>(exit.x), static_cast<float>(exit.y),
                                               static_cast<float>(c.x), static_cast<float>(c.y), vorn_engine::Fx::START_RESTART_ALL);
            }
            node_instance_create_at_ex(top_layer, "g_port_el_v_port", "", static_cast<float>(entry.x),
                                       static_cast<float>(entry.y));
            node_instance_create_at_ex(top_layer, "g_port_el_iz_port", "", static_cast<float>(exit.x),
                                       static_cast<float>(exit.y));
            vorn_engine::PlaySoundByName("g_teleport_work", vorn_engine::kDefaultFade);
            // Lowered so that the next call does not count this element or start its drop again.
            e.via_port = 0;
            e.bounce_pending = 1;
            --in_transit;
        }
    if (in_transit > 0) return;
    port_transfer_pending = 0;
    field_gravity_step();
}

bool game_field::field_port_open(int port_number) const {
    for (int i = 0; i < field_places; ++i) {
        const field_element& e = elements[i];
        if (!cells[i].exists || !cells[i].holds_element || !e.present || e.kind != kind_port_exit ||
            e.port_number != port_number)
            continue;
        // Places are stored column by column, so i + 1 is the cell below. The row test is needed
        // because after a column's last row, i + 1 is the top of the next column.
        const int row = i % field_rows;
        if (row + 1 >= field_rows || !cells[i + 1].exists) continue;
        const field_cell& below = cells[i + 1];
        const field_element& be = elements[i + 1];
        // There is room when the cell below is empty, or when its element is still moving.
        if ((!below.holds_element && !be.present) || (below.holds_element && be.moving)) return true;
    }
    return false;
}

void game_field::field_ports_update(bool force) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || !c.holds_element || !e.present || e.kind != kind_port_closed) continue;
            const bool open = field_port_open(e.port_number);
            // Without force a picture is swapped just when the state changes. At the level start
            // port_closed begins at 1, so a closed port would be skipped and its picture not
            // fetched here.
            if (!force && open == !e.port_closed) continue;
            // Stored before the node lookup: if the node is missing, it is not looked up again
            // until the state changes or an update is forced.
            e.port_closed = open ? 0 : 1;
            const char* pattern = open ? "port_otkrit_%1%" : "port_zakrit_%1%";
            e.node = vorn_engine::GetNodeByName((boost::format(pattern) % e.port_number).str());
            if (!e.node) continue;
            e.node->StartFx("nofx");
            place_node(e.node, c.x, c.y);
        }
}
