/*
 * Maps each transition kind to its effect, its sounds and the work done at its start and at its
 * switch. A caller looks the kind up with find_transition_kind, takes node names from
 * transition_start_node and transition_end_node by the entry's effect, and runs the entry's
 * functions at the right moment. A switch function closes the screens being left and then opens
 * the next ones, or sets the flags, music or log line that the change needs. Small helpers hold
 * the sequences that several switches share. The order of calls inside a switch is part of its
 * behaviour, and transition_switch_test.cpp compares it call by call.
 */
#include "transition_kinds.h"

#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_choose.h"
#include "level_services.h"
#include "level_state.h"
#include "player_progress.h"
#include "profile_list.h"
#include "screen_table.h"
#include "abort_window.h"
#include "gallery_screen.h"
#include "ingame_menu.h"
#include "level_failed_window.h"
#include "logos_screen.h"
#include "main_menu.h"
#include "view_mode.h"
#include "map_screen.h"
#include "new_player_window.h"
#include "profiles_window.h"
#include "comics_player.h"
#include "castle_map.h"
#include "level_screen.h"
#include "trophy_room.h"
#include "minigame_screen.h"

#include "vorn_core.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <array>
#include <string>

namespace {

// Where a screen names the one it was left from, none.
const int from_nowhere = -1;
// One name for the three switches that open the intro: from the logos, from the menu and after a
// new player.
const char* const intro_comics = "intro";

// Runs when the transition starts, not at a switch: its effect has no covering phase and its entry
// has no switch function. logos_to_loading sets the same flag in its switch.
void set_loading_phase() { loading_phase = true; }

// Closes the two through the screen table and does not call A2_Close, so switches using it show no
// such call in the switch test.
void close_menu_and_temple() {
    screen_close(screen_main_menu);
    screen_close(screen_temple);
}

// A1_Open comes first because the level is chosen inside it, and the music and the log line follow
// that choice. castle_to_level calls A1_Open alone and so gets neither of them from here.
void start_chosen_level() {
    A1_Open();
    level_music_start();
    level_log_start();
}

// The main menu closes under the gallery; only the temple under it is left as it is.
void back_to_gallery() {
    // The menu has to be opened before the two screens are closed, or it would stay active under
    // the gallery. After this function both are closed: kind 20 starts with 2 and 34 open and ends
    // with neither.
    A2_Open(from_nowhere);
    close_menu_and_temple();
    A19_Open(gallery_reopen_show_hero, gallery_battle_monster);
}

// The level closes last, after what lies over it. None of the closes is conditional, unlike those
// in restart_level.
void abort_level() {
    A14_Close();
    A4_Close();
    A1_Close();
}

// A level can end with or without the failed window, so that window is closed only if it is open.
// The level is closed either way.
void leave_ended_level() {
    if (screen_is_active(screen_level_failed_window)) A36_Close();
    A1_Close();
}

// No screen opens or closes here; the switch only exchanges one phase flag for the other.
void logos_to_loading() {
    logo_phase = false;
    loading_phase = true;
}

void logos_to_main_menu() {
    A13_Close();
    A2_Open(screen_logos);
}

void logos_to_intro() {
    A13_Close();
    A23_Open(intro_comics);
}

// Runs at the switch, when the screen is already covered. The effect of this kind has no end node,
// so nothing is uncovered again.
void quit_game() { vorn_engine::RequestExit(); }

void menu_to_trophy_room() {
    // The trophy room can be asked for with or without this window open. With 31 open the switch
    // test expects A31_Close first, otherwise only A25_Open.
    if (screen_is_active(screen_view_mode)) A31_Close();
    close_menu_and_temple();
    A25_Open();
}

// level_choose comes after A3_Open, and the switch test fixes that order.
void menu_to_map() {
    A2_Close();
    A3_Open(false, 2);
    level_choose();
}

void menu_to_new_play_through() {
    A2_Close();
    // The progress is reset before the map opens and a level is chosen, so that both start from
    // the reset progress. Apart from this line the switch equals menu_to_map.
    reset_progress(false);
    A3_Open(false, 2);
    level_choose();
}

void menu_to_castle() {
    A2_Close();
    A18_Open(0);
}

void menu_to_gallery() {
    close_menu_and_temple();
    A19_Open(true, 0);
}

void map_to_menu() {
    A3_Close();
    A2_Open(screen_map);
}

void map_to_minigame() {
    A3_Close();
    // level_name is read when the switch runs, not when the transition was asked for, so it must
    // not change in between.
    A32_Open(level_name);
}

void map_to_level() {
    A3_Close();
    start_chosen_level();
}

void aborted_level_to_menu() {
    abort_level();
    A2_Open(screen_level);
}

// Closes the level like the aborted ones, but returns to the map, with the same arguments as
// minigame_to_map.
void refused_level_to_map() {
    abort_level();
    A3_Open(false, 1);
}

void aborted_level_to_castle() {
    abort_level();
    A18_Open(2);
}

void aborted_level_to_gallery() {
    abort_level();
    back_to_gallery();
}

void comics_to_menu() {
    A23_Close();
    A2_Open(screen_comics);
}

// Puts both screens back through the screen table, without A2_Open. trophy_room_to_menu is the way
// back that does call it.
void trophy_room_to_menu_and_temple() {
    A25_Close();
    screen_open(screen_temple);
    screen_open(screen_main_menu);
}

void trophy_room_to_menu() {
    A25_Close();
    A2_Open(from_nowhere);
}

// No level was won on the way: nothing to show as a gain.
void trophy_room_to_map() {
    A25_Close();
    A3_Open(false, 25);
}

void trophy_room_to_castle() {
    A25_Close();
    A18_Open(3);
}

// Unlike the other ways back to the gallery, the temple screen stays open under it.
void trophy_room_to_gallery() {
    A25_Close();
    A2_Open(from_nowhere);
    // Closes the main menu alone. back_to_gallery would close the temple too, and kind 26 must end
    // with 34 still open.
    screen_close(screen_main_menu);
    A19_Open(gallery_reopen_show_hero, gallery_battle_monster);
}

// Makes the level and its menu active again without A1_Open, so the level is resumed and not
// started anew.
void trophy_room_to_level() {
    A25_Close();
    screen_open(screen_level);
    screen_open(screen_ingame_menu);
}

void ended_level_to_map() {
    leave_ended_level();
    A3_Open(true, 1);
}

void ended_level_to_menu() {
    leave_ended_level();
    A2_Open(screen_level);
}

void ended_level_to_gallery() {
    leave_ended_level();
    back_to_gallery();
}

void ended_castle_level_to_castle() {
    // Closed without asking whether it is open, so leave_ended_level cannot stand in here: it
    // would skip this call when the window is not active, and the switch test expects it.
    A36_Close();
    A1_Close();
    A18_Open(1);
}

// Can be reached from the failed window, from the in-game menu or from neither, so each is closed
// only if open. start_chosen_level is not needed: the test sees the level choice, the music and
// the log line follow A1_Reopen.
void restart_level() {
    if (screen_is_active(screen_level_failed_window)) A36_Close();
    if (screen_is_active(screen_ingame_menu)) A4_Close();
    A1_Close();
    A1_Reopen();
}

// Closes the two windows first and then the menu. menu_to_intro is the same change without the
// windows.
void new_player_to_intro() {
    A48_Close();
    A9_Close();
    A2_Close();
    A23_Open(intro_comics);
}

void menu_to_intro() {
    A2_Close();
    A23_Open(intro_comics);
}

void castle_to_menu() {
    A18_Close();
    A2_Open(from_nowhere);
}

void castle_to_level() {
    A18_Close();
    A1_Open();
}

void minigame_to_menu() {
    A32_Close();
    A2_Open(screen_level);
}

void minigame_to_map() {
    A32_Close();
    A3_Open(false, 1);
}

void intro_to_menu() {
    A23_Close();
    A2_Open(from_nowhere);
}

void gallery_to_menu() {
    A19_Close();
    screen_open(screen_temple);
    screen_open(screen_main_menu);
    // The menu screens come back through the screen table and this kind's music flag is off, so
    // the music is started here.
    vorn_engine::PlayMusic("music_menu", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
}

// The battle starts as a level chosen on the map does, with music and log line, once the gallery
// and the menu are closed.
void gallery_to_battle() {
    A19_Close();
    A2_Close();
    start_chosen_level();
}

// Opens and closes no screen; the switch only writes to the gameplay log. The active slot is read
// at the switch, so it must already be the new one by then.
void change_player() {
    const int active = profile_slots.active_num;
    // No active slot: the line is still written, with no name.
    const std::string name =
        active >= 0 && active < profile_slot_count ? profile_slots.name[active] : std::string();
    // The blank line goes out without a time stamp and the next one with it, so each change
    // appears in the log as an empty line followed by one beginning like "000:00| ".
    log_gameplay(gamelog_blank_line, false);
    log_gameplay((boost::format(gamelog_change_player) % name).str(), true);
}

using effect = transition_effect;

// The size must follow the number of rows: one row too many does not compile, but one too few
// leaves a zeroed entry without any message. Kinds that share an effect share its nodes too, so
// the node names are not repeated here.
const std::array<transition_kind_entry, 40> kind_table = {{
    // kind, effect, start sound, end sound, "music_menu" at the end, on start, switch
    {transition_fade_out, effect::fade_out, false, false, false, nullptr, nullptr},
    {transition_fade_to_loading, effect::fade_out, false, false, true, &set_loading_phase, nullptr},
    {transition_logos_to_loading, effect::cloud, true, true, true, nullptr, &logos_to_loading},
    {transition_logos_to_main_menu, effect::cloud_loading, true, true, false, nullptr, &logos_to_main_menu},
    {transition_logos_to_intro, effect::cloud, true, true, false, nullptr, &logos_to_intro},
    {transition_quit_game, effect::fade_in_quit, false, false, false, nullptr, &quit_game},
    {transition_menu_to_trophy_room, effect::cloud_loading, true, true, false, nullptr, &menu_to_trophy_room},
    {transition_menu_to_map, effect::cloud, false, true, false, nullptr, &menu_to_map},
    {transition_menu_to_new_play_through, effect::cloud, true, false, false, nullptr, &menu_to_new_play_through},
    {transition_menu_to_castle, effect::cloud, true, true, false, nullptr, &menu_to_castle},
    {transition_menu_to_gallery, effect::cloud, true, true, false, nullptr, &menu_to_gallery},
    {transition_map_to_menu, effect::cloud, false, true, false, nullptr, &map_to_menu},
    {transition_map_to_minigame, effect::cloud, true, true, false, nullptr, &map_to_minigame},
    {transition_map_to_level, effect::cloud_loading, true, true, false, nullptr, &map_to_level},
    {transition_aborted_level_to_menu, effect::cloud, true, true, false, nullptr, &aborted_level_to_menu},
    {transition_refused_level_to_map, effect::cloud, true, true, false, nullptr, &refused_level_to_map},
    {transition_aborted_level_to_castle, effect::cloud, true, true, false, nullptr, &aborted_level_to_castle},
    {transition_aborted_level_to_gallery, effect::cloud, true, true, false, nullptr, &aborted_level_to_gallery},
    {transition_comics_to_menu, effect::cloud, true, true, false, nullptr, &comics_to_menu},
    {transition_trophy_room_to_menu_and_temple, effect::cloud, true, true, false, nullptr, &trophy_room_to_menu_and_temple},
    {transition_trophy_room_to_menu, effect::cloud, true, true, false, nullptr, &trophy_room_to_menu},
    {transition_trophy_room_to_map, effect::cloud, true, true, false, nullptr, &trophy_room_to_map},
    {transition_trophy_room_to_castle, effect::cloud, true, true, false, nullptr, &trophy_room_to_castle},
    {transition_trophy_room_to_gallery, effect::cloud, true, true, false, nullptr, &trophy_room_to_gallery},
    {transition_trophy_room_to_level, effect::cloud, true, true, false, nullptr, &trophy_room_to_level},
    {transition_ended_level_to_map, effect::cloud, true, true, false, nullptr, &ended_level_to_map},
    {transition_ended_level_to_menu, effect::cloud, true, true, false, nullptr, &ended_level_to_menu},
    {transition_ended_level_to_gallery, effect::cloud, true, true, false, nullptr, &ended_level_to_gallery},
    {transition_ended_castle_level_to_castle, effect::cloud, true, true, false, nullptr, &ended_castle_level_to_castle},
    {transition_restart_level, effect::cloud_loading, true, true, false, nullptr, &restart_level},
    {transition_new_player_to_intro, effect::cloud, true, true, false, nullptr, &new_player_to_intro},
    {transition_menu_to_intro, effect::cloud, true, true, false, nullptr, &menu_to_intro},
    {transition_castle_to_menu, effect::cloud, true, true, false, nullptr, &castle_to_menu},
    {transition_castle_to_level, effect::cloud_loading, true, true, false, nullptr, &castle_to_level},
    {transition_minigame_to_menu, effect::cloud, true, true, false, nullptr, &minigame_to_menu},
    {transition_minigame_to_map, effect::cloud, true, true, false, nullptr, &minigame_to_map},
    {transition_intro_to_menu, effect::cloud, true, true, false, nullptr, &intro_to_menu},
    {transition_gallery_to_menu, effect::cloud, true, true, false, nullptr, &gallery_to_menu},
    {transition_gallery_to_battle, effect::cloud_loading, true, true, false, nullptr, &gallery_to_battle},
    {transition_change_player, effect::cloud, true, false, false, nullptr, &change_player},
}};

}  // namespace

// Searches by number because the kinds have gaps and a position would not match. The pointer leads
// into the constant table and stays valid while the program runs; null means that there is no such
// kind.
const transition_kind_entry* find_transition_kind(int kind) {
    for (const transition_kind_entry& entry : kind_table)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

// For fade_out this is the node that uncovers the screen, as that effect has no covering phase.
const char* transition_start_node(transition_effect effect) {
    switch (effect) {
    case transition_effect::fade_out: return "trans_fadeout";
    case transition_effect::fade_in_quit: return "trans_fadein";
    case transition_effect::cloud: return "trans_cloud_start_3";
    case transition_effect::cloud_loading: return "trans_cloud_start_3_loading";
    }
    return nullptr;
}

// Null means that no second node follows, as for both fades, so callers must check before using
// the name.
const char* transition_end_node(transition_effect effect) {
    switch (effect) {
    case transition_effect::cloud: return "trans_cloud_end_3";
    case transition_effect::cloud_loading: return "trans_cloud_end_3_loading";
    default: return nullptr;
    }
}
