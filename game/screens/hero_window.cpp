// The hero presentation (screen 6): its build, the appear and leave sequences on two timers,
// the game-won record and the follow-up of each origin.
#include "hero_window.h"

#include "countdown_timer.h"
#include "id_tables.h"
#include "key_sets.h"
#include "main_menu.h"
#include "menu_gui.h"
#include "node_instances.h"
#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"
#include "reel_player.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "staged_loader.h"
#include "call_record.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

namespace {

const int fade = vorn_engine::kDefaultFade;
const int instance_layer = 50;
const char* const final_hero = "h08_zeu";

// A chain of timed steps. `step` names the one that runs when the timer next expires, so during a
// wait it is the step still to come, not the one just done. An expired timer does not end the
// chain; the last step has to clear `running`.
struct hero_sequence {
    bool running = false;
    int step = 0;
    countdown_timer timer;
};

// Each origin's music at open (none: unchanged) and at the end.
struct origin_music {
    const char* at_open;
    const char* at_end;
};
// Indexed by `hero_origin`, so the rows must stay in the order of hero_window_origin: row 2 is
// hwo_final_battle, which changes no music at either end. A new origin needs a row here and a
// wider range check in A6_Open.
const origin_music music_of[] = {
    {"music_hero", "music_menu"}, {"music_hero", "music_map"}, {nullptr, nullptr},
    {"music_hero", "music_menu"}, {"music_hero", "music_screen"},
};

std::string hero_id, text_key, shown_text;
int hero_origin = hwo_menu_reel;
hero_sequence hero_appear, hero_leave;
vorn_engine::LuaVector back_show_pos, back_hide_pos;
vorn_engine::NodePtr hero_sky, cloud_cover, back_node, hero_panel_node, hero_picture;
vorn_engine::Gui::ButtonPtr ok_button;
node_instance_list hero_instances;

void play_sound(const std::string& sound) { vorn_engine::PlaySoundByName(sound, fade); }

void rays_fx(const char* fx) {
    if (rays_light_node) rays_light_node->StartFx(fx);
}

// The count of 1 leaves step 0 to A6_Frame, so the first step runs in the frame loop and not
// inside the caller, which may still be building the screen.
void sequence_start(hero_sequence& sequence) {
    sequence.running = true;
    sequence.step = 0;
    countdown_timer_start(sequence.timer, 1);
}

// Moves on to the following step and sets how long it waits. The effects the present step starts
// are not waited for; only `ms` spaces the steps.
void sequence_next(hero_sequence& sequence, int ms) {
    ++sequence.step;
    countdown_timer_start(sequence.timer, ms);
}

void slide_back_button(const char* fx, const vorn_engine::LuaVector& to) {
    const vorn_engine::LuaVector from = back_node->GetPosition();
    back_node->StartFxBetween(fx, from.x, from.y, to.x, to.y);
}

// Only the eight heroes of the profile have a flag; a hero past them is logged and left out.
void mark_open(const std::string& hero) {
    const int index = hero_index(hero);
    if (index >= 0 && index < hero_count) {
        player_progress.is_hero_open[static_cast<size_t>(index)] = true;
        return;
    }
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("hero window: [%1%] has no open flag") % hero);
}

vorn_engine::LuaVector pos_of(const vorn_engine::StackValue& table, const char* key) {
    if (!table.IsTable() || !table.GetField(key).IsTable()) log_missing(std::string("a6_heroopen.") + key);
    const std::pair<float, float> p = script_pair(table, key);
    return vorn_engine::LuaVector{p.first, p.second};
}

// Each lookup passes a non-table on unchanged, so the one test at the end catches a missing
// `texts`, a missing a6_heroopen or a missing key. Lua lists count from 1. A failure is logged and
// gives an empty text, and the window still opens.
std::string first_text(const std::string& key) {
    const vorn_engine::StackValue texts = vorn_engine::LuaState::Instance().GetGlobal("texts");
    const vorn_engine::StackValue table = texts.IsTable() ? texts.GetField("a6_heroopen") : texts;
    const vorn_engine::StackValue list = table.IsTable() ? table.GetField(key) : table;
    if (!list.IsTable() || list.GetAt(1).IsNil()) {
        log_missing("texts.a6_heroopen." + key);
        return std::string();
    }
    return list.GetAt(1).ToString();
}

