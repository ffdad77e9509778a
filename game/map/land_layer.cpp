// Screen 33: building the land layer from the profile and the land tables, its frame and
// drawing, the level spot under the figure and the operations the story reels call.
#include "land_layer.h"

#include "depth_draw_queue.h"
#include "game_globals.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "lands.h"
#include "map_screen.h"
#include "screen_table.h"
#include "transitions.h"
#include "call_record.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <cmath>

// Turns the current chapter's land table and the profile's saved state into a drawable land, then
// animates the changes the story asks for. The build picks the land first, because the table name
// and the profile arrays are looked up by it, and sets the level points before the figure that
// stands on one of them. The frame and the drawing then read the shared record and hand over to
// the current land's own functions. The land operations change that record at once, but the
// profile sees nothing of it until the state is saved.
boost::function<void(const char*)> land_op_watch;
int current_land = 0;
std::array<int, land_feature_count> land_features{};
land_layer_record land_layer;
node_instance_list land_effects;
vorn_engine::DelayedCalls land_delayed_calls;

namespace {

const int land_effect_layer = 33;
// For this long a point removed by land_lp_del is still drawn, so that its vanishing fx can be
// seen.
const int going_ms = 2000;
const char* const layer_group = "33";

using vorn_engine::StackValue;

// The list's entry i (1-based) as a name and a position {x, y}.
struct list_entry {
    std::string name;
    float x = 0, y = 0;
};

// An entry looks like {"name", {120, 340}}. One that is no table comes back with an empty name at
// 0, 0; a missing position leaves 0, 0 beside the name.
list_entry read_entry(const StackValue& list, int i) {
    list_entry e;
    const StackValue entry = list.GetAt(i);
    if (!entry.IsTable()) return e;
    e.name = entry.GetAt(1).ToString();
    const StackValue at = entry.GetAt(2);
    if (at.IsTable()) {
        e.x = static_cast<float>(at.GetAt(1).ToNumber());
        e.y = static_cast<float>(at.GetAt(2).ToNumber());
    }
    return e;
}

// The land table's list, or nil with an Error when the table or the list is missing.
StackValue land_list(const StackValue& table, const std::string& table_name, const char* key) {
    // No message here: land_layer_build has already logged the missing table, and the nil passes
    // on as an empty list.
    if (!table.IsTable()) return table;
    const StackValue list = table.GetField(key);
    if (!list.IsTable())
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("land table [%1%] has no list [%2%]; the land has none") %
                                              table_name % key);
    return list;
}

// The cap keeps the loops over points, bubbles and saved states inside their arrays, which are one
// entry longer than land_list_max. Whatever is no table counts as 0.
int list_length(const StackValue& list) {
    const int n = list.IsTable() ? list.Length() : 0;
    return n > land_list_max ? land_list_max : n;
}

// The depth layer is y without its fraction, and never negative: 312.8 gives 312, -5 gives 0.
int layer_of(float y) { return y > 0 ? static_cast<int>(std::trunc(y)) : 0; }

// The result is used as an index into the profile's arrays, so it has to be in range: chapter -1
// gives land 0, chapter_count gives the last land. The profile's own chapter is left as it is.
int chapter_land() {
    const int chapter = player_progress.chapter;
    if (chapter >= 0 && chapter < chapter_count) return chapter;
    const int land = chapter < 0 ? 0 : chapter_count - 1;
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("chapter %1% has no land; land %2% is shown") % chapter % land);
    return land;
}

float figure_distance() {
    const StackValue feat = game_script().GetGlobal("a33_feat");
    if (feat.IsTable()) return static_cast<float>(feat.GetField("player_add_del_dy").ToNumber());
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("[%1%] is missing; the player figure does not move") % "a33_feat");
    return 0;
}

void read_level_points(const StackValue& list) {
    land_layer.point_count = list_length(list);
    // Needs current_land set, as the saved states are picked by it. The fill also clears the
    // points beyond the list, so land_state_save later writes 0 for them.
    land_layer.points.fill(land_level_point());
    const std::array<int, land_level_point_count>& saved = player_progress.feat_lp[static_cast<size_t>(current_land)];
    for (int i = 0; i < land_layer.point_count; ++i) {
        const list_entry e = read_entry(list, i + 1);
        land_level_point& p = land_layer.points[static_cast<size_t>(i)];
        p.node = vorn_engine::GetNodeByName(e.name);
        p.x = e.x;
        p.y = e.y;
        p.node->SetPosition(p.x, p.y, true);
        p.shown = saved[static_cast<size_t>(i)];
    }
}

