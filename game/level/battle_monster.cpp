// The battle monster panel: its load from g_battle, the strikes and their batched damage, the
// health bar, the fires at the board and the cell changes they make.
#include "battle_monster.h"

#include "game_field.h"
#include "geometry_2d.h"
#include "id_tables.h"
#include "level_chips.h"
#include "level_interface.h"
#include "level_state.h"
#include "level_stats.h"
#include "level_tables.h"
#include "node_instances.h"
#include "player_progress.h"
#include "random_range.h"
#include "res_flyouts.h"
#include "res_panel.h"
#include "hero_panel.h"
#include "call_record.h"
#include "task_panel.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <algorithm>

// Runs the battle monster, which takes damage from strikes and at intervals fires at the board to
// spoil cells. The work is done on the one battle_monster record: battle_monster_load fills it,
// and its loaded flag stops updates, rendering and strikes outside battle mode. battle_update
// settles a batch of hits, decides whether a fire starts and moves a running fire on, in that
// order; a fire picks its cells, waits out each one's delay and changes it on the board. While a
// fire runs, play is switched off through level_play_enabled. Rendering also feeds the logic, as
// it sets the lost_width that places the damage piece.
battle_monster_record battle_monster;

namespace {

using vorn_engine::StackValue;

// A target draws again this many times when its candidate is taken.
const int target_redraws = 3;
const int fire_first_step_ms = 10;
const int fire_effect_ms = 350;
const int fire_settle_ms = 200;
const int fire_delay_base_ms = 800;
// snd_fail sounds these many ms after the killing hit.
const int fail_sound_delays_ms[] = {300, 1800, 2800, 4300};

std::string monster_named(const char* pattern, int value) { return (boost::format(pattern) % value).str(); }

// Indexes count from 1, as in Lua. A value that is not a table gives 0, so a missing list reads as
// zeros instead of failing.
int number_at(const StackValue& list, int index) { return list.IsTable() ? list.GetAt(index).ToInt() : 0; }

// A value that is not a table is handed back as it is, so lookups can be chained and a missing
// level still comes out as nil at the end.
StackValue field_of(const StackValue& table, const char* key) {
    return table.IsTable() ? table.GetField(key) : table;
}

vorn_engine::LuaVector pair_of(const StackValue& table, const char* key) {
    const StackValue pair = field_of(table, key);
    return pair.IsTable() ? vorn_engine::ReadLuaVector(pair) : vorn_engine::LuaVector();
}

// M[key][d]; nil when either level is missing.
StackValue by_difficulty(const StackValue& monster, const char* key, int d) {
    const StackValue list = field_of(monster, key);
    return list.IsTable() ? list.GetAt(d) : list;
}

void read_fire_entries(battle_monster_record& m, const StackValue& list) {
    m.fire_entry_count = list.IsTable() ? std::min(list.Length(), battle_fire_entries) : 0;
    for (int i = 0; i < m.fire_entry_count; ++i) {
        const StackValue e = list.GetAt(i + 1);
        m.fire_entries[i] = {number_at(e, 1), number_at(e, 2), number_at(e, 3), number_at(e, 4)};
    }
}

// Reads the monster's entry at difficulty d; a missing entry or list loads a monster of 1 hp
// that never fires.
void read_monster(battle_monster_record& m, const StackValue& all, int d) {
    m.show_pos = pair_of(all, "monster_pos_show");
    m.hide_pos = pair_of(all, "monster_pos_hide");
    m.strike_diameter = field_of(all, "monster_strike_diameter").ToInt();
    m.damage_per_hit = field_of(all, "weapon_action_damage").ToInt();
    m.fire_time_k = field_of(all, "monster_fire_time_k").ToInt();
    const StackValue monster = field_of(all, m.monster_id.c_str());
    const char* lists[] = {"hp", "fire_time", "fire_turn", "fire_all_max", "fire_ver"};
    bool complete = monster.IsTable();
    for (const char* key : lists) complete = complete && !by_difficulty(monster, key, d).IsNil();
    m.strike_pos = pair_of(monster, "strike_pos");
    m.fire_pos = pair_of(monster, "fire_pos");
    m.snd_strike = field_of(monster, "snd_strike").ToString();
    m.snd_fire = field_of(monster, "snd_fire").ToString();
    m.snd_fail = field_of(monster, "snd_fail").ToString();
    m.hits = 0;
    // Positions and sounds were read above, so even this monster can be shown, struck and beaten.
    if (!complete) {
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("battle monster [%1%]: g_battle lacks its entry or a list at difficulty %2%; "
                                "it has 1 hp and never fires") %
                      m.monster_id % d);
        m.hp_max = m.hp = 1;
        m.fire_mode = -1;
        m.fire_entry_count = 0;
        return;
    }
    m.hp_max = by_difficulty(monster, "hp", d).ToInt();
    // hp_max is a divisor in show_damage and in the bar's width, so it must not be 0.
    if (m.hp_max <= 0) {
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("battle monster [%1%]: hp %2% at difficulty %3% is taken as 1") % m.monster_id %
                      m.hp_max % d);
        m.hp_max = 1;
    }
    m.hp = m.hp_max;
    m.fire_mode = field_of(monster, "fire_mode").ToInt();
    const StackValue time = by_difficulty(monster, "fire_time", d), turn = by_difficulty(monster, "fire_turn", d);
    m.fire_time_range = {number_at(time, 1), number_at(time, 2)};
    m.fire_turn_range = {number_at(turn, 1), number_at(turn, 2)};
    m.fire_all_max = by_difficulty(monster, "fire_all_max", d).ToInt();
    read_fire_entries(m, by_difficulty(monster, "fire_ver", d));
}

