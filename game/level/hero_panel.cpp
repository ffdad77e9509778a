// The heroes panel: the level's heroes loaded into their slots, the per-frame input, update
// and drawing of the present slots, and the board's hooks into them.
#include "hero_panel.h"

#include "level_services.h"
#include "level_tables.h"
#include "call_record.h"

hero_panel_record hero_panel;
cover_manager hero_panel_covers;

namespace {

// Slots whose id was empty at loading are skipped here, which is why hero_slot_input,
// hero_slot_show and hero_slot_hide don't test present.
template <typename Visit>
void each_present(Visit visit) {
    for (hero_slot& slot : hero_panel.slots)
        if (slot.present) visit(slot);
}

// The lowest slot number wins when several slots pass the test; null when none does.
hero_slot* first_present(bool (*test)(const hero_slot&)) {
    for (hero_slot& slot : hero_panel.slots)
        if (slot.present && test(slot)) return &slot;
    return nullptr;
}

bool busy(const hero_slot& slot) { return slot.armed || slot.running; }

}  // namespace

void heroes_load() {
    call_record("heroes_load");
    hero_panel.loaded = true;
    cover_managers_load(hero_panel_covers, "g_heroes");
    // The covers go off before the slots load: hero_slot_load switches on the cover of its hero's
    // rank, and disabling them after the loop would undo that.
    cover_manager_enable_all(hero_panel_covers, false);
    const vorn_engine::StackValue entry = level_table_entry("levels_hero");
    for (int k = 0; k < hero_slot_count; ++k) {
        // Without a table the entry itself stands in for the id. Anything but a string becomes an
        // empty id, and hero_slot_load then marks the slot absent. Slot 0 reads "hero_1".
        const vorn_engine::StackValue id =
            entry.IsTable() ? entry.GetField("hero_" + std::to_string(k + 1)) : vorn_engine::StackValue(entry);
        hero_panel.hero_ids[k] = id.Type() == vorn_engine::Lua::TYPE_STRING ? id.ToString() : std::string();
        hero_slot_load(hero_panel.slots[k], k, hero_panel.hero_ids[k]);
    }
}

void heroes_frame() {
    call_record("heroes_frame");
    if (level_view_mode()) return;
    // Input comes before the cover update, so a cover switched by hover or click is already set
    // when the covers are updated in the same frame.
    each_present(hero_slot_input);
    cover_manager_update(hero_panel_covers);
}

void heroes_update() {
    call_record("heroes_update");
    each_present(hero_slot_update);
}

void heroes_render() {
    call_record("heroes_render");
    if (hero_panel.loaded) each_present(hero_slot_render);
}

void heroes_render_covers() {
    call_record("heroes_render_covers");
    if (hero_panel.loaded) cover_manager_render(hero_panel_covers);
}

void heroes_show() {
    call_record("heroes_show");
    each_present(hero_slot_show);
}

void heroes_hide() {
    call_record("heroes_hide");
    each_present(hero_slot_hide);
}

void heroes_level_exit() { call_record("heroes_level_exit"); }

bool heroes_power_busy() { return first_present(busy) != nullptr; }

bool heroes_any_charged() {
    // The rank counts full gauges, so a hero still filling the first one doesn't count as charged.
    return first_present([](const hero_slot& slot) { return slot.rank > 0; }) != nullptr;
}

bool heroes_chip_in_flight() {
    return first_present([](const hero_slot& slot) {
               for (bool f : slot.flight)
                   if (f) return true;
               return false;
           }) != nullptr;
}

// The first matching slot takes the chip. A hero at full rank is passed over, so of two heroes on
// the same chip the second is served once the first is full; false means no hero took it.
bool heroes_charge_chip(int chip_skin, float x, float y) {
    for (hero_slot& slot : hero_panel.slots)
        if (slot.present && slot.rank < hero_ranks && slot.chip == chip_skin) {
            hero_slot_chip_fly(slot, x, y);
            return true;
        }
    return false;
}

void heroes_fire_armed() {
    if (hero_slot* slot = first_present([](const hero_slot& s) { return s.armed; })) hero_fire(*slot);
}

// The panel has no use for the point.
void heroes_fire_target_notify(float, float) {}

vorn_engine::LuaVector heroes_fire_origin() {
    const hero_slot* slot = first_present(busy);
    // This is the slot's shown position, even while a slide is moving the root.
    return slot ? slot->show_pos : vorn_engine::LuaVector{0, 0};
}

std::string heroes_first_hero_id() { return hero_panel.hero_ids[0]; }

hero_slot_view heroes_slot_view(int slot) {
    if (slot < 0 || slot >= hero_slot_count) return hero_slot_view();
    const hero_slot& s = hero_panel.slots[static_cast<size_t>(slot)];
    return {s.present, s.hero, s.rank};
}

void heroes_release() {
    cover_manager_destroy(hero_panel_covers);
    // A fresh record drops the slots' node pointers and clears loaded, which stops heroes_render
    // and heroes_render_covers.
    hero_panel = hero_panel_record();
}
