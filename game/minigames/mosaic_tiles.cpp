// The mosaic's tile stage: a grid of tiles shuffled so that none lies home, one click selects a
// tile, a second swaps the two in flight, and a tile that lands home opens and locks.
#include "mosaic_game.h"

#include "minigame_screen.h"

#include "game_globals.h"
#include "geometry_2d.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "random_range.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

const int tiles_stone_rise_ms = 8500;
const float tiles_stone_rise_px = 800;
// Long enough for any flight: its effect's time runs at the speed factor throughout.
const float tiles_fly_pause_ms = 100000;

void tiles_play(const char* sound) { vorn_engine::PlaySoundByName(sound, vorn_engine::kDefaultFade); }

mosaic_cell& tiles_cell_at(int col, int row) {
    return mosaic_game.cells[static_cast<size_t>(col)][static_cast<size_t>(row)];
}
mosaic_cell& tiles_cell_at(const mosaic_cell_pos& c) { return tiles_cell_at(c.col, c.row); }
mosaic_tile& tiles_tile_at(int col, int row) {
    return mosaic_game.tiles[static_cast<size_t>(col)][static_cast<size_t>(row)];
}
mosaic_tile& tiles_tile_at(const mosaic_cell_pos& c) { return tiles_tile_at(c.col, c.row); }
// The tile the cell holds.
mosaic_tile& tiles_held_tile(const mosaic_cell& cell) { return tiles_tile_at(cell.home_col, cell.home_row); }
bool tiles_holds_own(const mosaic_cell& cell, int col, int row) { return cell.home_col == col && cell.home_row == row; }

void tiles_place(const vorn_engine::NodePtr& node, float x, float y) { node->SetPosition(x, y, true); }

// Each tile's face and cover moved onto the cell that holds it.
void tiles_lay_out_tiles() {
    const mosaic_game_state& g = mosaic_game;
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c) {
            const mosaic_cell& cell = tiles_cell_at(c, r);
            // Open faces are left out: they stay at the home cell, where mosaic_tiles_build put
            // them.
            tiles_place(tiles_held_tile(cell).face, cell.x, cell.y);
            tiles_place(tiles_held_tile(cell).cover, cell.x, cell.y);
        }
}

// Row-major deal of every tile to a free cell that is not its own.
void tiles_shuffle() {
    const mosaic_game_state& g = mosaic_game;
    int free_cells = g.field_w * g.field_h;
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c, --free_cells) {
            // n counts free cells, not grid cells. The loop header lowers free_cells once per
            // tile, also after a continue, so it matches the number of cells not yet filled.
            const int n = random_range(0, free_cells);
            if (!mosaic_shuffle_place(n, c, r)) continue;
            // The first try left the grid unchanged, so a second deal follows. With 5 free cells,
            // a hit on the own cell at n = 2 goes to 3, and one at n = 4 goes back to 3.
            if (free_cells > 1) {
                // The neighbouring free cell is never the tile's own.
                mosaic_shuffle_place(n >= free_cells - 1 ? n - 1 : n + 1, c, r);
                continue;
            }
            // Only the last tile's own cell is left: it trades with the tile of cell (3, 0).
            mosaic_cell& trader = tiles_cell_at(3, 0);
            // The last tile to be dealt is the one whose home is this corner. On a 6 by 5 grid, if
            // cell (3, 0) holds tile (1, 2), corner (5, 4) takes tile (1, 2) and cell (3, 0) gets
            // tile (5, 4): neither is home.
            mosaic_cell& last = tiles_cell_at(g.field_w - 1, g.field_h - 1);
            last.home_col = trader.home_col;
            last.home_row = trader.home_row;
            last.filled = true;
            // With the corner filled, emptying the trader makes it the one free cell, so n = 0
            // finds it.
            trader.filled = false;
            mosaic_shuffle_place(0, c, r);
        }
}

// The cell under the mouse: the last unlocked cell whose zone is hit. Hover highlights follow.
bool tiles_hover(mosaic_cell_pos& hovered) {
    mosaic_game_state& g = mosaic_game;
    bool any = false;
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c) {
            mosaic_cell& cell = tiles_cell_at(c, r);
            if (cell.locked) continue;
            if (!cursor_in_zone("p_common", g.zone_name, g.grid_left + g.tile_w * c, g.grid_top + g.tile_h * r))
                continue;
            any = true;
            // The loop goes on after a hit: where zones overlap, a later cell in row-major order
            // takes over, and the second pass drops the highlight of the earlier one.
            hovered = {c, r};
            cursor_set("cursor_hand");
            if (cell.hover) continue;
            cell.hover = true;
            tiles_held_tile(cell).cover->StartFx("p_m_part_cover_app");
        }
    // A second pass, because highlights can be cleared only when the final cell is known. The test
    // of any matters: with no hit, hovered still has the caller's {0, 0}, and cell (0, 0) would
    // keep its highlight.
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c) {
            mosaic_cell& cell = tiles_cell_at(c, r);
            if (!cell.hover || (any && hovered.col == c && hovered.row == r)) continue;
            cell.hover = false;
            tiles_held_tile(cell).cover->StartFx("p_m_part_cover_dis");
        }
    return any;
}

