// The comics player (screen 23): reading a set from `a23_comics`, running its steps on the
// comic's own clock, and the clicks, Escape and close button that move it on.
#include "comics_player.h"

#include "key_sets.h"

#include "input.h"
#include "menu_gui.h"
#include "node_instances.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <array>

namespace {

const int comics_fade = vorn_engine::kDefaultFade;
const int instance_layer = 23;

// One step of a set, as read from the script. The has_ flags tell a missing entry from a false
// one: close = false slides the button out, while no close entry leaves it as it is. An empty
// string means that the step does nothing of that sort.
struct comics_step_data {
    int time = 0;
    bool has_pers = false;
    std::string pers_name;
    bool pers_appear = false;
    bool has_reel = false;
    std::string reel_name;
    int reel_slot = 0;
    int reel_mode = 0;
    std::string frame, text, voice, music, sound;
    bool has_close = false;
    bool close = false;
    bool has_skip = false;
    bool skip = false;
    bool reelend = false;
};

struct comics_set_data {
    std::string name;
    std::string back_name, int_name;
    int skip_blocked_time = 0;
    int final_step = 0;
    bool has_final_step = false;
    int step_count = 0;
    std::array<comics_step_data, comics_max_steps> steps;
};

// The name stays beside the node so that the state queries at the end can report what a slot
// holds.
struct named_node {
    std::string name;
    vorn_engine::NodePtr node;
};

comics_set_data comics_set;
// Index of the next step to run, counted from 0, not of the one that ran last. It equals
// step_count once all steps are done.
int comics_step = 0;
// Milliseconds on the comic's own clock. Clicks and jumps do not run steps themselves; they set
// this clock to a step's time, and A23_Frame then runs the step.
int comics_clock = 0;
bool comics_finished = true;
bool comics_click_allowed = false;
bool comics_close_enabled = false;
bool comics_text_block = false;
int comics_text_block_clock = 0;
// Set by comics_skip and cleared at the start of input, so that A23_Input can tell whether the
// close button's handler has just run.
bool comics_handled = false;
// The slot that takes the next text. The two indices swap after each text, so the old one points
// to the text now showing.
int comics_new_text_slot = 1;
int comics_old_text_slot = 0;
std::string comics_voice;

vorn_engine::NodePtr back_node, int_node, frame_node, upper_frame_node, skip_hint, close_node;
named_node character_slot;
std::array<named_node, comics_picture_slots> picture_slots;
std::array<named_node, 2> text_slots;
vorn_engine::Gui::ButtonPtr close_button;
vorn_engine::LuaVector close_show_pos, close_hide_pos;
node_instance_list comics_instances;
vorn_engine::KeyGroup advance_keys;

named_node node_named(const std::string& name) { return {name, vorn_engine::GetNodeByName(name)}; }

std::string text_of(const vorn_engine::StackValue& table, const char* key) {
    const vorn_engine::StackValue v = table.GetField(key);
    return v.IsNil() ? std::string() : v.ToString();
}

vorn_engine::LuaVector point_of(const vorn_engine::StackValue& table, const char* key) {
    const std::pair<float, float> p = script_pair(table, key);
    return vorn_engine::LuaVector{p.first, p.second};
}

comics_step_data read_step(const vorn_engine::StackValue& entry) {
    comics_step_data s;
    // An entry that is no table becomes a step at time 0 without actions; it keeps its place, so
    // the numbering of the later steps holds.
    if (!entry.IsTable()) return s;
    s.time = entry.GetField("time").ToInt();
    const vorn_engine::StackValue pers = entry.GetField("pers");
    if (pers.IsTable()) {
        s.has_pers = true;
        s.pers_name = pers.GetAt(1).ToString();
        s.pers_appear = pers.GetAt(2).ToBool();
    }
    const vorn_engine::StackValue reel = entry.GetField("reel");
    if (reel.IsTable()) {
        s.reel_slot = reel.GetAt(2).ToInt();
        // A slot the record lacks leaves the step without a picture action.
        s.has_reel = s.reel_slot >= 0 && s.reel_slot < comics_picture_slots;
        if (!s.has_reel)
            VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("comics: picture slot %1% left out") % s.reel_slot);
        // The meaning depends on the mode: a picture's node name for mode 0, an fx name for mode
        // 1.
        s.reel_name = reel.GetAt(1).ToString();
        s.reel_mode = reel.GetAt(3).ToInt();
    }
    s.frame = text_of(entry, "frame");
    s.text = text_of(entry, "text");
    s.voice = text_of(entry, "voice");
    s.music = text_of(entry, "music");
    s.sound = text_of(entry, "sound");
    s.has_close = !entry.GetField("close").IsNil();
    s.close = entry.GetField("close").ToBool();
    s.has_skip = !entry.GetField("skip").IsNil();
    s.skip = entry.GetField("skip").ToBool();
    // The mere presence of the entry ends the set, even when its value is false.
    s.reelend = !entry.GetField("reelend").IsNil();
    return s;
}

