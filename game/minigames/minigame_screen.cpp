// The mini-game screen's open, close, input, frame and render steps, its panels and tip window.
#include "minigame_screen.h"

#include "minigame_games.h"

#include "game_globals.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "key_sets.h"
#include "level_services.h"
#include "menu_gui.h"
#include "node_instances.h"
#include "question_dialog.h"
#include "screen_table.h"
#include "screen_steps.h"
#include "call_record.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_gui_factory.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

// Holds the one screen object and carries a mini-game level from opening to leaving. Opening reads
// the level's and the common script tables, prepares panels, tip and win nodes, and builds the
// game last. After that, input goes to one receiver per frame: the win presentation, the tip or
// the play step, while timers and drawing run separately. The picture game is looked up by the
// current level mode at each use, so that mode must stay unchanged until the screen has closed.
p_main_screen p_main;

namespace {

// Releases within this time after the tip appears do not close it.
const int tip_wait_ms = 500;

// The fx starts from where the node is now and moves to the target.
void slide(const vorn_engine::NodePtr& node, const char* fx, const vorn_engine::LuaVector& to) {
    if (!node) return;
    const vorn_engine::LuaVector from = node->GetPosition();
    node->StartFx(fx);
    if (const vorn_engine::FxPtr& f = node->GetFx()) f->Start(from.x, from.y, to.x, to.y);
}

void place(const vorn_engine::NodePtr& node, const vorn_engine::LuaVector& at) {
    if (node) node->SetPosition(at.x, at.y, true);
}

// A button of GUI with its click bound to the screen; null (and logged by the factory) when missing.
vorn_engine::Gui::ButtonPtr bound_button(const char* name, void (p_main_screen::*click)()) {
    vorn_engine::Gui::ButtonPtr button = gui_button_get(name);
    // The handler ignores the clicked button.
    if (button) button->SetOnClick(boost::bind(click, &p_main));
    // The button does nothing by itself: its click comes only through the Input call that
    // play_input makes.
    return button;
}

void button_input(const vorn_engine::Gui::ButtonPtr& button) {
    if (button) button->Input();
}

void play_sound(const char* name) { vorn_engine::PlaySoundByName(name, vorn_engine::kDefaultFade); }

void play_start_sound() { play_sound("p_start"); }

}  // namespace

void p_main_screen::read_common(const vorn_engine::StackValue& common) {
    menu_pos_hide = vorn_engine::ReadLuaVector(common.GetField("menu_pos_hide"));
    menu_pos_show = vorn_engine::ReadLuaVector(common.GetField("menu_pos_show"));
    help_pos_hide = vorn_engine::ReadLuaVector(common.GetField("help_pos_hide"));
    help_pos_show = vorn_engine::ReadLuaVector(common.GetField("help_pos_show"));
    screen_border_dx1 = static_cast<float>(common.GetField("screen_border_dx1").ToNumber());
    screen_border_dx2 = static_cast<float>(common.GetField("screen_border_dx2").ToNumber());
    screen_border_dy1 = static_cast<float>(common.GetField("screen_border_dy1").ToNumber());
    screen_border_dy2 = static_cast<float>(common.GetField("screen_border_dy2").ToNumber());
}

void p_main_screen::build_menu_panel() {
    menu_panel = vorn_engine::GetNodeByName("p_int_menu_main");
    menu = bound_button("p_menu", &p_main_screen::menu_button);
    tip_button = bound_button("p_tip", &p_main_screen::tip_show);
    // A missing button is left out, and the panel works with the other one.
    for (const vorn_engine::Gui::ButtonPtr& b : {menu, tip_button})
        if (b) menu_panel->AddChild(b, false);
    // Starting from the hidden position matters, since slide() takes the node's current position
    // as the start of its movement.
    place(menu_panel, menu_pos_hide);
}

