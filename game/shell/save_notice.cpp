// The failed-save notice: a panel and a line of text near the top of the screen.
#include "save_notice.h"

#include "vorn_node_factory.h"
#include "vorn_text_node.h"
#include "vorn_timer.h"

namespace {

// Long enough to read twice, short enough not to stand in the way.
const int notice_ms = 4000;

// Engine time in ms until which the notice shows; none before the first failure.
long long shown_until_ms = -1;
vorn_engine::NodePtr panel;
vorn_engine::TextNodePtr text;

}  // namespace

void save_notice_raise() { shown_until_ms = static_cast<long long>(vorn_engine::GetTimerTimeMs()) + notice_ms; }

bool save_notice_shown() { return static_cast<long long>(vorn_engine::GetTimerTimeMs()) < shown_until_ms; }

void save_notice_render() {
    if (!save_notice_shown()) return;
    if (!panel) panel = vorn_engine::GetNodeByName("save_notice_panel");
    if (!text) text = vorn_engine::GetTextNode("nt_save_notice");
    if (panel) vorn_engine::UpdateAndRenderNode(panel);
    if (text) vorn_engine::UpdateAndRenderNode(text);
}

void save_notice_release() {
    shown_until_ms = -1;
    panel.reset();
    text.reset();
}
