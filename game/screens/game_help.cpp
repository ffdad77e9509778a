/*
 * Shows the unlocked help pages in a scroll with three tabs, over a level or its in-game menu. The
 * page lists come from the script's a44_gamehelp tables, filtered by player_progress.is_gamehelp,
 * and live in `hs` with the nodes and buttons. A tab change rebuilds the list and then redraws;
 * the arrows only move the page index and redraw. Opening holds the level or the menu, and both
 * the animated and the immediate close unload the groups and let it go. A44_OpenLevelPages works
 * apart from the window: it sets unlock flags that the next list build reads.
 */
#include "game_help.h"

#include "cover_manager.h"
#include "dialog_frame.h"
#include "game_globals.h"
#include "help_topics.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_state.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "task_panel.h"
#include "hero_panel.h"
#include "call_record.h"

#include "vorn_fx.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

#include <array>

namespace {

constexpr int help_tab_count = 3;
constexpr int help_page_capacity = 30;
constexpr int help_part_capacity = 10;
const std::array<const char*, help_tab_count> tab_buttons = {"a44_mode_1", "a44_mode_2", "a44_mode_3"};
// The window slides in from above its place, then settles.
const float slide_x = 512, slide_from_y = 50, slide_to_y = 410;

// One listed page: `topic` is the index into is_gamehelp, and `parts` names the nodes that are
// added together to form the page.
struct help_page_entry {
    std::string topic_name;
    int topic = 0;
    std::vector<std::string> parts;
};

struct help_state {
    dialog_frame dialog;
    int tab = 0;
    // An index into `pages`, not a topic number: if a tab lists topics 0, 2 and 6, the page of
    // topic 6 is 2.
    int page = 0;
    std::vector<help_page_entry> pages;
    std::string counter_pattern;
    vorn_engine::ColorRGBA inactive;
    vorn_engine::NodePtr active_marker, page_holder;
    vorn_engine::TextNodePtr counter;
    std::array<vorn_engine::Gui::ButtonPtr, help_tab_count> tabs;
    vorn_engine::Gui::ButtonPtr ok, next, prev;
};
help_state hs;

vorn_engine::StackValue help_tab_table(int tab) {
    const vorn_engine::StackValue help = game_script().GetGlobal("a44_gamehelp");
    // Tabs count from 0 here and from 1 in the script, so tab 0 reads mode_1.
    const std::string name = (boost::format("mode_%1%") % (tab + 1)).str();
    const vorn_engine::StackValue table = help.IsTable() ? help.GetField(name) : help;
    if (!table.IsTable()) log_missing("a44_gamehelp." + name);
    return table;
}

// The tab's max_pages, cut to what its lists hold.
int tab_length(const vorn_engine::StackValue& table) { return table.IsTable() ? table.GetField("max_pages").ToInt() : 0; }

int page_count() { return static_cast<int>(hs.pages.size()); }

void log_cut(const std::string& what, int count, int kept) {
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("help %1% lists %2%: the first %3% show") % what % count % kept);
}

void help_tab_build() {
    const vorn_engine::StackValue table = help_tab_table(hs.tab);
    hs.page = 0;
    hs.pages.clear();
    const vorn_engine::StackValue order = table.IsTable() ? table.GetField("order") : table;
    const int length = tab_length(table);
    for (int i = 1; i <= length; ++i) {
        const std::string name = order.IsTable() ? order.GetAt(i).ToString() : std::string();
        const int topic = help_topic_index(name);
        // Locked topics take no place, so the page numbers and the counter run over the unlocked
        // ones alone.
        if (!player_progress.is_gamehelp[static_cast<size_t>(topic)]) continue;
        // Checked after the unlock test, so only a topic that would have shown sets it off: the
        // 31st is logged and ends the list.
        if (page_count() == help_page_capacity) {
            log_cut((boost::format("tab %1%") % (hs.tab + 1)).str(), page_count() + 1, help_page_capacity);
            break;
        }
        help_page_entry page{name, topic, {}};
        const vorn_engine::StackValue parts = table.GetField(name);
        const int part_count = parts.IsTable() ? parts.Length() : 0;
        if (part_count > help_part_capacity) log_cut("page " + name, part_count, help_part_capacity);
        for (int p = 1; p <= std::min(part_count, help_part_capacity); ++p) page.parts.push_back(parts.GetAt(p).ToString());
        hs.pages.push_back(page);
    }
    const vorn_engine::LuaVector at = hs.tabs[static_cast<size_t>(hs.tab)]
                                          ? hs.tabs[static_cast<size_t>(hs.tab)]->GetPosition()
                                          : vorn_engine::LuaVector();
    hs.active_marker->SetPosition(at.x, at.y);
    hs.active_marker->StartFx("a44_active_app");
    // With one page or none there is nowhere to turn to; help_input leaves the arrows out under
    // the same test.
    const vorn_engine::ColorRGBA arrows = page_count() <= 1 ? hs.inactive : vorn_engine::ColorRGBA();
    for (const auto& b : {hs.next, hs.prev})
        if (b) b->SetColor(arrows);
}

