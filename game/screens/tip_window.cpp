/*
 * Opens, runs and closes one tip window at a time, with all its state in tw. tip_show reads the
 * tip's entry and window style from a8_tips, hangs mentor, extra, text and button on the window
 * node, places window and arrows, and holds the level timer. A8_Input may then call tip_close,
 * which just starts the closing animation. A8_Frame waits for that animation to end before it
 * updates the profile, closes the screen and lets the timer go. Input is ignored while the window
 * appears or closes.
 */
#include "tip_window.h"

#include "game_field.h"
#include "game_globals.h"
#include "key_sets.h"
#include "level_timer.h"
#include "menu_gui.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "tip_manager.h"

#include "input.h"
#include "vorn_fx.h"
#include "vorn_gui_factory.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <array>

namespace {

// add_arrow writes without a bounds check, so place_arrows must cut longer lists down to this size
// first.
constexpr int tip_arrow_capacity = 10;
const int screen_w = 1024;
const int screen_h = 768;

// By direction 1 to 8.
const std::array<const char*, 9> arrow_nodes = {"",           "a8_arrow2_lu", "a8_arrow2_l",  "a8_arrow2_ld", "a8_arrow2_ru",
                                                "a8_arrow2_r", "a8_arrow2_rd", "a8_arrow2_u", "a8_arrow2_d"};

// The centre boxes: a point near the middle gets a diagonal arrow, so the window beside it
// stays on the screen.
struct centre_box {
    int x0, x1, y0, y1, direction;
};
// The boxes are half-open and share edges without overlapping, so their order does not matter. The
// point (512, 384) falls in the last one alone and gives direction 6.
const centre_box centre_boxes[] = {
    {340, 512, 354, 384, 1}, {512, 684, 354, 384, 4}, {340, 512, 384, 414, 3}, {512, 684, 384, 414, 6}};

// Arrows are not children of the window. Their animations, drawing and positions are handled
// beside the window's, so whatever fades or draws the window must treat them too.
struct tip_arrow {
    vorn_engine::NodePtr node;
    std::pair<float, float> at;
    std::string name;
};

struct tip_window_state {
    int shown_tip = -1;
    bool is_show_always = false;
    // With 0, tip_show fetches an ok button; with other values the button stays null.
    int close_mode = 0;
    // 0 puts the window at pos_win without arrows, 1 sets one arrow at the target with the window
    // offset from it, and 2 sets the listed arrows with the window at pos_win. Another value
    // leaves the window where its node already stands.
    int arrow_mode = 0;
    bool is_close_by_click = false;
    int close_by_click_time = 0;
    std::string add_animation;
    bool add_fx_loop = false;
    // The extra has three parts: add_source is the pattern, add_clone the copy in use, and
    // add_holder the node that carries the looping animation and is attached to the window.
    vorn_engine::NodePtr window, mentor, data, add_source, add_holder, add_clone;
    std::array<tip_arrow, tip_arrow_capacity> arrows;
    int arrow_count = 0;
    std::pair<float, float> window_at{0.0f, 0.0f};
    vorn_engine::Gui::ButtonPtr ok_button;
    bool appearing = false;
    bool closing = false;
    bool tip_faded = false;
    // Milliseconds since tip_show, with the appear animation included.
    int time_shown = 0;
    // A release closes the tip only after a press was seen here, so letting go of a button pressed
    // before clicks count does not close it.
    bool press_seen = false;
};
tip_window_state tw;

const vorn_engine::KeyGroup& left_button() {
    static const vorn_engine::KeyGroup keys = key_group({platform::HGEK_LBUTTON});
    return keys;
}

// {x, y} of the table at the position, logged and (0, 0) when it is not a pair of numbers.
std::pair<float, float> pair_at(const vorn_engine::StackValue& pair, const std::string& what) {
    if (!pair.IsTable() || !pair.GetAt(1).IsNumber() || !pair.GetAt(2).IsNumber()) {
        log_missing(what);
        return {0.0f, 0.0f};
    }
    return {static_cast<float>(pair.GetAt(1).ToNumber()), static_cast<float>(pair.GetAt(2).ToNumber())};
}

void place(const vorn_engine::NodePtr& node, const std::pair<float, float>& at) { node->SetPosition(at.first, at.second, true); }

void add_arrow(const std::string& name, const std::pair<float, float>& at) {
    tip_arrow& arrow = tw.arrows[static_cast<size_t>(tw.arrow_count++)];
    arrow.node = vorn_engine::GetNodeByName(name);
    arrow.name = name;
    arrow.at = at;
    place(arrow.node, at);
}

// Needs add_source, add_holder and window to be set, and the holder to be free of an earlier
// clone.
void build_add_node() {
    tw.add_clone = tw.add_source->Clone(true);
    tw.add_holder->AddChild(tw.add_clone, false);
    if (tw.add_fx_loop) tw.add_holder->StartFx(tw.add_animation);
    tw.window->AddChild(tw.add_holder, false);
}

void place_arrows(const vorn_engine::StackValue& entry, const vorn_engine::StackValue& style, const std::string& key,
                  bool has_target, float x, float y) {
    const vorn_engine::StackValue positions = entry.GetField("pos_arrows");
    tw.arrow_count = 0;
    // The node's own position is the fallback for an arrow_mode other than 0, 1 and 2.
    const vorn_engine::LuaVector own = tw.window->GetPosition();
    tw.window_at = {own.x, own.y};
    if (tw.arrow_mode == 0) {
        tw.window_at = pair_at(entry.GetField("pos_win"), key + ".pos_win");
    } else if (tw.arrow_mode == 1) {
        // A target given by the caller wins over the first entry of pos_arrows, which serves tips
        // opened without one.
        const std::pair<float, float> point =
            has_target ? std::make_pair(x, y) : pair_at(positions.GetAt(1), key + ".pos_arrows[1]");
        const int direction = tip_arrow_direction(static_cast<int>(point.first), static_cast<int>(point.second));
        const std::pair<float, float> offset =
            pair_at(style.GetField("arrow_dpos").GetAt(direction), (boost::format("%1%.arrow_dpos[%2%]") % key % direction).str());
        // For a target at (100, 100) the direction is 1, so the arrow is a8_arrow2_lu. If
        // arrow_dpos[1] were {40, 20}, the window would go to (140, 120).
        tw.window_at = {point.first + offset.first, point.second + offset.second};
        add_arrow(arrow_nodes[static_cast<size_t>(direction)], point);
    } else if (tw.arrow_mode == 2) {
        int count = positions.IsTable() ? positions.Length() : 0;
        if (count > tip_arrow_capacity) {
            VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("tip [%1%] names %2% arrows: the first %3% show") % key %
                                                  count % tip_arrow_capacity);
            count = tip_arrow_capacity;
        }
        const vorn_engine::StackValue names = entry.GetField("arrow_node");
        // Script lists count from 1, and entry i of arrow_node belongs to entry i of pos_arrows.
        for (int i = 1; i <= count; ++i)
            add_arrow(names.IsTable() ? names.GetAt(i).ToString() : std::string(),
                      pair_at(positions.GetAt(i), (boost::format("%1%.pos_arrows[%2%]") % key % i).str()));
        tw.window_at = pair_at(entry.GetField("pos_win"), key + ".pos_win");
    }
    place(tw.window, tw.window_at);
}