void p_main_screen::build_help_panel(const vorn_engine::StackValue& common, const vorn_engine::StackValue& own) {
    help.panel = vorn_engine::GetNodeByName("p_int_help_main");
    help.holder = vorn_engine::GetNodeByName("empty");
    help.button = bound_button("p_help", &p_main_screen::solve_button);
    help.frame = vorn_engine::GetNodeByName("p_int_button_help_loading_1");
    help.bar = vorn_engine::GetNodeByName("p_int_button_help_loading_2");
    help.help_time = common.IsTable() ? common.GetField("def_help_time").ToInt() : 0;
    const int own_time = own.IsTable() ? own.GetField("help_time").ToInt() : 0;
    // The level's own time wins only when above zero: with 60000 in common, an own value of 30000
    // gives 30000, and 0 or no table keeps 60000.
    if (own_time > 0) help.help_time = own_time;
    // Needs help.bar to be set already, because the bar's full rectangle is read from it here.
    help_recharge_open(help);
    // Clears the holder first so that it carries just the button, frame and bar added below.
    help.holder->RemoveAllChildren(false);
    if (help.button) help.holder->AddChild(help.button, false);
    help.holder->AddChild(help.frame, false);
    help.holder->AddChild(help.bar, false);
    // The button stays hidden while the bar charges; help_recharge_step shows it once the time is
    // up.
    if (help.button) help.button->SetVisible(false);
    help.panel->AddChild(help.holder, false);
    place(help.panel, help_pos_hide);
}

void p_main_screen::open(const std::string& id) {
    screen_open(screen_minigame);
    is_open = true;
    question_open = false;
    minigame_id = id;
    solving = false;
    sky = vorn_engine::GetNodeByName("sky_main");
    vorn_engine::LuaState& script = game_script();
    const vorn_engine::StackValue common = script.GetGlobal("p_common");
    const vorn_engine::StackValue own = script.GetGlobal(id);
    const bool playable = common.IsTable() && own.IsTable();
    // Opening goes on even without the tables, so that the screen can be drawn; input() then sends
    // the player back to the map.
    data_missing = !playable;
    if (!playable)
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("mini-game [%1%]: %2% is missing; the game does not start") %
                                              id % (common.IsTable() ? id : std::string("p_common")));
    if (common.IsTable()) read_common(common);
    build_menu_panel();
    build_help_panel(common, own);

    tip_shown = false;
    tip = vorn_engine::GetNodeByName(own.IsTable() ? own.GetField("tip_node").ToString() : std::string());
    tip_pos = tip->GetPosition();
    tip_dark = vorn_engine::GetNodeByName("p_int_tip_win_dark");
    // render() draws the tip and its dark layer whether or not tip_shown is set, so their look
    // depends on the fx running on them.
    tip->StartFx("noalpha");
    tip_dark->StartFx("noalpha");

    // Leaving after a win does not clear this flag, and the screen object outlives the level. Left
    // set, it would send the next level's input straight to the win presentation.
    win_sequence.active = false;
    win_sequence.text = vorn_engine::GetNodeByName("nt_p_win_text");
    win_sequence.next = vorn_engine::GetNodeByName("nt_p_win_continue");
    win_sequence.text->StartFx("noalpha");
    win_sequence.next->StartFx("noalpha");

    // Must be cleared before the game is built below, because a mosaic's build sets it again for
    // its opening.
    minigame_busy = false;
    panels_shown = false;
    panels_show();
    is_start_show_tip = own.IsTable() && own.GetField("is_start_show_tip").ToBool();
    if (is_start_show_tip && level_mode != "p_mosaic") tip_show();

    node_instance_list_reset(back_effects, 79);
    node_instance_list_reset(front_effects, 80);
    // Drops calls still waiting from an earlier opening before the start sound is queued.
    delayed_calls.Clear();
    vorn_engine::PlayMusic("music_minigame", 1500, 3000);
    delayed_calls.Add(&play_start_sound, 500);
    log_gameplay((boost::format(gamelog_minigame_start) % minigame_id).str(), true);
    play_time = 0;
    // The game clears what an earlier one left, also when its data is missing.
    if (const minigame_game_ops* game = minigame_game()) game->build(id);
}

// The effects and resource groups are released on every call, but the game is reset only if the
// screen was open, so a second close does not reset it twice.
void p_main_screen::close() {
    screen_close(screen_minigame);
    node_instance_remove_all(front_effects);
    node_instance_remove_all(back_effects);
    vorn_engine::UnloadResourceGroup("500");
    vorn_engine::UnloadResourceGroup("450");
    if (!is_open) return;
    is_open = false;
    if (const minigame_game_ops* game = minigame_game()) game->reset();
}

void p_main_screen::panels_show() {
    slide(menu_panel, "p_menu_show", menu_pos_show);
    slide(help.panel, "p_help_show", help_pos_show);
    // Set as the slide begins, not when it ends, so the buttons take input from the next play step
    // on.
    panels_shown = true;
}

void p_main_screen::panels_hide() {
    slide(menu_panel, "p_menu_hide", menu_pos_hide);
    slide(help.panel, "p_help_hide", help_pos_hide);
    panels_shown = false;
}

