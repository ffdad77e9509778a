// Stand-ins for the mosaic game's operations called by the mini-game screen: each records
// one-shot call; the game stays in its tile stage.
#pragma once

#include <string>

void mosaic_build(const std::string& id);
void mosaic_frame();
void mosaic_timer_step();
void mosaic_render();
void mosaic_win_show();
void mosaic_solve();
void mosaic_reset();
void mosaic_start_stage2();
// 0 in the part stage, 1 in the tile stage.
int mosaic_stage();
