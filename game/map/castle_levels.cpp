// The castle level buttons: built from a18_extra at each open, numbered per mode, pictured by
// mode and state, locked by need_num, lifted under the cursor and pressed, and their launch.
#include "castle_levels.h"

#include "castle_map.h"
#include "game_globals.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "level_state.h"
#include "question_dialog.h"
#include "call_record.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

std::array<castle_level_entry, castle_level_count> a18_levels;
// Index from 0 into a18_levels, stored by release and read at the launch.
int a18_chosen_level = 0;

namespace {

// The values also index the counters in build_entry, so they must stay 0 and 1.
enum level_mode_code { mode_normal = 0, mode_puzzle = 1 };
// The button's three places: at rest, under the cursor, pressed.
enum place { place_rest, place_covered, place_pressed, place_count };
struct place_pair {
    std::pair<float, float> back, shadow;
};
// Filled by A18_BuildLevels before it builds the entries, since build_entry already reads the
// place at rest.
std::array<place_pair, place_count> places;
vorn_engine::NodePtr pack;

// Pictures by mode and state.
struct look {
    const char* shadow;
    const char* back;
    const char* cover;
};
const look normal_open = {"a18_level_shadow_main", "a18_level_back_normal_open", "a18_level_back_normal_open_cover"};
const look normal_done = {"a18_level_shadow_done_main", "a18_level_back_normal_done", "a18_level_back_normal_done_cover"};
const look puzzle_open = {"a18_level_shadow_main", "a18_level_back_puzzle_open", "a18_level_back_puzzle_open_cover"};
const look puzzle_skip = {"a18_level_shadow_skip_main", "a18_level_back_puzzle_skip", "a18_level_back_puzzle_skip_cover"};
const look puzzle_done = {"a18_level_shadow_done_main", "a18_level_back_puzzle_done", "a18_level_back_puzzle_done_cover"};

// Reads e.mode and e.done, so both must be set first. Only a puzzle has a picture for skipped; a
// normal level in state 3 counts as done and looks like a won one.
const look& look_of(const castle_level_entry& e, int state) {
    if (e.mode == mode_normal) return e.done ? normal_done : normal_open;
    if (!e.done) return puzzle_open;
    return state == castle_level_skipped ? puzzle_skip : puzzle_done;
}

// States 2 to 10 count as done, skipped included. A state above 10 does not, and release launches
// it like an open level.
bool is_done(int state) { return state >= castle_level_won && state <= castle_level_last_done; }

// Button and shadow start together, each from where it stands now, so a change of place halfway
// does not make them jump.
void move_to(castle_level_entry& e, place p) {
    castle_map_move(e.shadow, "a18_level_back_cover", places[p].shadow);
    castle_map_move(e.holder, "a18_level_back_cover", places[p].back);
}

// counters: levels of each mode so far; number: the text the last numbered entry took.
void build_entry(int i, int counters[2], std::string& number) {
    castle_level_entry& e = a18_levels[i];
    // The mode outlives the build: an entry without a known mode keeps its own.
    const int mode_kept = e.mode;
    e = castle_level_entry();
    e.mode = mode_kept;
    // Overwritten below for a known mode; any other entry repeats the text of the last numbered
    // one.
    e.number = number;
    const vorn_engine::StackValue data = castle_map_entry(castle_level_key("level", i + 1));
    // Such an entry keeps present false and has no nodes, so input and the opening of locks must
    // skip it.
    if (!data.IsTable()) return;
    e.present = true;
    const std::string mode = data.GetField("mode").ToString();
    if (mode == "normal" || mode == "puzzle") {
        e.mode = mode == "normal" ? mode_normal : mode_puzzle;
        // Each mode counts for itself in the order of the entries: normal, puzzle, normal gives 1,
        // 1, 2.
        e.number = number = (boost::format("%1%") % ++counters[e.mode]).str();
    }
    const int state = player_progress.extra_levels[i];
    e.level = data.GetField("level").ToString();
    const vorn_engine::StackValue at = data.GetField("pos_init");
    // Without pos_init the button stays at 0, 0 within the pack.
    if (at.IsTable()) e.x = static_cast<float>(at.GetAt(1).ToNumber()), e.y = static_cast<float>(at.GetAt(2).ToNumber());
    e.done = is_done(state);
    e.root = vorn_engine::GetNodeByName("a18_level_main");
    e.holder = vorn_engine::GetNodeByName("a18_level_back_main");
    e.holder->SetPosition(places[place_rest].back.first, places[place_rest].back.second, true);
    const look& l = look_of(e, state);
    e.shadow = vorn_engine::GetNodeByName(l.shadow);
    e.back = vorn_engine::GetNodeByName(l.back);
    e.cover = vorn_engine::GetNodeByName(l.cover);
    e.shadow->SetPosition(places[place_rest].shadow.first, places[place_rest].shadow.second, true);
    e.lock = vorn_engine::GetNodeByName("a18_level_lock");
    e.lock_dynamic = vorn_engine::GetNodeByName("a18_level_lock_dynamic");
    e.plate = vorn_engine::GetNodeByName("a18_level_num");
    e.number_text = vorn_engine::GetTextNode("nt_a18_level_num");
    e.number_text->SetTextUtf8(e.number);
    e.need_num = data.GetField("need_num").ToInt();
    // Reaching the number is enough: with need_num 5 the level is locked at 4 and free at 5.
    e.locked = player_progress.extra_num < e.need_num;
    for (const vorn_engine::NodePtr& child : {e.back, e.cover, e.lock, e.lock_dynamic, e.plate})
        e.holder->AddChild(child);
    e.holder->AddChild(e.number_text);
    e.root->AddChild(e.shadow);
    e.root->AddChild(e.holder);
    e.root->SetPosition(e.x, e.y, true);
    // A level can be unlocked and still closed, when extra_num has reached need_num but the lock
    // has not burst yet. It keeps showing its lock until castle_levels_open_due opens it.
    const bool open = !e.locked && state > castle_level_closed;
    e.lock->SetVisible(!open);
    e.lock_dynamic->SetVisible(!open);
    e.shadow->SetVisible(open);
    e.cover->StartFx("noalpha");
    pack->AddChild(e.root);
}

// A closed level ignores the click. An open one starts at once, while won and skipped levels each
// ask their own question first; states 4 to 10 are only noted as chosen.
void release(castle_level_entry& e, int state) {
    if (state == castle_level_closed) return;
    e.pressed = false;
    // The index is worked out from the address, so e has to be an element of a18_levels and not a
    // copy.
    a18_chosen_level = static_cast<int>(&e - a18_levels.data());
    if (state == castle_level_open || state > castle_level_last_done)
        castle_level_launch();
    else if (state == castle_level_won)
        A11_Open(qk_extra_level_done, 0);
    else if (state == castle_level_skipped)
        A11_Open(qk_extra_level_skip, 0);
}

// Turns the cursor's zone and the click keys into the covered and pressed flags. Effects, sounds
// and moves start only when a flag changes; without that test they would restart in every frame
// the cursor rests on the button.
void entry_input(castle_level_entry& e, int i) {
    const bool inside = cursor_in_zone(castle_map_covers, castle_level_key("pack_level", i + 1), zone_no_origin,
                                       zone_no_origin);
    if (!inside) {
        if (!e.covered) return;
        e.covered = e.pressed = false;
        // A locked button was neither lifted nor lit, so there is nothing to take back.
        if (e.locked) return;
        e.cover->StartFx("a18_level_uncover");
        move_to(e, place_rest);
        return;
    }
    if (!e.locked) cursor_set("cursor_hand");
    if (!e.covered) {
        e.covered = true;
        if (e.locked) {
            e.lock_dynamic->StartFx("a18_level_lock_dynamic");
        } else {
            vorn_engine::PlaySoundByName("menu_cover", vorn_engine::kDefaultFade);
            e.cover->StartFx("a18_level_cover");
            move_to(e, place_covered);
        }
    }
    if (!e.locked && keys_click.AnyDown()) {
        if (!e.pressed) {
            e.pressed = true;
            vorn_engine::PlaySoundByName("menu_up", vorn_engine::kDefaultFade);
            move_to(e, place_pressed);
        }
    } else if (!e.locked && e.pressed) {
        e.pressed = false;
        move_to(e, place_rest);
    }
    // Comes last, when the button has already been put back, because release may open a question
    // or start the transition.
    if (keys_click.AnyReleased()) release(e, player_progress.extra_levels[i]);
}

}  // namespace

