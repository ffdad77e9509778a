/*
 * Holds the one progress record and gives it its starting values. reset_progress first sets what
 * belongs to a single play-through and, only when full is asked for, goes on to gold, castle,
 * trophies, tips, heroes and the statistics. The help pages open at the start come from the game
 * script, so profile_services has to be filled in before a full reset.
 */
#include "player_progress.h"

#include "profile_services.h"

#include <climits>

player_progress_record player_progress;

namespace {

// A new profile finds open the help pages that the game script lists; without the script or
// its table none are open.
void open_default_help_pages(player_progress_record& progress) {
    progress.is_gamehelp.fill(false);
    vorn_engine::LuaState* script = profile_services.game_script;
    if (!script || !profile_services.help_topic_index) return;
    const vorn_engine::StackValue help = script->GetGlobal("a44_gamehelp");
    if (!help.IsTable()) return;
    const vorn_engine::StackValue pages = help.GetField("open_pages");
    if (!pages.IsTable()) return;
    for (int i = 1; i <= pages.Length(); ++i) {
        const int topic = profile_services.help_topic_index(pages.GetAt(i).ToString());
        // A topic outside the array, such as 39, is skipped instead of being written past its end.
        if (topic >= 0 && topic < help_topic_count) progress.is_gamehelp[topic] = true;
    }
}

}  // namespace

void progress_add(int& value, int n) {
    // On overflow the builtin has already stored the wrapped sum, so it is replaced; the sign of n
    // tells which end was passed. INT_MAX - 2 plus 5 gives INT_MAX.
    if (__builtin_add_overflow(value, n, &value)) value = n > 0 ? INT_MAX : INT_MIN;
}

void reset_progress(bool full) {
    player_progress_record& p = player_progress;
    p.res_cur.fill(0);
    p.is_play = false;
    p.dif = 1;
    p.is_time = true;
    p.skips = 5;
    p.is_game_ending = false;
    p.is_game_win = false;
    p.chapter = 0;
    p.level_common = 0;
    // These two counters restart with each play-through; the other statistics last until a full
    // reset.
    p.stat_rank_hero_contract = 0;
    p.stat_zeus_nohelplevel_contract = 0;
    p.supertime = 0;
    p.temple_num = 0;
    p.temple_statue.fill(0);
    p.res_id.fill(-1);
    p.feat_data = land_rows_20{};
    p.feat_lp = land_rows_50{};
    if (profile_services.clear_modal_window) profile_services.clear_modal_window();
    p.feat_fm.fill(0);
    p.mg_mosaic.fill(0);
    p.name_mode.fill(0);
    p.bonus_fix.fill(0);
    // A later play-through starts with the reel of the first chapter.
    p.reel_name = p.play_lap > 0 ? "e1_start" : "";
    if (!full) return;

    p.score = 0;
    p.gold = 0;
    p.gold_draw = 0;
    p.is_tip.fill(true);
    p.castle_upgrade = 0;
    p.castle_coins = 0;
    p.castle_coins_draw = 0;
    p.castle_name.fill(std::string());
    p.extra_levels.fill(0);
    p.extra_levels[0] = 1;
    p.trophy.fill(-1);
    p.trophy_new.fill(-1);
    p.is_extra_first_time = true;
    p.is_extra_start_time = true;
    p.extra_num = 0;
    p.mainmenu_castle_tip = 0;
    p.is_show_tips = true;
    open_default_help_pages(p);
    p.is_monster_open.fill(false);
    p.is_hero_open.fill(false);
    p.is_hero_open[0] = true;
    p.play_lap = 0;
    // Assigns only the base part, so the fields declared in player_progress_record itself keep
    // what was set above.
    static_cast<progress_statistics&>(p) = progress_statistics();
}
