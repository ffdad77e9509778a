// The name cards (screen 49): who gets a card, its display mode by how often it was seen,
// and its three timed phases.
#include "name_card.h"

#include "countdown_timer.h"
#include "game_settings.h"
#include "key_sets.h"
#include "main_menu.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "node_instances.h"
#include "player_progress.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

namespace {

enum card_origin_kind { over_menu = 0, over_map = 1 };
enum card_phase_kind { appearing = 0, holding = 1, vanishing = 2, done = 3 };
// The last mode: the card has been seen often enough to pass by quickly.
const int last_mode = name_card_show_limit;
// The timers, not the effects, end a phase, so this must be kept in step with the length of the
// fades.
const int fade_ms = 500;
const int quick_ms = 50;
// Arrivals at the menu that get the title card: from a level, the map, the logos, the comic.
const int titled_arrivals[] = {1, 3, 13, 23};

int card_origin = over_menu;
int card_number = 0;
int card_mode = 0;
int card_phase = done;
countdown_timer card_timer;
vorn_engine::NodePtr card_back, card_name, card_prompt;

// Both the last mode and the setting are needed; otherwise the card runs its normal phases.
bool quick() { return card_mode == last_mode && game_settings.a49_is_mode3_empty; }

bool titled(int from) {
    for (int n : titled_arrivals)
        if (n == from) return true;
    return false;
}

// The mode is the count before this show; the count stops at the last mode.
int take_mode(int card) {
    // A reference into the progress data, so the increment below is kept with the player. The
    // first show returns 0 and leaves 1.
    int& seen = player_progress.name_mode[static_cast<size_t>(card)];
    const int shown = seen;
    if (seen < last_mode) ++seen;
    return shown;
}

void show_card(int card_origin_value, int card) {
    screen_open(screen_name_card);
    card_origin = card_origin_value;
    card_number = card;
    card_mode = take_mode(card);
    card_back = vorn_engine::GetNodeByName("a49_back");
    // Cards below 10 get a leading zero: card 3 is a49_name_03, card 12 is a49_name_12.
    const char* pattern = card < 10 ? "a49_name_0%1%" : "a49_name_%1%";
    card_name = vorn_engine::GetNodeByName((boost::format(pattern) % card).str());
    card_prompt = vorn_engine::GetNodeByName("nt_a49_con");
    card_prompt->StartFx("noalpha");
    countdown_timer_start(card_timer, fade_ms);
    card_phase = appearing;
    card_back->StartFx("a49_back_app");
    card_name->StartFx("a49_name_app");
    // Replaces the timer and the effects just started. A quick card thus takes about 50 + 50 + 50
    // ms instead of 500, the hold and 500.
    if (quick()) {
        countdown_timer_start(card_timer, quick_ms);
        card_back->StartFx("noalpha");
        card_name->StartFx("noalpha");
    }
}

void vanish() {
    card_phase = vanishing;
    countdown_timer_start(card_timer, fade_ms);
    // The prompt appears in mode 0 only, so only then does it have to go.
    if (card_mode == 0) card_prompt->StartFx("a49_con_dis");
    card_back->StartFx("a49_back_dis");
    card_name->StartFx("a49_name_dis");
    if (quick()) {
        countdown_timer_start(card_timer, quick_ms);
        card_back->StartFx("noalpha");
        card_name->StartFx("noalpha");
    }
    // Called as the fade begins, not when it ends: the screen below slides in while the card still
    // fades over it.
    name_card_done();
}

}  // namespace

void A49_Open(int from) {
    call_record("A49_Open");
    // With neither the menu nor the map active nothing happens. An arrival without a card must
    // start the pending reel here, because name_card_done will not run for it.
    if (screen_is_active(screen_main_menu)) {
        if (!titled(from)) {
            A2_StartPendingReel();
            return;
        }
        show_card(over_menu, 0);
        A2_HideFast();
        main_menu_blocked = true;
    } else if (screen_is_active(screen_map)) {
        if (from == 1) {
            A3_StartPendingReel();
            return;
        }
        // Card 0 is the menu's title, so chapter 0 shows card 1. A number outside the cards falls
        // back to card 1.
        const int chapter_card = player_progress.chapter + 1;
        show_card(over_map, chapter_card >= 1 && chapter_card < name_card_count ? chapter_card : 1);
        A3_HideFast();
        map_input_block(map_block_name_card, true);
    }
}

// Undoes what A49_Open did to the screen below, chosen by the stored origin. The input block goes
// first, then the panels return, then the reel starts.
void name_card_done() {
    if (card_origin == over_menu) {
        main_menu_blocked = false;
        A2_Show();
        A2_StartPendingReel();
    } else {
        map_input_block(map_block_name_card, false);
        A3_Show();
        A3_StartPendingReel();
    }
}

void A49_Input() {
    // A click or cancel only cuts the hold to 50 ms; A49_Frame still starts the vanishing. During
    // the fades input has no effect.
    if (card_phase == holding && (keys_click.AnyReleased() || keys_cancel.AnyReleased())) countdown_timer_start(card_timer, quick_ms);
}

// Moves one phase on each time the timer runs out: appearing, holding, vanishing, done. The screen
// closes only after the last fade.
void A49_Frame() {
    if (card_phase == done || !countdown_timer_update(card_timer)) return;
    if (card_phase == appearing) {
        card_phase = holding;
        // The hold time is looked up by mode, so the table needs an entry for each mode from 0
        // through last_mode.
        countdown_timer_start(card_timer, quick() ? quick_ms : game_settings.a49_time[static_cast<size_t>(card_mode)]);
        if (card_mode == 0) card_prompt->StartFx("a49_con_app");
    } else if (card_phase == holding) {
        vanish();
    } else {
        card_phase = done;
        screen_close(screen_name_card);
    }
}

void A49_Render() {
    node_render(card_back);
    node_render(card_name);
    node_render(card_prompt);
}

name_card_view name_card_state() { return {card_origin, card_number, card_mode, screen_is_active(screen_name_card) ? card_phase : -1}; }
