// The engine's display and sound settings, read from and written to "config.lua".
#pragma once

namespace vorn_engine {

struct CoreConfig {
    int screen_width = 1024;
    int screen_height = 768;
    int screen_bpp = 32;
    bool fullscreen = true;
    bool custom_cursor = false;
    int sound_volume = 50;
    int music_volume = 50;
    int fullscreen_width = -1;
    int fullscreen_height = -1;
    // Most frames a second; 0 draws as often as the display shows them.
    int max_fps = 0;
};

// The one settings record; other parts read and write its fields directly.
CoreConfig& GetCoreConfig();
void SetConfigDefaults();
// Reads "config.lua" of the user folder.
void LoadConfig();
// Writes "config.lua" into the user folder.
void SaveConfig();

}  // namespace vorn_engine
