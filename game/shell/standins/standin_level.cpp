#include "standin_level.h"

#include "player_progress.h"
#include "standin_record.h"

#include "vorn_timer.h"

#include <algorithm>
#include <array>

standin_level_record standin_level;
bool level_window_open = false;
bool gallery_battle_flag = false;
cover_manager interface_covers;
cover_manager hero_panel_covers;
int level_clock_ms = 0;

namespace {

std::array<bool, timer_pause_source_count> timer_pause_holds{};

}  // namespace

void level_score_gold_restore() {
    standin_record("level_score_gold_restore");
    if (!standin_level.score_gold_saved) return;
    player_progress.score = standin_level.saved_score;
    player_progress.gold = standin_level.saved_gold;
    standin_level.score_gold_saved = false;
}

void tasks_uncover_all() { standin_record("tasks_uncover_all"); }

void timer_pause_hold(timer_pause_source source, bool held) { timer_pause_holds[source] = held; }

bool timer_paused() { return std::find(timer_pause_holds.begin(), timer_pause_holds.end(), true) != timer_pause_holds.end(); }

bool timer_paused_by(timer_pause_source source) { return timer_pause_holds[source]; }

void timer_pause_clear_all() { timer_pause_holds.fill(false); }

void level_clock_step() {
    if (!timer_paused()) level_clock_ms += vorn_engine::GetTimerDeltaMs();
}
