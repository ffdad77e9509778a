// Every text a window draws lies inside the window's panel: each window opened alone, as the
// game opens it, with the data as shipped, and the drawn letters measured against the panel
// drawn last before them.
#include "drawn_boxes.h"
#include "level_window_kit.h"

#include "credits_window.h"
#include "difficulty_window.h"
#include "exit_window.h"
#include "ingame_menu.h"
#include "new_player_window.h"
#include "options_window.h"
#include "player_name_window.h"
#include "profiles_window.h"
#include "question_dialog.h"
#include "game_help.h"
#include "screen_table.h"
#include "tip_manager.h"
#include "tip_window.h"

#include "vorn_image_node.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using screen_test::box_of;
using screen_test::drawn_box;
using screen_test::open_frame;
using screen_test::texture_of;

class WindowTextFitTest : public level_window_test::LevelWindowKit {
protected:
    // The letters of the frame that lie outside the panel drawn last before them (with a
    // 4-pixel allowance for the glyphs' own blank edges), as "text's box in panel's box";
    // `measured` counts the letters looked at.
    std::vector<std::string> LettersOutside(int frame, int* measured) const {
        std::vector<std::string> outside;
        bool panel_seen = false;
        drawn_box panel{};
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != frame) continue;
            // The frame's picture shares its sheet with buttons and fields: a panel is large.
            const drawn_box drawn = box_of(q.quad);
            if (panels_.count(q.quad.tex) && drawn.x2 - drawn.x1 >= 300 && drawn.y2 - drawn.y1 >= 200) {
                panel = drawn;
                panel_seen = true;
                continue;
            }
            // Letters faded out wholly do not show.
            if (!panel_seen || !fonts_.count(q.quad.tex) || (q.quad.v[0].col >> 24) == 0) continue;
            ++*measured;
            const drawn_box b = box_of(q.quad);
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
        // The dialog frames, the level start scroll, the tip's window and the help's scroll, each
        // a node whose first child is its panel picture; the in-game menu's frame shares the
        // dialogs' sheet.
        for (const char* frame : {"win_light_small_2", "win_huge_2", "win_scrool_1_dark", "a35_win_normal", "a8_win",
                                  "win_scrool_2_dark"}) {
            const vorn_engine::NodePtr node = vorn_engine::GetNodeByName(frame);
            const auto panel = node ? std::dynamic_pointer_cast<vorn_engine::ImageNode>(node->GetChild(0)) : nullptr;
            if (panel) panels_.insert(texture_of(panel->GetSprite().GetTexture()));
        }
        panels_.erase(nullptr);
        fonts_ = screen_test::font_textures();
    }

    // The case's window opens from open_frame on and shows from its `shown` frame: its letters
    // are measured then and twice later (the credits' lines rise for eight seconds).
    struct window_case {
        const char* name;
        std::function<void()> open;
        int shown;
    };
    void ExpectLettersInside(const window_case& c) {
        ResetRun();
        WritePlayers({{"Ann", 0, 7}, {"Bob", 1, 8}}, 0, 10);
        c.open();
        const int looks[] = {c.shown, c.shown + 120, c.shown + 300};
        At(c.shown, [this] { NoteTextures(); });
        ASSERT_EQ(Run(looks[2] + 1), 0) << c.name;
        int measured = 0;
        for (int look : looks) EXPECT_THAT(LettersOutside(look, &measured), ::testing::IsEmpty()) << c.name;
        EXPECT_GT(measured, 20) << c.name << ": its letters were measured";
    }
    // A window opened alone: nothing else draws letters over a panel of its own.
    window_case Alone(const char* name, std::function<void()> open) {
        return {name, [this, open] { StartOn(open_frame, open); }, open_frame + dialog_time * 2};
    }

    std::set<platform::TextureHandle> panels_, fonts_;
};

TEST_F(WindowTextFitTest, EveryWindowsTextsLieInsideItsPanel) {
    const auto question = [](int kind) { return [kind] { A11_Open(kind, 0); }; };
    const window_case cases[] = {
        Alone("options", [] { options_window_open(); }),
        Alone("credits",
              [] {
                  options_window_open();
                  credits_window_open();
              }),
        Alone("rename", [] { A16_Open(1); }),
        Alone("difficulty", [] { difficulty_window_open(); }),
        Alone("players", [] { profiles_window_open(); }),
        Alone("new player", [] { new_player_window_open(); }),
        Alone("exit", [] { exit_window_open(); }),
        Alone("question player_active_delete", question(qk_player_active_delete)),
        Alone("question change_dif", question(qk_change_dif)),
        Alone("question extra_level_done", question(qk_extra_level_done)),
        Alone("question extra_level_skip", question(qk_extra_level_skip)),
        Alone("question p_menu", question(qk_p_menu)),
        Alone("question newlap", question(qk_newlap)),
        Alone("question extraforb", question(qk_extraforb)),
        Alone("question p_solve", question(qk_p_solve)),
        Alone("question battle_dif", question(qk_battle_dif)),
        Alone("question puzzle_skip", question(qk_puzzle_skip)),
        Alone("question options_nowindow", question(qk_options_nowindow)),
    };
    for (const window_case& c : cases) ExpectLettersInside(c);
}

// The windows of a new player's name, with the widest name the entry takes and with the
// message that another player has the name, and those over a level: its start scroll with
// the prompt shown and the in-game menu.
TEST_F(WindowTextFitTest, TheNameWindowAndTheLevelsWindowsTextsLieInsideTheirPanels) {
    const auto name_window = [this] { OpenNameWindowForPlaceholder(); };
    const int name_shown = open_frame + dialog_time;
    // The prompt shows about two seconds after the level's start; a click then frees the board.
    const int prompt_frame = open_frame + 180, menu_frame = open_frame + 330;
    const window_case cases[] = {
        {"new player's name", name_window, open_frame + dialog_time * 2},
        {"new player's widest name",
         [&] {
             name_window();
             Type(name_shown, "WWWWWWWWWWWWWWWWWWWW");
         },
         name_shown + 40},
        {"new player's name taken",
         [&] {
             name_window();
             SetEntryText(name_shown, "Ann");
             ClickElement(name_shown, "a16_add_ok");
         },
         name_shown + dialog_time * 2},
        {"level start", [this] { StartLevelAt(open_frame, 0, 1); }, prompt_frame},
        {"in-game menu",
         [=] {
             StartLevelAt(open_frame, 0, 1);
             ClickAt(prompt_frame, 512, 400);
             At(menu_frame, [] { A4_Open(0); });
         },
         menu_frame + dialog_time * 2},
    };
    for (const window_case& c : cases) ExpectLettersInside(c);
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
