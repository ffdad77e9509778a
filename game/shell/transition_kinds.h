// What each transition kind does: its effect nodes, its sounds, its music and the switch it
// performs while the screen is covered.
#pragma once

// The kinds of transition the game starts (start_transition), each by what it switches.
enum transition_kind_id : int {
    transition_fade_out = 0,
    transition_fade_to_loading = 1,
    transition_logos_to_loading = 2,
    transition_logos_to_main_menu = 3,
    transition_logos_to_intro = 4,
    transition_quit_game = 6,
    transition_menu_to_trophy_room = 7,
    transition_menu_to_map = 8,
    transition_menu_to_new_play_through = 9,
    transition_menu_to_castle = 10,
    transition_menu_to_gallery = 11,
    transition_map_to_menu = 13,
    transition_map_to_minigame = 14,
    transition_map_to_level = 15,
    transition_aborted_level_to_menu = 18,
    transition_aborted_level_to_castle = 19,
    transition_aborted_level_to_gallery = 20,
    transition_comics_to_menu = 21,
    transition_trophy_room_to_menu_and_temple = 22,
    transition_trophy_room_to_menu = 23,
    transition_trophy_room_to_map = 24,
    transition_trophy_room_to_castle = 25,
    transition_trophy_room_to_gallery = 26,
    transition_trophy_room_to_level = 27,
    transition_ended_level_to_map = 29,
    transition_ended_level_to_menu = 30,
    transition_ended_level_to_gallery = 31,
    transition_ended_castle_level_to_castle = 32,
    transition_restart_level = 33,
    transition_new_player_to_intro = 36,
    transition_menu_to_intro = 37,
    transition_castle_to_menu = 38,
    transition_castle_to_level = 39,
    transition_minigame_to_menu = 40,
    transition_minigame_to_map = 41,
    transition_intro_to_menu = 42,
    transition_gallery_to_menu = 43,
    transition_gallery_to_battle = 44,
    transition_change_player = 45,
    // A level whose start was refused (a broken script or table) back to the map it was
    // chosen on.
    transition_refused_level_to_map = 46,
};

enum class transition_effect {
    // No start phase: "trans_fadeout" is the end effect at once.
    fade_out,
    // "trans_fadein" after the music stops; the covered screen is not uncovered again.
    fade_in_quit,
    cloud,
    // The cloud curtain that covers a long load.
    cloud_loading,
};

struct transition_kind_entry {
    int kind;
    transition_effect effect;
    // "trans_cloud_start" with the start node, "trans_cloud_end" after the switch.
    bool start_sound;
    bool end_sound;
    // "music_menu" once the end effect has run out.
    bool menu_music_at_end;
    // Run when the transition starts; may be null.
    void (*on_start)();
    // The switch, run once the start effect has covered the screen; may be null.
    void (*on_switch)();
};

// Null for a kind that the game never starts.
const transition_kind_entry* find_transition_kind(int kind);
// NODES names. The start node of fade_out serves as its end effect; fade_out has no end
// node (it never switches) and fade_in_quit none either (it keeps its start node).
const char* transition_start_node(transition_effect effect);
const char* transition_end_node(transition_effect effect);
