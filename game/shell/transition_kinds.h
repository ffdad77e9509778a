// What each transition kind does: its effect nodes, its sounds, its music and the switch it
// performs while the screen is covered.
#pragma once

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
