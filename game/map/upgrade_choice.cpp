// Screen 27: building the scroll from a26_castle.upgrades, selecting a variant, and closing
// through ok only.
#include "upgrade_choice.h"

#include "castle_hero.h"
#include "castle_parts.h"
#include "castle_screen.h"
#include "game_globals.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_fx.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <array>

// Runs a modal choice between two variants of a castle upgrade. upgrade_select_open resets the
// shared record, reads both part keys, builds the nodes and starts the scroll's first fx; once
// A27_Frame finds it finished, A27_Input lets the buttons work. Ok sets closing and starts the
// closing fx, and when that ends A27_Frame calls upgrade_select_finish, which hands the chosen key
// to A18_HeroModePartChosen. modal_window_open is saved on opening and given back at the end.
upgrade_choice_record upgrade_choice;

namespace {

const int choice_screen = 27;
const char* const group_name = "27";

// The values index button_names and buttons. The code uses select_1 + v for variant v, so the two
// select entries must stay next to each other in this order.
enum button { ok_button, select_1, select_2, button_count };
const std::array<const char*, button_count> button_names = {{"a27_ok", "a27_select_1", "a27_select_2"}};
std::array<vorn_engine::Gui::ButtonPtr, button_count> buttons;

vorn_engine::NodePtr shadow, scroll;
std::array<vorn_engine::NodePtr, 2> empty_marks, select_marks, icons;

// A click only moves the mark and stores the index into variants; the part is not handed over
// until ok.
void select(int choice) {
    upgrade_choice.choice = choice;
    for (int v = 0; v < 2; ++v) select_marks[static_cast<size_t>(v)]->SetVisible(v == choice);
}

void click_handler(vorn_engine::Gui::Button*, int which) {
    if (which == ok_button) {
        // From here on A27_Input ignores clicks, so ok cannot restart the fx while the scroll goes
        // away.
        upgrade_choice.closing = true;
        scroll->StartFx("a18_heromode_win2_dis");
        vorn_engine::PlaySoundByName("win_normal_dis", vorn_engine::kDefaultFade);
        shadow->StartFx("windows_shadow_disappear_normal");
        return;
    }
    select(which == select_1 ? 0 : 1);
}

// Both variant keys from upgrades["upgrade_<slot + 1>"]; false (logged) when one is missing.
bool read_variants(int slot) {
    const vorn_engine::StackValue data = castle_data();
    if (!data.IsTable()) return false;
    const vorn_engine::StackValue upgrades = data.GetField("upgrades");
    const std::string key = (boost::format("upgrade_%1%") % (slot + 1)).str();
    const vorn_engine::StackValue pair = upgrades.IsTable() ? upgrades.GetField(key) : upgrades;
    if (!pair.IsTable()) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("castle upgrade [%1%] has no variants") % key);
        return false;
    }
    for (int v = 0; v < 2; ++v) {
        // The key enters the record before it is checked, so variants may be partly filled after a
        // false return. upgrade_select_open then hands back an empty key and does not read them.
        upgrade_choice.variants[v] = pair.GetAt(v + 1).ToString();
        // Both entries are checked here because upgrade_select_build reads node_icon from each
        // without testing again.
        if (!castle_part_entry(upgrade_choice.variants[v]).IsTable()) {
            VORN_LOGF(vorn_engine::LOG_ERROR,
                      boost::format("castle upgrade [%1%] names a missing part [%2%]") % key % upgrade_choice.variants[v]);
            return false;
        }
    }
    return true;
}

vorn_engine::NodePtr at_button(const char* node, int which) {
    vorn_engine::NodePtr made = vorn_engine::GetNodeByName(node);
    // Without its button the node keeps the position it was created with.
    if (const vorn_engine::Gui::ButtonPtr& b = buttons[static_cast<size_t>(which)]) {
        const vorn_engine::LuaVector p = b->GetPosition();
        made->SetPosition(p.x, p.y, true);
    }
    return made;
}

