// The level timer: set-up from levels_timer and g_interface, the countdown with its speed
// bands, warning and time-out, the puzzle turns and their liquid, the played time, the
// liquid in the vessel and the bubbles rising to its surface.
#include "level_timer.h"

#include "interface_data.h"
#include "level_state.h"
#include "level_tables.h"
#include "player_progress.h"
#include "random_range.h"
#include "res_panel.h"
#include "screen_table.h"
#include "level_interface.h"
#include "tip_manager.h"

#include "vorn_log.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <algorithm>
#include <climits>

// Runs the level's clock and the vessel that shows it. level_timer_setup loads the total and must
// come before level_timer_puzzle_setup, which uses its height. Each level_timer_step then counts
// down or lowers the puzzle liquid, and level_timer_liquid turns the result in res_panel into
// image positions. The end of time only raises a request in level_interface; for a puzzle, the
// last turn starts a short delay and level_timer_puzzle_end raises the fail. Pause holds stop the
// clock, while the warning and bubbles go on.
int turns_left = 0;

namespace {

const int in_level = 0;
const int puzzle_fail_delay_ms = 50;
const int bubble_looks = 3;
const float lowest_liquid = 2.0f;
const float bubble_surface_margin = 3.0f;

// One slot per owner, so releasing one hold cannot restart a clock that another owner still stops.
std::array<bool, timer_pause_source_count> timer_pause_holds{};

// The modes whose vessel shows time: the five timed board modes.
bool time_mode() { return level_mode_is({"normal", "object", "bonus", "weapon", "crash"}); }

// A bonus level counts down in relax play too; the others only when timed.
bool counts_down() {
    return level_mode == "bonus" || (level_timed && level_mode_is({"normal", "object", "weapon", "crash"}));
}

// The factor of the longer times after a loss; a missing or useless one leaves the time as it is.
double supertime_factor() {
    const double factor = g_interface_number("supertime");
    if (factor > 0) return factor;
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("g_interface.supertime is %1%; the level time is not lengthened") % factor);
    return 1.0;
}

// levels_timer's ttime in ms (turns for a puzzle), lengthened after a loss, at least 1.
int level_time_total() {
    const vorn_engine::StackValue row = level_table_entry("levels_timer");
    const double ttime = row.IsTable() ? row.GetField("ttime").ToInt() : 0;
    // Worked out in double because seconds times 1000 can pass the range of int.
    double total = level_mode == "puzzle" ? ttime : ttime * 1000.0;
    if (player_progress.supertime == 1) total = static_cast<float>(supertime_factor()) * static_cast<float>(total);
    // Limited before the cast, since converting a double beyond the range of int is undefined.
    total = std::min(total, static_cast<double>(INT_MAX));
    if (total >= 1) return static_cast<int>(total);
    VORN_LOGF(vorn_engine::LOG_WARNING,
              boost::format("level [%1%]: levels_timer gives no time (%2%); the level gets 1") % level_name % total);
    return 1;
}

void warning_on() {
    res_panel_record& p = res_panel;
    p.warning_on = true;
    p.warning_sound_acc = 0;
    vorn_engine::PlaySoundByName("g_int_timer_warning", vorn_engine::kDefaultFade);
    const float unset = vorn_engine::kFxUnsetCoord;
    p.warning_fx->LoadByName("g_int_timer_warning", unset, unset, unset, unset);
    p.warning_light->SetVisible(true);
    // The notice appears only while this flag is clear; the sound, glow and light come back each
    // time the warning starts again.
    if (p.warning_notified) return;
    p.warning_notified = true;
    if (level_mode != "bonus") fx_node_pool_spawn(interface_effect_pool, "nt_g_int_timer_warning_notify");
}

// Time left in percent picks the speed; the red band wins over the green.
float countdown_speed() {
    const res_panel_record& p = res_panel;
    const int percent = static_cast<int>(p.time_left * 100.0f / static_cast<float>(p.time_total));
    float speed = 1.0f;
    if (percent < p.green_per) speed = p.green_mult;
    if (percent < p.red_per) speed = p.red_mult;
    return speed;
}

