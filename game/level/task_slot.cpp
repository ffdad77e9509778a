// A task slot's load, progress, completion display, bar and slides.
#include "task_slot.h"

#include "key_sets.h"
#include "level_state.h"
#include "screen_script.h"
#include "task_kinds.h"
#include "task_panel.h"

#include "vorn_image_node.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

// Carries one slot from its load to the end of its completion display. task_slot_load wipes the
// record, builds the look, hangs the nodes under the main node and parks it at the hidden
// position. task_slot_update then copies in the panel's total until the target is met, latches
// `complete` and from there drives the staged display on a single countdown. Rendering cuts the
// bar from the progress, and show, hide, open and close each start an fx between two stored
// positions.
const int completion_first_ms = 1000;
const int completion_effect_ms = 2000;
const int completion_mark_ms = 500;
const int left_mouse_button = 1;
// The description's room in the slot, in pixels: from just under the frame's top edge down to
// the bar's track (37 pixels), a pixel or two clear of each so three lines touch neither.
const float description_room = 33;

vorn_engine::LuaVector interface_pair(const std::string& key) {
    const std::pair<float, float> at = script_pair(screen_table("g_interface"), key.c_str());
    return {at.first, at.second};
}

// The slot's own name of a pattern: %1% is the slot index + 1.
std::string slot_key(const char* pattern, int index) { return (boost::format(pattern) % (index + 1)).str(); }

// The slide from one stored position to another.
void slide(task_slot& slot, const char* fx, const vorn_engine::LuaVector& from, const vorn_engine::LuaVector& to) {
    // The end points go to the fx this call puts on the node, hence the order; if the node has
    // none, the second step is skipped.
    slot.main_node->StartFx(fx);
    if (const vorn_engine::FxPtr& run = slot.main_node->GetFx()) run->Start(from.x, from.y, to.x, to.y);
}

void build_look(task_slot& slot) {
    const task_look look = task_look_for(slot.kind, slot.param, slot.target, slot.all);
    // The node named "empty" gives slot.icon something to hold for a kind without an icon, since
    // it is positioned below, added as a child and given an fx on completion.
    slot.icon = look.icon.empty() ? vorn_engine::GetNodeByName("empty") : vorn_engine::GetNodeByName(look.icon);
    if (!look.cover.empty()) cover_nodes_load(slot.cover, "g_task", look.cover);
    const vorn_engine::LuaVector icon_at = interface_pair("task_icon_pos");
    slot.icon->SetPosition(icon_at.x, icon_at.y);
    cover_node_set_intersect(slot.cover, slot.hover_zone);
    const std::string pattern = look.description_key.empty() ? std::string()
                                                             : screen_text("g_int_task_desc", look.description_key.c_str());
    // An `all` text is shown as it stands; otherwise the target is put into the pattern.
    slot.description = slot.all ? pattern : format_text(pattern, std::to_string(slot.target));
    vorn_engine::TextNodePtr text = vorn_engine::GetTextNode("nt_g_int_task_desc");
    text->SetTextUtf8(slot.description);
    // A text of more lines than the room holds is drawn smaller rather than over the frame.
    const float height = text->GetHeight() * text->GetData().vscale;
    // The scale shrinks by the share of the room the text overruns. A GetHeight of 88 at vscale
    // 0.5 makes 44 pixels, so the new scale is 0.5 * 33 / 44 = 0.375, and 88 * 0.375 fits the 33
    // exactly.
    if (height > description_room) text->SetScale(text->GetData().vscale * description_room / height);
    slot.description_node = text;
}

