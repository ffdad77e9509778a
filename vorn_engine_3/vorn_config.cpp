#include "vorn_config.h"

#include "vorn_context.h"
#include "vorn_file.h"
#include "vorn_log.h"
#include "vorn_lua.h"

#include <boost/format.hpp>

namespace vorn_engine {

namespace {

const char* const kConfigFile = "config.lua";

// What the file may set; the full-screen sizes are written but never read back.
void SetReadDefaults(CoreConfig& config) {
    const CoreConfig defaults;
    config.screen_width = defaults.screen_width;
    config.screen_height = defaults.screen_height;
    config.screen_bpp = defaults.screen_bpp;
    config.fullscreen = defaults.fullscreen;
    config.custom_cursor = defaults.custom_cursor;
    config.sound_volume = defaults.sound_volume;
    config.music_volume = defaults.music_volume;
    config.max_fps = defaults.max_fps;
}

// An absent key gives the default; a present one replaces the field only when it is a
// number and allowed, otherwise the field keeps the game's start-up value.
void ReadInt(const StackValue& table, const char* key, int absent, bool (*allowed)(int), int& field) {
    const StackValue value = table.GetField(key);
    if (value.IsNil()) {
        field = absent;
    } else if (value.IsNumber() && allowed(value.ToInt())) {
        field = value.ToInt();
    }
}

void ReadBool(const StackValue& table, const char* key, bool absent, bool& field) {
    const StackValue value = table.GetField(key);
    field = value.IsNil() ? absent : value.ToBool();
}

void ReadFields(const StackValue& table, CoreConfig& config) {
    const CoreConfig defaults;
    ReadInt(table, "screen_width", defaults.screen_width, [](int n) { return n == 1024; },
            config.screen_width);
    ReadInt(table, "screen_heigth", defaults.screen_height, [](int n) { return n == 768; },
            config.screen_height);
    ReadInt(table, "screen_bpp", defaults.screen_bpp, [](int n) { return n == 16 || n == 32; },
            config.screen_bpp);
    ReadBool(table, "fullscreen", defaults.fullscreen, config.fullscreen);
    ReadBool(table, "custom_cursor", defaults.custom_cursor, config.custom_cursor);
    const auto volume = [](int n) { return n >= 0 && n <= 100; };
    ReadInt(table, "sound_volume", defaults.sound_volume, volume, config.sound_volume);
    ReadInt(table, "music_volume", defaults.music_volume, volume, config.music_volume);
    ReadInt(table, "max_fps", defaults.max_fps, [](int n) { return n >= 0 && n <= 1000; }, config.max_fps);
}

// Runs the file in a state of its own that can reach nothing; true when CONFIG was usable.
bool ReadConfigFile(CoreConfig& config) {
    const std::shared_ptr<FileSystem>& files = GetUserFileSystem();
    if (!files) return false;
    try {
        LuaState lua(LuaLibraries::None);
        if (!RunSavedFile(lua, *files, kConfigFile)) return false;
        const StackValue table = lua.GetGlobal("CONFIG");
        // No CONFIG at all (an empty file) reads as every key absent.
        if (table.IsNil()) {
            SetReadDefaults(config);
            return true;
        }
        if (!table.IsTable()) return false;
        ReadFields(table, config);
        return true;
    } catch (const Lua::Error&) {
        return false;
    }
}

}  // namespace

CoreConfig& GetCoreConfig() {
    static CoreConfig config;
    return config;
}

void SetConfigDefaults() { GetCoreConfig() = CoreConfig(); }

void LoadConfig() {
    CoreConfig& config = GetCoreConfig();
    if (ReadConfigFile(config)) return;
    VORN_LOG(LOG_WARNING, "something wrong with config file");
    SetReadDefaults(config);
}

void SaveConfig() {
    const std::shared_ptr<FileSystem>& files = GetUserFileSystem();
    if (!files) return;
    const CoreConfig& config = GetCoreConfig();
    std::string text = "CONFIG = {\n";
    text += (boost::format("screen_width = %1%;\n") % config.screen_width).str();
    text += (boost::format("screen_heigth = %1%;\n") % config.screen_height).str();
    text += (boost::format("screen_bpp = %1%;\n") % config.screen_bpp).str();
    text += (boost::format("fullscreen = %1%;\n") % (config.fullscreen ? 1 : 0)).str();
    text += (boost::format("custom_cursor = %1%;\n") % (config.custom_cursor ? 1 : 0)).str();
    text += (boost::format("sound_volume = %1%;\n") % config.sound_volume).str();
    text += (boost::format("music_volume = %1%;\n") % config.music_volume).str();
    if (config.max_fps != 0) text += (boost::format("max_fps = %1%;\n") % config.max_fps).str();
    if (config.fullscreen_width != -1 && config.fullscreen_height != -1) {
        text += (boost::format("fullscreen_width = %1%;\n") % config.fullscreen_width).str();
        text += (boost::format("fullscreen_height = %1%;\n") % config.fullscreen_height).str();
    }
    text += "};\n";
    // A failed write is logged there and keeps the previous file whole.
    WriteFileAtomically(files->Join(kConfigFile), text);
}

}  // namespace vorn_engine
