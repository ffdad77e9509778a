/*
 * Reports the mosaic's one-shot calls by name and keeps no game state of its own.
 */
#include "standin_mosaic.h"

#include "standin_record.h"

void mosaic_build(const std::string&) { standin_record("mosaic_build"); }
// The per-frame steps show nothing and are not recorded.
void mosaic_frame() {}
void mosaic_timer_step() {}
void mosaic_render() {}
void mosaic_win_show() { standin_record("mosaic_win_show"); }
void mosaic_solve() { standin_record("mosaic_solve"); }
void mosaic_reset() { standin_record("mosaic_reset"); }
void mosaic_start_stage2() { standin_record("mosaic_start_stage2"); }
// A constant, so mosaic_start_stage2 reports its call without changing the stage seen here.
int mosaic_stage() { return 1; }