// Pads to two digits: "pack_level" with 7 gives "pack_level_07", with 12 "pack_level_12". Numbers
// start at 1, so callers with an array index add 1.
std::string castle_level_key(const char* prefix, int number) {
    return (boost::format(number < 10 ? "%1%_0%2%" : "%1%_%2%") % prefix % number).str();
}

// The rows of keys follow the order of the place enum, button first and shadow second. The
// counters start at 0 on each call, so the numbering does not run on from one open to the next.
void A18_BuildLevels(const vorn_engine::NodePtr& pack_panel) {
    const char* const keys[place_count][2] = {{"level_back_pos_n", "level_shadow_pos_n"},
                                              {"level_back_pos_c", "level_shadow_pos_c"},
                                              {"level_back_pos_p", "level_shadow_pos_p"}};
    for (int p = 0; p < place_count; ++p) places[p] = {castle_map_pair(keys[p][0]), castle_map_pair(keys[p][1])};
    int counters[2] = {0, 0};
    std::string number;
    pack = pack_panel;
    for (int i = 0; i < castle_level_count; ++i) build_entry(i, counters, number);
}

void castle_levels_input() {
    for (int i = 0; i < castle_level_count; ++i)
        if (a18_levels[i].present) entry_input(a18_levels[i], i);
}