// Needs hero_id and text_key set beforehand, since names are built from them: "h08_zeu" gives
// a6_hero_h08_zeu and a6_portrait_h08_zeu. Panel and picture are put on noalpha and wait there for
// the appear steps to bring them in.
void build() {
    cloud_cover = vorn_engine::GetNodeByName("a6_cloud_cover");
    back_node = vorn_engine::GetNodeByName("a6_button_back");
    const vorn_engine::StackValue table = screen_table("a6_heroopen");
    if (!table.IsTable()) log_missing("a6_heroopen");
    back_show_pos = table.IsTable() ? pos_of(table, "button_back_show_pos") : vorn_engine::LuaVector{};
    back_hide_pos = table.IsTable() ? pos_of(table, "button_back_hide_pos") : vorn_engine::LuaVector{};
    ok_button = gui_button_get("a6_ok");
    // Without its button Escape still sends the hero off.
    if (ok_button) {
        ok_button->SetOnClick([](vorn_engine::Gui::Button*) { A6_StartClose(); });
        // As a child the button slides along with back_node, so moving the parent is enough.
        back_node->AddChild(ok_button, false);
    }
    back_node->SetPosition(back_hide_pos.x, back_hide_pos.y, true);
    node_instance_list_reset(hero_instances, instance_layer);
    hero_panel_node = vorn_engine::GetNodeByName("a6_panel");
    const vorn_engine::TextNodePtr text = vorn_engine::GetTextNode("nt_a6_hero_win_text");
    hero_panel_node->AddChild(text, false);
    hero_panel_node->AddChild(vorn_engine::GetTextNode("nt_a6_hero_win_con"), false);
    hero_panel_node->StartFx("noalpha");
    shown_text = first_text(text_key);
    text->SetTextUtf8(shown_text);
    // Its own nodes: the gallery's pictures stand elsewhere and look otherwise.
    hero_picture = vorn_engine::GetNodeByName("a6_hero_" + hero_id);
    hero_picture->AddChild(vorn_engine::GetNodeByName("a6_portrait_" + hero_id), false);
    hero_picture->StartFx("noalpha");
    sequence_start(hero_appear);
    hero_sky = vorn_engine::GetNodeByName("sky_main_openhero");
    hero_sky->StartFx("a6_map_sky_app");
    cloud_cover->StartFx("a6_map_cover_app");
    // A leave left unfinished by an earlier open must not go on here: its last step would close
    // the new window.
    hero_leave.running = false;
}

// Runs at open, so the win is recorded before the presentation plays. The changes come before the
// two saves; one made after them would stay in memory only. The ending's reel is queued on lap 0
// alone; on later laps reel_name keeps its value.
void record_game_won() {
    player_progress.is_game_ending = false;
    player_progress.is_game_win = true;
    mark_open(final_hero);
    if (player_progress.play_lap == 0) {
        player_progress.extra_num = 1;
        player_progress.reel_name = "e7_final_a";
    }
    save_profile_list();
    save_profile();
}

// Rays and picture come in step 0, the panel 2000 ms later and the back button 1000 ms after that,
// so input opens about 3000 ms after step 0.
void appear_step() {
    if (hero_appear.step == 0) {
        sequence_next(hero_appear, 2000);
        rays_fx("a6_hero_app");
        hero_picture->StartFx("a6_hero_app");
        node_instance_create_at(hero_instances, "a6_heroapp_" + hero_id, "");
        play_sound("hero_app");
    } else if (hero_appear.step == 1) {
        sequence_next(hero_appear, 1000);
        hero_panel_node->StartFx("a6_panel_app");
        play_sound("win_scrool_app");
        // GetChild counts from 0, so index 2 is the third child and the count must be above 2
        // before it is touched.
        if (hero_panel_node->GetChildCount() > 2) hero_panel_node->GetChild(2)->StartFx("noalpha");
    } else {
        // From here A6_Input lets input through, even while the button is still sliding in.
        hero_appear.running = false;
        slide_back_button("a31_show", back_show_pos);
    }
}

