// A level solver for whole-game tests: the game's chain pick (the board's own chain search,
// laid out as a path of neighbouring cells) is dragged with the scripted mouse like a player
// draws it.
#pragma once

#include "awaited_step.h"
#include "chain_pick.h"

#include "input.h"
#include "window_headless.h"

#include <string>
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

// A board played as a player plays it, one call a frame: a tip closed with Escape, the chain
// pick drawn once the board has taken a chain for a few frames. One per play.
struct chain_player {
    int settle_frames = 5;
    int chains = 0;

    void Step(platform::HeadlessWindow& window, int frame) {
        if (frame < busy_until_) return;
        const std::string step = awaited_step();
        if (step == "tip") {
            window.KeyDown(frame + 1, platform::HGEK_ESCAPE);
            window.KeyUp(frame + 2, platform::HGEK_ESCAPE);
            busy_until_ = frame + 30;
            return;
        }
        if (step != "chain") {
            ready_since_ = -1;
            return;
        }
        if (ready_since_ < 0) ready_since_ = frame;
        if (frame - ready_since_ < settle_frames) return;
        const std::vector<field_pos> chain = chain_pick();
        if (chain.size() < 3) return;
        busy_until_ = drag_chain(window, frame, chain);
        ++chains;
        ready_since_ = -1;
    }

private:
    int busy_until_ = 0, ready_since_ = -1;
};

}  // namespace level_solver
