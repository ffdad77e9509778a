/*
 * Plays the entrance before a battle: a monster, its cover and a text panel slide in, a continue
 * prompt waits for a key, then the pieces slide out. Build looks up positions, sounds and nodes by
 * the monster's id and starts the first sequence. From then on the frame call moves the sequences
 * along by their timers, while the input call can only start the second one. The flag
 * continue_armed separates the two, so a key counts only between the slides. The end of the second
 * slide shows the level's banner and closes the screen.
 */
#include "battle_intro.h"

#include "countdown_timer.h"
#include "id_tables.h"
#include "key_sets.h"
#include "level_services.h"
#include "level_start_window.h"
#include "level_state.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_table.h"
#include "level_interface.h"

#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// A sequence of two timed steps: the first after a moment, the second after the slide.
struct intro_sequence {
    bool running = false;
    // At 0 the timer is counting down to the start of the slide, at 1 to its end.
    int step = 0;
    countdown_timer timer;
};

// This wait comes on top of the slide: the prompt appears about 10 + 2500 = 2510 ms after the
// build, and the screen closes about 10 + 1900 = 1910 ms after the key.
const int step_delay_ms = 10;
const int appear_ms = 2500;
const int leave_ms = 1900;
const int own_appear_sound_delay_ms = 100;
const int own_leave_sound_delay_ms = 200;
const int monster_last = 6;

struct point_pair {
    vorn_engine::LuaVector first, second;
};

std::string monster_id, sound_app, sound_dis;
point_pair monster_points, cover_points;
vorn_engine::NodePtr holder, picture, cover, text_panel, continue_panel;
vorn_engine::TextNodePtr panel_text, battle_continue_text;
intro_sequence appear, leave;

void play(const std::string& sound) { vorn_engine::PlaySoundByName(sound, vorn_engine::kDefaultFade); }

void play_later(const std::string& sound, int delay_ms) {
    // The lambda holds its own copy of the name, so a later build that changes sound_app or
    // sound_dis does not alter a call already waiting.
    level_delayed_calls.Add([sound] { play(sound); }, delay_ms);
}

// Logs a missing field but still returns a value: nil, or the given value itself when it is not a
// table. Callers can therefore chain lookups, as the readers below check for a table themselves.
vorn_engine::StackValue field_of(const vorn_engine::StackValue& table, const std::string& key, const char* table_name) {
    const vorn_engine::StackValue value = table.IsTable() ? table.GetField(key) : table;
    if (value.IsNil() || !table.IsTable()) log_missing(std::string(table_name) + "." + key);
    return value;
}

std::string text_field(const vorn_engine::StackValue& row, const char* key, const std::string& where) {
    const vorn_engine::StackValue value = row.IsTable() ? row.GetField(key) : row;
    if (!value.IsNil()) return value.ToString();
    log_missing(where + "." + key);
    return std::string();
}

// Positions count from 1. A missing point gives a default vector without a log line; only a
// missing list is logged, by field_of.
vorn_engine::LuaVector point_of(const vorn_engine::StackValue& list, int n) {
    const vorn_engine::StackValue point = list.IsTable() ? list.GetAt(n) : list;
    return point.IsTable() ? vorn_engine::ReadLuaVector(point) : vorn_engine::LuaVector();
}

// Two {x, y} points under the key of a35_levelstart; (0, 0) for what is missing.
point_pair points_of(const vorn_engine::StackValue& table, const std::string& key) {
    const vorn_engine::StackValue list = field_of(table, key, "a35_levelstart");
    return {point_of(list, 1), point_of(list, 2)};
}

void slide(const vorn_engine::NodePtr& node, const char* fx, const vorn_engine::LuaVector& from,
           const vorn_engine::LuaVector& to) {
    node->StartFxBetween(fx, from.x, from.y, to.x, to.y);
}

// The pieces' slide in or out: their animations, the shared sound and the monster's own a
// moment later through the level's delayed calls.
struct slide_step {
    bool in;
    int next_ms;
    const char* monster_fx;
    const char* cover_fx;
    const char* text_fx;
    const char* shared_sound;
    int own_delay_ms;
};
const slide_step slide_in = {true, appear_ms, "a35_battle_monster_app", "a35_battle_cover_app", "a35_battle_text_app",
                             "a35_battle_monster_app", own_appear_sound_delay_ms};
const slide_step slide_out = {false, leave_ms, "a35_battle_monster_dis", "a35_battle_cover_dis", "a35_battle_text_dis",
                              "a35_battle_monster_dis", own_leave_sound_delay_ms};