// Opens the levels that are unlocked but still closed. The new state goes straight into
// player_progress, so the same lock does not burst again on the next open.
void castle_levels_open_due() {
    const vorn_engine::LuaVector at = pack->GetPosition();
    bool opened = false;
    for (int i = 0; i < castle_level_count; ++i) {
        castle_level_entry& e = a18_levels[i];
        int& state = player_progress.extra_levels[i];
        if (!e.present || state != castle_level_closed || e.locked) continue;
        e.shadow->SetVisible(true);
        // The effect is not a child of the pack, so it needs the sum of both positions: a pack at
        // x 100 and a button at 40 put it at 140.
        node_instance_create_at_ex(a18_effects, "a18_lock_destroy", "a18_lock_destroy", at.x + e.x, at.y + e.y);
        e.lock->StartFx("a18_lock_dis");
        e.lock_dynamic->StartFx("a18_lock_dis");
        state = castle_level_open;
        opened = true;
    }
    // Played after the loop, so several locks opening together make one sound.
    if (opened) vorn_engine::PlaySoundByName("a18_level_lock_open", vorn_engine::kDefaultFade);
}

void castle_levels_release() {
    pack = nullptr;
    // A fresh entry also resets the mode, which build_entry would otherwise keep.
    for (castle_level_entry& e : a18_levels) e = castle_level_entry();
}

// Sets the castle flag and clears the gallery one together, so that the level is not taken for a
// gallery battle.
void castle_level_launch(const std::string& name, int index) {
    call_record("castle_level_launch");
    castle_level_name = name;
    castle_level_index = index;
    castle_level_flag = true;
    gallery_battle_flag = false;
}

// Relies on the index that release stored. The level's data is in place before the transition
// starts.
void castle_level_launch() {
    castle_level_launch(a18_levels[static_cast<size_t>(a18_chosen_level)].level, a18_chosen_level);
    start_transition(transition_castle_to_level);
}