void tiles_fly(const vorn_engine::NodePtr& face, const vorn_engine::LuaVector& from, const vorn_engine::LuaVector& to,
         float speed) {
    face->StartFxBetween("p_m_fly", from.x, from.y, to.x, to.y);
    if (const vorn_engine::FxPtr& fx = face->GetFx()) fx->SetPause(tiles_fly_pause_ms, speed);
}

void tiles_swap_start(const mosaic_cell_pos& second) {
    mosaic_game_state& g = mosaic_game;
    // Cells, tiles and centres are fixed here for the whole flight. The cells keep their old tiles
    // until tiles_flight_end swaps them, which is why mosaic_tiles_render can leave out both
    // flying faces by cell.
    g.flying = true;
    g.cell_a = {g.sel_col, g.sel_row};
    g.cell_b = second;
    const mosaic_cell& a = tiles_cell_at(g.cell_a);
    const mosaic_cell& b = tiles_cell_at(g.cell_b);
    g.tile_a = {a.home_col, a.home_row};
    g.tile_b = {b.home_col, b.home_row};
    g.centre_a = {a.x, a.y};
    g.centre_b = {b.x, b.y};
    tiles_tile_at(g.tile_b).cover->StartFx("p_m_part_cover_dis");
    // Both tiles cover the same distance, so one speed serves both and they arrive together;
    // mosaic_tiles_timer_step relies on this by watching tile_a alone.
    const float speed = mosaic_fly_speed(static_cast<float>(point_distance(a.x, a.y, b.x, b.y)));
    tiles_fly(tiles_tile_at(g.tile_a).face, g.centre_a, g.centre_b, speed);
    tiles_fly(tiles_tile_at(g.tile_b).face, g.centre_b, g.centre_a, speed);
    tiles_play("p_mosaic_fly");
}

void tiles_click(bool over_cell, const mosaic_cell_pos& hovered) {
    mosaic_game_state& g = mosaic_game;
    if (!over_cell) {
        if (!g.selected) return;
        g.selected = false;
        g.select_frame->StartFx("noalpha");
        return;
    }
    tiles_play("p_mosaic_take");
    if (!g.selected) {
        g.selected = true;
        g.sel_col = hovered.col;
        g.sel_row = hovered.row;
        g.select_frame->StartFx("p_m_select_app");
        const mosaic_cell& cell = tiles_cell_at(hovered);
        tiles_place(g.select_frame, cell.x, cell.y);
        return;
    }
    // A second click on a cell ends the selection; on the selected cell itself it does nothing
    // more. sel_col and sel_row keep their values, which tiles_swap_start needs for cell_a.
    g.selected = false;
    g.select_frame->StartFx("noalpha");
    if (hovered.col != g.sel_col || hovered.row != g.sel_row) tiles_swap_start(hovered);
}

// A cell that now holds its own tile locks and the tile opens.
bool tiles_open_if_home(const mosaic_cell_pos& at, const vorn_engine::LuaVector& centre) {
    mosaic_cell& cell = tiles_cell_at(at);
    if (!tiles_holds_own(cell, at.col, at.row)) return false;
    // Locked cells are skipped by tiles_hover, so a tile that is home can't be selected or swapped
    // away again.
    cell.locked = true;
    mosaic_tile& tile = tiles_held_tile(cell);
    tile.open_face->SetVisible(true);
    tile.open_face->StartFx("p_m_part_open");
    tile.face->StartFx("p_m_part_close");
    node_instance_create_at_ex2(mosaic_game.effects, mosaic_size_name("p_m_mosaic_open_fx"), "p_put_fx", centre.x,
                                centre.y, 0, 0);
    return true;
}

void tiles_land(const mosaic_tile& tile, const vorn_engine::LuaVector& at) {
    // The flight effect is replaced first and the position then set outright. The cover did not
    // fly along, so it is moved here too.
    tile.face->StartFx("nofx");
    tiles_place(tile.face, at.x, at.y);
    tile.cover->StartFx("noalpha");
    tiles_place(tile.cover, at.x, at.y);
}

