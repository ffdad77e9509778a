// Every text a window draws lies inside the window's panel: each window opened as the game
// opens it, with the data as shipped, and the drawn letters measured against the panel
// drawn last before them.
#include "player_kit.h"

#include "credits_window.h"
#include "difficulty_window.h"
#include "exit_window.h"
#include "main_menu.h"
#include "new_player_window.h"
#include "options_window.h"
#include "player_name_window.h"
#include "profiles_window.h"
#include "question_dialog.h"

#include "vorn_fnt.h"
#include "vorn_resource_manager.h"
#include "vorn_texture.h"

#include <boost/format.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using screen_test::open_frame;
using screen_test::PlayerKit;

struct box {
    float x1, y1, x2, y2;
};

box box_of(const platform::Quad& q) {
    box b{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y};
    for (const platform::Vertex& v : q.v) {
        b.x1 = std::min(b.x1, v.x), b.y1 = std::min(b.y1, v.y);
        b.x2 = std::max(b.x2, v.x), b.y2 = std::max(b.y2, v.y);
    }
    return b;
}

platform::TextureHandle texture_of(const vorn_engine::ResourcePtr& resource) {
    const vorn_engine::Texture* texture = vorn_engine::AsTexture(resource);
    return texture ? texture->GetHandle() : nullptr;
}

class WindowTextFitTest : public PlayerKit {
protected:
    // The letters of the frame that lie outside the panel drawn last before them (with a
    // 4-pixel allowance for the glyphs' own blank edges), as "text's box in panel's box".
    std::vector<std::string> LettersOutside(int frame) const {
        std::set<platform::TextureHandle> panels, fonts;
        for (const char* name : {"tex_win_medium", "tex_panel", "tex_a3_info"})
            panels.insert(texture_of(vorn_engine::FindResourceByName(name)));
        for (const char* name : {"font_main", "font_title"})
            if (const vorn_engine::FontPtr font = vorn_engine::GetFont(name))
                fonts.insert(texture_of(font->GetSprite().GetTexture()));
        panels.erase(nullptr);
        fonts.erase(nullptr);
        std::vector<std::string> outside;
        bool panel_seen = false;
        box panel{};
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != frame) continue;
            if (panels.count(q.quad.tex)) {
                panel = box_of(q.quad);
                panel_seen = true;
                continue;
            }
            // Letters faded out wholly do not show.
            if (!panel_seen || !fonts.count(q.quad.tex) || (q.quad.v[0].col >> 24) == 0) continue;
            const box b = box_of(q.quad);
            const float slack = 4;
            if (b.x1 + slack < panel.x1 || b.y1 + slack < panel.y1 || b.x2 - slack > panel.x2 || b.y2 - slack > panel.y2)
                outside.push_back((boost::format("letter %1%,%2%-%3%,%4% in panel %5%,%6%-%7%,%8%") % b.x1 % b.y1 %
                                   b.x2 % b.y2 % panel.x1 % panel.y1 % panel.x2 % panel.y2)
                                      .str());
        }
        return outside;
    }
};

TEST_F(WindowTextFitTest, EveryWindowsTextsLieInsideItsPanel) {
    struct window_case {
        const char* name;
        std::function<void()> open;
    };
    const auto question = [](int kind) { return [kind] { A11_Open(kind, 0); }; };
    const window_case cases[] = {
        {"options", [] { options_window_open(); }},
        {"credits", [] {
             options_window_open();
             credits_window_open();
         }},
        {"name", [] { A16_Open(0); }},
        {"rename", [] { A16_Open(1); }},
        {"difficulty", [] { difficulty_window_open(); }},
        {"players", [] { profiles_window_open(); }},
        {"new player", [] { new_player_window_open(); }},
        {"exit", [] { exit_window_open(); }},
        {"question player_active_delete", question(qk_player_active_delete)},
        {"question change_dif", question(qk_change_dif)},
        {"question extra_level_done", question(qk_extra_level_done)},
        {"question extra_level_skip", question(qk_extra_level_skip)},
        {"question p_menu", question(qk_p_menu)},
        {"question newlap", question(qk_newlap)},
        {"question extraforb", question(qk_extraforb)},
        {"question p_solve", question(qk_p_solve)},
        {"question battle_dif", question(qk_battle_dif)},
        {"question puzzle_skip", question(qk_puzzle_skip)},
        {"question options_nowindow", question(qk_options_nowindow)},
    };
    // The credits' lines rise through their scroll for eight seconds; the others stand still.
    const int looks[] = {dialog_time * 2, dialog_time * 2 + 120, dialog_time * 2 + 300};
    for (const window_case& c : cases) {
        ResetRun();
        WritePlayers({{"Ann", 0, 7}, {"Bob", 1, 8}}, 0, 10);
        StartOn(open_frame, [&c] {
            A2_Open(3);
            c.open();
        });
        const int last = open_frame + looks[2];
        ASSERT_EQ(Run(last + 1), 0) << c.name;
        for (int look : looks) EXPECT_THAT(LettersOutside(open_frame + look), ::testing::IsEmpty()) << c.name;
    }
}

}  // namespace
