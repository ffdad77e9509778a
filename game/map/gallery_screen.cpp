// Screen 19, the gallery of heroes and monsters: its build, entry changes, input and drawing.
#include "gallery_screen.h"

#include "countdown_timer.h"
#include "id_tables.h"
#include "key_sets.h"
#include "level_state.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "node_instances.h"
#include "player_progress.h"
#include "question_dialog.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "call_record.h"

#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

// Shows one hero or monster entry at a time, with buttons for both sides. A19_Open builds the
// widgets and shows the first entry through g19_show_entry, which a click on another entry also
// reaches. Two slots hold the incoming and the outgoing entry, and gallery_slot flips between them
// so that one can leave while the other appears. A19_Frame ends the input lock, A19_Render stops
// drawing the outgoing entry when its timer runs out, and gallery_release drops the node
// references that A19_Close leaves in place.
bool gallery_show_hero = true;
int gallery_index = 0;
int gallery_slot = 0;
// Set by an animated entry change and cleared by A19_Frame; while it is set the entry buttons get
// no input, but the back and battle buttons still do.
bool gallery_busy = false;
// True only while the shown entry is an open monster and the battle button was found; A19_Input
// feeds that button on this flag alone.
bool gallery_battle_live = false;

namespace {

const int g19_busy_ms = 500;
// Longer than the input lock, so a new click can come while the outgoing entry is still drawn;
// that entry's slot is then reused and this time starts again.
const int g19_old_entry_ms = 1000;
const int g19_instance_layer = 50;

// The names of one side's pieces; the patterns take the index + 1.
struct g19_side_names {
    int count;
    const char* button_closed;
    const char* button_open;
    const char* icon_open;
    const char* icon_closed;
    const char* positions;
    const char* entry_prefix;
    const char* picture_open;
    const char* picture_closed;
    const char* marker;
    const char* names;
};
// The values index g19_sides, g19_entries and g19_marker_templates, so the rows of g19_sides must
// stay in this order, monsters first.
enum g19_side { g19_monster_side, g19_hero_side, g19_side_count };
const std::array<g19_side_names, g19_side_count> g19_sides = {{
    {chapter_count, "a19_monster1_%1%", "a19_monster2_%1%", "a19_icon_open_monster_%1%", "a19_icon_close_monster_%1%",
     "button_pos_monster", "a19_monster_", "monster_", "monsterclosed_", "a19_select_monster", "monster_names"},
    {hero_count, "a19_hero1_%1%", "a19_hero2_%1%", "a19_icon_open_hero_%1%", "a19_icon_close_hero_%1%",
     "button_pos_hero", "a19_hero_", "hero_", "heroclosed_", "a19_select_hero", "hero_names"},
}};

// One entry's button and both its icons, all placed at x, y; the position is kept because
// g19_show_entry puts the marker there too.
struct g19_entry_widgets {
    vorn_engine::Gui::ButtonPtr button;
    vorn_engine::NodePtr icon_open;
    vorn_engine::NodePtr icon_closed;
    float x = 0, y = 0;
};
std::array<std::vector<g19_entry_widgets>, g19_side_count> g19_entries;

// The side shown by the previous g19_show_entry call; a difference from gallery_show_hero is what
// makes the panel slide.
bool g19_gallery_prev_show_hero = true;
int g19_gallery_old_slot = 1;
countdown_timer g19_busy_timer, g19_old_entry_timer;
std::pair<float, float> g19_panel_pos_hero, g19_panel_pos_monster;

vorn_engine::NodePtr g19_sky, g19_rays, g19_cloud_cover, g19_back_node, g19_panel, g19_marker;
std::array<vorn_engine::NodePtr, g19_side_count> g19_marker_templates;
vorn_engine::Gui::ButtonPtr g19_back_button, g19_battle_button;
std::array<vorn_engine::TextNodePtr, 2> g19_descriptions, g19_names;
std::array<vorn_engine::NodePtr, 2> g19_entry_nodes, g19_pictures;
node_instance_list g19_instances;

g19_side g19_shown_side() { return gallery_show_hero ? g19_hero_side : g19_monster_side; }

// Reads the player's progress on each call, and an index outside the side's range counts as
// closed.
bool g19_entry_open(g19_side s, int index) {
    if (index < 0 || index >= g19_sides[s].count) return false;
    return s == g19_hero_side ? player_progress.is_hero_open[static_cast<size_t>(index)]
                          : player_progress.is_monster_open[static_cast<size_t>(index)];
}

const std::string& g19_entry_id(g19_side s, int index) { return s == g19_hero_side ? hero_name(index) : monster_name(index); }

// Indices count from 0 but the names from 1: index 0 with "a19_hero1_%1%" gives "a19_hero1_1".
std::string g19_numbered(const char* pattern, int index) { return (boost::format(pattern) % (index + 1)).str(); }

// A missing table or pair is logged once per open and reads (0, 0).
bool g19_layout_logged = false;
std::pair<float, float> g19_layout_pair(const vorn_engine::StackValue& table, const char* key, int index) {
    // With index -1 the key itself holds the pair, as for the panel positions; from 0 up the key
    // holds a list of pairs, read at index + 1 because Lua lists start at 1.
    vorn_engine::StackValue pair = table.IsTable() ? table.GetField(key) : table;
    if (index >= 0) pair = pair.IsTable() ? pair.GetAt(index + 1) : pair;
    if (pair.IsTable()) return {static_cast<float>(pair.GetAt(1).ToNumber()), static_cast<float>(pair.GetAt(2).ToNumber())};
    if (!g19_layout_logged) log_missing(index < 0 ? (boost::format("a19_heroes.%1%") % key).str()
                                              : (boost::format("a19_heroes.%1%[%2%]") % key % (index + 1)).str());
    g19_layout_logged = true;
    return {0.0f, 0.0f};
}

// texts[table].num[index + 1], or texts.hero_names.closed.
std::string g19_entry_title(g19_side s, int index, bool open) {
    // All closed entries, heroes and monsters alike, share one title. If a table is absent on the
    // way, the title is empty.
    const vorn_engine::StackValue texts = vorn_engine::LuaState::Instance().GetGlobal("texts");
    const vorn_engine::StackValue table = texts.IsTable() ? texts.GetField(open ? g19_sides[s].names : "hero_names") : texts;
    if (!table.IsTable()) return std::string();
    if (!open) return table.GetField("closed").ToString();
    const vorn_engine::StackValue list = table.GetField("num");
    return list.IsTable() ? list.GetAt(index + 1).ToString() : std::string();
}

// A missing button is logged and left out.
vorn_engine::Gui::ButtonPtr g19_button(const std::string& name) {
    vorn_engine::Gui::ButtonPtr button = gui_button_get(name);
    if (!button) VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("gallery: button [%1%] is missing and left out") % name);
    return button;
}