void read_bubbles(const StackValue& list) {
    land_layer.bubble_count = list_length(list);
    // Entries past bubble_count may still hold the previous land's bubbles, so a reader has to
    // check the count first, as land_bubble_add does.
    for (int i = 0; i < land_layer.bubble_count; ++i) {
        const list_entry e = read_entry(list, i + 1);
        land_layer.bubbles[static_cast<size_t>(i)] = {e.name, e.x, e.y};
    }
}

// A figure point that the land does not list puts the figure on point 0.
void place_figure() {
    int spot = player_progress.feat_fm[static_cast<size_t>(current_land)];
    // With an empty list this still works: point 0 is then a default point at 0, 0.
    if (spot < 0 || spot >= land_layer.point_count) spot = 0;
    land_layer.player_spot = spot;
    const land_level_point& p = land_layer.points[static_cast<size_t>(spot)];
    land_layer.figure = vorn_engine::GetNodeByName("a3_player");
    land_layer.figure->SetPosition(p.x, p.y, true);
    land_layer.player_layer = layer_of(p.y);
}

bool point_listed(int i) { return i >= 0 && i < land_layer.point_count; }

// The figure's fx runs its motion between the two points.
void move_figure(const char* fx_name, float x0, float y0, float x1, float y1) {
    land_layer.figure->StartFx(fx_name);
    // StartFx chooses the fx, and Start then gives it the two end points; when there is no fx,
    // this call moves nothing.
    if (const vorn_engine::FxPtr& fx = land_layer.figure->GetFx()) fx->Start(x0, y0, x1, y1);
}

}  // namespace

void land_layer_build() {
    call_record("land_layer_build");
    screen_open(screen_land_layer);
    node_instance_list_reset(land_effects, land_effect_layer);
    // Calls scheduled for the land shown before must not fire on the new one.
    land_delayed_calls.Clear();
    current_land = chapter_land();
    land_layer.player_distance = figure_distance();
    // The script counts lands from 1: land 0 reads feat_1.
    const std::string table_name = (boost::format("feat_%1%") % (current_land + 1)).str();
    const StackValue table = game_script().GetGlobal(table_name);
    if (!table.IsTable())
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("land table [%1%] is missing; the land has no level points") % table_name);
    read_level_points(land_list(table, table_name, "level_points"));
    // A hiding cut short by the last close would otherwise draw its old index among the new land's
    // points.
    land_layer.going = false;
    read_bubbles(land_list(table, table_name, "bubbles"));
    land_layer.bubble = vorn_engine::GetNodeByName("empty");
    place_figure();
    // Loaded ahead of the land's own build, so that the states are in place when it runs.
    land_features = player_progress.feat_data[static_cast<size_t>(current_land)];
    land_entry_of(current_land).build();
}

void land_layer_close() {
    call_record("land_layer_close");
    node_instance_remove_all(land_effects);
    vorn_engine::UnloadResourceGroup(layer_group);
    vorn_engine::ClearScene();
    screen_close(screen_land_layer);
}

// Screen 33 opened without a build (no figure yet) has nothing to update or draw.
void A33_Frame() {
    if (!land_layer.figure) return;
    land_delayed_calls.Update();
    // When the time is up the hidden point drops out of the drawing; its shown state has been 0
    // since land_lp_del.
    if (land_layer.going && countdown_timer_update(land_layer.going_timer)) land_layer.going = false;
    land_entry_of(current_land).update();
}

void A33_Render() {
    if (!land_layer.figure) return;
    // The land's own render comes first. The points and the figure are then queued and drawn by
    // depth at the flush, and the bubble and the effects follow, so they lie over the queued
    // nodes.
    land_entry_of(current_land).render();
    for (int i = 0; i < land_layer.point_count; ++i) {
        const land_level_point& p = land_layer.points[static_cast<size_t>(i)];
        if (p.shown == 1) depth_draw_queue_add_by_y(p.node);
    }
    if (land_layer.going) depth_draw_queue_add_by_y(land_layer.points[static_cast<size_t>(land_layer.going_index)].node);
    // The figure is queued at its point's layer and not by its own y, so its depth does not change
    // while it slides in or out.
    depth_draw_queue_add_at_layer(land_layer.figure, land_layer.player_layer);
    depth_draw_queue_flush();
    vorn_engine::UpdateAndRenderNode(land_layer.bubble);
    node_instance_list_update(land_effects);
}

void level_spot_input() {
    call_record("level_spot_input");
    if (transition_busy() || !land_layer.figure) return;
    // The zone is tested around the figure's present position, so it follows the figure from point
    // to point.
    const vorn_engine::LuaVector at = land_layer.figure->GetPosition();
    if (!cursor_in_zone("map", "a33_level_spot", static_cast<int>(at.x), static_cast<int>(at.y))) return;
    cursor_set("cursor_hand");
    if (!keys_click.AnyReleased()) return;
    vorn_engine::PlaySoundByName("menu_up", vorn_engine::kDefaultFade);
    level_launch();
}