std::array<float, 4> source_rect(const vorn_engine::ImageNodePtr& image) {
    const vorn_engine::Sprite& s = image->GetSprite();
    return {s.GetX(), s.GetY(), s.GetWidth(), s.GetHeight()};
}

// An empty image takes the place of a missing one, so later code can use the bar and damage nodes
// without a null test.
vorn_engine::ImageNodePtr image_or_blank(const char* name) {
    vorn_engine::ImageNodePtr image = vorn_engine::GetImageNode(name);
    return image ? image : std::make_shared<vorn_engine::ImageNode>();
}

void build_nodes(battle_monster_record& m) {
    m.main_node = vorn_engine::GetNodeByName("g_battle_monster_main");
    m.cloud_node = vorn_engine::GetNodeByName("g_battle_monster_cloud");
    m.panel_node = vorn_engine::GetNodeByName("g_battle_monster_panel");
    m.monster_node = vorn_engine::GetNodeByName("g_battle_" + m.monster_id);
    m.progress_node = image_or_blank("g_battle_monster_progress");
    m.damage_node = image_or_blank("g_battle_monster_damage");
    m.bar_rect = source_rect(m.progress_node);
    m.bar_pos = m.progress_node->GetPosition();
    m.lost_width = 0;
    m.damage_rect = source_rect(m.damage_node);
    m.damage_pos = m.damage_node->GetPosition();
    if (m.monster_node) m.monster_pos = m.monster_node->GetPosition();
    if (!m.main_node) return;
    for (const vorn_engine::NodePtr& child : {m.cloud_node, vorn_engine::NodePtr(m.panel_node),
                                              vorn_engine::NodePtr(m.progress_node), m.monster_node})
        if (child) m.main_node->AddChild(child, false);
    m.main_node->SetPosition(m.hide_pos.x, m.hide_pos.y);
}

void monster_slide(const char* fx, const vorn_engine::LuaVector& from, const vorn_engine::LuaVector& to) {
    if (battle_monster.loaded && battle_monster.main_node)
        battle_monster.main_node->StartFxBetween(fx, from.x, from.y, to.x, to.y);
}

void monster_fx(const char* fx) {
    const battle_monster_record& m = battle_monster;
    if (m.monster_node) m.monster_node->StartFxBetween(fx, m.monster_pos.x, m.monster_pos.y, m.monster_pos.x, m.monster_pos.y);
}

float bar_width() { return battle_monster.bar_rect[2]; }