void read_set(const std::string& name) {
    // Cleared first, so that a missing table leaves zero steps; A23_Frame then ends the set on its
    // first call instead of running steps of the set before.
    comics_set = comics_set_data();
    comics_set.name = name;
    const vorn_engine::StackValue all = screen_table("a23_comics");
    if (!all.IsTable()) {
        log_missing("a23_comics");
        return;
    }
    close_show_pos = point_of(all, "button_close_show_pos");
    close_hide_pos = point_of(all, "button_close_hide_pos");
    const vorn_engine::StackValue own = all.GetField(name);
    if (!own.IsTable()) {
        log_missing("a23_comics." + name);
        return;
    }
    comics_set.back_name = text_of(own, "back_name");
    comics_set.int_name = text_of(own, "int_name");
    comics_set.skip_blocked_time = own.GetField("skip_blocked_time").ToInt();
    // The script counts steps from 1 and the array from 0: a start step of 12 becomes index 11. A
    // value of 1 becomes 0, which counts as no jump, just as lower values do.
    comics_set.final_step = own.GetField("final_scenes_start_step").ToInt() - 1;
    comics_set.has_final_step = comics_set.final_step > 0;
    const vorn_engine::StackValue scenes = own.GetField("scenes");
    const int length = scenes.IsTable() ? scenes.Length() : 0;
    if (length > comics_max_steps)
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("comics: %1% steps in [%2%], the first %3% are kept") % length % name % comics_max_steps);
    comics_set.step_count = length < comics_max_steps ? length : comics_max_steps;
    for (int i = 0; i < comics_set.step_count; ++i) comics_set.steps[static_cast<size_t>(i)] = read_step(scenes.GetAt(i + 1));
    // A jump past the steps has nowhere to go: the button and Escape end the set instead.
    if (comics_set.final_step >= comics_set.step_count) comics_set.has_final_step = false;
}

void slide_close_button(const char* fx, const vorn_engine::LuaVector& to, bool enabled) {
    const vorn_engine::LuaVector from = close_node->GetPosition();
    close_node->StartFxBetween(fx, from.x, from.y, to.x, to.y);
    // Takes effect as the slide starts, so the button and Escape work before it has reached its
    // place, and stop before it has left.
    comics_close_enabled = enabled;
}

// Marks the set as finished, which stops input and frame steps. The intro also starts its
// transition to the menu; for other sets the finished flag in comics_state is what tells the end.
void comics_end() {
    comics_finished = true;
    if (comics_set.name == "intro") start_transition(transition_comics_to_menu);
}

void comics_skip() {
    comics_handled = true;
    if (!comics_set.has_final_step) {
        comics_end();
        return;
    }
    // Steps between the current one and the final part are passed over without their pictures,
    // texts or sounds. Setting the clock to the target's time makes it run on the next frame.
    comics_step = comics_set.final_step;
    comics_clock = comics_set.steps[static_cast<size_t>(comics_step)].time;
}

void comics_build(const std::string& name) {
    // Has to come first: the nodes below are looked up by the names it reads, and the close button
    // is placed at the hide position it reads.
    read_set(name);
    comics_finished = false;
    comics_clock = 0;
    comics_step = 0;
    back_node = vorn_engine::GetNodeByName(comics_set.back_name);
    int_node = vorn_engine::GetNodeByName(comics_set.int_name);
    // The slots start with a placeholder node, so that a first text or a character's exit has a
    // node to work on.
    character_slot = node_named("empty");
    for (named_node& slot : picture_slots) slot = node_named("empty");
    frame_node = vorn_engine::GetNodeByName("a23_sky_frame");
    upper_frame_node = vorn_engine::GetNodeByName("a23_sky_frame2");
    for (named_node& slot : text_slots) slot = node_named("empty");
    comics_old_text_slot = 0;
    comics_new_text_slot = 1;
    comics_voice = "a23_voice_01";
    close_node = vorn_engine::GetNodeByName("a23_button_close");
    close_button = gui_button_get("a23_close");
    // Without its button the comic still ends or jumps on Escape once the button would show.
    if (close_button) {
        close_button->SetOnClick([](vorn_engine::Gui::Button*) { comics_skip(); });
        close_node->AddChild(close_button, false);
    }
    close_node->SetPosition(close_hide_pos.x, close_hide_pos.y, true);
    comics_close_enabled = false;
    comics_click_allowed = false;
    skip_hint = vorn_engine::GetNodeByName("nt_a23_skip");
    // The hint starts invisible and shows when a step with a true skip entry starts its fx.
    skip_hint->StartFx("noalpha");
    comics_text_block = false;
    comics_text_block_clock = 0;
}

