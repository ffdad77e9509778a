// Cover nodes over the headless engine: frames, windows, two fx of 100 ms, sounds that the
// sound module logs as missing (so each play shows in the log), and the zones and cover
// configuration of the test's own.
#pragma once

#include "cover_config.h"
#include "hit_zones.h"
#include "shared_config_fixture.h"

#include <string>

namespace shell_test {

class CoverFixture : public SharedConfigFixture {
protected:
    // Group "tips" with a 500 ms default delay; its entries are the test's own.
    void Load(const std::string& tip_entries, const std::string& managers = "{}") {
        StartWithConfig(R"(
            NODES = {
                empty = { type = 0 },
                frame_lu = { id = 'frame_lu' }, frame_ru = { id = 'frame_ru' },
                frame_rd = { id = 'frame_rd' }, frame_ld = { id = 'frame_ld' },
                tip = { id = 'tip' },
            }
            FX = {
                app = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
                dis = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
            }
        )");
        WriteConfig("intersects.lua", R"(
            covers = {
                left = { nr = 1, rect = { { 0, 0, 100, 100 } } },
                right = { nr = 1, rect = { { 200, 0, 100, 100 } } },
                screen = { nr = 1, rect = { { 0, 0, 1024, 768 } } },
            }
        )");
        WriteConfig("covernode.lua", R"(
            covernodes = {
                tips = {
                    default_ttime = 500, default_win = 'win', default_intersect_group = 'covers',
                    default_fx_app = 'app', default_fx_dis = 'dis',
                    sound_app_name = 'snd_up', sound_dis_name = 'snd_down',
                    )" + tip_entries + R"(
                },
            }
            windows = {
                win = {
                    node = { left_up = 'frame_lu', right_up = 'frame_ru', right_down = 'frame_rd',
                             left_down = 'frame_ld' },
                    hotspot = { left_up = { 10, 20 }, right_up = { -30, 20 }, right_down = { -30, -40 },
                                left_down = { 10.5, -40 } },
                },
            }
            managers = )" + managers);
        intersects_load();
        covernode_config_load();
    }

    int Appeared() const { return LogCount("sound not found [snd_up]"); }
    int Disappeared() const { return LogCount("sound not found [snd_down]"); }
};

}  // namespace shell_test
