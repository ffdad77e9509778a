#include "standin_level.h"

#include "player_progress.h"
#include "standin_record.h"

standin_level_record standin_level;
bool level_window_open = false;
cover_manager interface_covers;
cover_manager hero_panel_covers;

void level_score_gold_restore() {
    standin_record("level_score_gold_restore");
    if (!standin_level.score_gold_saved) return;
    player_progress.score = standin_level.saved_score;
    player_progress.gold = standin_level.saved_gold;
    standin_level.score_gold_saved = false;
}

void tasks_uncover_all() { standin_record("tasks_uncover_all"); }
