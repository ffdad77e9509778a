/*
 * Binds the controls of one dialog to handlers that write straight into the options and the
 * player's progress, so closing has nothing left to apply. Opening finds the controls, attaches
 * the handlers and only then sets the initial values, which makes the handlers run on values
 * already in force. Two flags keep those calls from asking questions or switching the display. Ok
 * and cancel share options_apply, and the closing handler gives the screen below its input back.
 */
#include "options_window.h"

#include "credits_window.h"
#include "dialog_frame.h"
#include "game_globals.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_services.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "options_file.h"
#include "player_progress.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "question_dialog.h"
#include "call_record.h"

#include "vorn_config.h"
#include "vorn_core.h"
#include "vorn_cursor.h"
#include "vorn_gui_check.h"
#include "vorn_gui_slider.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <array>
#include <string>

namespace {

enum sound_group { effects_group = 0, music_group = 1 };
// Questions: the change of timed play during a level, and no window on this desktop.
// The board levels, every mode but the mini-games'.
const std::array<const char*, 7> board_modes = {"normal", "object", "crash", "weapon", "bonus", "puzzle", "battle"};

dialog_frame options_dialog;
// Set at opening to silence the question for the first change that arrives, which is the one made
// by show_initial_values.
bool dif_change_muted = false;
bool fullscreen_change_armed = false;
vorn_engine::Gui::SliderPtr music_slider, sound_slider;
vorn_engine::Gui::CheckBoxPtr custom_box, fullscreen_box, tips_box, dif_box;

// Needs options_dialog.window to be set. The result is empty when the child is absent or of
// another kind, so callers test it.
template <class Element>
std::shared_ptr<Element> control(const char* name) {
    return std::dynamic_pointer_cast<Element>(gui_child_get(options_dialog.window, name));
}

void options_music_changed(int value) {
    // Stops the call made when the slider is first set. With a stored volume of 40, setting 40
    // ends here, while a drag to 55 is stored and passed to the sound group.
    if (value == game_options.music_volume) return;
    game_options.music_volume = value;
    vorn_engine::SetSoundGroupVolume(music_group, value);
}

void options_sound_changed(int value) {
    if (value == game_options.sound_volume) return;
    game_options.sound_volume = value;
    vorn_engine::SetSoundGroupVolume(effects_group, value);
}

// The box means the custom cursor and the option means the system one, so the value is inverted:
// checked stores false.
void options_cursor_changed(bool checked) {
    game_options.is_cursor_system = !checked;
    vorn_engine::SetCursorMode(!checked, true, platform::IDC_ARROW);
}

void options_tips_changed(bool checked) { player_progress.is_show_tips = checked; }

// True only when the level screen is active and its mode is in board_modes; a mini-game level
// gives false.
bool board_level_open() {
    if (!screen_is_active(screen_level)) return false;
    for (const char* mode : board_modes)
        if (level_mode == mode) return true;
    return false;
}

// The change stands; during a board level a question only tells the player so.
void options_dif_changed(bool checked) {
    // The box stands for untimed play, so checked stores is_time as false. It is stored before the
    // question opens, whose answer is not used here.
    player_progress.is_time = !checked;
    if (!dif_change_muted && board_level_open()) A11_Open(qk_change_dif, 0);
    // Cleared on every call, so the mute covers one change only.
    dif_change_muted = false;
}

// Set the box without its handler switching anything.
void fullscreen_box_set(bool checked) {
    // SetChecked may call the handler, which would open the no-window question again from inside
    // itself. The flag is raised again afterwards so that the player's next click counts.
    fullscreen_change_armed = false;
    if (fullscreen_box) fullscreen_box->SetChecked(checked);
    fullscreen_change_armed = true;
}

void options_fullscreen_changed(bool checked) {
    if (!fullscreen_change_armed) return;
    const bool fullscreen = vorn_engine::GetCoreConfig().fullscreen;
    if (!desktop_fits) {
        // This desktop has no room for the window: full screen it stays.
        fullscreen_box_set(true);
        // Opened after the box is back to checked, so the window below already shows the state
        // that stays.
        A11_Open(qk_options_nowindow, 0);
    } else if (checked != fullscreen) {
        vorn_engine::SetFullscreen(checked);
    }
}

// Clears both flags whichever menu lies below, because opening set both. The panels slide in only
// over the main menu.
void options_closed() {
    main_menu_blocked = false;
    ingame_menu_blocked = false;
    if (screen_is_active(screen_main_menu)) A2_Show();
}

void bind_controls() {
    if (const vorn_engine::Gui::ButtonPtr ok = control<vorn_engine::Gui::Button>("a5_ok"))
        ok->SetOnClick([](vorn_engine::Gui::Button*) { options_apply(); });
    music_slider = control<vorn_engine::Gui::Slider>("a5_music");
    sound_slider = control<vorn_engine::Gui::Slider>("a5_sound");
    custom_box = control<vorn_engine::Gui::CheckBox>("a5_custom");
    fullscreen_box = control<vorn_engine::Gui::CheckBox>("a5_fullscreen");
    tips_box = control<vorn_engine::Gui::CheckBox>("a5_tips");
    dif_box = control<vorn_engine::Gui::CheckBox>("a5_dif");
    if (music_slider) music_slider->SetOnChange([](vorn_engine::Gui::Slider*, int v) { options_music_changed(v); });
    if (sound_slider) sound_slider->SetOnChange([](vorn_engine::Gui::Slider*, int v) { options_sound_changed(v); });
    const std::array<std::pair<vorn_engine::Gui::CheckBoxPtr, void (*)(bool)>, 4> boxes = {{
        {custom_box, &options_cursor_changed},
        {fullscreen_box, &options_fullscreen_changed},
        {tips_box, &options_tips_changed},
        {dif_box, &options_dif_changed},
    }};
    // The handler is copied into the lambda, since the callback outlives this loop and its array.
    // A missing box is skipped and the others still work.
    for (const auto& [box, handler] : boxes)
        if (box) box->SetOnChange([handler = handler](vorn_engine::Gui::CheckBox*, bool c) { handler(c); });
}

// Through the setters, whose handler calls change nothing and ask nothing.
void show_initial_values() {
    if (music_slider) music_slider->SetValue(game_options.music_volume);
    if (sound_slider) sound_slider->SetValue(game_options.sound_volume);
    if (custom_box) custom_box->SetChecked(!game_options.is_cursor_system);
    const bool fullscreen = vorn_engine::GetCoreConfig().fullscreen;
    // The plain setter will do when the desktop fits, as the handler sees no difference. Without
    // room for a window the handler would ask its question at every opening, so it is bypassed.
    if (desktop_fits) {
        if (fullscreen_box) fullscreen_box->SetChecked(fullscreen);
    } else {
        fullscreen_box_set(fullscreen);
    }
    if (tips_box) tips_box->SetChecked(player_progress.is_show_tips);
    if (dif_box) dif_box->SetChecked(!player_progress.is_time);
}

}  // namespace