void warning_and_time_out() {
    res_panel_record& p = res_panel;
    const int t = static_cast<int>(p.time_left);
    if (t < p.warning_time && !p.warning_on) warning_on();
    // Time can be gained back, and the warning ends once the rest is at or above its limit again.
    if (t >= p.warning_time) level_timer_warning_off();
    // While the interface is busy nothing is raised; t stays at or below 0, so a later frame tries
    // again.
    if (t > 0 || !interface_is_idle()) return;
    if (level_mode == "bonus") {
        level_interface.win_request = true;
        level_timer_warning_off();
    } else if (!level_interface.win_request) {
        level_interface.fail_request = true;
        level_timer_warning_off();
    }
}

// Lowers the liquid in steps of 0.5 and carries the unused time over. With a step time of 20, a
// frame of 50 ms makes two steps and keeps 10 ms.
void puzzle_descent(int dt) {
    res_panel_record& p = res_panel;
    if (p.puzzle_fill <= p.puzzle_fill_target) return;
    p.puzzle_fill_acc += dt;
    while (p.puzzle_fill_acc > p.puzzle_step_time) {
        p.puzzle_fill_acc -= p.puzzle_step_time;
        p.puzzle_fill -= 0.5f;
        if (p.puzzle_fill <= p.puzzle_fill_target) {
            // Stops exactly on the target and drops the left-over time, so the next turn's descent
            // does not begin with a head start.
            p.puzzle_fill = p.puzzle_fill_target;
            p.puzzle_fill_acc = 0;
            return;
        }
    }
}

void running_step(int dt) {
    res_panel_record& p = res_panel;
    // Counted ahead of the returns below, so relax play has a played time too. Time under a pause
    // hold is left out.
    if (level_mode != "puzzle" && !timer_paused()) p.play_time += dt;
    if (level_mode == "puzzle") puzzle_descent(dt);
    if (!time_mode()) return;
    // A level that does not count down never warns nor runs out.
    if (!counts_down()) return;
    if (!timer_paused()) p.time_left -= countdown_speed() * static_cast<float>(dt);
    // Once a win or fail is requested the clock can raise no other outcome.
    const bool requested = level_interface.fail_request || level_interface.win_request;
    if (!requested) warning_and_time_out();
    // The requests are read again because warning_and_time_out may just have raised one. This also
    // ends the warning when the request came from elsewhere.
    if ((level_interface.fail_request || level_interface.win_request) && p.warning_on) level_timer_warning_off();
}

void warning_repeat(int dt) {
    res_panel_record& p = res_panel;
    if (!p.warning_on) return;
    p.warning_sound_acc += dt;
    if (p.warning_sound_acc > p.warning_sound_time) {
        p.warning_sound_acc = 0;
        vorn_engine::PlaySoundByName("g_int_timer_warning", vorn_engine::kDefaultFade);
    }
    // level_timer_liquid takes the colour of the light and the tint from this effect, so it is
    // advanced here while the warning is on.
    p.warning_fx->Update(vorn_engine::Fx::kFrameDelta);
}

// Visibility marks a bubble as in use. The first hidden one is started, and when none is hidden
// this start is dropped.
void start_bubble() {
    res_panel_record& p = res_panel;
    for (int i = 0; i < p.bubble_count; ++i) {
        const vorn_engine::NodePtr& bubble = p.bubbles[i];
        if (bubble->IsVisible()) continue;
        const std::string look = (boost::format("g_timer_bubble_%1%") % (random_range(0, bubble_looks) + 1)).str();
        bubble->SetVisible(true);
        // The same x serves both ends of the path, so the bubble rises straight up.
        const float x = static_cast<float>(random_range(p.bubble_x_min, p.bubble_x_max));
        bubble->StartFxBetween(look, x, static_cast<float>(p.bubble_start_y), x, static_cast<float>(p.bubble_end_y));
        return;
    }
}