// A null window_fx starts the arrows alone; tip_show uses this because it starts the window's
// animation itself later.
void start_on_all(const char* window_fx, const char* arrow_fx) {
    if (window_fx) tw.window->StartFx(window_fx);
    for (int i = 0; i < tw.arrow_count; ++i) tw.arrows[static_cast<size_t>(i)].node->StartFx(arrow_fx);
}

// No window or no animation counts as finished, so an appear or close without an animation cannot
// wait forever.
bool window_animation_done() {
    const vorn_engine::FxPtr& fx = tw.window ? tw.window->GetFx() : vorn_engine::FxPtr();
    return !fx || fx->IsFinished();
}

bool holder_animation_done() {
    const vorn_engine::FxPtr& fx = tw.add_holder ? tw.add_holder->GetFx() : vorn_engine::FxPtr();
    return !fx || fx->IsFinished();
}

// The extra starts over on a fresh copy of its source, drawn over the rest.
void restart_add_node() {
    // Both must be detached first, since build_add_node attaches them again and the holder would
    // otherwise keep the old clone beside the new one.
    tw.window->RemoveChild(tw.add_holder, false);
    tw.add_holder->RemoveChild(tw.add_clone, false);
    build_add_node();
}

// The wait is strict: with a close_by_click_time of 500, clicks count from 501 ms on. Press and
// release are tested in turn, so both may arrive in the same frame.
void click_to_close() {
    if (!tw.is_close_by_click || tw.time_shown <= tw.close_by_click_time) return;
    if (left_button().AnyPressed()) tw.press_seen = true;
    if (tw.press_seen && left_button().AnyReleased()) tip_close();
}

}  // namespace