// Uses hero_origin as an index without a test, because A6_Open has already brought it into range.
// hwo_map_reel gets nothing beyond its music.
void follow_up() {
    const char* music = music_of[hero_origin].at_end;
    if (music) vorn_engine::PlayMusic(music, fade, fade);
    if (hero_origin == hwo_final_battle) start_transition(transition_ended_level_to_menu);
    if (hero_origin == hwo_menu_final) A2_StartPendingReel();
    if (hero_origin == hwo_castle_reel) rays_fx("a6_hero_app");
}

// Button and panel go first, picture and rays 70 ms later, sky and clouds after 1600 more, and the
// end comes 700 after that: 70 + 1600 + 700 = 2370 ms from step 0.
void leave_step() {
    if (hero_leave.step == 0) {
        sequence_next(hero_leave, 70);
        slide_back_button("a31_hide", back_hide_pos);
        hero_panel_node->StartFx("a6_hero_dis");
        node_instance_create_at(hero_instances, "a6_herodis_" + hero_id, "");
        play_sound("hero_dis");
    } else if (hero_leave.step == 1) {
        sequence_next(hero_leave, 1600);
        hero_picture->StartFx("a6_hero_dis");
        rays_fx("a6_hero_dis");
    } else if (hero_leave.step == 2) {
        sequence_next(hero_leave, 700);
        // Undoes the A2_HideWithCloud of A6_Open before cover and sky start to go, so the menu is
        // there when they clear.
        if (hero_origin == hwo_menu_final) A2_ShowWithCloud();
        cloud_cover->StartFx("a6_map_cover_dis");
        hero_sky->StartFx("a6_map_sky_dis");
    } else {
        // The order counts: the instances are removed before the groups are unloaded, and the
        // screen is closed before follow_up, which may start a transition or another reel.
        hero_leave.running = false;
        rays_fx("nofx");
        node_instance_remove_all(hero_instances);
        vorn_engine::UnloadResourceGroup("450");
        vorn_engine::UnloadResourceGroup("19");
        screen_close(screen_hero_window);
        reel_resume();
        follow_up();
    }
}

}  // namespace

void A6_Open(const std::string& hero, const std::string& key, int from) {
    call_record("A6_Open");
    screen_open(screen_hero_window);
    hero_id = hero;
    text_key = key;
    // An origin the table lacks is taken as a reel's over the menu.
    hero_origin = from >= hwo_menu_reel && from <= hwo_castle_reel ? from : hwo_menu_reel;
    vorn_engine::LoadResourceGroup("6");
    build();
    // Set before record_game_won so that its saves include this hero too; for the other origins
    // the flag is set without a save here.
    mark_open(hero);
    if (hero_origin == hwo_menu_final) A2_HideWithCloud();
    if (music_of[hero_origin].at_open) vorn_engine::PlayMusic(music_of[hero_origin].at_open, fade, fade);
    rays_fx("noalpha");
    if (hero_origin == hwo_final_battle || hero_origin == hwo_menu_final) record_game_won();
}

// Starts from step 0 whatever the state. A6_Input, which serves both Escape and the button, stays
// shut while a sequence runs, and that keeps a second click from restarting the leave.
void A6_StartClose() { sequence_start(hero_leave); }

void A6_Input() {
    if (hero_appear.running || hero_leave.running) return;
    // Escape is tried first and returns, so key and button cannot both start the leave in one
    // frame.
    if (keys_cancel.AnyReleased()) {
        A6_StartClose();
        return;
    }
    if (ok_button) ok_button->Input();
}

// Runs at most one step of each sequence per frame, however late its timer is.
void A6_Frame() {
    if (hero_appear.running && countdown_timer_update(hero_appear.timer)) appear_step();
    if (hero_leave.running && countdown_timer_update(hero_leave.timer)) leave_step();
}

// Draws from back to front: the clouds go over panel and picture, and the back button, with the ok
// button as its child, lies above the clouds.
void A6_Render() {
    node_render(hero_sky);
    node_render(rays_light_node);
    node_render(hero_panel_node);
    node_render(hero_picture);
    node_instance_list_update(hero_instances);
    node_render(cloud_cover);
    node_render(back_node);
}

hero_window_view hero_window_state() {
    return {hero_appear.running ? hero_appear.step : -1, hero_leave.running ? hero_leave.step : -1, hero_id, shown_text};
}