void g19_build_side(g19_side s, const vorn_engine::StackValue& layout) {
    const g19_side_names& n = g19_sides[s];
    // The list is rebuilt from empty, so opening the screen again does not append a second set of
    // entries.
    g19_entries[s].clear();
    for (int i = 0; i < n.count; ++i) {
        g19_entry_widgets w;
        std::tie(w.x, w.y) = g19_layout_pair(layout, n.positions, i);
        // The button's look is chosen once, at build, while g19_render_icons picks the icon anew
        // on each draw; an entry that opens in between changes its icon at once but its button
        // only at the next build.
        const std::string name = g19_numbered(g19_entry_open(s, i) ? n.button_open : n.button_closed, i);
        w.button = g19_button(name);
        if (w.button) {
            w.button->SetPosition(w.x, w.y, true);
            // The side and index are captured by value, since the handler runs long after this
            // loop has ended.
            w.button->SetOnClick([s, i](vorn_engine::Gui::Button*) {
                if (s == g19_hero_side) A19_OnHeroClick(i);
                else A19_OnMonsterClick(i);
            });
        }
        w.icon_open = vorn_engine::GetNodeByName(g19_numbered(n.icon_open, i));
        w.icon_closed = vorn_engine::GetNodeByName(g19_numbered(n.icon_closed, i));
        w.icon_open->SetPosition(w.x, w.y, true);
        w.icon_closed->SetPosition(w.x, w.y, true);
        // Pushed even when the button is missing, so that position i in the list remains entry i
        // for the marker and the icons.
        g19_entries[s].push_back(w);
    }
}

