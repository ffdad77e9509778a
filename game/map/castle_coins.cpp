// The castle coins on screen 18: the coin text, the counter step, the build button's
// availability with its flash, and which covers the screen shows.
#include "castle_coins.h"

#include "castle_levels.h"
#include "castle_map.h"
#include "game_settings.h"
#include "player_progress.h"
#include "screen_script.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <algorithm>

// castle_map.cpp reads build_available from here before it lets the build button take input.
castle_coins_state castle_coins;

namespace {

// The first flash comes 200 ms after the button becomes available; castle_flash_step then restarts
// the timer with the longer interval.
const int first_flash_ms = 200;
const int flash_every_ms = 5000;

// Both carry the same text and show_available shows one at a time, so a new text has to go to
// both.
vorn_engine::TextNodePtr coins_yes, coins_no;
vorn_engine::NodePtr overlay, flash_holder, flash_template;

void enable(const std::string& cover, bool on) { cover_manager_enable(a18_covers, castle_map_covers, cover, on); }

// build_available is set before A18_UpdateCovers runs, because that reads it for the
// button_build_no cover.
void show_available(bool available) {
    overlay->StartFx(available ? "noalpha" : "nofx");
    coins_yes->SetVisible(available);
    coins_no->SetVisible(!available);
    castle_coins.build_available = available;
    A18_UpdateCovers();
}

}  // namespace

// Fetches the nodes the rest of the file works on, so it must run before A18_UpdateBuildState and
// the frame steps. The reset leaves build_available false until A18_UpdateBuildState(true) settles
// it.
void castle_coins_build(const vorn_engine::NodePtr& build_panel) {
    castle_coins_state& c = castle_coins;
    c = castle_coins_state();
    const vorn_engine::StackValue data = castle_map_data();
    c.change_time = data.IsTable() ? data.GetField("coins_change_time").ToInt() : 0;
    c.change_num = data.IsTable() ? data.GetField("coins_change_num").ToInt() : 0;
    c.pattern = screen_text(castle_map_table, "coins_text");
    flash_holder = vorn_engine::GetNodeByName("a18_build_flash_main");
    flash_template = vorn_engine::GetNodeByName("a18_build_flash");
    overlay = vorn_engine::GetNodeByName("a18_but_build_noactive");
    build_panel->AddChild(flash_holder);
    build_panel->AddChild(overlay);
    coins_yes = vorn_engine::GetTextNode("nt_a18_coins_yes");
    coins_no = vorn_engine::GetTextNode("nt_a18_coins_no");
    build_panel->AddChild(coins_yes);
    build_panel->AddChild(coins_no);
    A18_UpdateCoinsText();
}

// The data list counts from 1, so upgrade 0 reads entry 1. If a26_castle is not a table, it is
// passed on as it is, fails the second test and gives 0.
int castle_coins_need(int upgrade) {
    const vorn_engine::StackValue castle = screen_table("a26_castle");
    const vorn_engine::StackValue need = castle.IsTable() ? castle.GetField("coins_need") : castle;
    return need.IsTable() ? need.GetAt(upgrade + 1).ToInt() : 0;
}

// Shows castle_coins_draw, not the total, so the text follows the counter: 12 drawn and 20 needed
// fill the pattern with "12" and "20". A finished castle has no next price and takes a fixed text.
void A18_UpdateCoinsText() {
    std::string text;
    if (castle_finished()) {
        text = screen_text(castle_map_table, "coins_text_maximum");
        coins_yes->StartFx("a18_coins_max");
        coins_no->StartFx("a18_coins_max");
    } else {
        castle_coins.needed = castle_coins_need(player_progress.castle_upgrade);
        text = format_text(castle_coins.pattern, {std::to_string(player_progress.castle_coins_draw),
                                                  std::to_string(castle_coins.needed)});
    }
    coins_yes->SetTextUtf8(text);
    coins_no->SetTextUtf8(text);
}

// Goes by the drawn coins: 18 shown with 20 needed is not enough, whatever the total. Unforced, it
// switches the nodes only when the answer changes; forced is for the first call after the build,
// when their visibility has not been set yet.
void A18_UpdateBuildState(bool forced) {
    castle_coins_state& c = castle_coins;
    const bool can = !castle_finished() &&
                     player_progress.castle_coins_draw >= castle_coins_need(player_progress.castle_upgrade);
    c.flash_on = false;
    if (can && (forced || !c.build_available)) {
        show_available(true);
        countdown_timer_start(c.flash_timer, first_flash_ms);
        c.flash_on = true;
    } else if (!can && (forced || c.build_available)) {
        show_available(false);
    }
}

void A18_UpdateCovers() {
    if (castle_finished()) {
        for (const char* cover : {"button_build_yes", "button_build_no", "coins"}) enable(cover, false);
        for (int i = 0; i < castle_level_count; ++i) enable(castle_level_key("pack_level", i + 1), false);
        return;
    }
    // button_build_yes is off either way; only button_build_no follows the availability.
    enable("button_build_yes", false);
    enable("button_build_no", !castle_coins.build_available);
    // A locked level keeps its cover as it is. The locked flags come from A18_BuildLevels, which
    // therefore has to run earlier.
    for (int i = 0; i < castle_level_count; ++i)
        if (!a18_levels[i].locked) enable(castle_level_key("pack_level", i + 1), false);
}

void castle_flash_step() {
    castle_coins_state& c = castle_coins;
    if (!c.flash_on || !countdown_timer_update(c.flash_timer)) return;
    countdown_timer_start(c.flash_timer, flash_every_ms);
    // The old flash goes before the new clone comes, so the holder has one at most.
    flash_holder->RemoveAllChildren();
    flash_holder->AddChild(flash_template->Clone());
}

// Counts the drawn coins up to the total: with change_num 3 and a total of 15, 10 goes to 13 and
// then 15, as std::min cuts the last step.
void castle_coins_step() {
    castle_coins_state& c = castle_coins;
    player_progress_record& p = player_progress;
    if (p.castle_coins_draw >= p.castle_coins) return;
    c.acc += vorn_engine::GetTimerDeltaMs();
    // Strictly more: one step a frame at most.
    if (c.acc <= c.change_time) return;
    // The rest is carried over to keep the pace even: with change_time 50, an acc of 65 leaves 15.
    c.acc -= c.change_time;
    p.castle_coins_draw = std::min(p.castle_coins_draw + c.change_num, p.castle_coins);
    vorn_engine::PlaySoundByName("a18_inc", vorn_engine::kDefaultFade);
    A18_UpdateCoinsText();
    // The build button is looked at again only when the counter has caught up, not at each step.
    if (p.castle_coins_draw >= p.castle_coins) A18_UpdateBuildState(false);
}

// Once these are null, castle_coins_build must run again before the other functions touch a node.
void castle_coins_release() {
    coins_yes = coins_no = nullptr;
    overlay = flash_holder = flash_template = nullptr;
}