void land_feature_event(int index, int value) {
    // The watcher is called before the range check, so it also hears of operations that are then
    // ignored.
    if (land_op_watch) land_op_watch("land_feature_event");
    if (index < 0 || index >= land_feature_count) return;
    land_features[static_cast<size_t>(index)] = value;
    land_entry_of(current_land).feature_event(index, value);
}

void land_lp_add(int level_point) {
    if (land_op_watch) land_op_watch("land_lp_add");
    if (!point_listed(level_point)) return;
    land_level_point& p = land_layer.points[static_cast<size_t>(level_point)];
    p.shown = 1;
    p.node->SetPosition(p.x, p.y, true);
    p.node->StartFx("a3_spot_level_app");
    // This effect plays in the map's list, which A3_Close empties, and not in land_effects.
    node_instance_create_at_ex(map_effects, "a3_spot_level_app_fx", "a3_spot_level_app_fx", p.x, p.y);
    vorn_engine::PlaySoundByName("a33_lp_add", vorn_engine::kDefaultFade);
}

// There is one going record for the land. Hiding point 2 and, 500 ms later, point 4 moves the
// record to 4, restarts the 2000 ms, and point 2 is no longer drawn.
void land_lp_del(int level_point) {
    if (land_op_watch) land_op_watch("land_lp_del");
    if (!point_listed(level_point)) return;
    land_level_point& p = land_layer.points[static_cast<size_t>(level_point)];
    p.shown = 0;
    land_layer.going = true;
    land_layer.going_index = level_point;
    countdown_timer_start(land_layer.going_timer, going_ms);
    p.node->StartFx("a3_spot_level_dis");
    node_instance_create_at_ex(map_effects, "a3_spot_level_dis_fx", "a3_spot_level_dis_fx", p.x, p.y);
}

// The figure slides along y only: with a distance of -50 and a point at y 400 it runs from 350 to
// 400. The spot changes at once, so a save during the slide already stores the new point.
void land_fm_add(int level_point) {
    if (land_op_watch) land_op_watch("land_fm_add");
    if (!point_listed(level_point)) return;
    const land_level_point& p = land_layer.points[static_cast<size_t>(level_point)];
    land_layer.player_spot = level_point;
    move_figure("a3_player_app", p.x, p.y + land_layer.player_distance, p.x, p.y);
    land_layer.player_layer = layer_of(p.y);
    vorn_engine::PlaySoundByName("a33_fm_add", vorn_engine::kDefaultFade);
}

// Needs a built land, since the slide starts at the figure. The spot is not cleared: a save with
// no land_fm_add after this keeps the old point.
void land_fm_del() {
    if (land_op_watch) land_op_watch("land_fm_del");
    const vorn_engine::LuaVector at = land_layer.figure->GetPosition();
    move_figure("a3_player_dis", at.x, at.y, at.x, at.y + land_layer.player_distance);
    vorn_engine::PlaySoundByName("a33_fm_del", vorn_engine::kDefaultFade);
}

void land_bubble_add(int bubble) {
    if (land_op_watch) land_op_watch("land_bubble_add");
    if (bubble < 0 || bubble >= land_layer.bubble_count) return;
    const land_bubble_entry& b = land_layer.bubbles[static_cast<size_t>(bubble)];
    land_layer.bubble = vorn_engine::GetNodeByName(b.name);
    land_layer.bubble->SetPosition(b.x, b.y, true);
    land_layer.bubble->StartFx("a3_bubble_app");
    vorn_engine::PlaySoundByName("a33_bubble_app", vorn_engine::kDefaultFade);
}

// Hiding is left to the fx: the node stays in the record and is still passed to the renderer each
// frame. Other modes do nothing.
void land_bubble_del(int mode) {
    if (land_op_watch) land_op_watch("land_bubble_del");
    if (mode == 0) land_layer.bubble->StartFx("a3_bubble_dis_fast");
    if (mode == 1) land_layer.bubble->StartFx("a3_bubble_dis_long");
}

void land_state_save() {
    if (land_op_watch) land_op_watch("land_state_save");
    const size_t land = static_cast<size_t>(current_land);
    player_progress.feat_fm[land] = land_layer.player_spot;
    // Runs over the whole array, listed or not, and stores a point that is still fading out as 0.
    for (size_t i = 0; i < land_layer.points.size(); ++i) player_progress.feat_lp[land][i] = land_layer.points[i].shown;
    player_progress.feat_data[land] = land_features;
}

void land_layer_release() {
    for (land_level_point& p : land_layer.points) p.node.reset();
    // With the figure gone, the frame, the drawing and the spot input return at their first test.
    land_layer.figure.reset();
    land_layer.bubble.reset();
    node_instance_list_destroy(land_effects);
    land_delayed_calls.Clear();
    lands_release();
}
