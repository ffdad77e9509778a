// The mosaic game's build, its stage handover and the dispatch of the screen's steps by stage.
#include "mosaic_game.h"

#include "minigame_screen.h"

#include "game_globals.h"
#include "player_progress.h"
#include "staged_loader.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"

#include <boost/format.hpp>

mosaic_game_state mosaic_game;

namespace {

// The wait before the stone rises: short coming from the part stage, longer on a direct start.
const int stage2_wait_after_parts_ms = 200;
const int stage2_wait_direct_ms = 1500;

// The two grids that have their nodes.
bool grid_known(int w, int h) { return (w == 6 && h == 5) || (w == 5 && h == 4); }

// The profile mark's entry of the mosaic's number 1..mosaic_count, or -1 (logged) for another.
int mark_index(const std::string& id, int number) {
    if (number >= 1 && number <= mosaic_count) return number - 1;
    VORN_LOGF(vorn_engine::LOG_WARNING,
              boost::format("mosaic [%1%]: mg_mosaic_num %2% is not 1 to %3%; it starts in its part stage and keeps no mark") %
                  id % number % mosaic_count);
    return -1;
}

void mark_set(int value) {
    const mosaic_game_state& g = mosaic_game;
    if (g.mosaic_index >= 0) player_progress.mg_mosaic[static_cast<size_t>(g.mosaic_index)] = value;
}

}  // namespace

std::string mosaic_size_name(const char* base) {
    return (boost::format("%1%_%2%x%3%") % base % mosaic_game.field_w % mosaic_game.field_h).str();
}

void mosaic_build(const std::string& id) {
    node_instance_remove_all(mosaic_game.effects);
    // Nothing of an earlier mosaic may answer for this one, also when this one is refused.
    mosaic_game = mosaic_game_state();
    mosaic_game_state& g = mosaic_game;
    vorn_engine::LuaState& script = game_script();
    const vorn_engine::StackValue own = script.GetGlobal(id);
    const vorn_engine::StackValue common = script.GetGlobal("p_common");
    if (!own.IsTable() || !common.IsTable()) return;
    g.field_w = own.GetField("field_w").ToInt();
    g.field_h = own.GetField("field_h").ToInt();
    if (!grid_known(g.field_w, g.field_h)) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("mosaic [%1%]: a grid of %2% by %3% has no nodes; the game does not start") %
                                              id % g.field_w % g.field_h);
        return;
    }
    g.active = true;
    g.id = id;
    g.win_shown = false;
    g.prist1 = own.GetField("prist_name_1").ToString();
    g.prist2 = own.GetField("prist_name_2").ToString();
    g.back = vorn_engine::GetNodeByName(mosaic_size_name("p_m_back"));
    g.dust = vorn_engine::GetNodeByName("p_m_dust");
    node_instance_list_reset(g.effects, 78);
    mosaic_parts_build(own, common);
    mosaic_tiles_build(own, common);
    g.mosaic_index = mark_index(id, own.GetField("mg_mosaic_num").ToInt());
    const bool marked = g.mosaic_index >= 0 && player_progress.mg_mosaic[static_cast<size_t>(g.mosaic_index)] > 0;
    g.stage = marked ? mosaic_tile_stage : mosaic_part_stage;
    if (marked)
        mosaic_start_stage2();
    else
        mosaic_start_stage1();
}

void mosaic_frame() {
    const mosaic_game_state& g = mosaic_game;
    if (!g.active || g.intro || g.flying) return;
    if (g.stage == mosaic_part_stage)
        mosaic_parts_update();
    else
        mosaic_tiles_update();
}

void mosaic_timer_step() {
    if (!mosaic_game.active) return;
    if (mosaic_game.stage == mosaic_part_stage) mosaic_parts_timer_step();
    if (mosaic_game.stage == mosaic_tile_stage) mosaic_tiles_timer_step();
}

void mosaic_render() {
    const mosaic_game_state& g = mosaic_game;
    if (!g.active) return;
    node_render(g.back);
    if (g.stage == mosaic_part_stage)
        mosaic_parts_render();
    else
        mosaic_tiles_render();
    // The rays turn around the picture while its win shows, as in the crash game.
    if (p_main.win_sequence.active) node_render(rays_node);
    node_render(g.dust);
}

void mosaic_win_show() {
    if (!mosaic_game.active) return;
    if (rays_node) rays_node->SetPosition(mosaic_game.back_pos.x, mosaic_game.back_pos.y, true);
    if (mosaic_game.stage == mosaic_part_stage)
        mosaic_parts_win_show();
    else
        mosaic_tiles_win_show();
}

void mosaic_start_stage2() {
    mosaic_game_state& g = mosaic_game;
    if (!g.active) return;
    // Played again: the part stage's picture stands whole from the start.
    const bool direct = g.stage == mosaic_tile_stage;
    // The part stage's texts are done: without an fx they would stay over the tiles.
    node_instance_remove_all(p_main.back_effects);
    if (direct) g.back1->AddChild(g.complete2, false);
    countdown_timer_start(g.intro_timer, direct ? stage2_wait_direct_ms : stage2_wait_after_parts_ms);
    g.stage = mosaic_tile_stage;
    mark_set(1);
    g.intro = true;
    g.intro_step = 0;
    p_main.minigame_busy = true;
}

void mosaic_start_stage1() {
    mosaic_game_state& g = mosaic_game;
    mark_set(0);
    g.intro = true;
    g.intro_step = 0;
    countdown_timer_start(g.intro_timer, 500);
    p_main.minigame_busy = true;
    for (int i = 0; i < g.num_parts; ++i) g.parts[static_cast<size_t>(i)].container->StartFx("noalpha");
}

void mosaic_solve() {
    mosaic_game_state& g = mosaic_game;
    if (!g.active) return;
    if (g.stage == mosaic_part_stage) {
        for (int i = 0; i < g.num_parts; ++i) {
            mosaic_part& p = g.parts[static_cast<size_t>(i)];
            p.placed = true;
            p.slot_index = i;
            g.slot_used[static_cast<size_t>(i)] = true;
            p.place->SetPosition(p.place_pos.x, p.place_pos.y, true);
        }
        g.order_count = 0;
    }
    minigame_win();
}

void mosaic_reset() {
    if (!mosaic_game.active) return;
    node_instance_remove_all(mosaic_game.effects);
    vorn_engine::UnloadResourceGroup("510");
}

int mosaic_stage() { return mosaic_game.stage; }
