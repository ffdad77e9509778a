// The trophy registry: names and thresholds read once, the one-star-per-call test and the popup.
#include "trophy_registry.h"

#include "game_globals.h"
#include "level_stats.h"
#include "player_progress.h"
#include "screen_script.h"
#include "call_record.h"

#include "vorn_fx.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>
#include <limits>

trophy_registry_record trophy_registry;

namespace {

const int trophy_popup_sound_ms = 750;
const char* const trophy_popup_fx = "a25_info_show";
const int trophy_out_of_reach = std::numeric_limits<int>::max();

// Where a kind's counter lives: the profile's, plus the running level's for the three that a
// won level adds to the profile only at its end.
struct trophy_counter {
    const char* threshold_key;
    int player_progress_record::*profile;
    int level_stats_record::*level;
};
// Row k must match entry k + 1 of trophy_param, because the name and the thresholds of a kind are
// stored at the same index.
const std::array<trophy_counter, trophy_count> trophy_counters = {{
    {"trophy_chip", &player_progress_record::stat_chips, nullptr},
    {"trophy_monolith", &player_progress_record::stat_monoliths, nullptr},
    {"trophy_tile", &player_progress_record::stat_tiles, nullptr},
    {"trophy_gem", &player_progress_record::stat_gems, nullptr},
    {"trophy_chest", &player_progress_record::stat_chests, nullptr},
    {"trophy_coin", &player_progress_record::stat_coins, nullptr},
    {"trophy_nozeus", &player_progress_record::stat_no_zeus, &level_stats_record::nozeus},
    {"trophy_bomb", &player_progress_record::stat_bombs, nullptr},
    {"trophy_phoenix", &player_progress_record::stat_phoenix, nullptr},
    {"trophy_herorank", &player_progress_record::stat_level_halftime, &level_stats_record::halftime_won},
    {"trophy_hero", &player_progress_record::stat_heroes, nullptr},
    {"trophy_puzzle", &player_progress_record::stat_puzzle_completed, &level_stats_record::puzzles_won},
}};

bool trophy_kind_valid(int kind) { return kind >= 0 && kind < trophy_count; }

int trophy_profile_counter(int kind) { return player_progress.*trophy_counters[kind].profile; }

int trophy_counter_with_level(int kind) {
    const trophy_counter& e = trophy_counters[kind];
    // A null level pointer adds nothing. With 14 in the profile and 1 in the running level the
    // test sees 15, so a star can come before the level has ended.
    return trophy_profile_counter(kind) + (e.level ? level_stats.*e.level : 0);
}

void trophy_read_names(const vorn_engine::StackValue& table) {
    const vorn_engine::StackValue params = table.IsTable() ? table.GetField("trophy_param") : table;
    for (int k = 0; k < trophy_count; ++k) {
        // Script lists count from 1, so kind 0 reads entry 1. A missing table passes on as a
        // non-table value and ends in an empty name.
        const vorn_engine::StackValue entry = params.IsTable() ? params.GetAt(k + 1) : params;
        trophy_registry.names[k] = entry.IsTable() ? entry.GetField("name").ToString() : std::string();
        if (trophy_registry.names[k].empty())
            log_missing((boost::format("a25_treasures.trophy_param[%1%].name") % (k + 1)).str());
    }
}

void trophy_read_thresholds(const vorn_engine::StackValue& table) {
    for (int k = 0; k < trophy_count; ++k) {
        const char* key = trophy_counters[k].threshold_key;
        const vorn_engine::StackValue list = table.IsTable() ? table.GetField(key) : table;
        std::array<int, trophy_stars>& stars = trophy_registry.thresholds[k];
        if (!list.IsTable()) {
            log_missing(std::string("a25_treasures.") + key);
            stars.fill(trophy_out_of_reach);
            continue;
        }
        for (int s = 0; s < trophy_stars; ++s) stars[s] = static_cast<int>(list.GetAt(s + 1).ToNumber());
    }
}

// A trophy without its name or its thresholds earns nothing.
void trophy_close_missing() {
    for (int k = 0; k < trophy_count; ++k)
        if (trophy_registry.names[k].empty()) trophy_registry.thresholds[k].fill(trophy_out_of_reach);
}

void trophy_popup_hide() {
    trophy_registry.popup_shown = false;
    // The frame node itself stays for the next popup.
    if (trophy_registry.popup_frame) trophy_registry.popup_frame->RemoveAllChildren(false);
}

}  // namespace