// The damage piece is cut where the bar already ends, as wide as this batch's share of the bar.
void show_damage(int damage) {
    battle_monster_record& m = battle_monster;
    // With a bar 300 wide and hp_max 200, damage of 10 is 5 percent and gives a piece 15 wide.
    const float dw = bar_width() * (static_cast<float>(damage) * 100.0f / static_cast<float>(m.hp_max)) * 0.01f;
    // lost_width is still that of the last render, with this batch not yet taken off, so the piece
    // lies over the part of the bar that is about to go.
    m.damage_node->SetPosition(m.damage_pos.x + m.lost_width, m.damage_pos.y);
    m.damage_node->GetSprite().SetTextureRect(m.damage_rect[0] + m.lost_width, m.damage_rect[1], dw, m.damage_rect[3]);
    node_instance_clone(overlay_instances, m.damage_node, "g_battle_monster_damage_2", false, false, 0, 0, 0, 0);
}

// Stage 0 waits for the batch to close and takes its damage; stage 1 waits out the delay after the
// killing batch and then asks for the win.
void hits_update() {
    battle_monster_record& m = battle_monster;
    if (!m.hit_running || !countdown_timer_update(m.hit_countdown)) return;
    if (m.hit_stage == 1) {
        m.hit_running = false;
        m.hits = 0;
        level_interface.win_request = true;
        return;
    }
    const int damage = m.damage_per_hit * m.hits;
    show_damage(damage);
    m.hp -= damage;
    if (m.hp > 0) {
        m.hit_running = false;
        m.hits = 0;
        return;
    }
    // At 0 hp battle_monster_strike ignores further strikes. hit_running stays true through the
    // win delay, so no fire starts during it.
    m.hp = 0;
    m.hit_stage = 1;
    countdown_timer_start(m.hit_countdown, battle_win_delay_ms);
    monster_fx("g_battle_monster_fail");
    for (int delay : fail_sound_delays_ms) level_delayed_calls.Add(boost::bind(&interface_sound, m.snd_fail), delay);
}

bool fire_due() {
    battle_monster_record& m = battle_monster;
    if (m.fire_mode == fire_by_time) {
        countdown_timer_update(m.fire_countdown);
        return m.fire_countdown.fired;
    }
    // The test is >= because turns may pass the drawn number while the fire waits for the board to
    // come to rest.
    return m.fire_mode == fire_by_chains && level_stats.turns >= m.fire_turns;
}

void fire_start_update() {
    battle_monster_record& m = battle_monster;
    // A fire waits for the hit batch, an earlier fire, the res_panel flights and the interface,
    // and none starts once the win is asked for. In these frames fire_due is not called, so the
    // fire's countdown is not updated here either.
    if (m.hit_running || m.fire_running || res_panel_fly_busy() || !res_panel.timer_run ||
        level_interface.win_request || !interface_is_idle())
        return;
    // A fire that is due while a chain is open resets nothing, and is tested again on a later
    // update.
    if (!fire_due() || board.chain_length != 0) return;
    // The next interval is drawn as this fire starts, so it runs even if this one then finds no
    // targets.
    m.fire_time = random_range(m.fire_time_range[0], m.fire_time_range[1]);
    countdown_timer_start(m.fire_countdown, m.fire_time);
    m.fire_turns = random_range(m.fire_turn_range[0], m.fire_turn_range[1]);
    level_stats.turns = 0;
    m.fire_running = true;
    m.fire_stage = 0;
    countdown_timer_start(m.fire_step_countdown, fire_first_step_ms);
    level_play_enabled = false;
}

// Values count from 0 and the names from 1: a stone of value 2 uses g_battle_fire_aidstone_3. A
// black chip is named by its skin instead, and a kind not tested for falls through to the cloud.
std::string fire_effect_node(int kind, int value) {
    if (kind >= fire_monolith_0 && kind <= fire_monolith_2)
        return (boost::format("g_battle_fire_monolith%1%_%2%") % (kind + 1) % (value + 1)).str();
    if (kind == fire_lock_1) return "g_battle_fire_lock1";
    if (kind == fire_lock_2) return "g_battle_fire_lock2";
    if (kind == fire_blackchip) return monster_named("g_battle_fire_blackchip_%1%", level_chips.skins[value]);
    if (kind == fire_stone) return monster_named("g_battle_fire_aidstone_%1%", value + 1);
    return monster_named("g_battle_fire_cloud_%1%", value + 1);
}

