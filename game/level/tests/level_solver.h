// A level solver for whole-game tests: the game's chain pick (the board's own chain search,
// laid out as a path of neighbouring cells) is dragged with the scripted mouse like a player
// draws it.
#pragma once

#include "chain_pick.h"

#include "input.h"
#include "window_headless.h"

#include <vector>

namespace level_solver {

// Mouse onto the first cell's centre in frame + 1, the button down in frame + 2, each next
// cell two frames later, the release two frames after the last; the frame after the release.
inline int drag_chain(platform::HeadlessWindow& window, int frame, const std::vector<field_pos>& chain) {
    int f = frame + 1;
    for (size_t i = 0; i < chain.size(); ++i) {
        const field_cell& c = board.cell(chain[i].column, chain[i].row);
        window.MouseMove(f, static_cast<float>(c.x), static_cast<float>(c.y));
        if (i == 0) window.KeyDown(f + 1, platform::HGEK_LBUTTON);
        f += 2;
    }
    window.KeyUp(f + 1, platform::HGEK_LBUTTON);
    return f + 2;
}

}  // namespace level_solver
