#include "standin_level_launch.h"
#include "transition_kinds.h"

#include "game_globals.h"
#include "key_sets.h"
#include "level_state.h"
#include "map_screen.h"
#include "player_progress.h"
#include "question_dialog.h"
#include "standin_record.h"
#include "transitions.h"

#include "input.h"
#include "window.h"

#include <boost/format.hpp>

#include <vector>

namespace {

struct pick {
    std::string name;
    // The castle index.
    int first = 0;
};

struct picker {
    std::vector<pick> entries;
    int shown = 0;

    void step() {
        static const vorn_engine::KeyGroup left = key_group({platform::HGEK_LEFT});
        static const vorn_engine::KeyGroup right = key_group({platform::HGEK_RIGHT});
        const int count = static_cast<int>(entries.size());
        if (count == 0) return;
        if (left.AnyPressed()) shown = (shown + count - 1) % count;
        if (right.AnyPressed()) shown = (shown + 1) % count;
    }
};

const int castle_state_won = 2;
const int castle_state_skipped = 3;

picker castle_levels;

bool enter_released() {
    static const vorn_engine::KeyGroup enter = key_group({platform::HGEK_ENTER});
    return enter.AnyReleased();
}

vorn_engine::StackValue game_table(const char* name) { return game_script().GetGlobal(name); }

std::string level_mode_of(const std::string& name) {
    const vorn_engine::StackValue modes = game_table("levels_mode");
    const vorn_engine::StackValue row = modes.IsTable() ? modes.GetField(name) : modes;
    return row.IsTable() ? row.GetField("name").ToString() : std::string("?");
}

}  // namespace

void castle_level_launch(const std::string& name, int index) {
    standin_record("castle_level_launch");
    castle_level_name = name;
    castle_level_index = index;
    castle_level_flag = true;
}

void castle_picker_open() {
    picker& p = castle_levels;
    p.entries.clear();
    p.shown = 0;
    const vorn_engine::StackValue list = game_table("standin_castle_levels");
    for (int i = 1; list.IsTable() && i <= list.Length(); ++i) {
        const vorn_engine::StackValue entry = list.GetAt(i);
        if (entry.IsTable()) p.entries.push_back({entry.GetAt(1).ToString(), entry.GetAt(2).ToInt()});
    }
}

void castle_level_launch() {
    const picker& p = castle_levels;
    if (p.entries.empty()) return;
    gallery_battle_flag = false;
    castle_level_launch(p.entries[p.shown].name, p.entries[p.shown].first);
    start_transition(transition_castle_to_level);
}

void castle_picker_input() {
    static const vorn_engine::KeyGroup launch = key_group({'L'});
    picker& p = castle_levels;
    p.step();
    if (p.entries.empty()) return;
    if (launch.AnyReleased()) {
        castle_level_launch();
        return;
    }
    if (!enter_released()) return;
    const int index = p.entries[p.shown].first;
    const int state = index >= 0 && index < castle_level_count ? player_progress.extra_levels[index] : 0;
    if (player_progress.extra_num == 0)
        A11_Open(qk_extraforb, 0);
    else if (state == castle_state_won)
        A11_Open(qk_extra_level_done, 0);
    else if (state == castle_state_skipped)
        A11_Open(qk_extra_level_skip, 0);
    else
        castle_level_launch();
}

std::string castle_picker_text() {
    const picker& p = castle_levels;
    if (p.entries.empty()) return "No castle levels";
    const std::string& name = p.entries[p.shown].name;
    return (boost::format("%1% (%2%)\n< Left \xC2\xB7 Right >   Enter: play or a question \xC2\xB7 L: play at once \xC2\xB7 Escape: the menu") % name %
            level_mode_of(name))
        .str();
}
