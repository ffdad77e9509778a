// The help panel's charge: the bar grows from its least width at open to full exactly at the
// help time, then the solve button shows.
#include "minigame_screen.h"

#include "vorn_image_node.h"

#include <algorithm>
#include <memory>

namespace {

// Keeps the charge state in a help_recharge that the caller owns and steps. The open call must
// come first, because it takes the bar's full rectangle that later widths are measured against.
// Each step then adds frame time until ready is set, and a restart charges again from that same
// rectangle.
const int least_bar_width = 2;

vorn_engine::Sprite* bar_sprite(const help_recharge& help) {
    const auto image = std::dynamic_pointer_cast<vorn_engine::ImageNode>(help.bar);
    return image ? &image->GetSprite() : nullptr;
}

void set_bar_width(help_recharge& help, int width) {
    help.bar_width = width;
    if (vorn_engine::Sprite* s = bar_sprite(help))
        s->SetTextureRect(help.bar_x, help.bar_y, static_cast<float>(width), help.bar_h);
}

void show_charging(help_recharge& help, bool charging) {
    if (help.button) help.button->SetVisible(!charging);
    if (help.frame) help.frame->SetVisible(charging);
    if (help.bar) help.bar->SetVisible(charging);
}

}  // namespace

void help_recharge_open(help_recharge& help) {
    if (const vorn_engine::Sprite* s = bar_sprite(help)) {
        help.bar_x = s->GetX();
        help.bar_y = s->GetY();
        help.bar_w = s->GetWidth();
        help.bar_h = s->GetHeight();
    }
    help.full_bar_width = static_cast<int>(help.bar_w);
    set_bar_width(help, least_bar_width);
    help.ready = false;
    help.elapsed = 0;
    help.percent = 0;
    help.bar_width = 0;
}

// The full width from the open call is kept; the next step works out percent and bar width anew
// from the zeroed time.
void help_recharge_restart(help_recharge& help) {
    help.elapsed = 0;
    help.ready = false;
    show_charging(help, true);
}

void help_recharge_step(help_recharge& help, int delta_ms) {
    if (help.ready) return;
    help.elapsed += delta_ms;
    // No help time: ready at once, without a percent of nothing.
    if (help.help_time > 0) {
        // With a help time of 60000 and a full width of 200, 15000 ms elapsed give 25 percent and
        // a width of 50.
        help.percent = static_cast<float>(help.elapsed) * 100.0f / static_cast<float>(help.help_time);
        const int width = static_cast<int>(static_cast<float>(help.full_bar_width) * help.percent * 0.01f);
        // The last frame can overshoot the help time, so the width is capped at full.
        set_bar_width(help, std::max(least_bar_width, std::min(width, help.full_bar_width)));
    }
    if (help.elapsed < help.help_time) return;
    help.ready = true;
    show_charging(help, false);
}