void upgrade_select_build() {
    shadow = vorn_engine::GetNodeByName("windows_shadow");
    scroll = vorn_engine::GetNodeByName("a27_scrool");
    for (int b = 0; b < button_count; ++b) {
        buttons[b] = gui_button_get(button_names[b]);
        if (!buttons[b]) {
            log_missing(button_names[b]);
            // A missing button does not stop the build; the later uses of buttons test for null.
            continue;
        }
        // The bind stores b by value, so each button keeps its own index after the loop has moved
        // on.
        buttons[b]->SetOnClick(boost::bind(&click_handler, boost::placeholders::_1, b));
    }
    if (buttons[ok_button]) scroll->AddChild(buttons[ok_button], false);
    castle_back_hide();
    for (int v = 0; v < 2; ++v) {
        empty_marks[v] = at_button("a27_slot_empty", select_1 + v);
        select_marks[v] = at_button("a27_slot_select", select_1 + v);
    }
    // Agrees with choice 0 of the fresh record: ok without a selection hands back variant 0.
    select_marks[1]->SetVisible(false);
    for (int v = 0; v < 2; ++v) {
        const vorn_engine::StackValue part = castle_part_entry(upgrade_choice.variants[v]);
        icons[v] = at_button(part.GetField("node_icon").ToString().c_str(), select_1 + v);
    }
    vorn_engine::NodePtr prompt = vorn_engine::GetTextNode("nt_a18_upgrade_select_text");
    for (int b : {select_1, select_2})
        if (buttons[b]) scroll->AddChild(buttons[b], false);
    for (const auto* row : {&empty_marks, &select_marks, &icons})
        for (const vorn_engine::NodePtr& node : *row) scroll->AddChild(node, false);
    if (prompt) scroll->AddChild(prompt, false);
    scroll->StartFx("a18_heromode_win2_app");
}

void upgrade_select_finish() {
    upgrade_choice_record& u = upgrade_choice;
    vorn_engine::UnloadResourceGroup(group_name);
    // The flag goes back before the hand-over, so A18_HeroModePartChosen runs with the modal state
    // from before the choice. Clearing modal_held keeps a later upgrade_choice_release from
    // restoring it a second time.
    modal_window_open = u.saved_modal;
    u.modal_held = false;
    A18_HeroModePartChosen(u.variants[u.choice]);
    screen_close(choice_screen);
}

}  // namespace

void upgrade_select_open(bool is_new, int slot) {
    call_record("upgrade_select_open");
    upgrade_choice_record& u = upgrade_choice;
    u = upgrade_choice_record();
    u.is_new = is_new;
    u.slot = slot;
    castle_input_locked = true;
    a18_blocked = true;
    // Without both variants the hero leaves with nothing: nothing is stored or built.
    if (!read_variants(slot)) {
        // This path opens no screen and does not take the modal flag. modal_held stays false, so a
        // later release leaves modal_window_open alone.
        A18_HeroModePartChosen(std::string());
        return;
    }
    screen_open(choice_screen);
    vorn_engine::LoadResourceGroup(group_name);
    upgrade_select_build();
    u.opening = true;
    // Saved before it is set: if the flag was already true, it is still true after the choice has
    // closed.
    u.saved_modal = modal_window_open;
    modal_window_open = true;
    u.modal_held = true;
    vorn_engine::PlaySoundByName("win_normal_app", vorn_engine::kDefaultFade);
}

void A27_Input() {
    const upgrade_choice_record& u = upgrade_choice;
    if (u.opening || u.closing) return;
    for (const vorn_engine::Gui::ButtonPtr& b : buttons)
        if (b) b->Input();
}

void A27_Frame() {
    upgrade_choice_record& u = upgrade_choice;
    if (!(u.opening || u.closing) || !scroll) return;
    const vorn_engine::FxPtr& fx = scroll->GetFx();
    // A scroll without an fx counts as finished, so neither opening nor closing can hang.
    if (fx && !fx->IsFinished()) return;
    u.opening = false;
    if (!u.closing) return;
    // Cleared before the finish, so that the next frame does not run it again.
    u.closing = false;
    upgrade_select_finish();
}

bool upgrade_choice_waiting() {
    return screen_is_active(choice_screen) && !upgrade_choice.opening && !upgrade_choice.closing;
}

// The castle level map draws the choice's nodes.
void A27_Render() {}

void upgrade_choice_render() {
    if (shadow) vorn_engine::UpdateAndRenderNode(shadow);
    if (scroll) vorn_engine::UpdateAndRenderNode(scroll);
}

void upgrade_choice_release() {
    // A choice left open when the game ends gives the flag back too.
    if (upgrade_choice.modal_held) modal_window_open = upgrade_choice.saved_modal;
    // Comes after the flag was restored from this record, because the reset wipes saved_modal and
    // modal_held.
    upgrade_choice = upgrade_choice_record();
    buttons.fill(nullptr);
    shadow = scroll = nullptr;
    empty_marks.fill(nullptr);
    select_marks.fill(nullptr);
    icons.fill(nullptr);
}
