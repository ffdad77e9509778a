// The backgrounds in the whole game: a sample level started on the level screen loads its
// background, draws it behind the board, plays its sounds and releases it when it closes.
#include "game_fixture.h"

#include "back_manager.h"
#include "back_scene_table.h"
#include "chariot_scene.h"
#include "level_screen.h"
#include "level_state.h"
#include "player_progress.h"
#include "level_interface.h"

#include "vorn_resource_manager.h"
#include "vorn_sprite.h"
#include "vorn_texture.h"

#include <algorithm>
#include <map>

namespace {

using shell_test::GameFixture;

// The sample levels' entries in the first chapter.
enum { level_1_01_weapon, level_1_02_gold, level_1_03_gold, level_1_04_object, level_1_05_puzzle };

class BackLevelTest : public GameFixture {
protected:
    // That entry of the first chapter alone from that frame on, started as the map starts it.
    void LevelAt(int frame, int entry, int chapter = 0) {
        window_->At(frame, [entry, chapter] {
            screen_table_clear();
            transition_reset();
            player_progress.chapter = chapter;
            player_progress.level_common = entry;
            A1_Open();
            level_music_start();
        });
    }

    static bool Loaded(const std::string& texture) { return vorn_engine::FindResourceByName(texture)->IsLoaded(); }

    static platform::TextureHandle Handle(const std::string& texture) {
        return static_cast<vorn_engine::Texture*>(vorn_engine::FindResourceByName(texture).get())->GetHandle();
    }
    // The texture an image lies in (its own, or an atlas page shared with others).
    static platform::TextureHandle ImageHandle(const std::string& image) {
        return static_cast<vorn_engine::Texture*>(vorn_engine::GetSpriteByName(image, false)->GetTexture().get())
            ->GetHandle();
    }

    // The textures of the quads drawn in a frame, in order.
    std::vector<platform::TextureHandle> TexturesIn(int frame) const {
        std::vector<platform::TextureHandle> list;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame == frame) list.push_back(q.quad.tex);
        return list;
    }
};

TEST_F(BackLevelTest, ALevelShowsItsBackgroundBehindTheBoardAndReleasesItWhenItCloses) {
    LevelAt(1, level_1_02_gold);
    // The board rolls in, as it does once the start window has closed.
    window_->At(2, [] { level_start_banner(); });
    bool loaded_in_level = false;
    platform::TextureHandle back = nullptr, fog = nullptr, cells = nullptr;
    bool released = true;
    window_->At(30, [&] {
        loaded_in_level = back_manager.active && Loaded("tex_gb6_fog");
        back = Handle("tex_gb6_back");
        fog = Handle("tex_gb6_fog");
        cells = ImageHandle("img_tile_0");
    });
    window_->At(299, [&] { released = !back_manager.active && !Loaded("tex_gb6_fog"); });
    // The level is left as an aborted start leaves it, for the main menu.
    window_->At(40, [] { start_transition(level_aborted_transition()); });
    ASSERT_EQ(Run(300), 0);
    EXPECT_EQ(back_manager.name, "g_back_chariot");
    EXPECT_TRUE(loaded_in_level);
    // The back picture first, the fog strip over it, the scene under its mask's veil, then the
    // board without it.
    const std::vector<platform::TextureHandle> drawn = TexturesIn(29);
    ASSERT_GT(drawn.size(), 20u);
    EXPECT_EQ(drawn[0], back);
    EXPECT_EQ(drawn[1], fog);
    const auto first_cell = std::find(drawn.begin(), drawn.end(), cells);
    ASSERT_NE(first_cell, drawn.end()) << "no board drawn";
    EXPECT_EQ(std::find(first_cell, drawn.end(), back), drawn.end()) << "background over the board";
    std::vector<uint32_t> veils;
    for (const platform::RecordedQuad& q : graphics_->Quads())
        if (q.frame == 29) veils.push_back(q.veil);
    const auto board_from = first_cell - drawn.begin();
    EXPECT_EQ(veils.front() & 0xFFFFFF, vorn_engine::ColorToArgb(back_manager.mask_color) & 0xFFFFFF);
    EXPECT_EQ(std::count(veils.begin(), veils.begin() + board_from, veils.front()), board_from);
    EXPECT_EQ(std::count(veils.begin() + board_from, veils.end(), 0u), veils.end() - veils.begin() - board_from);
    // Leaving the level released the background's groups.
    EXPECT_EQ(std::count_if(calls_.begin(), calls_.end(), [](const shell_test::recorded_call& c) {
                  return c.name == "A1_Close";
              }), 1);
    EXPECT_TRUE(released);
}