void play_sound(const std::string& sound) { vorn_engine::PlaySoundByName(sound, comics_fade); }

// Plays an appearance or an exit: the character's own fx, an effect instance at the character's
// position and a sound. An exit keeps the slot's node and name, so the slot still reports that
// character afterwards.
void run_pers(const comics_step_data& s) {
    const char* suffix = s.pers_appear ? "_app" : "_dis";
    // Going out fades whoever shows now, whatever name the step gives.
    if (s.pers_appear) character_slot = node_named("a23_pers_" + s.pers_name);
    character_slot.node->StartFx(s.pers_appear ? "a6_hero_app" : "a6_hero_dis");
    const vorn_engine::LuaVector at = character_slot.node->GetPosition();
    // The effect takes its name from the step but its place from the node in the slot.
    node_instance_create_at_ex(comics_instances, "a23_pers_" + s.pers_name + suffix, s.pers_appear ? "a6_heroapp" : "a6_herodis",
                               at.x, at.y);
    play_sound(s.pers_appear ? "a23_hero_app" : "a23_hero_dis");
}

// Mode 0 puts a new picture into the slot and shows it, mode 1 starts an fx on the picture already
// there, and mode 2 hides it. Other modes change nothing.
void run_reel(const comics_step_data& s) {
    named_node& slot = picture_slots[static_cast<size_t>(s.reel_slot)];
    if (s.reel_mode == 0) {
        slot = node_named(s.reel_name);
        slot.node->SetVisible(true);
    } else if (s.reel_mode == 1) {
        slot.node->StartFx(s.reel_name);
    } else if (s.reel_mode == 2) {
        slot.node->SetVisible(false);
    }
}

// Cross-fades two slots. At first old is 0 and new is 1: slot 0 fades out, slot 1 gets the text,
// and the swap makes old 1 and new 0 for the next call. Both slots are drawn, so the old text can
// fade while the new one appears.
void run_text(const std::string& name) {
    text_slots[static_cast<size_t>(comics_old_text_slot)].node->StartFx("a23_text_dis");
    named_node& fresh = text_slots[static_cast<size_t>(comics_new_text_slot)];
    fresh = node_named(name);
    fresh.node->StartFx("a23_text_app");
    std::swap(comics_old_text_slot, comics_new_text_slot);
    // Clicks cannot advance the comic until skip_blocked_time has passed, which gives the new text
    // time to be read.
    comics_text_block = true;
    comics_text_block_clock = 0;
}

void run_voice(const std::string& name) {
    // One voice at a time: the line before is stopped if it still plays, and comics_voice then
    // holds the new name for the next stop.
    if (vorn_engine::IsSoundPlaying(comics_voice)) vorn_engine::StopSound(comics_voice, comics_fade);
    comics_voice = name;
    play_sound(name);
}

// The actions are independent, so one step may change the picture, the text and the music
// together. The end comes last, so that a step with reelend still carries out its other actions.
void run_step(const comics_step_data& s) {
    if (s.has_pers) run_pers(s);
    if (s.has_reel) run_reel(s);
    if (!s.frame.empty()) frame_node = vorn_engine::GetNodeByName(s.frame);
    if (!s.text.empty()) run_text(s.text);
    if (!s.voice.empty()) run_voice(s.voice);
    if (!s.music.empty()) vorn_engine::PlayMusic(s.music, comics_fade, comics_fade);
    if (!s.sound.empty()) play_sound(s.sound);
    if (s.has_close) {
        if (s.close)
            slide_close_button("a31_show", close_show_pos, true);
        else
            slide_close_button("a31_hide", close_hide_pos, false);
    }
    if (s.has_skip) {
        comics_click_allowed = s.skip;
        skip_hint->StartFx(s.skip ? "a23_skip_app" : "a23_skip_dis");
    }
    if (s.reelend) comics_end();
}

}  // namespace

void A23_Open(const std::string& name) {
    call_record("A23_Open");
    screen_open(screen_comics);
    advance_keys = key_group({platform::HGEK_LBUTTON});
    comics_handled = false;
    if (name == "intro") {
        player_progress.reel_name = "gamestart";
        vorn_engine::PlayMusic("music_comics_start_1", comics_fade, comics_fade);
        vorn_engine::LoadSound("music_comics_start_2");
    }
    // The group is loaded and the instance list is ready before comics_build looks up its nodes.
    vorn_engine::LoadResourceGroup("23");
    node_instance_list_reset(comics_instances, instance_layer);
    comics_build(name);
}