void tiles_flight_end() {
    mosaic_game_state& g = mosaic_game;
    g.flying = false;
    mosaic_cell& a = tiles_cell_at(g.cell_a);
    mosaic_cell& b = tiles_cell_at(g.cell_b);
    // The tiles change cells only now, at landing. From here on cell_a holds tile_b, so the calls
    // below land tile_a at centre_b but test cell_a at centre_a.
    std::swap(a.home_col, b.home_col);
    std::swap(a.home_row, b.home_row);
    // The hover flags belong to the cells, while the covers went with the tiles and are hidden by
    // tiles_land. A flag left set would keep tiles_hover from starting the highlight again.
    a.hover = false;
    b.hover = false;
    tiles_land(tiles_tile_at(g.tile_a), g.centre_b);
    tiles_land(tiles_tile_at(g.tile_b), g.centre_a);
    const std::string put = mosaic_size_name("p_m_mosaic_put_fx");
    node_instance_create_at_ex2(g.effects, put, "p_put_fx", g.centre_a.x, g.centre_a.y, 0, 0);
    node_instance_create_at_ex2(g.effects, put, "p_put_fx", g.centre_b.x, g.centre_b.y, 0, 0);
    // Both cells are tested before the results are combined, as one swap can bring two tiles home:
    // if cell A held B's tile and B held A's, both open.
    const bool a_home = tiles_open_if_home(g.cell_a, g.centre_a);
    const bool b_home = tiles_open_if_home(g.cell_b, g.centre_b);
    // Without a tile newly home the grid cannot have become complete, so the win test is skipped.
    if (!a_home && !b_home) return;
    tiles_play("p_mosaic_place");
    mosaic_check_win();
}

void tiles_intro_step() {
    mosaic_game_state& g = mosaic_game;
    if (!countdown_timer_update(g.intro_timer)) return;
    if (g.intro_step == 0) {
        g.intro_step = 1;
        countdown_timer_start(g.intro_timer, tiles_stone_rise_ms);
        // The stone rises off the top of the screen.
        g.back1->StartFxBetween("p_m_stone_up", g.back_pos.x, g.back_pos.y, g.back_pos.x, g.back_pos.y - tiles_stone_rise_px);
        tiles_play("p_m_stone_up");
        g.back1->AddChild(g.stone_fx, false);
        return;
    }
    g.intro = false;
    p_main.minigame_busy = false;
    minigame_panels_show();
    // The tile stage brings its own tip.
    p_main.tip = vorn_engine::GetNodeByName(g.tip_node_name);
    p_main.tip_pos = p_main.tip->GetPosition();
    p_main.tip->StartFx("noalpha");
    if (p_main.is_start_show_tip) minigame_tip_show();
}

}  // namespace

float mosaic_fly_speed(float d) {
    const mosaic_game_state& g = mosaic_game;
    const float l1 = g.pause_len[0], l2 = g.pause_len[1], k1 = g.pause_k[0], k2 = g.pause_k[1];
    // The two tests leave only l1 < d < l2 for the last line, so the division never meets equal
    // bounds. With bounds 100 and 500 and factors 2 and 1, d = 300 gives 2 - 1 * 200 / 400 = 1.5.
    if (d <= l1) return k1;
    if (d >= l2) return k2;
    return k1 + (k2 - k1) * (d - l1) / (l2 - l1);
}

bool mosaic_shuffle_place(int n, int col, int row) {
    const mosaic_game_state& g = mosaic_game;
    int free_seen = 0;
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c) {
            mosaic_cell& cell = tiles_cell_at(c, r);
            if (cell.filled) continue;
            // Counts each free cell in passing and stops at index n: with n = 1 the first free
            // cell is passed over and the second is taken.
            if (free_seen++ != n) continue;
            if (c == col && r == row) return true;
            cell.filled = true;
            cell.home_col = col;
            cell.home_row = row;
            return false;
        }
    return false;
}