// The boxes are tested first because the thirds would give most of their points direction 8.
// Otherwise rows split at y 256 and 512, columns at x 341 and 682: (100, 300) gives 2 and (900,
// 600) gives 6. The middle column splits at y 334, so (512, 200) gives 7.
int tip_arrow_direction(int x, int y) {
    for (const centre_box& b : centre_boxes)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return b.direction;
    const int row = y < screen_h / 3 ? 0 : (y < 2 * screen_h / 3 ? 1 : 2);
    if (x < screen_w / 3) return 1 + row;
    if (x >= 2 * screen_w / 3) return 4 + row;
    return y < screen_h / 2 - 50 ? 7 : 8;
}

void tip_request(int tip) { tip_show(tip, false, 0.0f, 0.0f); }
void tip_request_at(int tip, float x, float y) { tip_show(tip, true, x, y); }

void tip_show(int tip, bool has_target, float x, float y) {
    screen_open(screen_tip_window);
    tw.shown_tip = tip;
    tw.press_seen = false;
    const std::string key = tip_key_name(tip);
    const vorn_engine::StackValue tips_table = game_script().GetGlobal("a8_tips");
    // A value that is not a table is passed on as it is, here and in the lambdas below, so that
    // later reads convert it instead of indexing into it.
    const vorn_engine::StackValue entry = tips_table.IsTable() ? tips_table.GetField(key) : tips_table;
    if (!entry.IsTable()) log_missing("a8_tips." + key);
    const vorn_engine::StackValue common = tips_table.IsTable() ? tips_table.GetField("common") : tips_table;
    const auto field = [&entry](const char* name) { return entry.IsTable() ? entry.GetField(name) : entry; };
    tw.is_show_always = field("is_show_always").ToBool();
    const std::string style_name = field("win_name").ToString();
    tw.close_mode = field("close_mode").ToInt();
    const vorn_engine::StackValue add = field("add_node");
    tw.add_animation = add.IsTable() ? add.GetAt(2).ToString() : std::string();
    // Naming an animation as the second item of add_node is what makes the extra loop.
    tw.add_fx_loop = !tw.add_animation.empty();

    const vorn_engine::StackValue styles = common.IsTable() ? common.GetField("win") : common;
    const vorn_engine::StackValue style = styles.IsTable() ? styles.GetField(style_name) : styles;
    if (!style.IsTable()) log_missing("a8_tips.common.win." + style_name);
    const auto style_field = [&style](const char* name) { return style.IsTable() ? style.GetField(name) : style; };
    tw.mentor = vorn_engine::GetNodeByName(field("mentor_node").ToString());
    place(tw.mentor, pair_at(style_field("mentor_pos"), style_name + ".mentor_pos"));
    tw.window = vorn_engine::GetNodeByName(style_field("win_node").ToString());
    tw.window->AddChild(tw.mentor, false);

    tw.add_source = vorn_engine::GetNodeByName(add.IsTable() ? add.GetAt(1).ToString() : std::string());
    tw.add_holder = vorn_engine::GetNodeByName("empty");
    build_add_node();
    tw.data = vorn_engine::GetNodeByName(field("data_node").ToString());
    tw.window->AddChild(tw.data, false);

    tw.arrow_mode = field("arrow_mode").ToInt();
    // This needs tw.window, whose position it reads and sets, and must precede start_on_all, which
    // walks the arrows counted here.
    place_arrows(entry.IsTable() ? entry : style, style, key, has_target, x, y);
    start_on_all(nullptr, "a8_arrow_app");

    // Click-to-close comes from the common table and so is the same for all tips, unlike
    // close_mode.
    tw.is_close_by_click = common.IsTable() && common.GetField("is_close_by_click").ToBool();
    tw.close_by_click_time = common.IsTable() ? common.GetField("close_by_click_time").ToInt() : 0;
    tw.time_shown = 0;
    // Drops the previous tip's button, which A8_Input would otherwise still poll for a tip that
    // has none.
    tw.ok_button.reset();
    if (tw.close_mode == 0) {
        tw.ok_button = gui_button_get(style_field("button_ok").ToString());
        if (tw.ok_button) {
            tw.ok_button->SetOnClick([](vorn_engine::Gui::Button*) { tip_close(); });
            tw.window->AddChild(tw.ok_button, false);
        }
    }
    tw.appearing = true;
    tw.closing = false;
    vorn_engine::PlaySoundByName("a8_tip", vorn_engine::kDefaultFade);
    tw.window->StartFx("win_tip_app");
    if (screen_is_active(screen_level)) board.field_selection_cancel();
    // A8_Frame releases this hold under the same reason when the close ends; the two calls must
    // stay paired or the level clock stays stopped.
    timer_pause_hold(pause_by_tip_window, true);
    tw.tip_faded = false;
}