void build_tree(task_slot& slot) {
    vorn_engine::ImageNodePtr progress = vorn_engine::GetImageNode("g_int_task_progress");
    const vorn_engine::Sprite& sprite = progress->GetSprite();
    // Taken before any render narrows the sprite, because each later bar width is a share of this
    // full rectangle.
    slot.bar_rect = {sprite.GetX(), sprite.GetY(), sprite.GetX() + sprite.GetWidth(), sprite.GetY() + sprite.GetHeight()};
    slot.progress_node = progress;
    slot.back_completed = vorn_engine::GetNodeByName("g_int_task_back_completed");
    // Stays hidden until stage 1 of the completion display shows it.
    slot.back_completed->SetVisible(false);
    // The icon and description come from build_look and the highlight from task_slot_load, so all
    // three must be set before this runs.
    for (const vorn_engine::NodePtr& child :
         {vorn_engine::GetNodeByName("empty"), vorn_engine::GetNodeByName("empty"), slot.icon, slot.description_node,
          slot.highlight, vorn_engine::GetNodeByName("empty"), vorn_engine::GetNodeByName("nt_notext"),
          slot.progress_node, slot.back_completed})
        slot.main_node->AddChild(child, false);
}

// Stage 0 after 1000 ms: the effect and its sound; stage 1 after 2000 ms more: the done look;
// stage 3 after 500 ms more: the display ends. Each stage is tested in turn in one frame.
void completion_display(task_slot& slot) {
    if (slot.completion_stage == 0 && countdown_timer_update(slot.completion_countdown)) {
        // Read at this moment, so the effect appears where the slot now stands, be it shown or
        // open.
        const vorn_engine::LuaVector at = slot.main_node->GetPosition();
        node_instance_create_at_ex(panel_instances, "g_task_complete_effect", "", at.x + slot.effect_offset.x,
                                   at.y + slot.effect_offset.y);
        // The same countdown serves every stage. It is restarted before the stage moves on, so the
        // stage 1 test below meets the new 2000 ms and not the 1000 ms that have just run out.
        countdown_timer_start(slot.completion_countdown, completion_effect_ms);
        slot.completion_stage = 1;
        vorn_engine::PlaySoundByName("g_task_complete", vorn_engine::kDefaultFade);
    }
    if (slot.completion_stage == 1 && countdown_timer_update(slot.completion_countdown)) {
        slot.back_completed->SetVisible(true);
        slot.back_completed->StartFx("g_int_task_back_completed_app");
        slot.icon->StartFx("g_int_task_icon_dis");
        slot.main_node->AddChild(vorn_engine::GetNodeByName("g_int_task_icon_completed"), false);
        countdown_timer_start(slot.completion_countdown, completion_mark_ms);
        slot.completion_stage = 3;
    }
    // 1000 + 2000 + 500 ms make 3500 ms in all; from here task_slot_completion_running is false
    // and the display is no longer called.
    if (slot.completion_stage == 3 && countdown_timer_update(slot.completion_countdown)) slot.finished = true;
}

}  // namespace

void task_slot_load(task_slot& slot, const task_slot_entry& entry) {
    // Clears what an earlier level left in the slot, such as complete, finished, open and hovered,
    // which nothing below sets again.
    slot = task_slot();
    slot.kind = entry.kind;
    slot.target = entry.target;
    slot.all = entry.all;
    slot.param = entry.param;
    slot.optional = entry.optional;
    slot.index = entry.index;
    slot.prize = entry.prize;
    slot.has_bar = true;
    slot.hide_pos = interface_pair(slot_key("pos_task_slot_hide_%1%", slot.index));
    slot.show_pos = interface_pair(slot_key("pos_task_slot_show_%1%", slot.index));
    slot.open_pos = interface_pair(slot_key("pos_task_slot_open_%1%", slot.index));
    slot.effect_offset = interface_pair("dpos_task_complete_effect");
    slot.mouse_keys = key_group({left_mouse_button});
    // The hover zone is tested while the slot is closed, the open zone while it is open. Slot 0
    // uses task_slot_1 and task_full_1.
    slot.hover_zone = slot_key("task_slot_%1%", slot.index);
    slot.open_zone = slot_key("task_full_%1%", slot.index);
    slot.main_node = vorn_engine::GetNodeByName(slot_key("g_int_task_main_%1%", slot.index));
    slot.highlight = vorn_engine::GetNodeByName("g_int_task_cover");
    slot.highlight->StartFx("noalpha");
    // Must precede build_tree, which adds the icon and the description made here as children.
    build_look(slot);
    build_tree(slot);
    slot.main_node->StartFx("nofx");
    slot.main_node->SetPosition(slot.hide_pos.x, slot.hide_pos.y, true);
}