void trophies_load() {
    call_record("trophies_load");
    trophy_registry.popup_shown = false;
    const vorn_engine::StackValue table = screen_table("a25_treasures");
    trophy_read_names(table);
    // Looks each back up by its name, so the names must have been read before.
    trophy_popup_build();
    trophy_read_thresholds(table);
    // Runs last, because trophy_read_thresholds would overwrite the closed values of a nameless
    // trophy.
    trophy_close_missing();
}

void trophy_popup_build() {
    trophy_registry.popup_shown = false;
    // A trophy without a name was logged at loading and shows no popup.
    for (int k = 0; k < trophy_count; ++k) {
        const std::string& name = trophy_registry.names[k];
        trophy_registry.popup_backs[k] = name.empty() ? nullptr : vorn_engine::GetNodeByName("a25_info_back_" + name);
    }
    trophy_registry.popup_content = vorn_engine::GetNodeByName("empty");
    trophy_registry.popup_frame = vorn_engine::GetNodeByName("a25_info_main");
}

void trophy_check(int kind) {
    call_record((boost::format("trophy_check(%1%)") % kind).str().c_str());
    if (!trophy_kind_valid(kind)) return;
    const int seen = player_progress.trophy[kind];
    const int earned = player_progress.trophy_new[kind];
    // Stars are indices 0..2, with -1 for none. trophy is what the trophy room has shown and
    // trophy_new what was earned, so the higher one counts: with 0 and 1, best is 1 and star 2 is
    // tested next.
    const int best = std::max(seen, earned);
    if (best >= trophy_stars - 1) return;
    const int star = best + 1;
    if (trophy_counter_with_level(kind) < trophy_registry.thresholds[kind][star]) return;
    trophy_popup_show(kind);
    // Stored even when the popup had no nodes to show. A counter that jumps past two thresholds
    // needs two calls to get both stars.
    player_progress.trophy_new[kind] = star;
}

void trophy_popup_show(int kind) {
    trophy_registry_record& r = trophy_registry;
    // kind indexes the array without a range test here, so callers must pass 0..11, as
    // trophy_check does.
    if (!r.popup_frame || !r.popup_backs[kind]) return;
    // A copy goes into the frame and the back stays as the pattern for later popups. A popup still
    // on screen is replaced.
    r.popup_content = r.popup_backs[kind]->Clone(true);
    r.popup_frame->RemoveAllChildren(false);
    r.popup_frame->SetPosition(0, 0, true);
    r.popup_frame->AddChild(r.popup_content, false);
    r.popup_frame->StartFx(trophy_popup_fx);
    game_delayed_calls.Add([] { vorn_engine::PlaySoundByName(trophy_popup_fx, vorn_engine::kDefaultFade); },
                           trophy_popup_sound_ms);
    r.popup_shown = true;
}

void trophy_popup_render() {
    call_record("trophy_popup_render");
    trophy_registry_record& r = trophy_registry;
    if (!r.popup_shown || !r.popup_frame) return;
    vorn_engine::UpdateAndRenderNode(r.popup_frame);
    const vorn_engine::FxPtr& fx = r.popup_frame->GetFx();
    // Tested after drawing, so the frame in which the fx ends is still shown. Having no fx counts
    // as finished, which keeps a popup from staying up for good.
    if (!fx || fx->IsFinished()) trophy_popup_hide();
}

int trophy_progress(int kind) {
    if (!trophy_kind_valid(kind)) return 0;
    const int seen = player_progress.trophy[kind];
    // With seen at -1 this is star 0; with seen at 2 it stays 2, so the last threshold is kept
    // once every star is there.
    const int star = std::min(seen + 1, trophy_stars - 1);
    // Reads the profile alone, without the running level's share that trophy_check adds.
    trophy_registry.progress_counter = trophy_profile_counter(kind);
    trophy_registry.progress_threshold = trophy_registry.thresholds[kind][std::max(star, 0)];
    return trophy_registry.progress_threshold;
}

// The test for an empty argument keeps it from matching a trophy whose name is missing.
int trophy_kind_of(const std::string& name) {
    for (int k = 0; k < trophy_count; ++k)
        if (!name.empty() && trophy_registry.names[k] == name) return k;
    return -1;
}

void trophy_registry_release() {
    trophy_registry.popup_shown = false;
    trophy_registry.popup_frame.reset();
    trophy_registry.popup_content.reset();
    trophy_registry.popup_backs.fill(nullptr);
}
