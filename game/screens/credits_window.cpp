/*
 * Fills a modal scroll with text lines read from Lua and keeps them rolling until the dialog
 * closes. Opening reads the lines into parallel arrays, adds their nodes to the dialog's frame and
 * starts one effect per line. Each frame step moves the dialog's own animation first and the line
 * effects after it. Rendering copies colour and position from each running effect to its node
 * before the frame is drawn with its children.
 */
#include "credits_window.h"

#include "dialog_frame.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

#include <array>

namespace {

const float unset = vorn_engine::kFxUnsetCoord;
// The scroll drops in from the top, then settles.
const scroll_drop drop = {512, 50, 410, 380};

dialog_frame credits_dialog;
std::array<vorn_engine::TextNodePtr, credits_max_lines> line_nodes;
std::array<bool, credits_max_lines> line_active{};
std::array<vorn_engine::Fx, credits_max_lines> line_effects;
// Slots 0 to line_count - 1 of the three arrays belong together; nodes left above that by a longer
// earlier roll are ignored.
int line_count = 0;
vorn_engine::Gui::ButtonPtr credits_ok_button;

// The table holding the lines; nil when the texts lack it.
vorn_engine::StackValue credit_strings() {
    const vorn_engine::StackValue texts = vorn_engine::LuaState::Instance().GetGlobal("texts");
    // A level that is not a table is passed on as it is, so the caller's one IsTable test covers a
    // gap at any step.
    const vorn_engine::StackValue credits = texts.IsTable() ? texts.GetField("a12_credits") : texts;
    return credits.IsTable() ? credits.GetField("strings") : credits;
}

// Whole seconds, in milliseconds.
float string_pause_ms() {
    const vorn_engine::StackValue table = screen_table("a12_credits");
    // A setting of 2 gives 2000; without the table the pause is 0 and the lines all start
    // together.
    return table.IsTable() ? static_cast<float>(table.GetField("string_pause").ToInt()) * 1000.0f : 0.0f;
}

void read_lines() {
    line_active.fill(false);
    line_count = 0;
    const vorn_engine::StackValue strings = credit_strings();
    if (!strings.IsTable()) return;
    const int length = strings.Length();
    if (length > credits_max_lines)
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("credits: %1% lines, the first %2% are shown") % length % credits_max_lines);
    // Lua counts from 1 and the slots from 0. Skipped entries leave no hole and do not count
    // towards the limit: if entry 2 of 3 is no table, entries 1 and 3 fill slots 0 and 1.
    for (int i = 1; i <= length && line_count < credits_max_lines; ++i) {
        const vorn_engine::StackValue entry = strings.GetAt(i);
        if (!entry.IsTable()) continue;
        const size_t n = static_cast<size_t>(line_count++);
        // Field 2 of an entry picks the text node by number (3 gives nt_a12_string_3) and field 1
        // is its text.
        line_nodes[n] = vorn_engine::GetTextNode((boost::format("nt_a12_string_%1%") % entry.GetAt(2).ToInt()).str());
        line_nodes[n]->SetTextUtf8(entry.GetAt(1).ToString());
        line_active[n] = true;
    }
}

void lines_step() {
    bool all_done = true;
    for (int i = 0; i < line_count; ++i) {
        if (!line_active[static_cast<size_t>(i)]) continue;
        line_effects[static_cast<size_t>(i)].Update(vorn_engine::Fx::kFrameDelta);
        all_done = all_done && line_effects[static_cast<size_t>(i)].IsFinished();
    }
    // The restart waits for the slowest line, so no line begins a second run while another is
    // still moving. With no lines this is reached on each step and does nothing.
    if (all_done) credits_lines_restart();
}

}  // namespace

void credits_window_open() {
    call_record("credits_window_open");
    dialog_switches switches;
    switches.logo_node = "a12_win_logo";
    dialog_begin_open(credits_dialog, screen_credits, window_kind::wk_scroll, switches);
    read_lines();
    dialog_add_content(credits_dialog, "a12_win");
    for (int i = 0; i < line_count; ++i) credits_dialog.frame->AddChild(line_nodes[static_cast<size_t>(i)], false);
    credits_ok_button = gui_button_get("a12_ok");
    if (credits_ok_button) {
        credits_ok_button->SetOnClick([](vorn_engine::Gui::Button*) { A12_StartClose(); });
        credits_dialog.frame->AddChild(credits_ok_button, false);
    }
    credits_dialog.on_input = [] {
        if (credits_ok_button) credits_ok_button->Input();
    };
    credits_dialog.on_closed = [] { options_child_open = false; };
    dialog_show(credits_dialog);
    dialog_scroll_drop_start(credits_dialog, drop);
    options_child_open = true;
    credits_lines_restart();
}

void A12_StartClose() { dialog_begin_close(credits_dialog); }

void credits_lines_restart() {
    float pause = 0;
    for (int i = 0; i < line_count; ++i) {
        vorn_engine::Fx& fx = line_effects[static_cast<size_t>(i)];
        fx.LoadByName("a12_string", unset, unset, unset, unset);
        fx.SetPause(pause, 0);
        pause += string_pause_ms();
    }
}

int credits_line_count() { return line_count; }
const vorn_engine::Fx& credits_line_effect(int i) { return line_effects[static_cast<size_t>(i)]; }

void credits_window_release() {
    dialog_release(credits_dialog);
    // line_count keeps its value here; A12_Render stays off the emptied nodes because it returns
    // when the frame is gone.
    line_nodes.fill(nullptr);
    credits_ok_button.reset();
}

void A12_Input() { dialog_input(credits_dialog); }

void A12_Frame() {
    if (!credits_dialog.frame) return;
    const bool was_closing = credits_dialog.closing;
    dialog_scroll_frame_step(credits_dialog, drop);
    // The close ended in this step and on_closed has run, so the roll is not advanced again.
    if (was_closing && !credits_dialog.closing) return;
    lines_step();
}

void A12_Render() {
    if (!credits_dialog.frame) return;
    for (int i = 0; i < line_count; ++i) {
        const vorn_engine::Fx& fx = line_effects[static_cast<size_t>(i)];
        if (!line_active[static_cast<size_t>(i)]) continue;
        vorn_engine::TextNode& node = *line_nodes[static_cast<size_t>(i)];
        // A line at the end of its run keeps the alpha of its last step, not quite 0: lines
        // that wait there for the roll to start again would pile up faintly under the title.
        if (fx.IsFinished()) {
            vorn_engine::ColorRGBA gone = node.GetColor();
            gone.a = 0;
            node.SetColor(gone);
            continue;
        }
        node.SetColor(fx.GetColor(node.GetColor()));
        node.SetPosition(fx.GetX(), fx.GetY(), true);
    }
    dialog_render(credits_dialog);
}
