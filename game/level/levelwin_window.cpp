// The win window: the gold settled on the resources panel, the level's result amount, the
// level win itself, then the window of the level's resource with its digits, message and a
// random title; a won battle gets the monster window and fireworks.
#include "level_interface.h"

#include "level_services.h"
#include "level_state.h"
#include "level_win.h"
#include "player_progress.h"
#include "random_range.h"
#include "res_panel.h"
#include "castle_map.h"
#include "level_screen.h"

#include "vorn_lua.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

namespace {

// Both states count as finished in levelwin_window_build, which then leaves the amount off the
// window.
const int castle_done = 2;
const int castle_skipped = 3;

// A window node and its message key; "%1%" takes the digit count in the node and the
// object number in both; the key ends in "_m" above 1 and "_o" otherwise.
struct win_window_row {
    // Both ends of the id range are inclusive.
    int first_id;
    int last_id;
    const char* node;
    const char* key;
};

// The ranges must not overlap, because resource_window walks all rows without stopping at a match.
// Id 12 falls in the last row as number 12 - 10 + 1 = 3, giving node g_int_levelwin_normal_obj3
// and, for an amount of 5, key levelwin_text_obj3_m.
const win_window_row win_windows[] = {
    {0, 0, "g_int_levelwin_normal_gold%1%", "levelwin_text_gold_m"},
    {1, 1, "g_int_levelwin_normal_weapon", "levelwin_text_weapon_%2%"},
    {2, 2, "g_int_levelwin_normal_laureal", "levelwin_text_laureal_%2%"},
    {3, 9, "g_int_levelwin_normal_seal", "levelwin_text_seal_%2%"},
    {10, 16, "g_int_levelwin_normal_obj%1%", "levelwin_text_obj%1%_%2%"},
};

// If texts is missing, the non-table value itself is returned, so callers have to test IsTable
// before reading a field.
vorn_engine::StackValue common_texts() {
    const vorn_engine::StackValue texts = vorn_engine::LuaState::Instance().GetGlobal("texts");
    return texts.IsTable() ? texts.GetField("g_int_common") : texts;
}

// texts.g_int_common[key]; empty when missing.
std::string common_text(const std::string& key) {
    const vorn_engine::StackValue common = common_texts();
    return common.IsTable() ? common.GetField(key).ToString() : std::string();
}

// Both arguments are always fed in, though many patterns use one or none of them. With the error
// bits off, boost ignores the surplus instead of throwing.
std::string format(const char* pattern, int first, const std::string& second = std::string()) {
    boost::format f(pattern);
    f.exceptions(boost::io::no_error_bits);
    return (f % first % second).str();
}

// Picks the digits node that fits the amount: 7 gives 1, 10 gives 2, 999 gives 3, and everything
// from 1000 up shares 4. Zero and negative amounts give 1.
int digit_count(int amount) {
    if (amount < 10) return 1;
    if (amount < 100) return 2;
    return amount < 1000 ? 3 : 4;
}

void add_child(const vorn_engine::NodePtr& parent, const vorn_engine::NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

void set_text(const vorn_engine::TextNodePtr& node, const std::string& text) {
    if (node) node->SetTextUtf8(text);
}

void add_title() {
    level_interface_record& i = level_interface;
    const vorn_engine::StackValue common = common_texts();
    const vorn_engine::StackValue titles = common.IsTable() ? common.GetField("levelwin_titles") : common;
    const int count = titles.IsTable() ? static_cast<int>(titles.Length()) : 0;
    // A bonus level always takes the first title. The draw counts from 0 and Lua from 1, hence the
    // r + 1 below; an empty list leaves the title blank.
    const int r = level_mode == "bonus" ? 0 : random_range(0, count);
    i.title_text = vorn_engine::GetTextNode("nt_g_int_levelwin_title");
    set_text(i.title_text, titles.IsTable() && count > 0 ? titles.GetAt(r + 1).ToString() : std::string());
    add_child(i.levelwin_node, i.title_text);
}

// The monster number counts from 0 and the text keys from 1, so monster 0 reads
// levelwin_text_monster_01. No amount is shown in this window.
void monster_window(int monster) {
    level_interface_record& i = level_interface;
    i.levelwin_node = vorn_engine::GetNodeByName("g_int_levelwin_monster");
    i.message_text = vorn_engine::GetTextNode("nt_g_int_levelwin_monster_text");
    set_text(i.message_text, common_text(format("levelwin_text_monster_0%1%", monster + 1)));
    add_child(i.levelwin_node, i.message_text);
    add_title();
    levelwin_fireworks_load();
}

// The window and message of the level's resource; ids 17 to 19 keep the "empty" window.
void resource_window(int amount, bool castle_finished, bool first_level) {
    level_interface_record& i = level_interface;
    const int digits = digit_count(amount);
    i.digits_text = vorn_engine::GetTextNode(format("nt_g_int_levelwin_num%1%", digits));
    const int id = level_resource_id;
    std::string key;
    // With the castle already finished there is no laureal amount to report, so the message node
    // keeps its own text and no key is looked up.
    if (id == 2 && castle_finished) {
        i.levelwin_node = vorn_engine::GetNodeByName("g_int_levelwin_monster");
        i.message_text = vorn_engine::GetTextNode("nt_g_int_levelwin_puzzle_no_laureals_text");
    } else {
        for (const win_window_row& row : win_windows) {
            if (id < row.first_id || id > row.last_id) continue;
            // For gold the number is the digit count, so 250 opens g_int_levelwin_normal_gold3;
            // for other ids it is the position within the row's range.
            const int number = id == 0 ? digits : id - row.first_id + 1;
            i.levelwin_node = vorn_engine::GetNodeByName(format(row.node, number));
            key = format(row.key, number, amount > 1 ? "m" : "o");
        }
        // Replaces the key chosen from the table, so the very first level has its own weapon
        // message whatever the amount.
        if (id == 1 && first_level) key = "levelwin_text_weapon_1";
        i.message_text = vorn_engine::GetTextNode("nt_g_int_levelwin_text");
        set_text(i.message_text, key.empty() ? std::string() : common_text(key));
    }
    set_text(i.digits_text, format("%1%", amount));
    // The digits node is still fetched and filled for a finished castle, but without a parent it
    // is not part of the window.
    if (!castle_finished) add_child(i.levelwin_node, i.digits_text);
    add_child(i.levelwin_node, i.message_text);
    add_title();
}

}  // namespace

void levelwin_window_build() {
    res_panel_record& res = res_panel;
    // Gold still waiting to be counted up is booked at once, to the level and to the player. It
    // has to happen before level_win(), which saves the profile, and clearing gold_pending keeps
    // gold_counting_update from adding the same gold again.
    const int pending = res.gold_pending;
    progress_add(res.level_gold, pending);
    progress_add(player_progress.gold, pending);
    res.gold_pending = 0;
    set_text(res.gold_text, format("%1%", res.level_gold));
    const bool castle = interface_castle_level();
    // Levels that collect parts report the number placed instead of gold. The panel text was set
    // just above, so it still shows the gold, and the player's total already holds it.
    res.level_result_amount = res.level_gold;
    if (castle || level_mode == "object" || level_mode == "crash" || level_mode == "weapon")
        res.level_result_amount = res.level_gold = res.parts_placed;
    bool castle_finished = false;
    if (castle && castle_level_index >= 0 && castle_level_index < castle_level_count) {
        // This state, the chapter and the first-level test are read before level_win(), which
        // writes the new progress; read afterwards, they could describe the situation after the
        // win.
        const int state = player_progress.extra_levels[castle_level_index];
        castle_finished = state == castle_done || state == castle_skipped;
    }
    const int chapter = player_progress.chapter;
    const bool first_level = chapter == 0 && player_progress.level_common == 0;
    level_win();
    if (level_mode == "battle")
        monster_window(gallery_battle_flag ? gallery_battle_monster : chapter);
    else
        resource_window(res.level_result_amount, castle_finished, first_level);
}
