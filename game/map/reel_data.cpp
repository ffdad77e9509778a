// Reading a story reel's entry of `a30_reel` into the action slots.
#include "reel_data.h"

#include "game_settings.h"
#include "screen_script.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <algorithm>
#include <vector>

namespace {

using vorn_engine::StackValue;

// One key of an action and the field it fills: a text, an int or an {x, y} pair.
struct key_field {
    const char* name;
    // Exactly one of the three member pointers is set in each key; it selects both the field to
    // fill and the conversion read_key applies.
    std::string reel_action::*text;
    int reel_action::*number;
    std::pair<float, float> reel_action::*point;
};

// Its meaning depends on the type: a panel command for "int_buttons", the next reel's name for
// "reel", the input restriction for "a3_forb".
const key_field data_key{"data", &reel_action::data, nullptr, nullptr};
const key_field text_node_key{"text_node", &reel_action::text_node, nullptr, nullptr};
const key_field win_node_key{"win_node", &reel_action::win_node, nullptr, nullptr};
const key_field face_key{"face", &reel_action::face, nullptr, nullptr};
const key_field arrow_name_key{"arrow_name", &reel_action::arrow_name, nullptr, nullptr};
const key_field ok_name_key{"ok_name", &reel_action::ok_name, nullptr, nullptr};
const key_field yes_name_key{"yes_name", &reel_action::yes_name, nullptr, nullptr};
const key_field no_name_key{"no_name", &reel_action::no_name, nullptr, nullptr};
const key_field pos_key{"pos", nullptr, nullptr, &reel_action::pos};
const key_field arrow_pos_key{"arrow_pos", nullptr, nullptr, &reel_action::arrow_pos};
// Used by next_index as a slot index without adjustment, and slots count from 0: a value of 3
// jumps to the fourth action. An index below 0 or past the last action ends the reel.
const key_field yes_goto_key{"yes_goto", nullptr, &reel_action::yes_goto, nullptr};
const key_field no_goto_key{"no_goto", nullptr, &reel_action::no_goto, nullptr};
const key_field num_key{"num", nullptr, &reel_action::num, nullptr};
const key_field res_id_key{"res_id", nullptr, &reel_action::res_id, nullptr};
const key_field res_num_key{"res_num", nullptr, &reel_action::res_num, nullptr};
const key_field event_num_key{"event_num", nullptr, &reel_action::event_num, nullptr};
const key_field event_data_key{"event_data", nullptr, &reel_action::event_data, nullptr};

// 0 of the action's time becomes the setting's default.
using default_time = int reel_timings::*;

struct type_keys {
    const char* type;
    std::vector<const key_field*> keys;
    // Null leaves a time of 0 as it is, and reel_close then finds the time already used up on its
    // first pass.
    default_time zero_default;
};

// Each type's keys in reading order.
const type_keys type_table[] = {
    {"click", {&data_key}, nullptr},
    {"a3_forb", {&data_key}, nullptr},
    {"win_empty",
     {&data_key, &text_node_key, &win_node_key, &face_key, &arrow_name_key, &pos_key, &arrow_pos_key},
     nullptr},
    {"win_ok",
     {&data_key, &text_node_key, &win_node_key, &face_key, &pos_key, &ok_name_key, &arrow_name_key,
      &arrow_pos_key},
     nullptr},
    {"win_yes_no",
     {&data_key, &text_node_key, &win_node_key, &face_key, &pos_key, &yes_goto_key, &no_goto_key, &yes_name_key,
      &no_name_key, &arrow_name_key, &arrow_pos_key},
     nullptr},
    {"a2_open_hero", {&face_key, &data_key}, nullptr},
    {"a3_open_hero", {&face_key, &data_key}, nullptr},
    {"a26_open_hero", {&face_key, &data_key}, nullptr},
    {"temple_event", {&data_key, &num_key}, nullptr},
    {"int_buttons", {&data_key}, nullptr},
    {"res_new", {&res_id_key}, &reel_timings::res_new_ttime},
    {"res_add", {&res_id_key, &res_num_key}, &reel_timings::res_add_ttime},
    {"res_del", {&res_id_key}, &reel_timings::res_del_ttime},
    {"feat_event", {&event_num_key, &event_data_key}, nullptr},
    {"lp_add", {&num_key}, &reel_timings::lp_add_ttime},
    {"lp_del", {&num_key}, &reel_timings::lp_del_ttime},
    {"fm_add", {&num_key}, &reel_timings::fm_add_ttime},
    {"fm_del", {&num_key}, &reel_timings::fm_del_ttime},
    {"bubble_add", {&num_key}, nullptr},
    {"bubble_del", {&num_key}, nullptr},
    {"reel", {&data_key}, nullptr},
};

// A bubble's appearance asked to wait for a click lasts this long instead.
const int bubble_click_ms = 500;

// The order of the tests matters only in that `number` is the fallback: a key with neither a point
// nor a text must have its number pointer set.
void read_key(const StackValue& e, const key_field& key, reel_action& a) {
    if (key.point)
        a.*key.point = script_pair(e, key.name);
    else if (key.text)
        a.*key.text = e.GetField(key.name).ToString();
    else
        a.*key.number = e.GetField(key.name).ToInt();
}

// These are the negative times that something ends: click_wait_input sets the two click codes to
// 0, and reel_resume does so for the signal. reel_close returns early on any time below 0.
bool is_wait_code(int ttime) {
    return ttime == reel_wait_click || ttime == reel_wait_click_long || ttime == reel_wait_signal;
}

// Slots are reused from reel to reel. Type, time and data are renewed for each slot read, but any
// other field changes only if the action's type lists its key. An entry that is not a table
// becomes an action with an empty type and time 0.
void read_action(const std::string& reel, int slot, const StackValue& e, reel_action& a) {
    const bool table = e.IsTable();
    a.type = table ? e.GetField("type").ToString() : std::string();
    a.ttime = table ? e.GetField("ttime").ToInt() : 0;
    // Cleared even for types that do not read it, so "res_new", for example, carries no text over
    // from an earlier reel.
    a.data.clear();
    const auto found = std::find_if(std::begin(type_table), std::end(type_table),
                                    [&a](const type_keys& t) { return a.type == t.type; });
    if (table && found != std::end(type_table))
        for (const key_field* key : found->keys) read_key(e, *key, a);
    // A negative time that is no wait code would hold the reel for good.
    if (a.ttime < 0 && !is_wait_code(a.ttime)) {
        // The slot is logged plus one to match the script's own numbering, which starts at 1.
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("reel [%1%] action %2%: time %3% read as 0") % reel %
                                                (slot + 1) % a.ttime);
        // Done before the default is applied, so a "res_add" with time -5 is first set to 0 and
        // then gets res_add_ttime, while a "feat_event" with -5 stays at 0.
        a.ttime = 0;
    }
    // A type without a row, such as "new_player", still keeps its time, wait codes included; it
    // just has no keys and no default.
    if (found == std::end(type_table)) return;
    // Only an exact 0 is replaced. A positive time or a wait code from the script stands.
    if (found->zero_default && a.ttime == 0) a.ttime = game_settings.reel.*(found->zero_default);
    // Only the short click code is replaced: -1 becomes 500 ms, while -10 and -2 remain waits.
    if (a.type == "bubble_add" && a.ttime == reel_wait_click) a.ttime = bubble_click_ms;
}

