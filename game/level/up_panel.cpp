// The top panel: its strip and line, built at every level start, and its slides.
#include "up_panel.h"

#include "level_choose.h"

#include "castle_levels.h"
#include "level_services.h"
#include "level_state.h"
#include "node_instances.h"
#include "player_progress.h"
#include "screen_script.h"

#include "call_record.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <initializer_list>

up_panel_record up_panel;

namespace {

struct mode_words {
    const char* mode;
    const char* key;
};
// First match wins.
const mode_words mode_table[] = {{"normal", "normal_mode"}, {"object", "normal_mode"}, {"bonus", "bonus_mode"},
                                 {"puzzle", "puzzle_mode"}, {"weapon", "crash_mode"},  {"crash", "crash_mode"}};

void log_bad_line(const char* key, const std::string& why) {
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("top panel: %1% %2%, the line stays empty") % key % why);
}

// The pattern texts.g_int_common[key] fed with `values`; a missing pattern, or one that does
// not take exactly that many values, logs and gives an empty line.
std::string formatted_line(const char* key, std::initializer_list<std::string> values) {
    const std::string pattern = screen_text("g_int_common", key);
    if (pattern.empty()) {
        log_bad_line(key, "is missing");
        return std::string();
    }
    try {
        boost::format line(pattern);
        if (line.expected_args() != static_cast<int>(values.size())) {
            log_bad_line(key, (boost::format("[%1%] does not take %2% values") % pattern % values.size()).str());
            return std::string();
        }
        for (const std::string& v : values) line % v;
        return line.str();
    } catch (const boost::io::format_error& e) {
        log_bad_line(key, (boost::format("[%1%] is bad: %2%") % pattern % e.what()).str());
        return std::string();
    }
}

// The slides are the fx's own motion.
void up_slide(const char* fx) {
    if (up_panel.root) up_panel.root->StartFx(fx);
}

}  // namespace

std::string up_panel_mode_text(const std::string& mode) {
    for (const mode_words& m : mode_table)
        if (mode == m.mode) return screen_text("g_int_common", m.key);
    return std::string();
}

std::string up_panel_line(int chapter, int level_common, const std::string& mode) {
    return formatted_line("up_text", {std::to_string(chapter + 1), std::to_string(chapter_level_number(chapter, level_common)),
                                      up_panel_mode_text(mode)});
}

std::string up_panel_castle_line(const std::string& number, const std::string& mode) {
    return formatted_line("up_text_castle", {number, up_panel_mode_text(mode)});
}

std::string up_panel_level_line() {
    // A castle level or a gallery battle is not where the campaign stands: the castle level
    // names itself as its button does, the battle by its monster's land.
    if (castle_level_flag && castle_level_index >= 0 && castle_level_index < castle_level_count)
        return up_panel_castle_line(a18_levels[static_cast<size_t>(castle_level_index)].number, level_mode);
    if (gallery_battle_flag && gallery_battle_monster >= 0 && gallery_battle_monster < chapter_count)
        return up_panel_line(gallery_battle_monster, chapter_entry_count(gallery_battle_monster) - 1, level_mode);
    return up_panel_line(player_progress.chapter, player_progress.level_common, level_mode);
}

void up_panel_load() {
    call_record("up_panel_load");
    up_panel_record& p = up_panel;
    p.loaded = true;
    p.root = vorn_engine::GetNodeByName("g_int_up_main");
    p.back = vorn_engine::GetNodeByName("g_int_up_back");
    p.text = vorn_engine::GetTextNode("nt_g_int_up_text");
    if (p.text) p.text->SetTextUtf8(up_panel_level_line());
    // The strip and its line ride with the root, so they slide and draw with it.
    if (p.root) {
        if (p.back) p.root->AddChild(p.back, false);
        if (p.text) p.root->AddChild(p.text, false);
    }
}

void up_panel_render() {
    call_record("up_panel_render");
    if (up_panel.loaded) node_render(up_panel.root);
}

void up_panel_show() {
    call_record("up_panel_show");
    up_slide("g_int_up_show");
}

void up_panel_hide() {
    call_record("up_panel_hide");
    up_slide("g_int_up_hide");
}

void up_panel_show_end() {
    call_record("up_panel_show_end");
    up_slide("g_int_up_show");
}

void up_panel_hide_end() {
    call_record("up_panel_hide_end");
    up_slide("g_int_up_hide");
}
