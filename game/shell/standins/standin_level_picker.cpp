/*
 * Steps through level names read from a script global and writes the picked one to level_name,
 * which is how the choice reaches the code that starts a level. level_picker_open fills the list
 * and fetches the text node; until then input and render do nothing.
 */
#include "standin_level_picker.h"

#include "game_globals.h"
#include "key_sets.h"
#include "level_services.h"

#include "input.h"
#include "window.h"
#include "graphics.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> levels;
int picked = 0;
vorn_engine::TextNodePtr picked_text;

void show_picked() {
    if (!picked_text) return;
    const std::string name = levels.empty() ? std::string("no levels") : levels[picked];
    picked_text->SetTextUtf8((boost::format("< %1% >") % name).str());
}

}  // namespace

void level_picker_open() {
    levels.clear();
    const vorn_engine::StackValue list = game_script().GetGlobal("standin_level_picker");
    if (list.IsTable())
        for (int i = 1; i <= list.Length(); ++i) levels.push_back(list.GetAt(i).ToString());
    // Back from a level the picker shows that level again.
    const auto current = std::find(levels.begin(), levels.end(), level_name);
    // A level_name that is not in the list falls back to the first entry.
    picked = current == levels.end() ? 0 : static_cast<int>(current - levels.begin());
    picked_text = vorn_engine::GetTextNode("standin_level_picker");
    if (!levels.empty()) level_name = levels[picked];
    show_picked();
}

void level_picker_input() {
    static const vorn_engine::KeyGroup left = key_group({platform::HGEK_LEFT});
    static const vorn_engine::KeyGroup right = key_group({platform::HGEK_RIGHT});
    // This also keeps the modulo below from dividing by zero.
    if (levels.empty()) return;
    const int count = static_cast<int>(levels.size());
    // Adding count first keeps the result from going negative: with 5 levels, Left from 0 gives (0
    // + 5 - 1) % 5 = 4, the last one.
    if (left.AnyPressed()) picked = (picked + count - 1) % count;
    if (right.AnyPressed()) picked = (picked + 1) % count;
    level_name = levels[picked];
    show_picked();
}

void level_picker_render() {
    if (picked_text) vorn_engine::UpdateAndRenderNode(picked_text);
}

void level_picker_release() { picked_text.reset(); }
