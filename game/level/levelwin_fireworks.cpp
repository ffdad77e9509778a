// The fireworks over a won battle's window: a rocket starts after a random pause while one of
// the ten slots is free, rises and drifts by its launch angle, and bursts once it is gone.
#include "level_interface.h"

#include "game_globals.h"
#include "random_range.h"

#include "vorn_lua.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <cmath>

namespace {

// The first pause is this short so that a rocket goes up almost as soon as the window opens; every
// later pause is drawn from the fw_time range in launch.
const int first_interval_ms = 10;
const float degrees_to_radians = 0.0174533f;
const int rocket_motions = 4;
const int firework_sounds = 5;
const int rising = 1;
const int bursting = 2;

std::string numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

// Lua lists count from 1, so index 1 is the first element. A value that is not a table reads as 0.
float number_at(const vorn_engine::StackValue& list, int index) {
    return list.IsTable() ? static_cast<float>(list.GetAt(index).ToNumber()) : 0.0f;
}

// When the whole table is missing, the non-table value is passed on to number_at, so both bounds
// end up 0 instead of the lookup failing.
void read_range(const vorn_engine::StackValue& table, const char* key, int& low, int& high) {
    const vorn_engine::StackValue list = table.IsTable() ? table.GetField(key) : table;
    low = static_cast<int>(number_at(list, 1));
    high = static_cast<int>(number_at(list, 2));
}

// Sideways drift of a rocket that rises `length` pixels at `angle` degrees; a flat launch
// (0 or 180 degrees) has no tangent to divide by and does not drift.
float drift(int length, int angle) {
    if (angle % 180 == 0) return 0.0f;
    return length / std::tan(angle * degrees_to_radians);
}

// The pause is redrawn and the clock reset before a slot is looked for, so when all slots are busy
// this launch is skipped and the next try waits another full pause.
void launch(levelwin_fireworks_record& fw) {
    fw.interval_ms = random_range(fw.time_min, fw.time_max);
    fw.elapsed_ms = 0;
    for (firework_rocket& r : fw.rockets) {
        if (r.active) continue;
        r.active = true;
        r.state = rising;
        r.burst_id = -1;
        r.start_x = static_cast<float>(random_range(static_cast<int>(fw.start_rect[0]), static_cast<int>(fw.start_rect[2])));
        r.start_y = static_cast<float>(random_range(static_cast<int>(fw.start_rect[1]), static_cast<int>(fw.start_rect[3])));
        const int length = random_range(fw.move_len_min, fw.move_len_max);
        const int angle = random_range(fw.move_angle_min, fw.move_angle_max);
        // At 90 degrees a 300 pixel rise drifts by almost nothing, at 45 degrees by about 300 to
        // the right, and at 135 degrees by about 300 to the left.
        r.end_x = r.start_x + drift(length, angle);
        r.end_y = r.start_y - length;
        // One number picks both the rocket's node and its later burst, so the two match: 3 gives
        // g_int_levelwin_fw_move_03 and g_int_levelwin_fw_boom_03.
        const int colour = random_range(0, fw.num_expl_nodes) + 1;
        r.burst_node = numbered("g_int_levelwin_fw_boom_0%1%", colour);
        const std::string motion = numbered("g_int_levelwin_fw_move_0%1%", random_range(0, rocket_motions) + 1);
        // This second node follows the same motion between the same points, but its id is not
        // kept; the slot's state depends on rocket_id alone.
        node_instance_create_at_ex2(overlay_instances, "g_int_levelwin_fw_move_b", motion, r.start_x, r.start_y, r.end_x,
                                    r.end_y);
        r.rocket_id = node_instance_create_at_ex2(overlay_instances, numbered("g_int_levelwin_fw_move_0%1%", colour),
                                                  motion, r.start_x, r.start_y, r.end_x, r.end_y);
        interface_sound(numbered("g_int_levelwin_fw_move_%1%", random_range(0, firework_sounds) + 1));
        return;
    }
}

}  // namespace

// Repeated calls return at once, so rockets already in flight keep their slots and the pause keeps
// running.
void levelwin_fireworks_load() {
    levelwin_fireworks_record& fw = level_interface.fireworks;
    if (fw.loaded) return;
    fw.loaded = true;
    const vorn_engine::StackValue table = game_script().GetGlobal("g_interface");
    read_range(table, "fw_time", fw.time_min, fw.time_max);
    read_range(table, "fw_move_len", fw.move_len_min, fw.move_len_max);
    read_range(table, "fw_move_angle", fw.move_angle_min, fw.move_angle_max);
    fw.num_expl_nodes = table.IsTable() ? static_cast<int>(table.GetField("fw_num_expl_nodes").ToNumber()) : 0;
    const vorn_engine::StackValue rect = table.IsTable() ? table.GetField("fw_start_rect") : table;
    for (int k = 0; k < 4; ++k) fw.start_rect[k] = number_at(rect, k + 1);
    fw.interval_ms = first_interval_ms;
    fw.elapsed_ms = 0;
    for (firework_rocket& r : fw.rockets) r = firework_rocket();
}

void levelwin_fireworks_update() {
    levelwin_fireworks_record& fw = level_interface.fireworks;
    if (!fw.loaded) return;
    fw.elapsed_ms += vorn_engine::GetTimerDeltaMs();
    // At most one rocket starts per update, however long the frame was, because launch sets the
    // elapsed time back to 0.
    if (fw.elapsed_ms > fw.interval_ms) launch(fw);
    for (firework_rocket& r : fw.rockets) {
        if (!r.active) continue;
        // The two branches exclude each other, so a slot passes through one change per update: the
        // burst is created here, and the slot is freed in a later update once that burst is gone.
        if (r.state == rising && node_instance_gone(overlay_instances, r.rocket_id)) {
            r.burst_id = node_instance_create_at_ex(overlay_instances, r.burst_node, "", r.end_x, r.end_y);
            r.state = bursting;
            interface_sound(numbered("g_int_levelwin_fw_boom_%1%", random_range(0, firework_sounds) + 1));
        } else if (r.state == bursting && node_instance_gone(overlay_instances, r.burst_id)) {
            r.active = false;
        }
    }
}