void help_page_show() {
    // The holder is reused from page to page, so the parts of the last one have to go first.
    hs.page_holder->RemoveAllChildren();
    if (page_count() > 0) {
        for (const std::string& part : hs.pages[static_cast<size_t>(hs.page)].parts)
            hs.page_holder->AddChild(vorn_engine::GetNodeByName(part), false);
        // hs.page counts from 0 and the reader's number from 1: index 0 of 4 pages puts 1 and 4
        // into the pattern.
        hs.counter->SetTextUtf8(
            format_text(hs.counter_pattern, {std::to_string(hs.page + 1), std::to_string(page_count())}));
    } else {
        hs.page_holder->AddChild(vorn_engine::GetNodeByName("nt_a44_no_pages"), false);
        hs.counter->SetTextUtf8(std::string());
    }
}

// The help topic that explains the running level's mode.
int mode_topic() {
    struct mode_row {
        const char* mode;
        int topic;
    };
    static const mode_row rows[] = {{"weapon", 1}, {"object", 2}, {"normal", 3}, {"crash", 2},
                                    {"battle", 4}, {"bonus", 5},  {"puzzle", 6}};
    for (const mode_row& row : rows) {
        if (level_mode != row.mode) continue;
        // The very first level, with chapter and level both 0, opens topic 0 instead of topic 1.
        if (row.topic == 1 && player_progress.chapter == 0 && player_progress.level_common == 0) return 0;
        if (row.topic == 3 && castle_level_flag) return 2;
        return row.topic;
    }
    return 0;
}

// The place of the mode's page among the listed ones; the first page when it is not listed.
int start_page() {
    const int topic = mode_topic();
    // A mode topic that is still locked is not in the list, which is why the loop can end without
    // a match.
    for (int i = 0; i < page_count(); ++i)
        if (hs.pages[static_cast<size_t>(i)].topic == topic) return i;
    return 0;
}

vorn_engine::Gui::ButtonPtr bind_button(const char* name, void (*click)()) {
    vorn_engine::Gui::ButtonPtr button = gui_button_get(name);
    if (!button) return button;
    button->SetOnClick([click](vorn_engine::Gui::Button*) { click(); });
    hs.dialog.frame->AddChild(button, false);
    return button;
}

void help_window_bind() {
    hs.tabs[0] = bind_button(tab_buttons[0], [] { help_tab_click(0); });
    hs.tabs[1] = bind_button(tab_buttons[1], [] { help_tab_click(1); });
    hs.tabs[2] = bind_button(tab_buttons[2], [] { help_tab_click(2); });
    hs.ok = bind_button("a44_ok", &A44_StartClose);
    hs.next = bind_button("a44_next", &help_next_click);
    hs.prev = bind_button("a44_prev", &help_prev_click);
}

void help_window_build() {
    const vorn_engine::StackValue map = game_script().GetGlobal("a3_map");
    hs.inactive = map.IsTable() ? vorn_engine::ColorFromLua(map.GetField("color_button_play_noactive"))
                                : vorn_engine::ColorRGBA();
    hs.active_marker = vorn_engine::GetNodeByName("a44_active");
    // The buttons come before help_tab_build, which puts the marker on the tab's button and
    // colours the arrows. It uses the marker without a null test, as help_page_show does the page
    // holder and counter, so these must be fetched before those calls.
    help_window_bind();
    hs.page_holder = vorn_engine::GetNodeByName("empty");
    hs.counter_pattern = screen_text("a44_gamehelp", "counter");
    hs.counter = vorn_engine::GetTextNode("nt_a44_counter");
    hs.tab = 0;
    help_tab_build();
    hs.page = start_page();
    help_page_show();
    for (const vorn_engine::NodePtr& node : {hs.page_holder, vorn_engine::NodePtr(hs.counter), hs.active_marker})
        hs.dialog.frame->AddChild(node, false);
    hs.dialog.logo = dialog_add_content(hs.dialog, "a44_win_logo");
}

