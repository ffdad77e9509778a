// What stays behind when the board removes something: a flying copy of a collected chip, and
// a burst of fragments with a closing node and a sound for each destroyed blocker.
#include "game_field.h"
#include "level_services.h"
#include "random_range.h"
#include "task_kinds.h"

#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

const int limited_sounds = 3;

// One row describes the debris of one blocker type and drives spawn_debris. The %1% in name is
// replaced by a number from 1 to shapes, so a node has to exist for each of those numbers. A null
// closing means no closing node.
struct debris_kind {
    int fragments;
    const char* name;
    int shapes;
    const char* closing;
    const char* sound;
    // True sends the sound through field_limited_sound and so under its cap; false plays it on
    // each break.
    bool limited;
    bool recount;
};

const debris_kind stone = {40, "oskolok_kam_%1%", 6, nullptr, "g_stone_destroy", false, false};
const debris_kind lock = {20, "oskolok_zam_%1%", 6, nullptr, "g_lock_destroy", false, false};
// Indexed directly by the cell's monolith_level, so the rows must stay in the order of levels 0 to
// 2.
const debris_kind monolith_levels[3] = {
    {27, "oskolok_mono_0_%1%", 13, "g_monolith_expl", "g_monolith_1_destroy", true, false},
    {36, "oskolok_mono_1_%1%", 8, nullptr, "g_monolith_2_destroy", true, false},
    {36, "oskolok_mono_2_%1%", 8, nullptr, "g_monolith_2_destroy", true, false},
};
const debris_kind megamonolith = {27,  "oskolok_megamono_%1%", 17, "g_monolith_expl", "g_megamonolith_destroy", false,
                                  true};
const debris_kind signmonolith = {27,  "oskolok_signmono_%1%", 17, "g_monolith_expl", "g_megamonolith_destroy", false,
                                  true};
const debris_kind medusa = {27, "oskolok_meduza_%1%", 17, "g_meduza_expl", "g_meduza_destroy", false, false};
const debris_kind blackchip = {60, "oskolok_ch_f_%1%", 14, "g_blackchip_dis", "g_black_chip_destroy", false, false};

// Indexed directly by scatter_direction, so the order has to follow the values of hex_direction.
const char* const scatter_motions[hex_direction_count] = {"razlet_el_ot_bombi_u",   "razlet_el_ot_bombi_u_r",
                                                          "razlet_el_ot_bombi_d_r", "razlet_el_ot_bombi_d",
                                                          "razlet_el_ot_bombi_d_l", "razlet_el_ot_bombi_u_l"};

// The pattern needs exactly one placeholder: by default boost::format throws when it gets more or
// fewer arguments than it expects.
std::string named(const char* pattern, int value) { return (boost::format(pattern) % value).str(); }

void spawn_debris(game_field& f, const debris_kind& kind, int column, int row) {
    for (int i = 0; i < kind.fragments; ++i) {
        // random_range leaves out its upper bound, so the + 1 turns a draw from 0 into a name
        // counted from 1: stone, with 6 shapes, gives oskolok_kam_1 to oskolok_kam_6.
        const int shape = random_range(0, kind.shapes) + 1;
        // The ten motions are shared by all kinds and drawn apart from the shape, so equal
        // fragments still fly differently.
        const int motion = random_range(0, 10) + 1;
        f.field_spawn_at(named(kind.name, shape), named("g_debris_lock_%1%", motion), column, row);
    }
    if (kind.closing) f.field_spawn_at(kind.closing, "", column, row);
    if (kind.recount) f.monolith_recount_pending = 1;
    if (kind.limited)
        f.field_limited_sound(column, row, kind.sound);
    else
        vorn_engine::PlaySoundByName(kind.sound, vorn_engine::kDefaultFade);
}

}  // namespace

// The position is read from the cell once, at the call. The id of the new node is not kept, so the
// caller cannot follow or remove it through this method.
void game_field::field_spawn_at(const std::string& name, const std::string& animation, int column, int row) {
    const field_cell& c = cell(column, row);
    node_instance_create_at_ex(effect_layer, name, animation, static_cast<float>(c.x), static_cast<float>(c.y));
}

// A monolith or cloud broken by the released chain is heard at most three times a turn; hits
// queued for later (rays, blasts) and hero powers are always heard.
void game_field::field_limited_sound(int column, int row, const char* sound) {
    // A free hit slot holds -1, so a value above 0 is a hit queued for a later time. Sounds played
    // on this branch do not use up the count.
    if (element(column, row).hit_times[0] > 0 || fire_active) {
        vorn_engine::PlaySoundByName(sound, vorn_engine::kDefaultFade);
    } else if (destroy_sound_count < limited_sounds) {
        vorn_engine::PlaySoundByName(sound, vorn_engine::kDefaultFade);
        ++destroy_sound_count;
    }
}

// The copy is named after the element's chip_skin, so this has to run while the element still
// carries the skin of the removed chip.
void game_field::flying_copy(int, int column, int row) {
    field_cell& c = cell(column, row);
    const std::string name = named("element_fly_0_%1%", element(column, row).chip_skin);
    if (c.scattered) {
        // The mark serves one removal. Left set, it would make field_blast_cell skip this cell in
        // later blasts and send the next chip removed here off in an old direction.
        c.scattered = 0;
        if (c.scatter_direction >= 0 && c.scatter_direction < hex_direction_count)
            field_spawn_at(name, scatter_motions[c.scatter_direction], column, row);
        return;
    }
    // These motions are numbered from 0, so the draw of 0 to 7 is used without the + 1 of the
    // fragments.
    field_spawn_at(name, named("padenie_free_el_%1%", random_range(0, 8)), column, row);
}

void game_field::field_stone_debris(int column, int row) { spawn_debris(*this, stone, column, row); }
void game_field::field_lock_debris(int column, int row) { spawn_debris(*this, lock, column, row); }
void game_field::field_megamonolith_debris(int column, int row) { spawn_debris(*this, megamonolith, column, row); }
void game_field::field_signmonolith_debris(int column, int row) { spawn_debris(*this, signmonolith, column, row); }
void game_field::field_medusa_debris(int column, int row) { spawn_debris(*this, medusa, column, row); }
void game_field::field_blackchip_debris(int column, int row) { spawn_debris(*this, blackchip, column, row); }

// The level is read as it stands at the call and picks the row; a cell without a monolith, at -1,
// gives no debris.
void game_field::field_monolith_debris(int column, int row) {
    const int level = cell(column, row).monolith_level;
    if (level >= 0 && level <= 2) spawn_debris(*this, monolith_levels[level], column, row);
}

void game_field::field_cloud_destroy(int column, int row) {
    const field_cell& c = cell(column, row);
    // Only a cloud value of 0 bursts; -1 means no cloud. The value is not changed here, so a
    // second call while it is still 0 would count for the task again.
    if (c.cloud != 0) return;
    field_limited_sound(column, row, "g_cloud_destroy");
    // cloud_variant counts from 0 and the node names from 1: variant 0 plays cloud_1_dis.
    field_spawn_at(named("cloud_%1%_dis", c.cloud_variant + 1), "g_cloud_dis_main", column, row);
    task_progress_event(task_cloud, 1, 0);
}