// Needs a window built by tip_show. The screen stays open until A8_Frame sees the animation end.
void tip_close() {
    tw.closing = true;
    start_on_all("win_tip_dis", "a8_arrow_dis");
}

bool A8_IsOpen() { return screen_is_active(screen_tip_window); }

// shown_tip keeps its value after the close, so the open screen has to be tested as well.
bool tip_is_showing(int tip) { return A8_IsOpen() && tw.shown_tip == tip; }

void tip_window_unload() { vorn_engine::UnloadResourceGroup("8"); }

// A fresh state lets go of the nodes and the button together, and its null window makes A8_Input,
// A8_Frame and A8_Render return at once.
void tip_window_release() { tw = tip_window_state(); }

tip_window_view tip_window_shown() {
    tip_window_view v;
    v.tip = tw.shown_tip;
    v.arrow_count = tw.arrow_count;
    if (tw.arrow_count > 0) {
        v.first_arrow = tw.arrows[0].name;
        v.first_arrow_position = tw.arrows[0].at;
    }
    v.window_position = tw.window_at;
    v.has_ok_button = static_cast<bool>(tw.ok_button);
    v.appearing = tw.appearing;
    v.closing = tw.closing;
    v.faded = tw.tip_faded;
    v.time_shown = tw.time_shown;
    return v;
}

void A8_Input() {
    if (!tw.window || screen_is_active(screen_ingame_menu) || tw.appearing || tw.closing) return;
    if (keys_cancel.AnyReleased()) {
        tip_close();
        return;
    }
    // A tip without an ok button still closes by Escape and by a click.
    if (tw.ok_button) tw.ok_button->Input();
    // The ok button's Input may just have called tip_close; without this test the same click could
    // start the closing animation twice.
    if (!tw.closing) click_to_close();
}

void A8_Frame() {
    if (!tw.window) return;
    // Only the window's animation is awaited, not the arrows'.
    if ((tw.appearing || tw.closing) && window_animation_done()) {
        tw.appearing = false;
        if (tw.closing) {
            tw.closing = false;
            tip_window_unload();
            // Tips marked is_show_always keep their profile flag, and the range test guards the
            // array index.
            if (!tw.is_show_always && tw.shown_tip >= 0 && tw.shown_tip < tip_count)
                player_progress.is_tip[static_cast<size_t>(tw.shown_tip)] = false;
            screen_close(screen_tip_window);
            timer_pause_hold(pause_by_tip_window, false);
            return;
        }
    }
    tw.time_shown += vorn_engine::GetTimerDeltaMs();
    if (tw.add_fx_loop && holder_animation_done()) restart_add_node();
}

void A8_Render() {
    if (!tw.window) return;
    const bool menu_open = screen_is_active(screen_ingame_menu);
    // The fade starts just on the frame where the menu opens or closes; starting it on each frame
    // would keep restarting it.
    if (menu_open != tw.tip_faded) {
        tw.tip_faded = menu_open;
        start_on_all(menu_open ? "fadeout_300" : "fadein_300", menu_open ? "fadeout_300" : "fadein_300");
    }
    vorn_engine::UpdateAndRenderNode(tw.window);
    for (int i = 0; i < tw.arrow_count; ++i) vorn_engine::UpdateAndRenderNode(tw.arrows[static_cast<size_t>(i)].node);
}