// A bubble that reaches the liquid's surface bursts there.
void bubbles(int dt) {
    res_panel_record& p = res_panel;
    p.bubble_acc += dt;
    if (p.bubble_acc > p.bubble_interval) {
        p.bubble_acc = 0;
        p.bubble_interval = random_range(p.bubble_interval_min, p.bubble_interval_max);
        start_bubble();
        return;
    }
    for (int i = 0; i < p.bubble_count; ++i) {
        const vorn_engine::NodePtr& bubble = p.bubbles[i];
        if (!bubble->IsVisible()) continue;
        const vorn_engine::FxPtr& fx = bubble->GetFx();
        if (!fx || fx->IsFinished()) {
            bubble->SetVisible(false);
            continue;
        }
        const vorn_engine::LuaVector at = bubble->GetPosition();
        // y grows downwards, so this difference is the height risen. From a start at 500, a bubble
        // at 420 has risen 80 and bursts if the liquid stands at 70, since 80 is not below 70 + 3.
        if (static_cast<float>(p.bubble_start_y) - at.y < p.fill_height + bubble_surface_margin) continue;
        // One burst node serves all bubbles, so it is moved to the bubble's place before it fires.
        p.bubble_burst->SetPosition(at.x, at.y);
        p.bubble_burst->Fire();
        bubble->SetVisible(false);
    }
}

// Puts the image's top edge at the liquid's surface and shows only h of its texture, so the
// picture is cut and not squeezed. The rectangle's own height is not used.
void place_cut(const vorn_engine::ImageNodePtr& image, const std::array<float, 4>& rect, float top, float h) {
    image->SetPosition(res_panel.back_pos.x, top);
    image->GetSprite().SetTextureRect(rect[0], rect[1], rect[2], h);
}

}  // namespace

void timer_pause_hold(timer_pause_source source, bool held) { timer_pause_holds[source] = held; }

bool timer_paused() {
    return std::find(timer_pause_holds.begin(), timer_pause_holds.end(), true) != timer_pause_holds.end();
}

bool timer_paused_by(timer_pause_source source) { return timer_pause_holds[source]; }

void timer_pause_clear_all() { timer_pause_holds.fill(false); }

void level_timer_setup() {
    res_panel_record& p = res_panel;
    p.time_total = level_time_total();
    p.time_limit = p.time_total;
    p.time_left = static_cast<float>(p.time_total);
    // Set in every mode, but a number of turns only for a puzzle, where level_time_total leaves
    // ttime unscaled.
    turns_left = p.turns_total = p.time_total;
    p.warning_on = false;
    p.rise_running = false;
    p.rise_value = 0;
    p.back_pos = g_interface_pair("timer_back_pos");
    p.warning_time = g_interface_int(level_mode == "bonus" ? "timer_warning_time_bonus" : "timer_warning_time");
    p.timer_height = g_interface_int("timer_height");
    p.fill_height = static_cast<float>(p.timer_height);
    // A missing rise time fills the vessel in the first frame of the rise.
    const double rise_time = std::max(1.0, g_interface_number("timer_rise_time"));
    // The rate is clock time per real millisecond: a total of 60000 over a rise of 1500 ms gives
    // 40, so a frame of 16 ms adds 640.
    p.rise_rate = static_cast<float>(p.time_total / rise_time);
    p.warning_sound_time = g_interface_int("timer_warning_sound_time");
}

// Needs timer_height from level_timer_setup. Level and target start equal, so nothing sinks before
// the first turn.
void level_timer_puzzle_setup() {
    res_panel_record& p = res_panel;
    p.puzzle_fill = p.puzzle_fill_target = static_cast<float>(p.timer_height);
    p.puzzle_fill_acc = 0;
    p.puzzle_step_time = g_interface_int("timer_puzzle_time");
}

void level_timer_turns_text() {
    if (level_mode != "puzzle" || !res_panel.turns_text) return;
    res_panel.turns_text->StartFx("nofx");
    res_panel.turns_text->SetTextUtf8((boost::format("%1%") % std::max(turns_left, 0)).str());
}

