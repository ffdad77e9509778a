// Every text a window draws lies inside the window's panel: each window opened alone, as the
// game opens it, with the data as shipped, and the drawn letters measured against the panel
// drawn last before them.
#include "player_kit.h"

#include "credits_window.h"
#include "difficulty_window.h"
#include "exit_window.h"
#include "new_player_window.h"
#include "options_window.h"
#include "player_name_window.h"
#include "profiles_window.h"
#include "question_dialog.h"
#include "game_help.h"
#include "screen_table.h"
#include "tip_manager.h"
#include "tip_window.h"

#include "vorn_fnt.h"
#include "vorn_image_node.h"
#include "vorn_node_factory.h"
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
    // 4-pixel allowance for the glyphs' own blank edges), as "text's box in panel's box";
    // `measured` counts the letters looked at.
    std::vector<std::string> LettersOutside(int frame, int* measured) const {
        std::vector<std::string> outside;
        bool panel_seen = false;
        box panel{};
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != frame) continue;
            // The frame's picture shares its sheet with buttons and fields: a panel is large.
            const box drawn = box_of(q.quad);
            if (panels_.count(q.quad.tex) && drawn.x2 - drawn.x1 >= 300 && drawn.y2 - drawn.y1 >= 200) {
                panel = drawn;
                panel_seen = true;
                continue;
            }
            // Letters faded out wholly do not show.
            if (!panel_seen || !fonts_.count(q.quad.tex) || (q.quad.v[0].col >> 24) == 0) continue;
            ++*measured;
            const box b = box_of(q.quad);
            const float slack = 4;
            if (b.x1 + slack < panel.x1 || b.y1 + slack < panel.y1 || b.x2 - slack > panel.x2 || b.y2 - slack > panel.y2)
                outside.push_back((boost::format("letter %1%,%2%-%3%,%4% in panel %5%,%6%-%7%,%8%") % b.x1 % b.y1 %
                                   b.x2 % b.y2 % panel.x1 % panel.y1 % panel.x2 % panel.y2)
                                      .str());
        }
        return outside;
    }

    // The panels' and the fonts' textures, while the program runs.
    void NoteTextures() {
        panels_.clear();
        fonts_.clear();
        // The dialog frames, each a node whose first child is its panel picture.
        for (const char* frame : {"win_light_small_2", "win_huge_2", "win_scrool_1_dark", "a8_win", "win_scrool_2_dark"}) {
            const vorn_engine::NodePtr node = vorn_engine::GetNodeByName(frame);
            const auto panel = node ? std::dynamic_pointer_cast<vorn_engine::ImageNode>(node->GetChild(0)) : nullptr;
            if (panel) panels_.insert(texture_of(panel->GetSprite().GetTexture()));
        }
        for (const char* name : {"font_main", "font_title"})
            if (const vorn_engine::FontPtr font = vorn_engine::GetFont(name))
                fonts_.insert(texture_of(font->GetSprite().GetTexture()));
        panels_.erase(nullptr);
        fonts_.erase(nullptr);
    }

    std::set<platform::TextureHandle> panels_, fonts_;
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
        // Alone: nothing else draws letters over a panel of its own.
        StartOn(open_frame, [&c] { c.open(); });
        At(open_frame + looks[0], [this] { NoteTextures(); });
        const int last = open_frame + looks[2];
        ASSERT_EQ(Run(last + 1), 0) << c.name;
        int measured = 0;
        for (int look : looks)
            EXPECT_THAT(LettersOutside(open_frame + look, &measured), ::testing::IsEmpty()) << c.name;
        EXPECT_GT(measured, 20) << c.name << ": its letters were measured";
    }
}

// Each tip's words beside the mentor, and each help page's title and words on the scroll,
// one after another in one run, each looked at once its window stands.
TEST_F(WindowTextFitTest, EveryTipAndHelpPageLiesInsideItsPanel) {
    const int tip_frames = 30;
    const int help_from = open_frame + tip_key_count * tip_frames;
    const int help_frames = 12;
    // The pages of the three tabs, every topic open.
    const int tab_pages[] = {7, 12, 7};
    WritePlayers({{"Ann", 0, 7}}, 0, 10);
    StartOn(open_frame, [] { player_progress.is_gamehelp.fill(true); });
    for (int tip = 0; tip < tip_key_count; ++tip)
        At(open_frame + tip * tip_frames, [tip] {
            screen_close(screen_tip_window);
            tip_request(tip);
        });
    At(open_frame + 20, [this] { NoteTextures(); });
    At(help_from, [] {
        screen_close(screen_tip_window);
        A44_Open();
    });
    std::vector<int> looks;
    int frame = help_from + 60;
    for (int tab = 0; tab < 3; ++tab)
        for (int page = 0; page < tab_pages[tab]; ++page, frame += help_frames) {
            const bool first = page == 0;
            At(frame, [tab, first] {
                if (first)
                    help_tab_click(tab);
                else
                    help_next_click();
            });
            looks.push_back(frame + 2);
        }
    ASSERT_EQ(Run(frame + 1), 0);
    for (int tip = 0; tip < tip_key_count; ++tip) {
        int measured = 0;
        EXPECT_THAT(LettersOutside(open_frame + tip * tip_frames + 25, &measured), ::testing::IsEmpty()) << tip_key_name(tip);
        EXPECT_GT(measured, 10) << tip_key_name(tip) << ": its letters were measured";
    }
    for (int look : looks) {
        int measured = 0;
        EXPECT_THAT(LettersOutside(look, &measured), ::testing::IsEmpty()) << "help at frame " << look;
        EXPECT_GT(measured, 10) << "help at frame " << look;
    }
}

}  // namespace