TEST_F(BackLevelTest, EachSampleLevelHasItsBackgroundAndScenario) {
    const struct {
        int entry;
        const char* background;
        int scenario;
        const char* first_node;
    } cases[] = {{level_1_02_gold, "g_back_chariot", 1, "gb6_back"},
                 {level_1_03_gold, "g_back_bull", 1, "gb1_sky"},
                 {level_1_04_object, "g_back_boat", 1, "gb5_back"},
                 {level_1_01_weapon, "g_back_e0_helios", 3, "gb38_back_3"},
                 {level_1_05_puzzle, "g_back_e0_helios", 6, "gb38_back_6"}};
    const std::map<std::string, back_scene*> scenes = {{"g_back_chariot", &g_back_chariot.scene},
                                                       {"g_back_bull", &g_back_bull},
                                                       {"g_back_boat", &g_back_boat},
                                                       {"g_back_e0_helios", &g_back_e0_helios}};
    std::vector<std::string> seen, expected;
    int frame = 1;
    for (const auto& c : cases) {
        LevelAt(frame, c.entry);
        window_->At(frame + 2, [&seen, &scenes] {
            const back_scene* scene = scenes.count(back_manager.name) ? scenes.at(back_manager.name) : nullptr;
            seen.push_back(back_manager.name + " " + std::to_string(back_manager.scenario) + " " +
                           (scene ? scene->nodes[0]->GetId() : "no scene"));
        });
        expected.push_back(std::string(c.background) + " " + std::to_string(c.scenario) + " " + c.first_node);
        frame += 4;
    }
    ASSERT_EQ(Run(frame), 0);
    EXPECT_EQ(seen, expected);
}

TEST_F(BackLevelTest, EveryChaptersLevelsShowTheirOwnScenes) {
    // Every scene of the later chapters shows on some level: the first, the eleventh and the
    // battle as the tables name them, the levels between taking their chapter's scenes in turn.
    const struct {
        int chapter, entry;
        const char* background;
        int scenario;
    } cases[] = {{0, 5, "g_back_e0_titan", 1},     {0, 7, "g_back_e1_forest", 1},    {0, 8, "g_back_e1_labirint", 1},
                 {0, 9, "g_back_e1_view", 1},      {0, 10, "g_back_olive", 1},       {0, 11, "g_back_orange", 1},
                 {0, 12, "g_back_vodoley", 1},     {1, 0, "g_back_e2_forest", 1},    {1, 2, "g_back_e2_water", 1},
                 {1, 10, "g_back_e2_meduza", 1},   {2, 0, "g_back_e3_lava", 1},      {2, 10, "g_back_e3_siren", 1},
                 {2, 15, "g_back_e3_vulcan", 1},   {3, 0, "g_back_e4_boat", 1},      {3, 2, "g_back_e4_cerber", 1},
                 {3, 3, "g_back_e4_horon", 1},     {3, 10, "g_back_e4_ghost", 1},    {3, 15, "g_back_e4_monster", 1},
                 {4, 0, "g_back_e5_cyclop", 1},    {4, 1, "g_back_e5_hydra", 1},     {4, 2, "g_back_e5_horses", 1},
                 {4, 3, "g_back_e5_ship", 1},      {4, 15, "g_back_e5_helios", 1},   {5, 0, "g_back_e6_phoenix", 1},
                 {5, 1, "g_back_e6_dragon", 1},    {5, 2, "g_back_e6_moun", 1},      {5, 18, "g_back_e6_tree", 2},
                 {6, 0, "g_back_e7_islands", 1},   {6, 1, "g_back_e7_kronos", 1},    {6, 2, "g_back_e7_helios", 1},
                 {6, 3, "g_back_e7_prometheus", 1}, {6, 4, "g_back_e7_stone", 1},    {6, 14, "g_back_e7_selena", 1}};
    std::vector<std::string> seen, expected;
    int frame = 1;
    for (const auto& c : cases) {
        LevelAt(frame, c.entry, c.chapter);
        window_->At(frame + 2, [&seen] {
            seen.push_back(back_manager.name + " " + std::to_string(back_manager.scenario) +
                           (back_manager.scene ? "" : " without its scene"));
        });
        expected.push_back(std::string(c.background) + " " + std::to_string(c.scenario));
        frame += 4;
    }
    ASSERT_EQ(Run(frame), 0);
    EXPECT_EQ(seen, expected);
}

TEST_F(BackLevelTest, TheLevelPlaysItsAmbientSounds) {
    LevelAt(1, level_1_02_gold);
    // Ten seconds of level: the hooves come every 3 to 7 seconds.
    ASSERT_EQ(Run(600), 0);
    const std::vector<std::string>& calls = audio_->Calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.find("LoadSample") == 0 && c.find("hooves.wav") != std::string::npos;
    }));
}

}  // namespace