// prist2, field_w and field_h have to be set before the call: the tiles' node names and the grid's
// corner come from them.
void mosaic_tiles_build(const vorn_engine::StackValue& own, const vorn_engine::StackValue& common) {
    mosaic_game_state& g = mosaic_game;
    g.tip_node_name = own.GetField("tip_node_2").ToString();
    g.zone_name = mosaic_size_name("mosaic_part");
    g.tile_w = own.GetField("tile_w").ToInt();
    g.tile_h = own.GetField("tile_h").ToInt();
    const vorn_engine::LuaVector len = table_vector(common, "mosaic_fly_pause_len");
    const vorn_engine::LuaVector k = table_vector(common, "mosaic_fly_pause_k");
    g.pause_len[0] = len.x;
    g.pause_len[1] = len.y;
    g.pause_k[0] = k.x;
    g.pause_k[1] = k.y;
    g.big = vorn_engine::GetNodeByName(g.prist2 + "mosaic_big");
    g.small = vorn_engine::GetNodeByName(g.prist2 + "mosaic_small");
    g.select_frame = vorn_engine::GetNodeByName(mosaic_size_name("p_m_select"));
    g.stone_fx = vorn_engine::GetNodeByName("p_m_stone_up_fx");
    g.small_pos = table_vector(common, "mosaic_small_show_pos");
    g.big_centre = g.big->GetPosition();
    // The corner in whole pixels, for the hover zones: with a centre x of 500 and 6 tiles 100 wide
    // it is 200.
    g.grid_left = static_cast<int>(g.big_centre.x) - g.tile_w * g.field_w / 2;
    g.grid_top = static_cast<int>(g.big_centre.y) - g.tile_h * g.field_h / 2;
    tiles_place(g.small, g.small_pos.x, g.small_pos.y);
    g.big->SetVisible(false);
    g.select_frame->StartFx("noalpha");
    g.flying = false;
    g.selected = false;
    const std::string cover_name = mosaic_size_name("p_m_part_cover");
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c) {
            // The cell's centre, half a tile in from the grid's edge: with a centre x of 500 and 6
            // tiles 100 wide, column 0 lies at 500 - 300 + 50 = 250 and column 5 at 750.
            const float x = g.big_centre.x - g.field_w * g.tile_w * 0.5f + g.tile_w * 0.5f + c * g.tile_w;
            const float y = g.big_centre.y - g.field_h * g.tile_h * 0.5f + g.tile_h * 0.5f + r * g.tile_h;
            mosaic_tile& tile = tiles_tile_at(c, r);
            tile.face = vorn_engine::GetNodeByName((boost::format("%1%mosaic_part1_%2%_%3%") % g.prist2 % (r + 1) % (c + 1)).str());
            tile.open_face = vorn_engine::GetNodeByName((boost::format("%1%mosaic_part2_%2%_%3%") % g.prist2 % (r + 1) % (c + 1)).str());
            tile.open_face->SetVisible(false);
            tile.cover = vorn_engine::GetNodeByName(cover_name);
            for (const vorn_engine::NodePtr& node : {tile.face, tile.open_face, tile.cover}) tiles_place(node, x, y);
            tile.cover->StartFx("noalpha");
            // The cell starts with its own tile and filled false. The shuffle counts only unfilled
            // cells, so a flag left from an earlier grid would keep tiles from being dealt.
            tiles_cell_at(c, r) = mosaic_cell{c, r, x, y, false, false, false};
        }
    tiles_shuffle();
    tiles_lay_out_tiles();
}

void mosaic_tiles_update() {
    mosaic_cell_pos hovered;
    const bool over_cell = tiles_hover(hovered);
    if (keys_click.AnyReleased()) tiles_click(over_cell, hovered);
}

void mosaic_tiles_timer_step() {
    mosaic_game_state& g = mosaic_game;
    if (g.intro) {
        tiles_intro_step();
        return;
    }
    // Once the win is shown the flight test below is no longer reached; win_step lets complete_2
    // appear once.
    if (g.win_shown) {
        if (g.win_step != 0 || !countdown_timer_update(g.win_timer)) return;
        g.win_step = 1;
        node_instance_create_at(p_main.back_effects, g.prist2 + "complete_2", "");
        return;
    }
    if (g.flying && node_animation_done(tiles_tile_at(g.tile_a).face)) tiles_flight_end();
}

void mosaic_tiles_render() {
    mosaic_game_state& g = mosaic_game;
    const auto in_flight = [](int c, int r) {
        const mosaic_game_state& m = mosaic_game;
        return m.flying && ((c == m.cell_a.col && r == m.cell_a.row) || (c == m.cell_b.col && r == m.cell_b.row));
    };
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c) {
            const mosaic_tile& tile = tiles_held_tile(tiles_cell_at(c, r));
            if (!in_flight(c, r)) node_render(tile.face);
            node_render(tile.cover);
            node_render(tile.open_face);
        }
    node_instance_list_update(g.effects);
    // Drawn after the whole grid, so that the two flying tiles pass over the others.
    if (g.flying) {
        node_render(tiles_tile_at(g.tile_a).face);
        node_render(tiles_tile_at(g.tile_b).face);
    }
    node_render(g.select_frame);
    node_render(g.big);
    node_render(g.small);
    // Drawn last, so that back1 lies over the tile grid while it rises in the intro.
    if (g.intro) node_render(g.back1);
}

void mosaic_tiles_win_show() {
    mosaic_game_state& g = mosaic_game;
    g.big->SetVisible(true);
    g.big->StartFx("p_m_big_app");
    node_instance_create_at(p_main.back_effects, g.prist2 + "complete_1", "");
    g.win_shown = true;
    g.win_step = 0;
    countdown_timer_start(g.win_timer, 1500);
}

void mosaic_check_win() {
    const mosaic_game_state& g = mosaic_game;
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c)
            if (!tiles_holds_own(tiles_cell_at(c, r), c, r)) return;
    minigame_win();
}
