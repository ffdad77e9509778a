// The mosaic's test kit: a player set forward to a chapter's mosaic entry, the screen opened as
// the map opens it, the random draws scripted when a case asks, and the frames of the intros.
#pragma once

#include "minigame_kit.h"

#include "random_range.h"

#include <string>

namespace minigame_test {

// A chapter's mosaic: its level, its place in the chapter, its grid and its mark's entry.
struct mosaic_entry {
    const char* label;
    const std::string* level;
    int chapter, index;
    int cols, rows, tile_w, tile_h;
    int mark;
};

inline const mosaic_entry mosaic_entries[] = {
    {"chapter_1", &level_names::mosaic_1, 0, 17, 5, 4, 110, 100, 0},
    {"chapter_2", &level_names::mosaic_2, 1, 1, 6, 5, 92, 80, 1},
};

// A headless frame advances the game's timers by 16 ms.
constexpr int FramesOf(int ms) { return ms / 16; }

class MosaicKit : public MinigameKit {
protected:
    // The part stage's intro ends 3800 ms after the open; the tile stage's 8500 ms after its wait.
    static constexpr int parts_play_frame = open_frame + FramesOf(3800) + 5;
    static constexpr int direct_tiles_play_frame = open_frame + FramesOf(1500 + 8500) + 5;

    // Opens the entry's mosaic with its mark; the start tips off unless asked for.
    void OpenMosaic(const mosaic_entry& e, int mark = 0, bool tips = false) {
        entry_ = e;
        if (!tips) WithGameData(*e.level + ".is_start_show_tip = false");
        WithPlayer(1, "Mira", [e, mark](player_progress_record& p) {
            p.chapter = e.chapter;
            p.level_common = e.index;
            p.mg_mosaic[static_cast<size_t>(e.mark)] = mark;
        });
        const std::string level = *e.level;
        StartOn(open_frame, [level] {
            level_name = level;
            level_mode = "p_mosaic";
            A32_Open(level);
        });
    }

    static const mosaic_part& MPart(int n) { return mosaic_game.parts[static_cast<size_t>(n - 1)]; }
    static vorn_engine::LuaVector MStart(int n) { return MPart(n).start_pos; }
    static vorn_engine::LuaVector MPlace(int n) { return MPart(n).place_pos; }
    static const mosaic_cell& Cell(int c, int r) { return mosaic_game.cells[static_cast<size_t>(c)][static_cast<size_t>(r)]; }
    static bool Home(int c, int r) { return Cell(c, r).home_col == c && Cell(c, r).home_row == r; }

    // Takes part n at its start in `frame` and drops it at (x, y); the drop is done 8 frames on.
    void CarryAt(int frame, int n, float x, float y) {
        At(frame, [this, frame, n, x, y] {
            ClickAt(frame, MStart(n).x, MStart(n).y);
            ClickAt(frame + 4, x, y);
        });
    }

    mosaic_entry entry_{};
};

}  // namespace minigame_test
