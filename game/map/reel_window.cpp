// The story reel's dialogue window and click prompt.
#include "reel_window.h"

#include "menu_gui.h"
#include "reel_player.h"
#include "screen_script.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <array>

namespace {


// The last window built, with its buttons, and the last click prompt.
vorn_engine::NodePtr window, arrow, click_marker, click_node;
vorn_engine::TextNodePtr text, title;
vorn_engine::NodePtr face;
vorn_engine::Gui::ButtonPtr ok, yes, no;

void on_click(vorn_engine::Gui::Button*, void (*signal)()) { signal(); }

// The named button with its handler, as the window's child; a missing one is logged.
vorn_engine::Gui::ButtonPtr window_button(const reel_action& a, const std::string& name, void (*signal)()) {
    vorn_engine::Gui::ButtonPtr button = gui_button_get(name);
    if (!button) {
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("reel window [%1%]: button [%2%] missing") % a.win_node % name);
        return button;
    }
    // The clicked button fills the placeholder and on_click ignores it; signal is bound as the
    // fixed second argument.
    button->SetOnClick(boost::bind(&on_click, boost::placeholders::_1, signal));
    window->AddChild(button, false);
    return button;
}

// A null node counts as finished, so closing something that was never built holds nothing up.
bool finished(const vorn_engine::NodePtr& node) {
    if (!node) return true;
    const vorn_engine::FxPtr& fx = node->GetFx();
    return !fx || fx->IsFinished();
}

void input(const vorn_engine::Gui::ButtonPtr& button) {
    if (button) button->Input();
}

}  // namespace

bool reel_shows_window(const reel_action& a) {
    return a.type == "win_empty" || a.type == "win_ok" || a.type == "win_yes_no";
}

bool reel_shows_click(const reel_action& a) { return a.type == "click"; }

void reel_window_open(const reel_action& a) {
    text = vorn_engine::GetTextNode(a.text_node);
    text->SetTextUtf8(screen_text("a30_reel", a.data.c_str()));
    window = vorn_engine::GetNodeByName(a.win_node);
    window->AddChild(text, false);
    face = vorn_engine::GetNodeByName("a30_face_" + a.face);
    window->AddChild(face, false);
    title = vorn_engine::GetTextNode("nt_a3_resinfo_title");
    title->SetTextUtf8(screen_text("pers_names", a.face.c_str()));
    window->AddChild(title, false);
    // Drops the buttons of the window before, so that a "win_yes_no" following a "win_ok" does not
    // keep the old ok button.
    ok = yes = no = nullptr;
    if (a.type == "win_ok") ok = window_button(a, a.ok_name, &reel_resume);
    if (a.type == "win_yes_no") {
        yes = window_button(a, a.yes_name, &reel_answer_yes);
        no = window_button(a, a.no_name, &reel_answer_no);
    }
    window->StartFx("a30_win_app");
    window->SetPosition(a.pos.first, a.pos.second, true);
    arrow = vorn_engine::GetNodeByName(a.arrow_name);
    arrow->StartFx("a30_arrow_app");
    arrow->SetPosition(a.arrow_pos.first, a.arrow_pos.second, true);
    vorn_engine::PlaySoundByName("m_reel", vorn_engine::kDefaultFade);
}

void reel_click_open(const reel_action& a) {
    click_marker = vorn_engine::GetNodeByName("empty");
    click_node = vorn_engine::GetNodeByName(a.data);
    // The position has to be read before the node is zeroed below. A node at (300, 200) puts the
    // marker at (300, 200) and then sits at (0, 0) as its child, so the offset is not counted
    // twice.
    const vorn_engine::LuaVector at = click_node->GetPosition();
    click_marker->SetPosition(at.x, at.y, true);
    click_node->SetPosition(0, 0, true);
    click_marker->AddChild(click_node, false);
    click_node->StartFx("a30_click_live");
    click_marker->StartFx("a30_click_app");
}

void reel_window_close_start(const reel_action& a) {
    if (reel_shows_click(a)) {
        if (click_marker) click_marker->StartFx("a30_click_dis");
        return;
    }
    if (window) window->StartFx("a30_win_dis");
    // The arrow is not a child of the window, so it needs its own closing effect here and its own
    // draw call in reel_window_render.
    if (arrow) arrow->StartFx("a30_arrow_dis");
}

// Waits for the window or the click marker alone; the arrow's effect is not asked about.
bool reel_window_closed(const reel_action& a) { return finished(reel_shows_click(a) ? click_marker : window); }

// Both answer buttons get their input even if one of them is missing, and the result then reports
// the gap. A "win_empty" needs no button, so it gives false.
bool reel_window_buttons_input(const reel_action& a) {
    if (a.type == "win_ok") {
        input(ok);
        return !ok;
    }
    if (a.type != "win_yes_no") return false;
    input(yes);
    input(no);
    return !yes || !no;
}

// The arrow is drawn after the window and so lies over it.
void reel_window_render(const reel_action& a) {
    if (reel_shows_window(a)) {
        if (window) vorn_engine::UpdateAndRenderNode(window);
        if (arrow) vorn_engine::UpdateAndRenderNode(arrow);
    } else if (reel_shows_click(a) && click_marker) {
        vorn_engine::UpdateAndRenderNode(click_marker);
    }
}

// Once the handles are null, rendering draws nothing and reel_window_closed answers true until the
// next open call.
void reel_window_release() {
    for (vorn_engine::NodePtr* node : {&window, &arrow, &click_marker, &click_node, &face}) node->reset();
    text.reset();
    title.reset();
    ok = yes = no = nullptr;
}