void g19_slide_panel(const std::pair<float, float>& from, const std::pair<float, float>& to) {
    // The effect is started by name first, and then the panel's current effect is given the start
    // and end points of the slide.
    g19_panel->StartFx("a19_panel_move");
    if (const vorn_engine::FxPtr& fx = g19_panel->GetFx()) fx->Start(from.first, from.second, to.first, to.second);
}

// Puts the entry named by gallery_show_hero and gallery_index into the other slot. Both must be
// set beforehand and the index must be in range, because it goes straight into g19_entries.
// Without animate there is no input lock and no fade, which is how the build shows its first
// entry.
void g19_show_entry(bool animate) {
    const g19_side s = g19_shown_side();
    const g19_side_names& n = g19_sides[s];
    const g19_entry_widgets& w = g19_entries[s][static_cast<size_t>(gallery_index)];
    g19_marker = g19_marker_templates[s]->Clone(true);
    g19_marker->SetPosition(w.x, w.y, true);

    g19_gallery_old_slot = gallery_slot;
    // With slot 0 shown, old becomes 0 and the new entry goes into slot 1; the next change goes
    // the other way. The old slot must be saved before the flip.
    gallery_slot = 1 - gallery_slot;
    countdown_timer_start(g19_old_entry_timer, g19_old_entry_ms);
    const size_t slot = static_cast<size_t>(gallery_slot), old = static_cast<size_t>(g19_gallery_old_slot);
    const std::string& id = g19_entry_id(s, gallery_index);
    const bool open = g19_entry_open(s, gallery_index);

    // The slot's earlier description leaves the panel before its pointer is replaced; otherwise it
    // would stay a child of the panel with nothing here left to remove it.
    g19_panel->RemoveChild(g19_descriptions[slot], false);
    g19_descriptions[slot] = vorn_engine::GetTextNode("nt_a19_hero_text_" + id + (open ? "_open" : "_close"));
    g19_panel->AddChild(g19_descriptions[slot], false);

    gallery_battle_live = false;
    // Heroes get "noalpha" whether open or closed, an open monster gets "nofx" and a closed one
    // "button_no_active".
    const char* battle_look = s == g19_hero_side ? "noalpha" : open ? "nofx" : "button_no_active";
    if (g19_battle_button) {
        g19_battle_button->StartFx(battle_look);
        gallery_battle_live = s == g19_monster_side && open;
    }
    // The title nodes stay on the panel for the whole visit and only their text changes, unlike
    // the descriptions, which are fetched for each entry.
    g19_names[slot]->SetTextUtf8(g19_entry_title(s, gallery_index, open));

    g19_entry_nodes[slot] = vorn_engine::GetNodeByName(n.entry_prefix + id);
    g19_pictures[slot] = vorn_engine::GetNodeByName((open ? n.picture_open : n.picture_closed) + id);
    // The picture becomes a child of the entry node, so A19_Render draws only the entry node and
    // the effects below are started on that node alone.
    g19_entry_nodes[slot]->AddChild(g19_pictures[slot], false);

    gallery_busy = animate;
    if (animate) {
        countdown_timer_start(g19_busy_timer, g19_busy_ms);
        g19_descriptions[old]->StartFx("a19_text_dis");
        g19_names[old]->StartFx("a19_text_dis");
        g19_descriptions[slot]->StartFx("a19_text_app");
        g19_names[slot]->StartFx("a19_text_app");
        g19_entry_nodes[slot]->StartFx("a19_hero_app");
        g19_entry_nodes[old]->StartFx("a19_hero_dis");
    }
    // The panel moves only when the side changes: going from hero 2 to hero 5 leaves it in place,
    // going from a hero to a monster slides it from the hero position to the monster one.
    if (gallery_show_hero && !g19_gallery_prev_show_hero) g19_slide_panel(g19_panel_pos_monster, g19_panel_pos_hero);
    if (!gallery_show_hero && g19_gallery_prev_show_hero) g19_slide_panel(g19_panel_pos_hero, g19_panel_pos_monster);
    // Not tied to animate, so opening the gallery directly on an open monster plays its sound too.
    if (s == g19_monster_side && open) vorn_engine::PlaySoundByName(id + "_attack", vorn_engine::kDefaultFade);
    // Updated last, since both slide tests above compare against the earlier side.
    g19_gallery_prev_show_hero = gallery_show_hero;
}