void options_window_open() {
    call_record("options_window_open");
    dialog_switches switches;
    switches.frame_node = "win_medium";
    switches.shadow_node = "windows_shadow_old";
    dialog_begin_open(options_dialog, screen_options, window_kind::wk_medium, switches);
    // Both flags must be set before show_initial_values runs, as its setters reach the handlers
    // that read them.
    dif_change_muted = true;
    fullscreen_change_armed = true;
    dialog_add_content(options_dialog, "a5_win");
    // Must come before bind_controls, which looks the controls up in this window.
    options_dialog.window = gui_window_get("a5_options");
    bind_controls();
    show_initial_values();
    if (const vorn_engine::Gui::ButtonPtr credits = control<vorn_engine::Gui::Button>("a5_credits"))
        credits->SetOnClick([](vorn_engine::Gui::Button*) { credits_window_open(); });
    // Escape and a click outside take the same path as ok, so they log the settings too.
    options_dialog.on_cancel = &options_apply;
    options_dialog.on_closed = &options_closed;
    dialog_show(options_dialog);
    // A5_Input ignores everything while this is set, so each opening starts with it clear.
    options_child_open = false;
    main_menu_blocked = true;
    ingame_menu_blocked = true;
}

void A5_StartClose() {
    call_record("A5_StartClose");
    dialog_begin_close(options_dialog);
}

// Logs the values in force, not the state of the boxes: with the untimed box checked the last
// field is 0. The closing has only begun when the line is written.
void options_apply() {
    A5_StartClose();
    const vorn_engine::CoreConfig& config = vorn_engine::GetCoreConfig();
    const auto flag = [](bool on) { return on ? 1 : 0; };
    log_gameplay((boost::format(gamelog_options) % game_options.sound_volume % game_options.music_volume %
                  flag(config.fullscreen) % config.screen_bpp % flag(game_options.is_cursor_system) %
                  flag(player_progress.is_show_tips) % flag(player_progress.is_time))
                     .str(),
                 true);
}

// The controls are also held by the pointers here, so releasing the dialog alone would keep them
// alive.
void options_window_release() {
    dialog_release(options_dialog);
    music_slider.reset();
    sound_slider.reset();
    for (vorn_engine::Gui::CheckBoxPtr* box : {&custom_box, &fullscreen_box, &tips_box, &dif_box}) box->reset();
}

// Only input waits for a child window; the frame step and drawing go on beneath it.
void A5_Input() {
    if (!options_child_open) dialog_input(options_dialog);
}
void A5_Frame() { dialog_frame_step(options_dialog); }
void A5_Render() { dialog_render(options_dialog); }