// Moving to step 1 and restarting the timer makes the next expiry mean the end of the slide. One
// pair of points serves both directions: in runs from first to second, out from second back to
// first. The monster's own sound follows the shared one by 100 ms on the way in and 200 ms on the
// way out.
void slide_pieces(intro_sequence& sequence, const slide_step& step, const std::string& own_sound) {
    sequence.step = 1;
    countdown_timer_start(sequence.timer, step.next_ms);
    const point_pair& m = monster_points;
    const point_pair& c = cover_points;
    slide(holder, step.monster_fx, step.in ? m.first : m.second, step.in ? m.second : m.first);
    slide(cover, step.cover_fx, step.in ? c.first : c.second, step.in ? c.second : c.first);
    text_panel->StartFx(step.text_fx);
    play(step.shared_sound);
    play_later(own_sound, step.own_delay_ms);
}

// The node pointers stay set here; battle_intro_release drops them.
void battle_intro_close() {
    level_start_banner();
    vorn_engine::UnloadResourceGroup("460");
    vorn_engine::UnloadResourceGroup("35");
    screen_close(screen_level_start_window);
}

// Runs once per timer expiry: the first starts the slide, the second ends the sequence and lets
// battle_intro_input accept a key.
void appear_step() {
    if (appear.step == 0) {
        slide_pieces(appear, slide_in, sound_app);
        return;
    }
    appear.running = false;
    continue_armed = true;
    continue_panel->StartFx("a35_battle_continue_app");
}

void leave_step() {
    if (leave.step == 0) {
        continue_panel->StartFx("a35_battle_continue_dis");
        slide_pieces(leave, slide_out, sound_dis);
        return;
    }
    // Cleared so that battle_intro_frame stops polling this timer and the close runs once.
    leave.running = false;
    battle_intro_close();
}

// Nothing slides yet: the first step comes from battle_intro_frame once the short delay is over,
// not from inside the build or input call.
void start_sequence(intro_sequence& sequence) {
    sequence.running = true;
    sequence.step = 0;
    countdown_timer_start(sequence.timer, step_delay_ms);
}

// A node that starts hidden, with its text child when it has one.
vorn_engine::NodePtr hidden(const std::string& name, const vorn_engine::NodePtr& child = vorn_engine::NodePtr()) {
    const vorn_engine::NodePtr node = vorn_engine::GetNodeByName(name);
    if (child) node->AddChild(child, false);
    node->StartFx("noalpha");
    return node;
}

}  // namespace

void battle_intro_build() {
    screen_open(screen_level_start_window);
    // A gallery battle names its own monster, otherwise the chapter picks it. The clamp keeps the
    // index within 0 to 6, so a chapter of 9 gives monster 6 and -1 gives monster 0.
    const int index = std::clamp(gallery_battle_flag ? gallery_battle_monster : player_progress.chapter, 0, monster_last);
    monster_id = monster_name(index);
    const vorn_engine::StackValue sounds = field_of(screen_table("g_battle"), monster_id, "g_battle");
    sound_app = text_field(sounds, "snd_startlevel_app", "g_battle." + monster_id);
    sound_dis = text_field(sounds, "snd_startlevel_dis", "g_battle." + monster_id);
    const vorn_engine::StackValue table = screen_table("a35_levelstart");
    monster_points = points_of(table, monster_id + "_pos");
    cover_points = points_of(table, "battle_cover_pos");

    cover = hidden("a35_battle_cover");
    picture = vorn_engine::GetNodeByName("monster_" + monster_id);
    // The picture becomes a child of the holder, so sliding and rendering the holder carries it
    // along. The two texts hang on their panels in the same way.
    holder = hidden("a35_monster_" + monster_id, picture);
    panel_text = vorn_engine::GetTextNode("nt_empty");
    text_panel = hidden("a35_battle_text", panel_text);
    battle_continue_text = vorn_engine::GetTextNode("nt_a35_battle_continue");
    continue_panel = hidden("a35_battle_continue", battle_continue_text);

    // These variables outlive one battle, so each build disarms the prompt and stops a leaving
    // sequence that an earlier intro may have left running.
    continue_armed = false;
    start_sequence(appear);
    leave.running = false;
}

void battle_intro_input() {
    if (!continue_armed) return;
    if (!keys_click.AnyReleased() && !keys_cancel.AnyReleased()) return;
    start_sequence(leave);
    level_start_dismissed = true;
    // Without this a second key during the slide out would set the sequence back to step 0 and
    // start the slide again.
    continue_armed = false;
}

void battle_intro_frame() {
    // At most one sequence runs at a time, because leaving needs the armed prompt and that is set
    // only when appearing has ended.
    if (appear.running && countdown_timer_update(appear.timer)) appear_step();
    if (leave.running && countdown_timer_update(leave.timer)) leave_step();
}

void battle_intro_render() {
    // The list is the drawing order, with the continue panel last and so on top. Pointers are
    // empty before the first build and after a release, hence the check.
    for (const vorn_engine::NodePtr& node : {holder, cover, text_panel, continue_panel})
        if (node) vorn_engine::UpdateAndRenderNode(node);
}

void battle_intro_release() {
    holder.reset();
    picture.reset();
    cover.reset();
    text_panel.reset();
    continue_panel.reset();
    panel_text.reset();
    battle_continue_text.reset();
}