void g19_build(bool show_hero, int index) {
    // Both flags get the same value so that the first entry causes no slide. They are set before
    // the clamp below, because g19_shown_side reads gallery_show_hero to find the right count.
    gallery_show_hero = g19_gallery_prev_show_hero = show_hero;
    gallery_index = std::clamp(index, 0, g19_sides[g19_shown_side()].count - 1);
    g19_layout_logged = false;
    g19_battle_button = g19_button("a19_battle");
    if (g19_battle_button) g19_battle_button->SetOnClick([](vorn_engine::Gui::Button*) { A19_OnBattle(); });
    gallery_battle_live = false;
    g19_sky = vorn_engine::GetNodeByName("sky_main");
    g19_rays = vorn_engine::GetNodeByName("rays_01_light");
    g19_cloud_cover = vorn_engine::GetNodeByName("a19_cloud_cover");
    g19_back_node = vorn_engine::GetNodeByName("a19_button_back");
    g19_back_button = g19_button("a19_back");
    if (g19_back_button) {
        g19_back_button->SetOnClick([](vorn_engine::Gui::Button*) { A19_OnBack(); });
        g19_back_node->AddChild(g19_back_button, false);
    }
    const vorn_engine::StackValue layout = screen_table("a19_heroes");
    g19_panel_pos_hero = g19_layout_pair(layout, "panel_pos_hero", -1);
    g19_panel_pos_monster = g19_layout_pair(layout, "panel_pos_monster", -1);
    // Both sides must be built, and the marker templates fetched, before g19_show_entry reads them
    // at the end.
    g19_build_side(g19_hero_side, layout);
    g19_build_side(g19_monster_side, layout);
    for (g19_side s : {g19_hero_side, g19_monster_side}) g19_marker_templates[s] = vorn_engine::GetNodeByName(g19_sides[s].marker);
    node_instance_list_reset(g19_instances, g19_instance_layer);

    g19_panel = vorn_engine::GetNodeByName("a19_panel");
    for (size_t k = 0; k < 2; ++k) g19_descriptions[k] = vorn_engine::GetTextNode("nt_empty");
    // g19_show_entry flips the slot, so the first entry lands in slot 1 and slot 0 keeps the empty
    // placeholders as the outgoing entry.
    gallery_slot = 0;
    g19_gallery_old_slot = 1;
    for (size_t k = 0; k < 2; ++k) g19_names[k] = vorn_engine::GetTextNode("nt_a19_hero_title");
    for (const vorn_engine::NodePtr& child : {vorn_engine::NodePtr(g19_descriptions[0]), vorn_engine::NodePtr(g19_descriptions[1]),
                                              vorn_engine::NodePtr(g19_names[0]), vorn_engine::NodePtr(g19_names[1])})
        g19_panel->AddChild(child, false);
    if (g19_battle_button) g19_panel->AddChild(g19_battle_button, false);
    const std::pair<float, float>& at = gallery_show_hero ? g19_panel_pos_hero : g19_panel_pos_monster;
    g19_panel->SetPosition(at.first, at.second, true);
    for (size_t k = 0; k < 2; ++k) g19_entry_nodes[k] = g19_pictures[k] = vorn_engine::GetNodeByName("empty");
    g19_show_entry(false);
}

void g19_entry_click(bool hero, int index) {
    // A click on the entry already shown does nothing, so its effects and sound do not restart.
    // The side is compared as well, since hero 3 and monster 3 share an index.
    if (gallery_show_hero == hero && gallery_index == index) return;
    gallery_index = index;
    gallery_show_hero = hero;
    g19_show_entry(true);
}

void g19_entries_input(g19_side s) {
    for (const g19_entry_widgets& w : g19_entries[s])
        if (w.button) w.button->Input();
}

void g19_render_icons(g19_side s) {
    for (int i = 0; i < g19_sides[s].count; ++i) {
        const g19_entry_widgets& w = g19_entries[s][static_cast<size_t>(i)];
        node_render(g19_entry_open(s, i) ? w.icon_open : w.icon_closed);
        if (w.button) vorn_engine::UpdateAndRenderNode(w.button);
    }
}

}  // namespace

