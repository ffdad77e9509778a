// The level modes of the picture games and the operations the screen calls for each.
#include "minigame_games.h"

#include "crash_game.h"
#include "level_services.h"
#include "mosaic_game.h"

namespace {

const minigame_game_ops games[] = {
    {"p_crash", &crash_build, &crash_update, &crash_after_win_step, &crash_render, &crash_win_show, &crash_solve,
     &crash_reset},
    {"p_mosaic", &mosaic_build, &mosaic_frame, &mosaic_timer_step, &mosaic_render, &mosaic_win_show, &mosaic_solve,
     &mosaic_reset},
};

}  // namespace

const minigame_game_ops* minigame_game_of(const std::string& mode) {
    for (const minigame_game_ops& g : games)
        if (mode == g.mode) return &g;
    return nullptr;
}

const minigame_game_ops* minigame_game() { return minigame_game_of(level_mode); }

bool minigame_in_part_stage() { return level_mode == "p_mosaic" && mosaic_stage() == mosaic_part_stage; }