// The change a fire makes on its target cell, through the board's own builders.
void change_cell(int kind, int column, int row, int value) {
    field_cell& c = board.cell(column, row);
    field_element& e = board.element(column, row);
    if (kind >= fire_monolith_0 && kind <= fire_monolith_2) {
        // The reset must come before monolith_picture is stored, or it would wipe it. With
        // holds_element at 0 the cell is no longer a candidate for later fires.
        e = field_element();
        c.holds_element = 0;
        c.monolith_level = kind;
        e.monolith_picture = value;
        c.lock_hits = 0;
        c.trigger_cell = 0;
        c.hidden_content = 0;
        board.field_monolith_node_build(column, row);
    } else if (kind == fire_lock_1 || kind == fire_lock_2) {
        c.lock_hits = kind - fire_lock_1 + 1;
        board.field_lock_node_build(column, row);
    } else if (kind == fire_blackchip) {
        // The chip keeps its kind; the black mark is set and the skin is the one listed for that
        // kind.
        e.black = 1;
        e.chip_skin = level_chips.skins[value];
        e.node = vorn_engine::GetNodeByName(monster_named("element_bl_0_%1%", e.chip_skin));
        place_node(e.node, c.x, c.y);
    } else if (kind == fire_stone) {
        e.kind = kind_stone;
        e.variant = value;
        e.chip_skin = -1;
        board.field_cell_node_build(column, row);
        place_node(e.node, c.x, c.y);
    } else {
        // A cloud value of 0 or more means the cell is clouded, so 0 switches it on; the chip
        // under it is untouched.
        c.cloud = 0;
        c.cloud_variant = value;
        c.cloud_node = vorn_engine::GetNodeByName(monster_named("cloud_%1%", value + 1));
        place_node(c.cloud_node, c.x, c.y);
    }
}

void fire_targets_update() {
    battle_monster_record& m = battle_monster;
    bool all_done = true;
    for (int i = 0; i < m.target_count; ++i) {
        battle_fire_target& t = m.targets[i];
        // A slot whose draws all hit taken cells has no candidate, and must not hold up the end of
        // the fire.
        if (t.candidate < 0) continue;
        if (t.stage < 2 && countdown_timer_update(t.countdown)) {
            const field_cell& c = board.cell(t.column, t.row);
            if (t.stage == 0) {
                t.stage = 1;
                countdown_timer_start(t.countdown, fire_effect_ms);
                node_instance_create_at_ex(overlay_instances, fire_effect_node(m.fire_kind, t.value),
                                           "g_battle_fire_step1", static_cast<float>(c.x), static_cast<float>(c.y));
                interface_sound("g_battle_fire_element");
            } else {
                t.stage = 2;
                countdown_timer_start(t.countdown, fire_settle_ms);
                change_cell(m.fire_kind, t.column, t.row, t.value);
            }
        }
        all_done = all_done && t.stage == 2;
    }
    if (all_done) {
        m.fire_running = false;
        level_play_enabled = true;
    }
}

void fire_update() {
    battle_monster_record& m = battle_monster;
    if (!m.fire_running) return;
    if (m.fire_stage == 1) {
        fire_targets_update();
        return;
    }
    if (!countdown_timer_update(m.fire_step_countdown)) return;
    m.fire_stage = 1;
    if (battle_fire_targets()) {
        node_instance_create_at_ex(overlay_instances, "g_battle_firemain", "g_battle_firemain", m.fire_pos.x, m.fire_pos.y);
        interface_sound(m.snd_fire);
        interface_sound("g_battle_fire");
    } else {
        // No targets could be chosen: the fire ends without effect or sound and play resumes. Its
        // next interval has already been drawn.
        m.fire_running = false;
        level_play_enabled = true;
    }
}

// A plain chip with nothing on its cell; a stone needs a cell below it.
bool candidate_cell(int column, int row, int kind) {
    const field_cell& c = board.cell(column, row);
    const field_element& e = board.element(column, row);
    const bool plain = c.exists && c.holds_element && e.kind >= 0 && e.kind <= kind_plain_last && c.trigger_type < 0 &&
                       !c.trigger_cell && c.lock_hits <= 0 && c.monolith_level < 0 && c.cloud < 0 && !e.black;
    if (!plain) return false;
    // The row is tested first, so the bottom row is turned down without reading past the board.
    return kind != fire_stone || (row + 1 < field_rows && board.cell(column, row + 1).exists);
}