// When `a30_reel` itself is not a table, that value is returned unchanged, so callers need a
// single IsTable test for both a missing table and a missing entry.
StackValue reel_entry(const std::string& name) {
    const StackValue reels = screen_table("a30_reel");
    return reels.IsTable() ? reels.GetField(name) : reels;
}

}  // namespace

bool reel_exists(const std::string& name) { return reel_entry(name).IsTable(); }

// With an empty result, reel_start_pending finds no match for its screen's area and leaves the
// pending reel unstarted.
std::string reel_area(const std::string& name) {
    const StackValue entry = reel_entry(name);
    return entry.IsTable() ? entry.GetField("area").ToString() : std::string();
}

// A missing entry, a missing action list and an empty list all give 0, on which reel_load ends the
// reel at once. Slots from the returned count on may hold old actions, so readers must stop at the
// count.
int reel_actions_read(const std::string& name, reel_action_table& table) {
    const StackValue entry = reel_entry(name);
    const StackValue actions = entry.IsTable() ? entry.GetField("actions") : entry;
    if (!actions.IsTable()) return 0;
    // A list of 120 actions gives 100, the size of the slot array; the last 20 are not read.
    const int count = std::min(actions.Length(), reel_action_capacity);
    // The script's list counts from 1 and the slots from 0, so entry 1 goes to slot 0.
    for (int i = 0; i < count; ++i) read_action(name, i, actions.GetAt(i + 1), table[static_cast<size_t>(i)]);
    return count;
}
