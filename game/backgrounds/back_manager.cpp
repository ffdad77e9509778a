/*
 * Drives one background at a time through the global back_manager record. Loading runs the script
 * into a fresh Lua state, copies its group numbers, sound timings and mask colour into the record,
 * then hands over to the scene found by name. Update and render do nothing unless active is set,
 * which happens as the last step of a load and is cleared by an unload. The scene's own tables
 * come from the same Lua state, so the script has to run before the scene loads.
 */
#include "back_manager.h"

#include "back_lua.h"
#include "back_scene_table.h"
#include "random_range.h"

#include "vorn_context.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <algorithm>

back_manager_state back_manager;

namespace {

using vorn_engine::StackValue;

std::string group_name(int group) { return (boost::format("%1%") % group).str(); }

// The group of the pictures only this scenario shows (scenario_tex_num[scenario], else its
// first entry), so that a background's other scenarios hold no memory; 0 for none.
int scenario_group(vorn_engine::LuaState& state, int scenario) {
    // An entry of 0 and a missing entry differ. With {31, 0}, scenario 1 gives 31, scenario 2
    // gives 0 and so no extra group, and scenario 5 has no entry and falls back to the first, 31.
    const StackValue own = state.GetGlobal("scenario_tex_num");
    if (own.IsNil() || !back_table_check(own, "scenario_tex_num")) return 0;
    const StackValue group = own.GetAt(scenario);
    return group.IsNil() ? own.GetAt(1).ToInt() : group.ToInt();
}

void load_groups(vorn_engine::LuaState& state) {
    back_manager.group_count = 0;
    int count = state.GetGlobal("max_textures").ToInt();
    if (count > kBackMaxGroups) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("background %1%: max_textures %2% above %3%, loading %3%") %
                                              back_manager.name % count % kBackMaxGroups);
        count = kBackMaxGroups;
    }
    const StackValue tex_num = state.GetGlobal("tex_num");
    if (count > 0 && !back_table_check(tex_num, "tex_num")) count = 0;
    for (int i = 0; i < count; ++i) back_manager.groups[i] = tex_num.GetAt(i + 1).ToInt();
    // A negative max_textures passes through the loop above without effect, but the append below
    // would then write before the start of the array.
    count = std::max(count, 0);
    const int own = scenario_group(state, back_manager.scenario);
    // The scenario's group takes the next free place. When the script already lists 20 groups
    // there is none, and the group is left out instead of being written past the array.
    if (own != 0 && count < kBackMaxGroups) back_manager.groups[count++] = own;
    // unload_back walks the same numbers up to group_count, so a group listed twice is loaded
    // twice and unloaded twice.
    for (int i = 0; i < count; ++i) vorn_engine::LoadResourceGroup(group_name(back_manager.groups[i]));
    back_manager.group_count = count;
    back_manager.textures_loaded = true;
}

void load_sounds(vorn_engine::LuaState& state) {
    back_manager.sound_count = 0;
    const StackValue sounds = state.GetGlobal("sounds");
    if (!back_table_check(sounds, "sounds")) return;
    const int count = std::min(sounds.GetField("sound_surr_num").ToInt(), kBackMaxSounds);
    if (count <= 0) return;
    const StackValue names = sounds.GetField("sound_surr_name");
    const StackValue times = sounds.GetField("sound_surr_time");
    // Returning here leaves sound_count at 0, so play_due_sounds does not touch half-filled
    // entries.
    if (!back_table_check(names, "sounds.sound_surr_name") || !back_table_check(times, "sounds.sound_surr_time"))
        return;
    for (int i = 0; i < count; ++i) {
        ambient_sound& sound = back_manager.sounds[i];
        sound.name = names.GetAt(i + 1).ToString();
        const StackValue pair = times.GetAt(i + 1);
        const bool paired = back_table_check(pair, (boost::format("sounds.sound_surr_time[%1%]") % (i + 1)).str());
        sound.shortest_ms = paired ? pair.GetAt(1).ToInt() : 0;
        sound.longest_ms = paired ? pair.GetAt(2).ToInt() : 0;
        sound.interval_ms = random_range(sound.shortest_ms, sound.longest_ms);
        // The elapsed time starts at a random value too, so the first play does not wait for a
        // whole interval. With an interval of 9000 and 5000 already elapsed, the sound is due once
        // more than 4000 ms have been added.
        sound.elapsed_ms = random_range(sound.shortest_ms, sound.longest_ms);
    }
    back_manager.sound_count = count;
}