void task_slot_update(task_slot& slot, int total) {
    // Completion is final: afterwards the total is ignored, and a lower one would not reopen the
    // task.
    if (!slot.complete) {
        slot.progress = total;
        if (slot.progress >= slot.target) {
            // Held to the target, so a total of 12 against 10 is stored as 10.
            slot.progress = slot.target;
            slot.complete = true;
            slot.completion_stage = 0;
            countdown_timer_start(slot.completion_countdown, completion_first_ms);
            // `complete` has to be set by now, since the check reads it from this very slot;
            // otherwise the last mandatory task would still count as open. The win request does
            // not wait for the completion display.
            if (!slot.optional) tasks_check_won();
        }
    }
    if (slot.complete && !slot.finished) completion_display(slot);
}

bool task_slot_completion_running(const task_slot& slot) { return slot.complete && !slot.finished; }

// A target of 0 (complete at once) shows a full bar.
float task_slot_bar_width(const task_slot& slot) {
    const float full = slot.bar_rect[2] - slot.bar_rect[0];
    // Also keeps the division below from a zero target.
    if (slot.target <= 0) return full;
    // With a source 200 wide, 3 of 10 gives 60.
    const float width = full * static_cast<float>(slot.progress) / static_cast<float>(slot.target);
    // No progress still gives a width of 1, so the source rectangle is never empty.
    if (width <= 0) return 1;
    return std::min(width, full);
}

void task_slot_render(task_slot& slot) {
    // A slot that was never loaded has no main node and draws nothing.
    if (!slot.main_node) return;
    if (auto progress = std::dynamic_pointer_cast<vorn_engine::ImageNode>(slot.progress_node))
        progress->GetSprite().SetTextureRect(slot.bar_rect[0], slot.bar_rect[1], task_slot_bar_width(slot),
                                             slot.bar_rect[3] - slot.bar_rect[1]);
    vorn_engine::UpdateAndRenderNode(slot.main_node);
}

void task_slot_show(task_slot& slot) { slide(slot, "g_int_task_show", slot.hide_pos, slot.show_pos); }
void task_slot_hide(task_slot& slot) { slide(slot, "g_int_task_hide", slot.show_pos, slot.hide_pos); }

namespace {

// Opening and closing play the same fx, one way or the other, and drop the hover highlight.
void set_open(task_slot& slot, bool open) {
    slide(slot, "g_int_task_open", open ? slot.show_pos : slot.open_pos, open ? slot.open_pos : slot.show_pos);
    // Forgetting the hover lets the closed slot treat a cursor still over it as newly arrived,
    // with highlight and sound again.
    slot.hovered = false;
    slot.highlight->StartFx("noalpha");
    // Decides which of its two branches task_slot_frame takes from the next frame on.
    slot.open = open;
    vorn_engine::PlaySoundByName(open ? "g_task_open" : "g_task_close", vorn_engine::kDefaultFade);
}

}  // namespace

void task_slot_open(task_slot& slot) { set_open(slot, true); }
void task_slot_close(task_slot& slot) { set_open(slot, false); }

bool task_slot_moving(const task_slot& slot) {
    const vorn_engine::FxPtr& fx = slot.main_node ? slot.main_node->GetFx() : vorn_engine::FxPtr();
    // A slot without a node or without an fx counts as at rest. Whatever fx the main node runs
    // counts as movement, not the slides alone.
    return fx && !fx->IsFinished();
}
