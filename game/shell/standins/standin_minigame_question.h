// Stand-in for what the question dialog needs of the mini-game screen: its question flag,
// held while a question of the mini-game is up, and the solve that a yes to kind 15 runs.
#pragma once

struct p_main_question_record {
    // The mini-game ignores its input while a question it asked is up.
    bool question_open = false;
};
extern p_main_question_record p_main;

// Solves the current mini-game; here it only reports the call.
void minigame_solve();

// The mini-game screen's steps: Escape asks whether to leave it (kind 11), a click whether to
// solve it (kind 15); nothing while its question is up or a transition runs.