void p_main_screen::tip_show() {
    tip_shown = true;
    countdown_timer_start(tip_timer, tip_wait_ms);
    // Puts the tip back where open() found it before the fx starts.
    place(tip, tip_pos);
    tip->StartFx("a30_win_app");
    tip_dark->StartFx("p_tip_app");
    play_sound("m_reel");
}

// Both buttons only open a question. The solving itself comes later through minigame_solve(), once
// the dialog has its yes.
void p_main_screen::menu_button() { A11_Open(qk_p_menu, 0); }
void p_main_screen::solve_button() { A11_Open(qk_p_solve, 0); }

// Closes the tip on a click or cancel release once the wait is over; the game and panels get no
// input until then.
void p_main_screen::tip_input() {
    if (!countdown_timer_update(tip_timer)) return;
    if (!keys_click.AnyReleased() && !keys_cancel.AnyReleased()) return;
    tip->StartFx("a30_win_dis");
    tip_dark->StartFx("p_tip_dis");
    tip_shown = false;
    play_sound("menu_up");
}

void p_main_screen::play_input() {
    // The game goes first, so a click that picks up a part sets minigame_busy before the panel
    // check below and does not also reach a button.
    if (const minigame_game_ops* game = minigame_game()) game->update();
    // The last placement has won: nothing more for this frame.
    if (win_sequence.active) return;
    // While a part is held or an opening runs, cancel does not open the menu question either.
    if (panels_shown && !minigame_busy) {
        if (keys_cancel.AnyReleased()) {
            A11_Open(qk_p_menu, 0);
            return;
        }
        button_input(menu);
        button_input(tip_button);
        if (help.ready) button_input(help.button);
    }
    const int delta = vorn_engine::GetTimerDeltaMs();
    // Play time and help charge grow only here, so both stand still during a question, a tip, a
    // transition or the win presentation.
    play_time += delta;
    const bool was_ready = help.ready;
    help_recharge_step(help, delta);
    // Compares with the state before the step, so the effect and sound come once per charge and
    // not on each later frame.
    if (help.ready && !was_ready) {
        node_instance_create_at(front_effects, "p_int_help_ready", "p_int_help_ready");
        play_sound("p_solve_ready");
    }
}

// The order of the checks matters. The win comes before solving, because solving stays set through
// a solved game's win and would otherwise block the click that ends it. An open question or a
// running transition holds back everything, including the way back to the map.
void p_main_screen::input() {
    if (!is_open || question_open || transition_busy()) return;
    // Without its data there is no game to play or solve: back where the level came from.
    if (data_missing)
        start_transition(transition_minigame_to_map);
    else if (win_sequence.active)
        win_sequence_input();
    else if (solving)
        return;
    else if (tip_shown)
        tip_input();
    else
        play_input();
}

// Runs apart from input(), so the game's timers and delayed calls go on while a question or the
// tip is up.
void p_main_screen::frame() {
    if (!is_open) return;
    delayed_calls.Update();
    if (const minigame_game_ops* game = minigame_game()) game->timer_step();
}

// Draws from back to front: sky, game, panels, tip, effects, and the win texts on top while the
// presentation runs.
void p_main_screen::render() {
    if (!is_open) return;
    node_render(sky);
    if (const minigame_game_ops* game = minigame_game()) game->render();
    node_render(menu_panel);
    node_render(help.panel);
    node_render(tip_dark);
    node_render(tip);
    node_instance_list_update(back_effects);
    node_instance_list_update(front_effects);
    if (!win_sequence.active) return;
    node_render(win_sequence.text);
    node_render(win_sequence.next);
}

void p_main_screen::solve() {
    // Set before the game solves, since the mosaic reports its win from within that call. It
    // blocks play until the win begins, and is cleared by the next open() or by the mosaic's
    // second stage.
    solving = true;
    if (const minigame_game_ops* game = minigame_game()) game->solve();
    log_gameplay(gamelog_minigame_solve, true);
}

void minigame_win() { p_main.win(); }
void minigame_solve() { p_main.solve(); }
void minigame_panels_show() { p_main.panels_show(); }
void minigame_tip_show() { p_main.tip_show(); }

void A32_Open(const std::string& id) {
    call_record("A32_Open");
    p_main.open(id);
}

void A32_Close() {
    call_record("A32_Close");
    p_main.close();
}
void A32_Input() { p_main.input(); }
void A32_Frame() { p_main.frame(); }
void A32_Render() { p_main.render(); }
