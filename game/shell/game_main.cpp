#include "game_main.h"

#include "bomb_node.h"
#include "game_callbacks.h"
#include "game_globals.h"
#include "game_init.h"
#include "logos_screen.h"
#include "screen_dispatch.h"

#include "platform.h"
#include "vorn_config.h"
#include "vorn_core.h"

namespace {

const int screen_width = 1024;
const int screen_height = 768;
const int default_volume = 50;
const uint16_t icon_resource = 101;

// A desktop of unknown size is taken to fit: the player's settings decide then.
bool usable_desktop_fits() {
    int width = 0, height = 0;
    if (!platform::GetSystem().GetUsableDesktop(&width, &height)) return true;
    return width >= screen_width && height >= screen_height;
}

// Beside the window's start: the game's script, and the first screen's pictures.
void read_ahead() {
    game_script_read_ahead();
    logos_read_ahead();
}

}  // namespace

bool game_start() {
    vorn_engine::SetFrameCallback(screen_frame_dispatch);
    vorn_engine::SetRenderCallback(game_render);
    vorn_engine::SetFocusLostCallback(on_focus_lost);
    vorn_engine::SetFocusGainCallback(on_focus_gain);
    vorn_engine::SetExitCallback(on_exit);
    vorn_engine::SetState1003Callback(on_state_1003);

    vorn_engine::SetLocalFolder(false);
    vorn_engine::SetAppName("Quorvane");
    vorn_engine::SetIcon(icon_resource);
    // The engine log ("game.log" in the per-user folder) stays on: set-aside files, refused
    // values and failed saves are what a player sends when something went wrong.
    vorn_engine::SetLogging(true);

    vorn_engine::SetConfigDefaults();
    vorn_engine::CoreConfig& config = vorn_engine::GetCoreConfig();
    config.screen_width = screen_width;
    config.screen_height = screen_height;
    // What "config.lua" finds here it may change.
    config.fullscreen = true;
    config.sound_volume = default_volume;
    config.music_volume = default_volume;

    vorn_engine::SetBesideStartCallback(read_ahead);
    if (!vorn_engine::InitCore(nullptr)) {
        game_script_forget_ahead();
        return false;
    }
    // Asked once the video is up: asked before, it started and stopped the video a first time.
    desktop_fits = usable_desktop_fits();
    if (!desktop_fits) vorn_engine::SetFullscreen(true);
    register_bomb_node_type();
    game_data_init();
    game_init();
    return true;
}

void game_stop() {
    game_exit();
    vorn_engine::ShutdownCore();
}

int game_main() {
    if (game_start()) {
        vorn_engine::RunCore();
        game_stop();
        return 0;
    }
    // A start that failed ends with status 1; a second instance, which hands over to the
    // first, with 0.
    const int status = vorn_engine::GetStartError().empty() ? 0 : 1;
    vorn_engine::ShutdownCore();
    return status;
}
