/*
 * Loads and saves the player's options as a small Lua script of global assignments. Loading runs
 * the script in a state of its own and copies the globals into game_options; saving writes the
 * same four keys back. The sensitivity is stored as a step number from 1, not as its value, so
 * changing the step table changes what saved files mean.
 */
#include "options_file.h"

#include "saved_file.h"

#include <boost/format.hpp>

const float mouse_sensitivity_steps[mouse_sensitivity_step_count] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f,
                                                                     2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

game_options_record game_options;

namespace {

const char* const options_file = "options.lua";

void read_volume(vorn_engine::LuaState& lua, const char* key, int& volume) {
    const vorn_engine::StackValue value = lua.GetGlobal(key);
    // A missing key leaves the volume as it was.
    if (!value.IsNil()) saved_int_in(0, 100)(value, volume);
}

}  // namespace

void options_load() {
    try {
        // The script just assigns globals, so the state needs no Lua libraries.
        vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
        if (!run_saved_file(lua, options_file)) return;
        const vorn_engine::StackValue step = lua.GetGlobal("mouse_sen");
        if (!step.IsNil()) {
            const int n = step.ToInt();
            // Step 3 selects entry 2, which is 1.1. A step outside the table leaves the
            // sensitivity unchanged.
            if (n >= 1 && n <= mouse_sensitivity_step_count)
                game_options.mouse_sensitivity = mouse_sensitivity_steps[n - 1];
        }
        read_volume(lua, "sound_volume", game_options.sound_volume);
        read_volume(lua, "music_volume", game_options.music_volume);
        const vorn_engine::StackValue cursor = lua.GetGlobal("is_cursor_system");
        // Unlike the other options, a missing key sets this one to true instead of keeping the
        // current value.
        game_options.is_cursor_system = cursor.IsNil() || cursor.ToBool();
    } catch (const vorn_engine::Lua::Error&) {
        // No state could be made: the defaults stay.
    }
}

void save_options() {
    // A sensitivity that matches no step is written as step 1.
    int step = 1;
    // Exact float comparison works for values taken from this table, as loading does: 1.4 is
    // written as step 4 and read back as 1.4.
    for (int n = 1; n <= mouse_sensitivity_step_count; ++n)
        if (game_options.mouse_sensitivity == mouse_sensitivity_steps[n - 1]) step = n;
    std::string text = (boost::format("mouse_sen = %1%;") % step).str() + "\n";
    text += (boost::format("sound_volume = %1%;\n") % game_options.sound_volume).str();
    text += (boost::format("music_volume = %1%;\n") % game_options.music_volume).str();
    text += game_options.is_cursor_system ? "is_cursor_system = true;\n" : "is_cursor_system = false;\n";
    write_saved_file(options_file, text);
}