// Spends one turn and sets the height the liquid sinks to. Calling it with no turns left is
// allowed: the count stays at 0 and the end sequence starts.
void res_panel_puzzle_turn() {
    res_panel_record& p = res_panel;
    vorn_engine::PlaySoundByName("g_puzzle_turn", vorn_engine::kDefaultFade);
    turns_left = std::max(turns_left - 1, 0);
    // Integer division drops the fraction: height 200 with 5 of 12 turns left gives 1000 / 12 =
    // 83. The lower bound of 1 prevents a division by zero.
    p.puzzle_fill_target = static_cast<float>(p.timer_height * turns_left / std::max(p.turns_total, 1));
    level_timer_turns_text();
    if (turns_left == 0) {
        // The fail is not raised here; level_timer_puzzle_end does that after the delay, and not
        // if a win has been requested by then.
        countdown_timer_start(p.puzzle_fail_timer, puzzle_fail_delay_ms);
        level_play_enabled = false;
    }
    node_instance_create_at(panel_instances, "g_int_puzzle_turn", "");
}

bool level_timer_puzzle_end() {
    // The order matters: the delay timer is updated only in a puzzle level with no turns left.
    if (level_mode != "puzzle" || turns_left != 0 || !countdown_timer_update(res_panel.puzzle_fail_timer)) return false;
    level_play_enabled = false;
    if (!interface_is_idle() || level_interface.win_request || level_interface.fail_request) return false;
    level_interface.fail_request = true;
    return true;
}

void level_timer_step() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    // Any one of these conditions stops the countdown, the played time and the puzzle descent
    // together.
    if (res_panel.timer_run && !tip_queue_has_context(in_level) && !screen_is_active(screen_timer_hold)) running_step(dt);
    warning_repeat(dt);
    bubbles(dt);
}

bool level_timer_rise_step() {
    res_panel_record& p = res_panel;
    p.rise_value += static_cast<float>(vorn_engine::GetTimerDeltaMs()) * p.rise_rate;
    // The value may overshoot the total; level_timer_liquid limits the drawn height, so the vessel
    // does not overflow.
    return p.rise_value > static_cast<float>(p.time_total);
}

void level_timer_warning_off() {
    res_panel_record& p = res_panel;
    p.fill_warning->SetColor({0, 0, 0, 0});
    p.warning_light->SetVisible(false);
    p.warning_on = false;
}

void level_timer_liquid() {
    res_panel_record& p = res_panel;
    const bool puzzle = level_mode == "puzzle";
    if (!puzzle && !time_mode()) {
        for (const vorn_engine::NodePtr& surface : {p.fill_up, p.fill_up2, p.fill_up_soft}) surface->SetPosition(0, 0);
        return;
    }
    float h = p.puzzle_fill;
    if (!puzzle) {
        float v = p.time_left;
        // The later test wins: a static timer shows a full vessel even during the rise, and the
        // rise hides the real time left.
        if (p.rise_running) v = p.rise_value;
        if (p.timer_static) v = static_cast<float>(p.time_total);
        h = static_cast<float>(p.timer_height) * (v * 100.0f / static_cast<float>(p.time_total)) * 0.01f;
    }
    // Stored before the limits below are applied; bubbles() uses this height to find the surface.
    p.fill_height = h;
    // Keeps a thin layer of 2 visible when time is out, and stops gained time from drawing above
    // the vessel.
    h = std::max(std::min(h, static_cast<float>(p.timer_height)), lowest_liquid);
    // Measured from the vessel's bottom: with back_pos.y 100, height 200 and h 50, the surface
    // lies at 250.
    const float top = p.back_pos.y + static_cast<float>(p.timer_height) - h;
    place_cut(p.fill_active, p.fill_rect, top, h);
    if (!puzzle && p.warning_on) {
        place_cut(p.fill_warning, p.warning_fill_rect, top, h);
        const vorn_engine::ColorRGBA glow = p.warning_fx->GetColor();
        p.warning_light->SetColor(glow);
        p.fill_warning->SetColor({1, 1, 1, glow.a});
    }
    for (const vorn_engine::NodePtr& surface : {p.fill_up, p.fill_up2, p.fill_up_soft}) surface->SetPosition(p.back_pos.x, top);
}