// A black chip's value is the chip's own kind, used as an index into level_chips.skins;
// candidate_cell has limited it to plain kinds. Stones, clouds and monoliths draw a variant at
// random, and locks need no value.
int target_value(int kind, int column, int row) {
    if (kind == fire_blackchip) return board.element(column, row).kind;
    if (kind == fire_stone || kind == fire_cloud) return random_range(0, 5);
    if (kind >= fire_monolith_0 && kind <= fire_monolith_2) return random_range(0, 3);
    return 0;
}

// A draw by weight: with weights 50, 30 and 20, r = 60 passes the first sum of 50 but is under the
// second of 80, so entry 1 is taken. If no sum exceeds r, as with weights of 0, entry 0 is
// returned.
int pick_entry() {
    const battle_monster_record& m = battle_monster;
    int total = 0;
    for (int i = 0; i < m.fire_entry_count; ++i) total += m.fire_entries[i].weight;
    const int r = random_range(0, total);
    int sum = 0;
    for (int i = 0; i < m.fire_entry_count; ++i) {
        sum += m.fire_entries[i].weight;
        if (sum > r) return i;
    }
    return 0;
}

}  // namespace

// Counts what spoils the board, whether or not a fire put it there. Monoliths are counted together
// at any level, and locks at any number of hits. fire_any adds up marks, not cells: a locked cell
// with a black chip counts 2.
int battle_fire_count(int kind) {
    int count = 0;
    for (int column = 0; column < field_columns; ++column)
        for (int row = 0; row < field_rows; ++row) {
            const field_cell& c = board.cell(column, row);
            if (!c.exists) continue;
            const field_element& e = board.element(column, row);
            const bool monolith = c.monolith_level >= 0, lock = c.lock_hits > 0, black = e.black != 0;
            const bool stone = c.holds_element && e.kind == kind_stone, cloud = c.cloud >= 0;
            if (kind == fire_any)
                count += monolith + lock + black + stone + cloud;
            else if (kind >= fire_monolith_0 && kind <= fire_monolith_2)
                count += monolith;
            else if (kind == fire_lock_1 || kind == fire_lock_2)
                count += lock;
            else if (kind == fire_blackchip)
                count += black;
            else if (kind == fire_stone)
                count += stone;
            else if (kind == fire_cloud)
                count += cloud;
        }
    return count;
}

// Returns true with the targets filled, or false with the earlier targets left as they were;
// fire_kind may already be overwritten by then.
bool battle_fire_targets() {
    battle_monster_record& m = battle_monster;
    if (!m.loaded || m.fire_entry_count <= 0) return false;
    const battle_fire_entry& entry = m.fire_entries[pick_entry()];
    int n = entry.count;
    // The sum must stay below fire_all_max: with a limit of 10 and 7 marks present, 2 more may
    // come but 3 may not. The entry's full count is used, before the cut below.
    if (n + battle_fire_count(fire_any) >= m.fire_all_max) return false;
    m.fire_kind = entry.kind;
    const int present = battle_fire_count(m.fire_kind);
    if (present >= entry.max) return false;
    // With a max of 5, 3 present and a count of 4, n becomes 2.
    n = std::min(n, entry.max - present);
    std::array<field_pos, field_places> candidates;
    int candidate_count = 0;
    for (int row = 0; row < field_rows; ++row)
        for (int column = 0; column < field_columns; ++column)
            if (candidate_cell(column, row, m.fire_kind)) candidates[candidate_count++] = {column, row};
    if (candidate_count < n || n <= 0) return false;
    // A fire changes at most as many cells as it has target slots.
    n = std::min(n, battle_fire_targets_max);
    cover_manager_hide_all(hover_covers);
    cover_manager_hide_all(hero_panel_covers);
    tasks_uncover_all();
    m.target_count = n;
    for (int i = 0; i < n; ++i) {
        battle_fire_target& t = m.targets[i];
        t = battle_fire_target();
        int k = random_range(0, candidate_count);
        auto taken = [&](int candidate) {
            for (int j = 0; j < i; ++j)
                if (m.targets[j].candidate == candidate) return true;
            return false;
        };
        // Redraws are limited, so a crowded draw cannot loop for long. A slot still on a taken
        // cell is dropped, and the fire then changes fewer than n cells.
        for (int redraw = 0; taken(k) && redraw < target_redraws; ++redraw) k = random_range(0, candidate_count);
        if (taken(k)) continue;
        t.candidate = k;
        t.column = candidates[k].column;
        t.row = candidates[k].row;
        t.value = target_value(m.fire_kind, t.column, t.row);
        const field_cell& c = board.cell(t.column, t.row);
        const int distance = point_distance(m.fire_pos.x, m.fire_pos.y, static_cast<float>(c.x), static_cast<float>(c.y));
        // The delay grows with distance: at 300 with fire_time_k 500 it is 800 + 150 = 950 ms. The
        // division comes after the product, as fire_time_k / 1000 alone would lose its fraction.
        countdown_timer_start(t.countdown, fire_delay_base_ms + distance * m.fire_time_k / 1000);
    }
    return true;
}