// A new mask under a new holder, hidden until the menu panel fades it in; without a state
// to read, its colour is 0.
void load_mask(vorn_engine::LuaState* state) {
    back_manager.mask_color = vorn_engine::ColorRGBA{0, 0, 0, 0};
    if (state) {
        const StackValue color = state->GetGlobal("mask_color");
        if (back_table_check(color, "mask_color")) back_manager.mask_color = vorn_engine::ColorFromLua(color);
    }
    back_manager.mask_holder = vorn_engine::GetNodeByName("empty");
    back_manager.mask_node = vorn_engine::GetNodeByName("gb_mask");
    // The colour goes on the mask and the fade effects on its holder, so a fade leaves the
    // script's colour untouched on the mask itself.
    back_manager.mask_node->SetColor(back_manager.mask_color);
    back_manager.mask_holder->AddChild(back_manager.mask_node, true);
    back_manager.mask_holder->StartFx("noalpha");
}

void play_due_sounds(int delta_ms) {
    for (int i = 0; i < back_manager.sound_count; ++i) {
        ambient_sound& sound = back_manager.sounds[i];
        sound.elapsed_ms += delta_ms;
        // The test is strict: at exactly interval_ms the sound still waits. A sound plays at most
        // once per update, and time beyond the interval is dropped by the reset to 0, not carried
        // over.
        if (sound.elapsed_ms <= sound.interval_ms) continue;
        // A negative fade is the sound system's default fade-in.
        vorn_engine::PlaySoundByName(sound.name, -1000);
        sound.elapsed_ms = 0;
        sound.interval_ms = random_range(sound.shortest_ms, sound.longest_ms);
    }
}

}  // namespace

bool load_back_config(const std::string& name, int scenario) {
    // Has to come before the fields below change, because unload_back reads the old groups and
    // group_count.
    if (back_manager.textures_loaded) unload_back();
    back_manager.name = name;
    back_manager.scenario = scenario;
    back_manager.scene = nullptr;
    back_manager.group_count = back_manager.sound_count = 0;
    // A fresh state per script: a failed or partial script never brings back an earlier
    // background's groups, sounds or mask.
    back_lua_state_reset();
    vorn_engine::LuaState& state = back_lua_state();
    if (back_script_run(state, "config_gamedata\\", name) != 0) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("background %1%: script failed, the background stays empty") % name);
        // Drops whatever globals the script set before it failed, along with the shared tables.
        back_lua_state_reset();
        // Set although no group was loaded, so that the next load still goes through unload_back,
        // which then finds group_count 0 and just clears the flags.
        back_manager.textures_loaded = true;
        load_mask(nullptr);
        back_manager.active = true;
        return true;
    }
    load_groups(state);
    load_sounds(state);
    load_mask(&state);
    back_manager.scene = back_scene_find(name);
    // Family scenes read their cloud and mover tables from the Lua state filled above, so no reset
    // may come between the script and this call. A name outside the table leaves scene null, and
    // the background then has sounds and a mask but draws nothing.
    if (back_manager.scene) back_manager.scene->load(back_manager.scene->name, scenario);
    back_manager.active = true;
    return true;
}

void unload_back() {
    // Makes a second call harmless: the groups are released once per load. The group list and the
    // scene pointer keep their old values, which is why update and render test active first.
    if (!back_manager.active) return;
    for (int i = 0; i < back_manager.group_count; ++i)
        vorn_engine::UnloadResourceGroup(group_name(back_manager.groups[i]));
    back_manager.textures_loaded = false;
    back_manager.active = false;
}

void back_manager_frame() {}

void back_manager_update() {
    if (!back_manager.active) return;
    // The update pointer is tested because many table rows leave it null; load and render are set
    // in every row and are called without a test.
    if (back_manager.scene && back_manager.scene->update) back_manager.scene->update(back_manager.scene->name);
    play_due_sounds(vorn_engine::GetTimerDeltaMs());
}

namespace {

// The mask, a white picture over the whole screen, tints the scene's pictures as they draw
// instead of being drawn over them: a screen of pixels is most of a frame's cost on a
// software rasteriser.
uint32_t mask_veil() {
    // The mask is not drawn as a node, so its holder is stepped here, once per rendered frame.
    // Both calls come before the world data is read, or the veil would show the previous state of
    // the fade.
    back_manager.mask_holder->Update(true);
    back_manager.mask_holder->UpdateTransform(true);
    const vorn_engine::NodePtr& mask = back_manager.mask_node;
    if (!mask->IsEffectivelyVisible()) return 0;
    const vorn_engine::NodeData& world = mask->GetWorldData();
    return vorn_engine::ColorToArgb(vorn_engine::ColorRGBA{world.r, world.g, world.b, world.a});
}

}  // namespace

void back_manager_render() {
    if (!back_manager.active) return;
    platform::Graphics& graphics = *vorn_engine::GetGraphics();
    graphics.Gfx_SetVeil(mask_veil());
    if (back_manager.scene) back_manager.scene->render(back_manager.scene->name);
    // Clears the veil so that whatever is drawn after the background keeps its own colours.
    graphics.Gfx_SetVeil(0);
}

void back_mask_play(bool on) {
    if (back_manager.mask_holder) back_manager.mask_holder->StartFx(on ? "gb_mask_on" : "gb_mask_off");
}