// The screen is opened before the build, and the question flag is cleared so that A19_Input does
// not start out blocked.
void A19_Open(bool show_hero, int index) {
    call_record("A19_Open");
    screen_open(screen_gallery);
    vorn_engine::PlayMusic("music_hero", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
    g19_build(show_hero, index);
    gallery_question_open = false;
}

void A19_Close() {
    call_record("A19_Close");
    // The instances go first, then the resource groups, and the screen is closed last.
    node_instance_remove_all(g19_instances);
    for (const char* group : {"450", "460", "19"}) vorn_engine::UnloadResourceGroup(group);
    screen_close(screen_gallery);
}

void A19_OnBack() { start_transition(transition_gallery_to_menu); }
void A19_OnHeroClick(int hero) { g19_entry_click(true, hero); }
void A19_OnMonsterClick(int monster) { g19_entry_click(false, monster); }

void A19_OnBattle() {
    // Reached through the battle button, gallery_index is a monster index here: index 4 gives
    // "level_5_battle". The monster and its side are also stored in shared state before the
    // question opens.
    gallery_battle_level = (boost::format("level_%1%_battle") % (gallery_index + 1)).str();
    gallery_reopen_show_hero = false;
    gallery_battle_monster = gallery_index;
    A11_Open(qk_battle_dif, 0);
}

void A19_Input() {
    // While the question is open this screen takes no input at all, so a cancel key released there
    // does not also leave the gallery.
    if (gallery_question_open) return;
    if (keys_cancel.AnyReleased()) {
        start_transition(transition_gallery_to_menu);
        return;
    }
    if (g19_back_button) g19_back_button->Input();
    // Both sides take clicks whichever is shown, which is how the player changes from heroes to
    // monsters.
    if (!gallery_busy) {
        g19_entries_input(g19_hero_side);
        g19_entries_input(g19_monster_side);
    }
    if (gallery_battle_live && g19_battle_button) g19_battle_button->Input();
}

void A19_Frame() {
    // The timer is advanced only while the lock is on, and the lock goes off in the frame in which
    // it fires.
    if (gallery_busy && countdown_timer_update(g19_busy_timer)) gallery_busy = false;
}

void A19_Render() {
    // The panel stands for the whole build: it is null before the first A19_Open and after
    // gallery_release, and then nothing is drawn.
    if (!g19_panel) return;
    node_render(g19_sky);
    node_render(g19_rays);
    node_render(g19_panel);
    // The outgoing entry's timer is advanced here, not in A19_Frame, so its time on screen runs
    // only while the gallery is being rendered.
    const bool old_drawn = !countdown_timer_update(g19_old_entry_timer);
    for (int k = 0; k < 2; ++k)
        if (k != g19_gallery_old_slot || old_drawn) node_render(g19_entry_nodes[static_cast<size_t>(k)]);
    node_render(g19_cloud_cover);
    g19_render_icons(g19_hero_side);
    g19_render_icons(g19_monster_side);
    node_render(g19_marker);
    node_render(g19_back_node);
    node_instance_list_update(g19_instances);
}

vorn_engine::NodePtr gallery_panel() { return g19_panel; }
vorn_engine::NodePtr gallery_battle_button() { return g19_battle_button; }
// The mask keeps the index within the two slots: 2 reads slot 0 and 3 reads slot 1.
vorn_engine::NodePtr gallery_entry_node(int slot) { return g19_entry_nodes[static_cast<size_t>(slot & 1)]; }
std::wstring gallery_shown_name() {
    const vorn_engine::TextNodePtr& name = g19_names[static_cast<size_t>(gallery_slot)];
    return name ? name->GetText() : std::wstring();
}
bool gallery_old_entry_drawn() { return !g19_old_entry_timer.fired; }

// Drops the references held between visits; A19_Open must build the screen again before A19_Render
// draws anything.
void gallery_release() {
    node_instance_list_destroy(g19_instances);
    for (auto& list : g19_entries) list.clear();
    g19_sky = g19_rays = g19_cloud_cover = g19_back_node = g19_panel = g19_marker = nullptr;
    g19_marker_templates.fill(nullptr);
    g19_back_button = g19_battle_button = nullptr;
    g19_descriptions.fill(nullptr);
    g19_names.fill(nullptr);
    g19_entry_nodes.fill(nullptr);
    g19_pictures.fill(nullptr);
}
