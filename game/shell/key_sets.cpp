/*
 * Holds the shared key groups and chords that input code asks about by purpose. They are plain
 * globals filled by key_sets_init, which must run before the first query.
 */
#include "key_sets.h"

#include "input.h"

#include <initializer_list>

vorn_engine::KeyGroup keys_click;
vorn_engine::KeyGroup keys_cancel;
vorn_engine::KeyGroup keys_continue;
vorn_engine::KeyGroup keys_snapshot;
vorn_engine::KeyGroup keys_menu_click;
key_chord keys_fps_chord;
key_chord keys_time_chord;

vorn_engine::KeyGroup key_group(std::initializer_list<int> codes) {
    vorn_engine::KeyGroup group;
    for (int code : codes) group.Add(code);
    return group;
}

namespace {

key_chord ctrl_shift_chord(int key) {
    // Letter keys are passed as their upper-case character, such as 'F'.
    return key_chord{key_group({platform::HGEK_CTRL}), key_group({platform::HGEK_SHIFT}), key_group({key})};
}

}  // namespace

void key_sets_init() {
    using namespace platform;
    keys_click = key_group({HGEK_LBUTTON});
    keys_cancel = key_group({HGEK_ESCAPE});
    keys_continue = key_group({HGEK_LBUTTON, HGEK_RBUTTON, HGEK_ESCAPE, HGEK_ENTER, HGEK_SPACE});
    keys_snapshot = key_group({HGEK_F2});
    keys_menu_click = key_group({HGEK_LBUTTON});
    keys_fps_chord = ctrl_shift_chord('F');
    keys_time_chord = ctrl_shift_chord('T');
}

bool key_chord_completed(const key_chord& chord) {
    // The modifiers must still be down in the frame the last key comes up; letting go of Ctrl or
    // Shift first cancels the chord.
    return chord.held_first.AnyDown() && chord.held_second.AnyDown() && chord.released.AnyReleased();
}