void battle_monster_load() {
    call_record("battle_monster_load");
    battle_monster_record& m = battle_monster;
    if (level_mode != "battle") {
        m.loaded = false;
        return;
    }
    m.loaded = true;
    // A gallery battle brings its own monster and difficulty; otherwise the chapter picks the
    // monster, at difficulty 1.
    m.monster_index = gallery_battle_flag ? gallery_battle_monster : player_progress.chapter;
    const int d = gallery_battle_flag ? gallery_battle_dif : 1;
    m.monster_id = monster_name(m.monster_index);
    read_monster(m, game_script_table("g_battle"), d);
    m.fire_running = m.hit_running = false;
    // Comes after read_monster because it places the panel at the hide_pos read there.
    build_nodes(m);
    m.fire_time = random_range(m.fire_time_range[0], m.fire_time_range[1]);
    countdown_timer_start(m.fire_countdown, m.fire_time);
    m.fire_turns = random_range(m.fire_turn_range[0], m.fire_turn_range[1]);
}

void battle_update() {
    call_record("battle_update");
    if (!battle_monster.loaded) return;
    // Hits go first, so a win asked for in this update already keeps a fire from starting.
    hits_update();
    fire_start_update();
    fire_update();
}

void battle_monster_render() {
    call_record("battle_monster_render");
    battle_monster_record& m = battle_monster;
    if (!m.loaded) return;
    const float full = bar_width();
    // The bar keeps its right edge and loses its left: at 50 of 200 hp a bar 300 wide is drawn 75
    // wide and moved 225 to the right. It is at least 1 wide, and the inner max keeps clamp's
    // upper limit from falling under its lower one.
    const float w = std::clamp(full * static_cast<float>(m.hp) / static_cast<float>(m.hp_max), 1.0f, std::max(full, 1.0f));
    m.progress_node->GetSprite().SetTextureRect(m.bar_rect[0] + full - w, m.bar_rect[1], w, m.bar_rect[3]);
    m.progress_node->SetPosition(m.bar_pos.x + full - w, m.bar_pos.y);
    m.lost_width = full - w;
    node_render(m.main_node);
}

void battle_monster_show() {
    call_record("battle_monster_show");
    monster_slide("g_battle_monster_show", battle_monster.hide_pos, battle_monster.show_pos);
}
void battle_monster_hide() {
    call_record("battle_monster_hide");
    monster_slide("g_battle_monster_hide", battle_monster.show_pos, battle_monster.hide_pos);
}
void battle_monster_start_show() {
    call_record("battle_monster_start_show");
    monster_slide("g_battle_monster_show", battle_monster.hide_pos, battle_monster.show_pos);
}
void battle_monster_end_hide() {
    call_record("battle_monster_end_hide");
    monster_slide("g_battle_monster_hideslow", battle_monster.show_pos, battle_monster.hide_pos);
}

void battle_monster_strike() {
    battle_monster_record& m = battle_monster;
    if (!m.loaded || m.hp <= 0) return;
    if (!m.hit_running) {
        m.hits = 1;
        m.hit_running = true;
        m.hit_stage = 0;
        // The countdown starts with the first hit and later hits do not restart it, so a steady
        // run of strikes cannot put off the damage.
        countdown_timer_start(m.hit_countdown, battle_hit_batch_ms);
    } else {
        ++m.hits;
    }
    node_instance_create_at(overlay_instances, "g_battle_monster_damage_1", "g_battle_monster_damage_1");
    monster_fx("g_battle_strike_monster");
    interface_sound(m.snd_strike);
}
