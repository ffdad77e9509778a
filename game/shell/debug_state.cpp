#include "debug_state.h"

#include "awaited_step.h"
#include "tip_window.h"
#include "chain_pick.h"
#include "crash_game.h"
#include "gallery_screen.h"
#include "hero_panel.h"
#include "land_layer.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_start_window.h"
#include "menu_gui.h"
#include "minigame_games.h"
#include "minigame_screen.h"
#include "mosaic_game.h"
#include "reel_player.h"
#include "saved_file.h"
#include "screen_table.h"
#include "transitions.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The file is rewritten at least this often, so a reader sees the frames go on.
constexpr int frames_between_writes = 10;

std::string state_file;
int frame_number = 0;
int written_frame = 0;
std::string written_text;
// The chain offered while the board stays at rest: the pick shows the board's hint, so it is
// made once each time the board comes to rest.
std::vector<field_pos> offered_chain;
bool chain_offered = false;

bool plain_file_name(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

int whole(float v) { return static_cast<int>(v + (v < 0 ? -0.5f : 0.5f)); }

std::string screens_line() {
    std::string line = "screens";
    for (int n = 1; n <= 50; ++n)
        if (screen_is_active(n)) line += (boost::format(" %1%") % n).str();
    return line + "\n";
}

std::string reel_lines() {
    static const char* const modes[] = {"none", "play", "full"};
    std::string text = (boost::format("reel_input %1%\n") % modes[reel_input()]).str();
    if (const reel_action* a = awaited_reel_action())
        text += (boost::format("reel_action %1% ok=%2% yes=%3% no=%4%\n") % a->type % a->ok_name % a->yes_name %
                 a->no_name)
                    .str();
    return text;
}

// Each live element: its name, its centre and the rectangle the mouse is tested against.
std::string element_lines() {
    std::string text;
    for (const auto& [name, element] : gui_live_elements()) {
        const vorn_engine::LuaRect& r = element->GetRect();
        text += (boost::format("element %1% %2% %3% %4% %5% %6% %7%\n") % name % whole(element->GetWorldData().x) %
                 whole(element->GetWorldData().y) % whole(r.x1) % whole(r.y1) % whole(r.x2) % whole(r.y2))
                    .str();
    }
    return text;
}

// The level's closing sequence while one runs: won or lost, and its step; a window test
// times its view of the end texts by it.
std::string level_end_line() {
    const level_interface_record& i = level_interface;
    if (!screen_is_active(screen_level) || !(i.win_running || i.fail_running)) return std::string();
    return (boost::format("level_end %1% %2%\n") % (i.win_running ? "win" : "fail") % i.end_step).str();
}

// The level start window (or battle intro) shows its prompt and closes on a click or Escape.
std::string start_prompt_line() {
    return (boost::format("start_prompt %1%\n") % (screen_is_active(screen_level_start_window) && continue_armed ? 1 : 0))
        .str();
}

// The mentor's tip while its window is up: the tip, its arrows, the first arrow's point and the
// window's centre (beside the arrow's point, so on either side of the screen).
std::string tip_line() {
    if (!A8_IsOpen()) return std::string();
    const tip_window_view tip = tip_window_shown();
    return (boost::format("tip id=%1% arrows=%2% x=%3% y=%4% win_x=%5% win_y=%6%\n") % tip.tip % tip.arrow_count %
            whole(tip.first_arrow_position.first) % whole(tip.first_arrow_position.second) % whole(tip.window_position.first) %
            whole(tip.window_position.second))
        .str();
}

bool fx_running(const vorn_engine::NodePtr& node) { return node && node->GetFx() && !node->GetFx()->IsFinished(); }

// The mosaic: its stage, whether an intro or a flight runs, the parts in slots, a selected tile,
// the cells holding their own tile and the cell (counted row by row) holding the first cell's.
std::string mosaic_line() {
    const mosaic_game_state& g = mosaic_game;
    const auto begin = g.parts.begin();
    const auto placed = std::count_if(begin, begin + g.num_parts, [](const mosaic_part& p) { return p.placed; });
    int home = 0, first_tile = -1;
    for (int r = 0; r < g.field_h; ++r)
        for (int c = 0; c < g.field_w; ++c) {
            const mosaic_cell& cell = g.cells[static_cast<size_t>(c)][static_cast<size_t>(r)];
            home += cell.home_col == c && cell.home_row == r ? 1 : 0;
            if (cell.home_col == 0 && cell.home_row == 0) first_tile = r * g.field_w + c;
        }
    return (boost::format("mosaic stage=%1% intro=%2% flying=%3% held=%4% placed=%5% selected=%6% home=%7% first_tile=%8%\n") %
            g.stage % (g.intro ? 1 : 0) % (g.flying ? 1 : 0) % (g.dragging ? 1 : 0) % placed % (g.selected ? 1 : 0) % home %
            first_tile)
        .str();
}

// The mini-game screen: its tip window taking the click that closes it, the tip still coming
// or going, the play taking clicks, the crash game's held part and placed parts, and the win
// presentation's step (3: its "go on" prompt takes the click back to the map; -1 before the win).
std::string minigame_lines() {
    if (!p_main.is_open) return std::string();
    const bool blocked = p_main.question_open || p_main.solving || p_main.win_sequence.active;
    const bool tip = p_main.tip_shown && !countdown_timer_running(p_main.tip_timer);
    const bool tip_moving = fx_running(p_main.tip) || fx_running(p_main.tip_dark);
    std::string text = (boost::format("minigame tip=%1% tip_moving=%2% play=%3% win=%4%\n") %
                        (!blocked && tip ? 1 : 0) % (tip_moving ? 1 : 0) % (!blocked && !p_main.tip_shown ? 1 : 0) %
                        (p_main.win_sequence.active ? p_main.win_sequence.step : -1))
                           .str();
    const minigame_game_ops* game = minigame_game();
    if (game && std::string(game->mode) == "p_mosaic") return text + mosaic_line();
    if (!game || std::string(game->mode) != "p_crash") return text;
    const auto begin = crash_game.parts.begin();
    const auto placed = std::count_if(begin, begin + crash_game.num_parts, [](const crash_part& p) { return p.placed; });
    return text + (boost::format("crash held=%1% placed=%2%\n") % (crash_game.dragging ? 1 : 0) % placed).str();
}

// The gallery's shown entry, and whether it still moves: its entry buttons wait while busy, and
// the sliding panel and the fading pictures take a while longer to stand.
std::string gallery_line() {
    if (!screen_is_active(screen_gallery)) return std::string();
    const bool moving = gallery_busy || fx_running(gallery_panel()) || fx_running(gallery_entry_node(0)) ||
                        fx_running(gallery_entry_node(1));
    return (boost::format("gallery hero=%1% index=%2% moving=%3%\n") % (gallery_show_hero ? 1 : 0) % gallery_index %
            (moving ? 1 : 0))
        .str();
}

// A point on the map's figure, inside the level spot that starts the next level.
std::string figure_line() {
    if (!screen_is_active(screen_map) || !land_layer.figure) return std::string();
    const vorn_engine::LuaVector at = land_layer.figure->GetPosition();
    return (boost::format("figure %1% %2%\n") % whole(at.x) % whole(at.y - 40)).str();
}

// The level's board: at rest (it takes a chain once the level's tasks leave play to it) and
// whether every task is done.
std::string board_state_line() {
    if (!screen_is_active(screen_level)) return std::string();
    return (boost::format("board at_rest=%1% tasks_done=%2%\n") % (board_at_rest() ? 1 : 0) %
            (tasks_all_complete() ? 1 : 0))
        .str();
}

// The level's hero slots: number, shown place, rank and power state; then how many cells an
// aimed power has lit on the board.
std::string hero_lines() {
    if (!screen_is_active(screen_level)) return std::string();
    std::string text;
    for (const hero_slot& s : hero_panel.slots)
        if (s.present)
            text += (boost::format("hero %1% %2% %3% rank=%4% armed=%5% running=%6%\n") % (s.index + 1) %
                     whole(s.show_pos.x) % whole(s.show_pos.y) % s.rank % (s.armed ? 1 : 0) % (s.running ? 1 : 0))
                        .str();
    const auto lit = std::count_if(board.elements.begin(), board.elements.end(),
                                   [](const field_element& e) { return e.hero_target != 0; });
    // Elements a running power has sent flying (the swap's chips, the arrows' targets).
    const auto flying = std::count_if(board.elements.begin(), board.elements.end(), [](const field_element& e) {
        return board.fire_active && e.attracted && e.hero_step == 2;
    });
    return text + (boost::format("hero_marks %1%\nhero_flights %2%\n") % lit % flying).str();
}

// The level-end wave while it runs: the cells it has played and the board's cells.
std::string board_wave_line() {
    if (!screen_is_active(screen_level) || !board.failed_wave_active) return std::string();
    int played = 0, cells = 0;
    for (const field_cell& c : board.cells) {
        cells += c.exists;
        played += c.exists && c.failed_wave_done;
    }
    return (boost::format("board_wave played=%1% cells=%2%\n") % played % cells).str();
}

// The board at rest: every cell holding an element with its centre, kind, column and row, then the
// chain to draw as the centres of its cells in drag order.
std::string board_lines(bool at_rest) {
    if (!at_rest) {
        chain_offered = false;
        return std::string();
    }
    if (!chain_offered) {
        offered_chain = chain_pick();
        chain_offered = true;
    }
    std::string text;
    for (int row = 0; row < field_rows; ++row)
        for (int column = 0; column < field_columns; ++column) {
            const field_cell& c = board.cell(column, row);
            const field_element& e = board.element(column, row);
            if (c.exists && e.present)
                text += (boost::format("cell %1% %2% %3% %4% %5%\n") % c.x % c.y % e.kind % column % row).str();
        }
    text += "chain";
    for (const field_pos& p : offered_chain) {
        const field_cell& c = board.cell(p.column, p.row);
        text += (boost::format(" %1% %2%") % c.x % c.y).str();
    }
    return text + "\n";
}

}  // namespace

void debug_state_enable(const std::string& file_name) {
    state_file.clear();
    written_text.clear();
    frame_number = written_frame = 0;
    chain_offered = false;
    if (file_name.empty()) return;
    if (!plain_file_name(file_name)) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("debug state file [%1%] is no plain file name; no state is written") % file_name);
        return;
    }
    state_file = file_name;
}

std::string debug_state_text() {
    const std::string step = awaited_step();
    return (boost::format("step %1%\ntransition %2%\n") % (step.empty() ? "-" : step) %
            (transition_kind() != -1 ? 1 : 0))
               .str() +
           screens_line() + start_prompt_line() + tip_line() + reel_lines() + element_lines() + figure_line() + gallery_line() +
           level_end_line() + minigame_lines() + board_state_line() + board_wave_line() + hero_lines() +
           board_lines(step == "chain");
}

void debug_state_frame() {
    if (state_file.empty()) return;
    ++frame_number;
    const std::string text = debug_state_text();
    if (text == written_text && frame_number - written_frame < frames_between_writes) return;
    if (!write_saved_file(state_file, (boost::format("frame %1%\n") % frame_number).str() + text)) return;
    written_text = text;
    written_frame = frame_number;
}
