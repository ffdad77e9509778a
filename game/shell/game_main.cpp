#include "game_main.h"

#include "bomb_node.h"
#include "vorn_config.h"
#include "vorn_core.h"

namespace {

bool game_frame() { return false; }

bool game_render() {
    vorn_engine::GetHge()->Gfx_Clear(0xFF000000);
    return false;
}

}  // namespace

int game_main() {
    vorn_engine::SetFrameCallback(game_frame);
    vorn_engine::SetRenderCallback(game_render);
    vorn_engine::SetAppName("Quorvane");
    vorn_engine::SetLogging(false);
    vorn_engine::SetIcon(101);
    vorn_engine::SetConfigDefaults();
    vorn_engine::GetCoreConfig().fullscreen = false;
    if (vorn_engine::InitCore(nullptr)) {
        register_bomb_node_type();
        vorn_engine::RunCore();
    }
    vorn_engine::ShutdownCore();
    return 0;
}