void A23_Close() {
    call_record("A23_Close");
    // Without this a voice line could go on playing after the comic is closed.
    if (vorn_engine::IsSoundPlaying(comics_voice)) vorn_engine::StopSound(comics_voice, comics_fade);
    node_instance_remove_all(comics_instances);
    vorn_engine::UnloadResourceGroup("450");
    vorn_engine::UnloadResourceGroup("23");
    screen_close(screen_comics);
    vorn_engine::ClearScene();
    // A set closed midway counts as finished too, so later input and frame calls return at once.
    comics_finished = true;
}

// Puts all state back to that of a player without a set and drops the node references. No screen
// is closed and no sound is stopped here; A23_Close does that.
void comics_reset() {
    comics_set = comics_set_data();
    comics_step = comics_clock = comics_text_block_clock = 0;
    comics_finished = true;
    comics_click_allowed = comics_close_enabled = comics_text_block = comics_handled = false;
    comics_new_text_slot = 1;
    comics_old_text_slot = 0;
    comics_voice.clear();
    for (vorn_engine::NodePtr* node : {&back_node, &int_node, &frame_node, &upper_frame_node, &skip_hint, &close_node})
        node->reset();
    character_slot = named_node();
    picture_slots.fill(named_node());
    text_slots.fill(named_node());
    close_button.reset();
    node_instance_list_destroy(comics_instances);
    advance_keys = vorn_engine::KeyGroup();
}

void A23_Input() {
    // During a transition or after the end, clicks and Escape are ignored.
    if (transition_busy() || comics_finished) return;
    comics_handled = false;
    if (comics_close_enabled) {
        if (keys_cancel.AnyReleased()) {
            comics_skip();
            return;
        }
        // The button gets the input before the click test below, and a handled press returns, so a
        // click on the button does not also advance the comic.
        if (close_button) close_button->Input();
        if (comics_handled) return;
    }
    // A click does not skip the next step, it brings it forward: with the clock at 1200 and the
    // next step at 4000, the clock jumps to 4000. The bound on comics_step keeps the read inside
    // the steps after the last one has run.
    if (comics_click_allowed && !comics_text_block && comics_step < comics_set.step_count && advance_keys.AnyReleased())
        comics_clock = comics_set.steps[static_cast<size_t>(comics_step)].time;
}

// Runs at most one step per call. If the clock has passed several steps, they follow one frame
// after another and in order. With frames of 16 ms and step times of 0, 0 and 500, the first two
// run in frames 1 and 2, and the third in frame 32, when the clock reaches 512.
void A23_Frame() {
    if (comics_finished) return;
    const int delta = vorn_engine::GetTimerDeltaMs();
    if (comics_text_block) {
        comics_text_block_clock += delta;
        // The limit must be exceeded, not just reached: at 500 and frames of 16 ms, clicks work
        // again after 32 frames.
        if (comics_text_block_clock > comics_set.skip_blocked_time) comics_text_block = false;
    }
    comics_clock += delta;
    // The last step has run without ending the set: it ends here, reading nothing further.
    if (comics_step >= comics_set.step_count) {
        comics_end();
        return;
    }
    const comics_step_data& s = comics_set.steps[static_cast<size_t>(comics_step)];
    if (comics_clock < s.time) return;
    run_step(s);
    ++comics_step;
}

// Drawn from back to front: pictures by slot index, then the frame, the character with its
// effects, and the upper frame. The hint, the texts and the close button come last, so the
// pictures do not cover them.
void A23_Render() {
    node_render(back_node);
    for (const named_node& slot : picture_slots) node_render(slot.node);
    node_render(frame_node);
    node_render(character_slot.node);
    node_instance_list_update(comics_instances);
    node_render(upper_frame_node);
    node_render(int_node);
    node_render(skip_hint);
    for (const named_node& slot : text_slots) node_render(slot.node);
    node_render(close_node);
}

comics_view comics_state() {
    return {comics_step,          comics_clock,         comics_set.step_count,    comics_finished,
            comics_click_allowed, comics_close_enabled, comics_text_block, comics_voice};
}

std::string comics_slot_name(int slot) {
    // A slot out of range gives an empty name instead of reading past the array.
    return slot >= 0 && slot < comics_picture_slots ? picture_slots[static_cast<size_t>(slot)].name : std::string();
}
std::string comics_character_name() { return character_slot.name; }
// After the swap in run_text the old index names the text now showing; before the first text it is
// the placeholder.
std::string comics_text_name() { return text_slots[static_cast<size_t>(comics_old_text_slot)].name; }