void help_input() {
    // The shown tab's button gets no input, so it cannot be clicked while its tab is up.
    for (int tab = 0; tab < help_tab_count; ++tab)
        if (tab != hs.tab && hs.tabs[static_cast<size_t>(tab)]) hs.tabs[static_cast<size_t>(tab)]->Input();
    if (hs.ok) hs.ok->Input();
    if (page_count() <= 1) return;
    for (const auto& b : {hs.next, hs.prev})
        if (b) b->Input();
}

void help_window_unload() {
    vorn_engine::UnloadResourceGroup("8");
    vorn_engine::UnloadResourceGroup("44");
}

// Who the help holds still: the in-game menu under it, else the level.
void hold_opener(bool on) {
    // The same test runs for the hold and for the release, so both reach the same opener only
    // while the in-game menu stays as it was.
    if (screen_is_active(screen_ingame_menu)) {
        ingame_menu_blocked = on;
        return;
    }
    if (on) {
        cover_manager_hide_all(hover_covers);
        cover_manager_hide_all(hero_panel_covers);
        tasks_uncover_all();
    }
    level_suspend(halt_help, on);
}

}  // namespace

void A44_Open() {
    call_record("A44_Open");
    dialog_switches switches;
    switches.frame_node = "win_scrool_2_dark";
    switches.cancel_zone = "win_huge";
    dialog_begin_open(hs.dialog, screen_game_help, window_kind::wk_scroll, switches);
    help_window_build();
    hs.dialog.on_input = &help_input;
    hs.dialog.on_closed = [] {
        help_window_unload();
        hold_opener(false);
    };
    dialog_show(hs.dialog);
    const vorn_engine::FxPtr& slide = hs.dialog.frame->GetFx();
    // This moves the first appear animation only; the second is started by the plain
    // dialog_frame_step, which sets no motion of its own.
    if (slide) slide->StartMode(slide_x, slide_from_y, slide_x, slide_to_y, vorn_engine::Fx::START_RESTART_ALL);
    hold_opener(true);
}

void A44_StartClose() { dialog_begin_close(hs.dialog); }

void A44_Close() {
    // dialog_close_at_once does not call on_closed, so the unload and the release of the opener
    // are done here.
    help_window_unload();
    dialog_close_at_once(hs.dialog);
    hold_opener(false);
}

void help_tab_click(int tab) {
    if (tab == hs.tab) return;
    hs.tab = tab;
    help_tab_build();
    help_page_show();
}

void help_next_click() {
    // Wraps at the end: on the last of 3 pages, index 2, (2 + 1) % 3 is 0. The test keeps an empty
    // list from a modulo by zero.
    hs.page = page_count() > 0 ? (hs.page + 1) % page_count() : 0;
    help_page_show();
}

void help_prev_click() {
    // Wraps the other way: from index 0 to index 2 of 3 pages, and to 0 when there are none.
    hs.page = hs.page > 0 ? hs.page - 1 : std::max(page_count() - 1, 0);
    help_page_show();
}

void A44_OpenLevelPages(const std::string& level) {
    call_record((boost::format("A44_OpenLevelPages(%1%)") % level).str().c_str());
    for (int tab = 0; tab < help_tab_count; ++tab) {
        const vorn_engine::StackValue table = help_tab_table(tab);
        if (!table.IsTable()) continue;
        const vorn_engine::StackValue order = table.GetField("order");
        const vorn_engine::StackValue levels = table.GetField("open_level");
        if (!order.IsTable() || !levels.IsTable()) continue;
        const int length = tab_length(table);
        // open_level and order run in parallel: entry i of one names the level that unlocks the
        // topic in entry i of the other. The loop does not stop at a match, so one level may
        // unlock several topics, in several tabs.
        for (int i = 1; i <= length; ++i)
            if (levels.GetAt(i).ToString() == level)
                player_progress.is_gamehelp[static_cast<size_t>(help_topic_index(order.GetAt(i).ToString()))] = true;
    }
}

void game_help_release() {
    dialog_release(hs.dialog);
    // Also empties the dialog's callbacks, the page list and the tab, so nothing of the old window
    // remains for the next open.
    hs = help_state();
}

game_help_view game_help_shown() {
    game_help_view v;
    v.tab = hs.tab;
    v.page = hs.page;
    v.page_count = page_count();
    for (const help_page_entry& p : hs.pages) v.pages.push_back(p.topic_name);
    if (hs.counter) {
        const std::wstring text = hs.counter->GetText();
        v.counter.assign(text.begin(), text.end());
    }
    v.arrows_dimmed = page_count() <= 1;
    v.appearing = hs.dialog.appearing;
    v.closing = hs.dialog.closing;
    return v;
}

void A44_Input() { dialog_input(hs.dialog); }
void A44_Frame() { dialog_frame_step(hs.dialog); }
void A44_Render() { dialog_render(hs.dialog); }
