// The castle and upgrade choice stand-ins: the castle's name over the backdrop in its own
// view, and the first variant of each upgrade chosen at once.
#include "standin_castle.h"

#include "castle_coins.h"
#include "castle_hero.h"
#include "castle_map.h"
#include "key_sets.h"
#include "menu_blocks.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_record.h"
#include "transitions.h"

#include "vorn_node_factory.h"
#include "vorn_scene.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

bool castle_input_locked = false;

namespace {

const int castle_screen = 26;
const int choice_screen = 27;

vorn_engine::NodePtr ground;
vorn_engine::TextNodePtr title;

}  // namespace

void castle_screen_open() {
    standin_record("castle_screen_open");
    screen_open(castle_screen);
    ground = vorn_engine::GetNodeByName("standin_backdrop");
    title = vorn_engine::GetTextNode("standin_screen_title");
    if (title) title->SetTextUtf8("Castle");
    castle_input_locked = false;
}

// Ends by dropping the node pointers, so castle_screen_open has to fetch them again before
// A26_Render draws anything.
void A26_Close() {
    standin_record("A26_Close");
    vorn_engine::UnloadResourceGroup("26");
    screen_close(castle_screen);
    screen_close(choice_screen);
    standin_castle_release();
}

void castle_hide(bool fast) { standin_record(fast ? "castle_hide_fast" : "castle_hide"); }
void castle_show() { standin_record("castle_show"); }
void castle_mouse_remember() { standin_record("castle_mouse_remember"); }

void castle_back_click() {
    standin_record("castle_back_click");
    // From here A26_Input ignores keys and A26_Render leaves out the title, until
    // castle_screen_open or another owner of the flag clears it.
    castle_input_locked = true;
    A18_Show(false);
    a18_blocked = false;
}

void castle_build_step(bool, int) {
    standin_record("castle_build_step");
    // The next upgrade's need applies once the part stands.
    A18_UpdateCoinsText();
    A18_UpdateBuildState(false);
}

// Answers the choice within the same call instead of waiting for the player: it reads
// upgrades.upgrade_N from the a26_castle table and hands the first entry to
// A18_HeroModePartChosen. Slots count from 0 and the table's keys from 1, so slot 2 reads
// upgrade_3.
void upgrade_select_open(bool, int slot) {
    standin_record("upgrade_select_open");
    castle_input_locked = true;
    a18_blocked = true;
    const vorn_engine::StackValue castle = screen_table("a26_castle");
    const vorn_engine::StackValue upgrades = castle.IsTable() ? castle.GetField("upgrades") : castle;
    const std::string key = (boost::format("upgrade_%1%") % (slot + 1)).str();
    // A value that is not a table is passed along rather than indexed, so a gap at any level ends
    // in the test below and an empty string is handed on.
    const vorn_engine::StackValue variants = upgrades.IsTable() ? upgrades.GetField(key) : upgrades;
    A18_HeroModePartChosen(variants.IsTable() ? variants.GetAt(1).ToString() : std::string());
}

void A26_Input() {
    // castle_back_click sets the lock itself, so a second click cannot leave the view twice.
    if (castle_input_locked || transition_busy()) return;
    if (keys_cancel.AnyReleased() || keys_click.AnyReleased()) castle_back_click();
}
void A26_Frame() {}
void A26_Render() {
    // The backdrop is drawn even while the input is locked; the title below is not.
    if (ground) vorn_engine::UpdateAndRenderNode(ground);
    if (!castle_input_locked && title) vorn_engine::UpdateAndRenderNode(title);
}

void standin_castle_release() {
    ground = nullptr;
    title = nullptr;
}

void A27_Input() {}
void A27_Frame() {}
void A27_Render() {}
